/*
 * Binds a measuring panel to the road model, the set-out model and the settings, and keeps its
 * lines filled. The constructor sets both models, which must be there when CreateCtrls attaches
 * the observers, before it builds the lines. UpdateFromModel refreshes the lines and then lets the
 * subclass set their states.
 */
#include "Measure/KVX_BaseMeasDialog.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "KVX_Active.hpp"
#include "Lines/KVX_RoadComboLine.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "UTL_Verify.hpp"

namespace KVX {

BaseMeasDialogC::BaseMeasDialogC(int nPanel) : RoadBaseDialogC(nPanel)
{
    // The panel is also the guide's section, unless a subclass names its own.
    SetHelpId(nPanel);
    VERIFY(BaseMeasDialogC::SetModel(ActiveRoadModel()));
    m_oSetoutModel.SetModel(ActiveSetoutModel());
}

SetoutModelC& BaseMeasDialogC::GetSetoutModel() const
{
    return *m_oSetoutModel.GetModelAs<SetoutModelC>();
}

QAF::SurveyModelC* BaseMeasDialogC::GetSurveyModel() const
{
    return GetModelAs<RoadModelC>()->GetSurveyModel();
}

void BaseMeasDialogC::FollowModels()
{
    m_oSetoutObserver.Attach(GetSetoutModel().GetNotifier());
    m_oConfigObserver.Attach(ActiveSettings().GetSubject());
}

void BaseMeasDialogC::CreateCtrls()
{
    FollowModels();
    RoadBaseDialogC::CreateCtrls();
    OnCtrlsCreated();
}

void BaseMeasDialogC::UpdateFromModel()
{
    // Controls that are not a SetoutItemHandlerC are passed over and keep what they show.
    for (GUI::BaseCtrlC* poCtrl : GetCtrls())
        if (auto* poItemCtrl = dynamic_cast<SetoutItemHandlerC*>(poCtrl))
            poItemCtrl->Refresh();
    UpdateCtrlStates();
}

} // namespace KVX
