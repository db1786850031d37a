#pragma once

#include "Points/QAF_DMPointFilterSetting.hpp"
#include "Run/EXP_Units.hpp"

namespace EXP {

/// Stored in the settings.
enum DataKindT : std::uint32_t {
    DK_Points = 0x1,
    DK_Lines = 0x2,
    DK_Areas = 0x4,
    DK_Setups = 0x8,
    DK_Survey = 0x10, ///< GNSS stations, positions and vectors
    DK_FeatureCodes = 0x40,
    DK_FreeCodes = 0x80,
    DK_Images = 0x100,
    DK_All = 0x1FF,
};

/// Stored in the settings.
enum LandXmlVersionT { LV_1_0, LV_1_1, LV_1_2 };

/// What goes into a file, and in which form.
struct SettingsC {
    std::uint32_t nDataKinds = DK_Points | DK_Lines | DK_Areas | DK_Setups | DK_Survey;
    QAF::DMPointFilterSettingC oPointFilter{};
    bool bHeights = true;
    LandXmlVersionT eVersion = LV_1_2;
    /// Ends the file with the maker's block, which takes the place of all `Feature` elements and wants every record of
    /// every point, whatever the filter. Only with it can road, rail and tunnel jobs be chosen.
    bool bMakerData = true;
    UnitsC oUnits{};

    bool HasDataKinds(std::uint32_t nMask) const { return (nDataKinds & nMask) == nMask; }
    void ChangeDataKinds(std::uint32_t nSet, std::uint32_t nClear) { nDataKinds = (nDataKinds | nSet) & ~nClear; }
    bool HasMakerBlock() const { return bMakerData && eVersion == LV_1_2; }
};

} // namespace EXP
