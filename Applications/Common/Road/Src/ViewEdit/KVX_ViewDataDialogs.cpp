/*
 * Provides the tabs that show where the lines lie at the current chainage: one gives the details
 * of the selected line, the other a table of the lines. The selection is kept in ViewDataModelC by
 * line id; the choice box and the table cursor write it, and UpdateFromModel reads it back, so
 * both tabs follow the same line. ShowPlace and FillLineChoice hold the parts that do not depend
 * on a particular tab.
 */
#include "ViewEdit/KVX_ViewDataDialogs.hpp"

#include "GUI_Gui.hpp"
#include "KVX_DataTexts.hpp"
#include "KVX_Routines.hpp"
#include "MAT_Angle.hpp"

namespace KVX {
namespace {

enum ColumnT { COL_StringlineName, COL_Offset, COL_HtDiff, COL_Height };

class LinesListIteratorC : public GUI::VectorListIteratorC<ListItemC> {
public:
    explicit LinesListIteratorC(ViewDataModelC& oView)
        : VectorListIteratorC(oView.GetLines(), [](const ListItemC& oItem) { return oItem.m_strName; }), m_oView(oView)
    {
    }

protected:
    // Moving the cursor in the table is already a selection. When UpdateFromModel moves it to the
    // selected row, the same id is written back, so nothing changes.
    void OnMoved() override { m_oView.SetSelectedStringline(GetElement()->m_oIdentity.GetUniqueId()); }

private:
    ViewDataModelC& m_oView;
};

} // namespace

// The list is built anew on each call because the lines can differ from one chainage to the next.
// The selected id is set after the items, which it has to match, and with no lines the choice is
// read-only.
void FillLineChoice(GUI::ComboLineCtrlC& oChoice, const ViewDataModelC& oView)
{
    oChoice.RemoveAllItems();
    for (const ListItemC& oItem : oView.GetLines())
        oChoice.AddItem(oItem.m_strName, static_cast<int>(oItem.m_oIdentity.GetUniqueId()));
    oChoice.SetSelectedId(static_cast<int>(oView.GetSelectedStringline()));
    oChoice.ReadOnly(oView.GetLines().empty());
}

void ViewDataPlaceDialogC::AddPlaceLines()
{
    AddOutput(ID_Easting, IC_Distance, P_KVX_VD_EASTING);
    AddOutput(ID_Northing, IC_Distance, P_KVX_VD_NORTHING);
    AddOutput(ID_Height, IC_Distance, P_KVX_VD_HEIGHT);
    // These three lines start without a label, since ShowPlace names them according to the
    // alignment.
    AddOutput(ID_Tangent, IC_AngleHz, {});
    AddOutput(ID_Radius, IC_Distance, {});
    AddOutput(ID_Type, IC_String, {});
}

void ViewDataPlaceDialogC::ShowPlace(const GMP::Point3DC& oPoint, KSN::AlignmentE eAlignment,
                                     const KSN::AlignmentValuesC& oValues)
{
    const bool bHorizontal = eAlignment == KSN::ALN_Horizontal;
    // One line serves for both bearing and gradient, so its input kind is switched before the
    // value is set.
    GetLine(ID_Tangent)->SetInputKind(bHorizontal ? IC_AngleHz : IC_Gradient);
    GetLine(ID_Tangent)->SetLabel(bHorizontal ? P_KVX_VD_BEARING : P_KVX_VD_GRADE);
    GetLine(ID_Radius)->SetLabel(bHorizontal ? P_KVX_VD_HZ_RADIUS : P_KVX_VD_VT_RADIUS);
    GetLine(ID_Type)->SetLabel(bHorizontal ? P_KVX_VD_HZ_TYPE : P_KVX_VD_VT_TYPE);

    GetLine(ID_Easting)->SetValue(oPoint.GetX());
    GetLine(ID_Northing)->SetValue(oPoint.GetY());
    GetLine(ID_Height)->SetValue(oPoint.GetZ());
    GetLine(ID_Tangent)->SetValue(MAT::ConvertAngle(oValues.oDirection.GetDbl()));
    GetLine(ID_Radius)->SetValue(ApplyScaleFactor(oValues.oRadius).GetDbl());
    GetLine(ID_Type)->SetString(GetSegmentTypeText(oValues.eType));
}

ViewDataLineInfoDialogC::ViewDataLineInfoDialogC(ViewDataModelC& oView) : m_oView(oView)
{
    SetModel(&oView);
    // The callback reads m_poLines when it runs; the member is not assigned until this whole
    // statement is done.
    m_poLines = &AddChoice(P_KVX_VD_LINE_NAME_TOK).OnChange([this] {
        m_oView.SetSelectedStringline(m_poLines->GetSelectedId());
        Refresh();
    });
    AddPlaceLines();
    m_poFromCentreline = &AddOutput(IC_Distance, {});
    // The key has no label here because UpdateFromModel sets it, naming the alignment the key
    // would switch to.
    SetKey(FK_F5, {}, [this] {
        m_eAlignment = m_eAlignment == KSN::ALN_Horizontal ? KSN::ALN_Vertical : KSN::ALN_Horizontal;
        Refresh();
    });
}

void ViewDataLineInfoDialogC::UpdateFromModel()
{
    const bool bHorizontal = m_eAlignment == KSN::ALN_Horizontal;
    SetKeyLabel(FK_F5, bHorizontal ? K_KVX_VD_VERTICAL : K_KVX_VD_HORIZONTAL);
    m_poFromCentreline->SetLabel(bHorizontal ? P_KVX_VD_OFFSET : P_KVX_VD_ABOVE_CENTRELINE);
    FillLineChoice(*m_poLines, m_oView);

    const CrossSectionNodePtrC spNode = m_oView.GetSelectedNode();
    // Without a usable node, empty values are shown, so that the previous line's figures do not
    // remain on the screen.
    if (!IsNodeUsable(spNode.get(), false)) {
        ShowPlace({}, m_eAlignment, {});
        m_poFromCentreline->SetEmpty();
        return;
    }
    // A line can have a position but no height. Easting, northing and the horizontal values then
    // still appear, while the vertical values are replaced by empty ones.
    const bool bHasHeight = IsNodeUsable(spNode.get(), true);
    const ValueC oHeight = bHasHeight ? spNode->GetHeight() : ValueC();
    ShowPlace({spNode->GetBasePt().GetX(), spNode->GetBasePt().GetY(), oHeight.GetDbl()}, m_eAlignment,
              bHorizontal || bHasHeight ? spNode->GetCrossing().GetValues(m_eAlignment) : KSN::AlignmentValuesC());
    // In the horizontal view this is the scaled offset. In the vertical view it is the unscaled
    // height difference: 102.5 against a centreline at 101.0 gives 1.5.
    m_poFromCentreline->SetValue(
        (bHorizontal ? ApplyScaleFactor(spNode->GetOffset()) : oHeight - m_oView.GetCentrelineHeight()).GetDbl());
}

ViewDataLinesDialogC::ViewDataLinesDialogC(ViewDataModelC& oView)
    : m_oView(oView), m_spLines(new LinesListIteratorC(oView))
{
    SetModel(&oView);
    auto& oList = MakeList<GUI::ListDynCtrlC>(m_spLines, [this](GUI::RowC& oRow) { FillRow(oRow); });
    oList.AddCol(P_KVX_VD_LINE_NAME_TOK, COL_StringlineName);
    oList.AddCol(P_KVX_VD_CL_OFF_TOK, COL_Offset, GUI::AL_RIGHT);
    oList.AddCol(P_KVX_VD_HT_DIFF_TOK, COL_HtDiff, GUI::AL_RIGHT);
    oList.AddCol(P_KVX_VD_HEIGHT, COL_Height, GUI::AL_RIGHT);
    // Two layouts take turns in the last column, height difference or height, next to the same
    // name and offset.
    oList.AddConfig({COL_StringlineName, COL_Offset, COL_HtDiff});
    oList.AddConfig({COL_StringlineName, COL_Offset, COL_Height});
}

void ViewDataLinesDialogC::UpdateFromModel()
{
    // With no selected line the cursor stays where it is.
    if (const std::optional<std::size_t> iLine = m_oView.GetSelectedIndex())
        m_spLines->MoveTo(static_cast<int>(*iLine));
}

void ViewDataLinesDialogC::FillRow(GUI::RowC& oRow) const
{
    // The iterator's index is used directly in the model's lines, so both must keep the same
    // order.
    const ListItemC& oLine = m_oView.GetLines()[m_spLines->GetIndex()];
    oRow.SetItemText(COL_StringlineName, oLine.m_strName);
    oRow.SetItemValue(COL_Offset, UTL::Q_Distance, ApplyScaleFactor(oLine.m_oOffset).GetDbl());
    oRow.SetItemValue(COL_HtDiff, UTL::Q_Distance, (oLine.m_oHeight - m_oView.GetCentrelineHeight()).GetDbl());
    oRow.SetItemValue(COL_Height, UTL::Q_Distance, oLine.m_oHeight.GetDbl());
}

} // namespace KVX
