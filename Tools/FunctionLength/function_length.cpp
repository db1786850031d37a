// function-length [--limit N] [--all] FILE...: lists the functions whose bodies hold more than N lines of code (60 by
// default), longest first, and exits 1 when there is one that is not a table. A line of code is a line of the body,
// between its braces, that holds something other than white space and comments. A table is a body of which at least
// three lines in four are rows: lines inside a brace-enclosed list of values, or `case` labels that do all their work
// on their own line. With --all, every function is listed with its count and kind.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct FunctionC {
    std::string strFile;
    int nFirstLine = 0; ///< the line of the opening brace
    int nCodeLines = 0;
    int nRowLines = 0;

    bool IsTable() const { return nCodeLines > 0 && nRowLines * 4 >= nCodeLines * 3; }
};

/// The file with comments, string and character literals and preprocessor lines blanked out; line breaks are kept, so
/// that lines still count as in the file.
std::string Blank(const std::string& strText)
{
    std::string strOut = strText;
    const size_t n = strText.size();
    size_t i = 0;
    bool bLineStart = true;
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k) {
            if (strOut[k] != '\n')
                strOut[k] = ' ';
        }
    };
    while (i < n) {
        const char c = strText[i];
        if (c == '\n') {
            bLineStart = true;
            ++i;
            continue;
        }
        if (bLineStart && c == '#') {
            size_t j = i;
            while (j < n && !(strText[j] == '\n' && strText[j - 1] != '\\'))
                ++j;
            blank(i, j);
            i = j;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c)))
            bLineStart = false;
        if (c == '/' && i + 1 < n && strText[i + 1] == '/') {
            size_t j = strText.find('\n', i);
            j = j == std::string::npos ? n : j;
            blank(i, j);
            i = j;
        } else if (c == '/' && i + 1 < n && strText[i + 1] == '*') {
            size_t j = strText.find("*/", i + 2);
            j = j == std::string::npos ? n : j + 2;
            blank(i, j);
            i = j;
        } else if (c == 'R' && i + 1 < n && strText[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(strText[i - 1])) || strText[i - 1] == '_'))) {
            const size_t open = strText.find('(', i + 2);
            const std::string strEnd = ")" + strText.substr(i + 2, open - i - 2) + "\"";
            size_t j = open == std::string::npos ? n : strText.find(strEnd, open);
            j = j == std::string::npos ? n : j + strEnd.size();
            blank(i + 1, j - 1);
            i = j;
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(strText[i - 1]))))) {
            size_t j = i + 1;
            while (j < n && strText[j] != c && strText[j] != '\n')
                j += strText[j] == '\\' ? 2 : 1;
            blank(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return strOut;
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The last token before position `at`: a word, or one character of punctuation.
std::string TokenBefore(const std::string& strText, size_t at)
{
    size_t i = at;
    while (i > 0 && std::isspace(static_cast<unsigned char>(strText[i - 1])))
        --i;
    if (i == 0)
        return {};
    if (!IsWordChar(strText[i - 1]))
        return std::string(1, strText[i - 1]);
    size_t j = i;
    while (j > 0 && IsWordChar(strText[j - 1]))
        --j;
    return strText.substr(j, i - j);
}

bool IsQualifier(const std::string& strToken)
{
    return strToken == "const" || strToken == "override" || strToken == "final" || strToken == "noexcept" ||
           strToken == "mutable" || strToken == ")";
}

/// A constructor's member initialisers: a colon, not a scope, after the parameter list.
bool HasInitialisers(const std::string& strStatement)
{
    for (size_t at = strStatement.find(':'); at != std::string::npos; at = strStatement.find(':', at + 2)) {
        if (strStatement.compare(at, 2, "::") == 0) {
            ++at;
            continue;
        }
        if (at > 0 && strStatement[at - 1] == ':')
            continue;
        const std::string strBefore = TokenBefore(strStatement, at);
        if (strBefore == ")" || strBefore == "noexcept")
            return true;
    }
    return false;
}

/// Opening braces that start a body: after a parameter list and its qualifiers, or at the end of a constructor's
/// member initialisers.
bool OpensFunction(const std::string& strText, size_t at, const std::string& strStatement)
{
    const std::string strBefore = TokenBefore(strText, at);
    if (IsQualifier(strBefore))
        return strStatement.find('(') != std::string::npos;
    return strBefore == "}" && HasInitialisers(strStatement);
}

/// Braces that open a list of values rather than a block of statements.
bool OpensList(const std::string& strText, size_t at)
{
    const std::string strBefore = TokenBefore(strText, at);
    return strBefore == "=" || strBefore == "," || strBefore == "{" || strBefore == "(" || strBefore == "return" ||
           strBefore == "[" ||
           (!strBefore.empty() && IsWordChar(strBefore[0]) && strBefore != "else" && strBefore != "do" &&
            strBefore != "try" && strBefore != "const" && strBefore != "override" && strBefore != "noexcept");
}

/// The number of the line that each character of the text stands on, counted from 1.
std::vector<int> LineNumbers(const std::string& strText)
{
    std::vector<int> anLineOf(strText.size() + 1, 1);
    int nLine = 1;
    for (size_t i = 0; i < strText.size(); ++i) {
        anLineOf[i] = nLine;
        if (strText[i] == '\n')
            ++nLine;
    }
    return anLineOf;
}

std::vector<std::string> SplitLines(const std::string& strText)
{
    std::vector<std::string> astrLines;
    std::istringstream oIn(strText);
    for (std::string strLine; std::getline(oIn, strLine);)
        astrLines.push_back(strLine);
    return astrLines;
}

/// The position of the brace that closes the one at nOpen.
size_t ClosingBrace(const std::string& strText, size_t nOpen)
{
    int nDepth = 0;
    for (size_t i = nOpen; i < strText.size(); ++i) {
        nDepth += strText[i] == '{' ? 1 : strText[i] == '}' ? -1 : 0;
        if (nDepth == 0)
            return i;
    }
    return strText.size();
}

/// Braces outside functions that hold values, as in a member initialiser, rather than a namespace or a class.
bool OpensValues(const std::string& strText, size_t nAt, const std::string& strStatement)
{
    const std::string strBefore = TokenBefore(strText, nAt);
    return strBefore == "=" || strBefore == "," || strBefore == "(" || strBefore == "[" ||
           (IsWordChar(strBefore.empty() ? ' ' : strBefore[0]) && HasInitialisers(strStatement));
}

/// The body whose opening brace stands at nOpen: its lines of code and rows; nEnd gets the closing brace.
FunctionC MeasureBody(const std::string& strText, const std::vector<int>& anLineOf,
                      const std::vector<std::string>& astrLines, size_t nOpen, size_t& nEnd)
{
    FunctionC oFunction{{}, anLineOf[nOpen]};
    std::vector<bool> abValues; // for each open brace inside: whether it holds a list of values
    std::vector<bool> abInValues(astrLines.size() + 2, false);
    int nValueDepth = 0;
    size_t j = nOpen + 1;
    for (int nDepth = 1; j < strText.size() && nDepth > 0; ++j) {
        if (strText[j] == '{') {
            const bool bValues = nValueDepth > 0 || OpensList(strText, j);
            abValues.push_back(bValues);
            nValueDepth += bValues ? 1 : 0;
            ++nDepth;
        } else if (strText[j] == '}') {
            if (--nDepth > 0) {
                nValueDepth -= abValues.back() ? 1 : 0;
                abValues.pop_back();
            }
        } else if (nValueDepth > 0 && !std::isspace(static_cast<unsigned char>(strText[j]))) {
            abInValues[anLineOf[j]] = true;
        }
    }
    nEnd = j - 1;
    for (int nLine = oFunction.nFirstLine + 1; nLine < anLineOf[nEnd]; ++nLine) {
        const std::string& strLine = astrLines[nLine - 1];
        const size_t nFirst = strLine.find_first_not_of(" \t\r");
        if (nFirst == std::string::npos)
            continue;
        ++oFunction.nCodeLines;
        const bool bCaseRow = strLine.compare(nFirst, 5, "case ") == 0 && strLine.find(';') != std::string::npos;
        oFunction.nRowLines += bCaseRow || abInValues[nLine] ? 1 : 0;
    }
    return oFunction;
}

std::vector<FunctionC> Functions(const std::string& strFile, const std::string& strSource)
{
    const std::string strText = Blank(strSource);
    const std::vector<int> anLineOf = LineNumbers(strText);
    const std::vector<std::string> astrLines = SplitLines(strText);
    std::vector<FunctionC> aoFunctions;
    std::string strStatement; // what stands since the last ; { or } outside functions
    for (size_t i = 0; i < strText.size(); ++i) {
        const char c = strText[i];
        if (c == ';' || c == '}') {
            strStatement.clear();
        } else if (c != '{') {
            strStatement += c;
        } else if (OpensFunction(strText, i, strStatement)) {
            aoFunctions.push_back(MeasureBody(strText, anLineOf, astrLines, i, i));
            aoFunctions.back().strFile = strFile;
            strStatement.clear();
        } else if (OpensValues(strText, i, strStatement)) {
            // Skipped whole, and part of the statement.
            i = ClosingBrace(strText, i);
            strStatement += '}';
        } else {
            strStatement.clear();
        }
    }
    return aoFunctions;
}

} // namespace

namespace {

/// Reads the files of the command line into aoFunctions; false, having said why, on a bad argument or an unreadable
/// file.
bool ReadArguments(int argc, char** argv, int& nLimit, bool& bAll, std::vector<FunctionC>& aoFunctions)
{
    for (int a = 1; a < argc; ++a) {
        const std::string strArg = argv[a];
        if (strArg == "--all") {
            bAll = true;
            continue;
        }
        if (strArg == "--limit") {
            char* pEnd = nullptr;
            const long nValue = a + 1 < argc ? std::strtol(argv[a + 1], &pEnd, 10) : 0;
            if (a + 1 >= argc || *pEnd != '\0' || nValue < 1 || nValue > 100000) {
                std::cerr << "--limit takes a whole number of lines from 1 to 100000\n";
                return false;
            }
            nLimit = static_cast<int>(nValue);
            ++a;
            continue;
        }
        std::ifstream oIn(strArg, std::ios::binary);
        if (!oIn) {
            std::cerr << strArg << ": cannot be read\n";
            return false;
        }
        std::ostringstream oText;
        oText << oIn.rdbuf();
        for (const FunctionC& oFunction : Functions(strArg, oText.str()))
            aoFunctions.push_back(oFunction);
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    int nLimit = 60;
    bool bAll = false;
    std::vector<FunctionC> aoFunctions;
    if (!ReadArguments(argc, argv, nLimit, bAll, aoFunctions))
        return 2;
    std::stable_sort(aoFunctions.begin(), aoFunctions.end(),
                     [](const FunctionC& a, const FunctionC& b) { return a.nCodeLines > b.nCodeLines; });
    int nTooLong = 0;
    for (const FunctionC& oFunction : aoFunctions) {
        const bool bOver = oFunction.nCodeLines > nLimit;
        if (!bAll && !bOver)
            continue;
        std::cout << oFunction.strFile << ':' << oFunction.nFirstLine << ": " << oFunction.nCodeLines << " lines"
                  << (oFunction.IsTable() ? ", a table" : "") << '\n';
        nTooLong += bOver && !oFunction.IsTable() ? 1 : 0;
    }
    if (nTooLong > 0)
        std::cout << nTooLong << " functions over " << nLimit << " lines that are not tables\n";
    return nTooLong > 0 ? 1 : 0;
}
