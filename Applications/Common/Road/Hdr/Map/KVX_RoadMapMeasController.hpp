#pragma once

#include "Map/KVX_RoadBaseMapController.hpp"

namespace KVX {

class SetoutModelC;

/// The map of the measuring screen: the pole and the peg, in plan and in cross section. It follows the setout model
/// that is active when it is made, and remembers the view for each method.
class RoadMapMeasControllerC : public RoadBaseMapControllerC {
public:
    /// On the road job in use.
    RoadMapMeasControllerC();

protected:
    /// An item's id or an EV_ code of the setout model, while the map is on show.
    virtual void OnCommand(int nCode, int nValue);
    virtual void UpdateTrackObjects();
    /// In the current view; empty if there is none.
    virtual GMP::Point3DC CreateDesignPoint() const;
    virtual bool IsChainageValid(const ChainageC& oChainage) const { return oChainage.IsChainageValid(); }
    virtual bool LoadPlotViewType();
    virtual bool StorePlotViewType() const;

    SetoutModelC& GetSetoutModel() const;
    /// In the current view; empty if there is none.
    GMP::Point3DC GetTarget() const;
    void SetShowDesignPeg(bool bShow) { m_bShowDesignPeg = bShow; }

    ChainageC GetChainage() const override;
    GMP::Point3DC GetCentrePoint() const override { return GetTarget(); }
    void CreateInfoCtrls() override;
    void InitPlotViewTypes() override;
    void UpdatePlotView() override;
    void HighlightStringline() override;
    void OnConfigModelEvent(int nEvent, int nValue) override;
    void OnInitialize() override;
    void OnResume() override;
    void OnLeave(int nExitCode) override;

private:
    void OnSetoutModelEvent(int nCode, int nValue);
    void UpdateNormal(int nTrackId, int nFootId, bool bWanted);
    void UpdateMirroring();
    void UpdateDtmLayer();
    void FollowTarget();

    GUI::ModelHandlerC m_oSetoutModel;
    std::vector<ElementIdentityC> m_aoHighlighted;
    bool m_bShowDesignPeg = true;
    OBS::ObserverC m_oSetoutObserver{this, &RoadMapMeasControllerC::OnSetoutModelEvent};
};

} // namespace KVX
