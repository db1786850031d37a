#pragma once

#include "Config/KVX_RoadConfigModel.hpp"
#include "ODM_Application.hpp"

namespace KVL {

/// The ids of the rail models in the road library's model manager.
enum : int { MODEL_RailConfiguration = 22, MODEL_RailObjectWizard = 23 };

/// Of the rail settings' archive entry, which holds the road's settings first.
constexpr std::uint32_t KVL_CNF_VERSION_NR = 5;

/// The settings of the rail application: those of the road, and seven of the track.
///
/// Cant (superelevation) is left rail minus right rail, over the superelevation base. The change flags name the rail
/// settings that the settings screen has changed since a measuring or definition screen last took note of them.
class RailConfigModelC : public KVX::RoadConfigModelC {
public:
    /// What the page takes as a track gauge or cant base, and what is taken back from the archive.
    static constexpr double SHORTEST_TRACK_LENGTH = 0.01;
    static constexpr double LONGEST_TRACK_LENGTH = 100.0;

    enum : int {
        MI_dSuperElevationBase = 35,
        MI_dNominalGauge = 36,
        MI_nSuperElevationMode = 37,
        MI_nCentreLineHeightMethod = 38,
        MI_bCalcDirectChainage = 39,
        MI_bDisableChainageCL = 40,
        MI_nReflectorHeightMode = 41,
    };
    /// The cant comes from the rails of the design, is entered, or there is none.
    enum SuperElevationModeT { SEM_Design = 0, SEM_Entered = 1, SEM_None = 2 };
    /// The height of the track centre line: its own, the mean of the rails, or the lower rail.
    enum CentreLineHeightT { CH_CentreLineGeometry = 0, CH_MeanOfRails = 1, CH_LowerRail = 2 };
    /// The pole stands plumb, or square to the plane of the rails (with GNSS only).
    enum ReflectorHeightT { RH_Vertical = 0, RH_Perpendicular = 1 };
    enum ChangeFlagT : std::uint32_t {
        CF_SuperElevationBase = 1,
        CF_NominalGauge = 2,
        CF_CalcDirectChainage = 4,
        CF_SuperElevationMode = 16,
        CF_CentreLineHeightMethod = 32,
        CF_DisableChainageCL = 64,
        CF_ReflectorHeightMode = 512,
    };
    static constexpr int ARCHIVE_MARKER = ODM::DbApplicationC::AT_Rail;

    RailConfigModelC();

    void SetDefaultValues() override;
    bool ReadConfigData(CPI::ConfigSetArchiveC& oArchive) override;
    /// The road's settings, the marker and the rail items.
    void WriteRailConfigData(CPI::ConfigSetArchiveC& oArchive) const;

    std::uint32_t GetChangeFlags() const { return m_ulChangeFlags; }
    /// Sets, then clears; only setting announces a change.
    void SetChangeFlags(std::uint32_t ulSet, std::uint32_t ulClear);

    /// The change flag of a rail item; 0 for any other.
    static std::uint32_t GetChangeFlag(int nItemId);

private:
    std::uint32_t m_ulChangeFlags = 0;
};

/// Model 22, or null.
RailConfigModelC* GetRailConfigModel();

} // namespace KVL
