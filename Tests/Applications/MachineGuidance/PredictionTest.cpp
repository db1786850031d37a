// The prediction of the prism's distance, and the supervision that bridges a gap in the distances with it, on the
// virtual clock.
#include "PLK_TrackingSupervision.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Trace.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace PLK {
namespace {

constexpr double DAY_MS = 86400000.0;

TEST(Prediction, TheMeanIntervalCountsOverTheRing)
{
    PredictionC oPrediction;
    oPrediction.SetSize(3);
    oPrediction.AddValue(1, 1000.0);
    oPrediction.AddValue(1, 1000.0 + 100 / DAY_MS);
    EXPECT_FALSE(oPrediction.GetMeanInterval());
    EXPECT_FALSE(oPrediction.Predict(1000.0, 2));
    oPrediction.AddValue(1, 1000.0 + 250 / DAY_MS);
    EXPECT_EQ(oPrediction.GetMeanInterval(), 125);
    EXPECT_NEAR(*oPrediction.GetLastTime(), 1000.0 + 250 / DAY_MS, 1e-9);

    oPrediction.SetSize(3);
    EXPECT_TRUE(oPrediction.IsFull());
    oPrediction.SetSize(4);
    EXPECT_FALSE(oPrediction.IsFull());
}

TEST(Prediction, ALineGoesOnAsItWent)
{
    PredictionC oPrediction;
    oPrediction.SetSize(10);
    for (int n = 0; n < 10; ++n)
        oPrediction.AddValue(50.0 + n, 60000.25 + n * 100 / DAY_MS);
    EXPECT_EQ(oPrediction.GetMeanInterval(), 100);
    const std::optional<double> dNext = oPrediction.Predict(60000.25 + 1000 / DAY_MS, 2);
    ASSERT_TRUE(dNext);
    // The stamps hold milliseconds only to a few hundred nanoseconds of days: 1 ms moves the line by 0.01.
    EXPECT_NEAR(*dNext, 60.0, 0.011);
    // A parabola through a line is that line.
    EXPECT_NEAR(*oPrediction.Predict(60000.25 + 1000 / DAY_MS, 3), 60.0, 0.011);
}

TEST(Prediction, AFitAsLargeAsTheRingIsRefused)
{
    PredictionC oPrediction;
    oPrediction.SetSize(3);
    for (const double dMs : {0.0, 100.0, 200.0})
        oPrediction.AddValue(dMs / 100.0, 1000.0 + dMs / DAY_MS);
    EXPECT_TRUE(oPrediction.Predict(1000.0 + 300 / DAY_MS, 2));
    EXPECT_FALSE(oPrediction.Predict(1000.0 + 300 / DAY_MS, 3));
    EXPECT_FALSE(oPrediction.Predict(1000.0 + 300 / DAY_MS, 4));
    EXPECT_FALSE(oPrediction.Predict(NAN, 2));

    // Size 4 with degree 3 asks for four coefficients from four samples.
    oPrediction.SetSize(4);
    for (const double dMs : {0.0, 100.0, 200.0, 300.0})
        oPrediction.AddValue(dMs, 1000.0 + dMs / DAY_MS);
    EXPECT_FALSE(oPrediction.Predict(1000.0 + 400 / DAY_MS, 4));

    // Samples all at one moment say nothing of the slope.
    oPrediction.SetSize(5);
    for (int n = 0; n < 5; ++n)
        oPrediction.AddValue(n, 1000.0);
    EXPECT_FALSE(oPrediction.Predict(1000.0, 2));
}

class SupervisionTest : public testing::Test {
protected:
    struct PassedC {
        double dTime;
        double dHorizontal;
        double dSlope;
        bool bPredicted;
    };

    SupervisionTest() { UTL::ClockC::MakeVirtual(); }

    /// The prism 50 m away and moving straight away at 1 m/s, measured at 10 Hz; distances stop after the first second.
    void Track(double dSeconds, double dDistancesUntil, double dV = 1.5508)
    {
        const double dStart = UTL::ClockC::Now();
        for (int n = 0; n * 0.1 <= dSeconds + 1e-9; ++n) {
            const double dElapsed = (UTL::ClockC::Now() - dStart) * 86400.0;
            const double dHorizontal = 50.0 + dElapsed;
            const bool bDistance = dElapsed <= dDistancesUntil + 1e-9;
            m_oSupervision.OnMeasurement({UTL::ClockC::Now(), 0.6435, dV, dHorizontal, dHorizontal}, bDistance);
            if (bDistance)
                m_dLastDistanceAt = UTL::ClockC::Now();
            UTL::EventQueueC::Advance(100);
        }
    }

    std::vector<PassedC> m_aPassed;
    int m_nAlarms = 0;
    double m_dLastDistanceAt = 0.0;
    TrackingSupervisionC m_oSupervision{
        [this](const TrackingSampleC& oSample, bool bPredicted) {
            m_aPassed.push_back({oSample.dTime, oSample.dHorizontal, oSample.dSlope, bPredicted});
        },
        [this] { ++m_nAlarms; }};
};

TEST_F(SupervisionTest, AGapOfUpToASecondIsBridged)
{
    m_oSupervision.Start({.nPredictionSize = 10, .nPredictionDegree = 1});
    Track(4.0, 1.05);
    std::vector<PassedC> aPredicted;
    for (const PassedC& oPassed : m_aPassed)
        if (oPassed.bPredicted)
            aPredicted.push_back(oPassed);
    ASSERT_FALSE(aPredicted.empty());
    const PassedC& oLastMeasured = m_aPassed[m_aPassed.size() - aPredicted.size() - 1];
    EXPECT_FALSE(oLastMeasured.bPredicted);
    EXPECT_NEAR((aPredicted[0].dTime - oLastMeasured.dTime) * 86400.0, 0.2, 1e-6);
    EXPECT_NEAR(aPredicted[0].dHorizontal - oLastMeasured.dHorizontal, 0.200, 0.003);
    for (const PassedC& oPredicted : aPredicted) {
        const double dGap = (oPredicted.dTime - m_dLastDistanceAt) * 86400.0;
        EXPECT_LE(dGap, 1.0 + 1e-6);
        EXPECT_NEAR(oPredicted.dHorizontal - oLastMeasured.dHorizontal, dGap, 0.003);
        // The sight is not level: the slope distance is the horizontal one over the sine of the zenith angle.
        EXPECT_NEAR(oPredicted.dSlope * std::sin(1.5508), oPredicted.dHorizontal, 1e-9);
    }
    EXPECT_EQ(aPredicted.size(), 5U);
    EXPECT_NEAR(m_oSupervision.GetRate(), 10.0, 1e-4);
}

TEST_F(SupervisionTest, TheRateOfASecondRunCountsOnlyItsOwnIntervals)
{
    // Four intervals of a first run, too few for a rate; the second run's ten intervals of 0.1 s make 10 Hz.
    m_oSupervision.Start({.bPredictionUse = false});
    Track(0.4, 10.0);
    EXPECT_EQ(m_oSupervision.GetRate(), 0.0);
    m_oSupervision.Stop();
    m_oSupervision.Start({.bPredictionUse = false});
    Track(1.0, 10.0);
    EXPECT_NEAR(m_oSupervision.GetRate(), 10.0, 1e-4);
}

TEST_F(SupervisionTest, InFaceTwoThePredictedSlopeDistanceIsPositive)
{
    // A zenith angle past 200 gon has a negative sine; the distance along the sight is still positive.
    m_oSupervision.Start({.nPredictionSize = 10, .nPredictionDegree = 1});
    Track(2.0, 1.05, 4.7323853);
    ASSERT_TRUE(std::ranges::any_of(m_aPassed, &PassedC::bPredicted));
    for (const PassedC& oPassed : m_aPassed) {
        if (oPassed.bPredicted) {
            EXPECT_NEAR(oPassed.dSlope, oPassed.dHorizontal / 0.9998001, 1e-4);
        }
    }
}

TEST_F(SupervisionTest, WithoutPredictionAGapStaysAGap)
{
    m_oSupervision.Start({.bPredictionUse = false});
    Track(3.0, 1.05);
    EXPECT_TRUE(std::ranges::none_of(m_aPassed, &PassedC::bPredicted));
    EXPECT_EQ(m_aPassed.size(), 11U);
}

TEST_F(SupervisionTest, EverySecondMeasurementWhenTheRateIsHalved)
{
    m_oSupervision.Start({.bRateReduction = true});
    Track(1.9, 10.0);
    EXPECT_EQ(m_aPassed.size(), 10U);
}

TEST_F(SupervisionTest, TheDistanceLimitIsReportedEveryTenSecondsWhileItHolds)
{
    m_oSupervision.Start({.dMaxDistance = 50.5});
    Track(0.3, 10.0);
    EXPECT_EQ(m_nAlarms, 0);
    Track(0.3, 10.0); // from 50 to 50.3 again: the start of each track is 50
    m_oSupervision.Start({.dMaxDistance = 50.0});
    Track(0.0, 10.0);
    EXPECT_EQ(m_nAlarms, 1);
    UTL::EventQueueC::Advance(20000);
    EXPECT_EQ(m_nAlarms, 3);
    m_oSupervision.Stop();
    UTL::EventQueueC::Advance(20000);
    EXPECT_EQ(m_nAlarms, 3);
}

TEST_F(SupervisionTest, AMeasurementWithoutADistanceEndsTheAlarmOfTheLimit)
{
    m_oSupervision.Start({.bPredictionUse = false, .dMaxDistance = 50.0});
    Track(0.0, 10.0);
    ASSERT_EQ(m_nAlarms, 1);
    // Beyond the limit, but without a distance that says so: the alarm ends and is not repeated.
    m_oSupervision.OnMeasurement({UTL::ClockC::Now(), 0.6435, 1.5508, 60.0, 60.0}, false);
    EXPECT_FALSE(m_oSupervision.IsMaxDistanceExceeded());
    UTL::EventQueueC::Advance(30000);
    EXPECT_EQ(m_nAlarms, 1);
    // The next distance beyond it raises the alarm again at once, and again after 10 s.
    m_oSupervision.OnMeasurement({UTL::ClockC::Now(), 0.6435, 1.5508, 55.0, 55.0}, true);
    EXPECT_TRUE(m_oSupervision.IsMaxDistanceExceeded());
    EXPECT_EQ(m_nAlarms, 2);
    UTL::EventQueueC::Advance(10000);
    EXPECT_EQ(m_nAlarms, 3);
}

TEST_F(SupervisionTest, TwoMeasurementsOfOneMomentEndTheAlarmOfTheLimitAndAddNoInterval)
{
    m_oSupervision.Start({.bPredictionUse = false, .dMaxDistance = 50.0});
    const double dFirst = UTL::ClockC::Now();
    m_oSupervision.OnMeasurement({dFirst, 0.6435, 1.5508, 60.0, 60.0}, true);
    ASSERT_EQ(m_nAlarms, 1);
    // The same time stamp again: no interval, so nothing says that the prism is still beyond the limit.
    m_oSupervision.OnMeasurement({dFirst, 0.6435, 1.5508, 60.0, 60.0}, true);
    EXPECT_FALSE(m_oSupervision.IsMaxDistanceExceeded());
    UTL::EventQueueC::Advance(30000);
    EXPECT_EQ(m_nAlarms, 1);
    // Ten intervals of 0.1 s from the first measurement make 10 Hz: the repeated one counted for none. The first of
    // them beyond the limit raises the alarm again at once.
    for (int n = 1; n <= 10; ++n)
        m_oSupervision.OnMeasurement({dFirst + n * 0.1 / 86400.0, 0.6435, 1.5508, 60.0, 60.0}, true);
    EXPECT_EQ(m_nAlarms, 2);
    EXPECT_NEAR(m_oSupervision.GetRate(), 10.0, 1e-4);
}

class TraceLinesC : public UTL::LogSinkI {
public:
    TraceLinesC() { UTL::LogManagementC::AddSink(*this, UTL::TL_Detail); }
    ~TraceLinesC() override { UTL::LogManagementC::RemoveSink(*this); }
    TraceLinesC(const TraceLinesC&) = delete;
    TraceLinesC& operator=(const TraceLinesC&) = delete;

    void Write(const char*, int, UTL::TraceLevelT, const StringC& strText) override
    {
        m_aLines.push_back(strText.Utf8());
    }

    std::vector<std::string> m_aLines;
};

TEST(TrackingAngles, AMeasurementWithoutBothAnglesIsTracedAsInvalid)
{
    constexpr unsigned WHOLE = SDI::TPSMeasDataC::MF_Hz | SDI::TPSMeasDataC::MF_V | SDI::TPSMeasDataC::MF_SlopeDist |
                               SDI::TPSMeasDataC::MF_HorizDist;
    struct CaseC {
        unsigned uFlags;
        bool bTaken;
        const char* szFlags;
    };
    for (const CaseC& oCase : {CaseC{WHOLE, true, ""},
                               CaseC{WHOLE & ~SDI::TPSMeasDataC::MF_V, false,
                                     "IsHorizontalDistValid=1 IsSlopeDistValid=1 IsHorizontalAngleValid=1 "
                                     "MS_IsVerticalAngleValid=0"},
                               CaseC{WHOLE & ~SDI::TPSMeasDataC::MF_Hz, false,
                                     "IsHorizontalDistValid=1 IsSlopeDistValid=1 IsHorizontalAngleValid=0 "
                                     "MS_IsVerticalAngleValid=1"},
                               CaseC{0, false,
                                     "IsHorizontalDistValid=0 IsSlopeDistValid=0 IsHorizontalAngleValid=0 "
                                     "MS_IsVerticalAngleValid=0"}}) {
        TraceLinesC oTrace;
        SDI::TPSMeasDataC oMeas;
        oMeas.uFlags = oCase.uFlags;
        oMeas.nReturnCode = 3;
        EXPECT_EQ(HasTrackingAngles(oMeas), oCase.bTaken) << oCase.uFlags;
        if (oCase.bTaken) {
            EXPECT_TRUE(oTrace.m_aLines.empty());
            continue;
        }
        ASSERT_EQ(oTrace.m_aLines.size(), 2U) << oCase.uFlags;
        EXPECT_EQ(oTrace.m_aLines[0], "Meas Data invalid: (RetCode=3 isAngleAvailable=0)\n");
        EXPECT_EQ(oTrace.m_aLines[1], std::string("Meas Data invalid: (") + oCase.szFlags + ")\n");
    }
}

TEST(TrackingSamples, DistancesFollowFromTheSlopeDistanceInBothFaces)
{
    // Face 2: the zenith angle 2 pi - 1.2 has a negative sine, the horizontal distance is still 40 sin 1.2.
    SDI::TPSMeasDataC oMeas;
    oMeas.dV = 2.0 * M_PI - 1.2;
    oMeas.dSlopeDist = 40.0;
    EXPECT_NEAR(ToTrackingSample(oMeas).dHorizontal, 37.281563, 1e-6);

    // A predicted sample's slope distance is the one set; horizontal distance and height follow from it.
    SDI::TPSMeasDataC oLatest;
    oLatest.dV = 1.2;
    oLatest.dReflectorHeight = 1.5;
    oLatest.SetDistance(50.0, 1.6);
    const SDI::TPSMeasDataC oSent =
        FromTrackingSample(oLatest, {.dTime = 2.0, .dV = 1.2, .dSlope = 60.0, .dHorizontal = 55.922345}, true, 1.6);
    EXPECT_NEAR(oSent.dSlopeDist, 60.0, 1e-9);
    EXPECT_NEAR(oSent.dHorizDist, 55.922345, 1e-6);
    EXPECT_NEAR(oSent.dHeightDiff, 21.841465, 1e-6);
    EXPECT_EQ(oSent.dTime, 2.0);
}

} // namespace
} // namespace PLK
