#pragma once

#include "KVX_MeasController.hpp"
#include "Measure/KVX_OffsetsMeasDialog.hpp"

namespace KVT {

/// The offsets page of the stake methods: the point to stake as offsets from the axis, or as a place on the profile:
/// by distance along it, by element and position, or by distance from its top, each with an offset from the profile.
class TunnelOffsetsMeasDialogC : public KVX::OffsetsMeasDialogC {
public:
    enum : int {
        LID_PointMode = LID_2ndLineHeightOffset + 1,
        LID_Along,
        LID_Element,
        LID_Percent,
        LID_FromTop,
        LID_OffProfile,
        LID_JobPoint,
        LID_JumboHzAngle,
        LID_JumboVtAngle,
    };
    static constexpr int HELP_ID = 761;

    TunnelOffsetsMeasDialogC() { SetHelpId(HELP_ID); }

protected:
    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void OnSetoutModelChanged(int nCode, int nValue) override;
    void UpdateCtrlStates() override;

private:
    /// The offsets of a drill point are its easting and northing; beyond ±1000 they are 0.
    void TakeJobPoint();
};

/// The measuring screen of stake face, stake profile and check profile. Points are stored under the method's own
/// application number.
class TunnelMeasControllerC : public KVX::MeasControllerC {
protected:
    PageInfoC GetPageInfo(int nIndex) const override;
    std::unique_ptr<GUI::DialogC> CreatePage(int nPageId) override;
    int GetApplicationCode() const override;
    void OnConfigEvent(int nEvent, int nValue) override;
    void SetFunctionKeys() override;
    /// The point that the search for the rock has reached is the measured one.
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnActivate() override;
    /// At the face a distance arms the jumbo check, before the values are computed for it.
    void OnMeasUpdate(TPI::MeasHandleT nHandle) override;

private:
    /// SHIFT F3 of the stake methods.
    void OnFindKey();
};

} // namespace KVT
