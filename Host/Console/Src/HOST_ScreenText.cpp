/*
 * Renders a described screen as plain text for a terminal. DescribeScreen runs a fresh PrinterC,
 * whose methods add to one text from the title down to the function keys, and then escapes the
 * result. Square brackets mark what can be edited or is selected or active, round ones a command
 * or key that is disabled, and "> " the line with the focus or the selected row. The order of the
 * calls in Print is the order on the page.
 */
#include "HOST_ScreenText.hpp"

#include "HOST_Texts.hpp"
#include "SDI_Receiver.hpp"
#include "SDI_SystemState.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"

namespace HOST {
namespace {

using ControlC = GUI::ScreenControlC;

constexpr int PAGE_WIDTH = 78;
constexpr int LABEL_WIDTH = 30;
// A longer list is cut to a window of this many rows around the selected one.
constexpr int MOST_ROWS = 40;
constexpr int MOST_MAP_ITEMS = 20;

// A text longer than nWidth stays whole, so a long label pushes its value to the right and loses
// nothing.
StringC Pad(const StringC& strText, int nWidth, char32_t cFill = ' ')
{
    return strText + StringC::FromCharacter(cFill, std::max(0, nWidth - strText.GetLength()));
}

StringC Marked(const StringC& strText, bool bMarked)
{
    return bMarked ? "[" + strText + "]" : strText;
}

// Trimming removes the blank that an empty value or an empty unit would leave.
StringC DescribeValue(const StringC& strLabel, const StringC& strValue, const StringC& strUnit)
{
    return Pad(strLabel, LABEL_WIDTH) + " " + (strValue + " " + strUnit).Trimmed();
}

StringC DescribeCommands(const std::vector<GUI::ScreenCommandC>& aCommands)
{
    std::vector<StringC> aLabels;
    for (const GUI::ScreenCommandC& oCommand : aCommands)
        if (!oCommand.strLabel.empty())
            aLabels.push_back(
                Marked(oCommand.bEnabled ? oCommand.strLabel : "(" + oCommand.strLabel + ")", oCommand.bSelected));
    return UTL::Join(aLabels, " | ");
}

/// The bytes of a lone, broken UTF-8 byte as StringC hands them out.
constexpr char32_t STRAY_BYTE_FIRST = 0xDC80;
constexpr char32_t STRAY_BYTE_LAST = 0xDCFF;

class PrinterC {
public:
    StringC Print(const GUI::ScreenC& oScreen)
    {
        PrintHead(oScreen);
        for (const ControlC& oControl : oScreen.oControls)
            PrintControl(oControl);
        if (!oScreen.oContextMenu.empty())
            Line("Context menu: " + DescribeCommands(oScreen.oContextMenu));
        if (!oScreen.strStatus.empty())
            Line("Status: " + oScreen.strStatus);
        if (oScreen.oMessage)
            PrintMessage(*oScreen.oMessage);
        PrintKeys(oScreen);
        return m_strText;
    }

private:
    // Further lines of a text with line breaks are indented too, so that the first two columns
    // stay free for the "> " mark.
    void Line(const StringC& strLine, bool bCurrent = false)
    {
        std::string strWhole = ((bCurrent ? "> " : "  ") + strLine.Replaced("\n", "\n  ")).Utf8();
        // If there are only blanks, find_last_not_of returns npos, adding 1 wraps it to 0, and the
        // whole line is erased.
        strWhole.erase(strWhole.find_last_not_of(' ') + 1);
        m_strText += strWhole + "\n";
    }

    void PrintHead(const GUI::ScreenC& oScreen)
    {
        const StringC strSensor =
            SDI::SystemStateC::Instance().IsActive(SDI::MS_Gnss)
                ? StringC(" GNSS, simulated, ") + V_FIX_STATES[SDI::Receiver()->GetFixState()].GetWording() + " =="
            : TPI::Sensor()->IsAvailable() ? " total station, simulated =="
                                           : " total station, simulated, off ==";
        // The title is filled up to what the sensor text leaves of the page: 48 characters if that
        // text takes 30. If both together are too long, nothing is filled in and the line runs
        // over.
        m_strText += Pad("== " + oScreen.strTitle + " ", PAGE_WIDTH - strSensor.GetLength(), '=') + strSensor + "\n";
        std::vector<StringC> aTabs;
        // The size is read before the page is added, so it equals the index of the page at hand.
        for (const std::string& strTab : oScreen.oTabs)
            aTabs.push_back(Marked(strTab, std::ssize(aTabs) == oScreen.nActiveTab));
        if (!aTabs.empty())
            Line("Pages: " + UTL::Join(aTabs, " | "));
    }

    void PrintControl(const ControlC& oControl)
    {
        const bool bEditable = oControl.eAccess == ControlC::CA_Editable;
        switch (oControl.eKind) {
        case ControlC::CK_Text: return Line(oControl.strLabel);
        case ControlC::CK_Spacer: return;
        case ControlC::CK_Separator:
            return Line(Pad(oControl.strLabel.empty() ? "" : "-- " + oControl.strLabel + " ", LABEL_WIDTH, '-'));
        case ControlC::CK_Edit:
            return Line(DescribeValue(oControl.strLabel, Marked(oControl.strValue, bEditable), oControl.strUnit),
                        oControl.bFocused);
        case ControlC::CK_Choice:
            return Line(DescribeValue(oControl.strLabel, Marked(oControl.strValue, bEditable),
                                      bEditable ? ListChoices(oControl) : ""),
                        oControl.bFocused);
        case ControlC::CK_Lookup:
            return Line(DescribeValue(oControl.strLabel, Marked(oControl.strValue, bEditable), bEditable ? "..." : ""),
                        oControl.bFocused);
        case ControlC::CK_CheckBox:
            return Line(DescribeValue(oControl.strLabel, Marked(oControl.bChecked ? "on" : "off", bEditable), ""),
                        oControl.bFocused);
        case ControlC::CK_Radio: return PrintRadio(oControl);
        case ControlC::CK_List:
        case ControlC::CK_Menu:
        case ControlC::CK_Tiles: return PrintList(oControl.oList);
        // Goes on into the next case, as a drawing can carry values of its own, which are printed
        // below it.
        case ControlC::CK_Drawing: PrintDrawing(oControl.oDrawing); [[fallthrough]];
        case ControlC::CK_Values:
            for (const GUI::ScreenValueC& oValue : oControl.oValues)
                Line(DescribeValue(oValue.strLabel, oValue.strValue, oValue.strUnit));
        }
    }

    static StringC ListChoices(const ControlC& oControl)
    {
        return "{" + UTL::Join({oControl.oChoices.begin(), oControl.oChoices.end()}, " | ") + "}";
    }

    // The focus mark goes to the chosen line, so a group with nothing chosen shows no mark even
    // when it has the focus.
    void PrintRadio(const ControlC& oGroup)
    {
        if (!oGroup.strLabel.empty())
            Line(oGroup.strLabel);
        for (int nIndex = 0; nIndex < std::ssize(oGroup.oChoices); ++nIndex)
            Line((nIndex == oGroup.nChoice ? "(*) " : "( ) ") + oGroup.oChoices[nIndex],
                 oGroup.bFocused && nIndex == oGroup.nChoice);
    }

    void PrintList(const GUI::ScreenListC& oList)
    {
        // Puts the selected row in the middle where the ends of the list allow it. Of 100 rows
        // with row 50 selected, 50 - 20 gives rows 30 to 69. With row 95 selected, 75 is held to
        // 60, which gives rows 60 to 99. A short list or a negative selection starts at 0.
        const int nFirst = std::clamp(oList.nSelected - MOST_ROWS / 2, 0, std::max(0, oList.nCount - MOST_ROWS));
        // Row 0 holds the column titles, so that they are escaped and measured together with the
        // cells.
        std::vector<GUI::ScreenRowC> aRows(1);
        for (const GUI::ScreenColumnC& oColumn : oList.oColumns)
            aRows[0].oCells.push_back(oColumn.strTitle);
        if (oList.nCount > 0)
            std::ranges::move(oList.fnFetchRows(nFirst, std::min(oList.nCount, MOST_ROWS)), std::back_inserter(aRows));
        // Escaped before the columns are measured, so that they stay in line.
        for (GUI::ScreenRowC& oRow : aRows)
            for (std::string& strCell : oRow.oCells)
                strCell = EscapeForTerminal(strCell).Utf8();

        std::vector<int> aWidths;
        for (const GUI::ScreenRowC& oRow : aRows) {
            // Rows can differ in their number of cells. The widths grow to the longest row, which
            // keeps the index in DescribeRow within range.
            aWidths.resize(std::max(aWidths.size(), oRow.oCells.size()));
            for (std::size_t nCell = 0; nCell < oRow.oCells.size(); ++nCell)
                aWidths[nCell] = std::max(aWidths[nCell], StringC(oRow.oCells[nCell]).GetLength() + 2);
        }
        // A list whose columns have no titles gets no heading line.
        if (!std::ranges::all_of(aRows[0].oCells, &std::string::empty))
            Line(DescribeRow(aRows[0], aWidths));
        // Starts behind the titles. Row 0 has no group, so the first row gets a group heading only
        // if it names a group, and later rows get one where the group changes.
        for (int nRow = 1; nRow < std::ssize(aRows); ++nRow) {
            if (aRows[nRow].strGroup != aRows[nRow - 1].strGroup)
                Line(Pad("-- " + aRows[nRow].strGroup + " ", LABEL_WIDTH, '-'));
            // Turns the place in the window back into the place in the list: with nFirst 30, nRow
            // 21 is row 50.
            Line(DescribeRow(aRows[nRow], aWidths), nFirst + nRow - 1 == oList.nSelected);
        }
        // The total is given only where the rows printed do not show it, for an empty list or a
        // cut one.
        if (oList.nCount == 0 || oList.nCount > MOST_ROWS)
            Line(UTL::Format("(%d rows)", oList.nCount));
    }

    static StringC DescribeRow(const GUI::ScreenRowC& oRow, const std::vector<int>& aWidths)
    {
        StringC strRow;
        // A line break becomes exactly one blank, so the cell keeps the width that was measured
        // for it.
        for (std::size_t nCell = 0; nCell < oRow.oCells.size(); ++nCell)
            strRow += Pad(StringC(oRow.oCells[nCell]).Replaced("\n", " "), aWidths[nCell]);
        return oRow.bEnabled ? strRow : strRow + "(not available)";
    }

    // The heading counts all the items, while at most MOST_MAP_ITEMS of them are listed.
    void PrintDrawing(const GUI::ScreenDrawingC& oDrawing)
    {
        if (oDrawing.fnFetchItems) {
            const std::vector<GUI::ScreenMapItemC> aItems = oDrawing.fnFetchItems();
            Line(UTL::Format("Map of %d items", aItems.size()));
            for (const GUI::ScreenMapItemC& oItem :
                 std::span(aItems).first(std::min<std::size_t>(aItems.size(), MOST_MAP_ITEMS)))
                Line(UTL::Format("  %-5s %s %14.3f %14.3f  %s", oItem.strKind,
                                 Pad(Marked(oItem.strName, oItem.bSelected), 18), oItem.dX, oItem.dY, oItem.strLayer));
        }
        if (!oDrawing.oTools.empty())
            Line("Tools: " + DescribeCommands(oDrawing.oTools));
    }

    void PrintMessage(const GUI::ScreenMessageC& oMessage)
    {
        // Indexed by eKind, so the order must be that of the enumeration, and a new kind needs its
        // word here.
        constexpr const char* KINDS[] = {"Error", "Warning", "Question", "Information"};
        const StringC strNumber = oMessage.nNumber > 0 ? UTL::Format(" %d", oMessage.nNumber) : StringC();
        m_strText += Pad(UTL::Format("!! %s%s ", KINDS[oMessage.eKind], strNumber), PAGE_WIDTH, '!') + "\n";
        Line(oMessage.strText);
    }

    void PrintKeys(const GUI::ScreenC& oScreen)
    {
        m_strText += Pad("", PAGE_WIDTH, '-') + "\n";
        StringC astrRows[2];
        for (int nKey = 0; nKey < GUI::FUNCTION_KEYS; ++nKey) {
            const GUI::ScreenKeyC& oKey = oScreen.oKeys[nKey];
            // The first half of the keys goes to row 0 and the second, shifted half to row 1. With
            // twelve keys, for example, key 5 gives 10 / 12 = 0 and key 6 gives 12 / 12 = 1.
            if (!oKey.strLabel.empty())
                astrRows[2 * nKey / GUI::FUNCTION_KEYS] +=
                    UTL::Format(oKey.bEnabled ? "%s %s   " : "%s (%s)   ", GetKeyName(nKey), oKey.strLabel);
        }
        for (const StringC& strRow : astrRows)
            if (!strRow.IsEmpty())
                Line(strRow);
    }

    // Grows with each call and is not cleared, so a printer is good for one Print.
    StringC m_strText;
};

} // namespace

// List cells pass through the escaping twice. That does no harm, because an escape consists of
// printable characters and a backslash is itself left alone.
StringC DescribeScreen(const GUI::ScreenC& oScreen)
{
    return EscapeForTerminal(PrinterC().Print(oScreen));
}

StringC EscapeForTerminal(const StringC& strText)
{
    StringC strEscaped;
    for (const char32_t cCharacter : strText.ToCharacters()) {
        // Subtracting 0xDC00 gives the byte back: 0xDC9B is shown as \x9B.
        if (cCharacter >= STRAY_BYTE_FIRST && cCharacter <= STRAY_BYTE_LAST)
            strEscaped += UTL::Format("\\x%02X", static_cast<int>(cCharacter - (STRAY_BYTE_FIRST - 0x80)));
        else if ((cCharacter < 0x20 && cCharacter != '\n') || cCharacter == 0x7F)
            strEscaped += UTL::Format("\\x%02X", static_cast<int>(cCharacter));
        else if (cCharacter >= 0x80 && cCharacter <= 0x9F)
            strEscaped += UTL::Format("\\u%04X", static_cast<int>(cCharacter));
        else
            strEscaped += StringC::FromCharacter(cCharacter);
    }
    return strEscaped;
}

// The upper half of the positions are the shifted keys. With twelve keys, for example, position 0
// is F1 and position 6 is SHIFT+F1.
StringC GetKeyName(int nPosition)
{
    constexpr int UNSHIFTED = GUI::FUNCTION_KEYS / 2;
    return UTL::Format("%sF%d", nPosition < UNSHIFTED ? "" : "SHIFT+", nPosition % UNSHIFTED + 1);
}

} // namespace HOST
