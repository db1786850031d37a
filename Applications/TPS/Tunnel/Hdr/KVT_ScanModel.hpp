#pragma once

#include "KVT_AngularLimits.hpp"
#include "KVT_SetoutModel.hpp"

#include <memory>
#include <vector>

namespace KVT {

class ProfilesContainerC;
class ScanModelC;

/// A point of the profile being scanned: measured, or a target. Offset and height lie in the profile plane, like the
/// station's (MVI_ScanStationOffset, MVI_ScanStationHeight); the angle is that under which the instrument sees it.
struct ScanPointC {
    double dChainage = UNDEFINED;
    double dOffset = UNDEFINED;
    double dHeight = UNDEFINED;
    double dAngle = UNDEFINED; ///< [0, 2π), set by SortByAngle
};

/// The points of the current profile of a scan, with a position among them. Sorting puts them in the order in which
/// the telescope turns past them.
class MeasPointsIteratorC {
public:
    explicit MeasPointsIteratorC(const ScanModelC* poModel) : m_poScanModel(poModel) {}

    /// On the last point, or on the first.
    void First(bool bFromEnd);
    // Both are true without points.
    bool IsFirst() const { return m_aoPoints.empty() || m_iPosition == 0; }
    bool IsLast() const { return m_aoPoints.empty() || m_iPosition + 1 >= m_aoPoints.size(); }
    bool Next();
    bool Prev();
    /// Only with points.
    ScanPointC GetCurrent() const { return m_aoPoints[std::min(m_iPosition, m_aoPoints.size() - 1)]; }
    bool IsEmpty() const { return m_aoPoints.empty(); }
    int GetCount() const { return static_cast<int>(m_aoPoints.size()); }
    bool IsSorted() const { return m_bSorted; }
    void SetSorted(bool bSorted) { m_bSorted = bSorted; }
    const std::vector<ScanPointC>& GetPoints() const { return m_aoPoints; }

    void Clear();
    /// In the target phase before the position, which stays on the point it was on; otherwise at the end, with the
    /// position there. False if a value is missing.
    bool AddPoint(const ValueC& oChainage, const ValueC& oOffset, const ValueC& oHeight);
    /// Ascending by the angle about the station in the profile plane; the position goes to the first.
    bool SortByAngle();

private:
    std::size_t m_iPosition = 0;
    std::vector<ScanPointC> m_aoPoints;
    const ScanModelC* m_poScanModel;
    bool m_bSorted = false;
};

/// The zenith angles that the telescope cannot scan: about the nadir, by the instrument, and, with a handle mounted,
/// about the zenith, by the kind of handle in the tunnel task. In radians.
class ScanPhysicalLimitsC {
public:
    ScanPhysicalLimitsC();
    virtual ~ScanPhysicalLimitsC() = default;

    double GetNadirZoneBegin() const { return m_dNadirBegin; }
    double GetNadirZoneEnd() const { return m_dNadirEnd; }
    /// The zone about the zenith runs from the maximum over 0 to the minimum.
    static double GetMinZenithAngle();
    static double GetMaxZenithAngle();

private:
    double m_dNadirBegin;
    double m_dNadirEnd;
};

/// The setout model of the profile scan. Besides its items it holds the state of the run, the points of the current
/// profile, the measured profile, the profiles read back from the job, and the angular sectors of the tunnel job.
class ScanModelC : public TunnelSetoutModelC {
public:
    /// The temporary interval, in the tunnel's archive.
    static constexpr int SCAN_SETTINGS_SET = 11;

    enum ScanStateT : std::uint32_t {
        SCAN_Ready = 1,
        SCAN_StopRequested = 2,
        SCAN_Paused = 4,
        SCAN_Angular = 8,
        SCAN_Targets = 16,
        SCAN_SinglePoint = 32,
        SCAN_BackDistance = 64,
        SCAN_ForwardDistance = 128,
    };
    /// Sent on the scan notifier, besides the ids of the back and forward items.
    enum ScanEventT : int { SE_Ended = 0, SE_StopConfirmed = 1, SE_TurnToStart = 2 };

    ScanModelC();
    ~ScanModelC() override;

    bool StoreSetoutPoint(const ODM::DbRefC& oPoint) override;
    void WriteMethodName(KVX::DbHeaderAccessorC& oRecord) const override;
    /// While scanning only the profile check applies; single points take every check.
    bool CheckQuality() override;
    bool LoadSettings() override;
    bool SaveSettings() const override;

    /// These announce the back and forward chainages and distances on the scan notifier, so that the lines that show
    /// them follow each other.
    void SetScanDouble(int nId, const ValueC& oValue);
    void SetScanChainage(int nId, const ChainageC& oValue);

    std::uint32_t GetScanState() const { return m_nState; }
    bool IsScanStateSet(std::uint32_t nBits) const { return (m_nState & nBits) != 0; }
    /// Announces the new state, unless only a back or forward bit is cleared.
    void SetScanState(std::uint32_t nSet, std::uint32_t nClear, bool bAnnounce = true);
    void ClearScanState() { m_nState = 0; }
    OBS::SubjectC& GetStateNotifier() { return m_oStateNotifier; }
    OBS::SubjectC& GetScanNotifier() { return m_oScanNotifier; }

    AngularLimitsModelC& GetAngularLimitsModel() { return m_oAngularLimits; }
    MeasPointsIteratorC& GetMeasPointsIterator() { return m_oPoints; }
    KVX::CrossSectionC& GetMeasuredSection() { return *m_spMeasuredSection; }
    const GMP::RefCountPtrC<ProfilesContainerC>& GetProfilesContainer() const { return m_spProfiles; }
    const AngularSectorC& GetCurrentSector() const { return m_oCurrentSector; }
    void SetCurrentSector(const AngularSectorC& oSector) { m_oCurrentSector = oSector; }

    bool IsFirstStep() const { return m_bFirstStep; }
    void SetFirstStep(bool bFirst) { m_bFirstStep = bFirst; }
    int GetScanPass() const { return m_nPass; }
    void SetScanPass(int nPass) { m_nPass = nPass; }
    bool IsProfileSteppingAllowed() const { return m_bProfileStepping; }
    /// Refusing empties the back and forward distances and intervals.
    void SetProfileSteppingAllowed(bool bAllowed);

    /// Before a run: the first profile is the station's.
    void ResetScan();

private:
    OBS::SubjectC m_oStateNotifier;
    OBS::SubjectC m_oScanNotifier;
    std::uint32_t m_nState = SCAN_Ready;
    AngularSectorC m_oCurrentSector;
    AngularLimitsModelC m_oAngularLimits;
    MeasPointsIteratorC m_oPoints{this};
    bool m_bFirstStep = true;
    bool m_bProfileStepping = false;
    int m_nPass = 1;
    KVX::CrossSectionPtrC m_spMeasuredSection;
    GMP::RefCountPtrC<ProfilesContainerC> m_spProfiles;
};

/// The scan model of the active method, or null.
ScanModelC* ActiveScanModel();

} // namespace KVT
