/*
 * Turns the names a script uses into the lines, keys, rows, tools and map items of one described
 * screen. A lookup gathers the texts of its candidates in their own order, so the index that comes
 * back from FindName or TryFindName is valid for the candidates too. Wildcards, letter case and
 * the `#N` suffix are settled below those two, in FindOccurrence and MatchesPattern. The lookups
 * by name throw MismatchC when nothing fits, and those that need the page under an open message
 * throw CoveredC before they search.
 */
#include "HOST_ScreenQuery.hpp"

#include "HOST_ScreenText.hpp"
#include "UTL_Format.hpp"

namespace HOST {
namespace {

using ControlC = GUI::ScreenControlC;

// Works with a member pointer as well as with a function, because std::invoke accepts both.
template <class RangeT, class ProjectionT>
std::vector<StringC> GetTexts(const RangeT& aItems, ProjectionT fnText)
{
    std::vector<StringC> aTexts;
    for (const auto& oItem : aItems)
        aTexts.emplace_back(std::invoke(fnText, oItem));
    return aTexts;
}

// Counts matches from 1, so an occurrence of zero or less finds nothing. The pass with exact case
// goes through all the texts before the one that ignores case, and the count starts afresh between
// them: among "ok" and "OK", the pattern "OK" finds index 1, not 0.
std::optional<int> FindOccurrence(const std::vector<StringC>& aTexts, const StringC& strPattern, long long lOccurrence)
{
    for (const bool bIgnoreCase : {false, true}) {
        const StringC strWanted = bIgnoreCase ? strPattern.ToUpper() : strPattern;
        long long lSeen = 0;
        for (int nIndex = 0; nIndex < std::ssize(aTexts); ++nIndex)
            if (MatchesPattern(bIgnoreCase ? aTexts[nIndex].ToUpper() : aTexts[nIndex], strWanted) &&
                ++lSeen == lOccurrence)
                return nIndex;
    }
    return std::nullopt;
}

// The whole name is tried first, so a text that really ends in "#2" can still be found. Only then
// does the suffix count: "Point#2" seeks the second "Point", and "#3" the third text whatever it
// says.
std::optional<int> TryFindName(const std::vector<StringC>& aTexts, const StringC& strName)
{
    const int nMark = strName.FindLast("#");
    const auto lOccurrence = nMark < 0 ? std::nullopt : UTL::ParseInteger(strName.Mid(nMark + 1).Utf8());
    if (const auto nIndex = FindOccurrence(aTexts, strName, 1); nIndex || !lOccurrence)
        return nIndex;
    return FindOccurrence(aTexts, nMark == 0 ? "*" : strName.Left(nMark), *lOccurrence);
}

// The first match decides. If it is disabled, the call throws and does not go on to a later
// command with the same label.
GUI::ScreenCommandC FindCommand(const std::vector<GUI::ScreenCommandC>& aCommands, const StringC& strLabel,
                                const char* szWhat)
{
    const GUI::ScreenCommandC& oCommand =
        aCommands[FindName(GetTexts(aCommands, &GUI::ScreenCommandC::strLabel), strLabel, szWhat)];
    if (!oCommand.bEnabled)
        throw MismatchC(UTL::Format("the %s \"%s\" is not available", szWhat, strLabel));
    return oCommand;
}

bool IsList(const ControlC& oControl)
{
    return oControl.eKind == ControlC::CK_List || oControl.eKind == ControlC::CK_Menu ||
           oControl.eKind == ControlC::CK_Tiles;
}

} // namespace

bool MatchesPattern(const StringC& strShown, const StringC& strPattern)
{
    // A script writes the space between a value and its unit as a plain one.
    const StringC strText = strShown.Replaced("\u00A0", " ");
    if (!strPattern.Contains("*"))
        return strText == strPattern;
    const std::vector<StringC> aPieces = strPattern.Split('*');
    if (!strText.StartsWith(aPieces.front()))
        return false;
    // Counted in UTF-8 bytes, as the searches below work on the bytes of the text.
    std::size_t nFrom = aPieces.front().Utf8().size();
    // Only the pieces between two stars are searched here: "b" for "a*b*c", none for "a*c". Taking
    // the leftmost place for each leaves the most text to the pieces after it, so no other place
    // has to be tried.
    for (const StringC& strPiece : std::span(aPieces).subspan(1, aPieces.size() - 2)) {
        nFrom = strText.Utf8().find(strPiece.Utf8(), nFrom);
        if (nFrom == std::string::npos)
            return false;
        nFrom += strPiece.Utf8().size();
    }
    // The end is compared only with what the earlier pieces left over, so no character counts
    // twice: "ab*b" does not fit "ab".
    return std::string_view(strText.Utf8()).substr(nFrom).ends_with(aPieces.back().Utf8());
}

int FindName(const std::vector<StringC>& aTexts, const StringC& strName, const char* szWhat)
{
    if (const auto nIndex = TryFindName(aTexts, strName))
        return *nIndex;
    throw MismatchC(UTL::Format("there is no %s \"%s\"", szWhat, strName));
}

void ScreenQueryC::RequireUncovered() const
{
    if (m_oScreen.oMessage)
        throw CoveredC("a message waits for its answer");
}

// Controls with a value of their own are listed before the shown values, so an input wins over a
// shown value of the same label. The result points to a control inside m_oScreen and must not
// outlive it.
ScreenQueryC::LineC ScreenQueryC::FindLine(const StringC& strLabel) const
{
    RequireUncovered();
    std::vector<LineC> aLines;
    for (const ControlC& oControl : m_oScreen.oControls) {
        if (oControl.eKind == ControlC::CK_CheckBox)
            aLines.push_back({oControl.strLabel, oControl.bChecked ? "on" : "off", {}, &oControl});
        else if (oControl.eKind == ControlC::CK_Radio)
            aLines.push_back(
                {oControl.strLabel, oControl.nChoice < 0 ? "" : oControl.oChoices.at(oControl.nChoice), {}, &oControl});
        else if (oControl.eKind == ControlC::CK_Edit || oControl.eKind == ControlC::CK_Choice ||
                 oControl.eKind == ControlC::CK_Lookup)
            aLines.push_back({oControl.strLabel, oControl.strValue, oControl.strUnit, &oControl});
    }
    for (const ControlC& oControl : m_oScreen.oControls)
        for (const GUI::ScreenValueC& oValue : oControl.oValues)
            aLines.push_back({oValue.strLabel, oValue.strValue, oValue.strUnit, &oControl});
    return aLines[FindName(GetTexts(aLines, &LineC::strLabel), strLabel, "line")];
}

// A disabled key stays in the list as an empty text, so the index is still the position of the
// key. There is no check for a message here, as keys can be found while one waits.
int ScreenQueryC::FindKey(const StringC& strLabel) const
{
    return FindName(
        GetTexts(m_oScreen.oKeys, [](const GUI::ScreenKeyC& oKey) { return oKey.bEnabled ? oKey.strLabel : ""; }),
        strLabel, "enabled key");
}

int ScreenQueryC::FindTab(const StringC& strName) const
{
    RequireUncovered();
    return FindName({m_oScreen.oTabs.begin(), m_oScreen.oTabs.end()}, strName, "page");
}

// Returns the first control that fits, as a pointer into m_oScreen, or null if there is none.
const ControlC* ScreenQueryC::FindControl(const std::function<bool(const ControlC&)>& fnWanted) const
{
    RequireUncovered();
    const auto itControl = std::ranges::find_if(m_oScreen.oControls, fnWanted);
    return itControl == m_oScreen.oControls.end() ? nullptr : &*itControl;
}

bool ScreenQueryC::HasList() const
{
    return FindControl(IsList) != nullptr;
}

const ControlC& ScreenQueryC::GetList() const
{
    if (const ControlC* poList = FindControl(IsList))
        return *poList;
    throw MismatchC("there is no list or menu");
}

// The fetch function is called only for a list that has rows.
std::vector<GUI::ScreenRowC> ScreenQueryC::GetRows() const
{
    const GUI::ScreenListC& oList = GetList().oList;
    return oList.nCount > 0 ? oList.fnFetchRows(0, oList.nCount) : std::vector<GUI::ScreenRowC>();
}

// Searches one column through all the rows before it turns to the next, so a match in the first
// column, even one that ignores case, beats an exact one in the second. The first row sets how
// many columns are searched, and a shorter row counts as empty in the columns it lacks.
ScreenQueryC::RowC ScreenQueryC::FindRow(const StringC& strName) const
{
    const std::vector<GUI::ScreenRowC> aRows = GetRows();
    for (std::size_t nColumn = 0; !aRows.empty() && nColumn < aRows.front().oCells.size(); ++nColumn) {
        const auto GetCell = [&](const GUI::ScreenRowC& oRow) {
            return nColumn < oRow.oCells.size() ? oRow.oCells[nColumn] : "";
        };
        if (const auto nIndex = TryFindName(GetTexts(aRows, GetCell), strName))
            return {aRows[*nIndex], *nIndex};
    }
    throw MismatchC(UTL::Format("there is no row \"%s\"", strName));
}

const ControlC& ScreenQueryC::GetMap() const
{
    if (const ControlC* poMap = FindControl([](const ControlC& oControl) { return oControl.oDrawing.bMap; }))
        return *poMap;
    throw MismatchC("there is no map");
}

std::vector<GUI::ScreenMapItemC> ScreenQueryC::GetItems() const
{
    const auto& fnFetchItems = GetMap().oDrawing.fnFetchItems;
    return fnFetchItems ? fnFetchItems() : std::vector<GUI::ScreenMapItemC>();
}

int ScreenQueryC::FindItem(const StringC& strName) const
{
    return FindName(GetTexts(GetItems(), &GUI::ScreenMapItemC::strName), strName, "map item");
}

GUI::ScreenCommandC ScreenQueryC::FindTool(const StringC& strLabel) const
{
    return FindCommand(GetMap().oDrawing.oTools, strLabel, "tool");
}

GUI::ScreenCommandC ScreenQueryC::FindContextCommand(const StringC& strLabel) const
{
    return FindCommand(m_oScreen.oContextMenu, strLabel, "context command");
}

// Compares with what GetKeyName writes, so the two agree on every position and "shift+f1" is read
// like "SHIFT+F1".
std::optional<int> ParseKeyName(const StringC& strName)
{
    for (int nPosition = 0; nPosition < GUI::FUNCTION_KEYS; ++nPosition)
        if (strName.EqualsNoCase(GetKeyName(nPosition)))
            return nPosition;
    return std::nullopt;
}

} // namespace HOST
