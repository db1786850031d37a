#pragma once

#include "UTL_Undefined.hpp"
#include "XML_Controller.hpp"

/// What the readers of XML formats share.
namespace CNV {

/// Processing it reads its whole branch into memory. Make it the controller's default creator.
class BranchC : public XML::DocObjectC {
public:
    BranchC() { KeepChildren(); }
};

XML::DocObjectRefT NextChild(const XML::DocObjectC& oParent);
/// Of a branch that has been processed.
std::vector<const XML::DocObjectC*> GetChildren(const XML::DocObjectC& oParent, std::string_view strTag);
/// The default if the attribute is absent; undefined if it is there and holds no number.
double GetNumber(const XML::DocObjectC& oElement, std::string_view strAttribute, double dDefault = UNDEFINED);

} // namespace CNV
