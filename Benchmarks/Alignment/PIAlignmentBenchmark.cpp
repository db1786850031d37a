#include "KVE_EditorModel.hpp"
#include "KVE_PIList.hpp"
#include "KVE_XMLManager.hpp"
#include "Start/QAF_Platform.hpp"
#include "TST_Folders.hpp"

#include <benchmark/benchmark.h>

namespace {

/// PIs that zigzag northwards, 300 m across and 800 m apart, each rounded off by transitions of 60 m into an arc of
/// radius 300; plain at both ends.
class PIAlignmentC {
public:
    explicit PIAlignmentC(std::int64_t lPIs)
    {
        m_poModel->SetConfigModel(new KVE::ConfigModelC);
        m_poModel->m_pAlignmentCopy = std::make_unique<QPX::QpxReference2DC>(QPX::RK_Polyline2D, false);
        m_poList = std::make_unique<KVE::PIListIteratorC>(m_poModel.get());
        for (std::int64_t lPI = 0; lPI < lPIs; ++lPI) {
            auto poRow = std::make_unique<KVE::PIRowDataC>();
            poRow->m_dEast = lPI % 2 == 0 ? 0.0 : 300.0;
            poRow->m_dNorth = 800.0 * static_cast<double>(lPI);
            const bool bPlain = lPI == 0 || lPI + 1 == lPIs;
            poRow->m_eType = bPlain ? KVE::PIE_None : KVE::PIE_ClothoidCurveClothoid;
            poRow->m_eMethod = bPlain ? KVE::PIM_Unknown : KVE::PIM_RadiusLengths;
            poRow->m_dRadius = bPlain ? 0.0 : 300.0;
            poRow->m_dLengthIn = bPlain ? 0.0 : 60.0;
            poRow->m_dLengthOut = bPlain ? 0.0 : 60.0;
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

/// The alignment computed from its PI list, as F1 on the list does, and the list read back from it.
void ComputeFromPIs(benchmark::State& oState)
{
    const PIAlignmentC oAlignment(oState.range());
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

} // namespace
