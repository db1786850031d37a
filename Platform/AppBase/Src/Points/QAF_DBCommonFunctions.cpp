/*
 * Point operations shared by the data pages, each wrapped in the job's read or write call. When
 * that call fails, callers get an empty reference, false or OD_DeleteFailed. Deleting sets a flag
 * on the record, and deleting an average takes the points it was formed from along.
 */
#include "Points/QAF_DBCommonFunctions.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Average.hpp"
#include "QAF_PointTexts.hpp"
#include "SDI_Conversion.hpp"
#include "UTL_Format.hpp"

namespace QAF {

namespace {

constexpr int MSG_Delete = 67;

std::vector<ODM::AveragingSetC::MemberC> GetMembersOfAverage(const ODM::PointRefC& oPoint)
{
    if (oPoint.GetClass() != ODM::PC_Averaged)
        return {};
    return ODM::GetAveragingSet(oPoint).aoMembers;
}

} // namespace

bool DBCommonFunctionsC::MapPosition2GeoPoint(const SDI::PositionC& oPosition, GMP::Point3DC& oPoint)
{
    const GMP::Point3DC oGrid = SDI::ToGeoPoint(oPosition);
    // East and north are required, a missing height is accepted. On failure oPoint keeps its old
    // value.
    if (IsUndefined(oGrid.GetX()) || IsUndefined(oGrid.GetY()))
        return false;
    oPoint = oGrid;
    return true;
}

bool DBCommonFunctionsC::MapTechPoint2GeoPoint(const ODM::PointRefC& oJobPoint, GMP::Point3DC& oPoint)
{
    if (!oJobPoint || !ReadFromJob([&] { return MapPosition2GeoPoint(oJobPoint.GetGridPosition(), oPoint); }))
        return false;
    // Set last, because the mapping replaces the whole point.
    oPoint.SetJobPointId(oJobPoint.GetUniqueId());
    return true;
}

ODM::PointRefC DBCommonFunctionsC::FindPoint(const ODM::DbDatabaseC& oJob, const StringC& strId)
{
    ODM::PointRefC oPoint;
    if (oJob)
        ReadFromJob([&] { oPoint = ODM::FindPoint(oJob, strId); });
    return oPoint;
}

ODM::PointRefC DBCommonFunctionsC::CopyTechPoint(const ODM::PointRefC& oPoint, const ODM::DbDatabaseC& oTarget,
                                                 const StringC& strId)
{
    ODM::PointRefC oCopy;
    // The result of the write decides: a copy made inside a write that then failed is not handed
    // out.
    return WriteToJob([&] { oCopy = ODM::CopyTechPoint(oPoint, oTarget, strId); }) ? oCopy : ODM::PointRefC();
}

DBCommonFunctionsC::DeleteResultT DBCommonFunctionsC::DeletePoint(const ODM::PointRefC& oPoint)
{
    const auto fnDelete = [&] {
        for (const ODM::AveragingSetC::MemberC& oMember : GetMembersOfAverage(oPoint))
            oMember.oPoint.SetFlags(ODM::PF_Deleted);
        // Asked after the members are flagged, so an average that is no longer in the database by
        // then is left alone.
        if (oPoint.IsInDB())
            oPoint.SetFlags(ODM::PF_Deleted);
    };
    return oPoint && WriteToJob(fnDelete) ? OD_DeleteSuccess : OD_DeleteFailed;
}

bool DBCommonFunctionsC::AskAndDeletePoint(const ODM::PointRefC& oPoint)
{
    StringC strId;
    std::size_t nMembers = 0;
    // Name and member count are fetched first, so that the job is not being read while the user
    // thinks about the answer.
    const auto fnRead = [&] {
        strId = oPoint.GetName();
        nMembers = GetMembersOfAverage(oPoint).size();
    };
    if (!oPoint || !ReadFromJob(fnRead))
        return false;

    // An average of three points is announced with its name and the number 3, since all three go
    // with it. Any other point gets the ordinary question.
    const bool bAgreed = nMembers == 0 ? GUI::AskDelete(strId)
                                       : GUI::Ask(UTL::Format(M_ASK_DELETE_AVERAGE, strId, nMembers), MSG_Delete);
    return bAgreed && DeletePoint(oPoint) == OD_DeleteSuccess;
}

} // namespace QAF
