/*
 * Checks a stationed line against values worked out by hand and against slower searches along it.
 * Two builders make lines that several tests share: MakeWindingLine, with many kinds of horizontal
 * element, a gap and two equations, and MakeHillyLine, whose profile has a crest and a gap. The
 * tests turn chainages into distances, evaluate places there, and send points and cuts back
 * through projection and intersection. Extensions beyond the ends are off until a test switches
 * them on, and the setting stays with that line object, so the order of calls matters. Directions
 * are in radians, counterclockwise from east, and offsets are positive to the right.
 */
#include "RoadFixture.hpp"

#include <random>

namespace KSN {
namespace {

using MAT::PI;

// Appends a transition of type T that takes up the curve's end point and end direction, so it
// joins without a kink. A radius of UNDEFINED stands for a straight at that end. The curve must
// already have a segment to continue from.
template <class T>
void AddTransition(GMP::PolycurveC& oCurve, double dStartRadius, double dEndRadius, double dLength, bool bClockwise)
{
    T oTransition;
    oTransition.Create(oCurve.GetToPoint(), oCurve.GetEndDirection(), dStartRadius, dEndRadius, dLength, bClockwise);
    // ASSERT_EQ needs a function that returns void, and on failure it leaves only this helper; the
    // caller carries on building.
    ASSERT_EQ(oCurve.AddSegment(oTransition), GMP::GMP_OK);
}

// The sign of dRadius gives the side: positive bends right and clockwise, negative bends left.
// dAngle is the positive angle swept, so 200 and 0.5 make an arc of 100 m.
void AddArc(GMP::PolycurveC& oCurve, double dRadius, double dAngle)
{
    // The centre lies square to the end direction, at the signed radius. Heading east from (0, 0),
    // a radius of 10 puts it at (0, -10), one of -10 at (0, 10).
    const GMP::Point3DC oCentre = GetPointAt(oCurve.GetToPoint(), oCurve.GetEndDirection(), 0.0, dRadius);
    const double dEndDirection = oCurve.GetEndDirection() - std::copysign(dAngle, dRadius);
    GMP::CircularArcC oArc;
    // The end point is the same step reversed, taken from the centre and square to the direction
    // at the arc's end. Starting east at (100, 0) with a radius of -10 and an angle of PI, the
    // centre is (100, 10) and the end (100, 20).
    oArc.Create(oCurve.GetToPoint(), GetPointAt(oCentre, dEndDirection, 0.0, -dRadius), oCentre, dRadius > 0, 0.001);
    ASSERT_EQ(oCurve.AddSegment(oArc), GMP::GMP_OK);
}

/// Every kind of element; after 560 m a gap of 40 m, then 100 m more. It has an equation back and one ahead.
StringlinePtrC MakeWindingLine()
{
    const auto spCurve = GMP::MakeCounted<GMP::Polyline3DC>();
    spCurve->AddSegment(GMP::LineC(At(0, 0), 0.4, 100));
    AddTransition<GMP::ClothoidC>(*spCurve, UNDEFINED, 200, 60, true);
    AddArc(*spCurve, 200, 0.5);
    AddTransition<GMP::BlossC>(*spCurve, 200, 500, 50, true);
    AddTransition<GMP::Parabola3C>(*spCurve, 500, UNDEFINED, 70, true);
    // A straight of no length. It must not show up as an element, which
    // AJointStaysOnTheElementProbedBefore checks by listing the types.
    spCurve->AddSegment(GMP::LineC(spCurve->GetToPoint(), spCurve->GetToPoint()));
    AddArc(*spCurve, -90, 2.0);
    const double dOnward = spCurve->GetEndDirection();
    GMP::MultipointCurveC oPoints;
    // The points lie 45, 95 and 145 m on along the end direction. The hole in plan is thus 45 m
    // wide, while the gap along the line is 40 m, as the stations set it.
    oPoints.Create(GetPointAt(spCurve->GetToPoint(), dOnward, 45), {GetPointAt(spCurve->GetToPoint(), dOnward, 95)},
                   GetPointAt(spCurve->GetToPoint(), dOnward, 145));
    spCurve->AddSegment(oPoints);
    // The first path is stationed 1000 to 1560 and the second starts at 1600, which gives 560 + 40
    // + 100 = 700 m. The equations fall at 200 m, where 1200 becomes 1150, and 250 m further, at
    // 450 m, where 1400 becomes 2000.
    return MakeLine(spCurve, {.adPartStations = {1000, 1600}, .aoEquations = {{1200, 1150}, {1400, 2000}}});
}

/// 300 m due east. The profile runs from 20 to 280: +4 %, a crest from 60 to 140, −2 %, a gap from 200 to 220, level.
StringlinePtrC MakeHillyLine()
{
    const auto spCurve = GMP::MakeCounted<GMP::Polyline3DC>();
    spCurve->AddSegment(GMP::LineC(At(0, 0), At(300, 0)));
    GMP::Parabola2C oCrest;
    // The grades meet at (100, 13.2): 3.2 / 80 is +4 % before it and -2 / 100 is -2 % after it. A
    // length of 80 centred there gives the crest from 60 to 140.
    oCrest.Create({20, 10}, {100, 13.2}, {200, 11.2}, 80);
    // The profile is a flat curve of its own: its x is the distance along the line and its y the
    // height.
    GMP::Polyline2DC& oProfile = spCurve->GetVerticalAlignment();
    oProfile.AddSegment(GMP::LineC({20, 10}, oCrest.GetFromPoint()));
    oProfile.AddSegment(oCrest);
    oProfile.AddSegment(GMP::LineC(oCrest.GetToPoint(), {200, 11.2}));
    oProfile.AddSegment(GMP::LineC({220, 9}, {280, 9}));
    return MakeLine(spCurve);
}

// Rounds the distances to whole millimetres, so that a list can be compared exactly, its length
// and order included.
template <class CollectionT>
std::vector<long> GetMillimetres(const CollectionT& aspResults)
{
    std::vector<long> alDistances;
    for (const auto& spResult : aspResults)
        alDistances.push_back(std::lround(spResult->GetDistance2D().GetDbl() * 1000));
    return alDistances;
}

TEST(Value, EmptySpreadsAndInfinityStays)
{
    EXPECT_FALSE((ValueC(1) + ValueC()).IsValid());
    // Like NaN, an undefined value does not equal even another undefined one, so a check for it
    // has to go through IsValid.
    EXPECT_FALSE(ValueC() == ValueC());
    EXPECT_FALSE(ValueC() <= 1.0);
    // Division by zero gives infinity, which is valid but not finite; code that needs a usable
    // number must ask for IsFinite.
    EXPECT_TRUE((1.0 / ValueC(0)).IsValid());
    EXPECT_FALSE((1.0 / ValueC(0)).IsFinite());
    // The scope is compared before the number, so 900 in scope 0 comes before 100 in scope 1. A
    // chainage without a scope is not valid as a whole, yet GetDistance can take it where just one
    // scope holds it.
    EXPECT_TRUE(ChainageC(900, 0) < ChainageC(100, 1));
    EXPECT_FALSE(ChainageC(900).IsValid());
    // Pins the convention that AddArc rests on: heading north from (0, 0), 3 along and 2 to the
    // right is (2, 3).
    EXPECT_EQ(GetPointAt({0, 0}, PI / 2, 3, 2), GMP::Point3DC(2, 3));
}

// Each distance goes to a chainage and back and is evaluated at an offset. The place so found is
// then cut and projected onto the line again: both must return the offset, and the projection the
// chainage too.
TEST(Stringline, ChainageAndOffsetLeadThereAndBack)
{
    const StringlinePtrC spLine = MakeWindingLine();
    // Needed for -30 and 730, which lie beyond the ends; without extensions Evaluate gives nothing
    // there.
    spLine->SetExtensionsUsed(true);
    ASSERT_NEAR(spLine->GetLength(), 700, 1e-6);
    std::vector<double> adDistances{-30, -0.0005, 200, 450, 650, 700, 730};
    // The probes 1e-5 from either end of an element catch a place that is put on the wrong side of
    // a joint. The gap is among these elements too.
    for (const ElementC& oElement : spLine->GetElements(ALN_Horizontal))
        for (const double dInto : {0.0, 1e-5, oElement.dLength * 0.37, oElement.dLength - 1e-5})
            adDistances.push_back(oElement.dStart + dInto);

    for (const double dDistance : adDistances)
        for (const double dOffset : {-15.0, 0.0, 4.25}) {
            SCOPED_TRACE(testing::Message() << dDistance << " " << dOffset);
            const ChainageC oChainage = spLine->GetChainage(dDistance);
            const ProjectionPtrC spPlace = spLine->Evaluate(spLine->GetDistance(oChainage), dOffset);
            ASSERT_TRUE(spPlace);
            // The cut starts at the offset place and points to the right of the line, so it meets
            // the line at minus the offset: from 4.25 on the right, the line lies 4.25 behind.
            const GMP::LineC oNormal(spPlace->GetPoint(), spPlace->GetDirection(ALN_Horizontal).GetDbl() - PI / 2, 10);
            const IntersectionPtrC spCut = spLine->IntersectNearest(oNormal);
            ASSERT_TRUE(spCut);
            EXPECT_NEAR(spCut->GetCutDistance().GetDbl(), -dOffset, 1e-6);
            EXPECT_NEAR(spCut->GetOffset(ALN_Horizontal).GetDbl(), dOffset, 1e-6);

            // The line winds, so a place may have more feet elsewhere. Those within a metre of the
            // distance asked for must number exactly one, which also shows that two neighbours at
            // a joint do not both report it.
            int nFeet = 0;
            for (const ProjectionPtrC& spFoot : spLine->ProjectPointToCurve(spPlace->GetPoint())) {
                if ((spFoot->GetDistance2D() - dDistance).Abs() > 1.0)
                    continue;
                ++nFeet;
                // Within a millimetre of a path's end the gap yields to the path.
                const bool bYields = spPlace->GetExtStatus(ALN_Horizontal) != spFoot->GetExtStatus(ALN_Horizontal);
                // A probe 1e-5 inside the gap can come back on the path beside it, and its
                // chainage then differs by about that much; hence the wider 2e-5.
                EXPECT_NEAR(spLine->GetChainage(spFoot->GetDistance2D()).GetDbl(), oChainage.GetDbl(),
                            bYields ? 2e-5 : 1e-6);
                EXPECT_NEAR(spFoot->GetOffset(ALN_Horizontal).GetDbl(), dOffset, 1e-6);
            }
            EXPECT_EQ(nFeet, 1);
        }
}

/// Every foot at the places, and every crossing of a straight through them, is one that a walk along the line in
/// half metres finds.
void ExpectTheTreeToMissNothing(const StringlinePtrC& spLine, const std::vector<GMP::Point3DC>& aoPoints)
{
    std::vector<ProjectionPtrC> aspWalk;
    // The bound keeps each step on the line. Beyond the end Evaluate gives null while the
    // extensions are off, and the results are dereferenced below.
    for (int nStep = 0; nStep <= 2.0 * spLine->GetLength(); ++nStep)
        aspWalk.push_back(spLine->Evaluate(nStep * 0.5));
    // Counts the steps over which a signed quantity passes through zero. Two passes within one
    // step cancel out and go unseen, so the walk is a fair yardstick only where feet or crossings
    // lie further apart than a step.
    const auto fnCountSignChanges = [&](const auto& fnValue) {
        std::size_t ulCount = 0;
        for (std::size_t i = 1; i < aspWalk.size(); ++i)
            ulCount += fnValue(*aspWalk[i - 1]) * fnValue(*aspWalk[i]) < 0.0 ? 1 : 0;
        return ulCount;
    };
    for (std::size_t i = 0; i < aoPoints.size(); ++i) {
        const GMP::Point3DC& oPoint = aoPoints[i];
        // Turns the cut by 0.7 rad from one point to the next, so that the straights run in many
        // directions.
        const double dDirection = static_cast<double>(i) * 0.7;
        // The component along an axis of the way from a place on the line to the point. Along the
        // line's own direction it is zero at a foot; along the normal of the cut it is zero where
        // the place lies on the cut.
        const auto fnAlong = [&](const Project3DResultC& oPlace, double dAxis) {
            return (oPoint.GetX() - oPlace.GetBasePt().GetX()) * std::cos(dAxis) +
                   (oPoint.GetY() - oPlace.GetBasePt().GetY()) * std::sin(dAxis);
        };
        EXPECT_EQ(spLine->ProjectPointToCurve(oPoint).size(), fnCountSignChanges([&](const Project3DResultC& oPlace) {
                      return fnAlong(oPlace, oPlace.GetDirection(ALN_Horizontal).GetDbl());
                  }));
        // The 10 m of the cut do not bound it: a crossing anywhere on its straight counts, ahead
        // or behind, just as the walk counts it.
        EXPECT_EQ(spLine->Intersect({oPoint, dDirection, 10}).size(),
                  fnCountSignChanges([&](const auto& oPlace) { return fnAlong(oPlace, dDirection + PI / 2); }));
    }
}

TEST(Stringline, TheTreeMissesNothingThatAWalkFinds)
{
    const StringlinePtrC spLine = MakeWindingLine();
    std::vector<ProjectionPtrC> aspWalk;
    // 1400 half metres make the 700 m of the winding line, its gap included.
    for (int nMetre = 0; nMetre <= 1400; ++nMetre)
        aspWalk.push_back(spLine->Evaluate(nMetre * 0.5));
    const auto fnCountSignChanges = [&](const auto& fnValue) {
        std::size_t ulCount = 0;
        for (std::size_t i = 1; i < aspWalk.size(); ++i)
            ulCount += fnValue(*aspWalk[i - 1]) * fnValue(*aspWalk[i]) < 0.0 ? 1 : 0;
        return ulCount;
    };

    // The fixed seed gives the same sequence in each run, so a failure can be repeated.
    std::mt19937 oRandom(7);
    // Gives -500 to 999.999 in steps of 0.001. As coordinates these spread the points on and far
    // around the line; as radians they amount to an arbitrary direction.
    const auto fnRandom = [&] { return static_cast<double>(oRandom() % 1500000) / 1000 - 500; };
    for (int nTrial = 0; nTrial < 200; ++nTrial) {
        const GMP::Point3DC oPoint = At(fnRandom(), fnRandom());
        const double dDirection = fnRandom();
        const auto fnAlong = [&](const Project3DResultC& oPlace, double dAxis) {
            return (oPoint.GetX() - oPlace.GetBasePt().GetX()) * std::cos(dAxis) +
                   (oPoint.GetY() - oPlace.GetBasePt().GetY()) * std::sin(dAxis);
        };
        EXPECT_EQ(spLine->ProjectPointToCurve(oPoint).size(), fnCountSignChanges([&](const Project3DResultC& oPlace) {
                      return fnAlong(oPlace, oPlace.GetDirection(ALN_Horizontal).GetDbl());
                  }));
        EXPECT_EQ(spLine->Intersect({oPoint, dDirection, 10}).size(),
                  fnCountSignChanges([&](const auto& oPlace) { return fnAlong(oPlace, dDirection + PI / 2); }));
    }
}

TEST(Stringline, TheTreeOfManyPiecesMissesNothingThatAWalkFinds)
{
    // Enough arcs for nodes of many pieces, and an odd number of them, winding to either side; places within 12 m
    // of it, where the walk's steps are short enough.
    const auto spCurve = GMP::MakeCounted<GMP::Polyline2DC>();
    spCurve->AddSegment(GMP::LineC(At(0, 0), 0.3, 7.5));
    // The sides alternate, so the heading swings between 0.3 and 0.65 and the snake moves on
    // without coming back over itself. The radii cycle from 40 to 94 m, which makes arcs of 14 to
    // 32.9 m.
    for (int nArc = 0; nArc < 257; ++nArc)
        AddArc(*spCurve, (nArc % 2 == 0 ? -1.0 : 1.0) * (40.0 + nArc % 7 * 9.0), 0.35);
    const StringlinePtrC spSnake = MakeLine(spCurve);
    std::mt19937 oRandom(7);
    const auto fnShare = [&] { return static_cast<double>(oRandom() % 1000000) / 1e6; };
    std::vector<GMP::Point3DC> aoPoints;
    // The offsets run from -6.25 to 12.5 m, well short of the smallest radius of 40 m, so no point
    // reaches the centre of the arc it was placed from.
    for (int nTrial = 0; nTrial < 200; ++nTrial)
        aoPoints.push_back(spSnake->Evaluate(fnShare() * spSnake->GetLength(), fnShare() * 18.75 - 6.25)->GetPoint());
    ExpectTheTreeToMissNothing(spSnake, aoPoints);
}

TEST(Stringline, AHairpinGivesBothFeet)
{
    const auto spCurve = Through({At(0, 0), At(100, 0)});
    // A half circle to the left about (100, 10). The line then runs back west along y = 20, so its
    // parts are 100, 31.416 and 100 m long.
    AddArc(*spCurve, -10, PI);
    spCurve->AddSegment(GMP::LineC(spCurve->GetToPoint(), At(0, 20)));
    const StringlinePtrC spLine = MakeLine(spCurve);
    const ProjectionCollectionC aspFeet = spLine->ProjectPointToCurve(At(40, 10));
    // The feet come in order of distance: 40 on the first straight, 100 + 5 * PI = 115.708 at the
    // middle of the arc, and 131.416 + 60 = 191.416 on the way back.
    ASSERT_EQ(GetMillimetres(aspFeet), (std::vector<long>{40000, 115708, 191416}));
    // On the way back the line heads west and the point is south of it, hence on the left and
    // negative. The radius is negative too, as the arc bends left.
    EXPECT_NEAR(aspFeet[2]->GetOffset(ALN_Horizontal).GetDbl(), -10, 1e-7);
    EXPECT_NEAR(aspFeet[1]->GetRadius(ALN_Horizontal).GetDbl(), -10, 1e-7);

    // The point is the centre of the arc, equally far from all of it. Instead of endless feet, the
    // two ends of the arc are given.
    EXPECT_EQ(GetMillimetres(spLine->ProjectPointToCurve(At(100, 10))), (std::vector<long>{100000, 131416}));
    // This cut just touches the arc at (110, 10), 60 m ahead of its start, and gives one result,
    // not two.
    EXPECT_EQ(GetMillimetres(spLine->Intersect({At(110, -50), PI / 2, 10})), (std::vector<long>{115708}));
    // This cut runs along the first straight. The stretch they share is reduced to a single place,
    // the end of the straight at 100.
    EXPECT_EQ(GetMillimetres(spLine->Intersect({At(500, 0), PI, 10})), (std::vector<long>{100000}));
}

/// Bit for bit, an undefined value as an undefined one.
bool AreSame(double dOne, double dOther)
{
    return dOne == dOther || (std::isnan(dOne) && std::isnan(dOther));
}

// Compares with exact equality, so it suits two routes that must end in the same numbers, not a
// value worked out separately. Fields that may be undefined go through AreSame, because NaN does
// not equal itself.
void ExpectSameResult(const Project3DResultC& oOne, const Project3DResultC& oOther)
{
    for (const BasisE eBasis : {BAS_Plumb, BAS_Perp}) {
        const PositionC& oA = oOne.GetPosition(eBasis);
        const PositionC& oB = oOther.GetPosition(eBasis);
        EXPECT_TRUE(AreSame(oA.oBasePt.GetX(), oB.oBasePt.GetX()) && AreSame(oA.oBasePt.GetY(), oB.oBasePt.GetY()) &&
                    AreSame(oA.oBasePt.GetZ(), oB.oBasePt.GetZ()) &&
                    AreSame(oA.oDistance.GetDbl(), oB.oDistance.GetDbl()))
            << eBasis;
        for (const AlignmentE eAlignment : {ALN_Horizontal, ALN_Vertical}) {
            const AlignmentValuesC& oValuesA = oA.aoValues[eAlignment];
            const AlignmentValuesC& oValuesB = oB.aoValues[eAlignment];
            EXPECT_TRUE(AreSame(oValuesA.oDirection.GetDbl(), oValuesB.oDirection.GetDbl()) &&
                        AreSame(oValuesA.oOffset.GetDbl(), oValuesB.oOffset.GetDbl()) &&
                        AreSame(oValuesA.oElementDistance.GetDbl(), oValuesB.oElementDistance.GetDbl()) &&
                        AreSame(oValuesA.oRadius.GetDbl(), oValuesB.oRadius.GetDbl()) &&
                        oValuesA.eType == oValuesB.eType && oValuesA.eStatus == oValuesB.eStatus)
                << eBasis << eAlignment;
            EXPECT_EQ(oOne.GetInfo()->GetElement(eAlignment).ulIndex, oOther.GetInfo()->GetElement(eAlignment).ulIndex);
        }
    }
}

TEST(Stringline, TheNearestFootIsTheFirstOfTheLeastOffset)
{
    // Square to both arms of a V, as far from each: the first along the line; a little nearer the second arm, that.
    const StringlinePtrC spVee = MakeLine(Through({At(0, 0), At(10, 10), At(20, 0)}));
    // Each arm is 10 * sqrt(2) long. From (10, 5) the feet are at 7.5 * sqrt(2) and, 2.5 * sqrt(2)
    // past the vertex, at 12.5 * sqrt(2). Both are 5 / sqrt(2) away, and the tie goes to the
    // first.
    ASSERT_EQ(spVee->ProjectPointToCurve(At(10, 5)).size(), 2U);
    EXPECT_NEAR(spVee->ProjectPointToNearest(At(10, 5))->GetDistance2D().GetDbl(), 7.5 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(spVee->ProjectPointToNearest(At(10.001, 5))->GetDistance2D().GetDbl(), 12.5005 * std::sqrt(2.0), 1e-8);
    const auto oOnVertex = spVee->ProjectToNearestInPlan(At(10, 10).GetX(), At(10, 10).GetY());
    ASSERT_TRUE(oOnVertex);
    EXPECT_NEAR(oOnVertex->dDistance, 10 * std::sqrt(2.0), 1e-9);
    EXPECT_EQ(oOnVertex->dOffset, 0.0);

    // Whatever the line, the point and the switch, the one that the whole list would give, in every field.
    const StringlinePtrC spWinding = MakeWindingLine();
    for (const StringlinePtrC& spLine : {spWinding, MakeHillyLine(), spVee})
        for (const bool bExtended : {false, true}) {
            spLine->SetExtensionsUsed(bExtended);
            std::mt19937 oRandom(7);
            std::uniform_real_distribution<double> oShare(-0.3, 1.3);
            const GMP::Point3DC oFrom = spLine->GetGeometry()->GetFromPoint();
            const GMP::Point3DC oTo = spLine->GetGeometry()->GetToPoint();
            for (int n = 0; n < 300; ++n) {
                // The shares run from -0.3 to 1.3, so points also fall beyond the ends, where an
                // unextended line may have no foot. The last terms move them by up to 48 m either
                // way.
                const double dEast = std::lerp(oFrom.GetX(), oTo.GetX(), oShare(oRandom)) + 60 * oShare(oRandom) - 30;
                const double dNorth = std::lerp(oFrom.GetY(), oTo.GetY(), oShare(oRandom)) + 60 * oShare(oRandom) - 30;
                // The same plan position without and with a height; in both cases the choice goes
                // by the horizontal offset.
                for (const GMP::Point3DC& oPoint : {GMP::Point3DC(dEast, dNorth), GMP::Point3DC(dEast, dNorth, 10.5)}) {
                    ProjectionPtrC spExpected;
                    // The slow way to the answer. The strict comparison keeps the first of equal
                    // offsets, which is the rule the direct search has to follow.
                    for (const ProjectionPtrC& spFoot : spLine->ProjectPointToCurve(oPoint))
                        if (!spExpected || std::abs(spFoot->GetOffset(ALN_Horizontal).GetDbl()) <
                                               std::abs(spExpected->GetOffset(ALN_Horizontal).GetDbl()))
                            spExpected = spFoot;
                    const ProjectionPtrC spNearest = spLine->ProjectPointToNearest(oPoint);
                    // Comparing the negations lets null on both sides count as agreement; the
                    // fields are compared only when there is a foot.
                    ASSERT_EQ(!spNearest, !spExpected) << dEast << " " << dNorth;
                    if (!spExpected)
                        continue;
                    ExpectSameResult(*spNearest, *spExpected);
                    // ProjectToNearestInPlan takes no height, so only the point without one has a
                    // counterpart there.
                    if (oPoint.HasHeight())
                        continue;
                    const auto oInPlan = spLine->ProjectToNearestInPlan(dEast, dNorth);
                    ASSERT_TRUE(oInPlan);
                    EXPECT_EQ(oInPlan->dDistance, spExpected->GetDistance2D().GetDbl());
                    EXPECT_EQ(oInPlan->dOffset, spExpected->GetOffset(ALN_Horizontal).GetDbl());
                    EXPECT_EQ(oInPlan->oBasePt.GetX(), spExpected->GetBasePt().GetX());
                    EXPECT_EQ(oInPlan->oBasePt.GetY(), spExpected->GetBasePt().GetY());
                    EXPECT_TRUE(AreSame(oInPlan->oBasePt.GetZ(), spExpected->GetBasePt().GetZ()));
                }
            }
        }

    // Nothing near an unextended line, and no plan position: none.
    spWinding->SetExtensionsUsed(false);
    EXPECT_FALSE(MakeHillyLine()->ProjectPointToNearest(At(-5, 1)));
    EXPECT_FALSE(MakeHillyLine()->ProjectToNearestInPlan(At(-5, 1).GetX(), At(-5, 1).GetY()));
    EXPECT_FALSE(spWinding->ProjectPointToNearest(At(UNDEFINED, 1)));
    EXPECT_FALSE(spWinding->ProjectToNearestInPlan(10, UNDEFINED));
    EXPECT_FALSE(spWinding->ProjectToNearestInPlan(std::numeric_limits<double>::infinity(), 1));
}

TEST(Stringline, OutsideACornerTheFootIsTheCorner)
{
    for (const double dSide : {1.0, -1.0}) {
        const StringlinePtrC spLine = MakeLine(Through({At(0, 0), At(10, 0), At(10, 10 * dSide)}));
        // The point lies past the end of the first straight and before the start of the second, so
        // neither has a foot square to it. The corner is given once, sqrt(9 + 16) = 5 away: on the
        // right of a left turn, on the left of a right one.
        const ProjectionCollectionC aspFeet = spLine->ProjectPointToCurve(At(13, -4 * dSide));
        ASSERT_EQ(GetMillimetres(aspFeet), std::vector<long>{10000});
        EXPECT_NEAR(aspFeet[0]->GetOffset(ALN_Horizontal).GetDbl(), 5 * dSide, 1e-7);
        EXPECT_EQ(aspFeet[0]->GetPoint(), At(13, -4 * dSide));
    }
}

TEST(Stringline, NothingSlipsThroughACrackOrPastARoundedEnd)
{
    const auto spCurve = Through({At(0, 0), At(10, 0)});
    // Leaves a crack of 2 mm between the straights; 10.001 is its middle, and the other two places
    // lie 0.8 mm past the ends. Although the extensions are off, each must give exactly one foot
    // and one crossing.
    spCurve->AddSegment(GMP::LineC(At(10.002, 0), At(20, 0)));
    const StringlinePtrC spLine = MakeLine(spCurve);
    for (const double dX : {-0.0008, 10.001, 20.0008}) {
        ASSERT_EQ(spLine->ProjectPointToCurve(At(dX, 3)).size(), 1U) << dX;
        EXPECT_NEAR(spLine->ProjectPointToCurve(At(dX, 3))[0]->GetOffset(ALN_Horizontal).GetDbl(), -3, 1e-7);
        ASSERT_EQ(spLine->Intersect({At(dX, 3), PI / 2, 1}).size(), 1U) << dX;
        EXPECT_EQ(spLine->IntersectNearest({At(dX, 3), PI / 2, 1})->GetExtStatus(ALN_Horizontal), EXT_None);
    }
}

TEST(Stringline, ExtensionsAreASwitch)
{
    const StringlinePtrC spLine = MakeHillyLine();
    // While the switch is off, a place beyond the ends gives an empty list, a null or an invalid
    // value, depending on the call.
    EXPECT_TRUE(spLine->ProjectPointToCurve(At(-5, 1)).IsEmpty());
    EXPECT_FALSE(spLine->Evaluate(301));
    EXPECT_FALSE(spLine->GetChainage(-5).IsChainageValid());
    EXPECT_FALSE(spLine->GetDistance(ChainageC(301, 0)).IsValid());
    // The profile starts at 20, so there is no height at 10. Without extensions the stretch before
    // it counts as a gap; with them it is the extension at the start.
    EXPECT_EQ(spLine->Evaluate(10)->GetExtStatus(ALN_Vertical), EXT_Gap);
    EXPECT_FALSE(spLine->Evaluate(10)->GetBasePt().HasHeight());

    spLine->SetExtensionsUsed(true);
    const ProjectionPtrC spBefore = spLine->ProjectPointToCurve(At(-5, 1)).GetItem(0);
    ASSERT_TRUE(spBefore);
    EXPECT_EQ(spBefore->GetDistance2D(), -5.0);
    EXPECT_EQ(spBefore->GetExtStatus(ALN_Horizontal), EXT_Start);
    EXPECT_EQ(spBefore->GetExtStatus(ALN_Vertical), EXT_Start);
    // The +4 % grade runs back from (20, 10): 10 - 25 * 0.04 = 9.
    EXPECT_NEAR(spBefore->GetBasePt().GetZ(), 9, 1e-9);
    // A chainage past the end, given without its scope, lies on the extension.
    EXPECT_EQ(spLine->GetScopes(310).size(), 1U);
    EXPECT_NEAR(spLine->GetDistance(ChainageC(310)).GetDbl(), 310, 1e-9);
    // At 290 the line still runs while the profile has ended, so each alignment has a status of
    // its own. The extension of the profile counts as an element that starts at 280.
    EXPECT_EQ(spLine->Evaluate(290)->GetExtStatus(ALN_Horizontal), EXT_None);
    EXPECT_EQ(spLine->Evaluate(290)->GetInfo()->GetStartDistance(ALN_Vertical), 280.0);
    EXPECT_EQ(spLine->IntersectNearest({At(400, 7), PI / 2, 1})->GetExtStatus(ALN_Horizontal), EXT_End);
    // A cut from 20 m up meets the line at 150, where the grade of -2 % has come down to 12.2: 7.8 above it.
    const IntersectionPtrC spAbove = spLine->IntersectNearest({At(150, 5, 20), -PI / 2, 1});
    ASSERT_TRUE(spAbove);
    EXPECT_NEAR(spAbove->GetOffset(ALN_Vertical).GetDbl(), 7.8, 1e-9);
    // Slanting cuts meet the extensions where their own straight crosses them, ahead or behind.
    const IntersectionPtrC spBeyond = spLine->IntersectNearest({At(330, -10), PI / 3, 1});
    ASSERT_TRUE(spBeyond);
    // From 10 m south the cut rises at 60 degrees: it goes 10 / tan(60°) = 5.774 m east and 11.547
    // m along itself until it meets the extension.
    EXPECT_NEAR(spBeyond->GetDistance2D().GetDbl(), 330 + 10 / std::tan(PI / 3), 1e-9);
    EXPECT_NEAR(spBeyond->GetCutDistance().GetDbl(), 10 / std::sin(PI / 3), 1e-9);
    // This cut points up and away from the line, which therefore lies behind it. The cut distance
    // is negative, -8.083, and the crossing is at -20 + 4.041 = -15.959.
    const IntersectionPtrC spAhead = spLine->IntersectNearest({At(-20, 7), 2 * PI / 3, 1});
    ASSERT_TRUE(spAhead);
    EXPECT_EQ(spAhead->GetExtStatus(ALN_Horizontal), EXT_Start);
    EXPECT_NEAR(spAhead->GetDistance2D().GetDbl(), -20 + 7 / std::tan(PI / 3), 1e-9);
    EXPECT_NEAR(spAhead->GetCutDistance().GetDbl(), -7 / std::sin(PI / 3), 1e-9);

    // A cut that meets the design behind as far away as an extension ahead takes the design. The line turns north at
    // (10, 0); from (7, 6) the cut meets it at (4, 0), and the end's extension at (10, 12), both sqrt(45) away.
    const StringlinePtrC spCorner = MakeLine(Through({At(0, 0), At(10, 0), At(10, 10)}));
    spCorner->SetExtensionsUsed(true);
    const IntersectionPtrC spTie = spCorner->IntersectNearest({At(7, 6), std::atan2(6.0, 3.0), 1});
    ASSERT_TRUE(spTie);
    EXPECT_EQ(spTie->GetExtStatus(ALN_Horizontal), EXT_None);
    EXPECT_NEAR(spTie->GetDistance2D().GetDbl(), 4, 1e-9);
}

// A profile that ends on a crest runs on along its end grade: there the vertical element has no radius.
TEST(Stringline, BeyondACrestTheProfileHasNoRadius)
{
    const auto spCurve = GMP::MakeCounted<GMP::Polyline3DC>();
    spCurve->AddSegment(GMP::LineC(At(0, 0), At(200, 0)));
    GMP::Parabola2C oCrest;
    // The crest fills the whole profile, from +2 % to -2 %, so no straight grade follows it that
    // could supply the extension.
    oCrest.Create({0, 10}, {50, 11}, {100, 10}, 100);
    spCurve->GetVerticalAlignment().AddSegment(oCrest);
    const StringlinePtrC spLine = MakeLine(spCurve);
    spLine->SetExtensionsUsed(true);
    EXPECT_TRUE(spLine->Evaluate(50)->GetRadius(ALN_Vertical).IsValid());
    const ProjectionPtrC spBeyond = spLine->Evaluate(150);
    EXPECT_EQ(spBeyond->GetExtStatus(ALN_Vertical), EXT_End);
    EXPECT_FALSE(spBeyond->GetRadius(ALN_Vertical).IsValid());
}

/// Beyond a curved end, whether arc or transition, the extension is straight: it has no radius.
TEST(Stringline, AnExtensionHasNoRadius)
{
    for (const bool bArc : {true, false}) {
        SCOPED_TRACE(bArc ? "arc" : "transition");
        const auto spCurve = Through({At(0, 0), At(30, 0)});
        if (bArc)
            AddArc(*spCurve, 50, 0.4);
        else
            AddTransition<GMP::ClothoidC>(*spCurve, 200, 100, 40, true);
        const StringlinePtrC spLine = MakeLine(spCurve);
        spLine->SetExtensionsUsed(true);
        const double dEnd = spLine->GetLength();
        // The arc ends at 30 + 50 * 0.4 = 50 m, the transition at 30 + 40 = 70 m. The end itself
        // still belongs to the curved element and has its end radius; only beyond it is there
        // none.
        EXPECT_NEAR(spLine->Evaluate(dEnd)->GetRadius(ALN_Horizontal).GetDbl(), bArc ? 50 : 100, 1e-6);
        const ProjectionPtrC spBeyond = spLine->Evaluate(dEnd + 10);
        ASSERT_TRUE(spBeyond);
        EXPECT_EQ(spBeyond->GetExtStatus(ALN_Horizontal), EXT_End);
        EXPECT_FALSE(spBeyond->GetRadius(ALN_Horizontal).IsValid());
    }
}

TEST(Stringline, HeightsGradesAndTheOffsetSquareToThem)
{
    const StringlinePtrC spLine = MakeHillyLine();
    const ProjectionPtrC spCrest = spLine->Evaluate(100);
    // Midway, a parabola lies a eighth of grade change times length below the point where the
    // grades meet: 0.06 * 80 / 8 = 0.6, so 12.6. The grade there is the mean of +4 % and -2 %,
    // which is 1 %.
    EXPECT_NEAR(spCrest->GetBasePt().GetZ(), 13.2 - 0.06 * 80 / 8, 1e-9);
    EXPECT_NEAR(std::tan(spCrest->GetDirection(ALN_Vertical).GetDbl()), 0.01, 1e-12);
    // The radius of curvature of a parabola grows with its slope: 80 / 0.06 = 1333.3 where it is
    // level, times (1 + 0.01 * 0.01) to the power of 1.5 here.
    EXPECT_NEAR(spCrest->GetRadius(ALN_Vertical).GetDbl(), 80 / 0.06 * std::pow(1.0001, 1.5), 1e-6);
    EXPECT_EQ(spCrest->GetElementType(ALN_Vertical), ET_Parabola);
    EXPECT_EQ(spCrest->GetElementDistance(ALN_Vertical), 40.0);
    EXPECT_EQ(spLine->Evaluate(210)->GetExtStatus(ALN_Vertical), EXT_Gap);
    EXPECT_FALSE(spLine->Evaluate(210)->GetBasePt().HasHeight());
    EXPECT_NEAR(spLine->Evaluate(200)->GetBasePt().GetZ(), 11.2, 1e-9);
    // GetVerticalElement reports the gap as soon as 0.00001 past 200, whereas Evaluate lets the
    // grade hold for up to a millimetre, as AGradeHoldsToAMillimetreIntoAGap shows.
    EXPECT_EQ(spLine->GetVerticalElement(200.00001).eStatus, EXT_Gap);
    // Each offset on its own axis: 2 m to the right of a line that runs east is south of it, and 0.5 m above it.
    const GMP::Point3DC oBeside = spLine->Evaluate(100, 2.0, 0.5)->GetPoint();
    EXPECT_NEAR(oBeside.GetY(), NORTH - 2, 1e-7);
    EXPECT_NEAR(oBeside.GetZ(), 13.2 - 0.06 * 80 / 8 + 0.5, 1e-9);

    // At 170 the grade has a height of 11.2 + 30 * 0.02 = 11.8, so the point is 3 m above it
    // plumb.
    const ProjectionPtrC spFoot = spLine->ProjectPointToCurve(At(170, 2, 14.8)).at(0);
    EXPECT_NEAR(spFoot->GetDirection(ALN_Vertical).GetDbl(), -std::atan(0.02), 1e-12);
    EXPECT_NEAR(spFoot->GetOffset(ALN_Vertical).GetDbl(), 3, 1e-9);
    // BAS_Perp measures square to the grade, which shortens the 3 m by the cosine of the slope.
    // Its foot differs too: above a falling grade it lies further back, here by 3 * 0.02 / 1.0004
    // = 0.06 m.
    EXPECT_NEAR(spFoot->GetOffset(ALN_Vertical, BAS_Perp).GetDbl(), 3 / std::sqrt(1.0004), 1e-7);
    // The point of the result is the one projected: 3 m above the grade plumb, not square to it.
    EXPECT_NEAR(spFoot->GetPoint().GetZ(), 14.8, 1e-9);
    EXPECT_NEAR(spFoot->GetDistance2D(BAS_Perp).GetDbl(), 170 - 3 * 0.02 / 1.0004, 1e-6);
    EXPECT_FALSE(spLine->ProjectPointToCurve(At(170, 2)).at(0)->GetOffset(ALN_Vertical).IsValid());
}

/// Grades of very different lengths, some packed within a centimetre: every distance finds its own, also a
/// micrometre either side of a joint.
TEST(Stringline, AProfileOfUnevenGradesFindsTheGradeOfEveryDistance)
{
    const std::vector<std::pair<double, double>> aoVertices{{10.0, 101.5},   {10.004, 101.7}, {10.5, 99.0},
                                                            {11.0, 99.25},   {1500.0, 130.0}, {1500.3, 130.6},
                                                            {1500.6, 129.9}, {2990.0, 87.125}};
    const auto spCurve = GMP::MakeCounted<GMP::Polyline3DC>();
    spCurve->AddSegment(GMP::LineC(At(0, 0), At(3000, 0)));
    for (std::size_t i = 1; i < aoVertices.size(); ++i)
        spCurve->GetVerticalAlignment().AddSegment(GMP::LineC({aoVertices[i - 1].first, aoVertices[i - 1].second},
                                                              {aoVertices[i].first, aoVertices[i].second}));
    const StringlinePtrC spLine = MakeLine(spCurve);

    std::vector<double> adDistances;
    for (double dDistance = 10.0; dDistance < 2990.0; dDistance += 0.37)
        adDistances.push_back(dDistance);
    // The first and last vertices are left out, since a micrometre to one side of them would lie
    // outside the profile.
    for (std::size_t i = 1; i + 1 < aoVertices.size(); ++i)
        adDistances.insert(adDistances.end(), {aoVertices[i].first - 1e-6, aoVertices[i].first + 1e-6});
    for (const double dDistance : adDistances) {
        // Finds the first vertex beyond the distance; the one before it starts the grade. The
        // distances stay from 10 to below 2990, so both exist. For 10.37 the grade runs from
        // 10.004 to 10.5, and the height is 101.7 - 2.7 * 0.366 / 0.496 = 99.708.
        const auto itAfter = std::ranges::upper_bound(aoVertices, dDistance, {}, &std::pair<double, double>::first);
        const auto& [dFrom, dLow] = *(itAfter - 1);
        const auto& [dTo, dHigh] = *itAfter;
        const ProjectionPtrC spPlace = spLine->Evaluate(dDistance);
        ASSERT_TRUE(spPlace);
        EXPECT_NEAR(spPlace->GetBasePt().GetZ(), dLow + (dHigh - dLow) * (dDistance - dFrom) / (dTo - dFrom), 1e-9)
            << dDistance;
        EXPECT_NEAR(spPlace->GetInfo()->GetStartDistance(ALN_Vertical).GetDbl(), dFrom, 1e-12) << dDistance;
    }
}

/// Within a millimetre of either end of a gap in the profile, the grade beside it holds.
TEST(Stringline, AGradeHoldsToAMillimetreIntoAGap)
{
    const auto spCurve = GMP::MakeCounted<GMP::Polyline3DC>();
    spCurve->AddSegment(GMP::LineC(At(0, 0), At(300, 0)));
    GMP::Polyline2DC& oProfile = spCurve->GetVerticalAlignment();
    oProfile.AddSegment(GMP::LineC({0, 3}, {50, 3.8}));
    oProfile.AddSegment(GMP::LineC({50, 3.8}, {100, 4}));
    oProfile.AddSegment(GMP::LineC({120, 5}, {200, 7.4}));
    oProfile.AddSegment(GMP::LineC({200, 7.4}, {300, 5.4}));
    const StringlinePtrC spLine = MakeLine(spCurve);
    // An undefined height marks the case that expects a gap. Just past 100 the grade of 0.2 / 50 =
    // 0.004 goes on; just before 120 the next one, 2.4 / 80 = 0.03, is run backwards. At 110 the
    // element is the gap itself, which starts at 100.
    const struct {
        double dDistance;
        double dHeight;
        double dElementStart;
    } aCases[] = {{100.0005, 4 + 0.0005 * 0.004, 50}, {119.9995, 5 - 0.0005 * 0.03, 120}, {110, UNDEFINED, 100}};
    for (const auto& oCase : aCases) {
        const ProjectionPtrC spPlace = spLine->Evaluate(oCase.dDistance);
        ASSERT_TRUE(spPlace);
        if (IsUndefined(oCase.dHeight))
            EXPECT_EQ(spPlace->GetExtStatus(ALN_Vertical), EXT_Gap);
        else
            EXPECT_NEAR(spPlace->GetBasePt().GetZ(), oCase.dHeight, 1e-9) << oCase.dDistance;
        EXPECT_EQ(spPlace->GetInfo()->GetStartDistance(ALN_Vertical), oCase.dElementStart) << oCase.dDistance;
    }
}

/// A profile element that lies within the stretch already reached is left out; one that reaches beyond it counts
/// from there.
TEST(Stringline, AProfileElementThatRepeatsAStretchIsLeftOut)
{
    const auto spCurve = GMP::MakeCounted<GMP::Polyline3DC>();
    spCurve->AddSegment(GMP::LineC(At(0, 0), At(300, 0)));
    GMP::Polyline2DC& oProfile = spCurve->GetVerticalAlignment();
    oProfile.AddSegment(GMP::LineC({0, 1}, {100, 2}));
    // Lies within 0 to 100, which is already covered. If it were used, the height at 50 would be
    // 5.75 instead of 1.5.
    oProfile.AddSegment(GMP::LineC({20, 5}, {60, 6}));
    oProfile.AddSegment(GMP::LineC({100, 2}, {200, 4}));
    // Overlaps the grade before it up to 200 and so counts from there, yet along its own slope: at
    // 225 its height is 3 - 75 * 0.01 = 2.25.
    oProfile.AddSegment(GMP::LineC({150, 3}, {250, 2}));
    const StringlinePtrC spLine = MakeLine(spCurve);
    std::vector<std::pair<double, double>> aoElements;
    for (const ElementC& oElement : spLine->GetElements(ALN_Vertical))
        aoElements.emplace_back(oElement.dStart, oElement.GetEnd());
    EXPECT_EQ(aoElements, (std::vector<std::pair<double, double>>{{0, 100}, {100, 200}, {200, 250}}));
    EXPECT_NEAR(spLine->Evaluate(50)->GetBasePt().GetZ(), 1.5, 1e-9);
    EXPECT_NEAR(spLine->Evaluate(150)->GetBasePt().GetZ(), 3, 1e-9);
    EXPECT_NEAR(spLine->Evaluate(225)->GetBasePt().GetZ(), 2.25, 1e-9);
}

TEST(Stringline, ALineWithoutProfileTakesTheHeightsOfItsVertices)
{
    const StringlinePtrC spLine = MakeLine(Through({At(0, 0, 1), At(10, 0, 3), At(20, 0)}));
    // Heights run evenly between vertices: 1 + 2 * 2.5 / 10 = 1.5. The second straight has a
    // height at one end only, and so has none at 15. Where no vertex has a height, the vertical
    // status is EXT_Invalid.
    EXPECT_NEAR(spLine->Evaluate(2.5)->GetBasePt().GetZ(), 1.5, 1e-12);
    EXPECT_FALSE(spLine->Evaluate(15)->GetBasePt().HasHeight());
    EXPECT_EQ(MakeLine(Through({At(0, 0), At(1, 0)}))->Evaluate(0.5)->GetExtStatus(ALN_Vertical), EXT_Invalid);

    // Two paths 10 apart, the second from chainage 20: no height across the gap, and a point square to the first one's
    // end has its foot there.
    const auto spPaths = Through({At(0, 0, 1), At(10, 0, 3)});
    spPaths->AddSegment(GMP::LineC(At(20, 0, 5), At(30, 0, 7)));
    const StringlinePtrC spApart = MakeLine(spPaths, {.adPartStations = {0, 20}});
    // The stations put the gap from 10 to 20 and the second path from 20 to 30, so 25 is halfway
    // between the heights 5 and 7.
    EXPECT_FALSE(spApart->Evaluate(15)->GetBasePt().HasHeight());
    EXPECT_NEAR(spApart->Evaluate(25)->GetBasePt().GetZ(), 6, 1e-12);
    const ProjectionCollectionC aspFeet = spApart->ProjectPointToCurve(At(10, 1));
    ASSERT_EQ(aspFeet.size(), 1U);
    EXPECT_EQ(aspFeet[0]->GetExtStatus(ALN_Horizontal), EXT_None);
    EXPECT_NEAR(aspFeet[0]->GetDistance2D().GetDbl(), 10, 1e-9);
}

TEST(Stringline, AJointStaysOnTheElementProbedBefore)
{
    const StringlinePtrC spLine = MakeWindingLine();
    std::vector<ElementTypeE> aeTypes;
    for (const ElementC& oElement : spLine->GetElements(ALN_Horizontal))
        aeTypes.push_back(oElement.eType);
    EXPECT_EQ(aeTypes, (std::vector{ET_Straight, ET_ClothoidIn, ET_Arc, ET_PartialBlossOut, ET_CubicOut, ET_Arc,
                                    ET_None, ET_Multipoint}));

    // Element 5 is the arc that follows the 70 m transition and starts at 380. Asked for by
    // itself, a joint belongs to the element that starts there; given the info of a place just
    // before it, Evaluate stays on the element that ends there.
    const double dJoint = spLine->GetElements(ALN_Horizontal)[5].dStart;
    EXPECT_EQ(spLine->Evaluate(dJoint)->GetElementType(ALN_Horizontal), ET_Arc);
    const ProjectionPtrC spEnd = spLine->Evaluate(dJoint, spLine->Evaluate(dJoint - 1e-6)->GetInfo());
    EXPECT_EQ(spEnd->GetElementType(ALN_Horizontal), ET_CubicOut);
    // The transition runs out into a straight, so it has no radius at its end.
    EXPECT_FALSE(spEnd->GetRadius(ALN_Horizontal).IsValid());
    EXPECT_EQ(spLine->Evaluate(580)->GetExtStatus(ALN_Horizontal), EXT_Gap);

    // So does a joint of the profile: the grade that ends at the crest's start, not the crest.
    const StringlinePtrC spHilly = MakeHillyLine();
    // The first grade runs from 20 to 60, hence the element distance of 40. Without the info from
    // 59, the same distance falls on the crest, at its start.
    const ProjectionPtrC spGradeEnd = spHilly->Evaluate(60, spHilly->Evaluate(59)->GetInfo());
    EXPECT_EQ(spGradeEnd->GetInfo()->GetStartDistance(ALN_Vertical), 20.0);
    EXPECT_EQ(spGradeEnd->GetElementDistance(ALN_Vertical), 40.0);
    EXPECT_NE(spGradeEnd->GetElementType(ALN_Vertical), ET_Parabola);
    EXPECT_EQ(spHilly->Evaluate(60)->GetElementType(ALN_Vertical), ET_Parabola);
    EXPECT_EQ(spLine->Evaluate(650)->GetInfo()->GetElement(ALN_Horizontal).ulPathIndex, 1U);

    // A point square to a tangent point has its foot on the element that starts there, as the joint itself has.
    const double dTangentPoint = spLine->GetElements(ALN_Horizontal)[1].dStart;
    const GMP::Point3DC oBeside = spLine->Evaluate(dTangentPoint, 5.0)->GetPoint();
    EXPECT_EQ(spLine->ProjectPointToNearest(oBeside)->GetElementType(ALN_Horizontal), ET_ClothoidIn);
}

TEST(Stringline, EquationsMakeScopes)
{
    // Shifted, the scopes are 110 to 210, 160 to 310 and 510 to 560.
    const StringlinePtrC spLine = MakeLine(Through({At(0, 0), At(300, 0)}),
                                           {.dStart = 100, .aoEquations = {{200, 150}, {300, 500}}, .dShift = 10});
    // 100 m along is the first equation itself, which reads as the station ahead, 160 in scope 1.
    // The second is at 250 m, so 260 m is 10 past it: 520 in scope 2.
    EXPECT_EQ(spLine->GetChainage(100), ChainageC(160, 1));
    EXPECT_EQ(spLine->GetChainage(260), ChainageC(520, 2));
    // The station back, 210 in scope 0, still leads to the equation. A chainage of 300 needs no
    // scope, because scope 1 alone holds it: 100 + (300 - 160) = 240.
    EXPECT_EQ(spLine->GetDistance(ChainageC(210, 0)), 100.0);
    EXPECT_EQ(spLine->GetDistance(ChainageC(180, 1)), 120.0);
    EXPECT_EQ(spLine->GetDistance(ChainageC(300)), 240.0);
    // None of these has a single place: 180 lies in scopes 0 and 1, 400 in none, 250 is past the
    // end of scope 0, there is no scope 7, and the last is empty.
    for (const ChainageC& oNowhere :
         {ChainageC(180), ChainageC(400), ChainageC(250, 0), ChainageC(250, 7), ChainageC()})
        EXPECT_FALSE(spLine->GetDistance(oNowhere).IsValid()) << oNowhere.GetDbl();

    const CollectionC<ScopeC> aoScopes = spLine->GetScopes(180);
    ASSERT_EQ(aoScopes.size(), 2U);
    // Nothing comes before the first scope, so it has no chainage back; that of the second is
    // where the first ends, 210.
    EXPECT_FALSE(aoScopes[0].oBack.IsChainageValid());
    EXPECT_EQ(aoScopes[1].oBack.GetDbl(), 210);
    EXPECT_EQ(aoScopes[1].oEnd.GetDbl(), 310);
    EXPECT_EQ(spLine->GetChainageInfo()->oMinimum.GetDbl(), 110);
    EXPECT_EQ(spLine->GetChainageInfo()->oEnd, ChainageC(560, 2));

    // An equation back below an earlier chainage: the highest is where the first stretch ends, not the last.
    const StringlinePtrC spBack = MakeLine(Through({At(0, 0), At(200, 0)}), {.aoEquations = {{150, 50}}});
    // Scope 0 runs from 0 to 150 and scope 1 from 50 to 100, so the end of the line is not its
    // highest chainage.
    EXPECT_EQ(spBack->GetChainageInfo()->oMaximum, ChainageC(150, 0));
    EXPECT_EQ(spBack->GetChainageInfo()->oMinimum, ChainageC(0, 0));
    EXPECT_EQ(spBack->GetChainageInfo()->oEnd, ChainageC(100, 1));
    // With extensions, 80 lies before the start, 100, on an extension, and on the line past the equation back to 50:
    // only the line counts.
    const StringlinePtrC spReach =
        MakeLine(Through({At(0, 0), At(200, 0)}), {.dStart = 100, .aoEquations = {{150, 50}}});
    spReach->SetExtensionsUsed(true);
    const CollectionC<ScopeC> aoReached = spReach->GetScopes(80);
    // A second scope in this list would make 80 ambiguous, as 180 is above.
    ASSERT_EQ(aoReached.size(), 1U);
    EXPECT_EQ(aoReached[0].unId, 1U);

    // Two equations back, to 30 and then to 60: the least chainage is the first one's 30.
    const StringlinePtrC spTwice =
        MakeLine(Through({At(0, 0), At(200, 0)}), {.dStart = 100, .aoEquations = {{150, 30}, {120, 60}}});
    // The scopes run from 100 to 150, 30 to 120 and 60 to 120, which add up to 50 + 90 + 60 = 200
    // m.
    EXPECT_EQ(spTwice->GetChainageInfo()->oMinimum, ChainageC(30, 1));
    // An equation right at the start: the line is stationed from its ahead station.
    const StringlinePtrC spAhead =
        MakeLine(Through({At(0, 0), At(100, 0)}), {.dStart = 100, .aoEquations = {{100, 500}}});
    // No empty scope is left in front of the equation: the numbering starts at 0 with station 500.
    EXPECT_EQ(spAhead->GetChainage(40), ChainageC(540, 0));
}

TEST(Stringline, APathThatStartsAtALowerStationOpensAScope)
{
    const auto spCurve = Through({At(0, 0), At(100, 0)});
    spCurve->AddSegment(GMP::LineC(At(150, 0), At(200, 0)));
    // The first path runs from 500 to 600 and the second starts again at 20, lower than where the
    // first ended, so a new scope opens. A foot 10 m into the second path is at 30 in scope 1.
    const StringlinePtrC spLine = MakeLine(spCurve, {.adPartStations = {500, 20}});
    EXPECT_EQ(spLine->GetChainage(spLine->ProjectPointToCurve(At(160, 1)).at(0)->GetDistance2D()), ChainageC(30, 1));
    EXPECT_EQ(spLine->ProjectPointToCurve(At(120, 1)).at(0)->GetExtStatus(ALN_Horizontal), EXT_Gap);

    // A third path from 250, at 90: past the jump back to 20, the second path ends at 70, so a gap of 20 leads to it,
    // in the same scope.
    spCurve->AddSegment(GMP::LineC(At(250, 0), At(300, 0)));
    // The curve has grown by a path, so a new line is made from it, with one start station for
    // each path.
    const StringlinePtrC spThree = MakeLine(spCurve, {.adPartStations = {500, 20, 90}});
    EXPECT_EQ(spThree->GetChainage(spThree->ProjectPointToCurve(At(260, 1)).at(0)->GetDistance2D()), ChainageC(100, 1));
    EXPECT_EQ(spThree->ProjectPointToCurve(At(220, 1)).at(0)->GetExtStatus(ALN_Horizontal), EXT_Gap);
    // The gap belongs to the path before it.
    EXPECT_EQ(spThree->ProjectPointToCurve(At(220, 1)).at(0)->GetInfo()->GetElement(ALN_Horizontal).ulPathIndex, 1U);

    // A fourth path from 350, after jumps back at the second and the third path, to 20 and to 10: the third ends at 60,
    // the fourth starts at 40, back once more, so 10 m into it is 50 in a fourth scope.
    spCurve->AddSegment(GMP::LineC(At(350, 0), At(400, 0)));
    const StringlinePtrC spFour = MakeLine(spCurve, {.adPartStations = {500, 20, 10, 40}});
    EXPECT_EQ(spFour->GetChainage(spFour->ProjectPointToCurve(At(360, 1)).at(0)->GetDistance2D()), ChainageC(50, 3));
}

/// Two paths that meet in plan, the second stationed 30 on from where the first ends: the 30 between them are a gap.
TEST(Stringline, PathsThatMeetWithAJumpAheadInTheirStationsHaveAGapBetween)
{
    const auto spCurve = Through({At(0, 0), At(100, 0)});
    // Added as a path of its own, because it starts exactly where the first one ends and has to be
    // stationed separately.
    GMP::PathC oSecond;
    oSecond.AddSegment(GMP::LineC(At(100, 0), At(200, 0)));
    spCurve->AddPath(oSecond);
    const StringlinePtrC spLine = MakeLine(spCurve, {.adPartStations = {500, 630}});
    // A jump ahead opens no scope. The first path ends at 600, the gap leads to 630, and 50 m into
    // the second path is 680, still in scope 0. Along the line the gap runs from 100 to 130, so
    // 115 lies in it and 95 does not.
    EXPECT_EQ(spLine->GetChainage(spLine->ProjectPointToCurve(At(150, 1)).at(0)->GetDistance2D()), ChainageC(680, 0));
    EXPECT_EQ(spLine->Evaluate(115)->GetExtStatus(ALN_Horizontal), EXT_Gap);
    EXPECT_NE(spLine->Evaluate(95)->GetExtStatus(ALN_Horizontal), EXT_Gap);
}

TEST(Stringline, DegenerateInputGivesNothing)
{
    // A curve of no length is accepted, as MakeLine checks, but the line stays empty, and the
    // queries give null or an empty list.
    const StringlinePtrC spDot = MakeLine(Through({At(1, 1), At(1, 1)}));
    EXPECT_TRUE(spDot->IsEmpty());
    EXPECT_FALSE(spDot->Evaluate(0));
    EXPECT_FALSE(spDot->GetChainageInfo());
    EXPECT_TRUE(spDot->ProjectPointToCurve(At(1, 1)).IsEmpty());

    const StringlinePtrC spLine = MakeWindingLine();
    // With the extensions on, lying beyond the ends is no reason to give nothing. What follows
    // must fail because of the input itself: a distance that is undefined or infinite, a point
    // without a northing, a cut without length.
    spLine->SetExtensionsUsed(true);
    EXPECT_FALSE(spLine->Evaluate(ValueC()));
    EXPECT_FALSE(spLine->Evaluate(1.0 / ValueC(0)));
    EXPECT_TRUE(spLine->ProjectPointToCurve({EAST, UNDEFINED}).IsEmpty());
    EXPECT_TRUE(spLine->Intersect({At(1, 1), At(1, 1)}).IsEmpty());
    EXPECT_TRUE(spLine->Intersect({}).IsEmpty());
    // A curve that cannot be taken leaves the line empty, not as it was.
    EXPECT_FALSE(spLine->SetGeometry(nullptr));
    EXPECT_TRUE(spLine->IsEmpty());
    EXPECT_FALSE(spLine->Evaluate(50));
    EXPECT_FALSE(spLine->GetChainageInfo());
}

} // namespace
} // namespace KSN
