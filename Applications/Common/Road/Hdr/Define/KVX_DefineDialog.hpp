#pragma once

#include "KVX_Values.hpp"
#include "Shell/KVX_RoadBaseDialog.hpp"

namespace KVX {

/// Shows a stored chainage on a line that takes those of the selected centreline. False, with the line emptied, if the
/// chainage is empty or lies beyond the centreline's ends.
bool ShowChainageInRange(GUI::ComboLineCtrlC& oLine, const ChainageC& oChainage);

/// The base of the definition pages of road, tunnel and rail. Its own line is the choice of the layer.
class DefineDialogC : public RoadBaseDialogC {
public:
    enum : int { LID_Layer = LID_First, LID_Chainage };
    /// With LID_Layer: the layer has changed, and the new one has another centreline.
    static constexpr int EV_CentrelineChanged = 2000;

    /// The panel is also the guide's section, unless a subclass names its own.
    explicit DefineDialogC(int nPanel = DLG_Define) : RoadBaseDialogC(nPanel) { SetHelpId(nPanel); }

    /// Carries (event, line id) for what only the controller can deal with.
    OBS::SubjectC& GetNotifier() { return m_oNotifier; }
    /// Also while another page is on show.
    int GetFocusedLine() const { return GetFocusId(); }

protected:
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    /// Fills one line that the page has.
    virtual void UpdateLineCtrl(int nLineId);
    /// The surveyor has changed a line, or asked for its list.
    virtual void OnLineChanged(int nEvent, int nLineId);
    virtual void OnLinesCreated() {}
    /// An EV_ code of the settings.
    virtual void OnConfigChanged(int /*nEvent*/, int /*nValue*/) {}

    void CreateCtrls() override;
    void UpdateFromModel() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override { OnLineChanged(nEvent, nCtrlId); }

private:
    OBS::SubjectC m_oNotifier;
    OBS::ObserverC m_oConfigObserver{this, &DefineDialogC::OnConfigChanged};
};

} // namespace KVX
