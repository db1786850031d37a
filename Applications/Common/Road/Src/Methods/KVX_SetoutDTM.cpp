/*
 * Checks the pole against the selected terrain: takes the height below the measured point, adds
 * the vertical shift and writes height, flow and height to go.
 */
#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVX_Active.hpp"
#include "Methods/KVX_MethodModels.hpp"
#include "Methods/KVX_SetoutSurfaces.hpp"

namespace KVX {

CheckDTMSetoutMethodC::CheckDTMSetoutMethodC() : RoadSetoutMethodI(SO_CheckDTM, new DtmModelC) {}

void CheckDTMSetoutMethodC::ComputeMeasuredPoint()
{
    const KSN::DtmResultC oTerrain = QueryTerrain(GetSetoutModel()->GetPoint(MVI_ActPnt));
    const DesignShiftC& oShift = ActiveWizard().GetShiftVert();
    // Terrain at 100.00 with an applied shift of 0.25 gives 100.25.
    const ValueC oHeight = oTerrain.oHeight + (oShift.m_bApply ? oShift.m_dShiftBegin : 0.0);

    Set(MVI_ActHgtDtm, oHeight);
    Set(MVI_ActDirFlwDtm, oTerrain.oFlowBearing);
    Set(MVI_ActRatFlwDtm, oTerrain.oFlowRatio);
    SetDesignAtPole(oHeight);
    SetStakeHeight(oHeight);
    Set(MVI_ActVosPntDtm, 0.0 - Get(MVI_DelVosPntStk));
}

} // namespace KVX
