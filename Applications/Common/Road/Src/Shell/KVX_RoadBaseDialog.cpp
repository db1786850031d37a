/*
 * Builds the body of a dialog from a sequence of line ids. GetLineId supplies the ids position by
 * position, and CreateCtrls turns them in that order into spacers, separators or the controls that
 * CreateLineCtrl provides. The Make functions at the end prepare the usual kinds of line.
 */
#include "Shell/KVX_RoadBaseDialog.hpp"

#include "UTL_Verify.hpp"

namespace KVX {

RoadBaseDialogC::RoadBaseDialogC(int nPanel) : DialogC(GetPanelInfoTitle(nPanel)) {}

// Positions count from 1, and one outside the list gives LID_End. With the ids {7, 9}, position 2
// gives 9 and position 3 gives LID_End.
int RoadBaseDialogC::PickLine(const std::vector<int>& anLineIds, int nPosition)
{
    return nPosition >= 1 && nPosition <= std::ssize(anLineIds) ? anLineIds[nPosition - 1] : LID_End;
}

// Stops at the first LID_End, so GetLineId must return it at some position or the loop does not
// end.
std::vector<int> RoadBaseDialogC::GetLineIds() const
{
    std::vector<int> anLineIds;
    for (int nPosition = 1; GetLineId(nPosition) != LID_End; ++nPosition)
        anLineIds.push_back(GetLineId(nPosition));
    return anLineIds;
}

// A null result from CreateLineCtrl leaves the line out. Other controls are added under their line
// id, by which SwitchLine finds them again.
void RoadBaseDialogC::CreateLine(int nLineId)
{
    if (nLineId == LID_Gap)
        AddSpacer();
    else if (nLineId == LID_Separator)
        AddSeparator();
    else if (std::unique_ptr<GUI::BaseCtrlC> poCtrl = CreateLineCtrl(nLineId))
        VERIFY(AddCtrl(std::move(poCtrl), nLineId));
}

void RoadBaseDialogC::SwitchLine(int nLineId, bool bOn)
{
    if (GUI::BaseCtrlC* poCtrl = FindCtrl(nLineId))
        poCtrl->SetSwitchedOff(!bOn);
}

void RoadBaseDialogC::CreateCtrls()
{
    for (const int nLineId : GetLineIds())
        CreateLine(nLineId);
}

std::unique_ptr<GUI::CheckBoxCtrlC> MakeCheckBox(const StringC& strLabel)
{
    return std::make_unique<GUI::CheckBoxCtrlC>(strLabel);
}

std::unique_ptr<GUI::ComboLineCtrlC> MakeChoiceLine(const StringC& strLabel, const std::vector<GUI::ChoiceC>& aItems)
{
    auto poLine = std::make_unique<GUI::ComboLineCtrlC>(GUI::IC_ComboBox, strLabel);
    poLine->Items(aItems);
    return poLine;
}

std::unique_ptr<GUI::ComboLineCtrlC> MakeNumberLine(GUI::InputKindT eKind, const StringC& strLabel, double dMin,
                                                    double dMax)
{
    auto poLine = std::make_unique<GUI::ComboLineCtrlC>(eKind, strLabel);
    poLine->Range(dMin, dMax);
    return poLine;
}

std::unique_ptr<GUI::ComboLineCtrlC> MakeOutputLine(GUI::InputKindT eKind, const StringC& strLabel)
{
    auto poLine = std::make_unique<GUI::ComboLineCtrlC>(eKind, strLabel);
    poLine->ReadOnly();
    return poLine;
}

} // namespace KVX
