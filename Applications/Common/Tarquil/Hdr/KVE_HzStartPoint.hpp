#pragma once

#include "GUI_Controller.hpp"
#include "KVE_ElementPage.hpp"
#include "KVE_PointMeasurement.hpp"

namespace KVE {

/// Where the horizontal alignment begins: its start chainage and start point. A moved start takes the elements
/// along, or only the start of the first element, as the surveyor chooses; a changed chainage shifts the profile so
/// that it keeps its chainages. A failed move changes nothing.
class HzStartPointControllerC : public GUI::ControllerC {
public:
    enum ChildE { CTL_DataManagement = 1, CTL_GnssSurvey = 2, CTL_TpsSurvey = 3 };

    explicit HzStartPointControllerC(KVEditorModelC& oModel);

    KVEditorModelC* GetKVEModel() const;
    void OnF1Pressed() override;
    void OnF4Pressed() override;
    /// Measures the start point with the active sensor.
    void OnF5Pressed() override;

protected:
    void OnActivate() override;
    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    bool Apply();
    void Reset();
    void Show();
    void TakePoint(const ODM::PointRefC& oPoint);

    ElementPageAbstractC* m_poPage = nullptr;
    ChainageComboLineC* m_poChainage = nullptr;
    GUI::ComboLineCtrlC* m_poNorth = nullptr;
    GUI::ComboLineCtrlC* m_poEast = nullptr;
    double m_dSavedChainage = 0.0;
    GMP::Point3DC m_oSavedStart;
    bool m_bModified = false;
    PointMeasurementC m_oMeasurement{*this, CTL_GnssSurvey, CTL_TpsSurvey};
};

} // namespace KVE
