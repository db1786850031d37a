/*
 * Shows a text editor with its own key pad and a chooser for picking one entry, both laid over a
 * veil that covers the screen. Paint draws the sheet and in the same pass hands the painter the
 * handlers for its buttons and rows; these hold the object's this pointer, so they must not run
 * after it is gone. Taps and keys share the methods that change the text or make the choice. A
 * result leaves through the callback given to the constructor, before Dismiss is called.
 */
#include "HOST_Overlay.hpp"

#include "GUI_Screen.hpp"

namespace HOST {
namespace {

constexpr double GAP = 6.0;
/// Upright, the label stands above the field, and the sheet is that much higher.
constexpr double LABEL_ABOVE = 40.0;

QRectF WholeScreen()
{
    return {0, 0, static_cast<double>(GUI::GetScreenWidth()), static_cast<double>(GUI::GetScreenHeight())};
}

QRectF EditorSheet()
{
    const double dHeight = 376 + (GUI::IsPortrait() ? LABEL_ABOVE : 0);
    return {0, GUI::GetScreenHeight() - dHeight, static_cast<double>(GUI::GetScreenWidth()), dHeight};
}

// The pad starts 298 above the sheet's bottom and is 228 high, so 70 remain below it for the
// command row: a gap of 4, buttons of 56 and 10 to spare. The field ends 68 below the sheet's top,
// or 108 upright, and the pad starts at 78 or 118. These numbers have to change together.
QRectF EditorPad()
{
    return {10, EditorSheet().bottom() - 298, GUI::GetScreenWidth() - 20.0, 228};
}

constexpr double ENTRY_HEIGHT = 50.0;
constexpr double SEPARATOR_HEIGHT = 9.0;
// Seven plain entries and half of the eighth fit, 375 in all; a longer list scrolls.
constexpr double CHOOSER_HEIGHT = 7.5 * ENTRY_HEIGHT;

} // namespace

// The cursor starts behind the last character. Its position is read from m_oField because oField
// has been moved from by then, so m_oField has to be declared before m_nCursor.
EditorC::EditorC(FieldC oField, std::function<void(const QString&)> fnEntered)
    : m_oField(std::move(oField)), m_fnEntered(std::move(fnEntered)), m_nCursor(m_oField.strValue.size())
{
}

void EditorC::Paint(PainterC& oPainter)
{
    oPainter.Veil(WholeScreen());
    oPainter.Box(EditorSheet(), FRAME);
    PaintField(oPainter);
    PaintPad(oPainter);
    PaintCommands(oPainter);
}

void EditorC::PaintField(PainterC& oPainter) const
{
    const bool bPortrait = GUI::IsPortrait();
    const double dWidth = GUI::GetScreenWidth();
    const QRectF oField(bPortrait ? 16 : 290, EditorSheet().top() + 12 + (bPortrait ? LABEL_ABOVE : 0),
                        bPortrait ? dWidth - 32 : 497, 56);
    const QRectF oLabel = bPortrait ? QRectF(16, EditorSheet().top() + 10, dWidth - 32, LABEL_ABOVE - 4)
                                    : QRectF(16, oField.top(), 262, oField.height());
    oPainter.Text(oLabel, m_oField.strLabel, {23, PAPER, Qt::AlignLeft, true});
    oPainter.Box(oField, PAPER, 7, ACCENT, 3);
    oPainter.Text(oField.adjusted(0, 0, -14, 0), m_oField.strUnit, {20, INK_SOFT, Qt::AlignRight});

    const FontC oFont{28, INK, Qt::AlignLeft, true};
    const QRectF oRoom = oField.adjusted(12, 9, m_oField.strUnit.isEmpty() ? -12 : -70, -9);
    const double dCursor = PainterC::GetTextWidth(m_oField.strValue.left(m_nCursor), oFont);
    // Text wider than the room slides left just far enough to keep the cursor in view. With a room
    // of 473 and the cursor at 500, the shift is 500 + 6 - 473 = 33, so the cursor stands at 469
    // and its 2 pixels end inside the room.
    const QRectF oText(oRoom.left() + 2 - std::max(0.0, dCursor + 6 - oRoom.width()), oRoom.top(),
                       PainterC::GetTextWidth(m_oField.strValue, oFont) + 1, oRoom.height());
    // The unit lies outside this room, so it has to be drawn before the clip is set.
    const ClipC oClip(oPainter, oRoom);
    if (m_bAllSelected)
        oPainter.Box(oText, QColor(0xb8, 0xd6, 0xfc));
    oPainter.Text(oText, m_oField.strValue, oFont);
    oPainter.Box({oText.left() + dCursor, oRoom.top(), 2, oRoom.height()}, FOCUS);
}

void EditorC::PaintPad(PainterC& oPainter)
{
    // The keys of a row share the pad's width by the number of its characters, so a numeric key
    // takes a quarter and a letter key a tenth. The blank is the space key: it is labelled with a
    // word but inserts the blank itself.
    const QStringList oRows = m_oField.bNumeric ? QStringList{"789-", "456+", "123:", "0./ "}
                              : m_bCapitals     ? QStringList{"1234567890", "QWERTYUIOP", "ASDFGHJKL-", "ZXCVBNM._ "}
                                                : QStringList{"1234567890", "qwertyuiop", "asdfghjkl+", "zxcvbnm,/ "};
    const double dHeight = EditorPad().height() / static_cast<double>(oRows.size());
    double dTop = EditorPad().top();
    for (const QString& strRow : oRows) {
        const double dWidth = EditorPad().width() / static_cast<double>(strRow.size());
        double dLeft = EditorPad().left() + GAP / 2;
        for (const QChar cKey : strRow) {
            const bool bMain = cKey.isLetterOrNumber() || cKey == '.';
            oPainter.Button({dLeft, dTop, dWidth - GAP, dHeight - GAP}, cKey == ' ' ? "Space" : QString(cKey),
                            bMain ? PAPER_SHADED : FRAME_TEXT, {cKey == ' ' ? 19 : 26, INK, {}, true},
                            [this, cKey] { Insert(cKey); });
            dLeft += dWidth;
        }
        dTop += dHeight;
    }
}

void EditorC::PaintCommands(PainterC& oPainter)
{
    // Clear marks everything as selected and inserts nothing, which makes Insert empty the value.
    // Delete removes the character before the cursor, like Backspace and unlike the Delete key. OK
    // goes through OnKey, so that a tap confirms just as Return does.
    const std::pair<QString, std::function<void()>> COMMANDS[] = {
        {"Cancel", [this] { Dismiss(); }},
        {m_oField.bNumeric ? "ABC" : "123", [this] { m_oField.bNumeric = !m_oField.bNumeric; }},
        {m_bCapitals && !m_oField.bNumeric ? "abc" : "", [this] { m_bCapitals = !m_bCapitals; }},
        {"Clear", [this] { m_bAllSelected = true, Insert({}); }},
        {"Delete", [this] { Erase(m_nCursor - 1); }},
        {"OK", [this] { OnKey(Qt::Key_Return, {}); }}};
    const double dWidth = EditorPad().width() / std::size(COMMANDS);
    QRectF oKey(EditorPad().left() + GAP / 2, EditorPad().bottom() + 4, dWidth - GAP, 56);
    for (const auto& [strLabel, fnRun] : COMMANDS) {
        const bool bConfirms = strLabel == "OK";
        // An empty label shows as CAPS on the letter pad. On the numeric pad the button is left
        // out, but its place stays free and the others do not shift.
        const QString strShown = strLabel.isEmpty() && !m_oField.bNumeric ? "CAPS" : strLabel;
        if (!strShown.isEmpty())
            oPainter.Button(oKey, strShown, bConfirms ? ACCENT : FRAME_RAISED, {21, bConfirms ? INK : PAPER, {}, true},
                            fnRun);
        oKey.translate(dWidth, 0);
    }
}

void EditorC::OnKey(int nKey, const QString& strText)
{
    switch (nKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab: m_fnEntered(m_oField.strValue); return Dismiss();
    case Qt::Key_Escape: return Dismiss();
    case Qt::Key_Backspace: return Erase(m_nCursor - 1);
    case Qt::Key_Delete: return Erase(m_nCursor);
    case Qt::Key_Left: return MoveCursor(m_nCursor - 1);
    case Qt::Key_Right: return MoveCursor(m_nCursor + 1);
    case Qt::Key_Home: return MoveCursor(0);
    case Qt::Key_End: return MoveCursor(m_oField.strValue.size());
    // The first character decides whether the text is printable. In numeric mode a typed comma
    // becomes a point, so 3,5 is stored as 3.5; other characters go in as they are.
    default:
        if (!strText.isEmpty() && strText[0].isPrint())
            Insert(m_oField.bNumeric && strText == "," ? "." : strText);
    }
}

void EditorC::Insert(const QString& strText)
{
    if (m_bAllSelected) {
        m_oField.strValue.clear();
        // This also ends the selection; otherwise the next key would wipe out the text inserted
        // now.
        MoveCursor(0);
    }
    // A text too long is refused with a word when it is entered, not cut short without one as it is typed.
    m_oField.strValue.insert(m_nCursor, strText);
    m_nCursor += strText.size();
}

// Removes the character at nPosition and leaves the cursor there: with 1250 and the cursor at 4,
// Backspace asks for 3 and gives 125 with the cursor at 3. Backspace at the start asks for -1,
// which removes nothing and is clamped to 0. A selection is removed as a whole, whatever the
// position.
void EditorC::Erase(qsizetype nPosition)
{
    if (m_bAllSelected)
        return Insert({});
    if (nPosition >= 0)
        m_oField.strValue.remove(nPosition, 1);
    MoveCursor(nPosition);
}

// Keeps the cursor between 0 and the length, which Insert relies on, so callers may ask for one
// step too far. Moving also ends the selection, even if the cursor stays where it was.
void EditorC::MoveCursor(qsizetype nPosition)
{
    m_nCursor = std::clamp<qsizetype>(nPosition, 0, m_oField.strValue.size());
    m_bAllSelected = false;
}

ChooserC::ChooserC(QString strTitle, std::vector<EntryC> oEntries, int nCurrent, std::function<void(int)> fnChosen)
    : m_strTitle(std::move(strTitle)), m_oEntries(std::move(oEntries)), m_fnChosen(std::move(fnChosen))
{
    if (CanChoose(nCurrent))
        Highlight(nCurrent);
}

// An empty text marks a separator. The range is tested first, so an index such as -1 may be asked
// about.
bool ChooserC::CanChoose(int nIndex) const
{
    return nIndex >= 0 && nIndex < std::ssize(m_oEntries) && m_oEntries[nIndex].bEnabled &&
           !m_oEntries[nIndex].strText.isEmpty();
}

// Counts from the top of the content, not of the visible part. For an entry, a separator and an
// entry, GetTop(2) is 59, and GetTop(3), one past the end, is the whole height of 109.
double ChooserC::GetTop(int nIndex) const
{
    double dTop = 0.0;
    for (int nAbove = 0; nAbove < nIndex; ++nAbove)
        dTop += m_oEntries[nAbove].strText.isEmpty() ? SEPARATOR_HEIGHT : ENTRY_HEIGHT;
    return dTop;
}

void ChooserC::Paint(PainterC& oPainter)
{
    const int nCount = static_cast<int>(m_oEntries.size());
    const double dContent = GetTop(nCount);
    const double dHeight = std::min(dContent, CHOOSER_HEIGHT);
    // The drag and wheel handlers move m_dScroll without limits; it is brought back into range
    // here. Ten plain entries are 500 high and 375 of that shows, so it stays between 0 and 125.
    m_dScroll = std::clamp(m_dScroll, 0.0, dContent - dHeight);

    const QRectF oCard = Around(WholeScreen().center(), 460, dHeight + 60);
    const QRectF oList(oCard.left(), oCard.top() + 52, oCard.width(), dHeight);
    oPainter.Veil(WholeScreen(), [this] { Choose(-1); });
    oPainter.Box(oCard, PAPER, 12);
    oPainter.Text({oCard.left() + 22, oCard.top(), oCard.width() - 44, 48}, m_strTitle,
                  {19, INK_SOFT, Qt::AlignLeft, true});
    oPainter.Box({oCard.left(), oCard.top() + 46, oCard.width(), 1}, RULE);
    oPainter.AddHotSpot({.oRect = oCard,
                         .fnDrag = [this](QPointF, QPointF oMove) { m_dScroll -= oMove.y(); },
                         .fnWheel = [this](QPointF, double dNotches) { m_dScroll -= dNotches * ENTRY_HEIGHT; },
                         .bBarrier = true});
    const ClipC oClip(oPainter, oList);
    for (int nIndex = 0; nIndex < nCount; ++nIndex)
        PaintEntry(oPainter,
                   {oList.left() + 10, oList.top() + GetTop(nIndex) - m_dScroll, oList.width() - 20, ENTRY_HEIGHT},
                   nIndex);
    oPainter.ScrollBar(oList, m_dScroll, dContent);
}

void ChooserC::PaintEntry(PainterC& oPainter, const QRectF& oRow, int nIndex)
{
    const EntryC& oEntry = m_oEntries[nIndex];
    // The row handed in is as high as an entry, though GetTop reserves just 9 for a separator. The
    // rule therefore goes 4 below the top, in the middle of those 9, and not at the row's centre.
    if (oEntry.strText.isEmpty())
        return oPainter.Box({oRow.left(), oRow.top() + 4, oRow.width(), 1}, RULE);
    const bool bHighlighted = nIndex == m_nHighlighted;
    if (bHighlighted)
        oPainter.Box(oRow.adjusted(0, 2, 0, -2), FOCUS, 7);
    oPainter.Text(oRow.adjusted(12, 0, -12, 0), oEntry.strText,
                  {22, bHighlighted      ? PAPER
                       : oEntry.bEnabled ? INK
                                         : INK_FAINT});
    if (oEntry.bEnabled)
        oPainter.OnTap(oRow, [this, nIndex] { Choose(nIndex); });
}

void ChooserC::OnKey(int nKey, const QString& strText)
{
    if (nKey == Qt::Key_Escape)
        return Choose(-1);
    if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter)
        return Choose(m_nHighlighted);
    if (nKey == Qt::Key_Up || nKey == Qt::Key_Down)
        return Step(nKey == Qt::Key_Up ? -1 : 1);
    const int nCount = static_cast<int>(m_oEntries.size());
    // The search begins after the highlighted entry, wraps round and ends with that entry itself:
    // of five entries with 3 highlighted it tries 4, 0, 1, 2, 3. Pressing the same letter again
    // thus walks through the matches. With no entries the loop does not run, so nothing is divided
    // by zero.
    for (int nStep = 1; nStep <= nCount && !strText.isEmpty(); ++nStep) {
        const int nIndex = (m_nHighlighted + nStep) % nCount;
        if (CanChoose(nIndex) && m_oEntries[nIndex].strText.startsWith(strText, Qt::CaseInsensitive))
            return Highlight(nIndex);
    }
}

// Passes over separators and disabled entries. It does not wrap: with nothing to choose in that
// direction, the highlight stays.
void ChooserC::Step(int nDirection)
{
    for (int nIndex = m_nHighlighted + nDirection; nIndex >= 0 && nIndex < std::ssize(m_oEntries);
         nIndex += nDirection) {
        if (CanChoose(nIndex))
            return Highlight(nIndex);
    }
}

void ChooserC::Highlight(int nIndex)
{
    m_nHighlighted = nIndex;
    // Scrolls no further than needed to show the whole entry. Plain entry 9 lies between 450 and
    // 500, so a scroll of 0 becomes 125 and one of 200 stays. For a short list the bounds may be
    // negative; Paint clamps the scroll again.
    m_dScroll = std::clamp(m_dScroll, GetTop(nIndex + 1) - CHOOSER_HEIGHT, GetTop(nIndex));
}

void ChooserC::Choose(int nIndex)
{
    m_fnChosen(nIndex);
    Dismiss();
}

} // namespace HOST
