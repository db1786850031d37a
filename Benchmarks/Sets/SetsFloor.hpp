#pragma once

#include <cstddef>
#include <vector>

namespace BEN {

/// One reading of a target in one face: its directions in radians and its slope distance in metres.
struct FloorReadingC {
    double dHz;
    double dV;
    double dDistance;
};

struct FloorSetsC {
    std::vector<double> adHz; ///< each target's direction, reduced to the first target's
    std::vector<double> adV;
    std::vector<double> adDistance;
    double dStdDevHz; ///< of one direction measured in one set in both faces
    double dStdDevV;
    double dStdDevDistance;
};

/// The reduction of sets measured in both faces, done plainly: `aoReadings` holds set after set, in each the targets
/// in turn, each face one then face two. Each pair is meaned in face one, each set reduced to its first target, each
/// target averaged over the sets, and the scatter of the directions freed from each set's orientation.
FloorSetsC ReduceSets(const std::vector<FloorReadingC>& aoReadings, std::size_t ulTargets);

} // namespace BEN
