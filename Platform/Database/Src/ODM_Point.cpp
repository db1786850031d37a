/*
 * Changes stored points so that the average kept for a name and the notes of changed points stay
 * in step with the records. Flags and codes are set through ChangePoint, which does the change,
 * its note and the renewal of averages in one transaction. Rename moves every record of a name
 * together and so takes those steps itself. The rest brings positions to the job's grid, copies
 * points and keeps annotations as text fields.
 */
#include "ODM_Point.hpp"

#include "ODM_Records.hpp"
#include "SDI_Conversion.hpp"

#include <array>

namespace ODM {

namespace {

// Raising ANNOTATION_COUNT without adding a name here would leave null pointers at the end of the
// array.
constexpr std::array<const char*, DbTechnicalPointGenResultAccessorC::ANNOTATION_COUNT> ANNOTATIONS{"_an0", "_an1",
                                                                                                    "_an2", "_an3"};

bool IsAnnotationIndex(int nIndex)
{
    return nIndex >= 0 && nIndex < DbTechnicalPointGenResultAccessorC::ANNOTATION_COUNT;
}

} // namespace

SDI::PositionC ToJobGrid(JobFileC& oFile, const SDI::PositionC& oPosition)
{
    if (oPosition.IsGrid() || oPosition.IsEmpty())
        return oPosition;
    // A position that cannot be converted comes back empty, so callers test the result, as
    // FindNearestPoint does with HasPlan.
    return SDI::TryToGrid(oPosition, oFile.GetConverter()).value_or(SDI::PositionC());
}

void RenewGridCoordinates(JobFileC& oFile)
{
    const auto oPoints = oFile.Select<PointRefC>("SELECT id FROM point_records WHERE system IN (?, ?) OR datum <> ?",
                                                 SDI::SK_Cartesian, SDI::SK_Geodetic, SDI::DT_Local);
    for (const PointRefC& oPoint : oPoints)
        oPoint.Set(oPoint.Get());
}

void ChangePoint(const DbRefC& oPoint, const std::function<void()>& fnChange)
{
    JobFileC& oFile = FileOf(oPoint);
    Transact([&] {
        // Read before the change, since the old name is needed afterwards; for a missing point
        // GetSummary throws before anything is written.
        const PointSummaryC oOld = PointRefC(oPoint.GetFile(), oPoint.GetUniqueId()).GetSummary();
        fnChange();
        oFile.NoteChange(DbDatabaseC::EV_PointsChanged, oOld.nId);
        if (oOld.eClass == PC_Averaged)
            return;

        RenewAverage(oFile, oOld.strName);
        // The change may have renamed the record, so the name is read again; if the row is gone,
        // just the old name's average is renewed.
        const auto strName = oFile.Query("SELECT name FROM point_records WHERE id = ?", oPoint).First<StringC>();
        if (strName && *strName != oOld.strName)
            RenewAverage(oFile, *strName);
    });
}

bool PointSummaryC::IsTargetCandidate() const
{
    const bool bOfSetup = eSource >= PS_SetupFirst && eSource <= PS_SetupLast;
    return (nFlags & PF_Staked) == 0 && eClass != PC_Averaged && eSource != PS_Staked && !bOfSetup;
}

SDI::PositionC PointRefC::GetGridPosition() const
{
    return ToJobGrid(FileOf(*this), GetPosition());
}

void PointRefC::SetFlags(std::uint32_t nSet, std::uint32_t nClear) const
{
    ChangePoint(*this, [&] {
        // Clearing comes first, so a bit in both masks ends up set: flags 5 with 4 cleared and 2
        // set give 3.
        GetFile()->Execute("UPDATE point_records SET flags = (flags & ~?) | ? WHERE id = ?", nClear, nSet, *this);
    });
}

void PointRefC::SetCodes(const CodeSetT& aoCodes) const
{
    ChangePoint(*this, [&] {
        DeleteCodes(*this);
        InsertCodes(*this, aoCodes);
    });
}

void PointRefC::Rename(const StringC& strName) const
{
    JobFileC& oFile = FileOf(*this);
    Transact([&] {
        const int nRenamed = oFile.Execute("UPDATE point_records SET name = ?, name_key = ? WHERE name_key = ?",
                                           strName, MakeNameKey(strName), MakeNameKey(GetName()));
        // One renamed record is noted by its id, any other number by 0.
        oFile.NoteChange(DbDatabaseC::EV_PointsChanged, nRenamed == 1 ? GetUniqueId() : 0);
        RenewAverage(oFile, strName);
    });
}

PointRefC CopyTechPoint(const PointRefC& oPoint, const DbDatabaseC& oTarget, const StringC& strName)
{
    DbPointC oCopy = oPoint.Get();
    oCopy.strName = strName;
    oCopy.nFlags = 0;
    oCopy.oApplication.Reset();
    return Transact([&] {
        const PointRefC oNew = oTarget.Add(oCopy);
        oNew.SetGenericResult(oPoint.GetGenericResult());
        return oNew;
    });
}

std::optional<StringC> DbTechnicalPointGenResultAccessorC::GetPointAnnotation(int nIndex) const
{
    return IsAnnotationIndex(nIndex) ? Find(TextFieldC{ANNOTATIONS[nIndex]}) : std::nullopt;
}

DbTechnicalPointGenResultAccessorC::ResultCodeT
DbTechnicalPointGenResultAccessorC::SetPointAnnotation(int nIndex, const StringC& strText)
{
    if (!IsAnnotationIndex(nIndex))
        return RARC_BadIndex;
    Write(TextFieldC{ANNOTATIONS[nIndex]}, strText);
    return RARC_OK;
}

} // namespace ODM
