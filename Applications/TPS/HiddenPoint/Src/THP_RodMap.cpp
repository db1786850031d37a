/*
 * Draws the measured reflectors, the rod between R1 and R2 and, on a map with the hidden point,
 * the tip with a line leading to it. Only that kind of map is fitted to its contents here.
 */
#include "THP_RodMap.hpp"

#include "GMP_Line.hpp"

namespace THP {
namespace {

enum ElementT { GEID_Reflector = 1, GEID_Rod, GEID_Tip, GEID_RodToTip };

} // namespace

void RodMapC::UpdateFromModel()
{
    auto& oLayer = MakeLayer<QAF::GraphicsLayerC>(LID_Graphics);
    DrawRod(oLayer);
    if (m_eContent == MAP_WithHiddenPoint)
        FitTo(oLayer.GetExtent());
}

void RodMapC::DrawRod(QAF::GraphicsLayerC& oLayer) const
{
    const THPModelC& oModel = *GetModelAs<THPModelC>();
    for (const ReflectorT eReflector : {R1, R2, R3})
        if (const PointEntryC& oEntry = oModel.GetEntry(eReflector); !oEntry.oPosition.IsEmpty())
            oLayer.AddPoint(GEID_Reflector, MC_Fix, ToMapPoint(oEntry.oPosition), RSC::PIC_MeasuredPoint,
                            oEntry.strPointId);

    const GMP::Point3DC oR2 = ToMapPoint(oModel.GetEntry(R2).oPosition);
    // Without R2 the rod has no direction, so neither the rod nor the tip can be drawn; reflectors
    // already measured have been added above.
    if (oR2.IsEmpty())
        return;
    oLayer.AddCurve(GEID_Rod, MC_Fix, GMP::LineC(ToMapPoint(oModel.GetEntry(R1).oPosition), oR2));

    if (m_eContent == MAP_WithHiddenPoint) {
        const GMP::Point3DC oTip = ToMapPoint(oModel.ComputeHiddenPoint());
        oLayer.AddPoint(GEID_Tip, MC_Fix, oTip, RSC::PIC_MeasuredPoint, oModel.GetPointId());
        oLayer.AddCurve(GEID_RodToTip, MC_Fix, GMP::LineC(oR2, oTip), {.eCap = GUI::CAP_FromToPoint});
    }
}

} // namespace THP
