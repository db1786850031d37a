// The tie-point check: its comparison, with expected values worked out by hand from the positions, and the reflector it
// measures with.
#include "AppBaseFixture.hpp"
#include "ODM_Application.hpp"
#include "ODM_Survey.hpp"
#include "PLK_Config.hpp"
#include "PLK_TiepointCheck.hpp"
#include "TPI_Sensor.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace PLK {
namespace {

constexpr double POS = 0.01;
constexpr double HGT = 0.01;
/// 0.01 gon.
constexpr double ORI = std::numbers::pi / 20000.0;

SDI::PositionC At(double dEast, double dNorth, double dHeight = 101.0)
{
    return SDI::PositionC::FromEastNorth(dEast, dNorth, dHeight);
}

TEST(TiepointCompare, StatusFollowsPositionHeightAndOrientation)
{
    struct CaseC {
        const char* szName;
        SDI::PositionC oMeasured;
        double dComputed;
        double dMeasuredAzimuth;
        int nStatus;
    };
    const SDI::PositionC oKnown = At(1000.0, 2100.0);
    const CaseC aoCases[] = {
        {"5 mm east", At(1000.005, 2100.0), 0.0, 0.00005, 1},
        {"20 mm east", At(1000.020, 2100.0), 0.0, 0.0002, 2},
        {"height 11 mm off", At(1000.0, 2100.0, 101.011), 0.0, 0.0, 2},
        {"height 11 mm below", At(1000.0, 2100.0, 100.989), 0.0, 0.0, 2},
        {"position right, orientation beyond", At(1000.0, 2100.0), 0.0, -ORI * 1.01, 2},
        {"orientation beyond on the other side", At(1000.0, 2100.0), 0.0, ORI * 1.01, 2},
        {"orientation just at the tolerance", At(1000.0, 2100.0), ORI, 0.0, 1},
        {"orientation across zero", At(1000.0, 2100.0), 2.0 * std::numbers::pi - ORI / 2.0, ORI / 2.0, 1},
    };
    for (const CaseC& oCase : aoCases) {
        const TiepointCheckResultC oResult =
            CompareTiepoint(oCase.oMeasured, oKnown, oCase.dComputed, oCase.dMeasuredAzimuth, POS, HGT, ORI);
        EXPECT_EQ(oResult.nStatus, oCase.nStatus) << oCase.szName;
        EXPECT_NEAR(oResult.dEast, oCase.oMeasured.dEast - 1000.0, 1e-12) << oCase.szName;
        EXPECT_NEAR(oResult.dHeight, oCase.oMeasured.dHeight - 101.0, 1e-12) << oCase.szName;
    }
}

TEST(TiepointCompare, TheOrientationIsComputedMinusMeasured)
{
    const TiepointCheckResultC oResult =
        CompareTiepoint(At(1000.005, 2100.0), At(1000.0, 2100.0), 0.0, std::atan2(0.005, 100.0), POS, HGT, ORI);
    EXPECT_NEAR(oResult.dOrientation, -0.00005, 1e-9);
    EXPECT_NEAR(oResult.dEast, 0.005, 1e-12);
}

TEST(TiepointCompare, WhatCannotBeComparedGivesNoResult)
{
    // Without a height the points are not compared: status 0 and no differences.
    const TiepointCheckResultC oNoHeight =
        CompareTiepoint(At(1000.005, 2100.0), At(1000.0, 2100.0, UNDEFINED), 0.0, 0.00005, POS, HGT, ORI);
    EXPECT_EQ(oNoHeight.nStatus, 0);
    EXPECT_EQ(oNoHeight.dEast, 0.0);
    EXPECT_NEAR(oNoHeight.dOrientation, -0.00005, 1e-12);
    // Without a direction to the tie point the status is 0 although the points agree.
    const TiepointCheckResultC oNoAzimuth =
        CompareTiepoint(At(1000.0, 2100.0), At(1000.0, 2100.0), std::nullopt, 0.0, POS, HGT, ORI);
    EXPECT_EQ(oNoAzimuth.nStatus, 0);
    EXPECT_EQ(oNoAzimuth.dOrientation, 0.0);
    const TiepointCheckResultC oNotFinite =
        CompareTiepoint(At(1000.0, 2100.0), At(1000.0, 2100.0), 0.0, UNDEFINED, POS, HGT, ORI);
    EXPECT_EQ(oNotFinite.nStatus, 0);
}

class TiepointCheck : public AppBaseFixtureC {};

/// A tie point taken from the set-up is measured with the reflector of the set-up's target, its height and its
/// constant, while the machine's prism is in use; a tie point chosen in the settings is measured with the machine's
/// prism as it is, constant 28.1 mm. When the check ends, the machine's prism is back.
TEST_F(TiepointCheck, MeasuresWithTheSetupsReflectorAndPutsTheMachinesBack)
{
    SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
    oSetup.strStationId = "S1";
    oSetup.oStation = SDI::PositionC::FromEastNorth(1000.0, 2000.0, 100.0);
    oSetup.dInstrumentHeight = 1.6;
    ASSERT_TRUE(TPI::Sensor()->SetSetup(oSetup));
    AddPoint("T1", 1030.0, 2040.0);
    SDI::TargetSettingsC oMachine = TPI::Sensor()->GetMeasConfig();
    oMachine.dReflectorHeight = 0.0;
    oMachine.dReflectorConstant = 0.0281;
    TPI::Sensor()->SetMeasConfig(oMachine);

    struct CaseC {
        TiepointInfoC oTiepoint;
        double dHeight;
        double dConstant;
    };
    const CaseC aoCases[] = {
        {{.nMode = TiepointInfoC::TM_FromSetup,
          .strPointId = "T1",
          .dReflectorHeight = 1.8,
          .dReflectorConstant = 0.0175},
         1.8,
         0.0175},
        {{.nMode = TiepointInfoC::TM_Chosen, .strPointId = "T1"}, 0.0, 0.0281},
    };
    for (const CaseC& oCase : aoCases) {
        ConfigModelC oConfig;
        oConfig.SetTiepoint(oCase.oTiepoint);
        bool bDone = false;
        {
            TiepointCheckC oCheck(oConfig, [&] { bDone = true; });
            ASSERT_TRUE(oCheck.Start(false)) << oCase.oTiepoint.nMode;
            EXPECT_EQ(TPI::Sensor()->GetMeasConfig().dReflectorHeight, oCase.dHeight) << oCase.oTiepoint.nMode;
            EXPECT_EQ(TPI::Sensor()->GetMeasConfig().dReflectorConstant, oCase.dConstant) << oCase.oTiepoint.nMode;
        }
        TPI::Sensor()->Stop();
        EXPECT_FALSE(bDone);
        EXPECT_EQ(TPI::Sensor()->GetMeasConfig().dReflectorHeight, 0.0);
        EXPECT_EQ(TPI::Sensor()->GetMeasConfig().dReflectorConstant, 0.0281);
    }
}

/// The newest set-up on a known backsight gives that backsight as the tie point, with the reflector height and the
/// constant of the shot that measured it there: a mini prism, 18 mm, 1.6 m up the pole. The set-up names its station
/// in another case than the job does, as point ids are matched without regard to case.
TEST_F(TiepointCheck, TheSetupGivesItsBacksightWithTheReflectorThatMeasuredIt)
{
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    SDI::SetupDataC oData;
    oData.strStationId = "k1";
    oData.oStation = SDI::PositionC::FromEastNorth(1000.0, 2000.0, 100.0);
    oData.dInstrumentHeight = 1.5;
    oData.eMethod = SDI::SetupDataC::SM_KnownBacksight;
    const ODM::SetupRefC oSetup = oJob.Add(ODM::DbSetupC{
        .oStation = AddPoint("K1", 1000.0, 2000.0), .oBacksight = AddPoint("T2", 1000.0, 2100.0), .oData = oData});
    const ODM::ApplicationRefC oApplication =
        oJob.Add(ODM::DbApplicationC{.nNumber = ODM::DbApplicationC::AT_SetupKnownBacksight, .oSetup = oSetup});
    const ODM::PointRefC oSight = oJob.Add(ODM::DbPointC{.strName = "T2",
                                                         .oPosition = SDI::PositionC::FromEastNorth(1000.0, 2100.0),
                                                         .eClass = ODM::PC_Measured,
                                                         .oApplication = oApplication});
    ODM::DbMeasurementC oShot{.oPoint = oSight, .oSetup = oSetup, .oApplication = oApplication};
    oShot.oData.SetAngles(0.0, std::numbers::pi / 2.0);
    oShot.oData.dReflectorHeight = 1.6;
    oShot.oData.dReflectorConstant = 0.018;
    oShot.oData.SetDistance(100.0, 1.5);
    oJob.Add(oShot);

    const TiepointInfoC oTiepoint = DeriveTiePointFromSetup(oJob, oData);
    EXPECT_EQ(oTiepoint.nMode, TiepointInfoC::TM_FromSetup);
    EXPECT_EQ(oTiepoint.strPointId, StringC("T2"));
    EXPECT_EQ(oTiepoint.dReflectorHeight, 1.6);
    EXPECT_EQ(oTiepoint.dReflectorConstant, 0.018);
}

} // namespace
} // namespace PLK
