#include "KVX_Active.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_ModelManager.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "ODM_Application.hpp"
#include "SDI_SystemState.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Setout/KVX_SetoutMethod.hpp"

namespace KVX {
namespace {

template <class T>
T& Require(T* poPart)
{
    if (!poPart)
        throw std::logic_error("No road configuration is registered.");
    return *poPart;
}

} // namespace

ConfigI& ActiveConfig()
{
    return Require(ConfigContainerC::Instance()->GetActiveConfig());
}

RoadConfigModelC& ActiveSettings()
{
    return Require(ConfigContainerC::Instance()->GetActiveRoadConfigModel());
}

ObjectWizardModelC& ActiveWizard()
{
    return Require(ConfigContainerC::Instance()->GetActiveObjectWizardModel());
}

int ActiveMethodId()
{
    return ConfigContainerC::Instance()->GetActiveSetoutMethodId();
}

SetoutMethodI* ActiveMethod()
{
    return ConfigContainerC::Instance()->GetActiveSetoutMethod();
}

SetoutModelC* ActiveSetoutModel()
{
    return ConfigContainerC::Instance()->GetActiveSetoutModel();
}

RoadModelC* ActiveRoadModel()
{
    return ModelManagerC::Instance()->GetModelAs<RoadModelC>(MODEL_Road);
}

RoadLayerPtrC ActiveLayer()
{
    return ActiveWizard().GetSelectedLayer();
}

RoadStringlinePtrC ActiveCentreline()
{
    const RoadLayerPtrC spLayer = ActiveLayer();
    return spLayer ? spLayer->GetCentreline() : nullptr;
}

bool IsChecking()
{
    return ConfigContainerC::Instance()->IsCheckSetoutActive();
}

bool IsGnssActive()
{
    return SDI::SystemStateC::Instance().IsActive(SDI::MS_Gnss);
}

bool IsRoadConfigActive()
{
    const ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    return poConfig && poConfig->GetConfigId() == ODM::DbApplicationC::AT_Corvane;
}

void RecomputeActiveMethod()
{
    if (SetoutMethodI* poMethod = ActiveMethod())
        poMethod->ExecuteCommand(SMC_Recompute);
}

} // namespace KVX
