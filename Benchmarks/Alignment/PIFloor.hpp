#pragma once

#include <string>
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

namespace BEN {

/// A PI of the list: where it is, and the transitions and arc that round it off (none at the ends).
struct FloorPIC {
    PlanPointC oAt;
    double dRadius;
    double dLengthIn;
    double dLengthOut;
};

/// A piece of the alignment as a plain value. Bearings clockwise from north, in radians.
struct FloorElementC {
    enum KindE { FE_Straight, FE_Entry, FE_Arc, FE_Exit };
    KindE eKind;
    PlanPointC oFrom;
    PlanPointC oTo;
    double dStartBearing;
    double dEndBearing;
    double dLength;
    double dRadius; ///< of the arc, and of the transition where it meets the arc; 0 on a straight
    bool bClockwise;
};

/// A row of the list as it is read back from the alignment: its PI, its values, and its stations as text.
struct FloorRowC {
    bool bCurve;
    PlanPointC oPI;
    double dRadius;
    double dLengthIn;
    double dLengthOut;
    double dParamIn;
    double dParamOut;
    double dChainage;
    std::string strStation;   ///< the chainage, to the millimetre
    std::string strPIStation; ///< the distance along the PIs, to the millimetre
};

struct FloorAlignmentC {
    std::vector<FloorElementC> aoElements;
    std::vector<FloorRowC> aoRows;
};

/// The work that the editor's PI list does, done plainly: each inner PI's tangent lengths by the list's own formula
/// of the shifts, its own transitions by their series from there, the arc between them and the closure checked at the
/// PI's other tangent, plain elements with straights between the groups; then the rows read back from the elements,
/// each group's kinds, radii, senses of turn and tangency checked and its PI found again, and each row's stations
/// written as text. Empty if a check fails.
FloorAlignmentC ComputeAndReadPIAlignment(const std::vector<FloorPIC>& aoPIs, double dStartChainage);

} // namespace BEN
