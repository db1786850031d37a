#pragma once

#include "HOST_WindowModule.hpp"

namespace HOST {

/// Gives the window the current job, the sensors and the simulated site.
class SurroundingsC : public SurroundingsI {
public:
    StatusC GetStatus() const override;
    SiteViewC GetSite() const override;
    void MovePole(const GridPointC& oTip) override;
    void SetFault(int nFault) override;
    void ChooseSensor(bool bGnss) override;
};

} // namespace HOST
