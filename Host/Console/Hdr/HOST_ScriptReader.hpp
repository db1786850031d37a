#pragma once

#include "GUI_Screen.hpp"
#include "UTL_String.hpp"

#include <map>
#include <memory>
#include <stdexcept>

namespace HOST {

/// A command that cannot be carried out, or an expectation that is not met.
class ScriptErrorC : public std::runtime_error {
public:
    explicit ScriptErrorC(const StringC& strReason) : std::runtime_error(strReason.Utf8()) {}
};

/// The words of one command, taken from the front. A missing or ill-formed word throws.
class WordsC {
public:
    struct WordC {
        StringC strText;
        bool bQuoted = false;
    };

    WordsC() = default;
    explicit WordsC(std::vector<WordC> aWords) : m_aWords(std::move(aWords)) {}

    bool IsEmpty() const { return m_aWords.empty(); }
    /// Empty if the next word is quoted: a quoted word is never a keyword.
    StringC PeekKeyword() const;
    bool Accept(const StringC& strKeyword);
    StringC Take();
    StringC TakeOr(const StringC& strFallback) { return IsEmpty() ? strFallback : Take(); }
    double TakeNumber();
    int TakeInteger();
    std::vector<StringC> TakeAll();
    /// The words before the keyword, which is dropped; all of them if it does not occur.
    WordsC TakeUntil(const StringC& strKeyword);
    void Finish() const;

private:
    std::vector<WordC> m_aWords;
};

/// Where commands come from.
class LineSourceI {
public:
    virtual ~LineSourceI() = default;

    virtual StringC GetName() const = 0;
    /// Nothing at the end. The screen is the one that the command will meet.
    virtual std::optional<StringC> ReadLine(const GUI::ScreenC& oScreen) = 0;
    /// Whether someone is there to try again after an error.
    virtual bool IsInteractive() const { return false; }
};

/// Throws if the file cannot be read.
std::unique_ptr<LineSourceI> OpenScript(const StringC& strPath);
/// Prints each new screen, and reads the standard input.
std::unique_ptr<LineSourceI> OpenConsole();

/// Turns the lines of a source, and of the scripts that it includes, into words.
class ScriptReaderC {
public:
    explicit ScriptReaderC(std::unique_ptr<LineSourceI> poSource) { m_aLevels.push_back({std::move(poSource)}); }

    /// The next command; nothing at the end.
    std::optional<WordsC> Next(const GUI::ScreenC& oScreen);
    void Include(const StringC& strName);
    /// Reads these lines next, as though the script being read held them; includes in them are found beside it.
    void IncludeLines(std::vector<StringC> aLines);
    void SetVariable(const StringC& strName, const StringC& strValue) { m_oVariables[strName] = strValue; }
    /// From "NAME=VALUE".
    void Assign(const StringC& strAssignment);

    /// Of the script being read.
    StringC GetFolder() const;
    /// "file:line" of the last command, and of the includes that led to it.
    StringC GetPlace() const;
    /// Leaves all included scripts; false if the first source cannot go on after an error.
    bool Recover();

    /// The word that reads back as this text.
    static StringC Quote(const StringC& strText);

private:
    struct LevelC {
        std::unique_ptr<LineSourceI> poSource;
        int nLine = 0;
    };

    std::vector<WordsC::WordC> Split(std::string_view strLine) const;
    std::string ReadWord(std::string_view& strRest, bool bQuoted) const;
    std::string ReadVariable(std::string_view& strRest) const;

    std::vector<LevelC> m_aLevels;
    std::map<StringC, StringC> m_oVariables;
};

} // namespace HOST
