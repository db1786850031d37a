#pragma once

#include "GUI_Ctrl.hpp"
#include "Lines/KVX_RoadComboLine.hpp"
#include "Map/KVX_RoadMapMeasController.hpp"

namespace KVT {

/// The strip below the tunnel's plot: the chainage to go (or the chainage where checking), and the offset to the
/// profile.
class TunnelPlotDeltaValueCtrlC : public GUI::MultiTextValueCtrlC, public KVX::SetoutItemHandlerC {
public:
    TunnelPlotDeltaValueCtrlC();
    void Refresh() override;

protected:
    void OnModelChanged(int nCode, int nValue) override;
    void OnShown() override { Refresh(); }

private:
    enum : int { VALUE_Along = 1, VALUE_ToProfile };
};

/// The plot page of the tunnel's measuring: the road's, with the design point of the section taken from the offsets
/// of the point to stake, none while scanning or checking, and the offset to the profile below it where the layer
/// has profiles.
class TunnelMapMeasControllerC : public KVX::RoadMapMeasControllerC {
public:
    TunnelMapMeasControllerC();

    /// The strip that suits the method and the layer: the tunnel's where a profile can be measured.
    static std::unique_ptr<GUI::BaseCtrlC> CreatePlotInfoCtrl();

protected:
    GMP::Point3DC CreateDesignPoint() const override;
    void CreateInfoCtrls() override;
};

} // namespace KVT
