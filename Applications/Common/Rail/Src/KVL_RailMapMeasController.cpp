/*
 * Adapts the road's map screen to rail: with a separate chainage line it gives the track's own
 * chainage, and in the cross section it places the design point by offset and height. Other cases
 * go to the road controller.
 */
#include "KVL_RailMapMeasController.hpp"

#include "KVL_Layer.hpp"
#include "KVL_RailSetoutModel.hpp"
#include "Setout/KVX_SetoutModel.hpp"

namespace KVL {

constexpr int HELP_MAP = 518;

RailMapMeasControllerC::RailMapMeasControllerC()
{
    SetHelpId(HELP_MAP);
}

KVX::ChainageC RailMapMeasControllerC::GetChainage() const
{
    const RailLayerPtrC spLayer = ActiveRailLayer();
    if (!spLayer || !spLayer->HasState(RailLayerC::STATE_ChainageLine))
        return RoadMapMeasControllerC::GetChainage();
    return GetSetoutModel().GetChainage(MVI_ActStaTrack);
}

GMP::Point3DC RailMapMeasControllerC::CreateDesignPoint() const
{
    if (GetPlotViewType() != PV_CrossSection)
        return RoadMapMeasControllerC::CreateDesignPoint();
    const KVX::SetoutModelC& oModel = GetSetoutModel();
    const KVX::ValueC oAcross = oModel.GetDouble(KVX::MVI_DesHosStlRef);
    KVX::ValueC oHeight = oModel.GetBool(KVX::MVI_DefUseManualHeight) ? oModel.GetDouble(KVX::MVI_DefManualHeight)
                                                                      : oModel.GetDouble(KVX::MVI_DesHgtStlRef);
    // MVI_DesHgtStlRef already contains the keyed rise MVI_DefVosStkRef, while a manual height
    // does not, so the rise is added to the manual one alone.
    if (oModel.GetBool(KVX::MVI_DefUseManualHeight))
        oHeight += oModel.GetDouble(KVX::MVI_DefVosStkRef);
    if (!oAcross.IsValid() || !oHeight.IsValid())
        return {};
    return {oAcross.GetDbl(), oHeight.GetDbl()};
}

} // namespace KVL
