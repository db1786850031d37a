#pragma once

#include <vector>

namespace BEN {

struct PlanPointC {
    double dX;
    double dY;
};

struct FloorSegmentC {
    PlanPointC oFrom;
    PlanPointC oTo;
    double dLength;
};

/// The alignment through the PIs, each inner one rounded off by the same transitions into the same arc: by closed
/// forms, the transitions' ends by their series. Straight, transition, arc, transition for each inner PI, then the last
/// straight.
std::vector<FloorSegmentC> ComputePIAlignment(const std::vector<PlanPointC>& aoPIs, double dRadius, double dTransition);

} // namespace BEN
