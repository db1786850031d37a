/*
 * Reads script lines from files, from the console or from lines made by a command, and cuts them
 * into words for the commands. The sources form a stack: ScriptReaderC::Next reads from the top
 * one, drops it when it is used up and so returns to the script below. Variables are replaced
 * while a line is split, so a line sees the values set by the lines that ran before it. WordsC
 * then hands the words out from the front and throws ScriptErrorC when they do not fit.
 */
#include "HOST_ScriptReader.hpp"

#include "CPI_File.hpp"
#include "HOST_ScreenText.hpp"
#include "UTL_Format.hpp"

#include <cctype>
#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace HOST {
namespace {

// Checked before a level is added, so the bottom source can have 32 levels above it. Lines made by
// a command take up a level too.
constexpr std::size_t DEEPEST_INCLUDE = 32;
// The carriage return is among them so that lines ending in CR LF leave no stray character in the
// last word.
constexpr std::string_view BLANKS = " \t\r";

class ScriptFileC : public LineSourceI {
public:
    // A folder can often be opened like a file on POSIX systems, so being open is not enough and
    // folders are refused by name.
    explicit ScriptFileC(const StringC& strPath) : m_strPath(strPath), m_oReader(strPath)
    {
        if (!m_oReader.IsOpen() || CPI::FolderExists(strPath))
            throw ScriptErrorC(UTL::Format("cannot read the script %s", strPath));
    }

    StringC GetName() const override { return m_strPath; }
    std::optional<StringC> ReadLine(const GUI::ScreenC&) override { return m_oReader.ReadLine(); }

private:
    StringC m_strPath;
    CPI::LineReaderC m_oReader;
};

/// Lines made by a command, named after the script that made them.
class LinesC : public LineSourceI {
public:
    LinesC(const StringC& strName, std::vector<StringC> aLines) : m_strName(strName), m_aLines(std::move(aLines)) {}

    StringC GetName() const override { return m_strName; }
    std::optional<StringC> ReadLine(const GUI::ScreenC&) override
    {
        if (m_ulNext >= m_aLines.size())
            return std::nullopt;
        return m_aLines[m_ulNext++];
    }

private:
    StringC m_strName;
    std::vector<StringC> m_aLines;
    std::size_t m_ulNext = 0;
};

class ConsoleC : public LineSourceI {
public:
    StringC GetName() const override { return "console"; }
    bool IsInteractive() const override { return isatty(STDIN_FILENO) != 0; }

    // The end of the input, such as Ctrl-D on a terminal, gives no line and so ends the source.
    std::optional<StringC> ReadLine(const GUI::ScreenC& oScreen) override
    {
        const StringC strScreen = DescribeScreen(oScreen);
        // Stores the new text and compares the old one with it, so the screen is printed again
        // only after it has changed.
        if (std::exchange(m_strLastScreen, strScreen) != strScreen)
            std::cout << strScreen;
        // The prompt has no line break, so it must be flushed to appear before the wait for input.
        std::cout << (IsInteractive() ? "> " : "") << std::flush;
        std::string strLine;
        return std::getline(std::cin, strLine) ? std::optional<StringC>(strLine) : std::nullopt;
    }

private:
    StringC m_strLastScreen;
};

} // namespace

// A quoted word is plain text and gives an empty keyword, so a script can write "then" in
// quotation marks where it means the word itself.
StringC WordsC::PeekKeyword() const
{
    return IsEmpty() || m_aWords.front().bQuoted ? StringC() : m_aWords.front().strText;
}

bool WordsC::Accept(const StringC& strKeyword)
{
    if (PeekKeyword() != strKeyword)
        return false;
    Take();
    return true;
}

// Throws if no word is left, which is how a command reports a missing argument without a check of
// its own.
StringC WordsC::Take()
{
    if (IsEmpty())
        throw ScriptErrorC("the command is incomplete");
    StringC strText = std::move(m_aWords.front().strText);
    m_aWords.erase(m_aWords.begin());
    return strText;
}

double WordsC::TakeNumber()
{
    const StringC strWord = Take();
    if (const auto dNumber = UTL::ParseDouble(strWord.Utf8()))
        return *dNumber;
    throw ScriptErrorC(UTL::Format("\"%s\" is not a number", strWord));
}

// The range is checked before the cast, so a number too large for an int is refused and not cut
// down.
int WordsC::TakeInteger()
{
    const StringC strWord = Take();
    if (const auto lNumber = UTL::ParseInteger(strWord.Utf8()); lNumber && std::in_range<int>(*lNumber))
        return static_cast<int>(*lNumber);
    throw ScriptErrorC(UTL::Format("\"%s\" is not a whole number", strWord));
}

std::vector<StringC> WordsC::TakeAll()
{
    std::vector<StringC> aTexts;
    while (!IsEmpty())
        aTexts.push_back(Take());
    return aTexts;
}

// Drops the keyword and leaves what follows it in this object. If the keyword never comes,
// everything is returned and this object ends up empty.
WordsC WordsC::TakeUntil(const StringC& strKeyword)
{
    WordsC oBefore;
    while (!IsEmpty() && !Accept(strKeyword)) {
        // The word is copied before Take moves its text out, and with its quotation flag, so that
        // keywords in the part returned are still told from quoted text.
        oBefore.m_aWords.push_back(m_aWords.front());
        Take();
    }
    return oBefore;
}

// Catches words that a command did not use.
void WordsC::Finish() const
{
    if (!IsEmpty())
        throw ScriptErrorC(UTL::Format("\"%s\" is one word too many", m_aWords.front().strText));
}

std::unique_ptr<LineSourceI> OpenScript(const StringC& strPath)
{
    return std::make_unique<ScriptFileC>(strPath);
}

std::unique_ptr<LineSourceI> OpenConsole()
{
    return std::make_unique<ConsoleC>();
}

// Blank lines and comments are passed over here, so the words returned are never empty. The bottom
// source is not removed when it ends, because the other methods rely on at least one level being
// there.
std::optional<WordsC> ScriptReaderC::Next(const GUI::ScreenC& oScreen)
{
    for (;;) {
        const std::optional<StringC> strLine = m_aLevels.back().poSource->ReadLine(oScreen);
        if (!strLine) {
            if (m_aLevels.size() == 1)
                return std::nullopt;
            m_aLevels.pop_back();
            continue;
        }
        // Counted before the split, so that an error in the line is reported with the right
        // number.
        ++m_aLevels.back().nLine;
        if (WordsC oWords(Split(strLine->Utf8())); !oWords.IsEmpty())
            return oWords;
    }
}

// A `#` starts a comment only at the start of a word. "Point#2" is therefore one word, while a
// name such as "#2" must stand in quotation marks.
std::vector<WordsC::WordC> ScriptReaderC::Split(std::string_view strLine) const
{
    std::vector<WordsC::WordC> aWords;
    for (;;) {
        // With nothing but blanks left, the search returns npos, and the smaller value removes the
        // whole rest.
        strLine.remove_prefix(std::min(strLine.size(), strLine.find_first_not_of(BLANKS)));
        if (strLine.empty() || strLine.front() == '#')
            return aWords;
        const bool bQuoted = strLine.front() == '"';
        const StringC strWord = ReadWord(strLine, bQuoted);
        if (bQuoted) {
            aWords.push_back({strWord, true});
            continue;
        }
        // Only a variable can have put blanks into a bare word; it then stands for several.
        for (const StringC& strPiece : strWord.Split(' '))
            if (!strPiece.IsEmpty())
                aWords.push_back({strPiece});
    }
}

// Moves strRest past the word and its closing quotation mark. Backslashes have a meaning only
// inside quotation marks. The value of a variable is added as it is and not read again, so
// quotation marks or `${` inside it are plain text.
std::string ScriptReaderC::ReadWord(std::string_view& strRest, bool bQuoted) const
{
    std::string strWord;
    strRest.remove_prefix(bQuoted ? 1 : 0);
    while (!strRest.empty() && (bQuoted ? strRest.front() != '"' : BLANKS.find(strRest.front()) == BLANKS.npos)) {
        if (strRest.starts_with("${")) {
            strWord += ReadVariable(strRest);
        } else if (bQuoted && strRest.starts_with("\\x") && strRest.size() > 3 && std::isxdigit(strRest[2]) &&
                   std::isxdigit(strRest[3])) {
            // Any byte, such as one that no keyboard types: "\x1B".
            strWord += static_cast<char>(std::stoi(std::string(strRest.substr(2, 2)), nullptr, 16));
            strRest.remove_prefix(4);
        } else if (bQuoted && strRest.front() == '\\' && strRest.size() > 1) {
            // Any other character stands for itself. As both characters are consumed together,
            // "\${A}" gives the text ${A} and no variable.
            strWord += strRest[1] == 'n' ? '\n' : strRest[1] == 't' ? '\t' : strRest[1] == 'r' ? '\r' : strRest[1];
            strRest.remove_prefix(2);
        } else {
            strWord += strRest.front();
            strRest.remove_prefix(1);
        }
    }
    // Must come before the closing mark is removed, as there is nothing to remove from an empty
    // rest.
    if (bQuoted && strRest.empty())
        throw ScriptErrorC("a quotation mark is missing");
    strRest.remove_prefix(bQuoted ? 1 : 0);
    return strWord;
}

// Expects strRest to start with "${". For `${A:-b}` the name is A and the fallback b. A variable
// that is set wins even if it is empty, and one named HERE hides the built-in folder. The first
// closing brace ends the expression, so a fallback cannot contain one.
std::string ScriptReaderC::ReadVariable(std::string_view& strRest) const
{
    const std::size_t nEnd = strRest.find('}');
    if (nEnd == strRest.npos)
        throw ScriptErrorC("a closing brace is missing");
    const std::string_view strInside = strRest.substr(2, nEnd - 2);
    strRest.remove_prefix(nEnd + 1);

    const std::size_t nFallback = strInside.find(":-");
    const StringC strName = strInside.substr(0, nFallback);
    if (const auto itValue = m_oVariables.find(strName); itValue != m_oVariables.end())
        return itValue->second.Utf8();
    if (strName == "HERE")
        return GetFolder().Utf8();
    if (nFallback != strInside.npos)
        return std::string(strInside.substr(nFallback + 2));
    throw ScriptErrorC(UTL::Format("%1$s has no value: give it with --set %1$s=VALUE", strName));
}

// A relative name starts from the folder of the script being read, not from the working folder. If
// the file cannot be opened, the exception comes before the level is added and the stack stays as
// it was.
void ScriptReaderC::Include(const StringC& strName)
{
    if (m_aLevels.size() > DEEPEST_INCLUDE)
        throw ScriptErrorC("the scripts include each other without end");
    m_aLevels.push_back({OpenScript(strName.StartsWith("/") ? strName : CPI::JoinPath(GetFolder(), strName))});
}

// The new level takes the name of the current one, so that relative paths in the made lines start
// from the same folder.
void ScriptReaderC::IncludeLines(std::vector<StringC> aLines)
{
    if (m_aLevels.size() > DEEPEST_INCLUDE)
        throw ScriptErrorC("the scripts include each other without end");
    m_aLevels.push_back({std::make_unique<LinesC>(m_aLevels.back().poSource->GetName(), std::move(aLines))});
}

// Refuses a missing equals sign as well as an empty name. Only the first sign divides, so "A=b=c"
// gives A the value "b=c".
void ScriptReaderC::Assign(const StringC& strAssignment)
{
    const int nEquals = strAssignment.Find("=");
    if (nEquals < 1)
        throw ScriptErrorC(UTL::Format("\"%s\" is not NAME=VALUE", strAssignment));
    SetVariable(strAssignment.Left(nEquals), strAssignment.Mid(nEquals + 1));
}

// The console's name is no path, so there the result is the working folder.
StringC ScriptReaderC::GetFolder() const
{
    return std::filesystem::absolute(m_aLevels.back().poSource->GetName().Utf8()).parent_path().string();
}

// Lists the outermost script first and the line being run last, each with its line number.
StringC ScriptReaderC::GetPlace() const
{
    std::vector<StringC> aPlaces;
    for (const LevelC& oLevel : m_aLevels)
        aPlaces.push_back(UTL::Format("%s:%d", oLevel.poSource->GetName(), oLevel.nLine));
    return UTL::Join(aPlaces, ": includes\n");
}

// Drops all the included levels and keeps the bottom source. The result tells whether someone sits
// at a terminal there and can type the next command.
bool ScriptReaderC::Recover()
{
    m_aLevels.resize(1);
    return m_aLevels.front().poSource->IsInteractive();
}

// The reverse of ReadWord for quoted words. Backslashes must be doubled first, or those added by
// the later steps would be doubled as well. The dollar sign is escaped so that `${A}` comes back
// as text and is not replaced.
StringC ScriptReaderC::Quote(const StringC& strText)
{
    return "\"" + strText.Replaced("\\", "\\\\").Replaced("\"", "\\\"").Replaced("\n", "\\n").Replaced("$", "\\$") +
           "\"";
}

} // namespace HOST
