#pragma once

#include "GUI_Controller.hpp"

namespace KVX {

/// Asks how high above the hinge a reference peg is to mark the slope; OK starts the placing of that peg.
class PlaceSurfaceRefPegSlopeControllerC : public GUI::ControllerC {
public:
    PlaceSurfaceRefPegSlopeControllerC();

protected:
    void OnLeave(int nExitCode) override;

private:
    double m_dPegAboveHinge;
};

} // namespace KVX
