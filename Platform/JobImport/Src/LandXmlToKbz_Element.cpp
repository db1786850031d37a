/*
 * Finds child elements by local name and turns attributes and text into trimmed words and numbers.
 * The number readers give UNDEFINED for a text they refuse instead of throwing, so callers test
 * the result and can ask DescribeRefusedNumber for the reason to log. Results that are pointers or
 * string views hold only while the element or text they came from exists.
 */
#include "LandXmlToKbz_Element.hpp"

#include "UTL_Undefined.hpp"

#include <cmath>

namespace LandXmlToKbz {

ElementsT GetChildren(const ElementC& oParent, std::string_view strName)
{
    ElementsT apoChildren;
    for (const XML::DocObjectRefT& rChild : oParent.GetChildren()) {
        if (rChild->GetLocalName() == strName)
            apoChildren.push_back(rChild.get());
    }
    return apoChildren;
}

const ElementC* FindChild(const ElementC& oParent, std::string_view strName)
{
    for (const XML::DocObjectRefT& rChild : oParent.GetChildren()) {
        if (rChild->GetLocalName() == strName)
            return rChild.get();
    }
    return nullptr;
}

bool IsFeature(const ElementC& oElement, const char* szCode)
{
    // The element name must match exactly; only the code is compared without regard to case.
    return oElement.GetLocalName() == "Feature" && GetWord(oElement, "code").EqualsNoCase(szCode);
}

const ElementC* FindFeature(const ElementC& oParent, const char* szCode)
{
    for (const XML::DocObjectRefT& rChild : oParent.GetChildren()) {
        if (IsFeature(*rChild, szCode))
            return rChild.get();
    }
    return nullptr;
}

StringC GetWord(const ElementC& oElement, std::string_view strAttribute)
{
    return oElement.GetAttributeOrEmpty(strAttribute).Trimmed();
}

std::string_view GetWordView(const ElementC& oElement, std::string_view strAttribute)
{
    const StringC* pstrValue = oElement.GetAttribute(strAttribute);
    if (!pstrValue)
        return {};
    std::string_view strWord = pstrValue->Utf8();
    while (!strWord.empty() && IsSeparator(strWord.front()))
        strWord.remove_prefix(1);
    while (!strWord.empty() && IsSeparator(strWord.back()))
        strWord.remove_suffix(1);
    return strWord;
}

StringC Describe(const ElementC& oElement)
{
    return StringC(oElement.GetLocalName()) + " \"" + GetWord(oElement, "name") + "\"";
}

StringC DescribeAlignment(const StringC& strStoredName)
{
    return "Alignment \"" + strStoredName + "\"";
}

namespace {

constexpr double LIMIT = 1e11; // 100,000 km in millimetres

} // namespace

double ToNumber(std::string_view strText)
{
    const double dValue = UTL::ParseDouble(strText).value_or(UNDEFINED);
    // NaN and infinity fail this comparison too, and the limit is exclusive: 99999999999 passes,
    // 1e11 does not.
    return std::abs(dValue) < LIMIT ? dValue : UNDEFINED;
}

bool IsOutOfRange(std::string_view strText)
{
    const double dValue = UTL::ParseDouble(strText).value_or(UNDEFINED);
    // Without the test for a finite value, a text that could not be parsed would count as out of
    // range, since UNDEFINED also fails the comparison with LIMIT.
    return std::isfinite(dValue) && !(std::abs(dValue) < LIMIT);
}

const char* DescribeRefusedNumber(std::string_view strText)
{
    return IsOutOfRange(strText) ? "is a number out of range" : "is not a number";
}

double GetNumber(const ElementC& oElement, std::string_view strAttribute)
{
    return ToNumber(GetWord(oElement, strAttribute).Utf8());
}

std::vector<std::string_view> SplitWords(const StringC& strText)
{
    std::vector<std::string_view> astrWords;
    ForEachWord(strText.Utf8(), [&](std::string_view strWord) {
        astrWords.push_back(strWord);
        return true;
    });
    return astrWords;
}

std::vector<double> ToNumbers(const StringC& strText)
{
    std::vector<double> adNumbers;
    ForEachWord(strText.Utf8(), [&](std::string_view strWord) {
        // A refused word still takes its place as UNDEFINED, so later values do not shift: "1 x 3"
        // gives 1, UNDEFINED, 3.
        adNumbers.push_back(ToNumber(strWord));
        return true;
    });
    return adNumbers;
}

std::vector<StringC> SplitNames(const StringC& strText)
{
    // Empty pieces keep their place: "A, ,B" gives "A", "" and "B".
    std::vector<StringC> astrNames = strText.Trimmed().Split(',');
    for (StringC& strName : astrNames)
        strName = strName.Trimmed();
    return astrNames;
}

} // namespace LandXmlToKbz
