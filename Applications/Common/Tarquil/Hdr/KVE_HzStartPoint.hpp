#pragma once

#include "GUI_Controller.hpp"
#include "KVE_ElementPage.hpp"

namespace KVE {

/// Where the horizontal alignment begins: its start chainage and start point. A moved start takes the elements
/// along, or only the start of the first element, as the surveyor chooses; a changed chainage shifts the profile so
/// that it keeps its chainages. A failed move changes nothing.
class HzStartPointControllerC : public GUI::ControllerC {
public:
    enum ChildE { CTL_DataManagement = 1 };

    explicit HzStartPointControllerC(KVEditorModelC& oModel);

    KVEditorModelC* GetKVEModel() const;
    void OnF1Pressed() override;
    void OnF4Pressed() override;

protected:
    void OnActivate() override;
    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    bool Apply();
    void Reset();
    void Show();

    ElementPageAbstractC* m_poPage = nullptr;
    ChainageComboLineC* m_poChainage = nullptr;
    GUI::ComboLineCtrlC* m_poNorth = nullptr;
    GUI::ComboLineCtrlC* m_poEast = nullptr;
    double m_dSavedChainage = 0.0;
    GMP::Point3DC m_oSavedStart;
    bool m_bModified = false;
};

} // namespace KVE
