#pragma once

#include <memory>
#include <vector>

namespace BEN {

/// Where a position lies beside a chain of chords: the distance along the chain to its foot on the nearest chord, and
/// its offset from it, positive to the right.
struct ChordPlaceC {
    double dAlong;
    double dOffset;
};

/// The outside peer of the line's own index: a boost::geometry R-tree (R* split, 16 a node) of the chords of a chain
/// of corners, asked for the one nearest chord, then the foot on it. Built apart with -O3 -DNDEBUG, as its users build
/// it.
class ChordTreeC {
public:
    /// Corners as easting, northing pairs, one after the other, and the distance along the line to each corner; by
    /// default the lengths of the chords before it.
    explicit ChordTreeC(const std::vector<double>& adCorners, std::vector<double> adDistances = {});
    ~ChordTreeC();
    ChordTreeC(const ChordTreeC&) = delete;
    ChordTreeC& operator=(const ChordTreeC&) = delete;

    ChordPlaceC Locate(double dEast, double dNorth) const;

private:
    struct TreeC;
    std::unique_ptr<TreeC> m_poTree;
};

} // namespace BEN
