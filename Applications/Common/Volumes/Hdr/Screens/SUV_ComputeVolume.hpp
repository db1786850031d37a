#pragma once

#include "GUI_Controller.hpp"
#include "SUV_Model.hpp"

namespace QAF {
class DataManagementPointCtrlC;
}

namespace SUV {

/// Chooses the method and its reference.
class VolumeMethodDialogC : public GUI::DialogC, private ModelUserC {
public:
    explicit VolumeMethodDialogC(SurVolModelC& oModel);

protected:
    GUI::CheckResultC CheckCtrls() override;
    void UpdateModel() override;

private:
    VolumeC::VolumeMethod GetMethod() const;
    /// Undefined without a point, or for one without a height.
    double GetPointHeight() const;
    void ShowMethod();
    void TakeLowestHeight();

    GUI::ComboLineCtrlC* m_poMethod;
    GUI::ComboLineCtrlC* m_poElevation;
    QAF::DataManagementPointCtrlC* m_poPoint;
    GUI::ComboLineCtrlC* m_poPointHeight;
};

/// Every OK triangulates the surface again, stores a new volume and shows it; back from there returns to the method.
class ComputeVolumeControllerC : public GUI::ControllerC, private ModelUserC {
public:
    explicit ComputeVolumeControllerC(SurVolModelC& oModel);

    void OnF1Pressed() override;

protected:
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    static constexpr int CVC_VolumeResults = 2;
};

} // namespace SUV
