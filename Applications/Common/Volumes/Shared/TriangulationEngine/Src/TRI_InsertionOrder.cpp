#include "TRI_InsertionOrder.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace TRI {

namespace {

constexpr int HILBERT_LEVELS = 13;
constexpr std::uint32_t HILBERT_CELLS = 1u << HILBERT_LEVELS;
constexpr int ROUNDS = 24;
static_assert(2 * HILBERT_LEVELS + 5 <= 32 && ROUNDS <= 32);

/// The distance along a Hilbert curve that fills the square of so many cells. Without branches: their outcome would
/// be a coin thrown for every level of every node.
std::uint64_t GetHilbertDistance(std::uint32_t ulX, std::uint32_t ulY)
{
    std::uint64_t ullDistance = 0;
    for (std::uint32_t ulHalf = HILBERT_CELLS / 2; ulHalf > 0; ulHalf /= 2) {
        const std::uint32_t ulRight = (ulX & ulHalf) ? 1 : 0;
        const std::uint32_t ulUpper = (ulY & ulHalf) ? 1 : 0;
        ullDistance = ullDistance << 2 | ((3 * ulRight) ^ ulUpper);
        // In the lower quarters the curve is turned so that it enters and leaves each where the whole curve does:
        // the right one is mirrored, and both are reflected about their diagonal.
        const std::uint32_t ulLower = ulUpper - 1;
        const std::uint32_t ulMirror = ulLower & (0u - ulRight) & (ulHalf - 1);
        ulX ^= ulMirror;
        ulY ^= ulMirror;
        const std::uint32_t ulSwap = (ulX ^ ulY) & ulLower;
        ulX ^= ulSwap;
        ulY ^= ulSwap;
    }
    return ullDistance;
}

/// A well mixed function of a position: its lowest bits are as good as a coin thrown for each position.
std::uint64_t Mix(const NodeC& oNode)
{
    std::uint64_t ull =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(oNode.GetStepsX())) * 0x9E3779B97F4A7C15ull ^
        static_cast<std::uint64_t>(static_cast<std::int64_t>(oNode.GetStepsY()));
    ull ^= ull >> 30;
    ull *= 0xBF58476D1CE4E5B9ull;
    ull ^= ull >> 27;
    ull *= 0x94D049BB133111EBull;
    return ull ^ (ull >> 31);
}

/// Sorts items whose keys lie in the bits above 32, keeping the order of equal keys: passes of 11 bits, few enough
/// places to write to at once for the caches to hold them all.
void SortByKey(std::vector<std::uint64_t>& oItems)
{
    constexpr int DIGIT_BITS = 11;
    constexpr std::uint64_t DIGIT_MASK = (1u << DIGIT_BITS) - 1;
    std::vector<std::uint64_t> oOther(oItems.size());
    for (int nShift = 32; nShift < 63; nShift += DIGIT_BITS) {
        std::array<std::size_t, DIGIT_MASK + 2> aStarts{};
        for (const std::uint64_t ullItem : oItems)
            ++aStarts[((ullItem >> nShift) & DIGIT_MASK) + 1];
        for (std::size_t ulDigit = 1; ulDigit < aStarts.size(); ++ulDigit)
            aStarts[ulDigit] += aStarts[ulDigit - 1];
        for (const std::uint64_t ullItem : oItems)
            oOther[aStarts[(ullItem >> nShift) & DIGIT_MASK]++] = ullItem;
        oItems.swap(oOther);
    }
}

} // namespace

std::vector<std::uint32_t> OrderForInsertion(std::span<const NodeC> oNodes, std::span<const std::uint32_t> oIndexes)
{
    if (oIndexes.empty())
        return {};
    double dMinX = std::numeric_limits<double>::max(), dMinY = dMinX;
    double dMaxX = std::numeric_limits<double>::lowest(), dMaxY = dMaxX;
    for (const std::uint32_t ulIndex : oIndexes) {
        const NodeC& oNode = oNodes[ulIndex];
        dMinX = std::min(dMinX, oNode.GetStepsX());
        dMaxX = std::max(dMaxX, oNode.GetStepsX());
        dMinY = std::min(dMinY, oNode.GetStepsY());
        dMaxY = std::max(dMaxY, oNode.GetStepsY());
    }
    // One scale for both axes keeps the curve's cells square.
    const double dCellsPerStep = (HILBERT_CELLS - 1) / std::max({dMaxX - dMinX, dMaxY - dMinY, 1.0});

    // Half of the nodes go into the last round, a quarter into the one before, and so on.
    std::vector<std::uint64_t> oItems;
    oItems.reserve(oIndexes.size());
    for (const std::uint32_t ulIndex : oIndexes) {
        const NodeC& oNode = oNodes[ulIndex];
        const int nRound = std::min(std::countr_one(Mix(oNode)), ROUNDS - 1);
        const auto ulX = static_cast<std::uint32_t>((oNode.GetStepsX() - dMinX) * dCellsPerStep);
        const auto ulY = static_cast<std::uint32_t>((oNode.GetStepsY() - dMinY) * dCellsPerStep);
        const std::uint64_t ullKey =
            (std::uint64_t(ROUNDS - 1 - nRound) << (2 * HILBERT_LEVELS)) | GetHilbertDistance(ulX, ulY);
        oItems.push_back(ullKey << 32 | ulIndex);
    }
    SortByKey(oItems);

    std::vector<std::uint32_t> oOrder;
    oOrder.reserve(oItems.size());
    for (const std::uint64_t ullItem : oItems)
        oOrder.push_back(static_cast<std::uint32_t>(ullItem));
    return oOrder;
}

} // namespace TRI
