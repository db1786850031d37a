#pragma once

#include "GUI_Tabs.hpp"
#include "Measure/QAF_QuickCode.hpp"
#include "Model/STO_StakeoutModel.hpp"

namespace STO {

/// The frame of the stake page, the display mask's page if there is one, and the map. Its controller adds the first
/// and the last; the frame keeps the mask's page and its title in step with the settings.
class StakeoutDialogC : public GUI::TabbedDialogC {
public:
    enum PageT { PAGE_Stake = 1, PAGE_Mask = 2, PAGE_Map = 3 };
    /// The codes of the key notifier. `EV_QuickCode`: what was typed chose a code, which the survey model holds.
    enum EventT { EV_Trigger, EV_PageChanged, EV_QuickCode };

    explicit StakeoutDialogC(StakeoutModelC& oModel) : m_oModel(oModel), m_oQuickCode(oModel.GetSurveyModel()) {}

    const OBS::SubjectC& GetKeyNotifier() const { return m_oKeyNotifier; }

protected:
    void OnShow() override;
    void OnClose(int /*nExitCode*/) override { m_oObserver.DetachAll(); }
    void OnPageChanged(int /*nNewIndex*/, int /*nOldIndex*/) override { m_oKeyNotifier.Notify(EV_PageChanged); }
    bool OnKey(const GUI::InputC& oInput) override;

private:
    void OnModelNotify(int nItem, int nValue);
    /// Characters typed on any page, as a quick code. False where they begin none.
    bool OnTyped(const StringC& strTyped);
    void RefreshDisplayMaskPage();
    void UpdateTitle();

    StakeoutModelC& m_oModel;
    QAF::QuickCodeProcessorC m_oQuickCode;
    OBS::SubjectC m_oKeyNotifier;
    OBS::ObserverC m_oObserver{this, &StakeoutDialogC::OnModelNotify};
};

} // namespace STO
