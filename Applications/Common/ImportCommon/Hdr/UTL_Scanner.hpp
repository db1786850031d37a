#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace UTL {

/// Reads values off the front of a text that outlives it. White space before a value is skipped, and a read that fails
/// takes nothing else.
class ScannerC {
public:
    explicit ScannerC(std::string_view strText) : m_strRest(strText) {}

    /// With a decimal point, whatever the locale. Beyond 1e12 nothing is a number: no design holds such a value, and
    /// so no computation with what was read overflows.
    std::optional<double> Number();
    std::optional<int> Integer();
    bool Take(char cExpected);
    /// The longest run of these characters; it may be empty.
    std::string_view TakeAnyOf(std::string_view strCharacters);
    std::string_view Rest();
    /// Whether what was read ends a word: nothing follows, or a blank. "99.9abc" is no height followed by a name.
    bool IsAtWordEnd() const;

private:
    std::string_view m_strRest;
};

/// The number that a text begins with.
inline std::optional<double> ScanNumber(std::string_view strText)
{
    return ScannerC(strText).Number();
}

/// The number that a text holds, with nothing but blanks around it: "100,5", "100.5abc" and "1.2.3" hold none.
std::optional<double> ScanWholeNumber(std::string_view strText);
std::optional<int> ScanWholeInteger(std::string_view strText);

/// Cuts a line at runs of separators, so that no field is empty. The last allowed field takes the rest of the line.
std::vector<std::string_view> SplitFields(std::string_view strText, std::string_view strSeparators,
                                          std::size_t ulMaximum = std::string_view::npos);

} // namespace UTL
