#include "LandXmlToKbz_Element.hpp"

#include "UTL_Undefined.hpp"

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
    const ElementsT apoChildren = GetChildren(oParent, strName);
    return apoChildren.empty() ? nullptr : apoChildren.front();
}

bool IsFeature(const ElementC& oElement, const char* szCode)
{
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

StringC Describe(const ElementC& oElement)
{
    return StringC(oElement.GetLocalName()) + " \"" + GetWord(oElement, "name") + "\"";
}

double ToNumber(std::string_view strText)
{
    constexpr double LIMIT = 1e11; // 100,000 km in millimetres
    const double dValue = UTL::ParseDouble(strText).value_or(UNDEFINED);
    return std::abs(dValue) < LIMIT ? dValue : UNDEFINED;
}

double GetNumber(const ElementC& oElement, std::string_view strAttribute)
{
    return ToNumber(GetWord(oElement, strAttribute).Utf8());
}

std::vector<std::string_view> SplitWords(const StringC& strText)
{
    constexpr std::string_view SEPARATORS = " \t\r\n";
    const std::string_view strAll = strText.Utf8();
    std::vector<std::string_view> astrWords;
    for (std::size_t ulFirst = strAll.find_first_not_of(SEPARATORS); ulFirst != std::string_view::npos;) {
        const std::size_t ulEnd = strAll.find_first_of(SEPARATORS, ulFirst);
        astrWords.push_back(strAll.substr(ulFirst, ulEnd - ulFirst));
        ulFirst = strAll.find_first_not_of(SEPARATORS, ulEnd);
    }
    return astrWords;
}

std::vector<double> ToNumbers(const StringC& strText)
{
    std::vector<double> adNumbers;
    for (const std::string_view strWord : SplitWords(strText))
        adNumbers.push_back(ToNumber(strWord));
    return adNumbers;
}

std::vector<StringC> SplitNames(const StringC& strText)
{
    std::vector<StringC> astrNames = strText.Trimmed().Split(',');
    for (StringC& strName : astrNames)
        strName = strName.Trimmed();
    return astrNames;
}

} // namespace LandXmlToKbz
