#pragma once

#include "Measure/KVX_BaseMeasDialog.hpp"

namespace KVX {

/// The values that the surveyor has chosen for the active method, between those of the second line and those of the
/// second terrain model. It is built anew whenever it comes up.
class RoadInfoMeasDialogC : public BaseMeasDialogC {
public:
    RoadInfoMeasDialogC();

protected:
    int GetLineId(int /*nPosition*/) const override { return LID_End; }
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int /*nLineId*/) override { return nullptr; }

    void OnShow() override;
    void OnClose(int nExitCode) override;

private:
    void OnInfoConfigChanged(int nCode, int nValue);
    void BuildDisplay();
    void AddSecondLine();
    void AddChosenLines();
    void AddSecondDtm();
    void RemoveSecondDtm();

    /// The last id given; the lines of the second terrain model follow it.
    int m_nLastId = 0;
    OBS::ObserverC m_oInfoObserver{this, &RoadInfoMeasDialogC::OnInfoConfigChanged};
};

} // namespace KVX
