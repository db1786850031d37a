#include "KVL_MeasPages.hpp"
#include "RailFixture.hpp"
#include "SDI_SystemState.hpp"

namespace KVL {
namespace {

/// The lines of the rail's stake page as it lays them out.
class StakePageLinesC : public StakeOutDlgC {
public:
    using StakeOutDlgC::GetLineIds;
};

class StakePageTest : public RailFixtureC {
protected:
    ~StakePageTest() override { SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Tps); }
};

// Lines by id: 3 chainage, 4 offset, 9 the receiver's quality (made only while the receiver measures), 10 the distance
// to the tangent point, 1 a gap. The road's page has a gap at the sixth place.
TEST_F(StakePageTest, TheSixthLineIsTheQualityWithTheTotalStationAndAGapWithTheReceiver)
{
    const struct {
        SDI::MeasSysT eSensor;
        std::vector<int> anLines;
    } aCases[] = {
        {SDI::MS_Tps, {3, 1, 4, 1, 1, 9, 10}},
        {SDI::MS_Gnss, {3, 1, 4, 1, 1, 1, 10}},
    };
    for (const auto& oCase : aCases) {
        SDI::SystemStateC::Instance().SetActiveMeasSys(oCase.eSensor);
        EXPECT_EQ(StakePageLinesC().GetLineIds(), oCase.anLines) << "sensor " << oCase.eSensor;
    }
}

} // namespace
} // namespace KVL
