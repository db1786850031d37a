#pragma once

#include <cstdint>
#include <vector>

namespace KVE {

/// A break in the stationing: where the stations shown reach the back station they go on from the ahead station.
/// The internal station is the continuous chainage of that point, from the alignment's start station on. Metres.
struct StationEquationC {
    double dAhead = 0.0;
    double dInternal = 0.0;
    double dBack = 0.0;
    std::uint16_t usIndex = 0;
};

/// A list runs in ascending order of back stations, and so of internal stations.
using StationEquationListT = std::vector<StationEquationC>;

/// The whole list, as the editor and the writer ask for it.
inline constexpr double ALL_STATIONS = 9999999999.0;

/// After reading: back stations from internal and ahead stations.
void RecomputeBackStations(StationEquationListT& aList);
/// After editing: internal stations from back and ahead stations.
void RecomputeInternalStations(StationEquationListT& aList);
/// An equation read from a file: after the last one of a smaller or equal internal station, whatever the order of the
/// file, since each back station follows from the jumps of the equations before it. Then the back stations anew.
void AddReadEquation(StationEquationListT& aList, double dInternal, double dAhead);
/// After the last equation of a smaller back station, or first.
void AddEquation(StationEquationListT& aList, double dBack, double dAhead);
void ReplaceEquation(StationEquationListT& aList, std::size_t ulIndex, double dBack, double dAhead);
/// An index past the end changes nothing.
void RemoveEquation(StationEquationListT& aList, std::size_t ulIndex);
/// Removes equations at the back station of an earlier one or inside the stretch that it skips.
bool RemoveOverlappingEquations(StationEquationListT& aList);
/// Copies of those whose internal station lies in [from, to), in list order.
StationEquationListT GetEquationsInRange(const StationEquationListT& aList, double dFrom, double dTo);

/// The stationing that the surveyor sees at a continuous chainage.
double GetEquationChainage(const StationEquationListT& aList, double dChainage);

} // namespace KVE
