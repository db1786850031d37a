#pragma once

#include "GUI_Controller.hpp"
#include "PLK_SingleMeasShot.hpp"

namespace PLK {

class PellockApplC;

/// Tells the machine computer which of the machine's two prisms the instrument sees: the surveyor aims at it and
/// presses B1 or B2; the prism is measured and sent under that name. The screen closes once the machine computer has
/// answered.
class PrismSelectControllerC : public GUI::ControllerC, private SingleMeasShotC {
public:
    explicit PrismSelectControllerC(PellockApplC& oApplication);

protected:
    void OnActivate() override;
    void OnLeave(int nExitCode) override;

private:
    void Measure(int nPrism);
    void OnShotDone(ShotDoneT eDone) override;

    PellockApplC& m_oApplication;
    GUI::DialogC* m_poDialog = nullptr;
    int m_nSavedState = 0;
    /// 0 for B1, 1 for B2.
    int m_nPrism = 0;
};

} // namespace PLK
