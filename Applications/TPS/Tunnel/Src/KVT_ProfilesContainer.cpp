/*
 * Groups the scanned points of the measuring job into profiles by their defined chainage and keeps
 * one profile selected. A read fills the list and sorts it by chainage. Selecting by chainage ends
 * in SelectedProfileChanged, which computes the design section, measures the points against it,
 * sorts them round their centre and rebuilds the measured section. Selecting by index just moves
 * the index, so the caller has to run SelectedProfileChanged afterwards. Listeners hear of a new
 * profile through the notifier.
 */
#include "KVT_ProfilesContainer.hpp"

#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_Stringline.hpp"
#include "GMP_Line.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KSN_Value.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_Records.hpp"
#include "KVT_TunnelCalc.hpp"
#include "KVT_TunnelLayer.hpp"
#include "KVX_Active.hpp"
#include "MAT_Angle.hpp"
#include "ODM_Application.hpp"
#include "ODM_Error.hpp"
#include "ODM_Transaction.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <cmath>

namespace KVT {
namespace {

/// Points whose defined chainages differ by less than this belong to one profile.
constexpr double SAME_PROFILE = 0.001;
constexpr double SECTION_LINE_LENGTH = 1000.0;

ValueC ToValue(const std::optional<double>& oValue)
{
    return oValue ? ValueC(*oValue) : ValueC();
}

// Positions in the field list of ReadScannedPoints. A field added to one has to go into the other
// at the same place, or Read and Find in AddScannedPoint would take another column's value.
enum ScannedFieldT { DEFINED, CURRENT, OFFSET, AXIS_HEIGHT, DELTA };

/// The fields that the scan keeps of each point, in the order of `ScannedFieldT`.
std::vector<ODM::PointFieldsC> ReadScannedPoints(const ODM::DbDatabaseC& oJob, const ODM::PointFilterC& oFilter)
{
    using P = PointsAccessorC;
    return ODM::ReadPoints(oJob, oFilter, P().GetTableName(),
                           {P::DefinedChainage.szName, P::CurrentChainage.szName, P::OffsetCLine.szName,
                            P::CLineHeight.szName, P::DeltaTunnel.szName});
}

} // namespace

ProfilePointPtrC ProfileInfoC::GetPoint(std::size_t iIndex) const
{
    return iIndex < m_aspPoints.size() ? m_aspPoints[iIndex] : ProfilePointPtrC();
}

bool ProfileInfoC::SelectPoint(std::size_t iIndex)
{
    if (iIndex >= m_aspPoints.size())
        return false;
    m_iCurrent = iIndex;
    return true;
}

// Keeps the current point when no point has the id: the end iterator stops the && before its
// distance is used as an index.
bool ProfileInfoC::SelectPointById(ODM::UniqueIdT ulId)
{
    const auto it =
        std::ranges::find_if(m_aspPoints, [&](const ProfilePointPtrC& sp) { return sp->m_ulUniqueId == ulId; });
    return it != m_aspPoints.end() && SelectPoint(static_cast<std::size_t>(it - m_aspPoints.begin()));
}

// The test for zero comes first because the index is unsigned, and 0 - 1 would wrap to a huge
// number.
bool ProfileInfoC::SelectPrevPoint()
{
    return m_iCurrent > 0 && SelectPoint(m_iCurrent - 1);
}

// Needs no test of its own: past the last point SelectPoint refuses and leaves the index as it
// was.
bool ProfileInfoC::SelectNextPoint()
{
    return SelectPoint(m_iCurrent + 1);
}

StringC ProfileInfoC::GetChainageText() const
{
    return UTL::FormatChainage(m_dChainage);
}

void ProfileInfoC::AddPoint(const ProfilePointPtrC& spPoint)
{
    m_aspPoints.push_back(spPoint);
    m_bSorted = false;
}

// Marks the point as deleted in the job first, if asked to, and drops it from the list after the
// commit. A failed write thus leaves the list and the current index untouched. A point that isn't
// in the database is just dropped.
bool ProfileInfoC::DeletePoint(std::size_t iIndex, bool bFromJob)
{
    if (iIndex >= m_aspPoints.size())
        return false;
    if (bFromJob) {
        try {
            ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Write);
            if (const ODM::PointRefC& oPoint = m_aspPoints[iIndex]->oPoint; oPoint.IsInDB())
                oPoint.SetFlags(ODM::PF_Deleted);
            oGuard.Commit();
        } catch (const ODM::DbErrorC& oError) {
            QAF::ShowDbError(oError, QAF::MSG_WriteFailed);
            return false;
        }
    }
    m_aspPoints.erase(m_aspPoints.begin() + static_cast<std::ptrdiff_t>(iIndex));
    // Stepping back keeps the index in range when the last point goes: with five points and index
    // 4, four remain and the index becomes 3.
    if (m_iCurrent != 0)
        --m_iCurrent;
    return true;
}

// Expects an unsorted profile whose angles ComputePointOffsets has set, so callers ask IsSorted
// first. The largest angle comes first. The current index is a position and may name another point
// afterwards.
bool ProfileInfoC::SortPoints()
{
    if (!VERIFY(!m_bSorted))
        return false;
    std::ranges::sort(m_aspPoints, std::greater<>(), [](const ProfilePointPtrC& sp) { return sp->dAngle; });
    m_bSorted = true;
    return true;
}

// Works in two passes, because the centre has to be known before an angle can be taken: the first
// sums up the centre and measures each point against the design, the second sets the angles that
// SortPoints needs.
void ProfileInfoC::ComputePointOffsets(const KVX::CrossSectionC* poDesign, const ValueC& oRotation)
{
    if (!VERIFY(poDesign))
        return;
    double dSumOffset = 0.0;
    double dSumHeight = 0.0;
    int nCounted = 0;
    const TunnelCalcC oCalc(oRotation);
    ProfileMeasurerC oMeasurer(oCalc, *poDesign);
    const bool bHasProfile = oMeasurer.HasElements();
    for (const ProfilePointPtrC& spPoint : m_aspPoints) {
        if (spPoint->oOffset.IsValid() && spPoint->oHeight.IsValid()) {
            dSumOffset += spPoint->oOffset.GetDbl();
            dSumHeight += spPoint->oHeight.GetDbl();
            ++nCounted;
        }
        const ValueC oAbove = spPoint->GetHeightAboveAxis();
        // A point that can't be measured keeps the profile offset it has, which at first is the
        // one read from the job.
        if (!bHasProfile || !spPoint->oOffset.IsValid() || !oAbove.IsValid())
            continue;
        int nElement = 0;
        ProfileMeasureC oResult;
        if (oMeasurer.Measure(spPoint->oOffset.GetDbl(), oAbove.GetDbl(), true, nElement, oResult) == TS_OK) {
            spPoint->oProfileOffset = oResult.dOffset;
            spPoint->oFromTop = oResult.oFromTop;
            spPoint->oFoot = oResult.oFoot;
        }
    }
    if (nCounted == 0)
        return;
    // The mean of the points that have both values: offsets -2 and 2 with heights 101 and 103 give
    // (0, 102). These are the points' own heights, while the measuring above takes those above the
    // axis.
    const GMP::Point3DC oCentre(dSumOffset / nCounted, dSumHeight / nCounted);
    for (const ProfilePointPtrC& spPoint : m_aspPoints) {
        if (!spPoint->oOffset.IsValid() || !spPoint->oHeight.IsValid())
            continue;
        const KSN::InverseC oInverse =
            KSN::ComputeInverse(GMP::Point3DC(spPoint->oOffset.GetDbl(), spPoint->oHeight.GetDbl()), oCentre);
        // A point that yields no direction to the centre, as when it lies on it, counts as
        // direction 0 and gets a quarter turn.
        spPoint->dAngle = MAT::WrapAngle(MAT::HALF_PI + oInverse.oDirection.GetOr(0.0));
    }
}

// Both sections are made once and later cleared and refilled in place, so a plot that holds one of
// them sees the next profile without being given a new pointer.
ProfilesContainerC::ProfilesContainerC()
    : m_spMeasured(GMP::MakeCounted<KVX::CrossSectionC>()), m_spDesign(GMP::MakeCounted<KVX::CrossSectionC>())
{
}

// Can be repeated on a filled container. Headers older than the last one used are skipped, but
// that one is looked at again, since it may have gained points; the point ids then keep out what
// is already here.
bool ProfilesContainerC::ReadProfilesFromKbz()
{
    // With no chainage announced, the next SelectedProfileChanged notifies even if the same
    // profile is selected again.
    m_dAnnounced = UNDEFINED;
    const ODM::DbDatabaseC oJob = KVX::JobSelectionInfoC::GetMeasJobDatabase();
    if (!oJob)
        return false;
    try {
        ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Read);
        for (const ODM::ApplicationRefC& oHeader : ODM::SelectApplications(oJob, {APPL_TunnelScan})) {
            if (!oHeader.IsInDB() || oHeader.GetUniqueId() < m_ulLastHeader)
                continue;
            const StringC strLayer = HeaderAccessorC(oHeader).GetLayerName();
            ODM::PointFilterC oFilter;
            oFilter.oApplication = oHeader;
            oFilter.nExcludedFlags = ODM::PF_Deleted;
            for (const ODM::PointFieldsC& oPoint : ReadScannedPoints(oJob, oFilter))
                if (oPoint.nId > m_ulLastPoint)
                    AddScannedPoint(oJob, oHeader, strLayer, oPoint);
        }
        oGuard.Commit();
    } catch (const ODM::DbErrorC& oError) {
        QAF::ShowDbError(oError);
        return false;
    }
    // SetSelectedProfile and the steps to the previous and next profile count on this order. An
    // index kept from before the read may name another profile now.
    std::ranges::stable_sort(m_aspProfiles, {}, [](const ProfileInfoPtrC& sp) { return sp->GetChainage(); });
    return true;
}

// Puts the point into the first profile within SAME_PROFILE of its chainage, or starts one. A
// profile keeps its first point's chainage: after 120.0000, a point at 120.0006 joins, but
// 120.0012 starts a new profile although it is close to the second point.
void ProfilesContainerC::AddScannedPoint(const ODM::DbDatabaseC& oJob, const ODM::ApplicationRefC& oHeader,
                                         const StringC& strLayer, const ODM::PointFieldsC& oPoint)
{
    const double dDefined = oPoint.Read(DEFINED, PointsAccessorC::DefinedChainage);
    auto itProfile = std::ranges::find_if(m_aspProfiles, [&](const ProfileInfoPtrC& sp) {
        return std::abs(sp->GetChainage() - dDefined) < SAME_PROFILE;
    });
    if (itProfile == m_aspProfiles.end()) {
        m_aspProfiles.push_back(GMP::MakeCounted<ProfileInfoC>(static_cast<unsigned>(m_aspProfiles.size() + 1),
                                                               dDefined, oPoint.dTime, strLayer));
        // push_back may move the vector's storage, so the iterator is taken anew.
        itProfile = m_aspProfiles.end() - 1;
    }
    m_ulLastHeader = oHeader.GetUniqueId();

    auto spPoint = GMP::MakeCounted<ProfilePointC>();
    spPoint->m_strPointId = oPoint.strName;
    spPoint->m_ulUniqueId = oPoint.nId;
    spPoint->oCurrentChainage = ToValue(oPoint.Find(CURRENT, PointsAccessorC::CurrentChainage));
    spPoint->oOffset = ToValue(oPoint.Find(OFFSET, PointsAccessorC::OffsetCLine));
    spPoint->oCentreHeight = ToValue(oPoint.Find(AXIS_HEIGHT, PointsAccessorC::CLineHeight));
    spPoint->oProfileOffset = ToValue(oPoint.Find(DELTA, PointsAccessorC::DeltaTunnel));
    spPoint->oHeight = oPoint.dHeight;
    spPoint->oPoint = ODM::PointRefC(oJob, oPoint.nId);
    (*itProfile)->AddPoint(spPoint);
    m_ulLastPoint = oPoint.nId;
}

// An exact match ends the search. Otherwise the nearest profile is taken if asked for; without
// bNearest a tiny difference already means failure, and the selection stays.
bool ProfilesContainerC::SetSelectedProfile(double dChainage, bool bNearest)
{
    if (!VERIFY(UTL::IsFinite(dChainage)))
        return false;
    std::optional<std::size_t> oiSelected;
    double dBest = UNDEFINED;
    for (std::size_t i = 0; i < m_aspProfiles.size(); ++i) {
        const double dProfile = m_aspProfiles[i]->GetChainage();
        if (dProfile == dChainage) {
            oiSelected = i;
            break;
        }
        if (!bNearest)
            continue;
        const double dDistance = std::abs(dChainage - dProfile);
        // On a tie the later one wins: with profiles at 100 and 110, asking for 105 selects 110.
        if (IsUndefined(dBest) || dDistance <= dBest) {
            oiSelected = i;
            dBest = dDistance;
        }
    }
    if (!oiSelected)
        return false;
    m_iSelected = *oiSelected;
    return SelectedProfileChanged();
}

// True with an empty section means that the selected layer has no profiles; false means that the
// section couldn't be computed.
bool ProfilesContainerC::ComputeDesignSection(double dChainage, KVX::CrossSectionC& oSection, ValueC& oRotation)
{
    oSection.Clear();
    const auto* poWizard = dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    if (!VERIFY(poWizard))
        return false;
    if (!poWizard->IsTunnelLayerWithProfiles())
        return true;
    auto* poLayer = dynamic_cast<TunnelLayerC*>(KVX::ActiveWizard().GetSelectedLayer().get());
    const KVX::RoadStringlinePtrC spAxis = KVX::ActiveCentreline();
    if (!VERIFY(poLayer && spAxis))
        return false;
    // Through the axis's own chainage, which equations may make differ from the distance along it.
    const ChainageC oChainage(dChainage);
    const ValueC oAlong = spAxis->GetDistance(oChainage);
    const KSN::ProjectionPtrC spOnAxis = oAlong.IsValid() ? spAxis->Evaluate(oAlong) : nullptr;
    if (!spOnAxis || !spOnAxis->GetBasePt().HasPlanPosition())
        return false;
    const ValueC oDirection = spOnAxis->GetDirection(KSN::ALN_Horizontal);
    if (!oDirection.IsValid())
        return false;
    // A quarter turn from the axis's direction makes the cut cross the tunnel square to it.
    const GMP::LineC oCut(spOnAxis->GetBasePt(), oDirection.GetDbl() - MAT::HALF_PI, SECTION_LINE_LENGTH);
    if (!oCut.IsValid())
        return false;
    return poLayer->ComputeSetoutSection(oCut, oChainage, oSection, oRotation) == TS_OK;
}

// Must run after each change of the selected index or of a point's height. The order matters: the
// points are measured against the new design section, and the measured section is built from
// points sorted by the angles found there.
bool ProfilesContainerC::SelectedProfileChanged()
{
    const ProfileInfoPtrC spProfile = GetSelectedProfile();
    if (!VERIFY(spProfile)) {
        m_spMeasured->ClearSectionNodes();
        return false;
    }
    ValueC oRotation;
    if (!ComputeDesignSection(spProfile->GetChainage(), *m_spDesign, oRotation))
        m_spDesign->Clear();
    spProfile->ComputePointOffsets(m_spDesign.get(), oRotation);
    if (spProfile->GetPointCount() > 0)
        VERIFY(UpdateCrossSectionMeasured());
    else
        m_spMeasured->ClearSectionNodes();
    // Recomputing the profile announced last, as after an edit of a point, sends no event.
    if (IsUndefined(m_dAnnounced) || m_dAnnounced != spProfile->GetChainage())
        m_oNotifier.Notify(EV_SelectedProfileChanged, 0);
    m_dAnnounced = spProfile->GetChainage();
    return true;
}

bool ProfilesContainerC::UpdateCrossSectionMeasured()
{
    const ProfileInfoPtrC spProfile = GetSelectedProfile();
    if (!VERIFY(spProfile))
        return false;
    if (!spProfile->IsSorted() && !VERIFY(spProfile->SortPoints()))
        return false;
    m_spMeasured->ClearSectionNodes();
    for (std::size_t i = 0; i < spProfile->GetPointCount(); ++i) {
        const ProfilePointPtrC spPoint = spProfile->GetPoint(i);
        m_spMeasured->AddSectionNode(
            GMP::MakeCounted<KVX::CrossSectionNodeC>(spPoint->oOffset, spPoint->oHeight, KVX::DS_Normal));
    }
    return spProfile->GetPointCount() > 0;
}

ProfileInfoPtrC ProfilesContainerC::GetProfile(std::size_t iIndex) const
{
    return iIndex < m_aspProfiles.size() ? m_aspProfiles[iIndex] : ProfileInfoPtrC();
}

bool ProfilesContainerC::SelectProfile(std::size_t iIndex)
{
    if (iIndex >= m_aspProfiles.size())
        return false;
    m_iSelected = iIndex;
    return true;
}

bool ProfilesContainerC::SelectPrevProfile()
{
    return m_iSelected > 0 && SelectProfile(m_iSelected - 1);
}

bool ProfilesContainerC::SelectNextProfile()
{
    return SelectProfile(m_iSelected + 1);
}

bool ProfilesContainerC::DeleteProfile(std::size_t iIndex)
{
    const ProfileInfoPtrC spProfile = GetProfile(iIndex);
    if (!spProfile)
        return false;
    bool bAllGone = true;
    // Runs from the back, so that erasing leaves the indexes still to come unchanged. The test
    // precedes the decrement: three points give 2, 1, 0, and the unsigned index never goes below
    // zero inside the loop.
    for (std::size_t i = spProfile->GetPointCount(); i-- > 0;)
        if (!spProfile->DeletePoint(i, true))
            bAllGone = false;
    // A point that the job kept stays with its profile, which then stays too.
    if (!bAllGone)
        return false;
    m_aspProfiles.erase(m_aspProfiles.begin() + static_cast<std::ptrdiff_t>(iIndex));
    if (m_iSelected != 0)
        --m_iSelected;
    if (!m_aspProfiles.empty())
        SelectedProfileChanged();
    else {
        m_spMeasured->ClearSectionNodes();
        m_spDesign->Clear();
    }
    return true;
}

// Resetting the two ids makes the next read start again from the first header and point.
void ProfilesContainerC::Clear()
{
    m_iSelected = 0;
    m_ulLastHeader = 0;
    m_ulLastPoint = 0;
    m_spMeasured->ClearSectionNodes();
    m_spDesign->Clear();
    m_aspProfiles.clear();
    m_dAnnounced = UNDEFINED;
}

} // namespace KVT
