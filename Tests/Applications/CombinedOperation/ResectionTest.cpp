// The resection of the combined operation: when it computes, what it reports, and which point the next one replaces.
#include "ZPH_TPS_Resection.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

namespace ZPH::TPS {
namespace {

constexpr double NO_HEIGHT = CalcResectionC::NO_HEIGHT;

/// What a station at (1000, 2000) with orientation 0.5 measures to a point, at V = π/2.
ResectionPointC Point(double dEast, double dNorth, double dDistanceError = 0.0, double dHeight = NO_HEIGHT)
{
    const double dHz =
        std::fmod(std::atan2(dEast - 1000, dNorth - 2000) - 0.5 + 4 * std::numbers::pi, 2 * std::numbers::pi);
    return {
        dEast, dNorth, dHeight, dHz, std::numbers::pi / 2, std::hypot(dEast - 1000, dNorth - 2000) + dDistanceError};
}

struct ApplyC {
    bool bSucceeds = true;
    int nCalls = 0;
    MAT::FreeStationResultC oStation;

    auto operator()()
    {
        return [this](const MAT::FreeStationResultC& oResult) {
            ++nCalls;
            oStation = oResult;
            return bSucceeds;
        };
    }
};

TEST(Resection, ThreePointsInPlanGiveTheStation)
{
    CalcResectionC oResection;
    ApplyC oApply;
    oResection.SetAccuracy(0.01);
    oResection.AddPoint(Point(1050, 2000));
    EXPECT_EQ(oResection.Compute(false, oApply()), RR_NotApplied);
    oResection.AddPoint(Point(1000, 2040));
    EXPECT_EQ(oResection.Compute(false, oApply()), RR_NotApplied);
    oResection.AddPoint(Point(970, 1960));
    EXPECT_EQ(oResection.Compute(false, oApply()), RR_Applied);
    EXPECT_EQ(oApply.nCalls, 1);
    EXPECT_NEAR(oApply.oStation.dEast, 1000, 1e-4);
    EXPECT_NEAR(oApply.oStation.dNorth, 2000, 1e-4);
    EXPECT_NEAR(oApply.oStation.dOrientation, 0.5, 1e-6);
    // Applied: collecting starts again.
    EXPECT_EQ(oResection.GetCount(), 0);
}

TEST(Resection, WhatIsNotComputedOrNotApplied)
{
    ApplyC oApply;
    {
        CalcResectionC oResection; // no accuracy from the GNSS side yet
        for (const ResectionPointC& oPoint : {Point(1050, 2000), Point(1000, 2040), Point(970, 1960)})
            oResection.AddPoint(oPoint);
        EXPECT_EQ(oResection.Compute(false, oApply()), RR_NotApplied);
    }
    {
        CalcResectionC oResection;
        oResection.SetAccuracy(0.01);
        for (const ResectionPointC& oPoint : {Point(1050, 2000), Point(1000, 2040, 0.0, 0.0), Point(970, 1960)})
            oResection.AddPoint(oPoint);
        EXPECT_EQ(oResection.Compute(false, oApply()), RR_HasHeight);
    }
    {
        // A station that the instrument does not take is not reported as set.
        CalcResectionC oResection;
        oResection.SetAccuracy(0.01);
        for (const ResectionPointC& oPoint : {Point(1050, 2000), Point(1000, 2040), Point(970, 1960)})
            oResection.AddPoint(oPoint);
        ApplyC oRefusing{.bSucceeds = false};
        EXPECT_EQ(oResection.Compute(false, oRefusing()), RR_NotApplied);
        // While a resection of this side sets the station, a new one is not reported at all.
        EXPECT_EQ(oResection.Compute(true, oApply()), std::nullopt);
    }
    EXPECT_EQ(oApply.nCalls, 0);
}

TEST(Resection, OneImpreciseAxisIsEnough)
{
    // Three points in a short row 100 m north, or east, fix the station well across the row and poorly along it; a
    // distance 5 or 10 cm out leaves a standard deviation of about 0.085 or 0.17 m along it (against some 0.007 and
    // 0.014 m across), beyond the 0.05 m that a station may have.
    struct CaseC {
        std::array<ResectionPointC, 3> aoPoints;
    };
    const CaseC aoCases[] = {
        {{Point(1000, 2100), Point(1010, 2100, 0.05), Point(990, 2100)}},
        {{Point(1100, 2000), Point(1100, 2010, 0.1), Point(1100, 1990)}},
    };
    for (const CaseC& oCase : aoCases) {
        CalcResectionC oResection;
        ApplyC oApply;
        oResection.SetAccuracy(0.01);
        for (const ResectionPointC& oPoint : oCase.aoPoints)
            oResection.AddPoint(oPoint);
        EXPECT_EQ(oResection.Compute(false, oApply()), RR_NotApplied) << oCase.aoPoints[0].dEast;
        EXPECT_EQ(oApply.nCalls, 0);
    }
}

TEST(Resection, ThePointThatFitsWorstMakesRoom)
{
    // A distance 0.5 m too long or too short: either way it is the one that makes room.
    for (const double dError : {0.5, -0.5}) {
        SCOPED_TRACE(dError);
        CalcResectionC oResection;
        ApplyC oApply;
        // A coarse accuracy would accept anything: 1 mm makes a distance 0.5 m out too much.
        oResection.SetAccuracy(0.001);
        for (const ResectionPointC& oPoint : {Point(1050, 2000), Point(1000, 2040, dError), Point(970, 1960)})
            oResection.AddPoint(oPoint);
        // Three points leave no room to see which is wrong, so the station moves and its deviations grow.
        const std::optional<ResectionResultT> eFirst = oResection.Compute(false, oApply());
        ASSERT_EQ(eFirst, RR_NotApplied);
        // The next point takes a slot of the three; a good one again gives the station.
        oResection.AddPoint(Point(1000, 2040));
        ASSERT_EQ(oResection.GetCount(), 3);
        EXPECT_EQ(oResection.Compute(false, oApply()), RR_Applied);
        EXPECT_NEAR(oApply.oStation.dEast, 1000, 1e-4);
    }
}

// Standard deviations of 3 mm in east and 4 mm in north make 5 mm in plan; the height and the instrument stay.
TEST(Resection, TheResectedSetUpHasItsAccuracyInPlanFromBothAxes)
{
    SDI::SetupDataC oSetup;
    oSetup.oStation.dHeight = 100.0;
    oSetup.dInstrumentHeight = 1.5;
    oSetup.dHeightAccuracy = 0.02;
    MAT::FreeStationResultC oStation;
    oStation.dEast = 1000;
    oStation.dNorth = 2000;
    oStation.dOrientation = 0.5;
    oStation.dVarianceEast = 0.003 * 0.003;
    oStation.dVarianceNorth = 0.004 * 0.004;
    const SDI::SetupDataC oResected = ToResectedSetup(oSetup, oStation);
    EXPECT_NEAR(oResected.dPlanAccuracy, 0.005, 1e-12);
    EXPECT_EQ(oResected.dHeightAccuracy, 0.0);
    EXPECT_EQ(oResected.oStation.dEast, 1000);
    EXPECT_EQ(oResected.oStation.dNorth, 2000);
    EXPECT_EQ(oResected.oStation.dHeight, 100.0);
    EXPECT_EQ(oResected.dOrientation, 0.5);
    EXPECT_EQ(oResected.dInstrumentHeight, 1.5);
    EXPECT_EQ(oResected.eMethod, SDI::SetupDataC::SM_Resection);
}

} // namespace
} // namespace ZPH::TPS
