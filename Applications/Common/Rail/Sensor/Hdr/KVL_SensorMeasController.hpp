#pragma once

#include "KVL_Configurator.hpp"
#include "KVX_MeasController.hpp"

namespace KVL {

/// Measuring on a track, with the sensor of the build: the road library of each sensor gives its own measuring
/// screen, and this file is compiled against each of them.
class RailMeasControllerC : public KVX::MeasControllerC {
protected:
    std::unique_ptr<GUI::DialogC> CreatePage(int nPageId) override;
    std::unique_ptr<GUI::ControllerC> CreateMapController() override;
    int GetApplicationCode() const override;
    void OnConfigEvent(int nEvent, int nValue) override;
    void OnSetoutModelEvent(int nEvent, int nValue) override;
    void OnActivate() override;
    void OnPageChanged(int nNewIndex, int nOldIndex) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnLeave(int nExitCode) override;
    bool CanClose(bool bAsked) override;
    void StepChainage(bool bForward) override;
};

/// The rail configuration that opens this build's measuring screen.
class SensorRailConfigC : public RailConfigC {
public:
    std::unique_ptr<GUI::ControllerC> CreateMeasController() override;
};

} // namespace KVL
