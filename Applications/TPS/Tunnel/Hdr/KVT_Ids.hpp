#pragma once

#include "KVX_Ids.hpp"
#include "KVX_Values.hpp"
#include "ODM_Application.hpp"

/// The numbers of the tunnel applications, beside those of the road library that they run on.
namespace KVT {

using KVX::ChainageC;
using KVX::ValueC;

/// The tunnel's configuration, and the application number of its settings archive.
constexpr int KVT_DbAppl = ODM::DbApplicationC::AT_Tunnel;

enum : int { APPLICATION_TUNNEL_STAKE = 10055, APPLICATION_TUNNEL_CHECK = 10056 };

/// The tunnel's models in the road library's model manager.
enum : int {
    MODEL_TunnelConfiguration = 12,
    MODEL_TunnelObjectWizard = 13,
    MODEL_TunnelScan = 14,
    MODEL_TunnelCheck = 15,
    MODEL_TunnelStakeout = 16,
};

/// The tunnel's setout methods. They share no id with the road's.
enum : int {
    SO_StakeFace = 51,
    SO_StakeProfile = 52,
    SO_CheckProfile = 551,
    SO_ScanProfile = 552,
};

/// The tunnel's extras commands; the build's own range begins at 5040.
enum : int { CMD_ID_CHECK_JUMBO = 5080, CMD_ID_PROFILES_EDITOR = 5082, CMD_ID_STAKE_FACE_AUTO = 5083 };

/// The application numbers under which stored points are recorded, one for each method.
enum : int {
    APPL_TunnelScan = 10131,
    APPL_TunnelCheck = 10132,
    APPL_TunnelProfile = 10133,
    APPL_TunnelFace = 10134,
};

/// The tunnel's setout items; see KVX_SetoutItems.hpp for how the names read. Prof is the tunnel profile.
enum : int {
    MVI_ScanStationSta = 303, ///< chainage
    MVI_ScanCurrentSta = 304, ///< chainage
    MVI_ScanBackSta = 305,    ///< chainage
    MVI_ScanForwardSta = 306, ///< chainage
    MVI_ScanBackDist = 308,
    MVI_ScanBackInterval = 309,
    MVI_ScanForwardDist = 311,
    MVI_ScanForwardInterval = 312,
    MVI_ScanProfileCount = 314, ///< long
    MVI_ScanProfileDirection = 315,
    MVI_ScanStationOffset = 316,
    MVI_ScanStationHeight = 317,
    MVI_ScanLastDist = 319,

    MVI_DefDistAlongProfile = 320,
    MVI_DefProfileOffset = 321,
    MVI_DefTunnelElement = 322,       ///< long, from 1
    MVI_DefPercentAlongElement = 323, ///< a fraction: 0.25 shows as 25 %
    MVI_DefPointMode = 324,           ///< long: PointModeT
    MVI_NamStlProfBack = 325,         ///< string
    MVI_NamStlProfAhead = 326,        ///< string
    MVI_ActDistAlongProfile = 327,
    MVI_ActProfileOffset = 328,       ///< positive outside the profile under the clockwise setting
    MVI_ActTunnelElement = 329,       ///< long, from 1; 0 when empty
    MVI_ActPercentAlongElement = 330, ///< a fraction
    MVI_ActProfileChainage = 331,     ///< chainage
    MVI_ActProfileCentreHgt = 332,
    MVI_DefProfilePoint = 333, ///< point (offset, height) in the section
    MVI_DefDistFromTop = 334,
    MVI_ActDistFromTop = 335,
    MVI_DefProfileRotation = 336,
    MVI_ActProfileRotation = 337,
    MVI_StationChainage = 338, ///< chainage
    MVI_GuidanceJumboAlpha = 339,
    MVI_GuidanceJumboBeta = 340,
    MVI_DefDistIncrement = 341,
    MVI_ActHosRotPntCtl = 342,
    MVI_ActVosRotPntCtl = 343,
    MVI_UseTempInterval = 344, ///< bool
    MVI_TempInterval = 345,
    MVI_DefJumboHzAngle = 346,
    MVI_DefJumboVtAngle = 347,
    MVI_DefJumboOffset = 348,
    MVI_StakeFaceAutoActive = 349,    ///< bool
    MVI_StakeFaceAutoSuspended = 350, ///< bool
    MVI_StakeFaceAutoStore = 351,     ///< bool
    MVI_StakeFaceAutoWaitTime = 353,  ///< long, seconds
    MVI_StakeFaceAutoWait = 354,      ///< bool
    MVI_OrientationCheck = 355,       ///< bool
    MVI_OrientationJobName = 356,     ///< string
    MVI_OrientationJobDevice = 357,   ///< long
    MVI_OrientationPointId = 358,     ///< string
    MVI_OrientationPoint = 359,       ///< point
    MVI_OrientationTolerance = 360,
    MVI_OrientationInterval = 361, ///< long, minutes
};

/// How the point to stake on a profile is given.
enum PointModeT : int {
    OT_Height_Offset = 0,
    OT_DistAlongProfile = 1,
    OT_ElementAndPercent = 2,
    OT_DistFromTop = 3,
    OT_FromJob = 4,
};

/// The data groups of the tunnel's models.
enum : int { SDT_Tunnel = 55, SDT_TunnelStake = 56, SDT_TunnelCheck = 57, SDT_TunnelScan = 58 };

/// What the tunnel's computations answer; 0 is success.
enum TunnelStatusT : int {
    TS_OK = 0,
    TS_NoDesignPosition = 2,
    TS_NoDesignPoint = 103, ///< the distance is off the profile or the element
    TS_ElementUnreadable = 104,
    TS_ElementBeyondLast = 105,
    TS_ElementCountsDiffer = 106, ///< the neighbouring profiles cannot be interpolated
    TS_NoProfile = 102,           ///< none at or before the chainage
    TS_ProfileUnusable = 107,
    TS_ElementFailed = 108,
    TS_ElementKind = 109,
    TS_NoChainage = 110,
    TS_NoElementNear = 111,
    TS_Failed = 112,
    TS_NoTop = 113,
    TS_BeyondTop = 114,
};

/// Events of the tunnel's settings, on the road settings' subject.
enum : int { EV_TunnelProfileType = 5100, EV_JumboGuidanceType = 5101, EV_DrillPointsSelected = 5104 };

} // namespace KVT
