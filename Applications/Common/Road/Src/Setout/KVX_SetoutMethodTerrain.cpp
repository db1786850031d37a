/*
 * Compares the measured position with terrain models and draws their traces into the current cross
 * section. The two update methods ask for a height and write it to the setout model with the
 * difference and the flow; where there is no terrain, empty results replace the old values.
 * AddDtmSectionEdges depends on those queries, because a trace is cut from the triangle that is
 * current in the terrain model.
 */
#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVX_Active.hpp"
#include "Setout/KVX_SetoutMethod.hpp"

namespace KVX {
namespace {

/// The terrain under the measured position; empty values where there is none.
KSN::DtmResultC FindTerrain(const SetoutModelC& oModel, int nIndexId)
{
    return SetoutMethodI::ComputeDtmHeight(oModel.GetPoint(MVI_ActPnt), oModel.GetLong(nIndexId))
        .value_or(KSN::DtmResultC());
}

bool IsHingeOnTerrain(const SetoutModelC& oModel)
{
    return GetMethodKind(ActiveMethodId()) == KIND_ManualSlope && oModel.GetBool(MVI_ApplyDefHng) &&
           oModel.GetLong(MVI_SlpHngTyp) == SLOPEHT_RELATIVE_TO_DTM;
}

} // namespace

// No value means either that there is no such terrain model or that the model has no result at the
// point.
std::optional<KSN::DtmResultC> SetoutMethodI::ComputeDtmHeight(const GMP::Point3DC& oPoint, std::size_t iDtm)
{
    const KSN::DtmPtrC spDtm = ActiveWizard().GetDTM(iDtm);
    return spDtm ? spDtm->GetResult(oPoint) : std::nullopt;
}

void SetoutMethodI::UpdateDtmHeights()
{
    SetoutModelC& oModel = *GetSetoutModel();
    // A manually entered height takes precedence over the terrain as the design height.
    if (GetMethodId() == SO_CheckDTM || !oModel.GetUseManDtm() || oModel.GetBool(MVI_DefUseManualHeight))
        return;

    const KSN::DtmResultC oTerrain = FindTerrain(oModel, MVI_IdxManDtm);
    // Positive means up: terrain at 50.0, an offset of 0.3 and a measured height of 49.8 leave 0.5
    // to go. MVI_ActVosPntManDtm stores the opposite, -0.5, the position relative to the target.
    const ValueC oToGo = oTerrain.oHeight + oModel.GetDouble(MVI_DefVosStkRef) - oModel.GetDouble(MVI_ActHgt);
    oModel.SetDouble(MVI_DesHgt, oTerrain.oHeight);
    oModel.SetDouble(MVI_DesHgtStlRef, oTerrain.oHeight);
    oModel.SetHeightToGo(oToGo);
    oModel.SetDouble(MVI_ActHgtManDtm, oTerrain.oHeight);
    oModel.SetDouble(MVI_ActVosPntManDtm, -oToGo);
    oModel.SetDouble(MVI_ActDirFlwManDtm, oTerrain.oFlowBearing);
    oModel.SetDouble(MVI_ActRatFlwManDtm, oTerrain.oFlowRatio);
}

void SetoutMethodI::UpdateSecondDtmHeights()
{
    SetoutModelC& oModel = *GetSetoutModel();
    if (!oModel.GetUse2ndDtm())
        return;

    const KSN::DtmResultC oTerrain = FindTerrain(oModel, MVI_Idx2ndDtm);
    oModel.SetDouble(MVI_ActHgt2ndDtm, oTerrain.oHeight);
    // Measured minus terrain, so positive above it; the stake offset plays no part here.
    oModel.SetDouble(MVI_ActVosPnt2ndDtm, oModel.GetDouble(MVI_ActHgt) - oTerrain.oHeight);
    oModel.SetDouble(MVI_ActDirFlw2ndDtm, oTerrain.oFlowBearing);
    oModel.SetDouble(MVI_ActRatFlw2ndDtm, oTerrain.oFlowRatio);
}

// Returns false if no manual height is in use, and MVI_DefHgt is then left untouched.
bool SetoutMethodI::UpdateDefinedHeight()
{
    SetoutModelC& oModel = *GetSetoutModel();
    if (!oModel.GetBool(MVI_DefUseManualHeight))
        return false;
    oModel.SetDouble(MVI_DefHgt, oModel.GetDouble(MVI_DefManualHeight) + oModel.GetDouble(MVI_DefVosStkRef));
    oModel.GetNotifier().Notify(MVI_DefHgt);
    return true;
}

/// The trace of the offset line across the triangle that was last asked for a height.
CrossSectionEdgePtrC SetoutMethodI::ComputeDtmSectionEdge(std::size_t iDtm) const
{
    const GMP::LineC oCut = GetSetoutModel()->GetLine(MVI_OffDirLin);
    const KSN::DtmPtrC spDtm = ActiveWizard().GetDTM(iDtm);
    if (oCut.IsEmpty() || !spDtm || !spDtm->GetCurrentTriangle())
        return nullptr;

    const auto& aoCorners = spDtm->GetCurrentTriangle()->aoCorners;
    std::vector<GMP::Point3DC> aoTrace;
    for (std::size_t n = 0; n < aoCorners.size(); ++n) {
        const GMP::LineC oSide{GMP::Point3DC(aoCorners[n]), GMP::Point3DC(aoCorners[(n + 1) % aoCorners.size()])};
        const auto oCrossing = oSide.Intersect(oCut, GMP::LineC::eExtendEmbedded);
        // The start of a side counts and its end does not, so a line through a corner meets it
        // once, not twice. The trace is kept in section coordinates: distance along the offset
        // line, and height.
        if (oCrossing && oCrossing->dDistance >= 0.0 && oCrossing->dDistance < oSide.GetLength())
            aoTrace.emplace_back(oCrossing->dOtherDistance, oCrossing->oPoint.GetZ());
    }
    // A line that only touches a corner gives one point, which makes no edge.
    if (aoTrace.size() < 2)
        return nullptr;
    return GMP::MakeCounted<CrossSectionEdgeC>(aoTrace[0], aoTrace[1], DS_Normal, GUI::COLOUR_GREY);
}

void SetoutMethodI::AddDtmSectionEdges()
{
    SetoutModelC& oModel = *GetSetoutModel();
    const CrossSectionPtrC spSection = oModel.GetCurrentCrossSection();
    if (!spSection)
        return;
    oModel.AddMeasuredNode();

    const auto AddTrace = [&](std::size_t iDtm) {
        if (const CrossSectionEdgePtrC spEdge = ComputeDtmSectionEdge(iDtm))
            spSection->AddSectionEdge(spEdge);
    };
    if (oModel.GetUse2ndDtm())
        AddTrace(oModel.GetLong(MVI_Idx2ndDtm));
    // The terrain under a hinge is traced only if the manual terrain model is not in use.
    if (oModel.GetUseManDtm())
        AddTrace(oModel.GetLong(MVI_IdxManDtm));
    else if (IsHingeOnTerrain(oModel))
        AddTrace(ActiveWizard().GetSelectedDTMIndex());
}

} // namespace KVX
