#pragma once

#include "Config/STO_ConfigModel.hpp"
#include "GUI_Dialog.hpp"

namespace STO {

/// A page of settings. Its controls are bound to a copy, which goes to the model in one piece when the page is left.
class ConfigPageDialogC : public GUI::DialogC {
public:
    explicit ConfigPageDialogC(ConfigModelC& oConfig) : m_oConfig(oConfig) {}

protected:
    ConfigModelC& GetConfigModel() const { return m_oConfig; }
    SettingsC& GetEdited() { return m_oEdited; }

    // The variable must outlive the page. Each edit goes to it at once.
    template <class CtrlT, class T>
    CtrlT& Tie(CtrlT& oCtrl, T& oVariable)
    {
        m_afnTake.push_back([&oCtrl, &oVariable] { oCtrl.GetItemValue().Get(oVariable); });
        m_afnShow.push_back([&oCtrl, &oVariable] { oCtrl.SetItemValue(oVariable); });
        return oCtrl;
    }
    void AddSwitch(const UTL::TextC& oLabel, bool& bOn) { Tie(AddCheckBox(oLabel), bOn); }
    GUI::ComboLineCtrlC& AddLength(const UTL::TextC& oLabel, double& dValue, double dMin, double dMax);

    /// Indents a control, and greys it while a switch is off.
    void DependOn(const bool& bSwitch, GUI::BaseCtrlC& oCtrl);

    // An override calls these.
    virtual void ShowDependents();
    void UpdateFromModel() override;
    void UpdateModel() override { m_oConfig.SetSettings(m_oEdited); }
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    ConfigModelC& m_oConfig;
    SettingsC m_oEdited;
    std::vector<std::function<void()>> m_afnShow;
    std::vector<std::function<void()>> m_afnTake;
    std::vector<std::pair<const bool*, GUI::BaseCtrlC*>> m_aoDependents;
};

/// The next point, the display mask and the ids of stored points. A sensor may add lines below.
class GeneralPageDialogC : public ConfigPageDialogC {
public:
    using ConfigPageDialogC::ConfigPageDialogC;

protected:
    void CreateCtrls() override;
    void ShowDependents() override;

private:
    GUI::ComboLineCtrlC* m_poPrefixIdCtrl = nullptr;
};

class ChecksPageDialogC : public ConfigPageDialogC {
public:
    using ConfigPageDialogC::ConfigPageDialogC;

protected:
    void CreateCtrls() override;
};

class HeightsPageDialogC : public ConfigPageDialogC {
public:
    using ConfigPageDialogC::ConfigPageDialogC;

protected:
    void CreateCtrls() override;
};

/// The orientation with its point or line, the way of guiding, and the beep.
class VisualAudioPageDialogC : public ConfigPageDialogC {
public:
    /// The ids of the choices are `OrientationT`.
    VisualAudioPageDialogC(ConfigModelC& oConfig, std::vector<GUI::ChoiceC> aoOrientations)
        : ConfigPageDialogC(oConfig), m_aoOrientations(std::move(aoOrientations))
    {
    }

    void FocusReference() { SetFocus(m_poCurrOrientRefCtrl); }

protected:
    void CreateCtrls() override;
    void ShowDependents() override;
    void UpdateFromModel() override;
    void UpdateModel() override;

private:
    std::vector<GUI::ChoiceC> m_aoOrientations;
    std::map<OrientationT, GUI::ComboLineCtrlC*> m_oReferenceCtrls;
    GUI::ComboLineCtrlC* m_poNoReferenceCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poCurrOrientRefCtrl = nullptr;
};

} // namespace STO
