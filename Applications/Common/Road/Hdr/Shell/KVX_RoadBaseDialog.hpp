#pragma once

#include "GUI_Dialog.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {

/// A page that is a column of lines. A subclass names their ids and makes the control for each, so that a further
/// subclass can add, drop or replace single lines. It fills them in UpdateFromModel and hears them in OnCtrlEvent.
class RoadBaseDialogC : public GUI::DialogC {
public:
    /// These stand for no control; the ids of a subclass begin with LID_First.
    enum : int { LID_End = 0, LID_Gap = 1, LID_Separator = 2, LID_First = 3 };

    /// The panel gives the title.
    explicit RoadBaseDialogC(int nPanel);

protected:
    /// Positions count from 1; LID_End follows the last line.
    virtual int GetLineId(int nPosition) const = 0;
    /// Null leaves the line out. The control gets the id, and keeps the indent that it comes with.
    virtual std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) = 0;

    /// For GetLineId: `return PickLine({LID_Layer, LID_Gap, LID_Line}, nPosition);`
    static int PickLine(const std::vector<int>& anLineIds, int nPosition);
    std::vector<int> GetLineIds() const;
    /// Makes one line and places it at the end.
    void CreateLine(int nLineId);
    /// Greys a line, if the page has it.
    void SwitchLine(int nLineId, bool bOn);

    void CreateCtrls() override;
};

// Lines for a dialog that is asked for them one by one
std::unique_ptr<GUI::CheckBoxCtrlC> MakeCheckBox(const StringC& strLabel);
std::unique_ptr<GUI::ComboLineCtrlC> MakeChoiceLine(const StringC& strLabel,
                                                    const std::vector<GUI::ChoiceC>& aItems = {});
/// An undefined limit is open.
std::unique_ptr<GUI::ComboLineCtrlC> MakeNumberLine(GUI::InputKindT eKind, const StringC& strLabel,
                                                    double dMin = UNDEFINED, double dMax = UNDEFINED);
std::unique_ptr<GUI::ComboLineCtrlC> MakeOutputLine(GUI::InputKindT eKind, const StringC& strLabel);

/// Shows one picture, centred.
using RoadDrawCtrlC = GUI::DrawCtrlC;

} // namespace KVX
