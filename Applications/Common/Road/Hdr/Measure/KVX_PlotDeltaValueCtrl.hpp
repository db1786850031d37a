#pragma once

#include "GUI_Ctrl.hpp"
#include "Lines/KVX_RoadComboLine.hpp"

namespace KVX {

/// The strip below the map of the measuring screen: the way along, across and up to the design point. It follows the
/// active setout model by itself.
class PlotDeltaValueCtrlC : public GUI::MultiTextValueCtrlC, public SetoutItemHandlerC {
public:
    PlotDeltaValueCtrlC();

    void Refresh() override;

protected:
    void OnModelChanged(int nCode, int nValue) override;
    void OnShown() override { Refresh(); }

private:
    enum : int { VALUE_Along = 1, VALUE_Across, VALUE_Up };

    void Show(int nId, const StringC& strLabel, const ValueC& oValue);
    /// The size of a value, under the label for its sign.
    void ShowSigned(int nId, const ValueC& oValue, const UTL::TextC& oNegative, const UTL::TextC& oOther);
    void ShowAlong();
    void ShowAcross();
};

} // namespace KVX
