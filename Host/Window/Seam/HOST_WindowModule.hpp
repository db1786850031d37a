#pragma once

#include "GUI_FrontEnd.hpp"

#include <memory>

namespace HOST {

/// What the title bar says beside the screen's own title.
struct StatusC {
    std::string strJob{};
    std::string strTime{};
    bool bGnss = false;
    bool bInstrumentOff = false; ///< The total station has been switched off.
    std::string strFix{};        ///< The receiver's fix, in capitals; empty for the total station.
};

struct GridPointC {
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;
};

struct PrismViewC {
    std::string strName{};
    GridPointC oPoint{};
    bool bBlocked = false;
};

struct SiteViewC {
    GridPointC oStation{};
    GridPointC oPole{};
    double dBearing = 0.0;              ///< Of the telescope.
    std::vector<std::string> oFaults{}; ///< The first stands for none.
    int nFault = 0;
    std::vector<PrismViewC> oPrisms{}; ///< The named prisms beside the pole.
};

/// The controller's surroundings, as the window shows and changes them.
class SurroundingsI {
public:
    virtual ~SurroundingsI() = default;

    virtual StatusC GetStatus() const = 0;
    virtual SiteViewC GetSite() const = 0;
    virtual void MovePole(const GridPointC& oTip) = 0;
    virtual void SetFault(int nFault) = 0;
    /// Call it from the loop: screens may close and open.
    virtual void ChooseSensor(bool bGnss) = 0;
};

/// The way into the one library that sees the toolkit. It is loaded on demand, so that the console starts fast.
class WindowModuleI {
public:
    virtual ~WindowModuleI() = default;

    virtual std::unique_ptr<GUI::FrontEndI> OpenWindow(SurroundingsI& oSurroundings) = 0;

    /// Draws the screen as the window would, without a display, into a PNG file.
    virtual bool SaveShot(const GUI::ScreenC& oScreen, SurroundingsI& oSurroundings, bool bWithSite,
                          const std::string& strPath) = 0;
};

} // namespace HOST

extern "C" HOST::WindowModuleI* GetWindowModule();
