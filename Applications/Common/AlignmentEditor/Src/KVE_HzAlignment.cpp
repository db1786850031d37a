/*
 * Links each horizontal segment kind of the alignment editor to its empty geometry object and to
 * the controller that edits it. CreateEmptyElement, HasHorizontalEditor and CreateEditor each list
 * the same five kinds, so a new kind has to be added to all three. The controllers made here work
 * on the one model from GetKVEModel, whose segment copy also helps to choose the bloss editor.
 */
#include "KVE_HzAlignment.hpp"

#include "GMP_CircularArc.hpp"
#include "GMP_Line.hpp"
#include "GMP_TransitionCurve.hpp"
#include "KVE_HzCurves.hpp"
#include "KVE_HzElement.hpp"
#include "KVE_HzStartPoint.hpp"
#include "KVE_HzStraight.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "UTL_Verify.hpp"

namespace KVE {
namespace {

using GT = GMP::GeometryBaseC;

} // namespace

GMP::SegmentPtrC HzAlignmentControllerC::CreateEmptyElement(int nKind) const
{
    switch (nKind) {
    case GT::GT_LineSegment: return new GMP::LineC;
    case GT::GT_CircularArcSegment: return new GMP::CircularArcC;
    case GT::GT_ClothoidSegment: return new GMP::ClothoidC;
    case GT::GT_Parabola3Segment: return new GMP::Parabola3C;
    case GT::GT_BlossSegment: return new GMP::BlossC;
    default: VERIFY(false); return {};
    }
}

// A free function, so the kind can be tested without a controller; HasEditor merely forwards to
// it.
bool HasHorizontalEditor(int nKind)
{
    return nKind == GT::GT_LineSegment || nKind == GT::GT_CircularArcSegment || nKind == GT::GT_ClothoidSegment ||
           nKind == GT::GT_Parabola3Segment || nKind == GT::GT_BlossSegment;
}

bool HzAlignmentControllerC::HasEditor(int nKind) const
{
    return HasHorizontalEditor(nKind);
}

std::unique_ptr<GUI::ControllerC> HzAlignmentControllerC::CreateEditor(int nKind)
{
    KVEditorModelC& oModel = *GetKVEModel();
    switch (nKind) {
    case GT::GT_LineSegment: return std::make_unique<HzStraightControllerC>(oModel);
    case GT::GT_CircularArcSegment: return std::make_unique<HzCurveControllerC>(oModel);
    case GT::GT_ClothoidSegment:
    case GT::GT_Parabola3Segment: return std::make_unique<HzTransitionControllerC>(oModel, nKind, false);
    case GT::GT_BlossSegment: {
        // A bloss between two radii has an editor of its own.
        const auto* poSpiral = dynamic_cast<const GMP::TransitionCurveC*>(oModel.m_pSegmentCopy.get());
        // A filled segment copy decides by its own subtype: neither full entry nor full exit means
        // two radii. With no copy, an empty one or one that is not a transition, the method stored
        // in the config decides instead.
        const bool bBetweenRadii =
            poSpiral != nullptr && !poSpiral->IsEmpty()
                ? poSpiral->GetSpiralSubType() != GMP::TransitionCurveC::ST_FullEntry &&
                      poSpiral->GetSpiralSubType() != GMP::TransitionCurveC::ST_FullExit
                : oModel.GetConfigModel()->m_nHzBlossMethod == HzTransitionControllerC::MTH_BetweenRadii;
        return std::make_unique<HzTransitionControllerC>(oModel, nKind, bBetweenRadii);
    }
    default: VERIFY(false); return {};
    }
}

std::unique_ptr<GUI::ControllerC> HzAlignmentControllerC::CreateElementSelection()
{
    return std::make_unique<HzElementSelectionControllerC>(*GetKVEModel());
}

std::unique_ptr<GUI::ControllerC> HzAlignmentControllerC::CreateStartPoint()
{
    return std::make_unique<HzStartPointControllerC>(*GetKVEModel());
}

QPX::QpxReference2DC* HzAlignmentControllerC::GetEditedAlignment()
{
    return &GetKVEModel()->EnsureCenterLine();
}

GMP::Point3DC HzAlignmentControllerC::GetFirstElementStart()
{
    KVEditorModelC& oModel = *GetKVEModel();
    // The model's start point only serves an empty alignment.
    if (const GMP::Point3DC* poFirst = oModel.EnsureCenterLine().GetStartPoint())
        return GMP::Point3DC(poFirst->GetX(), poFirst->GetY());
    // X carries the easting and Y the northing. Both returns pass on the plan position alone, so
    // no height reaches the caller.
    return GMP::Point3DC(oModel.m_dStartEasting, oModel.m_dStartNorthing);
}

} // namespace KVE
