#pragma once

#include "GUI_Tabs.hpp"
#include "THP_Model.hpp"

namespace THP {

/// The live measurement of a reflector, and the rod length, which may change from one hidden point to the next.
class HptSurveyPageDialogC : public GUI::DialogC {
public:
    explicit HptSurveyPageDialogC(THPModelC& oModel) : m_oModel(oModel) {}

protected:
    void CreateCtrls() override;
    void UpdateFromModel() override;

private:
    void StoreRodLength();

    THPModelC& m_oModel;
    GUI::ComboLineCtrlC* m_poRodLengthCtrl = nullptr;
};

/// The pages of the survey: measurement, the display mask if one is chosen, and the map.
class HptSurveyDialogC : public GUI::TabbedDialogC {
public:
    enum PageT { PAGE_Survey = 1, PAGE_Mask, PAGE_Map };

    HptSurveyDialogC(THPModelC& oModel, GUI::ActionT fnOnTrigger);

protected:
    void OnShow() override;
    bool OnKey(const GUI::InputC& oInput) override;

private:
    THPModelC& m_oModel;
    GUI::ActionT m_fnOnTrigger;
};

} // namespace THP
