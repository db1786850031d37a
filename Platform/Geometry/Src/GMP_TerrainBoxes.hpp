#pragma once

#include "GMP_TerrainModel.hpp"

#include <algorithm>

namespace GMP {

/// A place as the search of a terrain model keeps it: floats, taken from a corner of the model, which halves the
/// memory that a query has to touch. Rounding keeps order, so a position within a box stays within the rounded box.
struct IndexPointC {
    float fX = 0;
    float fY = 0;

    IndexPointC(const CoordC& oOrigin, double dX, double dY)
    {
        constexpr double LIMIT = 1e15;
        fX = static_cast<float>(std::clamp(dX - oOrigin.dX, -LIMIT, LIMIT));
        fY = static_cast<float>(std::clamp(dY - oOrigin.dY, -LIMIT, LIMIT));
    }
};

/// A triangle's box in plan, widened by the position tolerance.
struct PlanBoxC {
    double dLeft = 0;
    double dLow = 0;
    double dRight = 0;
    double dHigh = 0;

    static PlanBoxC Of(const TriangleC& oTriangle)
    {
        const auto& [oA, oB, oC] = oTriangle.aoCorners;
        const auto [dLeft, dRight] = std::minmax({oA.dX, oB.dX, oC.dX});
        const auto [dLow, dHigh] = std::minmax({oA.dY, oB.dY, oC.dY});
        PlanBoxC oBox{dLeft, dLow, dRight, dHigh};
        oBox.Widen();
        return oBox;
    }

    void Widen()
    {
        dLeft -= POSITION_TOLERANCE;
        dLow -= POSITION_TOLERANCE;
        dRight += POSITION_TOLERANCE;
        dHigh += POSITION_TOLERANCE;
    }

    void Add(const PlanBoxC& oOther)
    {
        dLeft = std::min(dLeft, oOther.dLeft);
        dLow = std::min(dLow, oOther.dLow);
        dRight = std::max(dRight, oOther.dRight);
        dHigh = std::max(dHigh, oOther.dHigh);
    }
};

/// The same box as the search keeps it, edges included.
struct IndexBoxC {
    IndexPointC oMin;
    IndexPointC oMax;

    IndexBoxC(const CoordC& oOrigin, const PlanBoxC& oBox)
        : oMin(oOrigin, oBox.dLeft, oBox.dLow), oMax(oOrigin, oBox.dRight, oBox.dHigh)
    {
    }

    bool Contains(const IndexPointC& oPoint) const
    {
        return oPoint.fX >= oMin.fX && oPoint.fX <= oMax.fX && oPoint.fY >= oMin.fY && oPoint.fY <= oMax.fY;
    }
};

} // namespace GMP
