#pragma once

/// The numbers by which the parts of the road application address each other. Tunnel and rail add their own, so
/// these are passed as plain integers, and every switch on one has a default.
namespace KVX {

enum : int { APPLICATION_ROAD_STAKE = 10051, APPLICATION_ROAD_CHECK = 10052 };

/// Setout methods. Their ids are also the set numbers of their info lines in the settings archive.
enum : int {
    SO_None = 0,
    SO_StakeStringline = 1,
    SO_StakeSlope = 2,
    SO_StakeXSlope = 3,
    SO_StakeManualSlope = 4,
    SO_StakeCrown = 5,
    SO_StakeLayer = 6,
    SO_StakeIndivStringline = 7,
    SO_StakeIndivManualSlope = 8,
    SO_CheckStringline = 501,
    SO_CheckSlope = 502,
    SO_CheckXSlope = 503,
    SO_CheckManualSlope = 504,
    SO_CheckCrown = 505,
    SO_CheckLayer = 506,
    SO_CheckDTM = 507,
    SO_CheckIndivStringline = 508,
    SO_CheckIndivManualSlope = 509,
};

/// What a method works on, whether it stakes or checks, and whether on a layer or an individual line.
enum MethodKindT {
    KIND_Other,
    KIND_Stringline,
    KIND_Slope,
    KIND_XSlope,
    KIND_ManualSlope,
    KIND_Crown,
    KIND_Layer,
    KIND_Dtm
};

constexpr MethodKindT GetMethodKind(int nMethodId)
{
    switch (nMethodId) {
    case SO_StakeStringline:
    case SO_CheckStringline:
    case SO_StakeIndivStringline:
    case SO_CheckIndivStringline: return KIND_Stringline;
    case SO_StakeSlope:
    case SO_CheckSlope: return KIND_Slope;
    case SO_StakeXSlope:
    case SO_CheckXSlope: return KIND_XSlope;
    case SO_StakeManualSlope:
    case SO_CheckManualSlope:
    case SO_StakeIndivManualSlope:
    case SO_CheckIndivManualSlope: return KIND_ManualSlope;
    case SO_StakeCrown:
    case SO_CheckCrown: return KIND_Crown;
    case SO_StakeLayer:
    case SO_CheckLayer: return KIND_Layer;
    case SO_CheckDTM: return KIND_Dtm;
    default: return KIND_Other;
    }
}

constexpr bool IsRoadStakeMethod(int nMethodId)
{
    return nMethodId >= SO_StakeStringline && nMethodId <= SO_StakeIndivManualSlope;
}

/// Of the design, or manual.
constexpr bool IsSlopeMethod(int nMethodId)
{
    return GetMethodKind(nMethodId) == KIND_Slope || GetMethodKind(nMethodId) == KIND_ManualSlope;
}

/// The methods in which the chosen line is its own centreline.
constexpr bool IsIndividualMethod(int nMethodId)
{
    return nMethodId == SO_StakeIndivStringline || nMethodId == SO_CheckIndivStringline ||
           nMethodId == SO_StakeIndivManualSlope || nMethodId == SO_CheckIndivManualSlope;
}

/// The methods that need just one line, which may therefore come from the data job.
constexpr bool IsSingleLineMethod(int nMethodId)
{
    return GetMethodKind(nMethodId) == KIND_Stringline || GetMethodKind(nMethodId) == KIND_ManualSlope;
}

/// Controllers that more than one screen opens or watches.
enum : int {
    CTL_ID_ROAD_TABBED = 2000,
    CTL_ID_CONFIGURATION = 2001,
    CTL_ID_EXTRAS = 2002,
    CTL_ID_AUTOPOS_ADVANCED = 2008,
    CTL_ID_POS_TELESCOPE = 2009,
    CTL_ID_POINT_AVERAGING = 2011,
    CTL_ID_METHODS_CONFIG = 2014,
    CTL_ID_SELECT_ELEMENT = 2015,
    CTL_ID_SELECT_2ND_LINE = 2016,
    CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE = 2017,
    CTL_ID_DEFINE = 2018,
    CTL_ID_DEFINE_EXTRA = 2019,
    CTL_ID_EDIT_VIEW_DATA = 2021,
    CTL_ID_VIEW_DATA = 2023,
    CTL_ID_MEAS_START = 2025,
    CTL_ID_JOB_SELECTION = 2026,
    CTL_ID_DEFINE_WORK = 2028,
    CTL_ID_SLOPE_STAKEOUT = 2029,
    CTL_ID_SLOPE_TYPES = 2030,
    CTL_ID_SHIFTS = 2031,
    CTL_ID_TASK_MANAGEMENT = 2032,
    CTL_ID_TASK_SAVE = 2033,
};

/// The extras commands, counted from CMD_ID_DO_NOTHING.
enum ExtraT : int {
    EXTRA_DoNothing,
    EXTRA_DtmHeights,
    EXTRA_ManualSlope,
    EXTRA_CurrentSlope,
    EXTRA_ResetSlopeToDesign,
    EXTRA_SurfaceRefPeg,
    EXTRA_ReferencePeg,
    EXTRA_IndividualPoint,
    EXTRA_EqualiseChainage,
    EXTRA_ReinitialiseSearch,
    EXTRA_ReferenceShift,
    EXTRA_AdditionalLayerInfo,
    EXTRA_BoxSetout,
    EXTRA_CurrentAngleToAlign,
    EXTRA_Intersection,
    EXTRA_Cogo,
};

/// Commands to a setout method.
enum : int {
    SMC_ClearCentrelineItems = 5002,
    SMC_Recompute = 5005,
    SMC_TakeCurrentPosition = 5006,
};

/// Codes of the subjects. A setout model's notifier also carries the id of an item that has changed.
enum : int {
    EV_ValuesComputed = 5001,    ///< setout model
    EV_ChainageAccepted = 5003,  ///< measuring controller; 1 accepted, 0 cleared
    EV_LineEdited = 5004,        ///< measuring page; the control's id
    EV_ExtendLines = 5007,       ///< settings; 1 on, 0 off
    EV_DisplayMask = 5008,       ///< settings
    EV_Orientation = 5009,       ///< settings
    EV_StakeMode = 5010,         ///< settings
    EV_KnownPointWanted = 5011,  ///< settings
    EV_InfoLinesStored = 5013,   ///< info page configuration; the method's id
    EV_Beep = 5015,              ///< settings
    EV_RecomputeWanted = 5018,   ///< settings
    EV_AutoPosition = 5019,      ///< settings
    EV_WorkingCorridor = 5020,   ///< settings
    EV_SettingsConfirmed = 5021, ///< settings
    EV_ScaleFactor = 5022,       ///< settings
    EV_AllLayers = 5023,         ///< settings
    EV_SecondDtm = 5024,         ///< info page configuration; 1 on, 0 off
    EV_DtmDisplay = 5025,        ///< setout model
};

/// What a computation of a setout method answers.
enum ResultT {
    KVX_OK = 0,
    KVX_NoResult = 2,
    KVX_ChainageOffCentreline = 3,
    KVX_LineNotUsable = 6, ///< The lines' names are in MVI_ErrNamLin1 to 3.
    KVX_UnexpectedCut = 7,
    KVX_UnexpectedFill = 8,
    KVX_BehindHinge = 9,
    KVX_UnsupportedGeometry = 10,
    KVX_Missing = 11, ///< A model, layer, centreline or line.
    KVX_NotSupported = 12,
};

} // namespace KVX
