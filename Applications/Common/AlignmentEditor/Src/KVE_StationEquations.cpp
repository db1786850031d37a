/*
 * Keeps a list of station equations, places where the stationing jumps from a back to an ahead
 * value, in step with an internal station that runs on without jumps. The ahead value is given; of
 * back and internal one is given too, and the other is recomputed over the whole list after a
 * change. Equations known by internal station enter through AddReadEquation, while AddEquation,
 * ReplaceEquation and RemoveEquation work from back stations. GetEquationChainage turns an
 * internal station into the one that the equations give.
 */
#include "KVE_StationEquations.hpp"

#include "CTT_Compare.hpp"

namespace KVE {

void RecomputeBackStations(StationEquationListT& aList)
{
    // The sum of the jumps so far. Internals 100 and 200 with aheads 150 and 300 give backs 100
    // and 250, while the offset grows from 0 to 50 and then to 100.
    double dOffset = 0.0;
    for (std::size_t ulIndex = 0; ulIndex < aList.size(); ++ulIndex) {
        StationEquationC& oEquation = aList[ulIndex];
        oEquation.usIndex = static_cast<std::uint16_t>(ulIndex);
        oEquation.dBack = oEquation.dInternal + dOffset;
        dOffset += oEquation.dAhead - oEquation.dBack;
    }
}

void RecomputeInternalStations(StationEquationListT& aList)
{
    for (std::size_t ulIndex = 0; ulIndex < aList.size(); ++ulIndex) {
        StationEquationC& oEquation = aList[ulIndex];
        oEquation.usIndex = static_cast<std::uint16_t>(ulIndex);
        if (ulIndex == 0) {
            oEquation.dInternal = oEquation.dBack;
            continue;
        }
        const StationEquationC& oBefore = aList[ulIndex - 1];
        // Between two equations both scales run alike: after back 100 and ahead 150 at internal
        // 100, a back of 250 lies 100 further on, at internal 200.
        oEquation.dInternal = oBefore.dInternal + (oEquation.dBack - oBefore.dAhead);
    }
}

void AddReadEquation(StationEquationListT& aList, double dInternal, double dAhead)
{
    std::size_t ulPlace = aList.size();
    while (ulPlace > 0 && dInternal < aList[ulPlace - 1].dInternal)
        --ulPlace;
    aList.insert(aList.begin() + static_cast<std::ptrdiff_t>(ulPlace), StationEquationC{dAhead, dInternal, 0.0, 0});
    RecomputeBackStations(aList);
}

void AddEquation(StationEquationListT& aList, double dBack, double dAhead)
{
    std::size_t ulPlace = aList.size();
    // Steps past an equal back station too, so the new equation stands before the old one, and
    // RemoveOverlappingEquations, which drops the later of two, takes the old one.
    while (ulPlace > 0 && !(aList[ulPlace - 1].dBack < dBack))
        --ulPlace;
    aList.insert(aList.begin() + static_cast<std::ptrdiff_t>(ulPlace), StationEquationC{dAhead, 0.0, dBack, 0});
    RecomputeInternalStations(aList);
}

void ReplaceEquation(StationEquationListT& aList, std::size_t ulIndex, double dBack, double dAhead)
{
    // Removing comes first, while ulIndex still points at the old equation.
    RemoveEquation(aList, ulIndex);
    AddEquation(aList, dBack, dAhead);
}

void RemoveEquation(StationEquationListT& aList, std::size_t ulIndex)
{
    if (ulIndex >= aList.size())
        return;
    aList.erase(aList.begin() + static_cast<std::ptrdiff_t>(ulIndex));
    RecomputeInternalStations(aList);
}

bool RemoveOverlappingEquations(StationEquationListT& aList)
{
    bool bRemoved = false;
    for (std::size_t ulIndex = 1; ulIndex < aList.size();) {
        bool bOverlaps = false;
        for (std::size_t ulEarlier = 0; ulEarlier < ulIndex && !bOverlaps; ++ulEarlier) {
            const StationEquationC& oEarlier = aList[ulEarlier];
            const double dBack = aList[ulIndex].dBack;
            // A back station inside an earlier jump is dropped: after 100 to 150, a back of 120
            // goes but 150 stays.
            bOverlaps = CTT::IsEqual(dBack, oEarlier.dBack) ||
                        (dBack > oEarlier.dBack && dBack < oEarlier.dAhead && !CTT::IsEqual(dBack, oEarlier.dAhead));
        }
        if (bOverlaps) {
            // The next equation slides into this slot, so ulIndex must not advance here.
            aList.erase(aList.begin() + static_cast<std::ptrdiff_t>(ulIndex));
            bRemoved = true;
        } else {
            ++ulIndex;
        }
    }
    if (bRemoved)
        RecomputeInternalStations(aList);
    return bRemoved;
}

StationEquationListT GetEquationsInRange(const StationEquationListT& aList, double dFrom, double dTo)
{
    StationEquationListT aResult;
    for (const StationEquationC& oEquation : aList)
        if (dFrom <= oEquation.dInternal && oEquation.dInternal < dTo)
            aResult.push_back(oEquation);
    return aResult;
}

double GetEquationChainage(const StationEquationListT& aList, double dChainage)
{
    const StationEquationListT aAll = GetEquationsInRange(aList, -ALL_STATIONS, ALL_STATIONS);
    for (std::size_t ulIndex = 0; ulIndex < aAll.size(); ++ulIndex) {
        const StationEquationC& oEquation = aAll[ulIndex];
        if (!CTT::IsGreaterEqual(dChainage, oEquation.dInternal))
            continue;
        // The last equation at or before the chainage decides: with internal 200 and ahead 300,
        // chainage 230 becomes 330. Before the first equation the chainage comes back unchanged.
        if (ulIndex + 1 < aAll.size() && !(dChainage < aAll[ulIndex + 1].dInternal))
            continue;
        return dChainage + (oEquation.dAhead - oEquation.dInternal);
    }
    return dChainage;
}

} // namespace KVE
