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
    double dAimed = 0.0; ///< the sum of the directions aimed at, so that the aims are worked out
};

/// The reduction of sets measured in both faces, done plainly: `aoReadings` holds set after set, in each the targets
/// in turn, each face one then face two. Each pair is meaned in face one, each set reduced to its first target, each
/// target averaged over the sets, and the scatter of the directions freed from each set's orientation.
FloorSetsC ReduceSets(const std::vector<FloorReadingC>& aoReadings, std::size_t ulTargets);

/// The same readings registered one by one, as the sequence of the sets asks for them, then reduced as above: the
/// work that ours does from the first reading to the scatters. The sequence is ours by default, both faces of a target
/// together, the odd targets face one first and the even ones face two first. For each reading it finds the next
/// target, face and set, where to aim at that target (its first set's mean, in the face to measure), takes the reading
/// from `aoReadings` as the instrument would hand it over, checks that it is in that face and that the target's
/// record of the set lacks that face, and keeps it or means it with the face kept. Empty results if a check fails.
FloorSetsC MeasureAndReduceSets(const std::vector<FloorReadingC>& aoReadings, std::size_t ulTargets);

} // namespace BEN
