/*
 * Turns points from an entity's own plane into world coordinates and translates colour numbers
 * into colour values. The plane is given by its normal alone, so its X and Y axes are derived from
 * that.
 */
#include "DXF_Entities.hpp"

namespace DXF {
namespace {

ExtrusionC NormalisedCross(const ExtrusionC& a, const ExtrusionC& b)
{
    // Parallel vectors have a cross product of length zero, and the division would give no
    // numbers; the caller has to avoid them.
    const ExtrusionC c{a.dY * b.dZ - a.dZ * b.dY, a.dZ * b.dX - a.dX * b.dZ, a.dX * b.dY - a.dY * b.dX};
    const double dLength = std::hypot(c.dX, c.dY, c.dZ);
    return {c.dX / dLength, c.dY / dLength, c.dZ / dLength};
}

} // namespace

GMP::Point3DC ExtrusionC::ObjectToWorld(const GMP::Point3DC& oPoint) const
{
    if (dX == 0.0 && dY == 0.0 && dZ == 1.0)
        return oPoint;

    // The format's arbitrary axis algorithm.
    constexpr double NEAR_POLE = 1.0 / 64.0;
    // Close to vertical, the normal is nearly parallel to the world's Z axis, so the Y axis takes
    // its place.
    const bool bUpright = std::abs(dX) < NEAR_POLE && std::abs(dY) < NEAR_POLE;
    // For the normal (0,0,-1) the axes become (-1,0,0) and (0,1,0), so the point (5,2,3) turns
    // into (-5,2,-3).
    const ExtrusionC oAxisX = NormalisedCross(bUpright ? ExtrusionC{0.0, 1.0, 0.0} : ExtrusionC{}, *this);
    const ExtrusionC oAxisY = NormalisedCross(*this, oAxisX);
    // A missing height counts as zero for the plan position, but the result has no height either.
    const double dHeight = oPoint.HasHeight() ? oPoint.GetZ() : 0.0;
    const auto Along = [&](double ExtrusionC::*pdAxis) {
        return oPoint.GetX() * (oAxisX.*pdAxis) + oPoint.GetY() * (oAxisY.*pdAxis) + dHeight * (this->*pdAxis);
    };
    return {Along(&ExtrusionC::dX), Along(&ExtrusionC::dY), oPoint.HasHeight() ? Along(&ExtrusionC::dZ) : UNDEFINED};
}

std::uint32_t AciToColour(int nColourNumber)
{
    using ColourT = std::pair<int, std::uint32_t>;
    static constexpr ColourT COLOURS[] = {
        {1, 0x0000FF},   {2, 0x00FFFF},   {4, 0xFFFF00},   {5, 0xFF0000},   {6, 0xFF00E0},   {7, 0x000000},
        {10, 0x0020FF},  {20, 0x0040FF},  {30, 0x0060FF},  {40, 0x0080FF},  {41, 0x00A0FF},  {50, 0x00E0FF},
        {51, 0x00C0FF},  {60, 0x00FFBF},  {61, 0x00FFDF},  {70, 0x00FF7F},  {71, 0x00FF9F},  {80, 0x00FF3F},
        {81, 0x00FF5F},  {90, 0x00FF00},  {91, 0x00FF1F},  {100, 0x40FF00}, {101, 0x20FF00}, {110, 0x60FF00},
        {120, 0xA0FF00}, {121, 0x80FF00}, {130, 0xC0FF00}, {131, 0xE0FF00}, {140, 0xFFBF00}, {141, 0xFFDF00},
        {150, 0xFF7F00}, {151, 0xFF9F00}, {160, 0xFF3F00}, {161, 0xFF5F00}, {162, 0xFF1F00}, {170, 0xFF0020},
        {180, 0xFF0040}, {190, 0xFF0060}, {191, 0xFF0080}, {200, 0xFF00A0}, {201, 0xFF00C0}, {251, 0x202020},
        {252, 0x606060}, {253, 0x808080}, {254, 0xA0A0A0}, {255, 0xC0C0C0}};
    const auto it = std::ranges::find(COLOURS, nColourNumber, &ColourT::first);
    // A number that is not listed gives 0, the same value as number 7.
    return it == std::end(COLOURS) ? 0 : it->second;
}

} // namespace DXF
