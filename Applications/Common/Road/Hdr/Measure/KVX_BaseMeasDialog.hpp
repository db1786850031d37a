#pragma once

#include "Shell/KVX_RoadBaseDialog.hpp"

namespace QAF {
class SurveyModelC;
}

namespace KVX {

class SetoutModelC;

/// A page of the measuring screen. Its model is the road model, and it follows the settings and the setout model of
/// the method that is active when it is made. An override of a hook calls this class's.
class BaseMeasDialogC : public RoadBaseDialogC {
public:
    explicit BaseMeasDialogC(int nPanel);

protected:
    virtual void OnCtrlsCreated() {}
    virtual void OnConfigChanged(int /*nCode*/, int /*nValue*/) {}
    virtual void OnSetoutModelChanged(int /*nCode*/, int /*nValue*/) {}
    /// Greys the lines that do not apply.
    virtual void UpdateCtrlStates() {}

    /// From now on the two hooks are called.
    void FollowModels();
    SetoutModelC& GetSetoutModel() const;
    QAF::SurveyModelC* GetSurveyModel() const;

    template <class CtrlT>
    static std::unique_ptr<GUI::BaseCtrlC> MakeIndented(int nLevels = 1)
    {
        auto poCtrl = std::make_unique<CtrlT>();
        poCtrl->SetIndent(nLevels * GUI::INDENT);
        return poCtrl;
    }

    void CreateCtrls() override;
    /// Has every control that shows an item read it again.
    void UpdateFromModel() override;

private:
    GUI::ModelHandlerC m_oSetoutModel;
    OBS::ObserverC m_oConfigObserver{this, &BaseMeasDialogC::OnConfigChanged};
    OBS::ObserverC m_oSetoutObserver{this, &BaseMeasDialogC::OnSetoutModelChanged};
};

} // namespace KVX
