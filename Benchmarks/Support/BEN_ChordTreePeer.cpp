/*
 * Finds the nearest chord of a chain with an R-tree and turns a position into a distance along the
 * chain and a signed offset. The constructor stores each chord with its index, and that index ties
 * the tree to the flat corner array and to the start distances. Locate takes one chord from the
 * tree, then does the projection itself from those arrays.
 */
#include "BEN_ChordTree.hpp"

#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/geometries/segment.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>

#include <algorithm>
#include <cmath>

namespace BEN {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using PointT = bg::model::point<double, 2, bg::cs::cartesian>;
using ChordT = bg::model::segment<PointT>;
using EntryT = std::pair<ChordT, std::size_t>;

struct ChordTreeC::TreeC {
    bgi::rtree<EntryT, bgi::rstar<16>> oTree;
    std::vector<double> adCorners;
    std::vector<double> adStarts; ///< the distance along the chain to each chord's start
};

ChordTreeC::ChordTreeC(const std::vector<double>& adCorners, std::vector<double> adDistances)
    : m_poTree(std::make_unique<TreeC>())
{
    m_poTree->adCorners = adCorners;
    std::vector<EntryT> aoEntries;
    // Written as an addition because the size is unsigned: fewer than four values give no chord
    // instead of wrapping round.
    for (std::size_t i = 0; i + 3 < adCorners.size(); i += 2) {
        aoEntries.emplace_back(ChordT({adCorners[i], adCorners[i + 1]}, {adCorners[i + 2], adCorners[i + 3]}), i / 2);
        // Fills in only the distances not given. A full list has one more entry than there are
        // chords, which Locate uses as the end of the last chord.
        if (adDistances.size() <= i / 2)
            adDistances.push_back(i == 0 ? 0.0
                                         : adDistances.back() + std::hypot(adCorners[i] - adCorners[i - 2],
                                                                           adCorners[i + 1] - adCorners[i - 1]));
    }
    m_poTree->adStarts = std::move(adDistances);
    // Packed by the bulk loading of the range constructor, as a tree of fixed chords is best built.
    m_poTree->oTree = bgi::rtree<EntryT, bgi::rstar<16>>(aoEntries);
}

// Defaulted here, where TreeC is complete, as unique_ptr needs to delete it.
ChordTreeC::~ChordTreeC() = default;

ChordPlaceC ChordTreeC::Locate(double dEast, double dNorth) const
{
    EntryT oNearest;
    m_poTree->oTree.query(bgi::nearest(PointT(dEast, dNorth), 1), &oNearest);
    const double* pdFrom = &m_poTree->adCorners[2 * oNearest.second];
    const double dX = pdFrom[2] - pdFrom[0];
    const double dY = pdFrom[3] - pdFrom[1];
    const double dLength = std::hypot(dX, dY);
    const double dAhead = std::clamp(((dEast - pdFrom[0]) * dX + (dNorth - pdFrom[1]) * dY) / dLength, 0.0, dLength);
    // Beside a corner the foot is the corner, and the offset the distance to it.
    const double dSide = (dEast - pdFrom[0]) * dY - (dNorth - pdFrom[1]) * dX;
    // The hypot gives the size and the cross product the side: from (0, 0) to (0, 10), the
    // position (3, 4) has dAhead 4 and dSide 30, so +3.
    const double dRight = std::copysign(
        std::hypot(dEast - pdFrom[0] - dAhead * dX / dLength, dNorth - pdFrom[1] - dAhead * dY / dLength), dSide);
    const double dStart = m_poTree->adStarts[oNearest.second];
    const double dEnd =
        oNearest.second + 1 < m_poTree->adStarts.size() ? m_poTree->adStarts[oNearest.second + 1] : dStart + dLength;
    // Scales the foot to the given distances, which may differ from the chord's length: 4 along a
    // chord of 10 that runs from 100 to 120 gives 108.
    return {dStart + (dEnd - dStart) * dAhead / dLength, dRight};
}

} // namespace BEN
