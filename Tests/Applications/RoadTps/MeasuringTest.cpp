#include "Config/KVX_InfoPageConfig.hpp"
#include "KVX_Build.hpp"
#include "KVX_MeasController.hpp"
#include "KVX_PositionTps.hpp"
#include "KVX_TpsRoadConfig.hpp"
#include "KVX_TpsRoadModel.hpp"
#include "Lines/KVX_CentrelineLines.hpp"
#include "Lines/KVX_InfoLines.hpp"
#include "MAT_Angle.hpp"
#include "Map/KVX_RoadMapMeasController.hpp"
#include "Map/QAF_MapStyle.hpp"
#include "Measure/KVX_PlotDeltaValueCtrl.hpp"
#include "Measure/KVX_RoadGuide.hpp"
#include "Measure/KVX_RoadTabbedDialog.hpp"
#include "Methods/KVX_SetoutStringline.hpp"
#include "RoadFixture.hpp"
#include "SDI_Conversion.hpp"
#include "Shell/KVX_Application.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "Start/QAF_ComboLineFactory.hpp"

namespace KVX {
namespace {

using SettingsT = RoadConfigModelC;

/// The measuring screen of the total station, which stands at E 1000, N 2040.
class MeasuringTest : public RoadFixtureC {
protected:
    MeasuringTest()
    {
        TPI::InstrumentSetupC oSetup;
        oSetup.Get();
        oSetup.oStation = SDI::PositionC::FromEastNorth(1000, 2040, 50);
        oSetup.Activate();

        ConfigContainerC::Instance()->DestroyConfig(ODM::DbApplicationC::AT_Corvane);
        ConfigContainerC::Instance()->AddConfig(std::make_unique<TpsRoadConfigC>());
        ActiveConfig().GetJobConfig()->SetJobName("Road");
        EXPECT_TRUE(ActiveConfig().GetJobConfig()->Open());
        ModelManagerC::Instance()->RemoveModel(MODEL_Road);
        ModelManagerC::Instance()->AddModel(new TpsRoadModelC, MODEL_Road);
    }

    ~MeasuringTest() override { Desktop().Shutdown(); }

    /// On R, at chainage 150.
    SetoutModelC& StartStaking(int nMethodId = SO_StakeStringline)
    {
        SetoutModelC& oModel = Begin(nMethodId);
        Select("R", LINE_Mid);
        Stake(150);
        m_poScreen = &Start<MeasControllerC>();
        return oModel;
    }

    void Shoot(const GMP::Point3DC& oPoint, SDI::TPSMeasDataC::KindT eKind = SDI::TPSMeasDataC::MK_None) const
    {
        SDI::TPSMeasDataC oMeas;
        oMeas.eKind = eKind;
        oMeas.SetAngles(1.0, 1.5);
        oMeas.SetDistance(30.0, 0.0);
        m_poScreen->GetSurveyModel()->SetMeasurement(oMeas, SDI::FromGeoPoint(oPoint));
    }

    void ShowPage(int nPageId) const
    {
        m_poScreen->SetActivePage(m_poScreen->GetTabbedDialog()->GetPageIndex(nPageId));
    }

    static std::vector<std::string> Labels()
    {
        std::vector<std::string> astrLabels;
        for (const GUI::ScreenControlC& oCtrl : Desktop().BuildScreen().oControls)
            if (!oCtrl.strLabel.empty())
                astrLabels.push_back(oCtrl.strLabel);
        return astrLabels;
    }

    static bool HasKey(const std::string& strLabel)
    {
        return std::ranges::count(Desktop().BuildScreen().oKeys, strLabel, &GUI::ScreenKeyC::strLabel) > 0;
    }

    MeasControllerC* m_poScreen = nullptr;
};

TEST_F(MeasuringTest, EveryValueOnOfferForAnInfoPageHasALine)
{
    StartStaking();
    Desktop().Shutdown();
    for (const auto& poMethod : ActiveConfig().GetSetoutMethodContainer()->GetSetoutMethods()) {
        Begin(poMethod->GetMethodId());
        const auto poOffer = poMethod->GetInfoPageConfig()->CreateComboLine(0);
        for (const GUI::ChoiceC& oItem : poOffer->GetComboBoxInputCtrl()->GetItems()) {
            const auto poLine = CreateInfoLine(oItem.nId);
            EXPECT_EQ(poLine == nullptr, oItem.nId <= QAF::SMC_TYP_LineSpaceHalf) << oItem.strText;
            if (auto* poItemLine = dynamic_cast<RoadComboLineC*>(poLine.get()))
                poItemLine->Refresh();
            EXPECT_TRUE(TakeAssertions().empty()) << poMethod->GetMethodId() << ": " << oItem.strText;
        }
    }
}

TEST_F(MeasuringTest, TheSecondTerrainModelComesAndGoesBehindInfoLinesWithGaps)
{
    StartStaking();
    InfoPageConfigC& oConfig = *ActiveMethod()->GetInfoPageConfig();
    for (std::size_t nLine = 0; nLine < oConfig.LINE_COUNT; ++nLine)
        oConfig.SetInfoLineId(nLine, nLine == 0 ? MVI_ActHosPntCtl : nLine == 2 ? MVI_ActSta : 0);
    ShowPage(DLG_MeasInfo);

    oConfig.GetSubject().Notify(EV_SecondDtm, 1);
    oConfig.GetSubject().Notify(EV_SecondDtm, 1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Centreline offset", "Chainage", "Height above second terrain",
                                                  "Second terrain height", "Second terrain model"}));
    oConfig.GetSubject().Notify(EV_SecondDtm, 0);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Centreline offset", "Chainage"}));

    // What the surveyor has chosen for the terrain check, in that order; a line that is not of the terrain is left out.
    InfoPageConfigC& oCheck =
        *ActiveConfig().GetSetoutMethodContainer()->GetSetoutMethod(SO_CheckDTM)->GetInfoPageConfig();
    for (std::size_t nLine = 0; nLine < oCheck.LINE_COUNT; ++nLine)
        ASSERT_TRUE(oCheck.SetInfoLineId(nLine, nLine == 0   ? MVI_NamDtm
                                                : nLine == 1 ? MVI_ActHgt
                                                : nLine == 3 ? MVI_ActHgtDtm
                                                             : 0));
    ASSERT_TRUE(oCheck.StoreInfoMask());
    oConfig.GetSubject().Notify(EV_SecondDtm, 1);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Centreline offset", "Chainage", "Second terrain model",
                                                  "Second terrain height"}));
}

// The lines of the second line lead the Info page while it is projected, except for the terrain check, which
// follows no line.
TEST_F(MeasuringTest, TheTerrainCheckShowsNoSecondLine)
{
    const ODM::DbDatabaseInfoC oInfo = AddJob("Site", CPI::MD_Local, ODM::DbJobC::JSK_Terrain);
    ASSERT_TRUE(QAF::AppSystemInfoC::Instance()->SetDatabase(oInfo, QAF::AppSystemInfoC::JM_DtmJob));
    JobSelectionInfoC::Instance()->SetUseDTMJob(true);
    const auto NamesSecondLine = [this](int nMethodId) {
        Desktop().Shutdown();
        if (nMethodId == SO_CheckDTM) {
            Begin(nMethodId);
            m_poScreen = &Start<MeasControllerC>();
        } else {
            StartStaking(nMethodId);
        }
        ActiveWizard().SetProj2ndLine(true);
        ShowPage(DLG_MeasInfo);
        return std::ranges::count(Labels(), std::string("Second line")) > 0;
    };
    EXPECT_TRUE(NamesSecondLine(SO_StakeStringline));
    EXPECT_FALSE(NamesSecondLine(SO_CheckDTM));
}

// The road runs from chainage 100 to 300: a chainage typed beyond either end is refused with the range, and kept out.
TEST_F(MeasuringTest, AChainageTypedBeyondEitherEndOfTheRoadIsRefused)
{
    const SetoutModelC& oModel = StartStaking();
    TakeMessages();
    for (const char* szBeyond : {"95", "305"}) {
        Set("Chainage to stake", szBeyond);
        EXPECT_EQ(TakeMessages(), std::vector{6603}) << szBeyond;
        EXPECT_NEAR(oModel.GetChainage(MVI_DefSta).GetDbl(), 150, 1e-9) << szBeyond;
    }
    Set("Chainage to stake", "105");
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_NEAR(oModel.GetChainage(MVI_DefSta).GetDbl(), 105, 1e-9);
}

TEST_F(MeasuringTest, LinesShowAndTakeLengthsWithTheScaleFactor)
{
    ActiveSettings().SetItemVal(SettingsT::MI_bApplyScaleFactor, true);
    ActiveSettings().SetItemVal(SettingsT::MI_dScaleFactor, 0.9996);
    const SetoutModelC& oModel = StartStaking();
    EXPECT_EQ(Line("Chainage to stake").strValue, "149.980");
    Set("Chainage to stake", "150");
    EXPECT_NEAR(oModel.GetChainage(MVI_DefSta).GetDbl(), 150.020008, 1e-6);

    ShowPage(DLG_MeasOffsets);
    Set("Stake offset", "9.996");
    Set("Stake height offset", "9.996");
    EXPECT_NEAR(Item(MVI_DefHosStkRef), 10.0, 1e-9);
    EXPECT_NEAR(Item(MVI_DefVosStkRef), 9.996, 1e-9);
}

// A chainage that the definition hands over, as one picked on its map, starts the grid of increments as if typed.
TEST_F(MeasuringTest, TheChainageFromTheDefinitionStartsTheGridOfIncrements)
{
    SetoutModelC& oModel = Begin(SO_StakeStringline);
    Select("R", LINE_Mid);
    Stake(150);
    oModel.SetDouble(MVI_DefStaInc, 20.0);
    oModel.SetChainage(MVI_DefSta, ActiveCentreline()->GetChainage(53));
    ActiveMethod()->ComputeDesignPoint(true);
    m_poScreen = &Start<MeasControllerC>();
    ASSERT_TRUE(ActiveMethod()->DefineDesignPoint());
    EXPECT_NEAR(oModel.GetChainage(MVI_DefSta).GetDbl(), 173, 1e-9);

    // Back on the screen with the chainage where the step left it, the grid still starts at the one typed.
    Desktop().Shutdown();
    oModel.SetDouble(MVI_DefStaInc, 15.0);
    m_poScreen = &Start<MeasControllerC>();
    ASSERT_TRUE(ActiveMethod()->DefineDesignPoint());
    EXPECT_NEAR(oModel.GetChainage(MVI_DefSta).GetDbl(), 183, 1e-9);
}

// The offset to go is on the ground: 0.5 to the left of the design is 0.25 at the factor 0.5.
TEST_F(MeasuringTest, TheOffsetToGoIsOnTheGround)
{
    StartStaking();
    ActiveSettings().SetItemVal(SettingsT::MI_bApplyScaleFactor, true);
    ActiveSettings().SetItemVal(SettingsT::MI_dScaleFactor, 0.5);
    DelValTwoComboLineC oAcross;
    Shoot(At(152, 4, 0));
    EXPECT_EQ(oAcross.GetLabel() + " " + oAcross.GetString(), "Offset to go -0.250");
}

// The element line names the element of the centreline at the pole: the straight road is one straight.
TEST_F(MeasuringTest, TheElementLineNamesTheCentrelinesElement)
{
    StartStaking();
    ActTypCtlComboLineC oElement;
    EXPECT_EQ(oElement.GetString(), "");
    Shoot(At(152, 4, 0));
    EXPECT_EQ(oElement.GetString(), "Straight");
}

TEST_F(MeasuringTest, DeltaLinesFollowTheStakeMode)
{
    SetoutModelC& oModel = StartStaking();
    DelValOneComboLineC oFirst;
    DelValThreeComboLineC oThird;
    const auto Shown = [&] { return oFirst.GetLabel() + " " + oFirst.GetString(); };
    const auto ShownHeight = [&] { return oThird.GetLabel() + " " + oThird.GetString(); };
    Shoot(At(152, 3.5, 0));
    EXPECT_EQ(Shown(), "Chainage to go -2.000");
    EXPECT_EQ(ShownHeight(), "Height to go -0.105");

    // Where the label gives the sense, the value is a magnitude, as on the bull's-eye.
    ActiveSettings().SetItemVal(SettingsT::MI_nStakeModeType, STAKE_Orthogonal);
    ActiveSettings().GetSubject().Notify(EV_StakeMode);
    EXPECT_EQ(Shown(), "Back 2.000");
    EXPECT_EQ(ShownHeight(), "Cut 0.105");
    Shoot(At(152, 3.5, -0.2));
    EXPECT_EQ(ShownHeight(), "Fill 0.095");
    // A pole without a height has none to go either way: the line keeps the caption of a cut, and shows no value.
    const GMP::Point3DC oPlan = At(152, 3.5, 0);
    Shoot({oPlan.GetX(), oPlan.GetY(), UNDEFINED});
    EXPECT_EQ(ShownHeight(), "Cut ");
    Shoot(At(152, 3.5, 0));

    // From the station at E 1000, N 2040 the pole at E 1034, N 2039.5 looks 1.176 beyond the point and 1.617 to its
    // left; facing the station, the point is ahead and to the left. The bull's-eye faces from the station to the point
    // at E 1032.8, N 2037.9, or from the point to the station. The point is nearer the station than the pole is.
    DelValTwoComboLineC oSecond;
    const auto ShownAcross = [&] { return oSecond.GetLabel() + " " + oSecond.GetString(); };
    const double dNearer = std::hypot(34.0, 0.5) - std::hypot(32.8, 2.1);
    // The pole's place seen from the point: the turn from the pole to the point, from the station, taken the way
    // the guide faces.
    const double dTurn = std::atan2(32.8, -2.1) - std::atan2(34.0, -0.5);
    for (const auto& [eOrientation, strAlong, strAcross, dFacing, dAhead, dSign] :
         {std::tuple{ORIENTATE_FromStation, "Back 1.176", "Right 1.617", std::atan2(32.8, -2.1), -dNearer, 1.0},
          std::tuple{ORIENTATE_ToStation, "Forward 1.176", "Left 1.617", std::atan2(-32.8, 2.1), dNearer, -1.0}}) {
        ActiveSettings().SetItemVal(SettingsT::MI_nTPSOrientateType, eOrientation);
        ActiveSettings().GetSubject().Notify(EV_Orientation);
        Shoot(At(152, 3.5, 0));
        oSecond.Refresh();
        EXPECT_EQ(Shown(), strAlong);
        EXPECT_EQ(ShownAcross(), strAcross);
        EXPECT_NEAR(std::remainder(oModel.GetDouble(MVI_BlsDirOri).GetDbl() - dFacing, 2.0 * MAT::PI), 0.0, 1e-9)
            << eOrientation;
        EXPECT_NEAR(oModel.GetDouble(MVI_BlsDstPnt).GetDbl(), dAhead, 1e-9) << eOrientation;
        EXPECT_NEAR(oModel.GetDouble(MVI_BlsValAlg).GetDbl(),
                    std::hypot(34.0, 0.5) * std::cos(dTurn) - std::hypot(32.8, 2.1), 1e-9);
        EXPECT_NEAR(oModel.GetDouble(MVI_BlsValAcr).GetDbl(), -dSign * std::hypot(34.0, 0.5) * std::sin(dTurn), 1e-9);
    }
    ActiveSettings().SetItemVal(SettingsT::MI_nTPSOrientateType, ORIENTATE_Alignment);

    oModel.SetDouble(MVI_BlsAngPnt, 170 * MAT::PI / 200);
    ActiveSettings().SetItemVal(SettingsT::MI_nStakeModeType, STAKE_Polar);
    ActiveSettings().GetSubject().Notify(EV_StakeMode);
    EXPECT_EQ(Shown(), "Turn 30.000");
    // Folded, a point behind on the other side keeps its side: -170 reads -30.
    oModel.SetDouble(MVI_BlsAngPnt, -170 * MAT::PI / 200);
    oFirst.Refresh();
    EXPECT_EQ(Shown(), "Turn -30.000");
    oModel.SetDouble(MVI_BlsAngPnt, 170 * MAT::PI / 200);

    // Only guidance along the line folds a point behind the surveyor forward; facing north, the turn is the bearing
    // of the way to the point.
    for (const OrientationT eOrientation : {ORIENTATE_FromStation, ORIENTATE_ToStation}) {
        ActiveSettings().SetItemVal(SettingsT::MI_nTPSOrientateType, eOrientation);
        ActiveSettings().GetSubject().Notify(EV_Orientation);
        EXPECT_EQ(Shown(), "Turn 170.000") << eOrientation;
    }
    ActiveSettings().SetItemVal(SettingsT::MI_nTPSOrientateType, ORIENTATE_North);
    oModel.SetDouble(MVI_ActDirPntDefPnt, 130 * MAT::PI / 200);
    oFirst.Refresh();
    EXPECT_EQ(Shown(), "Turn 130.000");
}

// A layer's offset from the centreline depends on its switch, which depends on the offsets: it stands a level deeper.
TEST_F(MeasuringTest, TheLayersOffsetStandsUnderItsSwitch)
{
    StartStaking(SO_StakeLayer);
    ShowPage(DLG_MeasOffsets);
    const int nLevel = Line("Stake at a fixed offset").nIndent;
    EXPECT_GT(nLevel, Line("Apply offsets").nIndent);
    EXPECT_EQ(Line("Stake offset from centreline").nIndent, 2 * nLevel);
}

// A layer has no way along to show but a chainage to go: in the other stake modes its first delta line is off.
TEST_F(MeasuringTest, TheFirstDeltaLineOfALayerIsOnlyForTheChainageToGo)
{
    const struct {
        int nMethodId;
        StakeModeT eMode;
        GUI::ScreenControlC::AccessT eAccess;
    } aoCases[] = {{SO_StakeLayer, STAKE_ChainOffset, GUI::ScreenControlC::CA_ReadOnly},
                   {SO_StakeLayer, STAKE_Orthogonal, GUI::ScreenControlC::CA_Disabled},
                   {SO_StakeLayer, STAKE_Polar, GUI::ScreenControlC::CA_Disabled},
                   {SO_StakeStringline, STAKE_Orthogonal, GUI::ScreenControlC::CA_ReadOnly}};
    for (const auto& oCase : aoCases) {
        StartStaking(oCase.nMethodId);
        DelValOneComboLineC oFirst;
        ActiveSettings().SetItemVal(SettingsT::MI_nStakeModeType, oCase.eMode);
        ActiveSettings().GetSubject().Notify(EV_StakeMode);
        GUI::ScreenControlC oCtrl;
        oFirst.Describe(oCtrl);
        EXPECT_EQ(oCtrl.eAccess, oCase.eAccess) << oCase.nMethodId << " " << oCase.eMode;
        Desktop().Shutdown();
    }
}

// A warning is shown for the first position of a stream only. A new distance, tracked or measured, goes on the stream;
// a position that keeps the last distance goes on it only when every update counts, not only those with a distance.
TEST_F(MeasuringTest, APositionWithoutANewDistanceIsWarnedAgainWhenOnlyDistancesUpdate)
{
    StartStaking();
    // The shift covers chainages 0 to 100 only: the pole at chainage 250 is outside it.
    ActiveWizard().GetShiftHoriz() = {.m_bApply = true,
                                      .m_eKind = SHIFT_Linear,
                                      .m_oChainageBegin = ActiveCentreline()->GetChainage(0.0),
                                      .m_oChainageEnd = ActiveCentreline()->GetChainage(100.0),
                                      .m_dShiftEnd = 1.0};
    const auto Warned = [&](SDI::TPSMeasDataC::KindT eKind) {
        Shoot(At(250, 3.5, -0.105), eKind);
        return !TakeMessages().empty();
    };
    for (const bool bOnlyWithDistance : {true, false}) {
        SCOPED_TRACE(bOnlyWithDistance);
        ActiveSettings().SetItemVal(SettingsT::MI_bUpdateOnlyIsDistance, bOnlyWithDistance);
        Warned(SDI::TPSMeasDataC::MK_Distance);
        EXPECT_FALSE(Warned(SDI::TPSMeasDataC::MK_Tracked));
        EXPECT_EQ(Warned(SDI::TPSMeasDataC::MK_Angles), bOnlyWithDistance);
        EXPECT_FALSE(Warned(SDI::TPSMeasDataC::MK_Distance));
    }
}

TEST_F(MeasuringTest, TheStripBelowTheMapNamesTheSideAsTheSurveyorWalks)
{
    SetoutModelC& oModel = StartStaking();
    PlotDeltaValueCtrlC oStrip;
    const auto Shown = [&] {
        GUI::ScreenControlC oCtrl;
        oStrip.Describe(oCtrl);
        std::string strText;
        for (const GUI::ScreenValueC& oValue : oCtrl.oValues)
            strText += oValue.strLabel + " " + oValue.strValue + "; ";
        return strText;
    };
    Shoot(At(152, 4, 0));
    EXPECT_EQ(Shown(), "Chainage to go -2.000; Left 0.500; Cut 0.105; ");
    oModel.SetDouble(MVI_DefStaInc, -10.0);
    oModel.GetNotifier().Notify(MVI_DefStaInc);
    EXPECT_EQ(Shown(), "Chainage to go -2.000; Right 0.500; Cut 0.105; ");

    // What prints as zero has no side, as on the bull's-eye.
    oModel.SetDouble(MVI_DefStaInc, 10.0);
    Shoot(At(152, 3.5004, -0.1046));
    EXPECT_EQ(Shown(), "Chainage to go -2.000; Right 0.000; Fill 0.000; ");

    // With a scale factor both lengths to go are those on the ground: 2 × 0.9996 along, 0.5 × 0.9996 across.
    ActiveSettings().SetItemVal(SettingsT::MI_bApplyScaleFactor, true);
    ActiveSettings().SetItemVal(SettingsT::MI_dScaleFactor, 0.9996);
    Shoot(At(152, 4, 0));
    EXPECT_EQ(Shown(), "Chainage to go -1.999; Left 0.500; Cut 0.105; ");

    // The strip's value at that place, with its label, for the pole at chainage 152, 4 right, staked by that method.
    const auto fnStripValue = [this](int nMethodId, std::size_t nValue) {
        StartStaking(nMethodId);
        PlotDeltaValueCtrlC oStrip;
        Shoot(At(152, 4, 0));
        GUI::ScreenControlC oCtrl;
        oStrip.Describe(oCtrl);
        EXPECT_EQ(oCtrl.oValues.size(), 3u);
        return oCtrl.oValues.size() > nValue ? oCtrl.oValues[nValue].strLabel + " " + oCtrl.oValues[nValue].strValue
                                             : std::string();
    };
    // A layer staked where the pole stands shows the offset from CL, also on the ground: 4 × 0.9996.
    EXPECT_EQ(fnStripValue(SO_StakeLayer, 1), "Centreline offset 3.998");
    // A check has no chainage to go: it shows the pole's chainage on the ground, 100 + 52 × 0.9996.
    EXPECT_EQ(fnStripValue(SO_CheckStringline, 0), "Chainage 151.979");
}

// Staked against the chainage, only the alignment's view turns round: to the north, 1 m short of the point is 1 m
// ahead.
TEST_F(MeasuringTest, OnlyTheAlignmentTurnsRoundAgainstTheChainage)
{
    ActiveSettings().SetItemVal(SettingsT::MI_nTPSOrientateType, ORIENTATE_North);
    SetoutModelC& oModel = StartStaking();
    oModel.SetDouble(MVI_DefStaInc, -20.0);
    const GMP::Point3DC oPoint = At(150, 3.5, -0.105);
    Shoot({oPoint.GetX(), oPoint.GetY() - 1.0, oPoint.GetZ()});
    QAF::GuidanceC oGuidance;
    RoadGuideC oGuide(oGuidance);
    oGuide.Update();
    EXPECT_NEAR(oGuidance.GetDifferences().dInOut, 1.0, 1e-9);
    EXPECT_NEAR(oGuidance.GetDifferences().dLeftRight, 0.0, 1e-9);
}

// A check has no chainage to stake: the box of chainage and offset is met only where the alignment leads across to the
// design at the pole's chainage, here on R itself.
TEST_F(MeasuringTest, WithoutAChainageToStakeOnlyTheAlignmentMeetsTheBox)
{
    ActiveSettings().SetItemVal(SettingsT::MI_bQualityCheck, true);
    ActiveSettings().SetItemVal(SettingsT::MI_nQualityCheckType, QUAL_ChOff);
    ActiveSettings().SetItemVal(SettingsT::MI_nTPSOrientateType, ORIENTATE_North);
    Begin(SO_CheckStringline);
    Select("R", LINE_Mid);
    m_poScreen = &Start<MeasControllerC>();
    Shoot(At(150, 3.5, -0.105));
    QAF::GuidanceC oGuidance;
    RoadGuideC oGuide(oGuidance);
    oGuide.Update();
    EXPECT_FALSE(oGuidance.IsInPlanTolerance());

    ActiveSettings().SetItemVal(SettingsT::MI_nTPSOrientateType, ORIENTATE_Alignment);
    ActiveSettings().GetSubject().Notify(EV_SettingsConfirmed);
    oGuide.Update();
    EXPECT_TRUE(oGuidance.IsInPlanTolerance());
    EXPECT_NEAR(oGuidance.GetDifferences().dPlanDistance, 0.0, 1e-6);
}

// Within half a metre the bull's-eye shows rings in place of the arrow and its distance to go, unless the surveyor has
// switched that off. The pole stands 1 and then 0.3 short of the point.
// With every layer on the map, the section of another layer is drawn in the colour of other layers, green, and the
// layer staked in its own, black.
TEST_F(MeasuringTest, TheSectionOfAnotherLayerIsDrawnInTheOtherLayersColour)
{
    // Side: S, 10 right of CL, and T, 4 further right, both level with CL.
    const ODM::LayerRefC oSide = m_oRoadJob.Add(ODM::DbLayerC{"Side"});
    const ODM::FeatureRefC oS = AddFeature(m_oRoadJob, "S", Through({At(100, 10, 0), At(300, 10, 0)}));
    ODM::SetStationing(oS, {ODM::ToStation(100)});
    oSide.AddLine(oS, ODM::DbLayerLineC::LF_Centreline);
    oSide.AddLine(AddFeature(m_oRoadJob, "T", Through({At(100, 14, 0), At(300, 14, 0)})), 0);
    StartStaking();
    ShowPage(DLG_MeasMap);
    // The colours of the section's edges, which the map draws 2 wide: 2.5 on the screen, unlike its scale bar.
    const auto EdgeColours = [] {
        std::vector<GUI::ColourC> aoColours;
        for (const GUI::ScreenControlC& oCtrl : Desktop().BuildScreen().oControls)
            for (const GUI::ShapeC& oShape : oCtrl.oDrawing.oCanvas.GetShapes())
                if (oShape.eKind == GUI::ShapeC::SK_Polyline && oShape.oPen.dWidth == 2.5)
                    aoColours.push_back(oShape.oPen.oColour);
        return aoColours;
    };
    Shoot(At(152, 4, 0));
    EXPECT_EQ(EdgeColours(), std::vector(2, GUI::COLOUR_BLACK)) << "L to CL, CL to R";

    ActiveSettings().SetMapFlag(true);
    ActiveSettings().GetSubject().Notify(EV_AllLayers);
    Shoot(At(152, 4, 0));
    EXPECT_EQ(EdgeColours(), (std::vector{GUI::COLOUR_GREEN, GUI::COLOUR_BLACK, GUI::COLOUR_BLACK}))
        << "S to T, drawn first, then L to CL and CL to R";
}

TEST_F(MeasuringTest, TheBullsEyeRingsTheLastHalfMetreOnlyWhileThatIsOn)
{
    StartStaking();
    ShowPage(DLG_MeasStake);
    const auto ShowsDistanceToGo = [] {
        for (const GUI::ScreenControlC& oCtrl : Desktop().BuildScreen().oControls)
            for (const GUI::ShapeC& oShape : oCtrl.oDrawing.oCanvas.GetShapes())
                if (oShape.strText.ends_with(" to go"))
                    return true;
        return false;
    };
    Shoot(At(149, 3.5, -0.105));
    EXPECT_TRUE(ShowsDistanceToGo());
    Shoot(At(149.7, 3.5, -0.105));
    EXPECT_FALSE(ShowsDistanceToGo());

    ActiveSettings().SetItemVal(SettingsT::MI_bBullsEyeNearestHalfMeter, false);
    ActiveSettings().GetSubject().Notify(EV_SettingsConfirmed);
    Shoot(At(149.7, 3.5, -0.105));
    EXPECT_TRUE(ShowsDistanceToGo());
}

// The position alone draws its circle too: the pole 12 mm past the point and 18 mm in from R, 21.6 mm off it, lies
// inside a circle of 25 mm.
TEST_F(MeasuringTest, ThePositionAloneIsCheckedInsideItsCircle)
{
    ActiveSettings().SetItemVal(SettingsT::MI_bQualityCheck, true);
    ActiveSettings().SetItemVal(SettingsT::MI_nQualityCheckType, QUAL_Pos);
    ActiveSettings().SetItemVal(SettingsT::MI_dPositionLimit, 0.025);
    StartStaking();
    Shoot(At(150.012, 3.482, -0.105));
    QAF::GuidanceC oGuidance;
    RoadGuideC oGuide(oGuidance);
    oGuide.Update();
    EXPECT_TRUE(oGuidance.IsInPlanTolerance());
}

// Limits of 15 mm along and 20 mm across, 20 mm round, and from 10 mm below the design to 20 mm above it. The pole
// stands 12 mm past the point and 18 mm in from R: inside the box (and outside it were the limits swapped), outside the
// circle (21.6 mm). One height is 18 mm above the design, the other 8 mm below it.
TEST_F(MeasuringTest, TheBullsEyeDrawsTheToleranceOfTheCheckThatIsChosen)
{
    ActiveSettings().SetItemVal(SettingsT::MI_dChainageLimit, 0.015);
    ActiveSettings().SetItemVal(SettingsT::MI_dOffsetLimit, 0.020);
    ActiveSettings().SetItemVal(SettingsT::MI_dPositionLimit, 0.020);
    ActiveSettings().SetItemVal(SettingsT::MI_dHeightLimitUp, 0.020);
    ActiveSettings().SetItemVal(SettingsT::MI_dHeightLimitDown, -0.010);
    StartStaking();

    const struct {
        bool bCheck;
        int nType;
        double dAbove;
        bool bInPlan;
        bool bInHeight;
    } CASES[] = {
        {true, QUAL_ChOffHt, 0.018, true, true}, {true, QUAL_ChOffHt, -0.008, true, true},
        {true, QUAL_ChOff, 0.018, true, false},  {true, QUAL_PosHt, 0.018, false, true},
        {true, QUAL_PosHt, -0.008, false, true}, {true, QUAL_Pos, 0.018, false, false},
        {true, QUAL_Ht, -0.008, false, true},    {true, QUAL_Ht, 0.025, false, false},
        {true, QUAL_Ht, -0.012, false, false},   {false, QUAL_ChOffHt, 0.018, false, false},
    };
    for (const auto& oCase : CASES) {
        ActiveSettings().SetItemVal(SettingsT::MI_bQualityCheck, oCase.bCheck);
        ActiveSettings().SetItemVal(SettingsT::MI_nQualityCheckType, oCase.nType);
        // The height is that of the line where the pole stands.
        Shoot(At(150.012, 3.482, -0.105 + oCase.dAbove));
        QAF::GuidanceC oGuidance;
        RoadGuideC oGuide(oGuidance);
        oGuide.Update();
        EXPECT_EQ(oGuidance.IsInPlanTolerance(), oCase.bInPlan) << oCase.nType << " " << oCase.dAbove;
        EXPECT_EQ(oGuidance.IsInHeightTolerance(), oCase.bInHeight) << oCase.nType << " " << oCase.dAbove;
        EXPECT_NEAR(oGuidance.GetDifferences().dHeight, -oCase.dAbove, 1e-9);
    }

    // A guide that stays on takes the limits that the settings confirm: 12 mm past the point is beyond 10 mm.
    ActiveSettings().SetItemVal(SettingsT::MI_bQualityCheck, true);
    ActiveSettings().SetItemVal(SettingsT::MI_nQualityCheckType, QUAL_ChOffHt);
    Shoot(At(150.012, 3.482, -0.105));
    QAF::GuidanceC oGuidance;
    RoadGuideC oGuide(oGuidance);
    oGuide.Update();
    EXPECT_TRUE(oGuidance.IsInPlanTolerance());
    ActiveSettings().SetItemVal(SettingsT::MI_dChainageLimit, 0.010);
    ActiveSettings().GetSubject().Notify(EV_SettingsConfirmed);
    oGuide.Update();
    EXPECT_FALSE(oGuidance.IsInPlanTolerance());

    // With a scale factor the limits are on the ground, as the quality check has them: 10.003 mm on the grid is less,
    // along as across (20.003 mm in from R). Turned to the alignment, the lengths to go are those on the ground too.
    ActiveSettings().SetItemVal(SettingsT::MI_bApplyScaleFactor, true);
    ActiveSettings().SetItemVal(SettingsT::MI_dScaleFactor, 0.9996);
    ActiveSettings().SetItemVal(SettingsT::MI_nTPSOrientateType, ORIENTATE_Alignment);
    ActiveSettings().GetSubject().Notify(EV_SettingsConfirmed);
    for (const GMP::Point3DC& oPole : {At(150.010003, 3.482, -0.105), At(150.008, 3.479997, -0.105)}) {
        Shoot(oPole);
        oGuide.Update();
        EXPECT_TRUE(oGuidance.IsInPlanTolerance()) << oPole.GetX();
        SetoutModelC::ToleranceTextsT aTexts;
        EXPECT_TRUE(ActiveSetoutModel()->CheckTolerance(aTexts));
        EXPECT_EQ(aTexts, SetoutModelC::ToleranceTextsT{});
    }
    EXPECT_NEAR(oGuidance.GetDifferences().dInOut, -0.008 * 0.9996, 1e-9);
    EXPECT_NEAR(oGuidance.GetDifferences().dLeftRight, 0.020003 * 0.9996, 1e-9);
}

TEST_F(MeasuringTest, AStartFromAnotherApplicationTakesTheTerrainModelThatItNames)
{
    RequestSlopeOverFormation();
    ModelManagerC::Instance()->RemoveModel(MODEL_Road);
    GUI::StartApplication(std::make_unique<RoadApplicationC>());
    Desktop().Settle();
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Define manual slope");
    ASSERT_EQ(ActiveWizard().GetDTMCount(), 3u);
    EXPECT_EQ(ActiveWizard().GetSelectedDTMIndex(), 1u);
}

TEST_F(MeasuringTest, BackFirstLeavesThePlacingOfAReferencePeg)
{
    const struct {
        int nFlag;
        ExtraT eExtra;
        const char* szTitle;
    } aoPegs[] = {{MVI_ApplyPeg, EXTRA_ReferencePeg, "Place reference peg"},
                  {MVI_ApplySrfPeg, EXTRA_SurfaceRefPeg, "Place surface reference peg"}};
    for (const auto& oPeg : aoPegs) {
        SCOPED_TRACE(oPeg.szTitle);
        SetoutModelC& oModel = StartStaking(SO_StakeManualSlope);
        oModel.SetBool(oPeg.nFlag, true);
        GUI::GetActiveApplication()->GetSubject().Notify(CMD_ID_DO_NOTHING + oPeg.eExtra, GUI::EC_KEY_CONT);
        EXPECT_EQ(Desktop().BuildScreen().strTitle, oPeg.szTitle);
        EXPECT_FALSE(HasKey("Next") || HasKey("Config"));
        EXPECT_NE(Line("Chainage to stake").eAccess, GUI::ScreenControlC::CA_Editable);

        Back();
        EXPECT_FALSE(oModel.GetBool(oPeg.nFlag));
        EXPECT_EQ(Desktop().BuildScreen().strTitle, "Stake manual slope");
        EXPECT_TRUE(HasKey("Next") && HasKey("Config"));
        Desktop().Shutdown();
    }
}

TEST_F(MeasuringTest, TheSelfTestLeavesTheMeasuredPositionAsItWas)
{
    ActiveSettings().SetItemVal(SettingsT::MI_bExtendLine, false);
    StartStaking();
    RunTimingSelfTest();
    EXPECT_TRUE(IsUndefined(Item(MVI_ActHosPntCtl)));

    Shoot(At(152, 4, 0));
    dynamic_cast<RoadTabbedDialogC&>(*m_poScreen->GetTabbedDialog()).PreviousPage();
    EXPECT_EQ(m_poScreen->GetActivePage(), m_poScreen->GetPageCount() - 1);
    EXPECT_NEAR(Item(MVI_ActHosPntCtl), 4.0, 1e-6);
    EXPECT_EQ(TakeMessages(), (std::vector{4443, 4443}));
}

TEST_F(MeasuringTest, AKnownPointThatIsGoneGivesWayToAnother)
{
    AddPoint("K2", 1100, 2000);
    ActiveSettings().SetItemVal(SettingsT::MI_nTPSOrientateType, ORIENTATE_KnownPoint);
    ActiveSettings().SetItemVal(SettingsT::MI_strKnowPoint, "K1");
    StartStaking();
    EXPECT_EQ(ActiveSettings().GetItemString(SettingsT::MI_strKnowPoint), "K2");
    EXPECT_EQ(Item(MVI_LstEst), 1100.0);
}

// Drawn anew, the stake page has the known point fetched again, so that it turns to the point as the job has it now.
TEST_F(MeasuringTest, TheStakePageDrawnAnewFetchesTheKnownPoint)
{
    AddPoint("K1", 1100, 2000);
    ActiveSettings().SetItemVal(SettingsT::MI_nTPSOrientateType, ORIENTATE_KnownPoint);
    ActiveSettings().SetItemVal(SettingsT::MI_strKnowPoint, "K1");
    StartStaking();
    EXPECT_EQ(Item(MVI_LstEst), 1100.0);
    AddPoint("K3", 1050, 2080);
    ActiveSettings().SetItemVal(SettingsT::MI_strKnowPoint, "K3");
    ShowPage(DLG_MeasStake);
    m_poScreen->GetPage(DLG_MeasStake)->Refresh();
    EXPECT_EQ(Item(MVI_LstEst), 1050.0);
    EXPECT_EQ(Item(MVI_LstNor), 2080.0);
}

// The titles that name the method: of the measuring pages (9, 19, 21, 22), the extras menu (12), the definition (32)
// and the choice of line (33 to 37), for each method, stake or check; and those of the job selection (50).
TEST_F(MeasuringTest, PanelsAreTitledForTheMethodThatIsActive)
{
    const struct {
        int nMethod;
        int nPanel;
        const char* szTitle;
    } CASES[] = {
        {SO_StakeStringline, DLG_MeasTabbed, "Stake stringline"},
        {SO_CheckStringline, DLG_MeasStake, "Check stringline"},
        {SO_StakeSlope, DLG_MeasGeneral, "Stake slope"},
        {SO_CheckXSlope, DLG_MeasInfo, "Check cross slope"},
        {SO_StakeManualSlope, DLG_MeasInfo, "Stake manual slope"},
        {SO_CheckCrown, DLG_MeasDisplayMask, "Check crown"},
        {SO_StakeIndivManualSlope, DLG_MeasInfo, "Stake local slope"},
        {SO_CheckIndivStringline, DLG_MeasInfo, "Check local line"},
        {SO_CheckDTM, DLG_MeasInfo, "Check terrain model"},
        {SO_StakeLayer, DLG_MeasOffsets, ""},
        {SO_CheckIndivManualSlope, DLG_ExtraMenu, "Extras: slope"},
        {SO_StakeXSlope, DLG_ExtraMenu, "Extras: cross slope"},
        {SO_CheckCrown, DLG_ExtraMenu, "Extras: crown"},
        {SO_StakeLayer, DLG_ExtraMenu, "Extras: layer"},
        {SO_CheckIndivStringline, DLG_ExtraMenu, "Extras: local line"},
        {SO_CheckDTM, DLG_ExtraMenu, "Extras: terrain model"},
        {SO_CheckSlope, DLG_Define, "Define slope"},
        {SO_StakeManualSlope, DLG_Define, "Define manual slope"},
        {SO_CheckIndivStringline, DLG_Define, "Define local line"},
        {SO_StakeIndivManualSlope, DLG_Define, "Define local slope"},
        {SO_CheckDTM, DLG_Define, "Define terrain model"},
        {SO_StakeCrown, DLG_SelectAlignmentTable, "Select crown"},
        {SO_CheckManualSlope, DLG_SelectLineTable, "Select hinge line"},
        {SO_StakeIndivStringline, DLG_SelectLast, "Select local line"},
        {SO_StakeLayer, DLG_SelectTabbed, ""},
        {SO_CheckDTM, DLG_SelectMap, ""},
        {SO_StakeSlope, DLG_JobSelection, "Stake road"},
        {SO_CheckSlope, DLG_JobSelection, "Check road"},
        {SO_StakeSlope, DLG_Cogo, "COGO road"},
    };
    for (const auto& oCase : CASES) {
        Begin(oCase.nMethod);
        EXPECT_EQ(GetPanelInfoTitle(oCase.nPanel), oCase.szTitle) << oCase.nMethod << " " << oCase.nPanel;
    }
}

TEST_F(MeasuringTest, TheTelescopeCannotBeAimedAtTheStation)
{
    StartStaking();
    EXPECT_FALSE(PositTelescopeControllerC::ComputeTargetAngles({1000, 2040, 60}));
    EXPECT_TRUE(IsUndefined(PositTelescopeControllerC::ComputeTargetAngles({1010, 2040})->dV));
}

// With the circle's zero 0.4 rad east of north, an instrument 1.6 high and a reflector 1.3 high: the point at chainage
// 150 (bearing 1.634733, 0.595 above the tilting axis) and one 10 m due east, 5.3 below it.
TEST_F(MeasuringTest, TheTelescopeIsAimedThroughTheOrientationAtTheReflector)
{
    TPI::InstrumentSetupC oSetup;
    oSetup.Get();
    oSetup.dInstrumentHeight = 1.6;
    oSetup.dOrientation = 0.4;
    oSetup.Activate();
    TPI::MeasConfigC oConfig;
    oConfig.Get();
    oConfig.dReflectorHeight = 1.3;
    oConfig.Activate();
    StartStaking();

    const auto oToPoint = PositTelescopeControllerC::ComputeTargetAngles({1032.8, 2037.9, 50.895});
    ASSERT_TRUE(oToPoint);
    EXPECT_NEAR(oToPoint->dHz, 1.6347334503 - 0.4, 1e-9);
    EXPECT_NEAR(oToPoint->dV, 1.5526951258, 1e-9);
    const auto oBelow = PositTelescopeControllerC::ComputeTargetAngles({1010, 2040, 45});
    ASSERT_TRUE(oBelow);
    EXPECT_NEAR(oBelow->dHz, MAT::HALF_PI - 0.4, 1e-9);
    EXPECT_NEAR(oBelow->dV, 2.0581549063, 1e-9);
}

/// Takes every position to lie a metre further east, half a metre further south and 0.2 lower.
class CorrectingMethodC : public StringlineSetoutMethodC {
public:
    CorrectingMethodC() : StringlineSetoutMethodC(SO_StakeStringline) {}

    bool CorrectPosition(const GMP::Point3DC& /*oMeasured*/, GMP::CoordC& oCorrection) override
    {
        oCorrection = {1.0, -0.5, -0.2};
        return true;
    }
};

class CorrectingConfigC : public TpsRoadConfigC {
public:
    CorrectingConfigC() { m_oMethods.AddSetoutMethod(std::make_unique<CorrectingMethodC>()); }
    SetoutMethodContainerC* GetSetoutMethodContainer() override { return &m_oMethods; }

private:
    SetoutMethodContainerC m_oMethods;
};

void UseCorrectingMethod()
{
    ConfigContainerC::Instance()->DestroyConfig(ODM::DbApplicationC::AT_Corvane);
    ConfigContainerC::Instance()->AddConfig(std::make_unique<CorrectingConfigC>());
    ActiveConfig().GetJobConfig()->SetJobName("Road");
    ActiveConfig().GetJobConfig()->Open();
}

TEST_F(MeasuringTest, ACorrectedPositionIsStoredAndTheMeasuredOneComesBackAfterAFailure)
{
    UseCorrectingMethod();
    StartStaking();
    Shoot({1032, 2038, 51});

    ODM::FailWrites(1);
    EXPECT_FALSE(m_poScreen->RunStore());
    EXPECT_EQ(m_poScreen->GetSurveyModel()->GetPosition().dEast, 1032.0);
    EXPECT_TRUE(ActiveRoadModel()->IsFollowingSurveyModel());

    ASSERT_TRUE(m_poScreen->RunStore());
    EXPECT_TRUE(ActiveRoadModel()->IsFollowingSurveyModel()) << "after a point is stored";
    const SDI::PositionC oStored = m_poScreen->GetMeasResult().GetStoredPoint().GetGridPosition();
    EXPECT_NEAR(oStored.dEast, 1033.0, 1e-9);
    EXPECT_NEAR(oStored.dNorth, 2037.5, 1e-9);
    EXPECT_NEAR(oStored.GetHeight(), 50.8, 1e-9);
}

// The reflector 1.3 high over E 1010, N 2040, H 45 is aimed at where it must be measured for the correction to bring it
// there: E 1009, N 2040.5 and 46.5 high, 9.013878 away and 5.1 below the tilting axis of an instrument 1.6 high.
TEST_F(MeasuringTest, TheTelescopeIsAimedWhereTheCorrectedPositionMeetsThePoint)
{
    TPI::InstrumentSetupC oSetup;
    oSetup.Get();
    oSetup.dInstrumentHeight = 1.6;
    oSetup.dOrientation = 0.0;
    oSetup.Activate();
    TPI::MeasConfigC oConfig;
    oConfig.Get();
    oConfig.dReflectorHeight = 1.3;
    oConfig.Activate();
    UseCorrectingMethod();
    StartStaking();

    const auto oAngles = PositTelescopeControllerC::ComputeTargetAngles({1010, 2040, 45});
    ASSERT_TRUE(oAngles);
    EXPECT_NEAR(oAngles->dHz, std::atan2(9, 0.5), 1e-9);
    EXPECT_NEAR(oAngles->dV, std::atan2(std::hypot(9, 0.5), -5.1), 1e-9);
}

/// The pictures that the map draws, and the widths and colours of its lines of two points, which the screen draws a
/// quarter wider.
struct MapDrawingC {
    std::vector<RSC::PictureT> aePictures;
    std::vector<std::pair<double, GUI::ColourC>> aoEdges;
};

MapDrawingC GetMapDrawing()
{
    MapDrawingC oDrawing;
    for (const GUI::ScreenControlC& oCtrl : GUI::DesktopC::Instance().BuildScreen().oControls)
        for (const GUI::ShapeC& oShape : oCtrl.oDrawing.oCanvas.GetShapes()) {
            if (oShape.eKind == GUI::ShapeC::SK_Picture)
                oDrawing.aePictures.push_back(oShape.ePicture);
            if (oShape.eKind == GUI::ShapeC::SK_Polyline && oShape.oPoints.size() == 2)
                oDrawing.aoEdges.emplace_back(oShape.oPen.dWidth / 1.25, oShape.oPen.oColour);
        }
    return oDrawing;
}

// The section draws the layer's points as rings and the point to stake as a dot, the layer's edges 2 wide in their own
// colour, and the edge that a method marks 3 wide in the selected colour.
TEST_F(MeasuringTest, TheSectionDrawsEachPointAndEdgeByItsState)
{
    using RSC::PIC_Dot, RSC::PIC_Ring, RSC::PIC_Peg, RSC::PIC_Reflector;
    StartStaking();
    ShowPage(DLG_MeasMap);
    Shoot(At(152, 4, 0));
    MapDrawingC oDrawing = GetMapDrawing();
    EXPECT_EQ(oDrawing.aePictures, (std::vector{PIC_Ring, PIC_Ring, PIC_Ring, PIC_Dot, PIC_Peg, PIC_Reflector}))
        << "L, CL and R, the point to stake on R, its peg and the target";
    EXPECT_EQ(oDrawing.aoEdges, (std::vector(2, std::pair{2.0, GUI::COLOUR_BLACK}))) << "L to CL, CL to R";
    Desktop().Shutdown();

    // The cross slope from L to CL is drawn over the layer's edges, and marked.
    Begin(SO_StakeXSlope);
    Select("L", LINE_LftXSlope);
    Select("CL", LINE_RgtXSlope);
    Stake(150);
    m_poScreen = &Start<MeasControllerC>();
    ShowPage(DLG_MeasMap);
    Shoot(At(152, -1, 0));
    oDrawing = GetMapDrawing();
    EXPECT_EQ(oDrawing.aoEdges,
              (std::vector{std::pair{2.0, GUI::COLOUR_BLACK}, {2.0, GUI::COLOUR_BLACK}, {3.0, GUI::COLOUR_SELECTED}}))
        << "L to CL and CL to R of the layer, then the cross slope";
}

/// The map of the measuring, in its cross section view.
class SectionMapC : public RoadMapMeasControllerC {
public:
    SectionMapC() { SetPlotViewType(PV_CrossSection); }
    GMP::Point3DC DesignPoint() const { return CreateDesignPoint(); }
};

// The peg in the section: a slope's stands at the pole's offset plus the offset to the stake, the height offset above
// the pole; any other stands at the design offset, or, with the offset rebuilt from the pole's side, at the reference
// line's offset turned by that side, except for a cross slope or a crown; the height offset lifts the reference line's
// height, or the manual height in its place.
TEST_F(MeasuringTest, TheSectionPlacesThePegByTheMethodAndTheOffsetsSide)
{
    struct CaseC {
        int nMethodId;
        bool bRebuilt, bAdds, bManual;
        double dOffset, dHeight;
    };
    constexpr double DESIGN = 7.0, REFERENCE = 3.5, OFFSET = 1.5, MANUAL = 102.0, LINE = 100.0, LIFT = 0.2;
    constexpr double POLE_ACROSS = 4.0, TO_STAKE = -0.75, POLE_HEIGHT = 99.0;
    for (const CaseC& oCase : {
             CaseC{SO_StakeStringline, false, true, false, DESIGN, LINE + LIFT},
             CaseC{SO_StakeStringline, true, true, false, REFERENCE + OFFSET, LINE + LIFT},
             CaseC{SO_CheckStringline, true, false, false, REFERENCE - OFFSET, LINE + LIFT},
             CaseC{SO_StakeStringline, true, false, true, REFERENCE - OFFSET, MANUAL + LIFT},
             CaseC{SO_StakeLayer, true, true, false, REFERENCE + OFFSET, LINE + LIFT},
             CaseC{SO_StakeXSlope, true, true, false, DESIGN, LINE + LIFT},
             CaseC{SO_CheckXSlope, true, false, true, DESIGN, MANUAL + LIFT},
             CaseC{SO_StakeCrown, true, true, false, DESIGN, LINE + LIFT},
             CaseC{SO_CheckCrown, true, false, false, DESIGN, LINE + LIFT},
             CaseC{SO_StakeSlope, true, true, true, POLE_ACROSS + TO_STAKE, POLE_HEIGHT + LIFT},
             CaseC{SO_CheckManualSlope, false, true, false, POLE_ACROSS + TO_STAKE, POLE_HEIGHT + LIFT},
             CaseC{SO_StakeIndivManualSlope, false, true, false, POLE_ACROSS + TO_STAKE, POLE_HEIGHT + LIFT},
         }) {
        SetoutModelC& oModel = Begin(oCase.nMethodId);
        oModel.SetBool(MVI_ApplyTogHos, oCase.bRebuilt);
        oModel.SetBool(MVI_ActSidPntRef, oCase.bAdds);
        oModel.SetBool(MVI_DefUseManualHeight, oCase.bManual);
        for (const auto& [nItemId, dValue] : {std::pair{MVI_DesHosPntCtl, DESIGN},
                                              {MVI_DesHosStlRef, REFERENCE},
                                              {MVI_DefHosStkRef, OFFSET},
                                              {MVI_DefManualHeight, MANUAL},
                                              {MVI_DesHgtStlRef, LINE},
                                              {MVI_DefVosStkRef, LIFT},
                                              {MVI_ActHosPntCtl, POLE_ACROSS},
                                              {MVI_DelHosPntStk, TO_STAKE},
                                              {MVI_ActHgt, POLE_HEIGHT}})
            oModel.SetDouble(nItemId, dValue);
        const GMP::Point3DC oPeg = SectionMapC().DesignPoint();
        EXPECT_NEAR(oPeg.GetX(), oCase.dOffset, 1e-9) << oCase.nMethodId;
        EXPECT_NEAR(oPeg.GetY(), oCase.dHeight, 1e-9) << oCase.nMethodId;
    }
}

/// A map that draws the normal through the design's centreline point.
class NormalMapC : public RoadMapMeasControllerC {
public:
    GMP::RefCountPtrC<GMP::LineC> DrawNormal(double dChainage)
    {
        UpdateDesignNormalTrackObject(ChainageC(dChainage));
        return GMP::DynamicCast<GMP::LineC>(GetTrackLayer().GetTrackingObject(TRACK_DefLineNormalCL));
    }
};

// The normal through the centreline at chainage 150, E 1030, N 2040 on a road running 0.6 east and 0.8 north, spans
// the working corridor of 10, half to either side; beyond the centreline's end there is none.
TEST_F(MeasuringTest, TheDesignsNormalSpansTheWorkingCorridorAcrossTheCentreline)
{
    ActiveSettings().SetItemVal(SettingsT::MI_dWorkingCorridor, 10.0);
    StartStaking();
    NormalMapC oMap;
    const GMP::RefCountPtrC<GMP::LineC> spNormal = oMap.DrawNormal(150);
    ASSERT_TRUE(spNormal);
    std::array aoEnds{spNormal->GetFromPoint(), spNormal->GetToPoint()};
    std::ranges::sort(aoEnds, {}, [](const GMP::Point3DC& oPoint) { return oPoint.GetX(); });
    EXPECT_NEAR(aoEnds[0].GetX(), 1030 - 5 * 0.8, 1e-6);
    EXPECT_NEAR(aoEnds[0].GetY(), 2040 + 5 * 0.6, 1e-6);
    EXPECT_NEAR(aoEnds[1].GetX(), 1030 + 5 * 0.8, 1e-6);
    EXPECT_NEAR(aoEnds[1].GetY(), 2040 - 5 * 0.6, 1e-6);
    EXPECT_FALSE(oMap.DrawNormal(350));
}

} // namespace
} // namespace KVX
