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

struct FunctionS {
    std::string sFile;
    int iFirstLine = 0; // the line of the opening brace
    int iCodeLines = 0;
    int iRowLines = 0;
    bool IsTable() const { return iCodeLines > 0 && iRowLines * 4 >= iCodeLines * 3; }
};

/// The file with comments, string and character literals and preprocessor lines blanked out; line breaks are kept, so
/// that lines still count as in the file.
std::string Blank(const std::string& sText)
{
    std::string sOut = sText;
    const size_t n = sText.size();
    size_t i = 0;
    bool bLineStart = true;
    auto blank = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k) {
            if (sOut[k] != '\n')
                sOut[k] = ' ';
        }
    };
    while (i < n) {
        const char c = sText[i];
        if (c == '\n') {
            bLineStart = true;
            ++i;
            continue;
        }
        if (bLineStart && c == '#') {
            size_t j = i;
            while (j < n && !(sText[j] == '\n' && sText[j - 1] != '\\'))
                ++j;
            blank(i, j);
            i = j;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c)))
            bLineStart = false;
        if (c == '/' && i + 1 < n && sText[i + 1] == '/') {
            size_t j = sText.find('\n', i);
            j = j == std::string::npos ? n : j;
            blank(i, j);
            i = j;
        } else if (c == '/' && i + 1 < n && sText[i + 1] == '*') {
            size_t j = sText.find("*/", i + 2);
            j = j == std::string::npos ? n : j + 2;
            blank(i, j);
            i = j;
        } else if (c == 'R' && i + 1 < n && sText[i + 1] == '"' &&
                   (i == 0 || !(std::isalnum(static_cast<unsigned char>(sText[i - 1])) || sText[i - 1] == '_'))) {
            const size_t open = sText.find('(', i + 2);
            const std::string sEnd = ")" + sText.substr(i + 2, open - i - 2) + "\"";
            size_t j = open == std::string::npos ? n : sText.find(sEnd, open);
            j = j == std::string::npos ? n : j + sEnd.size();
            blank(i + 1, j - 1);
            i = j;
        } else if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(sText[i - 1]))))) {
            size_t j = i + 1;
            while (j < n && sText[j] != c && sText[j] != '\n')
                j += sText[j] == '\\' ? 2 : 1;
            blank(i + 1, j);
            i = j + 1;
        } else {
            ++i;
        }
    }
    return sOut;
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// The last token before position `at`: a word, or one character of punctuation.
std::string TokenBefore(const std::string& s, size_t at)
{
    size_t i = at;
    while (i > 0 && std::isspace(static_cast<unsigned char>(s[i - 1])))
        --i;
    if (i == 0)
        return {};
    if (!IsWordChar(s[i - 1]))
        return std::string(1, s[i - 1]);
    size_t j = i;
    while (j > 0 && IsWordChar(s[j - 1]))
        --j;
    return s.substr(j, i - j);
}

bool IsQualifier(const std::string& s)
{
    return s == "const" || s == "override" || s == "final" || s == "noexcept" || s == "mutable" || s == ")";
}

/// A constructor's member initialisers: a colon, not a scope, after the parameter list.
bool HasInitialisers(const std::string& sStatement)
{
    for (size_t at = sStatement.find(':'); at != std::string::npos; at = sStatement.find(':', at + 2)) {
        if (sStatement.compare(at, 2, "::") == 0) {
            ++at;
            continue;
        }
        if (at > 0 && sStatement[at - 1] == ':')
            continue;
        const std::string sBefore = TokenBefore(sStatement, at);
        if (sBefore == ")" || sBefore == "noexcept")
            return true;
    }
    return false;
}

/// Opening braces that start a body: after a parameter list and its qualifiers, or at the end of a constructor's
/// member initialisers.
bool OpensFunction(const std::string& s, size_t at, const std::string& sStatement)
{
    const std::string sBefore = TokenBefore(s, at);
    if (IsQualifier(sBefore))
        return sStatement.find('(') != std::string::npos;
    return sBefore == "}" && HasInitialisers(sStatement);
}

/// Braces that open a list of values rather than a block of statements.
bool OpensList(const std::string& s, size_t at)
{
    const std::string sBefore = TokenBefore(s, at);
    return sBefore == "=" || sBefore == "," || sBefore == "{" || sBefore == "(" || sBefore == "return" ||
           sBefore == "[" ||
           (!sBefore.empty() && IsWordChar(sBefore[0]) && sBefore != "else" && sBefore != "do" && sBefore != "try" &&
            sBefore != "const" && sBefore != "override" && sBefore != "noexcept");
}

std::vector<FunctionS> Functions(const std::string& sFile, const std::string& sText)
{
    const std::string s = Blank(sText);
    std::vector<int> lineOf(s.size() + 1, 1);
    for (size_t i = 0, line = 1; i < s.size(); ++i) {
        lineOf[i] = static_cast<int>(line);
        if (s[i] == '\n')
            ++line;
    }
    std::vector<std::string> lines;
    {
        std::istringstream in(s);
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
    }
    std::vector<FunctionS> result;
    std::string sStatement; // what stands since the last ; { or } outside functions
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == ';' || c == '}') {
            sStatement.clear();
            continue;
        }
        if (c != '{') {
            sStatement += c;
            continue;
        }
        if (!OpensFunction(s, i, sStatement)) {
            const std::string sBefore = TokenBefore(s, i);
            const bool bValues = sBefore == "=" || sBefore == "," || sBefore == "(" || sBefore == "[" ||
                                 (IsWordChar(sBefore.empty() ? ' ' : sBefore[0]) && HasInitialisers(sStatement));
            if (bValues) {
                // A list of values, as in a member initialiser: skipped whole, and part of the statement.
                int depth = 0;
                for (; i < s.size(); ++i) {
                    depth += s[i] == '{' ? 1 : s[i] == '}' ? -1 : 0;
                    if (depth == 0)
                        break;
                }
                sStatement += '}';
                continue;
            }
            sStatement.clear();
            continue;
        }
        // A body: find its closing brace, and mark the lines that lie inside lists of values.
        FunctionS f{sFile, lineOf[i]};
        std::vector<bool> kinds; // true: a list of values
        std::vector<int> rowDepthAtLine(lines.size() + 2, 0);
        int listDepth = 0;
        size_t j = i + 1;
        int depth = 1;
        for (; j < s.size() && depth > 0; ++j) {
            if (s[j] == '{') {
                const bool bList = listDepth > 0 || OpensList(s, j);
                kinds.push_back(bList);
                listDepth += bList ? 1 : 0;
                ++depth;
            } else if (s[j] == '}') {
                --depth;
                if (depth > 0) {
                    listDepth -= kinds.back() ? 1 : 0;
                    kinds.pop_back();
                }
            } else if (!std::isspace(static_cast<unsigned char>(s[j])) && listDepth > 0) {
                rowDepthAtLine[lineOf[j]] = 1;
            }
        }
        const int last = lineOf[j - 1];
        for (int line = f.iFirstLine + 1; line < last; ++line) {
            const std::string& l = lines[line - 1];
            if (l.find_first_not_of(" \t\r") == std::string::npos)
                continue;
            ++f.iCodeLines;
            const size_t first = l.find_first_not_of(" \t");
            const bool bCaseRow = l.compare(first, 5, "case ") == 0 && l.find(';') != std::string::npos;
            const bool bListRow = rowDepthAtLine[line] != 0;
            f.iRowLines += bCaseRow || bListRow ? 1 : 0;
        }
        result.push_back(f);
        sStatement.clear();
        i = j - 1;
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    int iLimit = 60;
    bool bAll = false;
    std::vector<FunctionS> functions;
    for (int a = 1; a < argc; ++a) {
        const std::string sArg = argv[a];
        if (sArg == "--limit" && a + 1 < argc) {
            iLimit = std::atoi(argv[++a]);
            continue;
        }
        if (sArg == "--all") {
            bAll = true;
            continue;
        }
        std::ifstream in(sArg, std::ios::binary);
        if (!in) {
            std::cerr << sArg << ": cannot be read\n";
            return 2;
        }
        std::ostringstream text;
        text << in.rdbuf();
        for (const FunctionS& f : Functions(sArg, text.str()))
            functions.push_back(f);
    }
    std::stable_sort(functions.begin(), functions.end(),
                     [](const FunctionS& a, const FunctionS& b) { return a.iCodeLines > b.iCodeLines; });
    int iTooLong = 0;
    for (const FunctionS& f : functions) {
        const bool bOver = f.iCodeLines > iLimit;
        if (!bAll && !bOver)
            continue;
        std::cout << f.sFile << ':' << f.iFirstLine << ": " << f.iCodeLines << " lines"
                  << (f.IsTable() ? ", a table" : "") << '\n';
        iTooLong += bOver && !f.IsTable() ? 1 : 0;
    }
    if (iTooLong > 0)
        std::cout << iTooLong << " functions over " << iLimit << " lines that are not tables\n";
    return iTooLong > 0 ? 1 : 0;
}
