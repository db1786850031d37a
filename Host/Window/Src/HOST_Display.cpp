/*
 * Turns keys, taps, drags and the wheel into inputs for the application, and draws the screen it
 * last gave. `Show` takes a new screen and drops what belonged to the old one; `Paint` draws it
 * and gathers the hot spots, which the pointer handlers search until a new screen or the end of an
 * overlay clears them. Keys run down a fixed chain: work in progress, keys that count everywhere,
 * the overlay, the controls, free text, and last the plain keys. Inputs gather in `m_oState`,
 * which the painting code shares.
 */
#include "HOST_Display.hpp"

#include "HOST_ListView.hpp"
#include "HOST_ScreenView.hpp"

#include <ranges>

namespace HOST {
namespace {

using GUI::InputC;
using ControlC = GUI::ScreenControlC;

constexpr int SEARCH_PAUSE_MS = 1200;
// Also the number of wheel notches that a page key stands for where no list takes it.
constexpr int ROWS_IN_A_PAGE = 6;

bool IsEnter(int nKey)
{
    return nKey == Qt::Key_Return || nKey == Qt::Key_Enter;
}

// Relies on Qt numbering Left, Up, Right and Down one after the other.
bool IsArrow(int nKey)
{
    return nKey >= Qt::Key_Left && nKey <= Qt::Key_Down;
}

// Enter, Tab and Backspace can arrive with a control character as their text, so a text that is
// not empty is not enough. A space counts as printable.
bool IsPrintable(const QString& strText)
{
    return !strText.isEmpty() && strText[0].isPrint();
}

} // namespace

void DisplayC::Show(GUI::ScreenC oScreen)
{
    // The same title and tab mean the same page with fresh values, so scroll positions and an open
    // overlay outlive the update.
    if (oScreen.strTitle != m_oScreen.strTitle || oScreen.nActiveTab != m_oScreen.nActiveTab) {
        m_oState.oLineScroll = m_oState.oListScroll = {};
        m_oState.poOverlay.reset();
    }
    // A message must not lie under an overlay, and a chooser for a context menu goes when the
    // application has closed that menu.
    if (oScreen.oMessage || (oScreen.oContextMenu.empty() && !m_oScreen.oContextMenu.empty()))
        m_oState.poOverlay.reset();
    if (!oScreen.oProgress)
        m_oState.bCancelPressed = false;
    m_oScreen = std::move(oScreen);
    // The old spots carry handles and rows of the screen just replaced; nothing answers the
    // pointer until the next `Paint`.
    m_oHotSpots.clear();
    m_oState.bRowsAvailable = !m_oScreen.oProgress;
    if (!m_oScreen.oContextMenu.empty() && !m_oState.poOverlay)
        OpenContextMenu();
    // The key is taken out even if a message stops it, so it cannot go off on some later screen.
    // It is judged by the keys of the new screen, hence after the move above.
    if (const auto nKey = std::exchange(m_nKeyAfterEdit, std::nullopt); nKey && !m_oScreen.oMessage)
        OnFunctionKey(*nKey);
}

void DisplayC::OpenContextMenu()
{
    std::vector<ChooserC::EntryC> oEntries;
    for (const GUI::ScreenCommandC& oCommand : m_oScreen.oContextMenu)
        oEntries.push_back({ToQt(oCommand.strLabel), oCommand.bEnabled});
    // The chooser keeps its own copy of the menu, so its index stays right if `m_oScreen` is
    // replaced meanwhile. An index of -1, nothing chosen, goes out as Back.
    m_oState.poOverlay =
        std::make_unique<ChooserC>("Map", std::move(oEntries), -1, [this, oMenu = m_oScreen.oContextMenu](int nIndex) {
            m_oState.Send(nIndex < 0 ? InputC{InputC::IK_Back} : InputC{InputC::IK_Command, -1, oMenu[nIndex].nId});
        });
}

QSize DisplayC::GetSize() const
{
    return {GUI::GetScreenWidth() + (m_oState.bSiteShown ? static_cast<int>(SitePanelC::WIDTH) : 0),
            GUI::GetScreenHeight()};
}

void DisplayC::Paint(QPainter& oQtPainter)
{
    PainterC oPainter(oQtPainter, m_oHotSpots);
    if (m_oState.bSiteShown)
        m_oSite.Paint(oPainter);
    PaintScreen(oPainter, m_oState, m_oScreen, m_oSurroundings.GetStatus());
}

// Call it only after the overlay's own handler has returned: an overlay marks itself done while
// its code is still running, and deleting it there would pull the object from under that code. Its
// hot spots go with it.
void DisplayC::DropFinishedOverlay()
{
    if (m_oState.poOverlay && m_oState.poOverlay->IsDone()) {
        m_oState.poOverlay.reset();
        m_oHotSpots.clear();
    }
}

// Finds the spot at `oPlace`, topmost first, and hands `oArguments` to its handler. A spot without
// that handler lets the search go on beneath it, unless it is a barrier; so a wheel turned over a
// row that only takes taps reaches the scrolling area below.
template <class HandlerT, class... ArgumentsT>
bool DisplayC::Touch(HandlerT HotSpotC::*pfnHandler, QPointF oPlace, ArgumentsT... oArguments)
{
    // During work the site panel, to the right of the screen, is out of reach.
    if (ShowsProgress() && oPlace.x() > GUI::GetScreenWidth())
        return false;
    for (const HotSpotC& oSpot : m_oHotSpots | std::views::reverse) {
        if (!oSpot.oRect.contains(oPlace))
            continue;
        if (oSpot.*pfnHandler) {
            (oSpot.*pfnHandler)(oArguments...);
            // This may empty `m_oHotSpots`, so the loop must be left at once.
            DropFinishedOverlay();
            return true;
        }
        if (oSpot.bBarrier)
            break;
    }
    return false;
}

void DisplayC::OnTap(QPointF oPlace)
{
    Touch(&HotSpotC::fnTap, oPlace, oPlace);
}

void DisplayC::OnHold(QPointF oPlace)
{
    if (!Touch(&HotSpotC::fnHold, oPlace, oPlace))
        OnTap(oPlace);
}

// The topmost spot that takes a tap or a hold decides, or a barrier; spots that only drag or
// scroll are passed over.
bool DisplayC::TakesHold(QPointF oPlace) const
{
    for (const HotSpotC& oSpot : m_oHotSpots | std::views::reverse) {
        if (!oSpot.oRect.contains(oPlace))
            continue;
        if (oSpot.fnHold || oSpot.fnTap || oSpot.bBarrier)
            return static_cast<bool>(oSpot.fnHold);
    }
    return false;
}

void DisplayC::OnDrag(QPointF oStart, QPointF oPlace, QPointF oMove)
{
    // The spot is sought where the drag began, so it keeps the drag when the pointer leaves it.
    Touch(&HotSpotC::fnDrag, oStart, oPlace, oMove);
}

void DisplayC::OnWheel(QPointF oPlace, double dNotches)
{
    Touch(&HotSpotC::fnWheel, oPlace, oPlace, dNotches);
}

void DisplayC::OnKey(int nKey, Qt::KeyboardModifiers eModifiers, const QString& strText)
{
    // Work in progress swallows every key. Escape is only noted, and stays noted until `Show` gets
    // a screen without progress.
    if (ShowsProgress()) {
        m_oState.bCancelPressed |= nKey == Qt::Key_Escape && m_oScreen.oProgress->bCancellable;
        return;
    }
    // This comes before the overlay so that a function key can end an edit.
    if (OnGlobalKey(nKey, eModifiers))
        return;
    if (m_oState.poOverlay) {
        m_oState.poOverlay->OnKey(nKey, strText);
        return DropFinishedOverlay();
    }
    if (!m_oScreen.oMessage) {
        const auto& oControls = m_oScreen.oControls;
        const auto poFocused = std::ranges::find_if(oControls, &ControlC::bFocused);
        if (poFocused != oControls.end() && OnLineKey(*poFocused, nKey, strText))
            return;
        // With a focus, only the focused control is asked; without one, each in turn until one
        // takes the key.
        for (const ControlC& oControl : oControls) {
            if ((oControl.bFocused || poFocused == oControls.end()) &&
                (OnListKey(oControl, nKey, strText) || OnMapKey(oControl, nKey)))
                return;
        }
    }
    if (IsPrintable(strText) && !m_oScreen.oMessage) {
        m_oState.Send({InputC::IK_Type, -1, 0, strText.toStdString()});
        return;
    }
    OnPlainKey(nKey);
}

bool DisplayC::OnGlobalKey(int nKey, Qt::KeyboardModifiers eModifiers)
{
    if (nKey >= Qt::Key_F1 && nKey <= Qt::Key_F6) {
        const bool bShifted = m_oState.bShifted || eModifiers.testFlag(Qt::ShiftModifier);
        OnFunctionKey(nKey - Qt::Key_F1 + (bShifted ? GUI::FUNCTION_KEYS / 2 : 0));
    } else if (nKey == Qt::Key_F9) {
        m_oState.bSiteShown = !m_oState.bSiteShown;
    } else if (nKey == Qt::Key_F1 + 11 || nKey == Qt::Key_Help) {
        m_oState.Send({InputC::IK_Help});
    } else if (IsArrow(nKey) && eModifiers.testFlag(Qt::ControlModifier)) {
        // The differences give -1, 0 or 1: Ctrl+Up walks (0, 1), one step north.
        m_oSite.Walk((nKey == Qt::Key_Right) - (nKey == Qt::Key_Left), (nKey == Qt::Key_Up) - (nKey == Qt::Key_Down));
    } else {
        return false;
    }
    return true;
}

// During an edit the key first acts as Return, then waits in `m_nKeyAfterEdit` for `Show`, so that
// it meets the screen that has the new value. Any other overlay swallows it.
void DisplayC::OnFunctionKey(int nPosition)
{
    if (dynamic_cast<EditorC*>(m_oState.poOverlay.get())) {
        m_oState.poOverlay->OnKey(Qt::Key_Return, {});
        DropFinishedOverlay();
        m_nKeyAfterEdit = nPosition;
    } else if (!m_oState.poOverlay && m_oScreen.oKeys[nPosition].bEnabled) {
        m_oState.SendKey(nPosition);
    }
}

bool DisplayC::OnLineKey(const ControlC& oLine, int nKey, const QString& strText)
{
    // The range test relies on the order of the kinds in their enumeration.
    if (oLine.eAccess != ControlC::CA_Editable || oLine.eKind < ControlC::CK_Edit ||
        oLine.eKind > ControlC::CK_CheckBox)
        return false;
    const bool bOpens = IsEnter(nKey) || nKey == Qt::Key_Space;
    const bool bTypes = IsPrintable(strText) || nKey == Qt::Key_Backspace || nKey == Qt::Key_Delete;
    if (!bOpens && !(bTypes && (oLine.eKind == ControlC::CK_Edit || oLine.eKind == ControlC::CK_Choice)))
        return false;
    m_oState.Operate(oLine);
    // The key that opened the editor or chooser is passed on, so the first character typed is not
    // lost. Space opens and is not passed on.
    if (!bOpens && m_oState.poOverlay)
        m_oState.poOverlay->OnKey(nKey, strText);
    return true;
}

bool DisplayC::OnListKey(const ControlC& oControl, int nKey, const QString& strText)
{
    const GUI::ScreenListC& oList = oControl.oList;
    if (oList.nCount == 0)
        return false;
    const auto Select = [&](int nRow) {
        m_oState.Send({InputC::IK_SelectRow, oControl.nHandle, std::clamp(nRow, 0, oList.nCount - 1)});
    };
    // A text that is no number gives 0. In a menu of five, "3" confirms row 2, while "7" falls
    // through to the search.
    const int nNumber = oControl.eKind == ControlC::CK_Menu ? strText.toInt() : 0;
    if (oControl.eKind == ControlC::CK_Tiles && IsArrow(nKey)) {
        // The width must be the one the tiles are drawn with, or the rows would break elsewhere
        // than on the screen.
        Select(FindNeighbourTile(oList, nKey, GUI::GetScreenWidth()));
    } else if (nKey == Qt::Key_PageUp || nKey == Qt::Key_PageDown) {
        Select(oList.nSelected + (nKey == Qt::Key_PageUp ? -ROWS_IN_A_PAGE : ROWS_IN_A_PAGE));
    } else if (nKey == Qt::Key_Home || nKey == Qt::Key_End) {
        // End asks for one row too many, which `Select` cuts back to the last.
        Select(nKey == Qt::Key_Home ? 0 : oList.nCount);
    } else if (nNumber > 0 && nNumber <= oList.nCount) {
        m_oState.Send({InputC::IK_ConfirmRow, oControl.nHandle, nNumber - 1});
    } else if (IsPrintable(strText)) {
        // Letters typed in quick succession add up: "a", then "b", searches for "a", then "ab".
        if (!m_oSinceSearch.isValid() || m_oSinceSearch.hasExpired(SEARCH_PAUSE_MS))
            m_strSearch.clear();
        m_oSinceSearch.start();
        m_strSearch += strText;
        m_oState.Send({InputC::IK_Search, oControl.nHandle, 0, m_strSearch.toStdString()});
    } else {
        return false;
    }
    return true;
}

bool DisplayC::OnMapKey(const ControlC& oMap, int nKey)
{
    constexpr double STEP = 60.0;
    if (!oMap.oDrawing.bMap)
        return false;
    // Zoom and context menu keep the centre of the map as their place; a pan overwrites it with a
    // distance.
    InputC oInput{.nHandle = oMap.nHandle, .oPixel = oMap.oDrawing.oCanvas.GetRect().GetCentre()};
    if (IsArrow(nKey)) {
        oInput.eKind = InputC::IK_Pan;
        // The distance runs against the arrow: Left gives (60, 0), Up gives (0, 60).
        oInput.oPixel = {STEP * ((nKey == Qt::Key_Left) - (nKey == Qt::Key_Right)),
                         STEP * ((nKey == Qt::Key_Up) - (nKey == Qt::Key_Down))};
    } else if (nKey == Qt::Key_Plus || nKey == Qt::Key_Minus) {
        oInput.eKind = InputC::IK_Zoom;
        oInput.dFactor = nKey == Qt::Key_Plus ? 2.0 : 0.5;
    } else if (nKey == Qt::Key_Menu) {
        oInput.eKind = InputC::IK_ContextMenu;
    } else {
        return false;
    }
    m_oState.Send(std::move(oInput));
    return true;
}

void DisplayC::OnPlainKey(int nKey)
{
    static constexpr std::pair<int, InputC::KindT> KEYS[] = {
        {Qt::Key_Escape, InputC::IK_Back}, {Qt::Key_Return, InputC::IK_Enter}, {Qt::Key_Enter, InputC::IK_Enter},
        {Qt::Key_Up, InputC::IK_Up},       {Qt::Key_Backtab, InputC::IK_Up},   {Qt::Key_Down, InputC::IK_Down},
        {Qt::Key_Tab, InputC::IK_Down},    {Qt::Key_Left, InputC::IK_Left},    {Qt::Key_Right, InputC::IK_Right}};
    for (const auto& [nKnown, eKind] : KEYS) {
        if (nKnown == nKey)
            m_oState.Send({eKind});
    }
    // No list took the key, so it turns the wheel at the middle of the screen, and whatever
    // scrolls there moves.
    if (nKey == Qt::Key_PageUp || nKey == Qt::Key_PageDown)
        OnWheel({GUI::GetScreenWidth() / 2.0, GUI::GetScreenHeight() / 2.0},
                nKey == Qt::Key_PageUp ? ROWS_IN_A_PAGE : -ROWS_IN_A_PAGE);
}

} // namespace HOST
