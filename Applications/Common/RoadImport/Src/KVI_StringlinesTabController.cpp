/*
 * Lets the surveyor set the roles and the use of the lines of a layer, in a table and, except for
 * a cross-section layer, on a map. Both pages change the layer through one handler, so they share
 * its state. A common base lists the names and ties keys to the selected row, and the road and
 * rail tables add their own columns and keys. OK demands a centreline if there are lines, and then
 * puts the layer to use.
 */
#include "KVI_StringlinesTabController.hpp"

#include "GUI_ListCtrl.hpp"
#include "GUI_Message.hpp"
#include "KVI_StringPropertiesController.hpp"
#include "KVI_StringlinesMap.hpp"
#include "KVI_Texts.hpp"
#include "UTL_Format.hpp"

namespace KVI {
namespace {

constexpr int CID_Properties = 1;
enum PageT { PAGE_Table, PAGE_Map };

using LineT = LayerHandler::LineT;
using LineActionT = std::function<void(const LineT&)>;

// Base of the two tables. A derived class adds its columns and keys in its constructor and fills
// its cells in FillRow, while the name column is filled here.
class StringsTableDialog : public GUI::TableDialogC {
protected:
    enum ColumnT { COL_Name, COL_Select, COL_Centerline, COL_UseAs };

    explicit StringsTableDialog(LayerHandler& oHandler)
        : m_oLayer(oHandler.GetLayer()), m_oHandler(oHandler),
          m_poLines(new GUI::VectorListIteratorC<LineT>(oHandler.GetLines(),
                                                        [](const LineT& spLine) { return spLine->GetName(); }))
    {
        // The callback reaches FillRow, which is pure virtual here, so no row may be filled before
        // the derived class is constructed.
        MakeList<GUI::ListDynCtrlC>(m_poLines, [this](GUI::RowC& oRow) {
            oRow.SetItemText(COL_Name, GetCurrentLine()->GetName());
            FillRow(GetCurrentLine(), oRow);
        }).AddCol(P_KVI_COL_LINE_NAME_TOK, COL_Name, GUI::AL_LEFT, 2);
    }

    virtual void FillRow(const LineT& spLine, GUI::RowC& oRow) const = 0;

    /// A key that acts on the selected row.
    void SetLineKey(int nPosition, const StringC& strLabel, LineActionT fnAction)
    {
        // The line is looked up when the key is pressed, so the action gets the row selected at
        // that moment.
        SetKey(nPosition, strLabel, [this, fnAction] { fnAction(GetCurrentLine()); });
        // Without lines there is no row, and GetCurrentLine would index an empty list.
        EnableKey(nPosition, !m_poLines->IsEmpty());
    }

    void SetLineKey(int nPosition, const StringC& strLabel, void (LayerHandler::*fnChoose)(const LineT&))
    {
        // The handler is bound by pointer, so the setter changes the shared one and not a copy.
        // The line remains as the only argument, as LineActionT needs.
        SetLineKey(nPosition, strLabel, std::bind_front(fnChoose, &m_oHandler));
    }

    const CNV::LayerElmC& m_oLayer;

private:
    // The iterator runs over the same list, so its index fits as long as the order of the lines
    // does not change.
    const LineT& GetCurrentLine() const { return m_oHandler.GetLines()[m_poLines->GetIndex()]; }

    LayerHandler& m_oHandler;
    GUI::ListIteratorPtrC m_poLines;
};

class RoadStringsTableDialog : public StringsTableDialog {
public:
    RoadStringsTableDialog(LayerHandler& oHandler, const LineActionT& fnShowProperties) : StringsTableDialog(oHandler)
    {
        GetListCtrl()->AddCol(P_KVI_COL_CL_TOK, COL_Centerline);
        GetListCtrl()->AddCol(QAF::P_COL_USE_TOK, COL_Select);
        SetLineKey(FK_F3, K_PROPERTIES, fnShowProperties);
        SetLineKey(FK_F4, K_CENTERLINE, &LayerHandler::SetCenterline);
        SetLineKey(FK_F5, QAF::K_USE_TOK, &LayerHandler::ToggleUsed);
        // These two keys act on the whole layer and need no selected row, so they are not disabled
        // for an empty list.
        SetKey(FK_ShiftF4, K_ALL, [&oHandler] { oHandler.SetAllUsed(true); });
        SetKey(FK_ShiftF5, K_NONE, [&oHandler] { oHandler.SetAllUsed(false); });
    }

private:
    void FillRow(const LineT& spLine, GUI::RowC& oRow) const override
    {
        oRow.SetItemText(COL_Centerline, spLine == m_oLayer.GetCenterline() ? V_KVI_COL_CL_TOK : UTL::TextC());
        oRow.SetItemText(COL_Select, m_oLayer.IsAlignmentActive(spLine) ? QAF::V_YES_TOK : QAF::V_NO_TOK);
    }
};

class RailStringsTableDialog : public StringsTableDialog {
public:
    RailStringsTableDialog(LayerHandler& oHandler, const LineActionT& fnShowProperties) : StringsTableDialog(oHandler)
    {
        GetListCtrl()->AddCol(P_KVI_COL_USEAS_TOK, COL_UseAs, GUI::AL_LEFT, 2);
        SetLineKey(FK_F2, K_CHAINAGE_CL, &LayerHandler::SetChainageCenterline);
        SetLineKey(FK_F3, K_TRACK_CL, &LayerHandler::SetCenterline);
        SetLineKey(FK_F4, K_RAIL_LEFT, &LayerHandler::SetRailLeft);
        SetLineKey(FK_F5, K_RAIL_RIGHT, &LayerHandler::SetRailRight);
        SetLineKey(FK_ShiftF5, K_PROPERTIES, fnShowProperties);
    }

private:
    void FillRow(const LineT& spLine, GUI::RowC& oRow) const override
    {
        // A line has at most one of the three track roles, hence the else chain. The role for
        // chainage is independent and is added to it, so a line may show two texts with a comma
        // between them, and a line without a role shows an empty text.
        std::vector<StringC> astrRoles;
        if (spLine == m_oLayer.GetCenterline())
            astrRoles.push_back(V_KVI_AS_TRACKCL_TOK);
        else if (spLine == m_oLayer.GetRailLeft())
            astrRoles.push_back(V_KVI_AS_RAIL_LEFT_TOK);
        else if (spLine == m_oLayer.GetRailRight())
            astrRoles.push_back(V_KVI_AS_RAIL_RIGHT_TOK);
        if (spLine == m_oLayer.GetChainageCenterline())
            astrRoles.push_back(V_KVI_CH_CL_TOK);
        oRow.SetItemText(COL_UseAs, UTL::Join(astrRoles, ", "));
    }
};

} // namespace

StringlinesTabController::StringlinesTabController(CNV::LayerElmC& oLayer,
                                                   const CNV::AlignmentCollectionT& aspAlignments,
                                                   const StringC& strTitle)
    : m_oHandler(oLayer, aspAlignments)
{
    // Both pages get this same action, so the properties open alike from the table and from the
    // map. The dialog needs all lines to see whether a new name is taken.
    const LineActionT fnShowProperties = [this](const LineT& spLine) {
        RunController(CID_Properties,
                      std::make_unique<StringPropertiesController>(spLine, m_oHandler.GetAllAlignments()));
    };
    if (m_oHandler.IsRail())
        AddPage(std::make_unique<RailStringsTableDialog>(m_oHandler, fnShowProperties), TT_LINES, PAGE_Table);
    else
        AddPage(std::make_unique<RoadStringsTableDialog>(m_oHandler, fnShowProperties), TT_LINES, PAGE_Table);
    // Without this page GetDialog finds no map, which OnControllerClosed has to allow for.
    if (!oLayer.IsCrossSectionLayer())
        AddPage(std::make_unique<StringlinesMapC>(m_oHandler, fnShowProperties), QAF::TT_MAP_TOK, PAGE_Map);

    SetTitle(m_oHandler.IsRail() ? StringC(T_RAIL_LINES) : strTitle);
    SetKey(FK_F1, GUI::K_OK_TOK);
}

/// The check is not the table's own, which would keep the surveyor from finding the centreline on the map.
void StringlinesTabController::OnF1Pressed()
{
    CNV::LayerElmC& oLayer = m_oHandler.GetLayer();
    if (oLayer.GetCenterline()) {
        // Accepting the lines also switches on a layer that was not in use. A layer without lines
        // and centreline closes with its use unchanged.
        oLayer.SetActive(true);
    } else if (!m_oHandler.GetLines().empty()) {
        GUI::ShowError(m_oHandler.IsRail() ? UTL::Format(M_NO_TRACK_CL, K_TRACK_CL, GUI::K_OK_TOK)
                                           : StringC(M_NO_CENTERLINE),
                       MSG_NoCenterline);
        // The error may come up while the map is in front. The table has the key that chooses the
        // centreline.
        SetActivePage(PAGE_Table);
        return;
    }
    Close(EC_KEY_CONT);
}

void StringlinesTabController::OnControllerClosed(int /*nId*/, int nExitCode)
{
    // After a rename the map needs its labels set again, since each element was given its own.
    // ShowRolesAndNames does this without touching the selection, which ShowLayerState would
    // rebuild for a road.
    if (nExitCode == EC_KEY_QUIT)
        Close(EC_KEY_QUIT);
    else if (auto* poMap = GetDialog<StringlinesMapC>(PAGE_Map))
        poMap->ShowRolesAndNames();
}

} // namespace KVI
