/*
 * Keeps the layout of the export line in a configuration set and turns it into text. The line for
 * the file and the example line both go through Join, which asks a callback for the text of each
 * column in use; they differ in the callback, in the text for a tab and in quoting. LoadConfig has
 * to read in the order in which StoreConfig writes: the delimiter, then the columns from first to
 * last.
 */
#include "SAE_ConfigModel.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "SAE_Texts.hpp"
#include "UTL_Format.hpp"

namespace SAE {
namespace {

constexpr int SET_NUMBER = 2;
constexpr std::uint32_t VERSION = 1;

StringC GetColumnTitle(PointDataT eContent)
{
    // Must follow the order of PointDataT from PTD_PointID to PTD_PointInfo, because the value
    // less PTD_PointID is the index: PTD_Code is 5 and takes TITLES[4], "Code".
    static constexpr UTL::TextC TITLES[] = {V_TITLE_ID,          V_TITLE_EASTING,     V_TITLE_NORTHING,
                                            V_TITLE_HEIGHT,      V_TITLE_CODE,        V_TITLE_DESCRIPTION,
                                            V_TITLE_ATTRIBUTE_1, V_TITLE_ATTRIBUTE_2, V_TITLE_ATTRIBUTE_3,
                                            V_TITLE_ATTRIBUTE_4, V_TITLE_LINEWORK,    V_TITLE_INFORMATION};
    // Has no entry in TITLES; its title is put together from two others, giving "CodeInfo".
    if (eContent == PTD_CodeAndPointInfo)
        return GetColumnTitle(PTD_Code) + GetColumnTitle(PTD_PointInfo);
    return eContent >= PTD_PointID && eContent <= PTD_PointInfo ? StringC(TITLES[eContent - PTD_PointID]) : StringC();
}

/// A value that holds the delimiter, a double quote or a line end goes between double quotes, its own doubled, so
/// that a reader of delimited text takes it back as one column; every other value is written as it is.
StringC Quoted(const StringC& strValue, const char* szDelimiter)
{
    if (!strValue.Contains(szDelimiter) && !strValue.Contains("\"") && !strValue.Contains("\n") &&
        !strValue.Contains("\r"))
        return strValue;
    // With a comma as the delimiter, the value 5" pipe, old becomes "5"" pipe, old".
    return "\"" + strValue.Replaced("\"", "\"\"") + "\"";
}

StringC Join(const ConfigModelC& oConfig, const char* szTab, const std::function<StringC(PointDataT)>& fnValue,
             bool bQuote)
{
    const char* szDelimiter = oConfig.eDelimiter == DLT_Comma       ? ","
                              : oConfig.eDelimiter == DLT_SemiColon ? ";"
                              : oConfig.eDelimiter == DLT_Tab       ? szTab
                                                                    : " ";
    StringC strLine;
    // Delimiters wait here until a column in use follows. Unused columns between others therefore
    // keep their place, while those at the end add nothing: ID, none, easting and then only unused
    // ones give "ID,,E".
    StringC strPending;
    for (const PointDataT eContent : oConfig.aeColumns) {
        // A column in use counts even if its value is empty, so the number of columns does not
        // change from point to point.
        if (eContent != PTD_None)
            strLine +=
                std::exchange(strPending, {}) + (bQuote ? Quoted(fnValue(eContent), szDelimiter) : fnValue(eContent));
        strPending += szDelimiter;
    }
    return strLine;
}

} // namespace

void ConfigModelC::LoadConfig()
{
    *this = {};
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SET_NUMBER);
    // The object was reset above, so returning here leaves the defaults.
    if (!oArchive.Load() || oArchive.GetVersionNumber() > VERSION)
        return;
    // What the page offers; a stored choice beyond takes its default, and the start names it.
    const ConfigModelC oDefaults;
    eDelimiter = oArchive.ReadChecked(oDefaults.eDelimiter, {.dLeast = DLT_Comma, .dMost = DLT_SemiColon}, P_DELIMITER);
    for (std::size_t nColumn = 0; nColumn < aeColumns.size(); ++nColumn)
        aeColumns[nColumn] =
            oArchive.ReadChecked(oDefaults.aeColumns[nColumn], {.dLeast = PTD_None, .dMost = PTD_CodeAndPointInfo},
                                 UTL::Format(P_COLUMN, static_cast<int>(nColumn + 1)));
}

bool ConfigModelC::StoreConfig() const
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SET_NUMBER, VERSION);
    oArchive.Write(eDelimiter);
    for (const PointDataT eContent : aeColumns)
        oArchive.Write(eContent);
    return oArchive.Store();
}

StringC ConfigModelC::BuildLine(const std::function<StringC(PointDataT)>& fnValue) const
{
    return Join(*this, "\t", fnValue, true);
}

StringC ConfigModelC::BuildExample() const
{
    return Join(*this, "/", GetColumnTitle, false);
}

} // namespace SAE
