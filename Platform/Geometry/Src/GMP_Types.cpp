/*
 * Grows a bounding box point by point and tests plan positions against it, borders included.
 */
#include "GMP_Types.hpp"

#include <cmath>

namespace GMP {

void ExtentC::Add(const CoordC& oPoint)
{
    // A point lacking either plan coordinate is dropped whole, so its height does not widen the
    // box either.
    if (IsUndefined(oPoint.dX) || IsUndefined(oPoint.dY))
        return;
    // fmin and fmax pass over an undefined argument.
    oMin = {std::fmin(oMin.dX, oPoint.dX), std::fmin(oMin.dY, oPoint.dY), std::fmin(oMin.dZ, oPoint.dZ)};
    oMax = {std::fmax(oMax.dX, oPoint.dX), std::fmax(oMax.dY, oPoint.dY), std::fmax(oMax.dZ, oPoint.dZ)};
}

void ExtentC::Add(const ExtentC& oOther)
{
    Add(oOther.oMin);
    Add(oOther.oMax);
}

bool ExtentC::Contains(double dX, double dY) const
{
    return dX >= oMin.dX && dX <= oMax.dX && dY >= oMin.dY && dY <= oMax.dY;
}

} // namespace GMP
