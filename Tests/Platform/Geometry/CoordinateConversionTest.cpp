/*
 * Checks conversions between WGS84, local geodetic, Cartesian and grid positions against published
 * examples, closed formulas and their own inverses. A test builds a coordinate system, hands it to
 * a converter and compares positions through shared helpers, with angles in radians and lengths in
 * metres. Most forward results are sent back again, because the inverse has to undo the
 * projection, datum shift, geoid and plane transformations in the opposite order. The later tests
 * cover error codes, the converter that sets itself up from a first position, and the text form of
 * a system. The active system is shared by the whole process, so the tests that set it clear it
 * again.
 */
#include "CVT_Converter.hpp"
#include "CVT_CoordinateSystem.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace CVT {
namespace {

// Gives radians. The three parts are simply added, so a negative angle needs its minus before the
// call: -Dms(33, 51, 25) is -33.857°, whereas Dms(-33, 51, 25) would be -33 + 0.857 = -32.143°.
double Dms(double dDegrees, double dMinutes = 0.0, double dSeconds = 0.0)
{
    return (dDegrees + dMinutes / 60.0 + dSeconds / 3600.0) * std::numbers::pi / 180.0;
}

// Takes a UTM system as the base and replaces its ellipsoid and projection; all else stays as UTM
// has it, so that a case differs from the next in these two alone. The flattening is given by its
// inverse, as published tables do, and an infinite inverse gives a sphere.
CoordinateSystemC SystemOf(const ProjectionC& oProjection, double dAxis, double dInverseFlattening)
{
    CoordinateSystemC oSystem = CoordinateSystemC::Utm(1, HS_North);
    oSystem.oEllipsoid = EllipsoidC{"Test", dAxis, 1.0 / dInverseFlattening};
    oSystem.oProjection = oProjection;
    return oSystem;
}

// One tolerance serves all three numbers, whatever their unit. The kind of height must match
// exactly, so a right number that is labelled as the wrong kind of height still fails.
void ExpectNear(const PositionC& oActual, const PositionC& oExpected, double dTolerance)
{
    EXPECT_NEAR(oActual.dEast, oExpected.dEast, dTolerance);
    EXPECT_NEAR(oActual.dNorth, oExpected.dNorth, dTolerance);
    EXPECT_NEAR(oActual.dHeight, oExpected.dHeight, dTolerance);
    EXPECT_EQ(oActual.eHeightKind, oExpected.eHeightKind);
}

// Returns the code of the failure, or 0 if there is none. The converter is built inside the try
// block, so a system refused at construction and a position refused in conversion are reported
// alike. Grid positions are sent to WGS84 and all others to the grid.
int ErrorOf(const CoordinateSystemC& oSystem, const PositionC& oPosition)
{
    try {
        const ConverterC oConverter(oSystem);
        oPosition.IsGrid() ? oConverter.ToWgs84(oPosition) : oConverter.ToGridWithHeight(oPosition);
    } catch (const ErrorC& oError) {
        return oError.GetCode();
    }
    return 0;
}

TEST(CoordinateConversion, PlainLocalReturnsEveryGridPositionThroughWgs84)
{
    const ConverterC oConverter(CoordinateSystemC::PlainLocal());
    // 5,040,000 north of the origin lies the pole.
    const double COORDINATES[] = {-3e7, -1234.5678, 0.0, 0.0001, 5.04e6, 6782688.7627, 21530314.8639, 3e7};
    // The eight values are paired with one another, which makes 64 positions. The largest, 30,000
    // km, is more than half way round the earth, so the way back must hold even where the grid no
    // longer matches a real place near the origin.
    for (const double dEast : COORDINATES) {
        for (const double dNorth : COORDINATES) {
            const PositionC oGrid = PositionC::Grid(dEast, dNorth, 4321.0987);
            ExpectNear(oConverter.ToGridWithHeight(oConverter.ToWgs84(oGrid)), oGrid, 1e-6);
            // The same position sent through Cartesian coordinates instead of latitude and
            // longitude must end at the same grid position.
            ExpectNear(oConverter.ToGridWithHeight(oConverter.Convert(oGrid, TG_Wgs84Cartesian)), oGrid, 1e-6);
        }
    }
}

// The worked examples of IOGP Guidance Note 7-2.
TEST(CoordinateConversion, ProjectionsMatchPublishedExamples)
{
    // The angles are in radians, and east and north are the published results in metres. The
    // double stereographic and the Dutch kind are given the same place and must reach the same
    // grid position, though the Dutch one brings no parameters of its own.
    struct CaseC {
        ProjectionC oProjection;
        double dAxis, dInverseFlattening, dLatitude, dLongitude, dEast, dNorth;
    };
    // The US survey foot in metres. The converter works in metres, so the example published in
    // feet has its false easting and its results scaled: 2,000,000 feet are 609,601.22 m.
    const double FOOT = 1200.0 / 3937.0;
    // clang-format off
    const CaseC CASES[] = {
        {{"", PK_TransverseMercator, 400000, -100000, Dms(-2), Dms(49), 0.9996012717},
         6377563.396, 299.3249646, Dms(50, 30), Dms(0, 30), 577274.99, 69740.50},
        {{"", PK_DoubleStereographic, 155000, 463000, Dms(5, 23, 15.5), Dms(52, 9, 22.178), 0.9999079},
         6377397.155, 299.15281, Dms(53), Dms(6), 196105.283, 557057.739},
        {{.strName = "", .eKind = PK_Customized, .eCustomized = CK_Dutch},
         6377397.155, 299.15281, Dms(53), Dms(6), 196105.283, 557057.739},
        {{"", PK_Lambert, 250000, 150000, Dms(-77), Dms(18), 1.0},
         6378206.4, 294.9787, Dms(17, 55, 55.8), -Dms(76, 56, 37.26), 255966.58, 142493.51},
        {{"", PK_Lambert2, 2000000 * FOOT, 0, Dms(-99), Dms(27, 50), 1.0, 0.0, Dms(28, 23), Dms(30, 17)},
         6378206.4, 294.9787, Dms(28, 30), Dms(-96), 2963503.91 * FOOT, 254759.80 * FOOT},
        {{"", PK_PolarStereographic, 2000000, 2000000, 0.0, Dms(90), 0.994},
         6378137.0, 298.257223563, Dms(73), Dms(44), 3320416.75, 632668.43},
        {{"", PK_PolarStereographic, 6000000, 6000000, Dms(70), -Dms(71), 1.0},
         6378137.0, 298.257223563, -Dms(75), Dms(120), 7255380.79, 7053389.56},
        {{"", PK_RectifiedSkewedOrtho, 0, 0, Dms(115), Dms(4), 0.99984, 0.0, 0.0, 0.0, Dms(53, 7, 48.3685), AC_Gamma},
         6377298.556, 300.8017, Dms(5, 23, 14.1129), Dms(115, 48, 19.8196), 679245.73, 596562.78},
    };
    // clang-format on
    for (const CaseC& oCase : CASES) {
        SCOPED_TRACE(oCase.oProjection.eKind);
        const ConverterC oConverter(SystemOf(oCase.oProjection, oCase.dAxis, oCase.dInverseFlattening));
        const PositionC oLocal = PositionC::Geodetic(oCase.dLatitude, oCase.dLongitude, 0.0, DK_Local);
        const PositionC oGrid = oConverter.ToGrid(oLocal);
        // The published figures are rounded to a centimetre or a millimetre, hence the wide
        // tolerance. Without a geoid the height stays ellipsoidal.
        ExpectNear(oGrid, PositionC::Grid(oCase.dEast, oCase.dNorth, 0.0, HK_Ellipsoidal), 0.015);
        // The way back is compared with the input itself, not with rounded figures, so it can be
        // held far tighter: 1e-11 radians are about 0.06 mm on the ground.
        ExpectNear(oConverter.Convert(oGrid, TG_LocalGeodetic), oLocal, 1e-11);
    }
}

// Unrectified, the grid is the skew plane itself: u along the initial line as east, v across it as north. The
// published example above is that plane turned by the skew γ = atan(4/3): E = v cos γ + u sin γ, N = u cos γ − v sin γ.
TEST(CoordinateConversion, UnrectifiedSkewedGridIsNotTurned)
{
    const ProjectionC oSkew{.eKind = PK_RectifiedSkewedOrtho,
                            .dLambda0 = Dms(115),
                            .dPhi0 = Dms(4),
                            .dScale = 0.99984,
                            .dAngle = Dms(53, 7, 48.3685),
                            .eAngleChoice = AC_Gamma,
                            .bRectify = false};
    const ConverterC oConverter(SystemOf(oSkew, 6377298.556, 300.8017));
    const PositionC oLocal = PositionC::Geodetic(Dms(5, 23, 14.1129), Dms(115, 48, 19.8196), 0.0, DK_Local);
    // These are the published, rectified coordinates of the place; the unrectified ones are
    // derived from them below.
    const double dEast = 679245.73;
    const double dNorth = 596562.78;
    const PositionC oGrid = oConverter.ToGrid(oLocal);
    // The formulas above solved for the skew plane, with sin γ = 0.8 and cos γ = 0.6: u = 0.8 E +
    // 0.6 N = 901,334.25 and v = 0.6 E - 0.8 N = -69,702.79. If the grid were still turned, east
    // would come out as 679,245.73.
    EXPECT_NEAR(oGrid.dEast, 0.8 * dEast + 0.6 * dNorth, 0.015);
    EXPECT_NEAR(oGrid.dNorth, 0.6 * dEast - 0.8 * dNorth, 0.015);
    ExpectNear(oConverter.Convert(oGrid, TG_LocalGeodetic), oLocal, 1e-11);
}

// A one-parallel Lambert whose origin lies 5 degrees south of its parallel: on that parallel, and only there, the
// grid's scale is the one given. The scale is a grid chord over the ellipsoid's arc of the same 0.002 degrees.
TEST(CoordinateConversion, OneParallelLambertHasItsScaleOnTheGivenParallel)
{
    const double dAxis = 6378137.0;
    const double dInverseFlattening = 298.257223563;
    const ProjectionC oLambert{"", PK_Lambert, 700000, 200000, Dms(3), Dms(40), 0.9996, 0.0, Dms(45)};
    const ConverterC oConverter(SystemOf(oLambert, dAxis, dInverseFlattening));
    const PositionC oOrigin = oConverter.ToGrid(PositionC::Geodetic(Dms(40), Dms(3), 0.0, DK_Local));
    // The false coordinates belong to the origin at 40°, not to the parallel at 45° where the
    // scale holds. Mixing up the two latitudes would move north by hundreds of kilometres.
    EXPECT_NEAR(oOrigin.dEast, 700000, 1e-6);
    EXPECT_NEAR(oOrigin.dNorth, 200000, 1e-6);

    const double dSpan = Dms(0.002);
    const PositionC oWest = oConverter.ToGrid(PositionC::Geodetic(Dms(45), Dms(3) - dSpan / 2, 0.0, DK_Local));
    const PositionC oEast = oConverter.ToGrid(PositionC::Geodetic(Dms(45), Dms(3) + dSpan / 2, 0.0, DK_Local));
    const double dFlattening = 1.0 / dInverseFlattening;
    const double dSquaredEccentricity = dFlattening * (2.0 - dFlattening);
    const double dSine = std::sin(Dms(45));
    // The arc of a parallel is N cos φ Δλ, where N = a / √(1 - e² sin² φ) is the radius of
    // curvature across the meridian. Here it is about 157.7 m. Over so short a span the chord
    // differs from the arc by a few parts in 1e11, well below the tolerance of 1e-9.
    const double dArc = dAxis / std::sqrt(1.0 - dSquaredEccentricity * dSine * dSine) * std::cos(Dms(45)) * dSpan;
    EXPECT_NEAR(std::hypot(oEast.dEast - oWest.dEast, oEast.dNorth - oWest.dNorth) / dArc, 0.9996, 1e-9);
}

// On a sphere of radius R the transverse Mercator is closed: E = R atanh(cos φ sin Δλ), N = R atan(tan φ / cos Δλ).
TEST(CoordinateConversion, SphereProjectsWithoutFlattening)
{
    const double dRadius = 6371000.0;
    const ProjectionC oMercator{"", PK_TransverseMercator, 500000, 0, Dms(9), 0.0, 1.0};
    // The inverse flattening is infinite, so the flattening becomes exactly 0. The converter has
    // to cope with an eccentricity of zero without dividing by it.
    const ConverterC oConverter(SystemOf(oMercator, dRadius, INFINITY));
    const PositionC oLocal = PositionC::Geodetic(Dms(10), Dms(11), 0.0, DK_Local);
    const PositionC oGrid = oConverter.ToGrid(oLocal);
    EXPECT_NEAR(oGrid.dEast, 500000 + dRadius * std::atanh(std::cos(Dms(10)) * std::sin(Dms(2))), 1e-3);
    EXPECT_NEAR(oGrid.dNorth, dRadius * std::atan(std::tan(Dms(10)) / std::cos(Dms(2))), 1e-3);
    ExpectNear(oConverter.Convert(oGrid, TG_LocalGeodetic), oLocal, 1e-11);
}

// South of the equator UTM counts its northings from 10,000 km below it: the same as a transverse Mercator of the
// zone's meridian with that false northing.
TEST(CoordinateConversion, UtmSouthCountsFromItsFalseNorthing)
{
    const PositionC oSydney = PositionC::Geodetic(-Dms(33, 51, 25), Dms(151, 12, 55), 0.0, DK_Local);
    const PositionC oGrid = ConverterC(CoordinateSystemC::Utm(56, HS_South)).ToGrid(oSydney);
    // Zone 56 has its central meridian at 6 · 56 - 183 = 153° E.
    const ProjectionC oZone{"", PK_TransverseMercator, 500000, 10000000, Dms(153), 0.0, 0.9996};
    const PositionC oExpected = ConverterC(SystemOf(oZone, 6378137.0, 298.257223563)).ToGrid(oSydney);
    EXPECT_NEAR(oGrid.dEast, oExpected.dEast, 1e-3);
    EXPECT_NEAR(oGrid.dNorth, oExpected.dNorth, 1e-3);
    // Sydney lies some 3,750 km south of the equator, so its northing is about 10,000 - 3,750 =
    // 6,250 km. Without the false northing it would be negative.
    EXPECT_GT(oGrid.dNorth, 6.2e6);
}

TEST(CoordinateConversion, DatumShiftMatchesPublishedExampleAndInvertsExactly)
{
    CoordinateSystemC oSystem = CoordinateSystemC::Utm(31, HS_North);
    oSystem.oDatumTransformation->oParameters =
        Helmert3dC{.dRotationZ = -Dms(0, 0, 0.554), .dShiftZ = 4.5, .dScale = 1.0 + 0.219e-6};
    const PositionC oSource = PositionC::Cartesian(3657660.66, 255768.55, 5201382.11);
    const PositionC oLocal = ConverterC(oSystem).Convert(oSource, TG_LocalCartesian);
    // Worked for Y: the rotation of 2.686e-6 radians times X adds 9.82 m and the scale adds 0.06
    // m, so 255,768.55 becomes 255,778.43.
    ExpectNear(oLocal, PositionC::Cartesian(3657660.78, 255778.43, 5201387.75), 0.01);
    // An inverse good only to the first order of the rotation would miss by about (2.7e-6)² ·
    // 3.7e6 m, or 0.03 mm, and fail at this tolerance.
    ExpectNear(ConverterC(oSystem).Convert(oLocal, TG_Wgs84Cartesian), oSource, 1e-8);

    // Turned about an origin of its own, the shift still inverts exactly.
    oSystem.oDatumTransformation->oParameters = Helmert3dC{.dRotationZ = -Dms(0, 0, 5),
                                                           .dOriginX = 3.6e6,
                                                           .dOriginY = 2.5e5,
                                                           .dOriginZ = 5.2e6,
                                                           .dShiftZ = 4.5,
                                                           .dScale = 1.0 + 0.219e-6,
                                                           .eModel = TM_Molodensky};
    const PositionC oTurned = ConverterC(oSystem).Convert(oSource, TG_LocalCartesian);
    ExpectNear(ConverterC(oSystem).Convert(oTurned, TG_Wgs84Cartesian), oSource, 1e-8);

    // The published example of a shift turned about its own origin.
    oSystem.oDatumTransformation->oParameters = Helmert3dC{.dRotationX = -Dms(0, 0, 5.266),
                                                           .dRotationY = -Dms(0, 0, 1.238),
                                                           .dRotationZ = Dms(0, 0, 2.381),
                                                           .dOriginX = 2464351.59,
                                                           .dOriginY = -5783466.61,
                                                           .dOriginZ = 974809.81,
                                                           .dShiftX = -270.933,
                                                           .dShiftY = 115.599,
                                                           .dShiftZ = -360.226,
                                                           .dScale = 1.0 - 5.109e-6,
                                                           .eModel = TM_Molodensky};
    ExpectNear(
        ConverterC(oSystem).Convert(PositionC::Cartesian(2550408.96, -5749912.26, 1054891.11), TG_LocalCartesian),
        PositionC::Cartesian(2550138.46, -5749799.87, 1054530.82), 0.01);
}

TEST(CoordinateConversion, OneStepSystemTurnsShiftsAndTiltsTheGrid)
{
    const CoordinateSystemC oPlain = CoordinateSystemC::PlainLocal();
    CoordinateSystemC oSystem = oPlain;
    oSystem.oGeoidModel.reset();
    // Angles turn clockwise, like bearings: 90° takes (0, 100) to (100, 0), and the shift then
    // gives (1100, 2000). The height plane is evaluated at this new position, not at the one
    // before the turn.
    oSystem.oProjectedTransformation =
        TransformationC{"Site", Hybrid3dC{HK_Orthometric, Helmert2dC{Dms(90), 0, 0, 1000, 2000},
                                          Approx1dC{0.01, 0.02, -50, 1000, 1900}}};
    // The plain system turns a known grid position into WGS84, so that what the other systems make
    // of it shows the effect of their transformation.
    const PositionC oWgs84 = ConverterC(oPlain).ToWgs84(PositionC::Grid(0, 100, 500));
    const PositionC oGrid = ConverterC(oSystem).ToGridWithHeight(oWgs84);
    // The plane rises 1 cm a metre east of 1000 and 2 cm a metre north of 1900: 500 + 1 + 2 - 50.
    ExpectNear(oGrid, PositionC::Grid(1100, 2000, 453), 1e-6);
    ExpectNear(ConverterC(oSystem).ToWgs84(oGrid), oWgs84, 1e-8);

    // Twice the size and turned by 30°: (0, 100) goes 200 m along a bearing of 30°.
    CoordinateSystemC oScaled = oSystem;
    oScaled.oProjectedTransformation =
        TransformationC{"Site", Hybrid3dC{HK_None, Helmert2dC{Dms(30), 0, 0, 1000, 2000, 2.0}, {}}};
    const PositionC oScaledGrid = ConverterC(oScaled).ToGridWithHeight(oWgs84);
    EXPECT_NEAR(oScaledGrid.dEast, 1000 + 200 * std::sin(Dms(30)), 1e-6);
    EXPECT_NEAR(oScaledGrid.dNorth, 2000 + 200 * std::cos(Dms(30)), 1e-6);
    ExpectNear(ConverterC(oScaled).ToWgs84(oScaledGrid), oWgs84, 1e-8);
    // The same about the grid's zero by the other model, whatever origin is left stored in it.
    oScaled.oProjectedTransformation =
        TransformationC{"Site", Hybrid3dC{HK_None, Helmert2dC{Dms(30), 500, 700, 1000, 2000, 2.0, TM_BursaWolf}, {}}};
    // This model turns about zero and has to ignore the stored (500, 700); using them would give
    // the different result expected further down.
    ExpectNear(ConverterC(oScaled).ToGridWithHeight(oWgs84), oScaledGrid, 1e-6);
    // Turned about (500, 700) instead: the reach from there to (0, 100) doubles and its bearing grows by 30°.
    oScaled.oProjectedTransformation =
        TransformationC{"Site", Hybrid3dC{HK_None, Helmert2dC{Dms(30), 500, 700, 1000, 2000, 2.0}, {}}};
    const double dBearing = std::atan2(0.0 - 500.0, 100.0 - 700.0) + Dms(30);
    const double dReach = 2.0 * std::hypot(500.0, 600.0);
    const PositionC oTurnedGrid = ConverterC(oScaled).ToGridWithHeight(oWgs84);
    // The centre of the turn itself lands on (500 + 1000, 700 + 2000), and the reach is laid off
    // from there. The offset (-500, -600), turned by 30° and doubled, is (-1466.03, -539.23),
    // which gives (33.97, 2160.77).
    EXPECT_NEAR(oTurnedGrid.dEast, 1500 + dReach * std::sin(dBearing), 1e-6);
    EXPECT_NEAR(oTurnedGrid.dNorth, 2700 + dReach * std::cos(dBearing), 1e-6);
    ExpectNear(ConverterC(oScaled).ToWgs84(oTurnedGrid), oWgs84, 1e-8);

    EXPECT_FALSE(ConverterC(oSystem).IsMirrored());
    // Exchanging east and north has the determinant -1, while the turn and shift set so far have
    // +1. The product decides whether the grid is mirrored, so a second exchange cancels the
    // first.
    oSystem.oLocalTransformation = TransformationC{"Swap", Affine2dC{0, 0, 1, 0, 1, 0}};
    EXPECT_TRUE(ConverterC(oSystem).IsMirrored());
    // Mirrored twice is the right way round again.
    oSystem.oProjectedTransformation = TransformationC{"Swap", Affine2dC{0, 0, 1, 0, 1, 0}};
    EXPECT_FALSE(ConverterC(oSystem).IsMirrored());
}

TEST(CoordinateConversion, HeightsGoThroughTheGeoidIfThereIsOne)
{
    CoordinateSystemC oSystem = CoordinateSystemC::Utm(31, HS_North);
    PositionC oPosition = PositionC::Geodetic(0.0, 0.0, 100.0);
    // Without a geoid an ellipsoidal height cannot become an orthometric one. The call reports
    // this by its result and must leave the position as it was, since it is used again below.
    EXPECT_FALSE(ConverterC(oSystem).ConvertHeight(oPosition, HK_Orthometric));

    oSystem.oGeoidModel = GeoidModelC{"EGM96", "egm96_15.gtx"};
    const PositionC oGrid = ConverterC(oSystem).ToGridWithHeight(oPosition);
    // The orthometric height is the ellipsoidal one less the geoid's height, 100 - 17.162 = 82.838
    // m. East is well below 500,000 because 0° lies three degrees west of the zone's meridian.
    ExpectNear(oGrid, PositionC::Grid(166021.443, 0.0, 100.0 - 17.162), 0.002);
    EXPECT_NEAR(ConverterC(oSystem).ToWgs84(oGrid).dHeight, 100.0, 1e-6);
    // A position without a height must come back without one, and not with the geoid's height
    // added to zero.
    EXPECT_FALSE(ConverterC(oSystem).ToWgs84(PositionC::Grid(500000, 0)).HasHeight());

    // The geoid refers to WGS84, so a datum shift moves the grid but leaves the orthometric height as it was.
    CoordinateSystemC oShifted = oSystem;
    // At 0° N, 0° E the X axis points straight up, so the 400 m raise the local ellipsoidal height
    // by about as much. A geoid applied after the shift would carry that into the result.
    oShifted.oDatumTransformation->oParameters = Helmert3dC{.dShiftX = 400, .dShiftY = -300, .dShiftZ = 250};
    const PositionC oShiftedGrid = ConverterC(oShifted).ToGridWithHeight(oPosition);
    EXPECT_NEAR(oShiftedGrid.dHeight, 100.0 - 17.162, 0.002);
    EXPECT_NEAR(ConverterC(oShifted).ToWgs84(oShiftedGrid).dHeight, 100.0, 1e-6);
    // A geoid on the local datum: 400 m out along the equator's radius at 0° E, the place keeps its latitude and
    // longitude and the local ellipsoidal height is 500 m, from which the geoid's 17.162 m are taken.
    oShifted.oDatumTransformation->oParameters = Helmert3dC{.dShiftX = 400};
    oShifted.oGeoidModel->eDatum = DK_Local;
    const PositionC oLocalGeoidGrid = ConverterC(oShifted).ToGridWithHeight(oPosition);
    EXPECT_NEAR(oLocalGeoidGrid.dHeight, 500.0 - 17.162, 0.002);
    EXPECT_NEAR(ConverterC(oShifted).ToWgs84(oLocalGeoidGrid).dHeight, 100.0, 1e-6);

    // A local transformation that gives orthometric heights takes them back as they are, not through the geoid.
    oSystem.oLocalTransformation = TransformationC{"Level", Hybrid3dC{HK_Orthometric, Helmert2dC{}, Approx1dC{}}};
    const PositionC oLevelled = ConverterC(oSystem).ToGridWithHeight(oPosition);
    EXPECT_EQ(oLevelled.eHeightKind, HK_Orthometric);
    // The geoid is still set here. Were its 17.162 m added on the way back, the height would be
    // 117.162 m.
    EXPECT_NEAR(ConverterC(oSystem).ToWgs84(oLevelled).dHeight, 100.0, 1e-6);
}

TEST(CoordinateConversion, FailuresHaveTheirCodes)
{
    const PositionC oWgs84 = PositionC::Geodetic(Dms(10), Dms(9), 0.0);
    CoordinateSystemC oSystem = CoordinateSystemC::Utm(32, HS_North);
    // An empty system and plain WGS84 both lack a grid to convert to, and share one code.
    EXPECT_EQ(ErrorOf({}, oWgs84), ERR_NoSystem);
    EXPECT_EQ(ErrorOf(CoordinateSystemC::Wgs84(), oWgs84), ERR_NoSystem);
    // UTM zones run from 1 to 60.
    EXPECT_EQ(ErrorOf(CoordinateSystemC::Utm(61, HS_North), oWgs84), ERR_BadProjection);
    EXPECT_EQ(ErrorOf(oSystem, PositionC::Grid(3e7, 3e7)), ERR_OutsideProjection);
    // Far beyond the pole on the zone's own meridian the place found misses in north alone.
    EXPECT_EQ(ErrorOf(oSystem, PositionC::Grid(500000, 3e7)), ERR_OutsideProjection);
    EXPECT_EQ(ErrorOf(oSystem, PositionC{}), ERR_NoPosition);
    for (const double dLatitude : {Dms(90.001), -Dms(90.001)})
        EXPECT_EQ(ErrorOf(oSystem, PositionC::Geodetic(dLatitude, Dms(9), 0.0)), ERR_NoPosition) << dLatitude;
    // None of these names may be accepted, although the second and third contain the name of the
    // geoid file used above. A directory, an added PROJ parameter and PROJ's own name for a null
    // grid are refused just like an absent file, so the name cannot change how the conversion is
    // set up.
    for (const char* pszFile : {"absent.gtx", "/usr/share/proj/egm96_15.gtx", "egm96_15.gtx +multiplier=9", "@null"}) {
        oSystem.oGeoidModel = GeoidModelC{"Geoid", pszFile};
        EXPECT_EQ(ErrorOf(oSystem, oWgs84), ERR_NoGeoidFile) << pszFile;
    }
    // The place at 10° N is far outside the German correction grid. The last geoid name of the
    // loop is still set, so the correction's failure is also expected to come before the geoid's.
    oSystem.oCorrectionModel = CorrectionModelC{"Germany", "BETA2007.gsb"};
    EXPECT_EQ(ErrorOf(oSystem, oWgs84), ERR_OutsideCorrection);
}

TEST(CoordinateConversion, GridConverterStartsFromTheFirstPositionWithoutASystem)
{
    // Another test may have left a system active, and with one the converter would not need a
    // first position.
    SetActiveSystem({});
    GridConverterC oConverter;
    PositionC oPosition = PositionC::Geodetic(1e-6, 0.0, 7.0);
    EXPECT_FALSE(oConverter.Convert(oPosition));
    // A grid position cannot anchor a converter that has no system, as it does not say where on
    // the earth it lies.
    EXPECT_FALSE(oConverter.SetUp(PositionC::Grid(1, 2)));
    EXPECT_TRUE(oConverter.SetUp(PositionC::Geodetic(0.0, 0.0, 0.0)));
    // A second call is refused and the first origin stays, which the result below shows: had the
    // origin moved here, north would be 0.
    EXPECT_FALSE(oConverter.SetUp(oPosition));
    ASSERT_TRUE(oConverter.Convert(oPosition));
    // North is the angle times the radius: 1e-6 · 6,335,439 m = 6.335439 m.
    ExpectNear(oPosition, PositionC::Grid(0.0, 6.335439, 7.0), 1e-6); // the meridian's radius at the equator
}

// The job's system edited and activated again under the same name converts by what it says now.
TEST(CoordinateConversion, ActiveSystemEditedUnderItsNameConvertsByItsNewDefinition)
{
    CoordinateSystemC oSystem = CoordinateSystemC::PlainLocal();
    const PositionC oWgs84 = ConverterC(oSystem).ToWgs84(PositionC::Grid(10, 20, 30));
    SetActiveSystem(oSystem);
    oSystem.oProjectedTransformation = TransformationC{"Site", Hybrid3dC{HK_None, Helmert2dC{0, 0, 0, 1000, 2000}, {}}};
    // The name is unchanged, so anything kept from the first activation and looked up by name
    // alone would still give (10, 20) instead of (1010, 2020).
    SetActiveSystem(oSystem);
    // A converter built without a system takes the active one.
    const PositionC oGrid = ConverterC().ToGridWithHeight(oWgs84);
    const CoordinateSystemC oActive = GetActiveSystem();
    // The active system is copied and cleared before the checks, so that later tests start without
    // one.
    SetActiveSystem({});
    EXPECT_EQ(oActive, oSystem);
    EXPECT_NEAR(oGrid.dEast, 1010, 1e-6);
    EXPECT_NEAR(oGrid.dNorth, 2020, 1e-6);
}

TEST(CoordinateSystem, TextHoldsEveryValueAndDamageIsNoticed)
{
    CoordinateSystemC oSystem = CoordinateSystemC::PlainLocal();
    // The name holds the separator, a backslash followed by an n, a real line break and a letter
    // outside ASCII. The text form has to keep the first three apart from its own line structure
    // and from one another.
    oSystem.strName = "Süd=\\n\nzwei";
    // The comparison below is exact, so numbers such as 1/3 must be written with enough digits to
    // give the same double again.
    oSystem.oProjectedTransformation =
        TransformationC{"H", Hybrid3dC{HK_None, Helmert2dC{0.1, 2, 3, 4, 5, 1.0 / 3, TM_BursaWolf},
                                       Approx1dC{1e-3, 2e-3, 3, 4, 5, HK_Ellipsoidal}}};
    oSystem.oProjection = ProjectionC{.strName = "Skew",
                                      .eKind = PK_ObliqueMercator,
                                      .dLambda0 = 2.0,
                                      .dPhi0 = 0.09,
                                      .dScale = 0.99984,
                                      .dAngle = 0.93,
                                      .eAngleChoice = AC_Gamma};
    // The sixteen values all differ, so two coefficients exchanged in writing or reading would be
    // noticed.
    oSystem.oLocalTransformation =
        TransformationC{"C", AffineCol3dC{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}};
    oSystem.oCorrectionModel = CorrectionModelC{"N", "n.gsb", CM_Ellipsoidal};
    oSystem.oGeoidModel = GeoidModelC{"G", "g.gtx", DK_Local, SK_Grid};
    const std::string strText = oSystem.ToText();
    EXPECT_EQ(CoordinateSystemC::FromText(strText), oSystem);
    CoordinateSystemC oShifted = CoordinateSystemC::Utm(31, HS_North);
    oShifted.oDatumTransformation->oParameters =
        Helmert3dC{.dOriginX = 1.5, .dOriginY = 2.5, .dOriginZ = 3.5, .eModel = TM_Molodensky};
    EXPECT_EQ(CoordinateSystemC::FromText(oShifted.ToText()), oShifted);
    EXPECT_EQ(CoordinateSystemC::FromText(""), CoordinateSystemC{});
    // Text that breaks off near its end must yield no system, not one whose remaining values are
    // filled with defaults.
    EXPECT_FALSE(CoordinateSystemC::FromText(strText.substr(0, strText.size() - 3)));
    EXPECT_FALSE(CoordinateSystemC::FromText("name=x\n"));
}

} // namespace
} // namespace CVT
