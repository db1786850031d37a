#pragma once

#include "RoadFixture.hpp"

namespace KVX {

/// The straight road with a toe T, 9.5 to the right and 3.105 lower, for tests that compare many items at once.
class MethodFixtureC : public RoadFixtureC {
protected:
    /// UNDEFINED stands for an empty item.
    using ItemsT = std::vector<std::pair<int, double>>;

    static constexpr double TOLERANCE = 1e-5;

    MethodFixtureC() { AddParallel("T", 9.5, -3.105); }

    static void SetItems(const ItemsT& aItems)
    {
        for (const auto& [nId, dValue] : aItems)
            ActiveSetoutModel()->SetDouble(nId, dValue);
    }

    static void SwitchOn(std::initializer_list<int> anIds)
    {
        for (const int nId : anIds)
            ActiveSetoutModel()->SetBool(nId, true);
    }

    static void ExpectItems(const ItemsT& aItems)
    {
        for (const auto& [nId, dValue] : aItems)
            if (IsUndefined(dValue))
                EXPECT_TRUE(IsUndefined(Item(nId))) << "item " << nId << " is " << Item(nId);
            else
                EXPECT_NEAR(Item(nId), dValue, TOLERANCE) << "item " << nId;
    }

    static void ExpectPointToStake(const GMP::Point3DC& oPoint)
    {
        ExpectItems({{MVI_DefEst, oPoint.GetX()}, {MVI_DefNor, oPoint.GetY()}, {MVI_DefHgt, oPoint.GetZ()}});
    }

    /// A shift that changes evenly from one end of the road to the other.
    static DesignShiftC Shift(double dAtStart, double dAtEnd)
    {
        return {true,     SHIFT_Linear, ActiveCentreline()->GetChainage(0.0), ActiveCentreline()->GetChainage(200.0),
                dAtStart, dAtEnd};
    }
};

} // namespace KVX
