/*
 * Checks how vertical straights, curves and parabolas are computed from a start point and the
 * values that the chosen method reads. A test takes a prepared input, sets the fields of its
 * method and compares the result code, the end point and the radius or K. Several tests change one
 * input step by step, so a field set earlier still applies further down. Grades go in as angles,
 * while a finished parabola gives them back as plain ratios.
 */
#include "GMP_Parabola2.hpp"
#include "KVE_VtAlignment.hpp"
#include "MAT_Angle.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace KVE {
namespace {

/// The grade angle of a grade in per cent: from the upward vertical, π/2 level.
double Grade(double dPercent)
{
    // A rise gives less than π/2 and a fall more: 2 per cent is about 1.5508, -1 per cent about
    // 1.5808.
    return MAT::HALF_PI - std::atan(dPercent / 100.0);
}

// All inputs start at chainage 100 and height 50, so the expected ends below are 100 plus the run
// and 50 plus the rise.
VtInputC Input(int nMethod)
{
    VtInputC oInput;
    oInput.nMethod = nMethod;
    oInput.dStartX = 100.0;
    oInput.dStartHeight = 50.0;
    return oInput;
}

TEST(VerticalStraight, EndsByTheMethodsLengthGradeOrEndChainage)
{
    VtInputC oInput = Input(VM_LengthGrade);
    oInput.dLength = 100.0;
    oInput.dGrade = Grade(2.0);
    VtResultC oResult = ComputeVtStraight(oInput);
    EXPECT_EQ(oResult.eCode, VtResultC::VR_Ok);
    // The length counts along the chainage and not along the slope: 100 at 2 per cent ends at
    // exactly 200, having risen by 2.
    EXPECT_NEAR(oResult.oEnd.GetX(), 200.0, 1e-9);
    EXPECT_NEAR(oResult.oEnd.GetY(), 52.0, 1e-9);

    oInput.dGrade = MAT::HALF_PI;
    EXPECT_NEAR(ComputeVtStraight(oInput).oEnd.GetY(), 50.0, 1e-9);
    // Straight up there is no run to rise over.
    oInput.dGrade = 0.0;
    EXPECT_NEAR(ComputeVtStraight(oInput).oEnd.GetY(), 50.0, 1e-9);

    oInput = Input(VM_ChainageHeight);
    // This method takes the end point as given and needs no grade.
    oInput.dEndX = 180.0;
    oInput.dEndHeight = 49.0;
    oResult = ComputeVtStraight(oInput);
    EXPECT_NEAR(oResult.oEnd.GetX(), 180.0, 1e-9);
    EXPECT_NEAR(oResult.oEnd.GetY(), 49.0, 1e-9);

    oInput = Input(VM_ChainageGrade);
    oInput.dGrade = Grade(-1.0);
    // A design file keeps no element shorter than 1 mm.
    oInput.dEndX = 100.0009;
    EXPECT_EQ(ComputeVtStraight(oInput).eCode, VtResultC::VR_NotBeyondStart);
    // The limit itself is accepted. The fall over this run is 0.001 * 0.01 = 0.00001.
    oInput.dEndX = 100.001;
    oResult = ComputeVtStraight(oInput);
    EXPECT_EQ(oResult.eCode, VtResultC::VR_Ok);
    EXPECT_NEAR(oResult.oEnd.GetY(), 50.0 - 0.00001, 1e-9);
}

TEST(VerticalCurve, ByLengthAndGradesIsACrestOrASag)
{
    struct {
        double dLength, dIn, dOut;
        bool bCrest;
        double dRadius, dRise;
    } const aCases[] = {{100.0, 2.0, -1.0, true, 3333.833, 0.49989}, {80.0, -3.0, 1.0, false, 2000.700, -0.79968}};
    for (const auto& oCase : aCases) {
        VtInputC oInput = Input(VM_LengthGrades);
        oInput.dLength = oCase.dLength;
        oInput.dGrade = Grade(oCase.dIn);
        oInput.dGradeOut = Grade(oCase.dOut);
        const VtResultC oResult = ComputeVtCurve(oInput);
        // The change of grade decides: from 2 down to -1 is a crest, from -3 up to 1 a sag.
        EXPECT_EQ(oResult.bCrest, oCase.bCrest) << oCase.dIn;
        // The radius is the length over the difference of the sines of the two slopes: 100 /
        // (0.019996 + 0.0099995) is about 3333.83. It is positive for crest and sag alike.
        EXPECT_NEAR(oResult.dRadius, oCase.dRadius, 0.0005) << oCase.dIn;
        EXPECT_NEAR(oResult.oEnd.GetX(), 100.0 + oCase.dLength, 1e-9);
        EXPECT_NEAR(oResult.oEnd.GetY(), 50.0 + oCase.dRise, 0.000005) << oCase.dIn;

        // The radius and the grades give the same end.
        oInput.nMethod = VM_RadiusGrades;
        // The radius goes in without a sign, so crest or sag must again follow from the grades.
        oInput.dRadius = oResult.dRadius;
        const VtResultC oByRadius = ComputeVtCurve(oInput);
        EXPECT_EQ(oByRadius.bCrest, oCase.bCrest);
        EXPECT_NEAR(oByRadius.oEnd.GetX(), oResult.oEnd.GetX(), 0.0001) << oCase.dIn;
        EXPECT_NEAR(oByRadius.oEnd.GetY(), oResult.oEnd.GetY(), 0.0001) << oCase.dIn;
    }
}

TEST(VerticalCurveAndParabola, EqualGradesAndEndsBeforeTheStartAreRefused)
{
    for (const int nMethod : {VM_LengthGrades, static_cast<int>(VM_RadiusGrades), VM_ChainageGrades}) {
        // The fields for all three methods are filled at once, so that the equal grades are the
        // one reason to refuse.
        VtInputC oInput = Input(nMethod);
        oInput.dLength = 50.0;
        oInput.dRadius = 1000.0;
        oInput.dEndX = 150.0;
        oInput.dGrade = Grade(1.5);
        oInput.dGradeOut = Grade(1.5);
        // Without a change of grade there is nothing to round, and no radius or K could be derived
        // from it.
        EXPECT_EQ(ComputeVtCurve(oInput).eCode, VtResultC::VR_EqualGrades) << nMethod;
        // The method by radius is put to the curve alone.
        if (nMethod != VM_RadiusGrades) {
            EXPECT_EQ(ComputeVtParabola(oInput).eCode, VtResultC::VR_EqualGrades) << nMethod;
        }
    }
    VtInputC oInput = Input(VM_RadiusChainage);
    // The end lies beyond the start, but by just 0.0001, which is still too short.
    oInput.dEndX = 100.0001;
    oInput.dRadius = 1000.0;
    EXPECT_EQ(ComputeVtCurve(oInput).eCode, VtResultC::VR_NotBeyondStart);
    // The end chainage stays at 100.0001. The grades now differ, so the refusal can come only from
    // the length.
    oInput.nMethod = VM_ChainageGrades;
    oInput.dGrade = Grade(1.0);
    oInput.dGradeOut = Grade(-1.0);
    EXPECT_EQ(ComputeVtParabola(oInput).eCode, VtResultC::VR_NotBeyondStart);
    // Less than the shortest element that a design file keeps, by every method that takes an end chainage.
    oInput.dEndX = 100.0009;
    EXPECT_EQ(ComputeVtCurve(oInput).eCode, VtResultC::VR_NotBeyondStart);
    EXPECT_EQ(ComputeVtParabola(oInput).eCode, VtResultC::VR_NotBeyondStart);
    oInput.nMethod = VM_Intersection;
    // The intersection lies between the start and the end at 100.0009, which leaves the short run
    // as the reason to refuse.
    oInput.dPIX = 100.0004;
    oInput.dPIHeight = 50.0;
    oInput.dEndHeight = 50.0;
    EXPECT_EQ(ComputeVtParabola(oInput).eCode, VtResultC::VR_NotBeyondStart);
    oInput.dEndX = 100.001;
    EXPECT_EQ(ComputeVtParabola(oInput).eCode, VtResultC::VR_Ok);
    // An end on the start itself gets the same code as one that is too near.
    oInput.dEndX = 100.0;
    EXPECT_EQ(ComputeVtParabola(oInput).eCode, VtResultC::VR_NotBeyondStart);
}

TEST(VerticalParabola, ByGradesGivesKAndKGivesTheGradesBack)
{
    VtInputC oInput = Input(VM_LengthGrades);
    oInput.dLength = 100.0;
    oInput.dGrade = Grade(2.0);
    oInput.dGradeOut = Grade(-1.0);
    const VtResultC oResult = ComputeVtParabola(oInput);
    EXPECT_TRUE(oResult.bCrest);
    // K is the length over the change of grade: 100 / (-0.01 - 0.02) = -3333.333. A crest
    // therefore has a negative K.
    EXPECT_NEAR(oResult.dK, -3333.333, 0.0005);
    EXPECT_NEAR(oResult.oEnd.GetX(), 200.0, 1e-9);
    // The mean of the two grades acts over the whole length: (0.02 - 0.01) / 2 * 100 = 0.5.
    EXPECT_NEAR(oResult.oEnd.GetY(), 50.5, 1e-9);

    // A crest of K 3333.333 over 100 to the same end: the grades come back within 0.0001.
    VtInputC oByK = Input(VM_KLengthHeight);
    oByK.bCrest = true;
    // K is entered as a positive number, and bCrest supplies the sign that the result carries.
    oByK.dKValue = 3333.333;
    oByK.dLength = 100.0;
    oByK.dEndHeight = 50.5;
    const VtResultC oFromK = ComputeVtParabola(oByK);
    EXPECT_NEAR(oFromK.dK, -3333.333, 1e-9);
    GMP::Parabola2C oParabola;
    // Start, end and K determine the parabola. The chord rises by 0.5 / 100 = 0.005, and half the
    // change of grade, 0.015, lies to either side of it: 0.02 at the start and -0.01 at the end.
    ASSERT_EQ(oParabola.Create(GMP::Point3DC(100.0, 50.0), oFromK.oEnd, oFromK.dK), GMP::GMP_OK);
    EXPECT_NEAR(oParabola.GetStartGrade(), 0.02, 0.0001);
    EXPECT_NEAR(oParabola.GetEndGrade(), -0.01, 0.0001);
    EXPECT_NEAR(oParabola.GetK(), -3333.333, 0.001);

    // The same as a sag: the grades change by L / K = +0.03 about the chord's 0.005, so -0.01 to +0.02.
    oByK.bCrest = false;
    const VtResultC oSag = ComputeVtParabola(oByK);
    EXPECT_FALSE(oSag.bCrest);
    EXPECT_NEAR(oSag.dK, 3333.333, 1e-9);
    // Create is called again on the same object, so the grades read below are those of the sag.
    ASSERT_EQ(oParabola.Create(GMP::Point3DC(100.0, 50.0), oSag.oEnd, oSag.dK), GMP::GMP_OK);
    EXPECT_NEAR(oParabola.GetStartGrade(), -0.01, 0.0001);
    EXPECT_NEAR(oParabola.GetEndGrade(), 0.02, 0.0001);
}

} // namespace
} // namespace KVE
