#pragma once

#include "GUI_Tabs.hpp"
#include "Measure/QAF_QuickCode.hpp"
#include "SOA_Model.hpp"

namespace SOA {

/// The target to measure next, where it is in the sets, and what the instrument reads. The differences are the target's
/// expected direction and distance less what the instrument reads now; they are empty for a target not yet measured,
/// and for a known point in the first face of the first set, whose expected values are only where to aim.
class SurveyPageDialogC : public GUI::DialogC {
public:
    explicit SurveyPageDialogC(SetsModelC& oModel) : m_oModel(oModel) {}

protected:
    void CreateCtrls() override;
    void OnShow() override;
    void OnClose(int nExitCode) override;
    void UpdateFromModel() override;

private:
    void ShowDifferences();

    SetsModelC& m_oModel;
    GUI::ComboLineCtrlC* m_poTarget = nullptr;
    GUI::ComboLineCtrlC* m_poFace = nullptr;
    GUI::ComboLineCtrlC* m_poDeltaHz = nullptr;
    GUI::ComboLineCtrlC* m_poDeltaV = nullptr;
    GUI::ComboLineCtrlC* m_poDeltaDist = nullptr;
    OBS::ObserverC m_oPositionObserver{[this](int, int) { ShowDifferences(); }};
};

/// The pages of the surveys: the survey page, the display mask if one is chosen, and the map.
class SurveyDialogC : public GUI::TabbedDialogC {
public:
    enum PageT { PAGE_Survey = 2, PAGE_Mask = 3, PAGE_Map = 4 };

    explicit SurveyDialogC(SetsModelC& oModel);
    ~SurveyDialogC() override;

    /// Notified when typed characters have completed a quick code; the model then holds it.
    OBS::SubjectC& GetQuickCodeSubject() { return m_oQuickCodeSubject; }

protected:
    void OnShow() override;
    bool OnKey(const GUI::InputC& oInput) override;

private:
    SetsModelC& m_oModel;
    /// Null when no measurement job was open as the dialog was made.
    std::unique_ptr<QAF::QuickCodeProcessorC> m_poQuickCode;
    OBS::SubjectC m_oQuickCodeSubject;
};

} // namespace SOA
