/*
 * Small helpers that step through XML elements, pick direct children by tag and read attributes as
 * numbers.
 */
#include "Model/CNV_XmlReading.hpp"

#include "UTL_Scanner.hpp"

namespace CNV {

XML::DocObjectRefT NextChild(const XML::DocObjectC& oParent)
{
    return oParent.GetController()->GetNextChild(oParent);
}

std::vector<const XML::DocObjectC*> GetChildren(const XML::DocObjectC& oParent, std::string_view strTag)
{
    std::vector<const XML::DocObjectC*> apoChildren;
    for (const XML::DocObjectRefT& rChild : oParent.GetChildren()) {
        if (rChild->GetTag().Utf8() == strTag)
            apoChildren.push_back(rChild.get());
    }
    // The children still belong to the parent, so the pointers must not outlive it.
    return apoChildren;
}

double GetNumber(const XML::DocObjectC& oElement, std::string_view strAttribute, double dDefault)
{
    const StringC* pstrValue = oElement.GetAttribute(strAttribute);
    // With a default of 1, a missing attribute gives 1 but the text abc gives UNDEFINED.
    return pstrValue ? UTL::ScanWholeNumber(pstrValue->Utf8()).value_or(UNDEFINED) : dDefault;
}

} // namespace CNV
