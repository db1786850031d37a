#include "AppBaseFixture.hpp"
#include "GMP_CircularArc.hpp"
#include "GMP_Line.hpp"
#include "GMP_Parabola2.hpp"
#include "GMP_TransitionCurve.hpp"
#include "GUI_Config.hpp"
#include "KVE_EditorModel.hpp"
#include "KVE_PIList.hpp"
#include "KVE_XMLManager.hpp"
#include "MAT_Angle.hpp"
#include "UTL_Quantity.hpp"

#include <cmath>

namespace KVE {
namespace {

using GT = GMP::GeometryBaseC;

/// A PI list on an editor model whose alignment copy is empty or holds what a test put there.
class PIList : public AppBaseFixtureC {
protected:
    PIList() { m_poModel->SetConfigModel(new ConfigModelC); }
    ~PIList() override { XMLManagerC::DestroyInstance(); }

    PIListIteratorC& List(bool bVertical)
    {
        m_poModel->m_pAlignmentCopy = std::make_unique<QPX::QpxReference2DC>(4, bVertical);
        m_poList = std::make_unique<PIListIteratorC>(m_poModel.get());
        return *m_poList;
    }
    /// A list read from an alignment of these elements.
    PIListIteratorC& ListOf(const std::vector<GMP::SegmentPtrC>& apoElements)
    {
        m_poModel->m_pAlignmentCopy = std::make_unique<QPX::QpxReference2DC>(4, false);
        for (const auto& poElement : apoElements)
            EXPECT_EQ(m_poModel->m_pAlignmentCopy->AddSegment(poElement.get()), 0);
        m_poList = std::make_unique<PIListIteratorC>(m_poModel.get());
        return *m_poList;
    }
    const QPX::QpxReference2DC& Alignment() const { return *m_poModel->m_pAlignmentCopy; }

    /// Appends a plan row: a corner, or a curve of the kind with radius and transition lengths.
    void AddPI(double dEast, double dNorth, PIElementTypeE eType = PIE_None, double dRadius = 0.0,
               double dLengthIn = 0.0, double dLengthOut = 0.0, PIMethodE eMethod = PIM_Unknown)
    {
        auto poRow = std::make_unique<PIRowDataC>();
        poRow->m_dEast = dEast;
        poRow->m_dNorth = dNorth;
        poRow->m_eType = eType;
        poRow->m_eMethod = eMethod;
        poRow->m_dRadius = dRadius;
        poRow->m_dLengthIn = dLengthIn;
        poRow->m_dLengthOut = dLengthOut;
        poRow->m_bEntry = dLengthOut == 0.0;
        m_poList->MoveTo(m_poList->GetItemCount() - 1);
        m_poList->InsertRow(std::move(poRow));
    }
    void AddPVI(double dChainage, double dHeight, PIElementTypeE eType = PIE_None, PIMethodE eMethod = PIM_Unknown,
                double dValue = 0.0)
    {
        auto poRow = std::make_unique<PIRowDataC>();
        poRow->m_dChainage = dChainage;
        poRow->m_dHeight = dHeight;
        poRow->m_eType = eType;
        poRow->m_eMethod = eMethod;
        poRow->m_dLength = eMethod == PIM_Length ? dValue : 0.0;
        poRow->m_dRadius = eMethod == PIM_Radius ? dValue : 0.0;
        poRow->m_dKValue = eMethod == PIM_KValue ? dValue : 0.0;
        m_poList->MoveTo(m_poList->GetItemCount() - 1);
        m_poList->InsertRow(std::move(poRow));
    }

    UTL::RefPtrC<KVEditorModelC> m_poModel{new KVEditorModelC};
    std::unique_ptr<PIListIteratorC> m_poList;
};

void ExpectPoint(const GMP::Point3DC& oPoint, double dX, double dY, double dTolerance = 0.0005)
{
    EXPECT_NEAR(oPoint.GetX(), dX, dTolerance);
    EXPECT_NEAR(oPoint.GetY(), dY, dTolerance);
}

TEST_F(PIList, ArcBetweenTwoTangentsAndTheListReadBack)
{
    PIListIteratorC& oList = List(false);
    AddPI(1000, 1000);
    AddPI(1000, 1200, PIE_Curve, 100);
    AddPI(1200, 1200);
    const PIComputeResult oResult = oList.ComputeAlignment();
    ASSERT_EQ(oResult.m_eResult, PIComputeResult::PCR_Ok);
    EXPECT_EQ(oResult.m_nRowIndex, 1);
    ASSERT_EQ(Alignment().GetSegmentCount(), 3);
    const GMP::SegmentC& oLine = *Alignment().GetSegment(0);
    const auto& oArc = dynamic_cast<const GMP::CircularArcC&>(*Alignment().GetSegment(1));
    EXPECT_EQ(oLine.GetGeometryType(), GT::GT_LineSegment);
    ExpectPoint(oLine.GetToPoint(), 1000, 1100);
    ExpectPoint(oArc.GetCentre(), 1100, 1100);
    ExpectPoint(oArc.GetToPoint(), 1100, 1200);
    EXPECT_GT(oArc.GetRadius(), 0.0); // clockwise
    EXPECT_NEAR(oArc.GetLength(), 157.080, 0.0005);
    EXPECT_NEAR(Alignment().GetLength(), 357.080, 0.0005);
    EXPECT_TRUE(oList.IsModified());

    oList.Refresh(true);
    ASSERT_EQ(oList.GetItemCount(), 3);
    EXPECT_EQ(oList.GetRowDataAt(0)->m_eType, PIE_None);
    EXPECT_EQ(oList.GetRowDataAt(1)->m_eType, PIE_Curve);
    EXPECT_NEAR(oList.GetRowDataAt(1)->m_dEast, 1000, 1e-6);
    EXPECT_NEAR(oList.GetRowDataAt(1)->m_dNorth, 1200, 1e-6);
    EXPECT_NEAR(oList.GetRowDataAt(1)->m_dRadius, 100, 1e-6);
    EXPECT_NEAR(oList.GetRowDataAt(2)->m_dEast, 1200, 1e-6);
    EXPECT_NEAR(oList.GetRowDataAt(2)->m_dChainage, 357.080, 0.0005);
    EXPECT_EQ(oList.GetRowDataAt(2)->m_nId, 2);
    EXPECT_EQ(oList.GetRowDataAt(2)->GetPIStationText(), UTL::FormatValue(UTL::Q_Chainage, 400.0));
}

TEST_F(PIList, AnArcThatStartsOnTheFirstPointHasNoStraightBeforeIt)
{
    // R 100 through 90° at (1000, 1100): the tangent is 100, so the arc starts on the first point itself.
    PIListIteratorC& oList = List(false);
    AddPI(1000, 1000);
    AddPI(1000, 1100, PIE_Curve, 100);
    AddPI(1100, 1100);
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    ASSERT_EQ(Alignment().GetSegmentCount(), 1);
    EXPECT_EQ(Alignment().GetSegment(0)->GetGeometryType(), GT::GT_CircularArcSegment);
    ExpectPoint(Alignment().GetSegment(0)->GetToPoint(), 1100, 1100);
}

TEST_F(PIList, CurvesThatOverlapNameTheRowAtFaultAndKeepTheAlignment)
{
    PIListIteratorC& oList = List(false);
    AddPI(1000, 1000);
    AddPI(1000, 1200, PIE_Curve, 100);
    AddPI(1200, 1200);
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    oList.Refresh(true);
    oList.SetModified(false);
    oList.MoveTo(2);
    oList.RemoveCurrentRow(); // the end
    AddPI(1150, 1200, PIE_Curve, 100);
    AddPI(1150, 1000);
    const PIComputeResult oResult = oList.ComputeAlignment();
    EXPECT_EQ(oResult.m_eResult, PIComputeResult::PCR_Behind);
    EXPECT_EQ(oResult.m_nRowIndex, 2);
    EXPECT_EQ(oResult.m_pRowData, oList.GetRowDataAt(2));
    ASSERT_EQ(Alignment().GetSegmentCount(), 3);
    EXPECT_NEAR(Alignment().GetLength(), 357.080, 0.0005);
}

TEST_F(PIList, AStraightThatRunsBackFromACurveNamesTheCurve)
{
    PIListIteratorC& oList = List(false);
    AddPI(0, 0);
    AddPI(0, 100, PIE_Curve, 100); // ends at (100, 100), beyond the end point
    AddPI(50, 100);
    const PIComputeResult oResult = oList.ComputeAlignment();
    EXPECT_EQ(oResult.m_eResult, PIComputeResult::PCR_Behind);
    EXPECT_EQ(oResult.m_nRowIndex, 1);
    EXPECT_TRUE(Alignment().IsEmpty());
}

TEST_F(PIList, ClothoidArcClothoidFromTheTangentTables)
{
    PIListIteratorC& oList = List(false);
    AddPI(0, 0);
    AddPI(0, 500, PIE_ClothoidCurveClothoid, 300, 60, 60, PIM_RadiusLengths);
    AddPI(300, 900);
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    ASSERT_EQ(Alignment().GetSegmentCount(), 5);
    const GMP::SegmentC& oEntry = *Alignment().GetSegment(1);
    EXPECT_EQ(oEntry.GetGeometryType(), GT::GT_ClothoidSegment);
    ExpectPoint(oEntry.GetFromPoint(), 0, 369.843);
    ExpectPoint(oEntry.GetToPoint(), 1.999, 429.783);
    EXPECT_NEAR(Alignment().GetSegment(2)->GetLength(), 133.050, 0.0005);
    ExpectPoint(Alignment().GetSegment(3)->GetToPoint(), 78.094, 604.125);
    EXPECT_NEAR(Alignment().GetLength(), 992.737, 0.001);

    oList.Refresh(true);
    ASSERT_EQ(oList.GetItemCount(), 3);
    const PIRowDataC& oRow = *oList.GetRowDataAt(1);
    EXPECT_EQ(oRow.m_eType, PIE_ClothoidCurveClothoid);
    EXPECT_NEAR(oRow.m_dParamIn, 134.164079, 1e-6);
    EXPECT_NEAR(oRow.m_dParamOut, 134.164079, 1e-6);
    EXPECT_NEAR(oRow.m_dEast, 0, 0.001);
    EXPECT_NEAR(oRow.m_dNorth, 500, 0.001);
}

TEST_F(PIList, AListReadAgainReadsTheNewElementsNotTheOld)
{
    // Each computation frees the elements read before and makes new ones, often where the old ones lay: reading the
    // list again must see the new elements' bearings, not those of the old.
    PIListIteratorC& oList = List(false);
    AddPI(0, 0);
    AddPI(0, 500, PIE_ClothoidCurveClothoid, 300, 60, 60, PIM_RadiusLengths);
    AddPI(300, 900);
    const struct {
        double dEast;
        double dNorth;
    } aStarts[] = {{0, 0}, {-150, 80}, {120, -45.5}, {-37.25, 210}};
    for (const auto& oStart : aStarts) {
        oList.GetRowDataAt(0)->m_dEast = oStart.dEast;
        oList.GetRowDataAt(0)->m_dNorth = oStart.dNorth;
        ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok) << oStart.dEast;
        oList.Refresh(true);
        ASSERT_EQ(oList.GetItemCount(), 3) << oStart.dEast;
        EXPECT_NEAR(oList.GetRowDataAt(0)->m_dEast, oStart.dEast, 1e-9);
        EXPECT_NEAR(oList.GetRowDataAt(0)->m_dNorth, oStart.dNorth, 1e-9);
        const PIRowDataC& oRow = *oList.GetRowDataAt(1);
        EXPECT_EQ(oRow.m_eType, PIE_ClothoidCurveClothoid) << oStart.dEast;
        EXPECT_NEAR(oRow.m_dEast, 0, 0.001) << oStart.dEast;
        EXPECT_NEAR(oRow.m_dNorth, 500, 0.001) << oStart.dEast;
        EXPECT_NEAR(oRow.m_dRadius, 300, 1e-9) << oStart.dEast;
        EXPECT_NEAR(oRow.m_dLengthIn, 60, 1e-9) << oStart.dEast;
        EXPECT_NEAR(oRow.m_dLengthOut, 60, 1e-9) << oStart.dEast;
        EXPECT_NEAR(oList.GetRowDataAt(2)->m_dEast, 300, 1e-9);
        EXPECT_NEAR(oList.GetRowDataAt(2)->m_dNorth, 900, 1e-9);
    }

    // The same kinds of element, turning the other way, put in place of the old ones as an edit of the elements
    // would: the new elements take the places of the old in memory.
    UTL::RefPtrC<KVEditorModelC> poOther{new KVEditorModelC};
    poOther->SetConfigModel(new ConfigModelC);
    poOther->m_pAlignmentCopy = std::make_unique<QPX::QpxReference2DC>(4, false);
    PIListIteratorC oOther(poOther.get());
    for (const auto& oRow : {std::pair{40.0, -20.0}, std::pair{-260.0, 430.0}, std::pair{-700.0, 520.0}}) {
        auto poRow = std::make_unique<PIRowDataC>();
        poRow->m_dEast = oRow.first;
        poRow->m_dNorth = oRow.second;
        oOther.MoveTo(oOther.GetItemCount() - 1);
        oOther.InsertRow(std::move(poRow));
    }
    oOther.GetRowDataAt(1)->m_eType = PIE_ClothoidCurveClothoid;
    oOther.GetRowDataAt(1)->m_eMethod = PIM_RadiusLengths;
    oOther.GetRowDataAt(1)->m_dRadius = 250;
    oOther.GetRowDataAt(1)->m_dLengthIn = 45;
    oOther.GetRowDataAt(1)->m_dLengthOut = 70;
    ASSERT_EQ(oOther.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    const QPX::QpxReference2DC& oNew = *poOther->m_pAlignmentCopy;
    m_poModel->m_pAlignmentCopy->Clear();
    for (std::uint16_t nI = 0; nI < oNew.GetSegmentCount(); ++nI)
        ASSERT_EQ(m_poModel->m_pAlignmentCopy->AddSegment(oNew.GetSegment(nI)), 0);
    oList.Refresh(true);
    ASSERT_EQ(oList.GetItemCount(), 3);
    const PIRowDataC& oRow = *oList.GetRowDataAt(1);
    EXPECT_EQ(oRow.m_eType, PIE_ClothoidCurveClothoid);
    EXPECT_NEAR(oRow.m_dEast, -260, 0.001);
    EXPECT_NEAR(oRow.m_dNorth, 430, 0.001);
    EXPECT_NEAR(oRow.m_dRadius, 250, 1e-9);
    EXPECT_NEAR(oRow.m_dLengthIn, 45, 1e-9);
    EXPECT_NEAR(oRow.m_dLengthOut, 70, 1e-9);
    EXPECT_NEAR(oList.GetRowDataAt(2)->m_dEast, -700, 1e-9);
    EXPECT_NEAR(oList.GetRowDataAt(2)->m_dNorth, 520, 1e-9);
}

TEST_F(PIList, UnequalTransitionsAroundOneArcReadBackAsOnePI)
{
    // R 300 with a clothoid of 40 in and one of 120 out, over the same legs. Worked with the clothoid's integral
    // (not the series): p = 0.2222 and 1.9971, k = 19.9970 and 59.9201, so the tangent lengths are 123.029 before
    // the PI and 157.628 after it, the arc is 113.050 long and the alignment 992.393.
    PIListIteratorC& oList = List(false);
    AddPI(0, 0);
    AddPI(0, 500, PIE_ClothoidCurveClothoid, 300, 40, 120, PIM_RadiusLengths);
    AddPI(300, 900);
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    ASSERT_EQ(Alignment().GetSegmentCount(), 5);
    ExpectPoint(Alignment().GetSegment(1)->GetFromPoint(), 0, 376.971, 0.002);
    EXPECT_NEAR(Alignment().GetSegment(2)->GetLength(), 113.050, 0.001);
    ExpectPoint(Alignment().GetSegment(3)->GetToPoint(), 94.577, 626.102, 0.002);
    EXPECT_NEAR(Alignment().GetLength(), 992.393, 0.002);

    oList.Refresh(true);
    ASSERT_EQ(oList.GetItemCount(), 3);
    const PIRowDataC& oRow = *oList.GetRowDataAt(1);
    EXPECT_EQ(oRow.m_eType, PIE_ClothoidCurveClothoid);
    EXPECT_NEAR(oRow.m_dLengthIn, 40, 1e-6);
    EXPECT_NEAR(oRow.m_dLengthOut, 120, 1e-6);
    EXPECT_NEAR(oRow.m_dParamIn, std::sqrt(300.0 * 40), 1e-6);
    EXPECT_NEAR(oRow.m_dParamOut, std::sqrt(300.0 * 120), 1e-6);
    EXPECT_NEAR(oRow.m_dEast, 0, 0.001);
    EXPECT_NEAR(oRow.m_dNorth, 500, 0.001);

    // Given by the radius and the two parameters (A² = L R) instead, it is the same curve.
    PIRowDataC& oByParameters = *oList.GetRowDataAt(1);
    oByParameters.m_eMethod = PIM_RadiusParams;
    oByParameters.m_dLengthIn = oByParameters.m_dLengthOut = 0;
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    EXPECT_NEAR(Alignment().GetSegment(3)->GetLength(), 120, 1e-6);
    EXPECT_NEAR(Alignment().GetLength(), 992.393, 0.002);
}

TEST_F(PIList, SharpSpiralsMissTheClosureOfThePrintedSeries)
{
    // At a deflection of 90° with R 100 the series close within 0.0004 for L 60 and miss by 0.0016 for L 80.
    const struct {
        double dLength;
        std::int32_t eResult;
    } aCases[] = {{60, PIComputeResult::PCR_Ok}, {80, PIComputeResult::PCR_ClothoidFamily}};
    for (const auto& oCase : aCases) {
        PIListIteratorC& oList = List(false);
        AddPI(0, 0);
        AddPI(0, 500, PIE_ClothoidCurveClothoid, 100, oCase.dLength, oCase.dLength, PIM_RadiusLengths);
        AddPI(500, 500);
        const PIComputeResult oResult = oList.ComputeAlignment();
        EXPECT_EQ(oResult.m_eResult, oCase.eResult) << oCase.dLength;
        EXPECT_EQ(oResult.m_nRowIndex, 1) << oCase.dLength;
    }
}

TEST_F(PIList, TransitionGroupsPlacedOnTheirPIAndReadBack)
{
    // Deflection 90° to the right at (0, 500), R 200, transitions of 100 (A = √20000).
    const double dTau = 100.0 / 400.0;
    const struct {
        PIElementTypeE eType;
        double dIn;
        double dOut;
        PIMethodE eMethod;
        std::vector<PIElementTypeE> aeRows; ///< the rows read back between start and end
    } aCases[] = {
        {PIE_ClothoidCurve, 100, 0, PIM_RadiusLength, {PIE_ClothoidCurve}},
        {PIE_CurveClothoid, 0, 100, PIM_RadiusLength, {PIE_CurveClothoid}},
        {PIE_Parabola3Curve, 100, 0, PIM_RadiusLength, {PIE_Parabola3Curve}},
        {PIE_CurveBloss, 0, 100, PIM_RadiusLength, {PIE_CurveBloss}},
        {PIE_ClothoidCurveClothoid, 100, 100, PIM_RadiusLengths, {PIE_ClothoidCurveClothoid}},
    };
    for (const auto& oCase : aCases) {
        PIListIteratorC& oList = List(false);
        AddPI(0, 0);
        AddPI(0, 500, oCase.eType, 200, oCase.dIn, oCase.dOut, oCase.eMethod);
        AddPI(500, 500);
        ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok) << oCase.eType;
        // The group's tangents meet on the PI: the first straight runs north, the last east.
        const GMP::SegmentC& oFirst = *Alignment().GetSegment(0);
        const GMP::SegmentC& oLast = *Alignment().GetSegment(Alignment().GetSegmentCount() - 1);
        // The group of clothoid, arc and clothoid is placed by the printed series, which close within 0.001.
        const double dTolerance = oCase.eType == PIE_ClothoidCurveClothoid ? 0.001 : 1e-6;
        EXPECT_NEAR(oFirst.GetToPoint().GetX(), 0, dTolerance) << oCase.eType;
        EXPECT_NEAR(oLast.GetFromPoint().GetY(), 500, dTolerance) << oCase.eType;
        EXPECT_NEAR(oLast.GetToPoint().GetX(), 500, 1e-6) << oCase.eType;
        // Arc length: R (Δ − τ of each transition), where τ = L / 2R (not so for a cubic parabola).
        const double dArc = 200 * (MAT::HALF_PI - (oCase.dIn > 0 ? dTau : 0) - (oCase.dOut > 0 ? dTau : 0));
        double dTotal = 0.0;
        for (std::uint16_t nI = 1; nI + 1 < Alignment().GetSegmentCount(); ++nI)
            dTotal += Alignment().GetSegment(nI)->GetLength();
        if (oCase.eType != PIE_Parabola3Curve) {
            EXPECT_NEAR(dTotal, dArc + oCase.dIn + oCase.dOut, 1e-6) << oCase.eType;
        }
        oList.Refresh(true);
        ASSERT_EQ(oList.GetItemCount(), static_cast<int>(oCase.aeRows.size() + 2)) << oCase.eType;
        for (std::size_t nI = 0; nI < oCase.aeRows.size(); ++nI)
            EXPECT_EQ(oList.GetRowDataAt(static_cast<int>(nI + 1))->m_eType, oCase.aeRows[nI]) << oCase.eType;
        EXPECT_NEAR(oList.GetRowDataAt(1)->m_dEast, 0, 0.001) << oCase.eType;
        EXPECT_NEAR(oList.GetRowDataAt(1)->m_dNorth, 500, 0.001) << oCase.eType;
        EXPECT_NEAR(oList.GetRowDataAt(1)->m_dRadius, 200, 1e-6) << oCase.eType;
        EXPECT_NEAR(oList.GetRowDataAt(1)->m_dLengthIn, oCase.dIn, 1e-6) << oCase.eType;
        EXPECT_NEAR(oList.GetRowDataAt(1)->m_dLengthOut, oCase.dOut, 1e-6) << oCase.eType;
        // A transition's parameter A = √(L R), on the side that has one.
        EXPECT_NEAR(oList.GetRowDataAt(1)->m_dParamIn, std::sqrt(oCase.dIn * 200), 1e-6) << oCase.eType;
        EXPECT_NEAR(oList.GetRowDataAt(1)->m_dParamOut, std::sqrt(oCase.dOut * 200), 1e-6) << oCase.eType;
        // The group's row names its first element, after the first straight, and the end row's chainage is the
        // length of the whole alignment.
        EXPECT_EQ(oList.GetRowDataAt(1)->m_nId, 1) << oCase.eType;
        EXPECT_NEAR(oList.GetRowDataAt(oList.GetItemCount() - 1)->m_dChainage, Alignment().GetLength(), 1e-6)
            << oCase.eType;
    }
}

TEST_F(PIList, SingleAndDoubleTransitionsMustTurnThroughTheDeflection)
{
    // Two clothoids of 100 with R 200 turn through 0.5 rad; a single one of 200 does too.
    const double dTurn = 0.5;
    const double dEast = 500 * std::sin(dTurn);
    const double dNorth = 500 + 500 * std::cos(dTurn);
    PIListIteratorC& oList = List(false);
    AddPI(0, 0);
    AddPI(0, 500, PIE_ClothoidClothoid, 200, 100, 100, PIM_RadiusLengths);
    AddPI(dEast, dNorth);
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    ASSERT_EQ(Alignment().GetSegmentCount(), 4);
    EXPECT_NEAR(Alignment().GetSegment(3)->GetToPoint().GetX(), dEast, 1e-6);
    oList.Refresh(true);
    ASSERT_EQ(oList.GetItemCount(), 3);
    EXPECT_EQ(oList.GetRowDataAt(1)->m_eType, PIE_ClothoidClothoid);

    // A single entry clothoid: from a straight into the radius, so the next "tangent" leaves at L / 2R.
    List(false);
    AddPI(0, 0);
    AddPI(0, 500, PIE_Clothoid, 200, 200, 0, PIM_RadiusLength);
    AddPI(dEast, dNorth);
    EXPECT_EQ(m_poList->ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    // One that turns 0.025 rad short of the deflection, or 0.025 rad past it, misses the leg out.
    for (const double dLength : {190.0, 210.0}) {
        List(false);
        AddPI(0, 0);
        AddPI(0, 500, PIE_Clothoid, 200, dLength, 0, PIM_RadiusLength);
        AddPI(dEast, dNorth);
        const PIComputeResult oMiss = m_poList->ComputeAlignment();
        EXPECT_EQ(oMiss.m_eResult, PIComputeResult::PCR_Deflection) << dLength;
        EXPECT_EQ(oMiss.m_nRowIndex, 1) << dLength;
    }
    // By length and parameter: A² / L = 40000 / 200 = R.
    List(false);
    AddPI(0, 0);
    AddPI(0, 500, PIE_Clothoid, 999, 200, 0, PIM_LengthParam);
    m_poList->GetRowDataAt(1)->m_dParamIn = 200;
    AddPI(dEast, dNorth);
    EXPECT_EQ(m_poList->ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
}

TEST_F(PIList, BadListsAreRefusedWithTheirCodes)
{
    PIListIteratorC& oList = List(false);
    EXPECT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Failed);
    AddPI(0, 0);
    EXPECT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_SingleRow);
    oList.GetRowDataAt(0)->m_eType = PIE_Curve;
    AddPI(0, 100);
    EXPECT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_FirstNotPlain);
    oList.GetRowDataAt(0)->m_eType = PIE_None;
    oList.GetRowDataAt(1)->m_eType = PIE_Curve;
    const PIComputeResult oLast = oList.ComputeAlignment();
    EXPECT_EQ(oLast.m_eResult, PIComputeResult::PCR_LastNotPlain);
    EXPECT_EQ(oLast.m_nRowIndex, 1);
    EXPECT_TRUE(Alignment().IsEmpty());

    // A partial bloss curve and the kinds without construction.
    const struct {
        PIElementTypeE eType;
        bool bPartial;
        std::int32_t eResult;
    } aCases[] = {
        {PIE_Bloss, true, PIComputeResult::PCR_Failed},
        {PIE_Parabola3CurveParabola3, false, PIComputeResult::PCR_CubicFamily},
        {PIE_BlossCurveBloss, false, PIComputeResult::PCR_BlossFamily},
        {PIE_Curve, false, PIComputeResult::PCR_Curve}, // radius 0
    };
    for (const auto& oCase : aCases) {
        List(false);
        AddPI(0, 0);
        AddPI(0, 100, oCase.eType, 0.0, 20, 0);
        m_poList->GetRowDataAt(1)->m_bPartial = oCase.bPartial;
        AddPI(100, 100);
        const PIComputeResult oResult = m_poList->ComputeAlignment();
        EXPECT_EQ(oResult.m_eResult, oCase.eResult) << oCase.eType;
        EXPECT_EQ(oResult.m_nRowIndex, 1) << oCase.eType;
    }
}

TEST_F(PIList, PointsOnOneSpotAreRefusedAndTheAlignmentComputedBeforeStays)
{
    // A good list first, so that the copy holds something the refusal could leave behind unsaid.
    PIListIteratorC& oList = List(false);
    AddPI(10, 20);
    m_poList->GetRowDataAt(0)->m_dChainage = 500;
    AddPI(10, 120);
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    ASSERT_EQ(Alignment().GetSegmentCount(), 1);
    ASSERT_NEAR(oList.GetStartChainage(), 500, 1e-9);

    // Every point within 1 mm of the one before: no element counts, so there is nothing to store.
    const struct {
        bool bVertical;
        double dSecond; ///< east of the second PI, or chainage of the second PVI
        double dThird;
    } aCases[] = {
        {false, 300, 300},           // two PIs on one spot
        {false, 300.0006, 300.0012}, // three, each 0.6 mm from the one before
        {true, 300.0005, 300.001},   // PVIs 0.5 mm apart: their chainages rise, their grade lines do not count
    };
    for (const auto& oCase : aCases) {
        oList.ClearRows();
        if (oCase.bVertical) {
            // The vertical list on a copy that holds a grade line already.
            PIListIteratorC& oProfile = List(true);
            AddPVI(0, 100);
            AddPVI(400, 104);
            ASSERT_EQ(oProfile.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
            oProfile.ClearRows();
            AddPVI(300, 101);
            AddPVI(oCase.dSecond, 101);
            AddPVI(oCase.dThird, 101);
        } else {
            AddPI(300, 50);
            m_poList->GetRowDataAt(0)->m_dChainage = 0;
            AddPI(oCase.dSecond, 50);
            AddPI(oCase.dThird, 50);
        }
        const PIComputeResult oResult = m_poList->ComputeAlignment();
        EXPECT_EQ(oResult.m_eResult, PIComputeResult::PCR_SingleRow) << oCase.dSecond;
        EXPECT_EQ(oResult.m_nRowIndex, 2) << oCase.dSecond;
        EXPECT_EQ(oResult.m_pRowData, m_poList->GetRowDataAt(2)) << oCase.dSecond;
        ASSERT_EQ(Alignment().GetSegmentCount(), 1) << oCase.dSecond;
        if (oCase.bVertical) {
            ExpectPoint(Alignment().GetSegment(0)->GetToPoint(), 400, 104, 1e-9);
        } else {
            ExpectPoint(Alignment().GetSegment(0)->GetToPoint(), 10, 120, 1e-9);
            EXPECT_NEAR(m_poList->GetStartChainage(), 500, 1e-9);
        }
    }

    // The second time: after the refusal a good list computes and replaces the copy as usual.
    List(false);
    AddPI(10, 20);
    AddPI(10, 120);
    ASSERT_EQ(m_poList->ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    m_poList->ClearRows();
    AddPI(300, 50);
    AddPI(300, 50);
    ASSERT_EQ(m_poList->ComputeAlignment().m_eResult, PIComputeResult::PCR_SingleRow);
    m_poList->GetRowDataAt(1)->m_dNorth = 250;
    m_poList->GetRowDataAt(0)->m_dChainage = 40;
    ASSERT_EQ(m_poList->ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    ASSERT_EQ(Alignment().GetSegmentCount(), 1);
    ExpectPoint(Alignment().GetSegment(0)->GetFromPoint(), 300, 50, 1e-9);
    ExpectPoint(Alignment().GetSegment(0)->GetToPoint(), 300, 250, 1e-9);
    EXPECT_NEAR(m_poList->GetStartChainage(), 40, 1e-9);
}

TEST_F(PIList, AStraightTheAlignmentRefusesAfterACurveFailsTheComputation)
{
    // The alignment takes so many elements and no more: the straights past that are refused, and the list must say
    // so rather than store what it could take.
    PIListIteratorC& oList = List(false);
    AddPI(0, 0);
    AddPI(0, 100, PIE_Curve, 50);
    const auto nCorners = static_cast<int>(QPX::MAX_SEGMENTS);
    for (int nCorner = 1; nCorner <= nCorners; ++nCorner)
        AddPI(100.0 + nCorner, 100.0 + (nCorner % 2));
    const PIComputeResult oResult = oList.ComputeAlignment();
    EXPECT_EQ(oResult.m_eResult, PIComputeResult::PCR_Failed);
    EXPECT_EQ(oResult.m_nRowIndex, 1);
    EXPECT_EQ(oResult.m_pRowData, oList.GetRowDataAt(1));
    EXPECT_TRUE(Alignment().IsEmpty());
    EXPECT_FALSE(TakeAssertions().empty());
}

TEST_F(PIList, RowsReadFromCompoundCurvesAndAnOpenEnd)
{
    // North to (0, 100), then a right-hand arc of R 100 to (100, 200), then one of R 50 on round to (150, 150).
    auto* poFirst = new GMP::CircularArcC;
    ASSERT_EQ(poFirst->Create(GMP::Point3DC(0, 100), GMP::Point3DC(100, 200), 100, true), GMP::GMP_OK);
    auto* poSecond = new GMP::CircularArcC;
    ASSERT_EQ(poSecond->Create(GMP::Point3DC(100, 200), GMP::Point3DC(150, 150), 50, true), GMP::GMP_OK);
    PIListIteratorC& oList = ListOf({GMP::SegmentPtrC(new GMP::LineC(GMP::Point3DC(0, 0), GMP::Point3DC(0, 100))),
                                     GMP::SegmentPtrC(poFirst), GMP::SegmentPtrC(poSecond)});
    ASSERT_EQ(oList.GetItemCount(), 4);
    EXPECT_EQ(oList.GetRowDataAt(1)->m_eType, PIE_Curve);
    EXPECT_NEAR(oList.GetRowDataAt(1)->m_dRadius, 100, 1e-9);
    ExpectPoint(GMP::Point3DC(oList.GetRowDataAt(1)->m_dEast, oList.GetRowDataAt(1)->m_dNorth), 0, 200, 1e-6);
    EXPECT_EQ(oList.GetRowDataAt(2)->m_eType, PIE_Curve);
    EXPECT_NEAR(oList.GetRowDataAt(2)->m_dRadius, 50, 1e-9);
    ExpectPoint(GMP::Point3DC(oList.GetRowDataAt(2)->m_dEast, oList.GetRowDataAt(2)->m_dNorth), 150, 200, 1e-6);
    EXPECT_EQ(oList.GetRowDataAt(3)->m_eType, PIE_None);
    EXPECT_NEAR(oList.GetRowDataAt(3)->m_dChainage, 100 + 50 * MAT::PI + 25 * MAT::PI, 1e-6);

    // An entry clothoid into an arc that ends the alignment: one row of both, and the end at the arc's end.
    auto* poSpiral = new GMP::ClothoidC;
    ASSERT_EQ(poSpiral->Create(GMP::Point3DC(0, 100), MAT::ConvertAngle(0.0), GetNullValue(), 200, 50, true),
              GMP::GMP_OK);
    GMP::SegmentPtrC poSpiralPtr(poSpiral);
    const GMP::Point3DC oJoint = poSpiral->GetToPoint();
    auto* poArc = new GMP::CircularArcC;
    const GMP::Point3DC oCentre =
        GMP::Point3DC(oJoint.GetX() + 200 * std::cos(poSpiral->GetEndDirection() - MAT::HALF_PI),
                      oJoint.GetY() + 200 * std::sin(poSpiral->GetEndDirection() - MAT::HALF_PI));
    const double dEndAngle = poSpiral->GetEndDirection() + MAT::HALF_PI - 0.3;
    const GMP::Point3DC oArcEnd(oCentre.GetX() + 200 * std::cos(dEndAngle), oCentre.GetY() + 200 * std::sin(dEndAngle));
    ASSERT_EQ(poArc->Create(oJoint, oArcEnd, 200, true), GMP::GMP_OK);
    PIListIteratorC& oOpen = ListOf({GMP::SegmentPtrC(new GMP::LineC(GMP::Point3DC(0, 0), GMP::Point3DC(0, 100))),
                                     poSpiralPtr, GMP::SegmentPtrC(poArc)});
    ASSERT_EQ(oOpen.GetItemCount(), 3);
    EXPECT_EQ(oOpen.GetRowDataAt(1)->m_eType, PIE_ClothoidCurve);
    EXPECT_NEAR(oOpen.GetRowDataAt(1)->m_dParamIn, 100, 1e-9);
    EXPECT_EQ(oOpen.GetRowDataAt(1)->m_nId, 1);
    ExpectPoint(GMP::Point3DC(oOpen.GetRowDataAt(2)->m_dEast, oOpen.GetRowDataAt(2)->m_dNorth), oArcEnd.GetX(),
                oArcEnd.GetY(), 1e-9);
    EXPECT_NEAR(oOpen.GetRowDataAt(2)->m_dChainage, 100 + 50 + 200 * 0.3, 1e-6);
}

TEST_F(PIList, APartialTransitionReadsAsOneRowBetweenItsRadii)
{
    // Off a straight north to (200, 300), a clothoid of 40 from R 500 to R 300 (tightening: it leads into the curve)
    // and one from R 300 to R 500 (easing out of it).
    const struct {
        double dStartRadius;
        double dEndRadius;
        bool bEntry;
    } aCases[] = {{500, 300, true}, {300, 500, false}};
    for (const auto& oCase : aCases) {
        auto* poSpiral = new GMP::ClothoidC;
        ASSERT_EQ(poSpiral->Create(GMP::Point3DC(200, 300), MAT::ConvertAngle(0.0), oCase.dStartRadius,
                                   oCase.dEndRadius, 40, true),
                  GMP::GMP_OK);
        PIListIteratorC& oList =
            ListOf({GMP::SegmentPtrC(new GMP::LineC(GMP::Point3DC(200, 150), GMP::Point3DC(200, 300))),
                    GMP::SegmentPtrC(poSpiral)});
        ASSERT_EQ(oList.GetItemCount(), 3) << oCase.bEntry;
        const PIRowDataC& oRow = *oList.GetRowDataAt(1);
        EXPECT_EQ(oRow.m_eType, PIE_Clothoid) << oCase.bEntry;
        EXPECT_TRUE(oRow.m_bPartial) << oCase.bEntry;
        EXPECT_EQ(oRow.m_bEntry, oCase.bEntry);
        EXPECT_NEAR(oRow.m_dStartRadius, oCase.dStartRadius, 1e-6) << oCase.bEntry;
        EXPECT_NEAR(oRow.m_dEndRadius, oCase.dEndRadius, 1e-6) << oCase.bEntry;
        EXPECT_NEAR(oCase.bEntry ? oRow.m_dLengthIn : oRow.m_dLengthOut, 40, 1e-6) << oCase.bEntry;
        EXPECT_EQ(oCase.bEntry ? oRow.m_dLengthOut : oRow.m_dLengthIn, 0.0) << oCase.bEntry;
        EXPECT_EQ(oRow.m_dRadius, 0.0) << oCase.bEntry;
        EXPECT_EQ(oRow.m_dParamIn, 0.0) << oCase.bEntry;
        EXPECT_EQ(oRow.m_dParamOut, 0.0) << oCase.bEntry;
        EXPECT_EQ(oRow.m_nId, 1) << oCase.bEntry;
        EXPECT_NEAR(oList.GetRowDataAt(2)->m_dChainage, 190, 1e-6) << oCase.bEntry;
    }
}

TEST_F(PIList, RowsAreInsertedRemovedAndFoundByTheirKey)
{
    PIListIteratorC& oList = List(false);
    AddPI(0, 0);
    AddPI(0, 100);
    AddPI(100, 100);
    oList.UpdateChainages();
    EXPECT_EQ(oList.GetRowDataAt(2)->GetPIStationText(), UTL::FormatValue(UTL::Q_Chainage, 200.0));
    ASSERT_TRUE(oList.Search(UTL::FormatValue(UTL::Q_Chainage, 100.0)));
    EXPECT_EQ(oList.GetIndex(), 1);
    EXPECT_EQ(oList.GetSelectedName(), UTL::FormatValue(UTL::Q_Chainage, 100.0));
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    oList.Refresh(true); // the same corner stays selected
    EXPECT_EQ(oList.GetIndex(), 1);
    // A row is found by the element it was read from; an element no row came from gives the first row.
    EXPECT_EQ(oList.FindRowIndexById(oList.GetRowDataAt(1)->m_nId), 1);
    EXPECT_EQ(oList.FindRowIndexById(4321), 0);
    oList.MoveTo(2);
    ASSERT_TRUE(oList.RemoveCurrentRow()); // the last row: the selection moves back
    EXPECT_EQ(oList.GetIndex(), 1);
    ASSERT_TRUE(oList.RemoveCurrentRow());
    ASSERT_TRUE(oList.RemoveCurrentRow());
    EXPECT_EQ(oList.GetItemCount(), 0);
    EXPECT_FALSE(oList.RemoveCurrentRow());
    EXPECT_EQ(oList.GetSelectedName(), StringC());
    EXPECT_FALSE(oList.Search("1", true));
}

TEST_F(PIList, StationsAndKeysAreWrittenInTheUnitsShownWhenTheyAreAskedFor)
{
    PIListIteratorC& oList = List(false);
    AddPI(0, 0);
    AddPI(0, 100);
    AddPI(100, 100);
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    oList.Refresh(true);
    ASSERT_EQ(oList.GetItemCount(), 3);
    const PIRowDataC& oEnd = *oList.GetRowDataAt(2);
    EXPECT_EQ(oEnd.GetStationText(), "200.000");
    EXPECT_EQ(oEnd.GetPIStationText(), "200.000");
    // 200 m are 656.168 international feet: the texts follow the units without reading the list again.
    GUI::ConfigC::Set({.eDistanceUnit = UTL::DU_IntFoot});
    EXPECT_EQ(oEnd.GetStationText(), "656.168");
    EXPECT_EQ(oEnd.GetPIStationText(), "656.168");
    ASSERT_TRUE(oList.Search("656.168"));
    EXPECT_EQ(oList.GetIndex(), 2);
    GUI::ConfigC::Set({});

    // A profile's key is its station when the list last worked the keys out; its station's text follows at once.
    PIListIteratorC& oProfile = List(true);
    AddPVI(0, 100);
    AddPVI(200, 104, PIE_Parabola, PIM_Length, 100);
    AddPVI(400, 102);
    ASSERT_EQ(oProfile.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    oProfile.Refresh(true);
    oProfile.ShiftRows(12.5, 0);
    const PIRowDataC& oPVI = *oProfile.GetRowDataAt(1);
    EXPECT_EQ(oPVI.GetStationText(), "212.500");
    EXPECT_EQ(oPVI.GetPIStationText(), "200.000");
    oProfile.Refresh(false);
    EXPECT_EQ(oPVI.GetPIStationText(), "212.500");
    EXPECT_EQ(oProfile.GetRowDataAt(2)->GetPIStationText(), "412.500");
}

TEST_F(PIList, TypingSelectsTheStationThatSortsFirstOfThoseItBegins)
{
    // Stations 0, 150 and 1200: "1" begins both others, and 1200.000 sorts before 150.000.
    PIListIteratorC& oList = List(false);
    AddPI(0, 0);
    AddPI(0, 150);
    AddPI(0, 1200);
    oList.UpdateChainages();
    ASSERT_EQ(oList.GetRowDataAt(2)->GetPIStationText(), UTL::FormatValue(UTL::Q_Chainage, 1200.0));
    EXPECT_TRUE(oList.Search("1", true));
    EXPECT_EQ(oList.GetIndex(), 2);
    EXPECT_TRUE(oList.Search("15", true));
    EXPECT_EQ(oList.GetIndex(), 1);
    // Nothing begins so: the first row.
    EXPECT_TRUE(oList.Search("7", true));
    EXPECT_EQ(oList.GetIndex(), 0);
    EXPECT_FALSE(oList.Search("7"));
    EXPECT_EQ(oList.GetIndex(), 0);
}

TEST_F(PIList, CornersAndTheirRows)
{
    PIListIteratorC& oList = List(false);
    AddPI(0, 0);
    AddPI(0, 100);
    AddPI(0, 100.0005); // too short to count
    AddPI(100, 100);
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    ASSERT_EQ(Alignment().GetSegmentCount(), 2);
    oList.Refresh(true);
    ASSERT_EQ(oList.GetItemCount(), 3);
    EXPECT_EQ(oList.GetRowDataAt(1)->m_nId, 1);
    EXPECT_NEAR(oList.GetRowDataAt(1)->m_dChainage, 100, 0.001);
    EXPECT_NEAR(oList.GetRowDataAt(2)->m_dChainage, 200, 0.001);

    // Moving every row moves the whole plan; rows compare without their chainage.
    oList.ShiftRows(10, -5);
    EXPECT_NEAR(oList.GetRowDataAt(2)->m_dEast, 110, 1e-9);
    EXPECT_NEAR(oList.GetRowDataAt(2)->m_dNorth, 95, 1e-9);
    PIRowDataC oCopy = *oList.GetRowDataAt(1);
    oCopy.m_dChainage += 50;
    EXPECT_TRUE(oCopy == *oList.GetRowDataAt(1));
    oCopy.m_dEast += 0.0002;
    EXPECT_FALSE(oCopy == *oList.GetRowDataAt(1));
}

TEST_F(PIList, AGroupAfterAPlainCornerStartsOnTheLegFromIt)
{
    // North to a corner at (0, 100), then north-east to a clothoid, arc and clothoid at (300, 400) that turns east.
    PIListIteratorC& oList = List(false);
    AddPI(0, 0);
    AddPI(0, 100);
    AddPI(300, 400, PIE_ClothoidCurveClothoid, 200, 60, 60, PIM_RadiusLengths);
    AddPI(700, 400);
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    ASSERT_EQ(Alignment().GetSegmentCount(), 6);
    const GMP::SegmentC& oEntry = *Alignment().GetSegment(2);
    ASSERT_EQ(oEntry.GetGeometryType(), GT::GT_ClothoidSegment);
    // On the leg x - y + 100 = 0, running along it.
    EXPECT_NEAR(oEntry.GetFromPoint().GetX() - oEntry.GetFromPoint().GetY() + 100, 0, 1e-6);
    EXPECT_NEAR(Alignment().GetDirection(&oEntry, true), MAT::PI / 4, 1e-9);
    ExpectPoint(Alignment().GetSegment(1)->GetFromPoint(), 0, 100, 1e-9);
}

TEST_F(PIList, AnArcTooShortToCountIsLeftOut)
{
    // R 1 through 0.0005 rad is an arc of 0.5 mm: the straights meet at its ends, 0.25 mm before and after the PI.
    PIListIteratorC& oList = List(false);
    AddPI(0, 0);
    AddPI(0, 100, PIE_Curve, 1);
    AddPI(100 * std::tan(0.0005), 200);
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    ASSERT_EQ(Alignment().GetSegmentCount(), 2);
    EXPECT_EQ(Alignment().GetSegment(0)->GetGeometryType(), GT::GT_LineSegment);
    EXPECT_EQ(Alignment().GetSegment(1)->GetGeometryType(), GT::GT_LineSegment);
    EXPECT_NEAR(Alignment().GetSegment(0)->GetToPoint().GetY(), 100 - 0.00025, 1e-7);
    EXPECT_NEAR(Alignment().GetSegment(1)->GetFromPoint().GetY(), 100 + 0.00025, 1e-7);
}

TEST_F(PIList, ParabolaAndArcAtAPVI)
{
    PIListIteratorC& oList = List(true);
    AddPVI(0, 100);
    AddPVI(200, 104, PIE_Parabola, PIM_Length, 100);
    AddPVI(400, 102);
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    ASSERT_EQ(Alignment().GetSegmentCount(), 3);
    const auto& oParabola = dynamic_cast<const GMP::Parabola2C&>(*Alignment().GetSegment(1));
    ExpectPoint(oParabola.GetFromPoint(), 150, 103);
    ExpectPoint(oParabola.GetToPoint(), 250, 103.5);
    GMP::Point3DC oAt200;
    ASSERT_EQ(oParabola.GetPointAtX(200, oAt200), GMP::GMP_OK);
    EXPECT_NEAR(oAt200.GetY(), 103.625, 0.0005);
    EXPECT_NEAR(oParabola.GetK(), -3333.333, 0.0005);

    oList.Refresh(true);
    ASSERT_EQ(oList.GetItemCount(), 3);
    PIRowDataC& oRow = *oList.GetRowDataAt(1);
    EXPECT_EQ(oRow.m_eType, PIE_Parabola);
    EXPECT_NEAR(oRow.m_dChainage, 200, 1e-6);
    EXPECT_NEAR(oRow.m_dHeight, 104, 1e-6);
    EXPECT_NEAR(oRow.m_dKValue, 3333.333, 0.0005);
    EXPECT_NEAR(oRow.m_dLength, 100, 1e-6);

    // Entering that K, positive, gives the same crest.
    oRow.m_eMethod = PIM_KValue;
    oRow.m_dKValue = 10000.0 / 3.0;
    oRow.m_dLength = 0;
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    EXPECT_NEAR(Alignment().GetSegment(1)->GetFromPoint().GetX(), 150, 1e-6);
    EXPECT_NEAR(Alignment().GetSegment(1)->GetToPoint().GetX(), 250, 1e-6);

    // As an arc of length 100.
    oList.Refresh(true);
    oList.GetRowDataAt(1)->m_eType = PIE_Curve;
    oList.GetRowDataAt(1)->m_eMethod = PIM_Length;
    oList.GetRowDataAt(1)->m_dLength = 100;
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    const auto& oArc = dynamic_cast<const GMP::CircularArcC&>(*Alignment().GetSegment(1));
    EXPECT_NEAR(std::fabs(oArc.GetRadius()), 3333.833, 0.0005);

    // Moving the whole profile moves each row's chainage, its station and the station's text with it.
    oList.Refresh(true);
    oList.ShiftRows(12.5, -0.75);
    const PIRowDataC& oMoved = *oList.GetRowDataAt(1);
    EXPECT_NEAR(oMoved.m_dChainage, 212.5, 1e-6);
    EXPECT_NEAR(oMoved.m_dStation, 212.5, 1e-6);
    EXPECT_NEAR(oMoved.m_dHeight, 103.25, 1e-6);
    EXPECT_EQ(oMoved.GetStationText(), UTL::FormatValue(UTL::Q_Chainage, 212.5));
    EXPECT_NEAR(oList.GetRowDataAt(2)->m_dStation, 412.5, 1e-6);
}

TEST_F(PIList, AProfileThatStartsAfterThePlanKeepsItsChainages)
{
    // The plan from 1000, the profile from 1050: the profile's elements lie along the plan, from its start.
    m_poModel->m_dHzStartChainage = 1000;
    m_poModel->m_dVtStartChainage = 1050;
    PIListIteratorC& oList = List(true);
    AddPVI(1050, 100);
    AddPVI(1250, 104, PIE_Parabola, PIM_Length, 100);
    AddPVI(1450, 102);
    ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok);
    ASSERT_EQ(Alignment().GetSegmentCount(), 3);
    ExpectPoint(Alignment().GetSegment(0)->GetFromPoint(), 50, 100);
    ExpectPoint(Alignment().GetSegment(1)->GetFromPoint(), 200, 103);
    ExpectPoint(Alignment().GetSegment(2)->GetToPoint(), 450, 102);
    oList.Refresh(true);
    ASSERT_EQ(oList.GetItemCount(), 3);
    EXPECT_NEAR(oList.GetRowDataAt(1)->m_dChainage, 1250, 1e-6);
    EXPECT_NEAR(oList.GetRowDataAt(2)->m_dChainage, 1450, 1e-6);
}

TEST_F(PIList, BadProfilesAreRefusedWithTheirCodes)
{
    const struct {
        double dMiddle;
        double dMiddleHeight;
        PIElementTypeE eType;
        PIMethodE eMethod;
        double dValue;
        std::int32_t eResult;
        std::uint16_t nRow; ///< the row the surveyor is led to
    } aCases[] = {
        {0.00005, 101, PIE_None, PIM_Unknown, 0, PIComputeResult::PCR_ChainageNotRising, 1},
        {200, 102, PIE_Curve, PIM_Length, 100, PIComputeResult::PCR_Curve, 1},        // equal grades
        {200, 102, PIE_Parabola, PIM_KValue, 3000, PIComputeResult::PCR_Parabola, 1}, // equal grades
        {200, 104, PIE_Parabola, PIM_Length, 500, PIComputeResult::PCR_Behind, 1},    // starts before the start
        {300, 104, PIE_Parabola, PIM_Length, 300, PIComputeResult::PCR_Behind, 2},    // ends beyond the end
    };
    for (const auto& oCase : aCases) {
        PIListIteratorC& oList = List(true);
        AddPVI(0, 100);
        AddPVI(oCase.dMiddle, oCase.dMiddleHeight, oCase.eType, oCase.eMethod, oCase.dValue);
        AddPVI(400, 104);
        const PIComputeResult oResult = oList.ComputeAlignment();
        EXPECT_EQ(oResult.m_eResult, oCase.eResult) << oCase.eResult;
        EXPECT_EQ(oResult.m_nRowIndex, oCase.nRow) << oCase.eResult;
        EXPECT_TRUE(Alignment().IsEmpty()) << oCase.eResult;
    }
}

TEST_F(PIList, TheMethodQuestionIsAskedOnlyAfterANeighbourMoved)
{
    PIListIteratorC& oList = List(true);
    AddPVI(0, 100);
    AddPVI(100, 104, PIE_Curve, PIM_Unknown);
    AddPVI(200, 100, PIE_Curve, PIM_Unknown);
    AddPVI(300, 104);
    for (int nI = 1; nI <= 2; ++nI) {
        oList.GetRowDataAt(nI)->m_dRadius = 1000;
        oList.GetRowDataAt(nI)->m_dLength = 50;
        oList.GetRowDataAt(nI)->m_bNeighbourChanged = true;
    }
    // An answer "for all", the length or the radius kept, is given to the next curve without asking again. The list
    // keeps the last question, which the cancelled computation below asks again.
    int nAsked = 0;
    for (const auto& [nAnswer, eMethod] : {std::pair{2, PIM_Radius}, std::pair{4, PIM_Length}}) {
        for (int nI = 1; nI <= 2; ++nI) {
            oList.GetRowDataAt(nI)->m_eMethod = PIM_Unknown;
            oList.GetRowDataAt(nI)->m_bNeighbourChanged = true;
        }
        nAsked = 0;
        oList.SetMethodQuestion([&, nAnswer](const PIRowDataC&, bool) { return ++nAsked == 1 ? nAnswer : 5; });
        ASSERT_EQ(oList.ComputeAlignment().m_eResult, PIComputeResult::PCR_Ok) << nAnswer;
        EXPECT_EQ(nAsked, 1) << nAnswer;
        EXPECT_EQ(oList.GetRowDataAt(2)->m_eMethod, eMethod) << nAnswer;
        EXPECT_FALSE(oList.GetRowDataAt(2)->m_bNeighbourChanged) << nAnswer;
    }

    oList.GetRowDataAt(1)->m_eMethod = PIM_Unknown;
    oList.GetRowDataAt(1)->m_bNeighbourChanged = true;
    const PIComputeResult oCancelled = oList.ComputeAlignment();
    EXPECT_EQ(oCancelled.m_eResult, PIComputeResult::PCR_Cancelled);
    EXPECT_EQ(oCancelled.m_nRowIndex, 1);
}

} // namespace
} // namespace KVE
