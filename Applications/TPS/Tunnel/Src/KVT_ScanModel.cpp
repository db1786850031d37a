/*
 * Holds the state of a tunnel profile scan and the list of points it works through. The iterator
 * collects points as chainage, offset and height and asks the scan model's state bits where each
 * one goes; it can then sort them by their angle about the scan station. The model writes scan
 * points to the job, loads and saves the scan interval, and tells its notifiers when distances,
 * chainages or state bits change. ResetScan brings the state, pass, points and measured section
 * back to their start.
 */
#include "KVT_ScanModel.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KSN_Value.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_ProfilesContainer.hpp"
#include "KVT_Records.hpp"
#include "KVT_TunnelConfigModel.hpp"
#include "KVX_Active.hpp"
#include "MAT_Angle.hpp"
#include "Records/KVX_HeaderAccessor.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>

namespace KVT {
namespace {

// Converts gon to radians, 200 gon being half a turn: Gon(160.0) gives 0.8 * PI.
constexpr double Gon(double dGon)
{
    return dGon * MAT::PI / 200.0;
}

const TunnelObjectWizardModelC* GetTunnelWizard()
{
    return dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
}

} // namespace

// On an empty list the position is 0 from either end, because size() - 1 would wrap round to a
// huge unsigned number.
void MeasPointsIteratorC::First(bool bFromEnd)
{
    m_iPosition = bFromEnd && !m_aoPoints.empty() ? m_aoPoints.size() - 1 : 0;
}

bool MeasPointsIteratorC::Next()
{
    if (IsLast())
        return false;
    ++m_iPosition;
    return true;
}

bool MeasPointsIteratorC::Prev()
{
    if (IsFirst())
        return false;
    --m_iPosition;
    return true;
}

void MeasPointsIteratorC::Clear()
{
    m_aoPoints.clear();
    m_iPosition = 0;
    m_bSorted = false;
}

// Rejects a point with any missing value, so the list holds complete points. In the SCAN_Targets
// state the point goes in at the current position; otherwise it is appended and becomes the
// current one.
bool MeasPointsIteratorC::AddPoint(const ValueC& oChainage, const ValueC& oOffset, const ValueC& oHeight)
{
    if (!VERIFY(m_poScanModel))
        return false;
    if (!oChainage.IsValid() || !oOffset.IsValid() || !oHeight.IsValid())
        return false;
    const ScanPointC oPoint{oChainage.GetDbl(), oOffset.GetDbl(), oHeight.GetDbl()};
    if (m_poScanModel->IsScanStateSet(ScanModelC::SCAN_Targets)) {
        if (m_aoPoints.empty())
            First(false);
        // Before the point that the position is on, which it stays on.
        const std::size_t iAt = std::min(m_iPosition, m_aoPoints.size());
        m_aoPoints.insert(m_aoPoints.begin() + static_cast<std::ptrdiff_t>(iAt), oPoint);
        // With A, B, C and the position on B (1), the new point takes index 1 and the position
        // moves to 2, still on B. In a list that was empty the bound keeps it at 0, on the new
        // point.
        m_iPosition = std::min(iAt + 1, m_aoPoints.size() - 1);
    } else {
        m_aoPoints.push_back(oPoint);
        First(true);
    }
    return true;
}

bool MeasPointsIteratorC::SortByAngle()
{
    if (!VERIFY(m_poScanModel))
        return false;
    const ValueC oOffset = m_poScanModel->GetDouble(MVI_ScanStationOffset);
    const ValueC oHeight = m_poScanModel->GetDouble(MVI_ScanStationHeight);
    if (!VERIFY(oOffset.IsValid() && oHeight.IsValid() && !m_aoPoints.empty()))
        return false;
    const GMP::Point3DC oCentre(oOffset.GetDbl(), oHeight.GetDbl());
    for (ScanPointC& oPoint : m_aoPoints) {
        const KSN::InverseC oInverse = KSN::ComputeInverse(GMP::Point3DC(oPoint.dOffset, oPoint.dHeight), oCentre);
        // A point lying on the centre has no direction and counts as 0.0, so it still gets an
        // angle to sort by.
        oPoint.dAngle = MAT::WrapAngle(MAT::HALF_PI + oInverse.oDirection.GetOr(0.0));
    }
    std::ranges::sort(m_aoPoints, {}, &ScanPointC::dAngle);
    m_bSorted = true;
    // The old position means nothing in the new order, so the walk starts again at the smallest
    // angle.
    First(false);
    return true;
}

// The nadir sector reaches 40 gon to either side of straight down, which is 200 gon as a zenith
// angle.
ScanPhysicalLimitsC::ScanPhysicalLimitsC() : m_dNadirBegin(Gon(160.0)), m_dNadirEnd(Gon(240.0)) {}

double ScanPhysicalLimitsC::GetMinZenithAngle()
{
    const TunnelObjectWizardModelC* poWizard = GetTunnelWizard();
    if (!VERIFY(poWizard))
        return Gon(7.0);
    return Gon(poWizard->GetTunnelData().m_nScanHandleT == 1 ? 25.0 : 7.0);
}

double ScanPhysicalLimitsC::GetMaxZenithAngle()
{
    const TunnelObjectWizardModelC* poWizard = GetTunnelWizard();
    if (!VERIFY(poWizard))
        return Gon(380.0);
    return Gon(poWizard->GetTunnelData().m_nScanHandleT == 1 ? 380.0 : 386.0);
}

ScanModelC::ScanModelC()
    : m_spMeasuredSection(GMP::MakeCounted<KVX::CrossSectionC>()), m_spProfiles(GMP::MakeCounted<ProfilesContainerC>())
{
    AddGroups<ScanDataC>();
}

ScanModelC::~ScanModelC() = default;

// A null reference fails before the job is touched. Scan mode and chainage limit depend on tunnel
// settings being active; the tunnel values and the point record are written either way.
bool ScanModelC::StoreSetoutPoint(const ODM::DbRefC& oPoint)
{
    if (oPoint.IsNull())
        return false;
    return QAF::WriteToJob([&] {
        PointsAccessorC oRecord(oPoint);
        if (const auto* poSettings = dynamic_cast<const TunnelConfigModelC*>(&KVX::ActiveSettings())) {
            switch (poSettings->GetItemInt(TunnelConfigModelC::MI_nTunnelProfileType)) {
            case TunnelConfigModelC::TP_Vertical: oRecord.SetScanMode("Vertical"); break;
            case TunnelConfigModelC::TP_Perpendicular: oRecord.SetScanMode("Tilted"); break;
            default: VERIFY(false); oRecord.SetScanMode({});
            }
            oRecord.SetScanChainLimit(poSettings->GetItemDouble(KVX::RoadConfigModelC::MI_dAutoPositChainLimit));
        }
        WriteTunnelValues(oRecord);
        WritePointRecord(oRecord);
    });
}

void ScanModelC::WriteMethodName(KVX::DbHeaderAccessorC& oRecord) const
{
    oRecord.SetTaskType("Scan Profile");
}

bool ScanModelC::CheckQuality()
{
    const auto* poSettings = dynamic_cast<const TunnelConfigModelC*>(&KVX::ActiveSettings());
    if (!VERIFY(poSettings) || !poSettings->GetItemBool(KVX::RoadConfigModelC::MI_bQualityCheck))
        return false;
    if (IsScanStateSet(SCAN_Angular | SCAN_Targets) && !IsScanStateSet(SCAN_SinglePoint) &&
        poSettings->GetItemInt(KVX::RoadConfigModelC::MI_nQualityCheckType) != TunnelConfigModelC::QUAL_Profile)
        return false;
    return TunnelSetoutModelC::CheckQuality();
}

// Accepts version 0 alone: an archive without a version number counts as 1 and is refused. An
// unusable interval still gives true and leaves the model's interval as it was.
bool ScanModelC::LoadSettings()
{
    CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, SCAN_SETTINGS_SET);
    if (!oArchive.Load() || oArchive.GetVersionNumber().value_or(1) != 0)
        return false;
    const double dInterval = oArchive.ReadDouble(UNDEFINED);
    // An interval that is not positive would never move the scan on.
    if (UTL::IsFinite(dInterval) && dInterval > 0.0)
        SetDouble(MVI_TempInterval, dInterval);
    return true;
}

bool ScanModelC::SaveSettings() const
{
    CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, SCAN_SETTINGS_SET, 0);
    // One double is the whole content, and LoadSettings reads it back in the same form.
    oArchive.WriteDouble(GetDouble(MVI_TempInterval).GetDbl());
    return oArchive.Store();
}

void ScanModelC::SetScanDouble(int nId, const ValueC& oValue)
{
    SetDouble(nId, oValue);
    if (nId == MVI_ScanBackDist || nId == MVI_ScanForwardDist) {
        m_oScanNotifier.Notify(nId, 0);
        GetNotifier().Notify(nId);
    }
}

void ScanModelC::SetScanChainage(int nId, const ChainageC& oValue)
{
    SetChainage(nId, oValue);
    if (nId == MVI_ScanBackSta || nId == MVI_ScanForwardSta) {
        m_oScanNotifier.Notify(nId, 0);
        GetNotifier().Notify(nId);
    }
}

void ScanModelC::SetScanState(std::uint32_t nSet, std::uint32_t nClear, bool bAnnounce)
{
    // Clearing comes after setting, so a bit passed in both masks ends up clear.
    m_nState = (m_nState | nSet) & ~nClear;
    // Clearing just one distance bit goes unannounced; clearing both in one call, or setting
    // anything along with it, is announced.
    const bool bOnlyDistanceBit = nSet == 0 && (nClear == SCAN_BackDistance || nClear == SCAN_ForwardDistance);
    if (bAnnounce && !bOnlyDistanceBit)
        m_oStateNotifier.Notify(0, static_cast<int>(m_nState));
}

void ScanModelC::SetProfileSteppingAllowed(bool bAllowed)
{
    m_bProfileStepping = bAllowed;
    if (!bAllowed)
        SetItemsEmpty({MVI_ScanBackDist, MVI_ScanBackInterval, MVI_ScanForwardDist, MVI_ScanForwardInterval});
}

void ScanModelC::ResetScan()
{
    SetBool(KVX::MVI_ApplyDefOff, true);
    SetDouble(KVX::MVI_DefHosStkRef, 0.0);
    SetDouble(KVX::MVI_DefVosStkRef, 0.0);
    SetItemsEmpty({MVI_ScanProfileCount, MVI_UseTempInterval});
    // Without a valid station chainage the design and current chainages keep their values.
    if (const ChainageC oStation = GetChainage(MVI_ScanStationSta); oStation.IsChainageValid()) {
        SetChainage(KVX::MVI_DefSta, oStation);
        SetChainage(MVI_ScanCurrentSta, oStation);
    }
    // Written directly and not through SetScanState, so a reset sends no state notification.
    m_nState = 0;
    m_nPass = 1;
    m_bFirstStep = true;
    m_oPoints.Clear();
    m_spMeasuredSection->ClearSectionNodes();
}

// Gives null while another kind of setout model is active, so callers have to test the result.
ScanModelC* ActiveScanModel()
{
    return dynamic_cast<ScanModelC*>(KVX::ActiveSetoutModel());
}

} // namespace KVT
