#pragma once

#include "CVT_Position.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

// The definition of a coordinate system, as plain values: metres, radians and UTF-8.
// Every definition can be stored; ConverterC says which of them it computes.
namespace CVT {

struct EllipsoidC {
    std::string strName;
    double dSemiMajorAxis = 0.0;
    double dFlattening = 0.0;

    static EllipsoidC Wgs84() { return {"WGS 1984", 6378137.0, 1.0 / 298.257223563}; }
    bool operator==(const EllipsoidC&) const = default;
};

enum TransformationKindE {
    TK_None = 0,
    TK_Helmert3d = 1,
    TK_Helmert2d = 2,
    TK_Affine2d = 3,
    TK_Approx1d = 4,
    TK_Hybrid3d = 5,
    TK_AffineCol3d = 6,
};
enum TransformationModelE : int { TM_None = 0, TM_BursaWolf = 1, TM_Molodensky = 2 };

/// WGS84 to local Cartesian: origin + shift + scale * R * (p - origin). R is the small-angle rotation of the
/// coordinate frame. The scale is a factor near 1; the origin counts only in the Molodensky model.
struct Helmert3dC {
    double dRotationX = 0.0, dRotationY = 0.0, dRotationZ = 0.0;
    double dOriginX = 0.0, dOriginY = 0.0, dOriginZ = 0.0;
    double dShiftX = 0.0, dShiftY = 0.0, dShiftZ = 0.0;
    double dScale = 1.0;
    HeightKindE eHeightKind = HK_Ellipsoidal;
    TransformationModelE eModel = TM_BursaWolf;

    bool operator==(const Helmert3dC&) const = default;
};

/// In the plane, X is east and Y north: origin + shift + scale * R * (p - origin), R turning clockwise.
struct Helmert2dC {
    double dRotation = 0.0;
    double dOriginX = 0.0, dOriginY = 0.0;
    double dShiftX = 0.0, dShiftY = 0.0;
    double dScale = 1.0;
    TransformationModelE eModel = TM_Molodensky;

    bool operator==(const Helmert2dC&) const = default;
};

/// X' = A0 + A1 (X - X0) + A2 (Y - Y0), and Y' likewise with B.
struct Affine2dC {
    double dA0 = 0.0, dA1 = 1.0, dA2 = 0.0;
    double dB0 = 0.0, dB1 = 0.0, dB2 = 1.0;
    double dX0 = 0.0, dY0 = 0.0;

    bool operator==(const Affine2dC&) const = default;
};

/// An inclined plane added to the height: A (X - X0) + B (Y - Y0) + C. The result is of the height kind given.
struct Approx1dC {
    double dParA = 0.0, dParB = 0.0, dParC = 0.0;
    double dX0 = 0.0, dY0 = 0.0;
    HeightKindE eHeightKind = HK_Orthometric;

    bool operator==(const Approx1dC&) const = default;
};

/// The location transformation, then the height transformation at the new location.
struct Hybrid3dC {
    HeightKindE eHeightKind = HK_Orthometric;
    std::optional<Helmert2dC> oLocation;
    std::optional<Approx1dC> oHeight;

    bool operator==(const Hybrid3dC&) const = default;
};

/// Affine with isotropic collocation. Stored and exported only: computing it needs the observations.
struct AffineCol3dC {
    double dA11 = 0.0, dA12 = 0.0, dA21 = 0.0, dA22 = 0.0, dA31 = 0.0, dA32 = 0.0;
    double dLambda0 = 0.0, dPhi0 = 0.0;
    double dX0 = 0.0, dY0 = 0.0, dZ0 = 0.0;
    double dCharacteristicDistance = 0.0, dSigmaXY = 0.0, dSigmaZ = 0.0;
    int nObservations = 0, nPositions = 0;
    HeightKindE eHeightKind = HK_None;

    bool operator==(const AffineCol3dC&) const = default;
};

struct TransformationC {
    /// In the order of TransformationKindE.
    using ParametersT =
        std::variant<std::monostate, Helmert3dC, Helmert2dC, Affine2dC, Approx1dC, Hybrid3dC, AffineCol3dC>;

    std::string strName;
    ParametersT oParameters;

    TransformationKindE GetKind() const { return static_cast<TransformationKindE>(oParameters.index()); }

    /// The parameters if they are of that class, else null.
    template <class T>
    const T* Get() const
    {
        return std::get_if<T>(&oParameters);
    }

    bool operator==(const TransformationC&) const = default;
};

enum ProjectionKindE : int {
    PK_None = 0,
    PK_TransverseMercator = 1,
    PK_Utm = 2,
    PK_Lambert = 3,
    PK_Customized = 4,
    PK_ObliqueMercator = 5,
    PK_CassiniSoldner = 6,
    PK_Mercator = 7,
    PK_Lambert2 = 8,
    PK_PolarStereographic = 9,
    PK_RectifiedSkewedOrtho = 10,
    PK_DoubleStereographic = 11,
    PK_Internal = 12, ///< has no parameters and is not exported
};
enum HemisphereE : int { HS_North = 0, HS_South = 1 };
enum AngleChoiceE : int { AC_Gamma = 0, AC_Alpha = 1 };

/// National projections, which bring their own ellipsoid and parameters. The Danish ones are not computed.
enum CustomizedKindE : int {
    CK_None = 0,
    CK_Swiss = 1,
    CK_NewZealand = 2,
    CK_MalayanRso = 3,
    CK_Hungarian = 4,
    CK_Dutch = 6,
    CK_FinnishKkj = 7,
    CK_Swiss95 = 8,
    CK_DkBornholm = 9,
    CK_DkJylland = 10,
    CK_DkSjelland = 11,
    CK_SkKrovak = 12,
    CK_RomaniaSt70 = 13,
    CK_DkS34Bornholm = 14,
    CK_DkS34Jylland = 15,
    CK_DkS34Sjelland = 16,
    CK_CzechSJtsk = 17,
};

/// A map projection. Each kind reads the parameters that it has and ignores the others.
struct ProjectionC {
    std::string strName;
    ProjectionKindE eKind = PK_None;
    double dFalseEast = 0.0, dFalseNorth = 0.0;
    double dLambda0 = 0.0, dPhi0 = 0.0; ///< longitude and latitude of the origin
    double dScale = 1.0;
    double dZoneWidth = 0.0;              ///< transverse Mercator; for information only
    double dPhi1 = 0.0, dPhi2 = 0.0;      ///< standard parallels; Lambert with a scale has only the first ("phi")
    double dAngle = 0.0;                  ///< oblique Mercator and rectified skewed
    AngleChoiceE eAngleChoice = AC_Alpha; ///< alpha: the azimuth at the centre; gamma: the skew at the natural origin
    bool bRectify = true;                 ///< rectified skewed
    HemisphereE eHemisphere = HS_North;   ///< UTM
    int nZone = 0;                        ///< UTM
    CustomizedKindE eCustomized = CK_None;

    bool operator==(const ProjectionC&) const = default;
};

/// A grid of geoid heights (GTX or GeoTIFF). Without a file name the geoid is the ellipsoid itself.
struct GeoidModelC {
    std::string strName;
    std::string strFileName;
    DatumKindE eDatum = DK_Wgs84;
    SystemKindE eSystem = SK_Ellipsoidal;

    bool operator==(const GeoidModelC&) const = default;
};

enum CorrectionKindE : int { CM_None = 0, CM_Cartesian = 1, CM_Geodetic = 2, CM_Grid = 3, CM_Ellipsoidal = 4 };

/// A grid of shifts (NTv2 or GeoTIFF) added to the local latitude and longitude. Only the geodetic kind is computed.
struct CorrectionModelC {
    std::string strName;
    std::string strFileName;
    CorrectionKindE eKind = CM_Geodetic;

    bool operator==(const CorrectionModelC&) const = default;
};

enum CoordSysTypeE : int { CST_None = 0, CST_Named = 1, CST_Wgs84 = 8 };
enum CoordSysKindE : int { CSK_None = 0, CSK_Classic = 1, CSK_OneStep = 2, CSK_TwoStep = 3 };
enum ResidualDistributionE : int {
    RD_None = 0,
    RD_Distance = 1,
    RD_DistanceSquared = 2,
    RD_DistanceThreeHalves = 3,
    RD_MultiQuadratic = 4,
};

/// The way from WGS84 to a job's grid: datum transformation, ellipsoid, correction model, projection, projected
/// transformation, local transformation. Absent steps are left out; an absent ellipsoid is that of WGS84.
/// A default-constructed system is "none".
struct CoordinateSystemC {
    std::string strName;
    CoordSysTypeE eType = CST_None;
    CoordSysKindE eKind = CSK_None;
    ResidualDistributionE eResidualDistribution = RD_None;
    std::optional<TransformationC> oDatumTransformation;
    std::optional<TransformationC> oProjectedTransformation;
    std::optional<TransformationC> oLocalTransformation;
    std::optional<EllipsoidC> oEllipsoid;
    std::optional<ProjectionC> oProjection;
    std::optional<GeoidModelC> oGeoidModel;
    std::optional<CorrectionModelC> oCorrectionModel;

    /// What a new job starts with, and what the simulated site lies in. Every grid position has a place in WGS84
    /// and comes back from there within 0.001 mm up to 30,000,000 m from the origin; heights pass unchanged.
    /// It is a stereographic plane, so it is true to scale only near its origin.
    static CoordinateSystemC PlainLocal();

    /// The same plane, touching the ellipsoid at the given place, which gets the grid coordinates (0, 0).
    static CoordinateSystemC LocalAt(double dLatitude, double dLongitude);

    /// The global system: no grid.
    static CoordinateSystemC Wgs84();

    /// A UTM zone (1 to 60) on WGS84, named like "UTM 32N".
    static CoordinateSystemC Utm(int nZone, HemisphereE eHemisphere);

    bool IsNone() const { return eType == CST_None; }

    /// Lines of "key=value" that hold every value exactly: the form in which a job stores its system.
    std::string ToText() const;

    /// Empty text gives "none"; damaged text gives nothing.
    static std::optional<CoordinateSystemC> FromText(std::string_view strText);

    bool operator==(const CoordinateSystemC&) const = default;
};

} // namespace CVT
