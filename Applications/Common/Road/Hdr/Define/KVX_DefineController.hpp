#pragma once

#include "Shell/KVX_SelectScope.hpp"

namespace KVX {

class DefineDialogC;
class SelectElementModelC;

/// The definition of the work, between the method menu and measuring, which it runs; the base of road, tunnel and rail.
/// Its model is a SelectElementModelC. An override of a hook calls this class's.
class DefineControllerC : public SelectScopeControllerC {
public:
    DefineControllerC();

    /// Checks the definition and starts measuring, or the configuration's second panel.
    void OnF1Pressed() override;
    /// Has a further page's line events reach OnLineEvent.
    void ObserveDialog(DefineDialogC& oDialog);
    bool IsMeasControllerActive() const;

protected:
    virtual std::unique_ptr<DefineDialogC> CreateDefineDialog() = 0;
    virtual bool IsDefinitionValid() = 0;
    /// After IsDefinitionValid has said no.
    virtual void ShowDefinitionError() = 0;
    /// Whether the chainage of the definition is the one to stake, and follows it.
    virtual bool UsesStakeChainage() const = 0;
    virtual bool IsChainageKeyShown() const = 0;
    virtual std::unique_ptr<GUI::ControllerC> CreateShiftController() = 0;
    /// A refusal is explained to the surveyor.
    virtual bool CanSaveTask() { return true; }
    /// Before measuring: drops what no longer fits the definition.
    virtual void UpdateFromConfig();
    virtual void SetFunctionKeys();
    /// An EV_ code of the settings.
    virtual void OnSubjectNotify(int nEvent, int nValue);
    virtual void OnLineEvent(int nEvent, int nLineId);
    virtual void RefreshDefineDialog();
    virtual bool IsShiftApplied() const;
    /// Whether the chainage starts as that of the current position.
    virtual bool TakesChainageFromPosition() const { return false; }
    /// Makes a chainage, which may be empty, that of the definition, and shows the lines there.
    virtual void ApplyChainage(const ChainageC& oChainage);
    /// The definition has changed, but not on its own pages: a task was loaded, or measuring has moved the chainage.
    virtual void OnDefinitionTakenOver() {}

    SelectElementModelC& GetElements() const;
    /// Cuts the cross section again and refills the page.
    void CreateItemsAtChainage();

    void OnInitialize() override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnDialogClosed(int nId, int nExitCode) override;
    void OnScopeSelected(const ChainageC& oChainage) override { ApplyChainage(oChainage); }

private:
    bool CheckDefinition();
    void PrepareSetoutModel();
    void ShowNotice() const;
    void OnMeasuringLeft();

    OBS::ObserverC m_oConfigObserver{this, &DefineControllerC::OnSubjectNotify};
    OBS::ObserverC m_oLineObserver{this, &DefineControllerC::OnLineEvent};
};

} // namespace KVX
