// The settings of machine guidance in the settings archive, and the search window that a scan lends the instrument.
#include "AppBaseFixture.hpp"
#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "PLK_Config.hpp"
#include "PLK_LogFile.hpp"
#include "PLK_PrismAreaSearch.hpp"
#include "PLK_SingleMeasShot.hpp"
#include "SDI_SimulatedSite.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_EventQueue.hpp"

#include <cmath>
#include <numbers>
#include <sstream>

namespace PLK {
namespace {

// Adds nothing to the shared fixture; it gives these tests a suite of their own.
class PellockConfig : public AppBaseFixtureC {};

// Stands in for the host of a search: requests are only counted or kept in the order they came,
// and no search is started on the instrument. Stopping a measurement leaves no trace here.
struct SearchRecordC : AreaSearchHostI {
    void StopMeasurement() override {}
    void StartWindowSearch() override { ++nWindowSearches; }
    void StartAreaSearch(const SearchLimitsC& oLimits) override { aoSearches.push_back(oLimits); }
    void SendSearchEvent(SearchEventT eKind) override { aeEvents.push_back(eKind); }
    void SendPrismNotFound() override { ++nNotFound; }
    int nWindowSearches = 0;
    int nNotFound = 0;
    std::vector<SearchLimitsC> aoSearches;
    std::vector<SearchEventT> aeEvents;
};

TEST_F(PellockConfig, WithoutEntriesTheDefaultsApply)
{
    UTL::RefPtrC<ConfigModelC> poConfig{new ConfigModelC};
    poConfig->Load();
    EXPECT_EQ(poConfig->m_nPredictionSize, 20);
    EXPECT_EQ(poConfig->m_nPredictionDegree, 2);
    EXPECT_EQ(poConfig->m_dCompTimeout, 1.0);
    EXPECT_EQ(poConfig->m_dWrongPrismTolerance, 0.1);
    // π/20000 rad is 0.01 gon.
    EXPECT_EQ(poConfig->m_dTiepointOriTolerance, std::numbers::pi / 20000.0);
    EXPECT_TRUE(poConfig->m_bAutoConfig);
}

TEST_F(PellockConfig, StoredSettingsComeBackAndTheMachineComputerMayAlwaysConfigure)
{
    {
        // The inner scope lets go of the first model before the second one loads, so the values
        // checked below can only have come from the archive.
        UTL::RefPtrC<ConfigModelC> poConfig{new ConfigModelC};
        poConfig->Load();
        // Stored as false but expected back as true: loading switches this one on whatever was
        // stored.
        poConfig->m_bAutoConfig = false;
        poConfig->m_bAutoTracking = true;
        poConfig->m_bFncKeyMConf = true;
        poConfig->m_bFncKeyPrismSel = true;
        poConfig->m_dMaxDistance = 120.0;
        poConfig->m_unSearchDelay = 3;
        poConfig->m_nPredictionSize = 8;
        // The lowest degree that the page offers, a straight line, comes back as it was chosen.
        poConfig->m_nPredictionDegree = 1;
        poConfig->m_bPredictionUse = false;
        poConfig->SetPellockLog(true);
        // Each stored value apart from its neighbours, so that one written in another's place is seen.
        poConfig->m_dTiepointPosTolerance = 0.02;
        poConfig->m_dTiepointHgtTolerance = 0.03;
        // This flag and the next are given opposite values, so that swapping them in the archive
        // would show.
        poConfig->m_bOutputWithOri = true;
        poConfig->m_bMeasRateReduction = false;
        ASSERT_TRUE(poConfig->Store());
    }
    UTL::RefPtrC<ConfigModelC> poConfig{new ConfigModelC};
    poConfig->Load();
    EXPECT_TRUE(poConfig->m_bAutoConfig);
    EXPECT_TRUE(poConfig->m_bAutoTracking);
    EXPECT_TRUE(poConfig->m_bFncKeyMConf);
    EXPECT_TRUE(poConfig->m_bFncKeyPrismSel);
    EXPECT_EQ(poConfig->m_dMaxDistance, 120.0);
    EXPECT_EQ(poConfig->m_unSearchDelay, 3);
    EXPECT_EQ(poConfig->m_nPredictionSize, 8);
    EXPECT_EQ(poConfig->m_nPredictionDegree, 1);
    EXPECT_FALSE(poConfig->m_bPredictionUse);
    EXPECT_TRUE(poConfig->GetPellockLog());
    EXPECT_EQ(poConfig->m_dTiepointPosTolerance, 0.02);
    EXPECT_EQ(poConfig->m_dTiepointHgtTolerance, 0.03);
    EXPECT_TRUE(poConfig->m_bOutputWithOri);
    EXPECT_FALSE(poConfig->m_bMeasRateReduction);
}

TEST_F(PellockConfig, AnExtendedEntryOfAnotherVersionIsNotRead)
{
    // Every value is 7, which is neither default checked below. Had the entry been read despite
    // its version, the prediction size or the search delay would show it.
    CPI::ConfigSetArchiveC oOld(10140, ConfigModelC::EXTENDED_SET, 3);
    for (int nItem = 0; nItem < 8; ++nItem)
        oOld.WriteShort(7);
    ASSERT_TRUE(oOld.Store());
    UTL::RefPtrC<ConfigModelC> poConfig{new ConfigModelC};
    poConfig->Load();
    EXPECT_EQ(poConfig->m_nPredictionSize, 20);
    EXPECT_EQ(poConfig->m_unSearchDelay, 0);

    // The prediction's two numbers are read with their sign: -1 is neither a size nor a degree that the page takes,
    // so both take their defaults and are named.
    CPI::ConfigSetArchiveC oSigned(10140, ConfigModelC::EXTENDED_SET, ConfigModelC::VERSION);
    // The six short values come first because the set is read in order; the two long ones after
    // them are the prediction's size and degree.
    for (int nItem = 0; nItem < 6; ++nItem)
        oSigned.WriteShort(0);
    // 65535 sets all of the low 16 bits; read as a signed 16-bit number that is 65535 − 65536 =
    // −1.
    oSigned.WriteLong(65535);
    oSigned.WriteLong(65535);
    ASSERT_TRUE(oSigned.Store());
    // Empties the list of replaced settings, so that the names compared below come from this load
    // alone.
    poConfig->ForgetReplaced();
    poConfig->LoadExtendedSet();
    EXPECT_EQ(poConfig->m_nPredictionSize, 20);
    EXPECT_EQ(poConfig->m_nPredictionDegree, 2);
    EXPECT_EQ(poConfig->GetReplaced(), (std::vector<StringC>{"Prediction samples", "Prediction degree"}));
}

TEST_F(PellockConfig, TheLogAndSubPixelSettersTellOnlyOfAChange)
{
    UTL::RefPtrC<ConfigModelC> poConfig{new ConfigModelC};
    // Each event is kept with the state of the log at the moment it was heard, which shows that
    // the new value is in force before observers are told.
    std::vector<std::pair<int, bool>> aoHeard;
    OBS::ObserverC oObserver([&](int nEvent, int) { aoHeard.emplace_back(nEvent, poConfig->GetPellockLog()); });
    oObserver.Attach(poConfig->GetSubject());
    // The log is already off in a new model, so this call must not be heard.
    poConfig->SetPellockLog(false);
    poConfig->SetPellockLog(true);
    poConfig->SetSubpixelUse(true);
    // The second true is the state of the log, still on, and not the subpixel setting.
    EXPECT_EQ(aoHeard, (std::vector<std::pair<int, bool>>{{ConfigModelC::EV_LogChanged, true},
                                                          {ConfigModelC::EV_SubpixelChanged, true}}));
}

TEST_F(PellockConfig, WithoutACardTheLogFallsBackToLocalMemoryOnlyWhereAsked)
{
    CPI::SensorC* poSensor = CPI::Sensor();
    const LogFileSinkC oCardOnly("Log.txt", false);
    const LogFileSinkC oLocalIfNoCard("Log.txt", true);
    // Taken while the card is still there; its folder is removed below.
    const StringC strOnCard = CPI::JoinPath(poSensor->GetPath(CPI::MD_Card, CPI::ftUserAscii), "Log.txt");
    EXPECT_EQ(oCardOnly.GetPath(), strOnCard);
    EXPECT_EQ(oLocalIfNoCard.GetPath(), strOnCard);
    // Removing the card's root folder is how a missing card is brought about. Both sinks were made
    // before that, so the different paths afterwards show that GetPath() looks for the card at
    // each call.
    ASSERT_TRUE(CPI::RemoveFolder(poSensor->GetRoot(CPI::MD_Card)));
    ASSERT_FALSE(poSensor->IsPresent(CPI::MD_Card));
    // An empty path means that there is nowhere to write: this sink does not turn to local memory
    // unasked.
    EXPECT_TRUE(oCardOnly.GetPath().IsEmpty());
    EXPECT_EQ(oLocalIfNoCard.GetPath(), CPI::JoinPath(poSensor->GetPath(CPI::MD_Local, CPI::ftUserAscii), "Log.txt"));
}

TEST_F(PellockConfig, ALogPastEightMegabytesKeepsItsLatestLinesAndSaysSo)
{
    LogFileSinkC oSink("Log.txt", false);
    constexpr int LINES = 40'000; // of about 250 bytes: 10 MB in all
    const StringC strText(std::string(200, 'x').c_str());
    // The running number ends each line, so the lines that are kept can be identified when the
    // file is read back.
    for (int n = 0; n < LINES; ++n)
        oSink.Write("PLK_MachinePc.cpp", 1, UTL::TL_Detail, UTL::Format("%s %d\n", strText, n));
    const std::string strLog = CPI::ReadFile(oSink.GetPath()).value();
    EXPECT_LE(strLog.size(), 8U << 20);
    // The log is cut back to its latest 4 MB when it passes 8 MB, not at every line. At about 250
    // bytes a line that happens after some 33,500 lines; the other 6,500 add about 1.6 MB, so the
    // file ends between the two limits.
    EXPECT_GE(strLog.size(), 4U << 20);
    EXPECT_EQ(strLog.substr(0, strLog.find('\n')), "Older lines removed: the log keeps its latest 4 MB.");
    // What is kept is whole lines, the latest ones, in order.
    std::istringstream oLines(strLog.substr(strLog.find('\n') + 1));
    std::vector<int> anKept;
    for (std::string strLine; std::getline(oLines, strLine);)
        anKept.push_back(std::stoi(strLine.substr(strLine.rfind(' ') + 1)));
    ASSERT_FALSE(anKept.empty());
    // The last number has to be the last one written and each step exactly one: a gap would mean
    // lines lost in the cut.
    EXPECT_EQ(anKept.back(), LINES - 1);
    for (std::size_t n = 1; n < anKept.size(); ++n)
        ASSERT_EQ(anKept[n], anKept[n - 1] + 1) << n;
}

TEST_F(PellockConfig, AScanLendsItsWindowToTheInstrumentAndGivesItBack)
{
    // With a virtual clock the search runs out when Advance() is called, without real waiting.
    UTL::ClockC::MakeVirtual();
    SDI::SimulatedSiteC::Instance().Reset();
    // A copy, since the scan changes the instrument's settings and the end of the test needs those
    // from before.
    const SDI::PrismSearchSettingsC oBefore = TPI::Sensor()->GetPrismSearchConfig();
    // A window from Hz 6.0 through zero to 0.5, where no prism stands.
    auto& oSearch = Start<PrismAreaSearchControllerC>(SearchLimitsC{6.0, 0.5, 1.4, 1.7});
    const SDI::PrismSearchSettingsC& oDuring = TPI::Sensor()->GetPrismSearchConfig();
    EXPECT_TRUE(oDuring.bUserWindow);
    // The left edge is larger than the right one, so a full circle is added: 0.5 + 6.2832 − 6.0 =
    // 0.7832 rad. Half of it past 6.0 is 6.3916, which less the circle gives a centre of 0.1084.
    const double dRange = 0.5 + 2.0 * std::numbers::pi - 6.0;
    EXPECT_NEAR(oDuring.dRangeHz, dRange, 1e-12);
    EXPECT_NEAR(oDuring.dCentreHz, 6.0 + dRange / 2.0 - 2.0 * std::numbers::pi, 1e-12);
    EXPECT_NEAR(oDuring.dRangeV, 0.3, 1e-12);
    EXPECT_NEAR(oDuring.dCentreV, 1.55, 1e-12);
    EXPECT_TRUE(oSearch.IsRunning());
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Searching for the prism");
    // The search finds nothing, and its controller closes and goes: it is not looked at again.
    for (int nStep = 0; nStep < 4; ++nStep) {
        // The desktop settles after each step, so that what the clock has set off is worked
        // through before time goes on.
        UTL::EventQueueC::Advance(500);
        Desktop().Settle();
    }
    EXPECT_NE(Desktop().BuildScreen().strTitle, "Searching for the prism");
    // All settings are compared, not just the window: the scan must leave nothing of its own
    // behind.
    EXPECT_EQ(TPI::Sensor()->GetPrismSearchConfig(), oBefore);
}

TEST_F(PellockConfig, ASearchInTheInstrumentsWindowSpansItsRangesAroundItsCentre)
{
    SDI::PrismSearchSettingsC oSettings = TPI::Sensor()->GetPrismSearchConfig();
    oSettings.dCentreHz = 1.0;
    oSettings.dCentreV = 1.5;
    oSettings.dRangeHz = 0.4;
    oSettings.dRangeV = 0.2;
    // The procedure takes its window from the instrument, so the settings have to be there before
    // ComputeWindow().
    TPI::Sensor()->SetPrismSearchConfig(oSettings);
    SearchRecordC oHost;
    PrismAreaSearchProcedureC oProcedure(oHost);
    oProcedure.SetMode(PrismAreaSearchProcedureC::SM_Configured, false);
    // The telescope's 1.1 does not shift the window: it stays 1.0 ± 0.2 and 1.5 ± 0.1. The upper
    // edge has the smaller number because vertical angles count down from the zenith.
    oProcedure.ComputeWindow(1.1, 1.5);
    ASSERT_EQ(oHost.aoSearches.size(), 1U);
    EXPECT_NEAR(oHost.aoSearches[0].dHzLeft, 0.8, 1e-12);
    EXPECT_NEAR(oHost.aoSearches[0].dHzRight, 1.2, 1e-12);
    EXPECT_NEAR(oHost.aoSearches[0].dVUpper, 1.4, 1e-12);
    EXPECT_NEAR(oHost.aoSearches[0].dVLower, 1.6, 1e-12);

    // A vertical range over 40 gon is cut to 40 gon, 20 gon above and below the centre, on both edges.
    oSettings.dRangeV = 1.0;
    TPI::Sensor()->SetPrismSearchConfig(oSettings);
    // Setting the mode again makes the procedure build a new window from the changed settings
    // instead of going on from the one it has.
    oProcedure.SetMode(PrismAreaSearchProcedureC::SM_Configured, false);
    oProcedure.ComputeWindow(1.1, 1.5);
    ASSERT_EQ(oHost.aoSearches.size(), 2U);
    // 1.0 rad is about 64 gon, hence over the limit; 20 gon is 0.3141593 rad.
    EXPECT_NEAR(oHost.aoSearches[1].dVUpper, 1.5 - 0.3141593, 1e-6);
    EXPECT_NEAR(oHost.aoSearches[1].dVLower, 1.5 + 0.3141593, 1e-6);
}

TEST_F(PellockConfig, ASearchRoundTheTelescopeTakesTheInstrumentsSearchOnlyWithSearchOptions)
{
    constexpr double GON = std::numbers::pi / 200.0;
    const double dTelescopeHz = TPI::Sensor()->GetAngles().dHz;
    // The instrument's own window lies 2 rad off the telescope, 0.4 rad wide.
    const double dCentreHz = std::fmod(dTelescopeHz + 2.0, 2.0 * std::numbers::pi);
    // Directions a full circle apart are the same. The remainder brings the difference into −π to
    // π, so an edge may come out on either side of zero.
    const auto ExpectAngle = [](double dAngle, double dExpected) {
        EXPECT_NEAR(std::remainder(dAngle - dExpected, 2.0 * std::numbers::pi), 0.0, 1e-9);
    };
    enum class SearchT { Window, NotFound, AroundTelescope, InstrumentsWindow };
    struct CaseC {
        SDI::PrismSearchSettingsC::SearchKindT eKind;
        bool bUserWindow;
        bool bUseSearchOptions;
        SearchT eSearch;
    };
    // Each case gives the kind of search, whether the instrument has a window of its own, whether
    // search options are used, and what must follow. Without the options a window search ends as
    // "not found" and a scan leaves the instrument's window aside; with them, a scan still needs
    // that window to be switched on.
    for (const CaseC& oCase : {
             CaseC{SDI::PrismSearchSettingsC::SK_Window, false, true, SearchT::Window},
             CaseC{SDI::PrismSearchSettingsC::SK_Window, false, false, SearchT::NotFound},
             CaseC{SDI::PrismSearchSettingsC::SK_Scan, true, true, SearchT::InstrumentsWindow},
             CaseC{SDI::PrismSearchSettingsC::SK_Scan, true, false, SearchT::AroundTelescope},
             CaseC{SDI::PrismSearchSettingsC::SK_Scan, false, true, SearchT::AroundTelescope},
         }) {
        SCOPED_TRACE(static_cast<int>(oCase.eSearch));
        SDI::PrismSearchSettingsC oSettings = TPI::Sensor()->GetPrismSearchConfig();
        oSettings.eSearchKind = oCase.eKind;
        oSettings.bUserWindow = oCase.bUserWindow;
        // Far enough off the telescope that the two windows cannot be confused: one spans 0.2 rad
        // to each side of this centre, the other about 0.8 rad round the telescope.
        oSettings.dCentreHz = dCentreHz;
        oSettings.dRangeHz = 0.4;
        ASSERT_TRUE(TPI::Sensor()->SetPrismSearchConfig(oSettings));
        SearchRecordC oHost;
        PrismAreaSearchProcedureC oProcedure(oHost);
        oProcedure.SetMode(PrismAreaSearchProcedureC::SM_AroundTelescope, oCase.bUseSearchOptions);
        // No direction is passed in here: Start() works from where the telescope points.
        oProcedure.Start();
        EXPECT_EQ(oHost.nWindowSearches, oCase.eSearch == SearchT::Window ? 1 : 0);
        EXPECT_EQ(oHost.nNotFound, oCase.eSearch == SearchT::NotFound ? 1 : 0);
        if (oCase.eSearch == SearchT::Window || oCase.eSearch == SearchT::NotFound) {
            EXPECT_TRUE(oHost.aoSearches.empty());
            // No area search was asked for, so there is no first element to look at below.
            continue;
        }
        ASSERT_EQ(oHost.aoSearches.size(), 1U);
        if (oCase.eSearch == SearchT::InstrumentsWindow) {
            ExpectAngle(oHost.aoSearches[0].dHzLeft, dCentreHz - 0.2);
            ExpectAngle(oHost.aoSearches[0].dHzRight, dCentreHz + 0.2);
        } else {
            // One gon more to the right than to the left, 101 gon in all.
            ExpectAngle(oHost.aoSearches[0].dHzLeft, dTelescopeHz - 50.0 * GON);
            ExpectAngle(oHost.aoSearches[0].dHzRight, dTelescopeHz + 51.0 * GON);
        }
    }
}

TEST_F(PellockConfig, AShotAimsAtAPrismButNotWithoutOne)
{
    // How the shot ends does not matter here; only the settings between StartShot() and EndShot()
    // are looked at.
    struct ShotC : SingleMeasShotC {
        void OnShotDone(ShotDoneT) override {}
    };
    for (const auto eKind : {SDI::TargetSettingsC::EK_RL, SDI::TargetSettingsC::EK_IR}) {
        SDI::TargetSettingsC oConfig = TPI::Sensor()->GetMeasConfig();
        oConfig.eEdmKind = eKind;
        // Aiming starts out opposite to what the shot needs, so a shot that left it alone would
        // fail the check: on for RL, where it must go off, and off for IR, where it must come on.
        oConfig.eAimMode =
            eKind == SDI::TargetSettingsC::EK_RL ? SDI::TargetSettingsC::AM_On : SDI::TargetSettingsC::AM_Off;
        TPI::Sensor()->SetMeasConfig(oConfig);
        ShotC oShot;
        ASSERT_TRUE(oShot.StartShot());
        EXPECT_EQ(TPI::Sensor()->GetMeasConfig().eAimMode,
                  eKind == SDI::TargetSettingsC::EK_RL ? SDI::TargetSettingsC::AM_Off : SDI::TargetSettingsC::AM_On);
        oShot.EndShot();
    }
}

TEST_F(PellockConfig, AShotAfterAFailedOneGivesBackTheSettingsOfBeforeTheFirst)
{
    struct ShotC : SingleMeasShotC {
        // Every outcome other than SD_Failed counts as measured.
        void OnShotDone(ShotDoneT eDone) override { ++(eDone == SD_Failed ? nFailed : nMeasured); }
        int nFailed = 0;
        int nMeasured = 0;
    };
    UTL::ClockC::MakeVirtual();
    SDI::SimulatedSiteC& oSite = SDI::SimulatedSiteC::Instance();
    oSite.Reset();
    oSite.SetPole(1030.0, 2040.0, 102.5);
    // The machine's own settings, which neither shot's standard distance with aiming may keep.
    SDI::TargetSettingsC oMachine = TPI::Sensor()->GetMeasConfig();
    oMachine.eEdmKind = SDI::TargetSettingsC::EK_IR;
    oMachine.eEdmMode = SDI::TargetSettingsC::EM_SyncedTracking;
    oMachine.eAimMode = SDI::TargetSettingsC::AM_Lock;
    TPI::Sensor()->SetMeasConfig(oMachine);
    // One object takes both shots, since the point is what it remembers of the settings from the
    // first to the second.
    ShotC oShot;
    oSite.SetFault(SDI::SimulatedSiteC::FT_NoPrism);
    ASSERT_TRUE(oShot.StartShot());
    UTL::EventQueueC::Advance(5000);
    // The first shot ends by failing, and EndShot() is not called before the next start.
    ASSERT_EQ(oShot.nFailed, 1);
    oSite.SetFault(SDI::SimulatedSiteC::FT_None);
    ASSERT_TRUE(oShot.StartShot());
    UTL::EventQueueC::Advance(5000);
    ASSERT_EQ(oShot.nMeasured, 1);
    // Had the second shot taken the first one's settings as those to give back, the shot's own
    // mode and aiming would be found here instead of synced tracking and lock.
    EXPECT_EQ(TPI::Sensor()->GetMeasConfig().eEdmMode, SDI::TargetSettingsC::EM_SyncedTracking);
    EXPECT_EQ(TPI::Sensor()->GetMeasConfig().eAimMode, SDI::TargetSettingsC::AM_Lock);
}

TEST_F(PellockConfig, TheReflectorOfTheLastRunIsKeptAndTheMachinePrismJoinsTheTableOnce)
{
    EXPECT_EQ(LoadReflectorName(), StringC());
    ASSERT_TRUE(StoreReflectorName("Mini prism"));
    EXPECT_EQ(LoadReflectorName(), StringC("Mini prism"));
    {
        // Replaces the stored name with an entry of another version. Loading then gives neither
        // "Round prism" nor the earlier "Mini prism" but an empty name.
        CPI::ConfigSetArchiveC oOther(10140, 2, 2);
        oOther.WriteString("Round prism");
        ASSERT_TRUE(oOther.Store());
    }
    EXPECT_EQ(LoadReflectorName(), StringC());

    std::vector<SDI::ReflectorC> aoReflectors{{"Round prism", 0.0, SDI::ReflectorC::RT_Round},
                                              {"Mini prism", 0.0175, SDI::ReflectorC::RT_Mini}};
    ASSERT_TRUE(AddMachinePrism(aoReflectors));
    ASSERT_EQ(aoReflectors.size(), 3U);
    EXPECT_EQ(aoReflectors.back().nType, 13);
    EXPECT_DOUBLE_EQ(aoReflectors.back().dConstant, 0.0281);
    // The second call finds the prism in the table, returns false and adds nothing, so it may be
    // repeated at every start.
    EXPECT_FALSE(AddMachinePrism(aoReflectors));
    EXPECT_EQ(aoReflectors.size(), 3U);

    SDI::TargetSettingsC oConfig;
    oConfig.strReflector = "Round prism";
    // A name that is not in the table, or an empty one, is refused and leaves the reflector chosen
    // before.
    EXPECT_FALSE(SelectReflector(oConfig, aoReflectors, "Cat eye"));
    EXPECT_FALSE(SelectReflector(oConfig, aoReflectors, ""));
    EXPECT_EQ(oConfig.strReflector, StringC("Round prism"));
    ASSERT_TRUE(SelectReflector(oConfig, aoReflectors, "Mini prism"));
    EXPECT_EQ(oConfig.strReflector, StringC("Mini prism"));
    // The constant has to change together with the name: Mini prism with the 0.0 of Round prism
    // would put each distance out by 0.0175.
    EXPECT_DOUBLE_EQ(oConfig.dReflectorConstant, 0.0175);
}

} // namespace
} // namespace PLK
