/*
 * Declares the receiver's variant of measuring on a track: one class overrides the base
 * controller's hooks for pages, map, events, closing and chainage steps, the other overrides how
 * the configuration creates its measuring controller, which passes to the caller as a unique_ptr.
 */
#pragma once

#include "KVL_Configurator.hpp"
#include "KVX_MeasController.hpp"

namespace KVL {

/// Measuring on a track with the GNSS receiver.
class GpsRailMeasControllerC : public KVX::MeasControllerC {
protected:
    std::unique_ptr<GUI::DialogC> CreatePage(int nPageId) override;
    std::unique_ptr<GUI::ControllerC> CreateMapController() override;
    int GetApplicationCode() const override;
    void OnConfigEvent(int nEvent, int nValue) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnLeave(int nExitCode) override;
    bool CanClose(bool bAsked) override;
    void StepChainage(bool bForward) override;
};

class GpsRailConfigC : public RailConfigC {
public:
    std::unique_ptr<GUI::ControllerC> CreateMeasController() override;
};

} // namespace KVL
