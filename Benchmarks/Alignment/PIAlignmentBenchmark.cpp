// A PI alignment computed by the editor's PI list, beside two floors: the same alignment by closed forms, the series
// of the transitions worked out once for all PIs, and the same work as the list's done plainly, each PI's own
// transitions, the elements plain values, the rows read back with their checks and their stations as text.

#include "KVE_EditorModel.hpp"
#include "KVE_PIList.hpp"
#include "KVE_XMLManager.hpp"
#include "PIFloor.hpp"
#include "Start/QAF_Platform.hpp"
#include "TST_Folders.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr double RADIUS = 300.0;
constexpr double TRANSITION = 60.0;

/// PIs that zigzag northwards, 300 m across and 800 m apart.
std::vector<BEN::PlanPointC> MakePIs(std::int64_t lPIs)
{
    std::vector<BEN::PlanPointC> aoPIs;
    for (std::int64_t lPI = 0; lPI < lPIs; ++lPI)
        aoPIs.push_back({lPI % 2 == 0 ? 0.0 : 300.0, 800.0 * static_cast<double>(lPI)});
    return aoPIs;
}

/// The PIs, each rounded off by transitions of 60 m into an arc of radius 300; plain at both ends.
class PIAlignmentC {
public:
    explicit PIAlignmentC(std::int64_t lPIs)
    {
        m_poModel->SetConfigModel(new KVE::ConfigModelC);
        m_poModel->m_pAlignmentCopy = std::make_unique<QPX::QpxReference2DC>(QPX::RK_Polyline2D, false);
        m_poList = std::make_unique<KVE::PIListIteratorC>(m_poModel.get());
        const std::vector<BEN::PlanPointC> aoPIs = MakePIs(lPIs);
        for (std::int64_t lPI = 0; lPI < lPIs; ++lPI) {
            auto poRow = std::make_unique<KVE::PIRowDataC>();
            poRow->m_dEast = aoPIs[lPI].dX;
            poRow->m_dNorth = aoPIs[lPI].dY;
            const bool bPlain = lPI == 0 || lPI + 1 == lPIs;
            poRow->m_eType = bPlain ? KVE::PIE_None : KVE::PIE_ClothoidCurveClothoid;
            poRow->m_eMethod = bPlain ? KVE::PIM_Unknown : KVE::PIM_RadiusLengths;
            poRow->m_dRadius = bPlain ? 0.0 : RADIUS;
            poRow->m_dLengthIn = bPlain ? 0.0 : TRANSITION;
            poRow->m_dLengthOut = bPlain ? 0.0 : TRANSITION;
            poRow->m_bEntry = bPlain;
            m_poList->MoveTo(m_poList->GetItemCount() - 1);
            m_poList->InsertRow(std::move(poRow));
        }
    }
    ~PIAlignmentC() { KVE::XMLManagerC::DestroyInstance(); }
    PIAlignmentC(const PIAlignmentC&) = delete;
    PIAlignmentC& operator=(const PIAlignmentC&) = delete;

    KVE::PIListIteratorC& GetList() const { return *m_poList; }
    const QPX::QpxReference2DC& GetAlignment() const { return *m_poModel->m_pAlignmentCopy; }

private:
    TST::DataDirectoryC m_oData;
    QAF::PlatformC m_oPlatform;
    UTL::RefPtrC<KVE::KVEditorModelC> m_poModel{new KVE::KVEditorModelC};
    std::unique_ptr<KVE::PIListIteratorC> m_poList;
};

/// The editor fits its transitions to the tangents to a few micrometres: 4 µm from the closed form here.
constexpr double SAME = 1e-5;

bool IsNear(const GMP::Point3DC& oPoint, const BEN::PlanPointC& oFloor)
{
    return std::abs(oPoint.GetX() - oFloor.dX) < SAME && std::abs(oPoint.GetY() - oFloor.dY) < SAME;
}

/// Whether the editor's alignment has the floor's segments, end for end and length for length.
bool IsTheFloors(const QPX::QpxReference2DC& oAlignment, const std::vector<BEN::FloorSegmentC>& aoFloor)
{
    if (oAlignment.GetSegmentCount() != aoFloor.size())
        return false;
    for (std::uint16_t usSegment = 0; usSegment < oAlignment.GetSegmentCount(); ++usSegment) {
        const GMP::SegmentC& oOurs = *oAlignment.GetSegment(usSegment);
        const BEN::FloorSegmentC& oFloor = aoFloor[usSegment];
        if (!IsNear(oOurs.GetFromPoint(), oFloor.oFrom) || !IsNear(oOurs.GetToPoint(), oFloor.oTo) ||
            std::abs(oOurs.GetLength() - oFloor.dLength) > SAME)
            return false;
    }
    return true;
}

/// The alignment computed from its PI list, as F1 on the list does, and the list read back from it. Before the runs it
/// is checked against the floor's.
void ComputeFromPIs(benchmark::State& oState)
{
    const PIAlignmentC oAlignment(oState.range());
    if (oAlignment.GetList().ComputeAlignment().m_eResult != KVE::PIComputeResult::PCR_Ok ||
        !IsTheFloors(oAlignment.GetAlignment(), BEN::ComputePIAlignment(MakePIs(oState.range()), RADIUS, TRANSITION)))
        oState.SkipWithError("the alignment differs from the floor's");
    for (auto oRound : oState) {
        if (oAlignment.GetList().ComputeAlignment().m_eResult != KVE::PIComputeResult::PCR_Ok)
            oState.SkipWithError("the alignment was not computed");
        oAlignment.GetList().Refresh(true);
    }
    // Each PI between the ends gives a transition, an arc and a transition, and each leg a straight.
    if (oAlignment.GetAlignment().GetSegmentCount() != 4 * (oState.range() - 2) + 1)
        oState.SkipWithError("not every PI was rounded off");
    oState.SetComplexityN(oState.range());
}
BENCHMARK(ComputeFromPIs)->Arg(10)->Arg(100)->Arg(1'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

/// The same, with both texts of every row made as if every row were shown: the list makes them only when asked, the
/// fair floor for every row.
void ComputeFromPIsEveryText(benchmark::State& oState)
{
    const PIAlignmentC oAlignment(oState.range());
    KVE::PIListIteratorC& oList = oAlignment.GetList();
    for (auto oRound : oState) {
        if (oList.ComputeAlignment().m_eResult != KVE::PIComputeResult::PCR_Ok)
            oState.SkipWithError("the alignment was not computed");
        oList.Refresh(true);
        for (int nRow = 0; nRow < oList.GetItemCount(); ++nRow) {
            const KVE::PIRowDataC& oRow = *oList.GetRowDataAt(nRow);
            benchmark::DoNotOptimize(oRow.GetStationText().Utf8().size() + oRow.GetPIStationText().Utf8().size());
        }
    }
    oState.SetComplexityN(oState.range());
}
BENCHMARK(ComputeFromPIsEveryText)->Arg(10)->Arg(100)->Arg(1'000)->Unit(benchmark::kMillisecond);

/// The PIs as the fair floor takes them.
std::vector<BEN::FloorPIC> MakeFloorPIs(std::int64_t lPIs)
{
    std::vector<BEN::FloorPIC> aoPIs;
    for (const BEN::PlanPointC& oAt : MakePIs(lPIs)) {
        const bool bPlain = aoPIs.empty() || aoPIs.size() + 1 == static_cast<std::size_t>(lPIs);
        aoPIs.push_back({oAt, bPlain ? 0.0 : RADIUS, bPlain ? 0.0 : TRANSITION, bPlain ? 0.0 : TRANSITION});
    }
    return aoPIs;
}

/// Ours and the fair floor's agree to a tenth of a micrometre at northings of 800 km, since both take the same
/// tangent lengths.
constexpr double EQUAL = 1e-7;

bool AreEqual(double dOurs, double dFloor)
{
    return std::abs(dOurs - dFloor) < EQUAL;
}

bool HasTheFloorsElements(const QPX::QpxReference2DC& oAlignment, const std::vector<BEN::FloorElementC>& aoFloor)
{
    if (oAlignment.GetSegmentCount() != aoFloor.size())
        return false;
    for (std::uint16_t usSegment = 0; usSegment < oAlignment.GetSegmentCount(); ++usSegment) {
        const GMP::SegmentC& oOurs = *oAlignment.GetSegment(usSegment);
        const BEN::FloorElementC& oFloor = aoFloor[usSegment];
        if (!AreEqual(oOurs.GetFromPoint().GetX(), oFloor.oFrom.dX) ||
            !AreEqual(oOurs.GetFromPoint().GetY(), oFloor.oFrom.dY) ||
            !AreEqual(oOurs.GetToPoint().GetX(), oFloor.oTo.dX) ||
            !AreEqual(oOurs.GetToPoint().GetY(), oFloor.oTo.dY) || !AreEqual(oOurs.GetLength(), oFloor.dLength))
            return false;
    }
    return true;
}

/// Whether the list reads back the fair floor's rows: their PIs, values, chainages and texts.
bool HasTheFloorsRows(const KVE::PIListIteratorC& oList, const std::vector<BEN::FloorRowC>& aoFloor)
{
    if (oList.GetItemCount() != static_cast<int>(aoFloor.size()))
        return false;
    for (int nRow = 0; nRow < oList.GetItemCount(); ++nRow) {
        const KVE::PIRowDataC& oOurs = *oList.GetRowDataAt(nRow);
        const BEN::FloorRowC& oFloor = aoFloor[static_cast<std::size_t>(nRow)];
        const bool bCurve = oOurs.m_eType == KVE::PIE_ClothoidCurveClothoid;
        if (bCurve != oFloor.bCurve || (!bCurve && oOurs.m_eType != KVE::PIE_None) ||
            !AreEqual(oOurs.m_dEast, oFloor.oPI.dX) || !AreEqual(oOurs.m_dNorth, oFloor.oPI.dY) ||
            !AreEqual(oOurs.m_dRadius, oFloor.dRadius) || !AreEqual(oOurs.m_dLengthIn, oFloor.dLengthIn) ||
            !AreEqual(oOurs.m_dLengthOut, oFloor.dLengthOut) || !AreEqual(oOurs.m_dParamIn, oFloor.dParamIn) ||
            !AreEqual(oOurs.m_dParamOut, oFloor.dParamOut) || !AreEqual(oOurs.m_dChainage, oFloor.dChainage) ||
            oOurs.GetStationText().Utf8() != oFloor.strStation ||
            oOurs.GetPIStationText().Utf8() != oFloor.strPIStation)
            return false;
    }
    return true;
}

/// The fair floor: the list's work done plainly. Before the runs it is checked to give our elements and rows.
void FairFloorFromPIs(benchmark::State& oState)
{
    const PIAlignmentC oAlignment(oState.range());
    const std::vector<BEN::FloorPIC> aoPIs = MakeFloorPIs(oState.range());
    const BEN::FloorAlignmentC oFloor = BEN::ComputeAndReadPIAlignment(aoPIs, 0.0);
    if (oAlignment.GetList().ComputeAlignment().m_eResult != KVE::PIComputeResult::PCR_Ok ||
        !oAlignment.GetList().Refresh(true) || !HasTheFloorsElements(oAlignment.GetAlignment(), oFloor.aoElements) ||
        !HasTheFloorsRows(oAlignment.GetList(), oFloor.aoRows))
        oState.SkipWithError("the fair floor's alignment or rows differ from ours");
    for (auto oRound : oState)
        benchmark::DoNotOptimize(BEN::ComputeAndReadPIAlignment(aoPIs, 0.0).aoRows.back().dChainage);
    oState.SetComplexityN(oState.range());
}
BENCHMARK(FairFloorFromPIs)->Arg(10)->Arg(100)->Arg(1'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

/// The floor: the same segments' ends and lengths by the closed forms of a symmetric transition and arc.
void FloorFromPIs(benchmark::State& oState)
{
    const std::vector<BEN::PlanPointC> aoPIs = MakePIs(oState.range());
    for (auto oRound : oState)
        benchmark::DoNotOptimize(BEN::ComputePIAlignment(aoPIs, RADIUS, TRANSITION).back().dLength);
    oState.SetComplexityN(oState.range());
}
BENCHMARK(FloorFromPIs)->Arg(10)->Arg(100)->Arg(1'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
