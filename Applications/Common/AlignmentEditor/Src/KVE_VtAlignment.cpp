/*
 * Plugs the profile's element types into the alignment editor: lines, circular arcs and
 * second-degree parabolas, each told apart by its geometry kind. For such a kind the controller
 * gives an empty segment to fill and the editor that fills it, and it hands out the vertical
 * alignment of the centre line as the one being edited. Profile points hold X as a distance from
 * the horizontal start chainage and Y as the height, so the start is converted between chainage
 * and X in both directions.
 */
#include "KVE_VtAlignment.hpp"
#include "GMP_CircularArc.hpp"
#include "GMP_Line.hpp"
#include "GMP_Parabola2.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "UTL_Verify.hpp"

namespace KVE {
namespace {

using GT = GMP::GeometryBaseC;

} // namespace

GMP::SegmentPtrC VtAlignmentControllerC::CreateEmptyElement(int nKind) const
{
    switch (nKind) {
    case GT::GT_LineSegment: return new GMP::LineC;
    case GT::GT_CircularArcSegment: return new GMP::CircularArcC;
    case GT::GT_Parabola2Segment: return new GMP::Parabola2C;
    default: VERIFY(false); return {};
    }
}

bool VtAlignmentControllerC::HasEditor(int nKind) const
{
    // These kinds must match the cases of CreateEmptyElement and CreateEditor; a kind accepted
    // here but absent there would end in their VERIFY and an empty pointer.
    return nKind == GT::GT_LineSegment || nKind == GT::GT_CircularArcSegment || nKind == GT::GT_Parabola2Segment;
}

std::unique_ptr<GUI::ControllerC> VtAlignmentControllerC::CreateEditor(int nKind)
{
    KVEditorModelC& oModel = *GetKVEModel();
    switch (nKind) {
    case GT::GT_LineSegment: return std::make_unique<VtStraightControllerC>(oModel);
    case GT::GT_CircularArcSegment: return std::make_unique<VtCurveControllerC>(oModel);
    case GT::GT_Parabola2Segment: return std::make_unique<VtParabolaControllerC>(oModel);
    default: VERIFY(false); return {};
    }
}

std::unique_ptr<GUI::ControllerC> VtAlignmentControllerC::CreateElementSelection()
{
    return std::make_unique<VtElementSelectionControllerC>(*GetKVEModel());
}

std::unique_ptr<GUI::ControllerC> VtAlignmentControllerC::CreateStartPoint()
{
    return std::make_unique<VtStartPointControllerC>(*GetKVEModel());
}

QPX::QpxReference2DC* VtAlignmentControllerC::GetEditedAlignment()
{
    return GetKVEModel()->EnsureCenterLine().GetVerticalAlignment();
}

GMP::Point3DC VtAlignmentControllerC::GetFirstElementStart()
{
    KVEditorModelC& oModel = *GetKVEModel();
    // An empty profile begins at its start row.
    const QPX::QpxReference2DC* poProfile = oModel.EnsureCenterLine().GetVerticalAlignment();
    if (const GMP::Point3DC* poFirst = poProfile != nullptr ? poProfile->GetStartPoint() : nullptr)
        return GMP::Point3DC(poFirst->GetX(), poFirst->GetY());
    // With a vertical start chainage of 1050 and a horizontal one of 1000, the profile starts at X
    // = 50.
    return GMP::Point3DC(oModel.m_dVtStartChainage - oModel.m_dHzStartChainage, oModel.m_dStartHeight);
}

void VtAlignmentControllerC::OnFirstElement()
{
    KVEditorModelC& oModel = *GetKVEModel();
    // The reverse of GetFirstElementStart: X = 50 with a horizontal start of 1000 sets the
    // vertical start chainage to 1050.
    if (const GMP::Point3DC* poStart = oModel.EnsureCenterLine().GetVerticalAlignment()->GetStartPoint())
        oModel.m_dVtStartChainage = poStart->GetX() + oModel.m_dHzStartChainage;
}

} // namespace KVE
