#pragma once

#include "XML_DocObject.hpp"

/// Reading the values of elements. Names are matched without their prefix.
namespace LandXmlToKbz {

using ElementC = XML::DocObjectC;
using ElementsT = std::vector<const ElementC*>;

ElementsT GetChildren(const ElementC& oParent, std::string_view strName);
const ElementC* FindChild(const ElementC& oParent, std::string_view strName);
bool IsFeature(const ElementC& oElement, const char* szCode);
/// The child Feature with that code.
const ElementC* FindFeature(const ElementC& oParent, const char* szCode);

/// Without the white space around it; empty when absent.
StringC GetWord(const ElementC& oElement, std::string_view strAttribute);
/// The same, good while the element is.
std::string_view GetWordView(const ElementC& oElement, std::string_view strAttribute);
/// For the log: Alignment "A1".
StringC Describe(const ElementC& oElement);
/// For the log, an alignment by the name that it is stored under, which one without a name gets too.
StringC DescribeAlignment(const StringC& strStoredName);

/// Undefined for what is absent, no number, infinite or too large to be a coordinate.
double ToNumber(std::string_view strText);
double GetNumber(const ElementC& oElement, std::string_view strAttribute);
/// True for a finite number that ToNumber refuses as too large.
bool IsOutOfRange(std::string_view strText);
/// For the log, why ToNumber refused the text: "is not a number" or "is a number out of range".
const char* DescribeRefusedNumber(std::string_view strText);

/// The pieces between white space.
std::vector<std::string_view> SplitWords(const StringC& strText);

inline bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

/// The pieces one at a time, until fnTake gives false.
template <class TakeT>
void ForEachWord(std::string_view strText, TakeT fnTake)
{
    const char* pEnd = strText.data() + strText.size();
    for (const char* p = strText.data(); p != pEnd;) {
        if (IsSeparator(*p)) {
            ++p;
            continue;
        }
        const char* pFirst = p;
        while (p != pEnd && !IsSeparator(*p))
            ++p;
        if (!fnTake(std::string_view(pFirst, static_cast<std::size_t>(p - pFirst))))
            return;
    }
}
std::vector<double> ToNumbers(const StringC& strText);
/// The trimmed pieces between commas, empty ones included; none for a blank text.
std::vector<StringC> SplitNames(const StringC& strText);

} // namespace LandXmlToKbz
