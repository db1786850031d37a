// The windows of the prism area search, against values worked out by hand.
#include "PLK_PrismAreaSearch.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace PLK {
namespace {

constexpr double PI = std::numbers::pi;
constexpr double GON = PI / 200.0;

class RecordingHostC : public AreaSearchHostI {
public:
    void StopMeasurement() override { ++nStops; }
    void StartWindowSearch() override { ++nWindowSearches; }
    void StartAreaSearch(const SearchLimitsC& oLimits) override { aoSearches.push_back(oLimits); }
    void SendSearchEvent(SearchEventT eKind) override { aeEvents.push_back(eKind); }
    void SendPrismNotFound() override { ++nNotFound; }

    int nStops = 0;
    int nWindowSearches = 0;
    int nNotFound = 0;
    std::vector<SearchLimitsC> aoSearches;
    std::vector<SearchEventT> aeEvents;
};

TEST(AreaSearch, AroundTheTelescopeTheWindowRunsThroughZero)
{
    RecordingHostC oHost;
    PrismAreaSearchProcedureC oProcedure(oHost);
    oProcedure.ComputeWindow(0.1, 1.6);
    ASSERT_EQ(oHost.aoSearches.size(), 1U);
    const SearchLimitsC& oLimits = oHost.aoSearches[0];
    EXPECT_NEAR(oLimits.dHzLeft, 0.1 - PI / 4.0 + 2.0 * PI, 1e-12);
    EXPECT_NEAR(oLimits.dHzRight, 0.1 + 51.0 * GON, 1e-12);
    EXPECT_NEAR(oLimits.dVUpper, 1.6 - PI / 10.0, 1e-12);
    EXPECT_NEAR(oLimits.dVLower, 1.6 + PI / 10.0, 1e-12);

    const TPI::SearchWindowC oWindow = PrismAreaSearchControllerC::ToWindow(oLimits);
    EXPECT_NEAR(oWindow.dRangeHz, 101.0 * GON, 1e-12);
    EXPECT_NEAR(oWindow.dCentreHz, 0.1 + 0.5 * GON, 1e-12);
    EXPECT_NEAR(oWindow.dRangeV, PI / 5.0, 1e-12);
    EXPECT_NEAR(oWindow.dCentreV, 1.6, 1e-12);

    double dHz = 0.0;
    double dV = 0.0;
    oProcedure.GetStartDirection(dHz, dV);
    EXPECT_EQ(dHz, 0.1);
    EXPECT_EQ(dV, 1.6);
}

TEST(AreaSearch, TheLostPrismOfTheTrackingExample)
{
    // Hz = atan2(30, 40), V = atan2(50, 1): the window of the machine computer's example.
    RecordingHostC oHost;
    PrismAreaSearchProcedureC oProcedure(oHost);
    oProcedure.ComputeWindow(0.643501109, 1.550798992);
    const TPI::SearchWindowC oWindow = PrismAreaSearchControllerC::ToWindow(oHost.aoSearches.at(0));
    EXPECT_NEAR(oWindow.dCentreHz, 0.651355, 1e-6);
    EXPECT_NEAR(oWindow.dRangeHz, 1.586504, 1e-6);
    EXPECT_NEAR(oWindow.dRangeV, 0.628319, 1e-6);
}

TEST(AreaSearch, AGivenWindowIsKeptAndNarrowedFromTheNearerSide)
{
    RecordingHostC oHost;
    PrismAreaSearchProcedureC oProcedure(oHost);
    oProcedure.SetWindow({1.0, 1.5, 1.4, 1.7});
    oProcedure.SetMode(PrismAreaSearchProcedureC::SM_Given, false);
    oProcedure.ComputeWindow(1.1, 1.5);
    ASSERT_EQ(oHost.aoSearches.size(), 1U);
    EXPECT_EQ(oHost.aoSearches[0].dHzLeft, 1.0);
    EXPECT_EQ(oHost.aoSearches[0].dHzRight, 1.5);
    // The telescope began nearer the left edge, so the left edge follows it.
    oProcedure.ComputeWindow(1.2, 1.5);
    ASSERT_EQ(oHost.aoSearches.size(), 2U);
    EXPECT_EQ(oHost.aoSearches[1].dHzLeft, 1.2);
    EXPECT_EQ(oHost.aoSearches[1].dHzRight, 1.5);
    EXPECT_EQ(oHost.aoSearches[1].dVUpper, 1.4);

    // A new mode builds a new window, which the right edge narrows when it lies nearer.
    oProcedure.SetWindow({1.0, 1.5, 1.4, 1.7});
    oProcedure.SetMode(PrismAreaSearchProcedureC::SM_Given, false);
    oProcedure.ComputeWindow(1.45, 1.5);
    oProcedure.ComputeWindow(1.3, 1.5);
    EXPECT_EQ(oHost.aoSearches.back().dHzLeft, 1.0);
    EXPECT_EQ(oHost.aoSearches.back().dHzRight, 1.3);
}

TEST(AreaSearch, RestoreModeGoesBackToTheModeBefore)
{
    RecordingHostC oHost;
    PrismAreaSearchProcedureC oProcedure(oHost);
    oProcedure.SetMode(PrismAreaSearchProcedureC::SM_Configured, false);
    oProcedure.SetMode(PrismAreaSearchProcedureC::SM_Given, false);
    oProcedure.RestoreMode();
    EXPECT_EQ(oProcedure.GetMode(), PrismAreaSearchProcedureC::SM_Configured);

    // A series of searches in a given window, interrupted by a search round the telescope that built no window of its
    // own: back in the series, the next search narrows the window it had rather than starting it afresh.
    oProcedure.SetWindow({1.0, 1.5, 1.4, 1.7});
    oProcedure.SetMode(PrismAreaSearchProcedureC::SM_Given, false);
    oProcedure.ComputeWindow(1.1, 1.5);
    oProcedure.SetMode(PrismAreaSearchProcedureC::SM_AroundTelescope, false);
    oProcedure.RestoreMode();
    oProcedure.ComputeWindow(1.2, 1.5);
    ASSERT_EQ(oHost.aoSearches.size(), 2U);
    EXPECT_EQ(oHost.aoSearches[1].dHzLeft, 1.2);
    EXPECT_EQ(oHost.aoSearches[1].dHzRight, 1.5);
}

} // namespace
} // namespace PLK
