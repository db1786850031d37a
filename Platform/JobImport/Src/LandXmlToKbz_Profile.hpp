#pragma once

#include "GMP_Polycurve.hpp"
#include "LandXmlToKbz_Source.hpp"

namespace LandXmlToKbz {

/// The vertical alignment of an Alignment element, with x counted from the chainage `dStart`, into the empty oProfile,
/// which stays empty if it has none. A profile that misses `dStart` or `dEnd` only by rounding is drawn out to it. A
/// curve that does not fit between its neighbours leaves a gap in the heights.
void BuildProfile(const ContextC& oContext, const ElementC& oAlignment, const StringC& strSubject, double dStart,
                  double dEnd, GMP::Polyline2DC& oProfile);

} // namespace LandXmlToKbz
