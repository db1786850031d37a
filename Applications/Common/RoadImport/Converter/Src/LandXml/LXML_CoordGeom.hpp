#pragma once

#include "XML_DocObject.hpp"

namespace CNV {
class AlignmentElmC;
}

namespace LXML {

/// Appends a child of "CoordGeom", read with its branch, to a plan. Throws CNV::ErrorC, which says what is wrong with
/// it.
void AppendSegment(const XML::DocObjectC& oElement, double dUnitFactor, CNV::AlignmentElmC& oPlan);

/// The numbers of a list, whatever separates them; nothing if the list holds anything else, such as "nan".
std::optional<std::vector<double>> ReadNumbers(const StringC& strText);

} // namespace LXML
