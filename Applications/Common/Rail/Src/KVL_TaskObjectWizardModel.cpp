/*
 * Keeps the rail chosen for a track task and carries it between the wizard, the layer and the task
 * record. The rail number is the stored state: the line itself is looked up in the selected layer
 * when needed, and its identity is then handed on as the selected line. Reading a record goes
 * through the same setter as a fresh choice, so both end in the same state. The loader makes rail
 * layers and gives a centreline identity only after checking the track.
 */
#include "KVL_TaskObjectWizardModel.hpp"

#include "Config/KVX_ModelManager.hpp"
#include "KVL_RailConfigModel.hpp"
#include "KVL_RailRecords.hpp"
#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "UTL_Verify.hpp"

namespace KVL {
namespace {

constexpr int SO_StakeTrack = 101;
constexpr int SO_CheckTrack = 601;

bool IsTrackMethod(int nMethodId)
{
    return nMethodId == SO_StakeTrack || nMethodId == SO_CheckTrack;
}

} // namespace

void TaskObjectWizardModelC::Reset(ResetKindT eKind)
{
    ObjectWizardModelC::Reset(eKind);
    // A reset of the shifts keeps the chosen rail; the other kinds go back to the centreline.
    if (eKind != RESET_Shifts)
        m_nSelectedRail = RailLayerC::TRACK_CentreLine;
}

void TaskObjectWizardModelC::SetSelectedRail(int nRail)
{
    // Stored before the lookup, which reads it. If no line is found, the number still changes but
    // SetSelectedLine is not called.
    m_nSelectedRail = nRail;
    if (const KVX::RoadStringlinePtrC spLine = GetSelectedRailLine())
        SetSelectedLine(spLine->GetIdentity(), KVX::LINE_Mid);
}

KVX::RoadStringlinePtrC TaskObjectWizardModelC::GetSelectedRailLine() const
{
    // The cast gives null for a layer that is not a rail layer, and callers must expect a null
    // line.
    const RailLayerPtrC spLayer = GMP::DynamicCast<RailLayerC>(GetSelectedLayer());
    return spLayer ? spLayer->GetTrackLine(m_nSelectedRail) : nullptr;
}

StringC TaskObjectWizardModelC::GetTaskCode(int nMethodId) const
{
    return VERIFY(IsTrackMethod(nMethodId)) ? "Trk" : "";
}

StringC TaskObjectWizardModelC::GetTaskTypeText() const
{
    return V_KVL_TASK_TYPE_TOK;
}

std::unique_ptr<KVX::DbRoadTaskAccessorC> TaskObjectWizardModelC::CreateTaskAccessor() const
{
    return std::make_unique<TaskAccessorC>();
}

void TaskObjectWizardModelC::WriteTaskExtension(KVX::DbRoadTaskAccessorC& oRecord)
{
    // Only the track's own methods have a rail to keep.
    if (!VERIFY(IsTrackMethod(KVX::ActiveMethodId())))
        return;
    if (auto* poRecord = dynamic_cast<TaskAccessorC*>(&oRecord); VERIFY(poRecord))
        poRecord->SetSelectedRail(m_nSelectedRail);
}

void TaskObjectWizardModelC::ReadTaskExtension(const KVX::DbRoadTaskAccessorC& oRecord)
{
    if (!VERIFY(IsTrackMethod(KVX::ActiveMethodId())))
        return;
    if (const auto* poRecord = dynamic_cast<const TaskAccessorC*>(&oRecord); VERIFY(poRecord))
        SetSelectedRail(poRecord->GetSelectedRail());
}

TaskObjectWizardModelC* GetRailWizard()
{
    return KVX::ModelManagerC::Instance()->GetModelAs<TaskObjectWizardModelC>(MODEL_RailObjectWizard);
}

KSN::LayerPtrC RailLoaderC::CreateLayer() const
{
    return GMP::MakeCounted<RailLayerC>();
}

KVX::ElementIdentityC RailLoaderC::GetCentrelineIdentity(const KSN::LayerC& oLayer) const
{
    // The loader owns the layer that it is loading, and analyses it once.
    auto* poLayer = const_cast<RailLayerC*>(dynamic_cast<const RailLayerC*>(&oLayer));
    if (!poLayer)
        return {};
    poLayer->CheckTrackDefinition();
    // One of the three states is enough; with none, the identity stays empty.
    if (!poLayer->HasState(RailLayerC::STATE_Level) && !poLayer->HasState(RailLayerC::STATE_Vertical) &&
        !poLayer->HasState(RailLayerC::STATE_ChainageLine))
        return {};
    // The qualified call takes the base layer's version even if RailLayerC overrides it.
    return {poLayer->KSN::LayerC::GetCentrelineId(), KVX::SD_RoadJob};
}

} // namespace KVL
