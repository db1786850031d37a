/*
 * Draws the lines of a layer on a map, where the surveyor selects them and gives them roles from
 * the context menu. In a road layer the selection stands for the lines in use: a selection event
 * writes it to the handler, and ShowLayerState builds it anew from the layer. In a rail layer it
 * is a single line, the target of the role commands. Elements and lines share their index, and
 * m_spCurrent is the line that these commands act on.
 */
#include "KVI_StringlinesMap.hpp"

#include "GUI_Config.hpp"
#include "KVI_Texts.hpp"
#include "QAF_MapTexts.hpp"

namespace KVI {
namespace {

using LineT = LayerHandler::LineT;

constexpr int LID_Lines = 1;

enum CommandT {
    CMD_UseAsCenterline = 100,
    CMD_UseAsTrackCL,
    CMD_UseAsChainageCL,
    CMD_UseAsRailLeft,
    CMD_UseAsRailRight,
    CMD_Properties,
    CMD_ClearSelection = 107,
};

/// Element n is line n, and has n as its id.
class LinesLayerC : public QAF::GraphicsLayerC {
public:
    using GraphicsLayerC::GraphicsLayerC;

protected:
    StringC GetLabel(const QAF::MapObjectC& oObject, const QAF::MapSettingsC&) override
    {
        return GUI::ConfigC::Get().bShowNames ? *oObject.pstrName : StringC();
    }
};

GUI::CurveDrawingInfoC GetStyle(const CNV::LayerElmC& oLayer, const LineT& spLine)
{
    GUI::CurveDrawingInfoC oStyle;
    // A role below replaces the colour but not the pattern, so a master line that is also the
    // centreline stays dashed.
    if (oLayer.IsMasterline(spLine))
        oStyle = {.ulPattern = GUI::PATTERN_DASHED, .oColour = GUI::COLOUR_RED};

    // The centreline is tested first, so a line that is the chainage centreline as well gets the
    // colour of the centreline.
    if (spLine == oLayer.GetCenterline())
        oStyle.oColour = oLayer.IsRailLayer() ? GUI::COLOUR_RED : GUI::COLOUR_LIGHT_RED;
    else if (spLine == oLayer.GetRailLeft() || spLine == oLayer.GetRailRight() ||
             spLine == oLayer.GetChainageCenterline())
        oStyle.oColour = GUI::COLOUR_SELECTED;
    else
        return oStyle;
    oStyle.nWidth = 2;
    return oStyle;
}

} // namespace

StringlinesMapC::StringlinesMapC(LayerHandler& oHandler, LineActionT fnShowProperties)
    : MapDialogC(oHandler.IsRail() ? MS_Single : MS_Multiple), m_oHandler(oHandler),
      m_oGraphics(MakeLayer<LinesLayerC>(LID_Lines))
{
    m_oGraphics.SetSelectable(true);
    m_oGraphics.SetKeepAllLabels(true);
    // The count before each call is the index of the new line, which gives the ids 0, 1, 2 and so
    // on in the order of GetLines. OnMapEvent goes back from an id to its line by this.
    for (const LineT& spLine : oHandler.GetLines())
        m_oGraphics.AddCurve(m_oGraphics.GetElementCount(), MC_Fix, spLine);

    GetToolbar().EnableButton(QAF::MTB_Centre, false);
    // SHIFT F4 is the table's All; on the map the tool bar fits the view.
    RemoveKey(GUI::FK_ShiftF4);
    CreateMenu(std::move(fnShowProperties));
    // Attached last, when the elements and the menu that an event may need are there.
    m_oMapObserver.Attach(GetMapSubject());
}

void StringlinesMapC::CreateMenu(LineActionT fnShowProperties)
{
    // Makes a menu action of a role setter. The whole state is shown again afterwards, because a
    // setter may take a role from another line.
    const auto Choose = [this](void (LayerHandler::*fnChoose)(const LineT&)) {
        return [this, fnChoose](const LineT& spLine) {
            std::invoke(fnChoose, m_oHandler, spLine);
            ShowLayerState();
        };
    };
    if (m_oHandler.IsRail()) {
        AddLineCommand(CMD_UseAsTrackCL, CM_KVI_USEAS_TRACK_CL_TOK, Choose(&LayerHandler::SetCenterline));
        AddLineCommand(CMD_UseAsChainageCL, CM_KVI_USEAS_CH_CL_TOK, Choose(&LayerHandler::SetChainageCenterline));
        AddLineCommand(CMD_UseAsRailLeft, CM_KVI_USEAS_RAIL_LEFT_TOK, Choose(&LayerHandler::SetRailLeft));
        AddLineCommand(CMD_UseAsRailRight, CM_KVI_USEAS_RAIL_RIGHT_TOK, Choose(&LayerHandler::SetRailRight));
    } else {
        AddLineCommand(CMD_UseAsCenterline, CM_KVI_USEAS_CL_TOK, Choose(&LayerHandler::SetCenterline), false);
    }
    AddLineCommand(CMD_Properties, CM_KVI_PROPERTIES_TOK, std::move(fnShowProperties));
    AddContextMenuItem(QAF::MakeCommand([this] { ClearLines(); }, [this] { return m_nSelectedCount > 0; }),
                       m_oHandler.IsRail() ? QAF::CM_CLEAR_SELECTED_OBJECT_TOK : QAF::CM_CLEAR_SELECTED_OBJECTS_TOK,
                       CMD_ClearSelection);
}

void StringlinesMapC::AddLineCommand(int nId, const StringC& strText, LineActionT fnAction, bool bAlsoForCenterline)
{
    const auto IsEnabled = [this, bAlsoForCenterline] {
        // Worked out when the menu asks, not when it is built, since the current line and the
        // centreline change later.
        return m_spCurrent && (bAlsoForCenterline || m_spCurrent != m_oHandler.GetLayer().GetCenterline());
    };
    AddContextMenuItem(QAF::MakeCommand([this, fnAction] { fnAction(m_spCurrent); }, IsEnabled), strText, nId);
}

void StringlinesMapC::ShowRolesAndNames()
{
    for (int i = 0; i < m_oGraphics.GetElementCount(); ++i) {
        const LineT& spLine = m_oHandler.GetLines()[i];
        m_oGraphics.GetElement(i)->SetLabel(spLine->GetName());
        m_oGraphics.GetElement(i)->SetDrawingInfo(GetStyle(m_oHandler.GetLayer(), spLine));
    }
}

void StringlinesMapC::ShowLayerState()
{
    ShowRolesAndNames();
    // A rail selection carries no use of lines and is left alone.
    if (!m_oHandler.IsRail()) {
        const CNV::LayerElmC& oLayer = m_oHandler.GetLayer();
        m_oGraphics.GetSelection().Clear();
        for (int i = 0; i < m_oGraphics.GetElementCount(); ++i) {
            const LineT& spLine = m_oHandler.GetLines()[i];
            // The centreline is not selected, as its style already marks it.
            if (oLayer.IsAlignmentActive(spLine) && spLine != oLayer.GetCenterline())
                m_oGraphics.SelectElement(i);
        }
    }
    // OnMapEvent compares the next selection with this count to see whether a line was added.
    m_nSelectedCount = m_oGraphics.GetSelection().GetItemCount();
}

void StringlinesMapC::OnMapEvent(int nEvent, int nLayerKind)
{
    // Cleared first, so that after a miss no command acts on the line chosen before.
    m_spCurrent.reset();
    if (nEvent != ME_Selected || nLayerKind != QAF::LayerC::LK_Graphics) {
        // A tap that misses must not drop all lines of a road.
        ShowLayerState();
        return;
    }

    const QAF::MapItemCollectionC& oSelection = m_oGraphics.GetSelection();
    const int nCount = oSelection.GetItemCount();
    // A higher count means a new line, taken from the end of the selection: after 3 lines, a count
    // of 4 gives the item at index 3. A drop from 3 to 2 leaves no current line. A count of 1 is
    // always taken, since in single selection it stays 1 when another line is chosen.
    if (nCount > m_nSelectedCount || nCount == 1)
        m_spCurrent = m_oHandler.GetLines()[oSelection.GetItem(nCount - 1)->GetId()];
    m_nSelectedCount = nCount;

    if (m_oHandler.IsRail())
        return;
    // Lines outside the selection are written too, so that deselecting one takes it out of use.
    // SetUsed makes the exception for the centreline.
    for (int i = 0; i < m_oGraphics.GetElementCount(); ++i)
        m_oHandler.SetUsed(m_oHandler.GetLines()[i], oSelection.HasId(i));
}

void StringlinesMapC::ClearLines()
{
    // Must come before ClearSelection. An event that is no selection runs ShowLayerState, which
    // would select the lines again if the layer still used them.
    if (!m_oHandler.IsRail())
        m_oHandler.SetAllUsed(false);
    ClearSelection();
}

} // namespace KVI
