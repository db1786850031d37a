#pragma once

#include <string>
#include <string_view>

namespace RSC {

/// A picture by number. Numbers without a picture are allowed and draw nothing.
enum PictureT : int {
    // Map symbols.
    PIC_Reflector = 127,
    PIC_GnssTarget = 128,
    PIC_MeasuredPoint = 139,
    PIC_DesignPoint = 163,
    PIC_Dot = 182,
    PIC_Pointer = 184,
    PIC_Ring = 186,
    PIC_Peg = 241,

    // The tasks of the reference line, on their common background, for each sensor.
    PIC_RefTaskBackground = 802,
    PIC_RefTpsMeasToLine,
    PIC_RefTpsMeasToSegment,
    PIC_RefTpsMeasToLineSlope,
    PIC_RefTpsMeasToSegmentSlope,
    PIC_RefTpsStakeToLine,
    PIC_RefTpsStakeToSegment,
    PIC_RefTpsStakeToLineSlope,
    PIC_RefTpsStakeToSegmentSlope,
    PIC_RefTpsStakeGrid,
    PIC_RefGnssMeasToLine,
    PIC_RefGnssMeasToSegment,
    PIC_RefGnssMeasToLineSlope,
    PIC_RefGnssMeasToSegmentSlope,
    PIC_RefGnssStakeToLine,
    PIC_RefGnssStakeToSegment,
    PIC_RefGnssStakeToLineSlope,
    PIC_RefGnssStakeToSegmentSlope,
    PIC_RefGnssStakeGrid,

    PIC_Target = 961,
    PIC_ControlPoint = 20000,
    PIC_Station,
    PIC_Cross,

    // Tool bar buttons.
    PIC_Fit = 20100,
    PIC_ZoomIn,
    PIC_ZoomOut,
    PIC_Centre,
    PIC_SwitchView,
    PIC_Layers,
    PIC_Previous,
    PIC_Next,
    PIC_Up,
    PIC_Down,
    PIC_More,

    // Messages.
    PIC_Error = 20200,
    PIC_Warning,
    PIC_Question,
    PIC_Information,

    // Menu icons.
    PIC_Jobs = 20300,
    PIC_Points,
    PIC_Map,
    PIC_TotalStation,
    PIC_Gnss,
    PIC_Measure,
    PIC_Settings,
    PIC_Units,
    PIC_CoordinateSystem,
    PIC_HiddenPoint,
    PIC_RoadStake,
    PIC_RoadCheck,
    PIC_StakePoints,
    PIC_StakeTerrain,
    PIC_StakeTerrainAndPoints,
    PIC_Volumes,
    PIC_ImportRoad,
    PIC_ImportTerrain,
    PIC_ImportXml,
    PIC_ExportXml,
    PIC_ExportAscii,
    PIC_ExportStyleSheet,
    PIC_Application,
    PIC_RefLineMeasure,
    PIC_RefLineStake,
    PIC_RefPlane,
    PIC_RailStake,
    PIC_RailCheck,
    PIC_TunnelStake,
    PIC_TunnelCheck,
    PIC_SetsOfAngles,
    PIC_AlignmentEditor,
    PIC_MachineGuidance,
    PIC_CombinedOperation,
    PIC_CrossSection,
    PIC_KeyIn,
    PIC_KeyInPolyline,

    PIC_None = 0xFFFF
};

/// Adds a picture of an application's own, a complete SVG document, and gives its number. The text is copied, so the
/// picture outlives the library; the same name gives the same number again.
PictureT AddPicture(std::string_view strName, std::string_view strSvg);

/// The SVG document, or an empty text if the number has no picture.
std::string GetPictureSvg(PictureT ePicture);

/// What the console calls the picture; empty if there is none.
std::string GetPictureName(PictureT ePicture);

} // namespace RSC
