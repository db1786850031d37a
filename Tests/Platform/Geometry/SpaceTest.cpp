/*
 * Checks matrix algebra, vector angles, rigid transforms, planes and multipoints against values
 * worked out by hand. The cases build on one another: the eigenvalue solver and matrix arithmetic
 * come first, then the rotations and planes, and last the plane fit fed from a plain list of
 * points and from a multipoint. Tests share no objects, only the two large offsets and the small
 * comparison helpers, so they can run in any order. Refusals are checked beside results, by status
 * code, by an empty output or by an undefined value.
 */
#include "GMP_Multipoint.hpp"
#include "GMP_Plane.hpp"
#include "GMP_SpatialReference.hpp"
#include "GMP_Storage.hpp"
#include "GMP_Transform.hpp"
#include "MAT_Angle.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace GMP {
namespace {

using MAT::PI;

// Offsets of realistic size, so that rounding shows. Near 21530000 neighbouring doubles are about
// 3.7e-9 apart, and near 5300000 about 9e-10, which is why checks on positions this far out allow
// 1e-9 to 1e-8 and not the 1e-12 used near the origin.
constexpr double EAST = 21530000.0;
constexpr double NORTH = 5300000.0;

// The tolerance is absolute and applies to each component by itself, so a caller with large
// coordinates must pass a wider one. A miss is reported without ending the test.
void ExpectNear(const Vector3DC& oVector, const Vector3DC& oExpected, double dTolerance = 1e-12)
{
    EXPECT_NEAR(oVector.dX, oExpected.dX, dTolerance);
    EXPECT_NEAR(oVector.dY, oExpected.dY, dTolerance);
    EXPECT_NEAR(oVector.dZ, oExpected.dZ, dTolerance);
}

// Takes the coordinates alone; the job point id is lost here and has to be compared separately.
Vector3DC Of(const Point3DC& oPoint)
{
    return {oPoint.GetX(), oPoint.GetY(), oPoint.GetZ()};
}

TEST(Matrix, EigenSolveOfSymmetricMatrices)
{
    // The second-difference matrix: eigenvalues 2 − √2, 2, 2 + √2 with eigenvectors (1, √2, 1)/2, (1, 0, −1)/√2 and
    // (1, −√2, 1)/2, the last turned round because its largest component must be positive.
    MAT::MatrixC oMatrix(3, 3);
    for (int i = 0; i < 3; ++i)
        oMatrix(i, i) = 2.0;
    // Both triangles are filled, because the solver refuses a matrix that is not symmetric, as
    // oSkew shows below.
    oMatrix(0, 1) = oMatrix(1, 0) = oMatrix(1, 2) = oMatrix(2, 1) = -1.0;
    MAT::MatrixC oVectors;
    MAT::MatrixC oValues;
    ASSERT_TRUE(oMatrix.CalcEigenvalueSym(oVectors, oValues));
    const double dRoot2 = std::sqrt(2.0);
    const double adValues[] = {2.0 - dRoot2, 2.0, 2.0 + dRoot2};
    // Laid out as the solver returns them: eigenvector j is column j, in ascending order of
    // eigenvalue. The last column reads (-0.5, 0.707, -0.5), its largest component being the
    // positive one.
    const double adVectors[3][3] = {{0.5, 1 / dRoot2, -0.5}, {dRoot2 / 2, 0.0, dRoot2 / 2}, {0.5, -1 / dRoot2, -0.5}};
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(oValues(j, 0), adValues[j], 1e-14);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(oVectors(i, j), adVectors[i][j], 1e-14) << i << ", " << j;
    }

    // Equal components: the first one is made positive.
    MAT::MatrixC oPair(2, 2, 1.0);
    // With 4 on the diagonal and 1 beside it, the eigenvalues are 4 - 1 = 3 and 4 + 1 = 5. The
    // vector for 3 is (1, -1)/√2, whose components tie in size, so the sign rule needs a tie-break
    // to give one definite answer.
    oPair(0, 0) = oPair(1, 1) = 4.0;
    ASSERT_TRUE(oPair.CalcEigenvalueSym(oVectors, oValues));
    EXPECT_NEAR(oValues(0, 0), 3.0, 1e-14);
    EXPECT_NEAR(oValues(1, 0), 5.0, 1e-14);
    EXPECT_NEAR(oVectors(0, 0), 1 / dRoot2, 1e-14);
    EXPECT_NEAR(oVectors(1, 0), -1 / dRoot2, 1e-14);
    EXPECT_NEAR(oVectors(1, 1), 1 / dRoot2, 1e-14);

    // Only (0, 2) is changed while (2, 0) stays as it was, which breaks the symmetry.
    MAT::MatrixC oSkew = oMatrix;
    oSkew(0, 2) = 0.5;
    MAT::MatrixC oUndefined = oMatrix;
    oUndefined(1, 1) = UNDEFINED;
    for (const MAT::MatrixC& oRefused : {oSkew, oUndefined, MAT::MatrixC(2, 3), MAT::MatrixC()}) {
        EXPECT_FALSE(oRefused.CalcEigenvalueSym(oVectors, oValues));
        // The outputs still hold the 2 by 2 results when the first refusal comes, so a refused
        // call has to clear them and not leave stale values behind.
        EXPECT_TRUE(oVectors.IsEmpty() && oValues.IsEmpty());
    }
}

TEST(Matrix, ArithmeticRefusesShapesThatDoNotFit)
{
    MAT::MatrixC oRow(1, 3);
    oRow(0, 0) = 1.0;
    oRow(0, 1) = 2.0;
    oRow(0, 2) = 2.0;
    const MAT::MatrixC oColumn = MAT::MatrixC::Column({3.0, 4.0, 0.0});
    // Row times column is 1·3 + 2·4 + 2·0 = 11. The other order gives a 3 by 3 matrix, whose
    // element (1, 2) is 4·2 = 8.
    EXPECT_EQ((oRow * oColumn)(0, 0), 11.0);
    EXPECT_EQ((oColumn * oRow)(1, 2), 8.0);
    EXPECT_EQ((oRow.Transpose() - oColumn)(1, 0), -2.0);
    // A shape mismatch is told by an empty result, not by a status, so callers have to test
    // IsEmpty() before reading elements.
    EXPECT_TRUE((oRow * oRow).IsEmpty());
    EXPECT_TRUE((oRow + oColumn).IsEmpty());
    EXPECT_EQ(oRow.GetNorm(), 3.0);
    MAT::MatrixC oUnit = oColumn;
    ASSERT_TRUE(oUnit.Normalise());
    EXPECT_DOUBLE_EQ(oUnit(1, 0), 0.8);
    MAT::MatrixC oZero(3, 1);
    // A zero vector has no direction; the failure is reported instead of dividing by a zero norm.
    EXPECT_FALSE(oZero.Normalise());
}

/// The frame rotations, one at a time, as written in the header.
Vector3DC TurnX(const Vector3DC& v, double a)
{
    // The axes turn by a and the vector stays put, hence plus sine in y and minus sine in z. A
    // quarter turn takes (0, 1, 0) to (0, 0, -1).
    return {v.dX, v.dY * std::cos(a) + v.dZ * std::sin(a), -v.dY * std::sin(a) + v.dZ * std::cos(a)};
}
Vector3DC TurnY(const Vector3DC& v, double a)
{
    // The signs sit the other way round than in TurnX because the axes follow in the cycle z, x: a
    // quarter turn takes (1, 0, 0) to (0, 0, 1).
    return {v.dX * std::cos(a) - v.dZ * std::sin(a), v.dY, v.dX * std::sin(a) + v.dZ * std::cos(a)};
}
Vector3DC TurnZ(const Vector3DC& v, double a)
{
    return {v.dX * std::cos(a) + v.dY * std::sin(a), -v.dX * std::sin(a) + v.dY * std::cos(a), v.dZ};
}

TEST(Transform, RotatesAboutZThenYThenXInFrameSense)
{
    TransformC oTransform;
    oTransform.SetRotation(0.0, 0.0, PI / 2);
    ExpectNear(oTransform.Rotate({1, 0, 0}), {0, -1, 0});
    oTransform.SetRotation(PI / 2, 0.0, 0.0);
    ExpectNear(oTransform.Rotate({0, 1, 0}), {0, 0, -1});
    oTransform.SetRotation(0.0, PI / 2, 0.0);
    ExpectNear(oTransform.Rotate({1, 0, 0}), {0, 0, 1});

    // Rx acts first.
    const Vector3DC oVector{1.0, 2.0, 3.0};
    oTransform.SetRotation(0.3, -0.7, 2.1);
    // Three different angles are needed here: with a single axis turned, a wrong order of the
    // rotations would go unnoticed. As a matrix product this is Rz·Ry·Rx.
    ExpectNear(oTransform.Rotate(oVector), TurnZ(TurnY(TurnX(oVector, 0.3), -0.7), 2.1), 1e-14);
    const MAT::MatrixC oMatrix = oTransform.GetRotationMatrix();
    const Vector3DC oColumn = TurnZ(TurnY(TurnX({0, 1, 0}, 0.3), -0.7), 2.1);
    // The second column of the matrix is the image of the unit y vector, so the matrix is meant to
    // multiply column vectors from the left.
    ExpectNear({oMatrix(0, 1), oMatrix(1, 1), oMatrix(2, 1)}, oColumn, 1e-15);
    double dX, dY, dZ;
    oTransform.GetRotation(dX, dY, dZ);
    // Compared exactly: the angles must come back as they were set, without the rounding that
    // recovering them from sines and cosines could bring.
    EXPECT_EQ(dX, 0.3);
    EXPECT_EQ(dY, -0.7);
    EXPECT_EQ(dZ, 2.1);

    // A wall whose normal points east: turning by 2π minus its azimuth brings the normal onto +y and south onto +x.
    oTransform.SetRotation(0.0, 0.0, 2 * PI - PI / 2);
    ExpectNear(oTransform.Rotate({1, 0, 0}), {0, 1, 0});
    ExpectNear(oTransform.Rotate({0, -1, 0}), {1, 0, 0});
}

TEST(Transform, TranslatesAndScalesAfterTheRotationAndGoesBack)
{
    TransformC oTransform;
    oTransform.SetRotation(0.0, 0.0, PI / 2);
    oTransform.SetTranslation(10.0, 20.0, 30.0);
    // The scale acts last, on the translated values too. (1, 2, 3) rotates to (2, -1, 3), moves to
    // (12, 19, 33) and scales to (12, -19, 66); scaling before the translation would give (12, 21,
    // 36).
    oTransform.SetScale(1.0, -1.0, 2.0);
    Point3DC aoPoints[] = {{1.0, 2.0, 3.0}, {EAST, NORTH, 100.0}, {1.0, UNDEFINED, 3.0}};
    aoPoints[0].SetJobPointId(7);
    aoPoints[1].SetJobPointId(8);
    Point3DC aoOut[3];
    // One point without a full position makes the call report an error, yet the usable points are
    // still converted and keep their ids. Only the unusable one comes out empty.
    EXPECT_EQ(oTransform.Transform(3, aoPoints, aoOut), GMP_InvalidArgument);
    ExpectNear(Of(aoOut[0]), {12.0, -19.0, 66.0});
    EXPECT_EQ(aoOut[0].GetJobPointId(), 7);
    EXPECT_EQ(aoOut[1].GetJobPointId(), 8);
    EXPECT_TRUE(aoOut[2].IsEmpty());

    Point3DC aoBack[2];
    // Just the two converted points go back; the empty third would bring the error again.
    ASSERT_EQ(oTransform.TransformInverse(2, aoOut, aoBack), GMP_OK);
    ExpectNear(Of(aoBack[0]), {1.0, 2.0, 3.0}, 1e-13);
    ExpectNear(Of(aoBack[1]), {EAST, NORTH, 100.0}, 1e-8);

    // In place.
    ASSERT_EQ(oTransform.Rotate(1, &aoPoints[0], &aoPoints[0]), GMP_OK);
    ExpectNear(Of(aoPoints[0]), {2.0, -1.0, 3.0});

    // A zero scale flattens y to a single value, so there is no way back and the inverse has to
    // refuse.
    oTransform.SetScale(1.0, 0.0, 1.0);
    EXPECT_EQ(oTransform.TransformInverse(1, aoOut, aoBack), GMP_Misfit);
}

TEST(Vector, AzimuthAndZenithAngle)
{
    EXPECT_NEAR((Vector3DC{1, 1, 0}).GetAzimuth(), PI / 4, 1e-15);
    // Azimuths run clockwise from +y and are not negative: west is 3π/2, not -π/2.
    EXPECT_NEAR((Vector3DC{-1, 0, 5}).GetAzimuth(), 3 * PI / 2, 1e-15);
    EXPECT_NEAR((Vector3DC{0, -2, -2}).GetZenithAngle(), 3 * PI / 4, 1e-15);
    // A vertical vector has no azimuth and a zero vector no zenith angle; both answer with the
    // undefined value, which callers must test for.
    EXPECT_TRUE(IsUndefined((Vector3DC{0, 0, 1}).GetAzimuth()));
    EXPECT_TRUE(IsUndefined((Vector3DC{}).GetZenithAngle()));
    ExpectNear((Vector3DC{1, 0, 0}).Cross({0, 1, 0}), {0, 0, 1});
}

TEST(Plane, DistancesAreMagnitudesAlongTheNormalAndThePlumbLine)
{
    // z = 0.5·x + 10, tilted by atan(0.5) about the y axis.
    PlaneC oPlane;
    // A plane needs a normal with a length and a point with a height; either one missing is
    // refused.
    EXPECT_EQ(oPlane.Create({EAST, NORTH, 10.0}, {0, 0, 0}), GMP_InvalidArgument);
    EXPECT_EQ(oPlane.Create({EAST, NORTH}, {-0.5, 0, 1}), GMP_InvalidArgument);
    ASSERT_EQ(oPlane.Create({EAST, NORTH, 10.0}, {-0.5, 0, 1}), GMP_OK);
    Vector3DC oNormal;
    ASSERT_EQ(oPlane.QueryNormal(oNormal), GMP_OK);
    // The normal is stored at unit length, here divided by √(0.25 + 1).
    ExpectNear(oNormal, Vector3DC{-0.5, 0, 1} * (1 / std::sqrt(1.25)));

    // Above the plane by 2 at x = 2: the perpendicular distance is 2·cos(atan 0.5) = 4/√5.
    const Point3DC oAbove(EAST + 2.0, NORTH + 5.0, 13.0);
    double dDistance = 0.0;
    ASSERT_EQ(oPlane.GetClosestDistance(oAbove, dDistance, PlaneC::eVertical), GMP_OK);
    EXPECT_NEAR(dDistance, 2.0, 1e-9);
    ASSERT_EQ(oPlane.GetClosestDistance(oAbove, dDistance, PlaneC::e3D), GMP_OK);
    EXPECT_NEAR(dDistance, 4 / std::sqrt(5.0), 1e-9);
    // At x = 2 the plane stands at 11, so this point lies 2 below it; the distance is still given
    // as +2, without a side.
    ASSERT_EQ(oPlane.GetClosestDistance({EAST + 2.0, NORTH, 9.0}, dDistance, PlaneC::eVertical), GMP_OK);
    EXPECT_NEAR(dDistance, 2.0, 1e-9);
    Point3DC oFoot;
    ASSERT_EQ(oPlane.ProjectPointToPlane(oAbove, oFoot), GMP_OK);
    // The foot lies back along the normal by (-0.8, 0, 1.6): from (2, 5, 13) to (2.8, 5, 11.4),
    // and 0.5·2.8 + 10 = 11.4 confirms it is on the plane.
    EXPECT_NEAR(oFoot.GetX() - EAST, 2.8, 1e-8);
    EXPECT_NEAR(oFoot.GetY() - NORTH, 5.0, 1e-8);
    EXPECT_NEAR(oFoot.GetZ(), 11.4, 1e-9);
    // The same plane with its normal pointing down.
    PlaneC oDown;
    ASSERT_EQ(oDown.Create({EAST, NORTH, 10.0}, {0.5, 0, -1}), GMP_OK);
    ASSERT_EQ(oDown.GetClosestDistance(oAbove, dDistance, PlaneC::eVertical), GMP_OK);
    EXPECT_NEAR(dDistance, 2.0, 1e-9);

    PlaneC oWall = oPlane;
    // Create replaces the copied plane. A plumb line never crosses a vertical plane at one point,
    // so the vertical distance is a misfit while the perpendicular one is 5; a normal left at
    // length 3 would give 15.
    ASSERT_EQ(oWall.Create({EAST, NORTH, 10.0}, {0, 3, 0}), GMP_OK);
    EXPECT_EQ(oWall.GetClosestDistance(oAbove, dDistance, PlaneC::eVertical), GMP_Misfit);
    ASSERT_EQ(oWall.GetClosestDistance(oAbove, dDistance, PlaneC::e3D), GMP_OK);
    EXPECT_NEAR(dDistance, 5.0, 1e-9);

    oPlane.SetEmpty();
    EXPECT_EQ(oPlane.GetClosestDistance(oAbove, dDistance, PlaneC::e3D), GMP_Empty);
    EXPECT_EQ(oPlane.QueryNormal(oNormal), GMP_Empty);
}

TEST(Plane, LeastSquaresFit)
{
    // Exactly on z = 0.5·x + 0.25·y + 3, far from the origin.
    std::vector<Point3DC> aoPoints;
    // The offsets sum to 14 east and 21 north over five points, and the fitted plane's point is
    // that mean. Squares of the full eastings are near 4.6e14, where doubles are 0.0625 apart, so
    // a fit summing them directly could not reach the tolerances below.
    for (const auto& [dX, dY] : {std::pair{0.0, 0.0}, {10.0, 0.0}, {0.0, 8.0}, {7.0, 9.0}, {-3.0, 4.0}})
        aoPoints.emplace_back(EAST + dX, NORTH + dY, 0.5 * dX + 0.25 * dY + 3.0);
    PlaneC oPlane;
    ASSERT_EQ(FitPlane(aoPoints, oPlane), GMP_OK);
    Vector3DC oNormal;
    oPlane.QueryNormal(oNormal);
    ExpectNear(oNormal, Vector3DC{-0.5, -0.25, 1.0} * (1 / std::sqrt(1.3125)), 1e-9);
    EXPECT_NEAR(oPlane.GetPlanePoint().GetX() - EAST, 14.0 / 5, 1e-8);
    EXPECT_NEAR(oPlane.GetPlanePoint().GetY() - NORTH, 21.0 / 5, 1e-8);
    EXPECT_NEAR(oPlane.GetPlanePoint().GetZ(), 0.5 * 14.0 / 5 + 0.25 * 21.0 / 5 + 3.0, 1e-9);

    // A saddle: the residuals +e, +e, −e, −e cancel, and the best plane is z = 0.
    const double e = 0.004;
    ASSERT_EQ(FitPlane({{1, 1, e}, {-1, -1, e}, {1, -1, -e}, {-1, 1, -e}}, oPlane), GMP_OK);
    oPlane.QueryNormal(oNormal);
    ExpectNear(oNormal, {0, 0, 1});
    ExpectNear(Of(oPlane.GetPlanePoint()), {0, 0, 0}, 1e-15);

    // Points on one line leave the plane free to turn about it, which is a misfit; too few points,
    // or one without a height, is an invalid argument.
    EXPECT_EQ(FitPlane({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}}, oPlane), GMP_Misfit);
    EXPECT_EQ(FitPlane({{0, 0, 0}, {1, 1, 1}}, oPlane), GMP_InvalidArgument);
    EXPECT_EQ(FitPlane({{0, 0, 0}, {1, 0, 1}, {0, 1}}, oPlane), GMP_InvalidArgument);
}

TEST(Multipoint, EntriesKeepTheirJobPointAndFlagAndAreStored)
{
    MultipointC oMultipoint;
    Point3DC oFirst(EAST, NORTH, 10.0);
    oFirst.SetJobPointId(11);
    Point3DC oUnusable;
    // An empty point can still carry a job point id, and the multipoint has to keep both facts.
    oUnusable.SetJobPointId(12);
    Point3DC oThird(EAST + 1.0, NORTH, 11.0);
    oThird.SetJobPointId(13);
    oMultipoint.AddPoint(oFirst);
    oMultipoint.AddPoint(oThird, false);
    // Inserting at 1 pushes the third point to index 2, and its disabled flag has to move with it.
    ASSERT_EQ(oMultipoint.InsertPoint(1, oUnusable), GMP_OK);
    EXPECT_EQ(oMultipoint.InsertPoint(4, oUnusable), GMP_OutOfRange);

    EXPECT_EQ(oMultipoint.GetPointCount(), 3);
    // Enabled says nothing of having a position: the unusable entry counts here along with the
    // first.
    EXPECT_EQ(oMultipoint.GetEnabledPointCount(), 2);
    EXPECT_EQ(oMultipoint.GetJobPointId(1), 12);
    EXPECT_TRUE(oMultipoint.GetPoint(1).IsEmpty());
    EXPECT_EQ(oMultipoint.FindJobPoint(13), 2);
    EXPECT_EQ(oMultipoint.FindJobPoint(99), -1);
    EXPECT_FALSE(oMultipoint.IsEnabled(2));
    // Reading outside the range answers false or an empty point, whereas changing an entry there
    // returns GMP_OutOfRange.
    EXPECT_FALSE(oMultipoint.IsEnabled(3));
    EXPECT_TRUE(oMultipoint.GetPoint(-1).IsEmpty());
    EXPECT_EQ(oMultipoint.SetEnabled(3, true), GMP_OutOfRange);

    const auto spLoaded = DynamicCast<MultipointC>(Load(Save(oMultipoint)));
    ASSERT_TRUE(spLoaded);
    ASSERT_EQ(spLoaded->GetPointCount(), 3);
    EXPECT_EQ(spLoaded->GetPoint(0), oFirst);
    EXPECT_EQ(spLoaded->GetJobPointId(1), 12);
    EXPECT_TRUE(spLoaded->GetPoint(1).IsEmpty());
    EXPECT_TRUE(spLoaded->IsEnabled(1));
    EXPECT_FALSE(spLoaded->IsEnabled(2));

    std::string strDamaged = Save(oMultipoint);
    // One bad byte at the very end makes Load give back nothing, not the entries that came before
    // it.
    strDamaged.back() = 2;
    EXPECT_FALSE(Load(strDamaged));

    // Job point 13 now stands in two entries; ids need not be unique. Removing the first entry
    // leaves both, so index 2 equals the count, which InsertPoint would accept but RemovePoint
    // refuses.
    ASSERT_EQ(oMultipoint.SetPoint(1, oThird), GMP_OK);
    EXPECT_TRUE(oMultipoint.IsEnabled(1));
    ASSERT_EQ(oMultipoint.RemovePoint(0), GMP_OK);
    EXPECT_EQ(oMultipoint.GetJobPointId(0), 13);
    EXPECT_EQ(oMultipoint.RemovePoint(2), GMP_OutOfRange);

    // Put back in front, switched off: the only point still enabled is the one set over the unusable entry.
    ASSERT_EQ(oMultipoint.InsertPoint(0, oFirst, false), GMP_OK);
    EXPECT_FALSE(oMultipoint.IsEnabled(0));
    EXPECT_EQ(oMultipoint.GetEnabledPointCount(), 1);
    // And once more at the end, after the last.
    ASSERT_EQ(oMultipoint.InsertPoint(3, oFirst), GMP_OK);
    EXPECT_EQ(oMultipoint.GetJobPointId(3), 11);
    EXPECT_TRUE(oMultipoint.IsEnabled(3));
    EXPECT_EQ(oMultipoint.GetEnabledPointCount(), 2);
}

TEST(Multipoint, FitsTheEnabledPointsAsTheyStandAfterEachChange)
{
    // On z = 0.5·x + 0.25·y + 3 once the changes are made; every point that is off it is moved, disabled or removed.
    const auto On = [](double dX, double dY) { return Point3DC(EAST + dX, NORTH + dY, 0.5 * dX + 0.25 * dY + 3.0); };
    MultipointC oMultipoint;
    oMultipoint.AddPoint({EAST - 40.0, NORTH + 7.0, 95.0}); // removed
    oMultipoint.AddPoint(On(0.0, 0.0));
    oMultipoint.AddPoint(On(10.0, 0.0));
    oMultipoint.AddPoint({EAST + 3.0, NORTH - 2.0, -60.0}); // moved onto the plane
    oMultipoint.AddPoint(On(7.0, 9.0));
    ASSERT_EQ(oMultipoint.InsertPoint(2, {EAST + 5.0, NORTH + 5.0, 50.0}), GMP_OK); // disabled
    ASSERT_EQ(oMultipoint.SetEnabled(2, false), GMP_OK);
    ASSERT_EQ(oMultipoint.SetPoint(4, On(0.0, 8.0)), GMP_OK);
    ASSERT_EQ(oMultipoint.RemovePoint(0), GMP_OK);
    // The address is compared, not the value: the pointer leads to the stored point itself.
    ASSERT_EQ(oMultipoint.GetFirstEnabled(), &oMultipoint.GetPoint(0));

    PlaneC oPlane;
    ASSERT_EQ(FitPlane(oMultipoint, oPlane), GMP_OK);
    Vector3DC oNormal;
    oPlane.QueryNormal(oNormal);
    ExpectNear(oNormal, Vector3DC{-0.5, -0.25, 1.0} * (1 / std::sqrt(1.3125)), 1e-9);
    // The enabled points are now (0, 0), (10, 0), (0, 8) and (7, 9), so both sums are 17 over four
    // points. A disabled or removed point still counted would shift this mean.
    EXPECT_NEAR(oPlane.GetPlanePoint().GetX() - EAST, 17.0 / 4, 1e-9);
    EXPECT_NEAR(oPlane.GetPlanePoint().GetY() - NORTH, 17.0 / 4, 1e-9);
    double dWorst = 0.0;
    oMultipoint.VisitEnabledCoords(
        [&](const CoordC& oCoord) { dWorst = std::max(dWorst, std::abs(oPlane.GetSignedDistance(oCoord))); });
    EXPECT_LT(dWorst, 1e-9);
    // The disabled point still bounds the extent; the removed one does not.
    EXPECT_DOUBLE_EQ(oMultipoint.GetExtent().oMax.dZ, 50.0);
    EXPECT_DOUBLE_EQ(oMultipoint.GetExtent().oMin.dX, EAST);

    oMultipoint.SetEmpty();
    EXPECT_EQ(oMultipoint.GetFirstEnabled(), nullptr);
    EXPECT_EQ(FitPlane(oMultipoint, oPlane), GMP_InvalidArgument);

    // Filled again, it fits and bounds its new points alone: level at 7 m, a little east of the old ones. The first
    // entry, switched off, has no position at all.
    oMultipoint.AddPoint(Point3DC(), false);
    for (const auto& [dX, dY] : {std::pair{1.0, 0.0}, {11.0, 0.0}, {1.0, 10.0}, {11.0, 10.0}})
        oMultipoint.AddPoint({EAST + dX, NORTH + dY, 7.0});
    ASSERT_EQ(FitPlane(oMultipoint, oPlane), GMP_OK);
    oPlane.QueryNormal(oNormal);
    // The level plane's normal is accepted pointing up or down.
    EXPECT_NEAR(std::abs(oNormal.dZ), 1.0, 1e-12);
    EXPECT_NEAR(oPlane.GetPlanePoint().GetX() - EAST, 6.0, 1e-9);
    EXPECT_NEAR(oPlane.GetPlanePoint().GetZ(), 7.0, 1e-9);
    EXPECT_DOUBLE_EQ(oMultipoint.GetExtent().oMax.dZ, 7.0);
    EXPECT_DOUBLE_EQ(oMultipoint.GetExtent().oMin.dX, EAST + 1.0);
}

TEST(Multipoint, GoesIntoAGridWholeAndFitsThereAfter)
{
    // Four points about the equator in radians, one more without a position; the grid is made for them.
    const SpatialReferencePtrC spGlobe = MakeCounted<GeographicCoordinateSystemC>();
    MultipointC oMultipoint;
    // The reference is set while the multipoint is still empty, so the coordinates added next are
    // read as radians.
    ASSERT_EQ(oMultipoint.SetSpatialReference(spGlobe), GMP_OK);
    const double dStep = 1e-5;
    for (const auto& [dEast, dNorth, dHeight] :
         {std::tuple{0.0, 0.0, 10.0}, {dStep, 0.0, 11.0}, {0.0, dStep, 12.0}, {dStep, dStep, 13.0}})
        oMultipoint.AddPoint({0.15 + dEast, dNorth, dHeight});
    oMultipoint.AddPoint(Point3DC());
    ExtentC oBox = oMultipoint.GetExtent();
    // The points span only 1e-5 of a radian, so the box is widened to 0.1 by 0.1 around (0.15, 0),
    // which leaves them close to its centre.
    oBox.Add(CoordC{0.1, -0.05});
    oBox.Add(CoordC{0.2, 0.05});
    const SpatialReferencePtrC spGrid = ProjectionHelperC::CreateProjectedCoordinateSystem(oBox);
    // The entry without a position does not make the conversion fail; it simply stays empty.
    ASSERT_EQ(oMultipoint.Project(spGrid), GMP_OK);

    EXPECT_EQ(oMultipoint.GetSpatialReference(), spGrid);
    EXPECT_EQ(oMultipoint.GetPoint(1).GetSpatialReference(), spGrid);
    EXPECT_TRUE(oMultipoint.GetPoint(4).IsEmpty());
    // 1e-5 of a radian along the equator, in metres.
    EXPECT_NEAR(oMultipoint.GetPoint(0).GetClosestDistance(oMultipoint.GetPoint(1)), 63.78137, 1e-4);
    const ExtentC oGrid = oMultipoint.GetExtent();
    EXPECT_NEAR(oGrid.oMax.dX - oGrid.oMin.dX, 63.78137, 0.01);
    // A point added after the conversion takes on the grid's reference. It is switched off so that
    // it stays out of the fit below.
    oMultipoint.AddPoint({0.0, 0.0, 0.0}, false);
    EXPECT_EQ(oMultipoint.GetPoint(5).GetSpatialReference(), spGrid);

    // The fit reads the grid's coordinates: the plane rises 1 m east and 2 m north over 63.8 m.
    ASSERT_EQ(oMultipoint.SetEnabled(4, false), GMP_OK);
    PlaneC oPlane;
    ASSERT_EQ(FitPlane(oMultipoint, oPlane), GMP_OK);
    Vector3DC oNormal;
    oPlane.QueryNormal(oNormal);
    // Slopes of 1/63.78 and 2/63.78 give 1 + 5/63.78² under the root, so about 0.99939. Left in
    // radians, the slopes would be 100000 and more, and the normal would lie almost flat.
    EXPECT_NEAR(oNormal.dZ, 1.0 / std::sqrt(1.0 + 5.0 / (63.78137 * 63.78137)), 1e-5);
    // Its centre is the mean of the four converted points, every one of them as it now stands.
    double adMean[2] = {};
    for (int i = 0; i < 4; ++i) {
        adMean[0] += oMultipoint.GetPoint(i).GetX() / 4;
        adMean[1] += oMultipoint.GetPoint(i).GetY() / 4;
    }
    EXPECT_NEAR(oPlane.GetPlanePoint().GetX(), adMean[0], 1e-6);
    EXPECT_NEAR(oPlane.GetPlanePoint().GetY(), adMean[1], 1e-6);
}

} // namespace
} // namespace GMP
