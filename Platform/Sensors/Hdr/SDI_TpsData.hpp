#pragma once

#include "SDI_Position.hpp"
#include "UTL_String.hpp"

#include <vector>

namespace SDI {

/// How a total station measures distances, and to what.
struct TargetSettingsC {
    enum EdmKindT { EK_Unknown = 0, EK_None = 1, EK_IR = 2, EK_RL = 3, EK_LongRange = 4 };
    enum EdmModeT {
        EM_Unknown = 0,
        EM_Standard = 1,
        EM_Fast = 2,
        EM_Tracking = 3,
        EM_RapidTracking = 4,
        EM_Averaging = 5,
        EM_SyncedTracking = 6,
        EM_Precise = 7
    };
    enum AimModeT { AM_Off = 0, AM_On = 1, AM_Lock = 2 };
    enum ReflectorHeightKindT { RH_Keyed = 1, RH_Computed = 3 };
    /// How the distance meter copes with haze, rain and dust.
    enum LowVisModeT { LV_Off = 0, LV_On = 1, LV_Automatic = 2 };

    EdmKindT eEdmKind = EK_IR; ///< `EK_IR` measures to a prism, `EK_RL` without one.
    EdmModeT eEdmMode = EM_Standard;
    AimModeT eAimMode = AM_Off;
    StringC strReflector;
    double dReflectorConstant = 0.0;
    double dReflectorHeight = 0.0;
    ReflectorHeightKindT eReflectorHeightKind = RH_Keyed;
    /// Kept as it is given, so that a value read back is the value written.
    int nLowVisMode = LV_Off;

    bool IsTracking() const;
    bool operator==(const TargetSettingsC&) const = default;
};

/// One entry of the instrument's reflector table. The constant is added to every distance to that reflector.
struct ReflectorC {
    enum TypeT { RT_Round = 1, RT_360 = 2, RT_Mini = 3, RT_Tape = 4 };

    StringC strName;
    double dConstant = 0.0;
    int nType = RT_Round; ///< Applications may add types of their own.

    bool operator==(const ReflectorC&) const = default;
};

/// How the instrument searches for a prism. Angles are instrument directions in radians; a range is the full width
/// of the window, centred on its centre.
struct PrismSearchSettingsC {
    /// `SK_Window` looks for the prism in the window at once; `SK_Scan` sweeps the window line by line.
    enum SearchKindT { SK_Window = 1, SK_Scan = 2 };
    /// The order in which the window is searched.
    enum StrategyT { SS_Standard = 0, SS_Spiral = 1, SS_Lines = 2 };

    SearchKindT eSearchKind = SK_Window;
    bool bUserWindow = false; ///< Searches use the window below rather than the fixed one round the telescope.
    double dCentreHz = 0.0;
    double dCentreV = 1.5707963267948966;
    double dRangeHz = 0.6283185307179586; ///< 40 gon.
    double dRangeV = 0.3141592653589793;  ///< 20 gon.
    int nStrategy = SS_Standard;
    /// The camera view of the target that point lists keep for each target.
    bool bTargetView = false;

    bool operator==(const PrismSearchSettingsC&) const = default;
};

/// The inclination of the vertical axis, in radians, along and across the line of sight.
struct InclinationC {
    /// 1 is the only state in which the values are fresh and usable.
    enum StatusT { CS_Off = 0, CS_InRange = 1, CS_Tilt = 2, CS_OldValues = 3, CS_OutOfRange = 4 };

    double dAlong = 0.0;
    double dAcross = 0.0;
    StatusT eStatus = CS_InRange;

    bool operator==(const InclinationC&) const = default;
};

/// One total-station measurement, with the settings it was taken under.
///
/// Hz is the circle reading; V is the zenith angle in [0, 2π), above π in face 2. The slope distance includes the
/// atmospheric correction. A value that the flags do not announce is undefined.
struct TPSMeasDataC : TargetSettingsC {
    enum FlagT : unsigned { MF_Hz = 1, MF_V = 2, MF_SlopeDist = 4, MF_HorizDist = 8, MF_Offsets = 0x20 };
    enum FaceT { FK_Unknown = 0, FK_Face1 = 1, FK_Face2 = 2, FK_Mean = 3 };
    /// `MK_Distance` and `MK_Tracked` bring a new distance: they are the full updates.
    enum KindT { MK_None = 0, MK_Angles = 1, MK_Computed = 2, MK_Distance = 3, MK_Tracked = 4 };

    unsigned uFlags = 0;
    KindT eKind = MK_None;
    FaceT eFace = FK_Unknown;
    double dHz = UNDEFINED;
    double dV = UNDEFINED;
    double dSlopeDist = UNDEFINED;
    double dHorizDist = UNDEFINED;
    double dHeightDiff = UNDEFINED; ///< From the station mark to the point under the reflector.
    double dOffsetLength = 0.0;     ///< Along the line of sight.
    double dOffsetRight = 0.0;
    double dOffsetUp = 0.0;
    int nReturnCode = 0; ///< 0 for a good measurement.
    double dTime = 0.0;  ///< Days; 0 is none.

    bool HasAngles() const { return (uFlags & MF_Hz) != 0 && (uFlags & MF_V) != 0; }
    bool HasDistance() const { return (uFlags & MF_SlopeDist) != 0; }
    bool HasOffsets() const { return (uFlags & MF_Offsets) != 0; }
    bool IsFullUpdate() const { return eKind == MK_Distance || eKind == MK_Tracked; }

    /// Sets the angles, their flags and the face. Call `SetDistance` afterwards to renew what follows from V.
    void SetAngles(double dNewHz, double dNewV);
    /// Sets the slope distance and, from V and the reflector height, horizontal distance and height difference.
    void SetDistance(double dNewSlopeDist, double dInstrumentHeight);
    /// The same measurement as face 1 would have read it.
    TPSMeasDataC InFace1() const;
};

/// Where a total station stands and how its circle is turned: bearing = Hz + orientation.
struct SetupDataC {
    enum MethodT {
        SM_None = 0,
        SM_KnownAzimuth = 1,
        SM_KnownBacksight = 2,
        SM_Resection = 3,
        SM_ResectionHelmert = 4,
        SM_HeightTransfer = 5,
        SM_LocalCoordinates = 6,
        SM_System = 7,
        SM_LocalResection = 8,
        SM_SetOrientation = 9
    };

    StringC strStationId;
    PositionC oStation; ///< The mark on the ground, in grid coordinates.
    double dInstrumentHeight = 0.0;
    double dOrientation = 0.0;
    MethodT eMethod = SM_None;
    unsigned uStateFlags = 0;
    double dTime = 0.0;
    /// Standard deviations of the station in plan and in height, in metres, as the computation that set it up gives
    /// them; 0 where it gives none. The instrument keeps them with the station; a new station forgets them.
    double dPlanAccuracy = 0.0;
    double dHeightAccuracy = 0.0;

    /// Both wrap into [0, 2π).
    double ToBearing(double dHz) const;
    double ToHz(double dBearing) const;
    /// The same station, set up alike. The accuracies do not count: a job keeps the set-up without them.
    bool operator==(const SetupDataC& oOther) const;
};

/// The errors of a total station's axes, in radians.
struct CalibrationDataC {
    double dHzCollimation = 0.0;
    double dVCollimation = 0.0;

    bool operator==(const CalibrationDataC&) const = default;
};

/// The corrections applied to distances. Temperatures are in °C, the pressure in hPa.
struct CorrectionDataC {
    double dReferenceRadius = 6378137.0;
    double dOffsetCentralMeridian = 0.0;
    double dScaleCentralMeridian = 1.0;
    double dDryTemperature = 12.0;
    double dWetTemperature = 8.0;
    double dPressure = 1013.25;
    double dRefractionCoefficient = 0.0;
    double dAtmosphericPpm = 0.0;
    double dProjectionPpm = 0.0;
    double dHeightReductionPpm = 0.0;
    double dIndividualPpm = 0.0;
    bool bRefraction = false; ///< Corrects for refraction with `dRefractionCoefficient` and `dReferenceRadius`.

    /// The factor that a stored slope distance contains.
    double GetAtmosphericFactor() const { return 1.0 + dAtmosphericPpm * 1e-6; }
    bool operator==(const CorrectionDataC&) const = default;
};

} // namespace SDI
