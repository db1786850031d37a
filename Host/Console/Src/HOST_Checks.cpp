/*
 * Compares what the screen, the job files, the sounds and the sensor hold with what a script says
 * they should hold. Check strips an optional `not` and hands the words to RunCheck, which picks a
 * function from CHECKS by the first word, or Line if no name fits. The chosen function takes its
 * subject from the front of the words, finds the actual values through ScreenQueryC, QueryJob or a
 * device, and leaves the rest to ExpectedC or DemandParts. A failed comparison goes through Demand
 * and becomes a MismatchC, which `not` turns into success, while other errors pass through. Since
 * the words are consumed as they are read, the order of the Take calls is the syntax of the check.
 */
#include "HOST_Commands.hpp"

#include "CPI_File.hpp"
#include "HOST_ScreenText.hpp"
#include "KSN_Loader.hpp"
#include "ODM_Feature.hpp"
#include "SDI_SystemState.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"
#include "UTL_Sound.hpp"
#include "UTL_Units.hpp"

namespace HOST {
namespace {

using ControlC = GUI::ScreenControlC;

/// What the screen shows is rounded already; what is stored is good to a tenth of a millimetre or milligon.
constexpr double SHOWN_TOLERANCE = 0.0;
// In the unit of the value compared, so 0.0001 is a tenth of a millimetre for metres and a tenth
// of a milligon for gon. A `within` in the script replaces it.
constexpr double STORED_TOLERANCE = 0.0001;

// The arguments are worked out before the call even if the condition holds, so they must not
// depend on its having failed.
template <class... ArgumentsT>
void Demand(bool bHolds, const char* szMismatch, const ArgumentsT&... aArguments)
{
    if (!bHolds)
        throw MismatchC(UTL::Format(szMismatch, aArguments...));
}

// Gives "a" "b" for two texts, each in its own quotes, so that a space inside a value can be told
// from the gap between two values.
StringC ListQuoted(const std::vector<StringC>& aTexts)
{
    return aTexts.empty() ? "nothing" : "\"" + UTL::Join(aTexts, "\" \"") + "\"";
}

/// The rest of a check: "VALUE... [within TOLERANCE]". Numbers are compared as numbers, all else as patterns.
class ExpectedC {
public:
    // TakeUntil takes the values and drops `within`, so what is left in the words is the
    // tolerance. For `12.5 within 0.1` the values are {12.5} and the tolerance 0.1; without
    // `within` nothing is left and the default of the check applies. This works only because
    // m_aValues is initialised before m_dTolerance.
    ExpectedC(WordsC& oWords, double dTolerance)
        : m_aValues(oWords.TakeUntil("within").TakeAll()),
          m_dTolerance(oWords.IsEmpty() ? dTolerance : oWords.TakeNumber())
    {
    }

    std::size_t GetCount() const { return m_aValues.size(); }

    // Lists of different length never match. A pair is compared by number only if both sides parse
    // as one, so 5 matches 5.0; otherwise the expected text is the pattern and the actual one the
    // text.
    bool Matches(const std::vector<StringC>& aActual) const
    {
        return std::ranges::equal(aActual, m_aValues, [this](const StringC& strActual, const StringC& strExpected) {
            const auto dActual = UTL::ParseDouble(strActual.Utf8());
            const auto dExpected = UTL::ParseDouble(strExpected.Utf8());
            // Decimal fractions are not exact in binary: 1.1 - 1.0 gives slightly more than 0.1,
            // so `1.0 within 0.1` would reject 1.1 without this margin. It also applies when the
            // tolerance is 0.
            constexpr double ROUNDING = 1e-8;
            return dActual && dExpected ? std::abs(*dActual - *dExpected) <= m_dTolerance + ROUNDING
                                        : MatchesPattern(strActual, strExpected);
        });
    }

    void Compare(const StringC& strWhat, const std::vector<StringC>& aActual) const
    {
        Demand(Matches(aActual), "%s: expected %s, found %s", strWhat, ListQuoted(m_aValues), ListQuoted(aActual));
    }

    /// Values that the script leaves out at the end are not compared.
    void CompareFirst(const StringC& strWhat, std::vector<StringC> aActual) const
    {
        // Only shortens: with three actual values and one expected, one is compared. If the script
        // gives more values than there are, the lengths still differ and the check fails. With no
        // expected value both lists are empty and it passes, which makes a check such as `item P1`
        // a mere test that the thing exists.
        aActual.resize(std::min(aActual.size(), GetCount()));
        Compare(strWhat, aActual);
    }

private:
    // Must stay declared before m_dTolerance, because the constructor reads both from the same
    // words in this order.
    std::vector<StringC> m_aValues;
    double m_dTolerance;
};

// The whole list counts, in order. If the script gives no value, the list itself must be empty.
void CompareShown(WordsC& oWords, const StringC& strWhat, const std::vector<StringC>& aActual)
{
    ExpectedC(oWords, SHOWN_TOLERANCE).Compare(strWhat, aActual);
}

// Takes just one word, so that a caller such as Message can go on with those that follow.
void CompareCount(WordsC& oWords, const StringC& strWhat, std::int64_t lActual)
{
    const int nExpected = oWords.TakeInteger();
    Demand(lActual == nExpected, "%s: expected %d, found %d", strWhat, nExpected, lActual);
}

// The parts may stand anywhere in the text and in any order, since each is matched by itself
// between two stars. With no parts this passes whatever the text is, which is why Status and
// Progress test for an empty text first.
void DemandParts(WordsC& oWords, const StringC& strWhat, const StringC& strText)
{
    for (const StringC& strPart : oWords.TakeAll())
        Demand(MatchesPattern(strText, "*" + strPart + "*"), "%s does not say \"%s\"", strWhat, strPart);
}

// Runs when the first word names no check: `expect LABEL VALUE [UNIT]`.
void Line(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strLabel = oWords.Take();
    const ExpectedC oExpected(oWords, SHOWN_TOLERANCE);
    const ScreenQueryC::LineC oLine = oRunner.Query().FindLine(strLabel);
    // Value and unit may be given as one word or as two. For the value 12.50 and the unit m,
    // "12.50 m" matches here in one piece, while `12.50 m` and a bare 12.50 fail here and are then
    // compared part by part. The second comparison also words the mismatch.
    if (!oExpected.Matches({oLine.strValue + " " + oLine.strUnit}))
        oExpected.CompareFirst(strLabel, {oLine.strValue, oLine.strUnit});
}

void Title(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // Comes before the comparison, so that the title is not judged while a message lies over the
    // screen.
    oRunner.Query().RequireUncovered();
    CompareShown(oWords, "the title", {oRunner.GetScreen().strTitle});
}

void Page(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    // FindTab throws by itself if there is no such tab, so this wording is kept for a tab that
    // exists but is not the active one.
    Demand(oRunner.Query().FindTab(strName) == oRunner.GetScreen().nActiveTab, "the page \"%s\" is not the one on show",
           strName);
}

void Pages(ScriptRunnerC& oRunner, WordsC& oWords)
{
    CompareShown(oWords, "the pages", {oRunner.GetScreen().oTabs.begin(), oRunner.GetScreen().oTabs.end()});
}

void Status(ScriptRunnerC& oRunner, WordsC& oWords)
{
    Demand(!oRunner.GetScreen().strStatus.empty(), "the status line is empty");
    DemandParts(oWords, "the status line", oRunner.GetScreen().strStatus);
}

void Busy(ScriptRunnerC& oRunner, WordsC&)
{
    Demand(oRunner.GetScreen().bBusy, "the screen is not marked as busy");
}

void Text(ScriptRunnerC& oRunner, WordsC& oWords)
{
    DemandParts(oWords, "the screen", DescribeScreen(oRunner.GetScreen()));
}

// The message must be known to exist before the lines below dereference the optional.
void Message(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const std::optional<GUI::ScreenMessageC>& oMessage = oRunner.GetScreen().oMessage;
    Demand(oMessage.has_value(), "there is no message");
    // An unquoted integer is the message's number, a quoted one is text to look for: `message 12`
    // compares the number, `message "12"` searches the text. PeekKeyword makes the difference, as
    // it gives nothing for a quoted word.
    if (UTL::ParseInteger(oWords.PeekKeyword().Utf8()))
        CompareCount(oWords, "the message's number", oMessage->nNumber);
    DemandParts(oWords, "the message", oMessage->strText);
}

void Progress(ScriptRunnerC& oRunner, WordsC& oWords)
{
    Demand(!oRunner.GetProgressSeen().IsEmpty(), "the last input showed no progress");
    DemandParts(oWords, "the progress", oRunner.GetProgressSeen());
}

// Accepts a position such as F1 or a label, and can then compare the label found at that position.
void Key(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // Peeked before the word is taken, because Take no longer tells whether it was quoted. A
    // quoted "F1" is therefore looked up as a label.
    const std::optional<int> nPosition = ParseKeyName(oWords.PeekKeyword());
    const StringC strName = oWords.Take();
    const GUI::ScreenKeyC& oKey = oRunner.GetScreen().oKeys[nPosition ? *nPosition : oRunner.Query().FindKey(strName)];
    // Matters for the form by position, as FindKey finds enabled keys only.
    Demand(oKey.bEnabled, "%s is not enabled", strName);
    ExpectedC(oWords, SHOWN_TOLERANCE).CompareFirst(strName, {oKey.strLabel});
}

void Focus(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const ScreenQueryC::LineC oLine = oRunner.Query().FindLine(oWords.Take());
    Demand(oLine.poControl->bFocused, "\"%s\" does not have the focus", oLine.strLabel);
}

void Editable(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const ScreenQueryC::LineC oLine = oRunner.Query().FindLine(oWords.Take());
    // Looks at the access alone. The `set` command also turns away a control that has oValues, so
    // passing here does not yet mean that `set` accepts the line.
    Demand(oLine.poControl->eAccess == ControlC::CA_Editable, "\"%s\" cannot be changed", oLine.strLabel);
}

void Choices(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // The reference may outlive the query and the line, both temporaries, because poControl points
    // to a control outside them.
    const std::vector<std::string>& aChoices = oRunner.Query().FindLine(oWords.Take()).poControl->oChoices;
    CompareShown(oWords, "the choices", {aChoices.begin(), aChoices.end()});
}

void Row(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    const ScreenQueryC::RowC oRow = oRunner.Query().FindRow(strName);
    // The first cell is left out, as it normally is the name itself. For a row with the cells P1,
    // 12, 7 and x, `row P1 12 7` compares 12 and 7 and ignores x.
    ExpectedC(oWords, SHOWN_TOLERANCE).CompareFirst("the row " + strName, {oRow.oCells.begin() + 1, oRow.oCells.end()});
}

void Rows(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // An unquoted integer asks for the count that the list states. A single row whose name is a
    // number must be quoted to be taken as a name.
    if (UTL::ParseInteger(oWords.PeekKeyword().Utf8()))
        return CompareCount(oWords, "the number of rows", oRunner.Query().GetList().oList.nCount);
    std::vector<StringC> aNames;
    // A row without cells still adds an empty name, so that the names after it keep their places.
    for (const GUI::ScreenRowC& oRow : oRunner.Query().GetRows())
        aNames.emplace_back(oRow.oCells.empty() ? "" : oRow.oCells.front());
    CompareShown(oWords, "the rows", aNames);
}

void Cell(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const ScreenQueryC::RowC oRow = oRunner.Query().FindRow(oWords.Take());
    std::vector<StringC> aTitles;
    for (const GUI::ScreenColumnC& oColumn : oRunner.Query().GetList().oList.oColumns)
        aTitles.emplace_back(oColumn.strTitle);
    // The position among the titles is also the position in the row. A row with fewer cells than
    // there are columns reads as empty there: column 3 of a row with two cells gives an empty
    // text.
    const int nColumn = FindName(aTitles, oWords.Take(), "column");
    CompareShown(oWords, "the cell", {nColumn < std::ssize(oRow.oCells) ? oRow.oCells[nColumn] : ""});
}

void Selected(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    // Compares positions and not names, so that of two rows with the same name the right one is
    // meant.
    Demand(oRunner.Query().FindRow(strName).nIndex == oRunner.Query().GetList().oList.nSelected,
           "the row \"%s\" is not selected", strName);
}

void Available(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    Demand(oRunner.Query().FindRow(strName).bEnabled, "the row \"%s\" is not available", strName);
}

void Item(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    // A copy and not a reference, because the vector that GetItems returns is gone at the end of
    // the statement. FindItem gives the index into that same list.
    const GUI::ScreenMapItemC oItem = oRunner.Query().GetItems()[oRunner.Query().FindItem(strName)];
    // Six decimals keep the rounding of the text far below the tolerance of 0.0001.
    ExpectedC(oWords, STORED_TOLERANCE)
        .CompareFirst("the map item " + strName, {UTL::FormatFixed(oItem.dX, 6), UTL::FormatFixed(oItem.dY, 6)});
}

void Items(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const int nExpected = oWords.TakeInteger();
    // Kind and layer are patterns that default to everything, so `items 3 point` counts the points
    // of all layers.
    const StringC strKind = oWords.TakeOr("*");
    const StringC strLayer = oWords.TakeOr("*");
    const auto lFound = std::ranges::count_if(oRunner.Query().GetItems(), [&](const GUI::ScreenMapItemC& oItem) {
        return MatchesPattern(oItem.strKind, strKind) && MatchesPattern(oItem.strLayer, strLayer);
    });
    Demand(lFound == nExpected, "the map items: expected %d, found %d", nExpected, lFound);
}

// The names come in the order of the items, not in the order of picking. Without arguments the
// check demands that nothing is selected.
void Picked(ScriptRunnerC& oRunner, WordsC& oWords)
{
    std::vector<StringC> aNames;
    for (const GUI::ScreenMapItemC& oItem : oRunner.Query().GetItems())
        if (oItem.bSelected)
            aNames.emplace_back(oItem.strName);
    CompareShown(oWords, "the selected map items", aNames);
}

/// "[in JOB]", the measurement job by default.
StringC TakeJobFile(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // Has to run before any other word is taken, since `in JOB` stands at the front. A point that
    // is itself called in must be quoted.
    return oWords.Accept("in") ? FindJobFile(oWords.Take()) : oRunner.GetHost().GetMeasurementJobPath();
}

void Point(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strJob = TakeJobFile(oRunner, oWords);
    const StringC strName = oWords.Take();
    const ExpectedC oExpected(oWords, STORED_TOLERANCE);
    const std::vector<StringC> aValues =
        QueryJob(strJob, "SELECT east, north, height FROM points WHERE name = ?", {strName});
    Demand(!aValues.empty(), "the job has no point \"%s\"", strName);
    // A query gives its rows one after the other in a flat list, here three values a row. If the
    // name occurs twice there are six values, and the last three, those of the last row, are
    // compared.
    oExpected.CompareFirst("the point " + strName, {aValues.end() - 3, aValues.end()});
}

void Field(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strJob = TakeJobFile(oRunner, oWords);
    // The braces guarantee that the three words are taken from left to right, as point, table and
    // field. Arguments in parentheses would have no fixed order.
    const std::vector<StringC> aKey{oWords.Take(), oWords.Take(), oWords.Take()};
    const ExpectedC oExpected(oWords, STORED_TOLERANCE);
    const std::vector<StringC> aValues =
        QueryJob(strJob, "SELECT value FROM point_fields WHERE name = ? AND table_name = ? AND field = ?", aKey);
    Demand(!aValues.empty(), "the job has no field %s", UTL::Join(aKey, " "));
    oExpected.CompareFirst(UTL::Join(aKey, " "), {aValues.back()});
}

void Sql(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strJob = TakeJobFile(oRunner, oWords);
    const std::vector<StringC> aValues = QueryJob(strJob, oWords.Take());
    // Every value of every row counts: two rows of two columns need four values. If none is given,
    // the query must yield nothing.
    ExpectedC(oWords, STORED_TOLERANCE).Compare("the query", aValues);
}

void Stringline(ScriptRunnerC& oRunner, WordsC& oWords)
{
    ODM::DbDatabaseC oJob;
    oJob.OpenFile(TakeJobFile(oRunner, oWords));
    const StringC strName = oWords.Take();
    const double dEast = oWords.TakeNumber();
    const double dNorth = oWords.TakeNumber();
    const ODM::FeatureRefC oLine = ODM::FindFeature(oJob, strName);
    // A missing feature and one that yields no stringline end in the same mismatch below.
    const KSN::StringlinePtrC spLine = oLine ? KSN::LoaderC().LoadStringline(oLine) : nullptr;
    Demand(spLine != nullptr, "the job has no stringline \"%s\"", strName);

    const auto aspFeet = spLine->ProjectPointToCurve({dEast, dNorth});
    // Must precede the search for the nearest foot, as the minimum of an empty range is undefined.
    Demand(!aspFeet.empty(), "the place is not beside the stringline \"%s\"", strName);
    const auto GetOffset = [](const auto& spFoot) { return spFoot->GetOffset(KSN::ALN_Horizontal).GetDbl(); };
    // A curve can have several feet for one place. The one with the smallest distance to either
    // side wins, but its offset keeps the sign for the comparison: of -2.5 and 4.0 it is -2.5.
    const auto spFoot = std::ranges::min(aspFeet, {}, [&](const auto& spAny) { return std::abs(GetOffset(spAny)); });
    ExpectedC(oWords, STORED_TOLERANCE)
        .CompareFirst("the foot on " + strName,
                      {UTL::FormatFixed(spLine->GetChainage(spFoot->GetDistance2D()).GetDbl(), 6),
                       UTL::FormatFixed(GetOffset(spFoot), 6), UTL::FormatFixed(spFoot->GetBasePt().GetZ(), 6)});
}

void File(ScriptRunnerC&, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    // A name without a slash is sought in the data directory itself. The name "any" only serves to
    // get at that folder and need not exist.
    const StringC strFolder =
        strName.Contains("/") ? ToDataPath(CPI::GetFolder(strName)) : CPI::GetFolder(ToDataPath("any"));
    const CPI::FileIteratorC oFiles(strFolder, CPI::GetFileName(strName));
    Demand(!oFiles.IsEmpty(), "there is no file %s", strName);
    // Reads just the first file found. Bytes that are not UTF-8 are taken as Latin-1, and a file
    // that cannot be read counts as empty text.
    DemandParts(oWords, strName, StringC::FromUtf8OrLatin1(CPI::ReadFile(oFiles.begin()->strPath).value_or("")));
}

void Sound(ScriptRunnerC&, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    if (oWords.Accept("heard")) {
        // Without a count the sound must have been heard at least once. With one, the comparison
        // below decides, so that `heard 0` can be asked for.
        Demand(UTL::SoundC::GetCount(strName) > 0 || !oWords.IsEmpty(), "%s has not been heard", strName);
        return ExpectedC(oWords, 0.0)
            .CompareFirst("the times heard", {UTL::Format("%d", UTL::SoundC::GetCount(strName))});
    }
    // Tested apart, because a script that gives no interval would otherwise pass for a silent
    // sound too.
    Demand(UTL::SoundC::GetInterval(strName) != UTL::SoundC::STOP, "%s is silent", strName);
    ExpectedC(oWords, 0.0).CompareFirst("the interval", {UTL::Format("%d", UTL::SoundC::GetInterval(strName))});
}

void Telescope(ScriptRunnerC&, WordsC& oWords)
{
    const auto oReading = TPI::Sensor()->GetAngles();
    // The angles come in radians and are compared in gon: a right angle reads 100.000000.
    ExpectedC(oWords, STORED_TOLERANCE)
        .CompareFirst("the telescope", {UTL::FormatFixed(UTL::RadiansToGon(oReading.dHz), 6),
                                        UTL::FormatFixed(UTL::RadiansToGon(oReading.dV), 6)});
}

void Sensor(ScriptRunnerC&, WordsC& oWords)
{
    // `locked` is a question of its own and is accepted first, before the rest is compared with
    // the kind of sensor.
    if (oWords.Accept("locked"))
        return Demand(SDI::SystemStateC::Instance().IsLocked(), "the sensor is not locked");
    CompareShown(oWords, "the sensor", {SDI::SystemStateC::Instance().IsActive(SDI::MS_Gnss) ? "gnss" : "tps"});
}

void Home(ScriptRunnerC& oRunner, WordsC&)
{
    oRunner.Query().RequireUncovered();
    Demand(oRunner.GetHost().IsAtHome(), "this is not the home menu");
}

void Library(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    Demand(oRunner.GetHost().IsLibraryOpen(strName), "the library %s is not loaded", strName);
}

// A name in this table takes precedence over a line with the same label, so each new entry means
// that scripts must quote such a label. For `tool`, `context` and `job` the search is the whole
// check, as it throws if nothing is found.
constexpr CommandC CHECKS[] = {
    {"title", "TEXT", Title},
    {"page", "TAB", Page},
    {"pages", "TAB...", Pages},
    {"status", "[PART]...", Status},
    {"busy", "", Busy},
    {"text", "PART...", Text},
    {"message", "[NUMBER] [PART]...", Message},
    {"progress", "[PART]...", Progress},
    {"key", "LABEL | POSITION [LABEL]", Key},
    {"focus", "LINE", Focus},
    {"editable", "LINE", Editable},
    {"choices", "LINE CHOICE...", Choices},
    {"row", "ROW [CELL]...", Row},
    {"rows", "COUNT | ROW...", Rows},
    {"cell", "ROW COLUMN VALUE", Cell},
    {"selected", "ROW", Selected},
    {"available", "ROW", Available},
    {"item", "ITEM [E N]", Item},
    {"items", "COUNT [point|line|area [LAYER]]", Items},
    {"picked", "[ITEM]...", Picked},
    {"tool", "LABEL", [](ScriptRunnerC& oRunner, WordsC& oWords) { oRunner.Query().FindTool(oWords.Take()); }},
    {"context", "LABEL",
     [](ScriptRunnerC& oRunner, WordsC& oWords) { oRunner.Query().FindContextCommand(oWords.Take()); }},
    {"job", "NAME", [](ScriptRunnerC&, WordsC& oWords) { FindJobFile(oWords.Take()); }},
    {"point", "[in JOB] NAME [E N [H]]", Point},
    {"field", "[in JOB] POINT TABLE FIELD [VALUE]", Field},
    {"stringline", "[in JOB] NAME E N [CHAINAGE [OFFSET [HEIGHT]]]", Stringline},
    {"sql", "[in JOB] QUERY [VALUE]...", Sql},
    {"file", "PATH [PART]...", File},
    {"sound", "NAME [INTERVAL] | NAME heard [COUNT]", Sound},
    {"telescope", "HZ [V]", Telescope},
    {"instrument", "on|off|locked|free", CheckInstrument},
    {"sensor", "tps|gnss|locked", Sensor},
    {"home", "", Home},
    {"library", "NAME", Library},
};

void RunCheck(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // Accept removes the name when it fits, so the chosen function finds its first argument at the
    // front. If no name fits, nothing is removed and Line reads the same word as a label.
    const auto* poCheck =
        std::ranges::find_if(CHECKS, [&](const CommandC& oCheck) { return oWords.Accept(oCheck.szName); });
    (poCheck == std::end(CHECKS) ? Line : poCheck->fnRun)(oRunner, oWords);
    // Words that the check did not take are an error, not a silent pass.
    oWords.Finish();
}

} // namespace

std::span<const CommandC> GetChecks()
{
    return CHECKS;
}

void Check(ScriptRunnerC& oRunner, WordsC& oWords)
{
    if (!oWords.Accept("not"))
        return RunCheck(oRunner, oWords);
    // Joined from a copy, because RunCheck uses up the words and the message below needs them.
    const StringC strCheck = UTL::Join(WordsC(oWords).TakeAll(), " ");
    try {
        RunCheck(oRunner, oWords);
    } catch (const MismatchC&) {
        // A check that fails midway leaves words behind. They are dropped, so that nothing takes
        // them for surplus arguments.
        oWords = {};
        return;
    }
    // Stands outside the try block, as the handler above would otherwise swallow it.
    throw MismatchC("this should not hold, but does: " + strCheck);
}

} // namespace HOST
