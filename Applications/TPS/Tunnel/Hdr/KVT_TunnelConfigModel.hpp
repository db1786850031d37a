#pragma once

#include "Config/KVX_RoadConfigModel.hpp"
#include "OBS_Observer.hpp"

namespace KVT {

/// The settings of the tunnel applications: the road's, and the tunnel's own from MI_Next on. Its archive entry holds
/// the road's values first, then a marker and the tunnel's. A first tunnel entry starts from the road's stored values.
class TunnelConfigModelC : public KVX::RoadConfigModelC {
public:
    static constexpr std::uint32_t VERSION = 3;
    static constexpr std::uint32_t MARKER = 10130;

    enum : int {
        MI_nProfileDirectionType = MI_Next, ///< ProfileDirectionT
        MI_nTunnelProfileType,              ///< ProfileTypeT
        MI_dQualityProfileLimit,
        MI_nScanRotationType,
        MI_nScanTightBehaviourType,
        MI_dScanTightTolerance,
        MI_dScanTightIgnore,
        MI_nScanAreaMethodType, ///< ScanAreaMethodT
        MI_nJumboGuidanceType,  ///< JumboGuidanceT
    };
    /// The way positions along a profile are counted; see TunnelCalcC for the signs.
    enum ProfileDirectionT { PD_CLOCKWISE = 0, PD_COUNTERCLOCKWISE = 1 };
    /// Vertical sections, or sections square to the grade of the axis.
    enum ProfileTypeT { TP_Vertical = 0, TP_Perpendicular = 1 };
    enum ScanRotationT { SRM_Angle = 0, SRM_Distance = 1 };
    enum ScanTightT { STORE_ALL = 0 };
    enum ScanAreaMethodT { SAM_Distance = 0, SAM_Chainage = 1 };
    enum JumboGuidanceT { JQ_ParalellToAlign = 0, JQ_DrillingPattern = 1 };
    /// The tunnel's entry in the list of quality checks.
    static constexpr int QUAL_Profile = 6;
    /// What the page takes as the profile limit.
    static constexpr double LEAST_PROFILE_LIMIT = 0.001;
    static constexpr double MOST_PROFILE_LIMIT = 100.0;

    TunnelConfigModelC();

    void SetDefaultValues() override;
    bool ReadConfigData(CPI::ConfigSetArchiveC& oArchive) override;
    void WriteTunnelData(CPI::ConfigSetArchiveC& oArchive) const;

    /// The scan screens watch it.
    OBS::SubjectC& GetScanSubject() { return m_oScanSubject; }

private:
    OBS::SubjectC m_oScanSubject;
};

} // namespace KVT
