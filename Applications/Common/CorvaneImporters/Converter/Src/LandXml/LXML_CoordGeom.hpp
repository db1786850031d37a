#pragma once

#include "GMP_Polycurve.hpp"
#include "XML_DocObject.hpp"

namespace LXML {

/// Appends a child of "CoordGeom", read with its branch, to a plan. Throws CNV::ErrorC if its values do not fit.
void AppendSegment(const XML::DocObjectC& oElement, double dUnitFactor, GMP::PolycurveC& oPlan);

/// The numbers of a list, whatever separates them.
std::vector<double> ReadNumbers(const StringC& strText);

} // namespace LXML
