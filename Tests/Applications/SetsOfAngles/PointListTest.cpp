#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Measure/QAF_SurveyRecords.hpp"
#include "ODM_Result.hpp"
#include "SOA_MapView.hpp"
#include "SOA_MonitTimer.hpp"
#include "SOA_PointListModel.hpp"
#include "SOA_PointListScreens.hpp"
#include "SetsFixture.hpp"
#include "TPI_Sensor.hpp"

#include <cmath>
#include <map>
#include <optional>

namespace SOA {
namespace {

constexpr double MINUTE = 1.0 / 1440.0;

class PointListTest : public SetsFixtureC {
protected:
    void SetUp() override
    {
        SetsFixtureC::SetUp();
        SDI::SetupDataC oSetup;
        oSetup.oStation = SDI::PositionC::FromEastNorth(1000.0, 2000.0, 100.0);
        TPI::Sensor()->SetSetup(oSetup);
    }

    /// A job point 100 m from the station in that direction (gon, clockwise from north).
    static ODM::PointRefC AddPointAt(const StringC& strId, double dGon)
    {
        return AddPoint(strId, 1000.0 + 100.0 * std::sin(dGon * GON), 2000.0 + 100.0 * std::cos(dGon * GON),
                        ODM::PC_Control);
    }

    std::vector<std::string> GetIds() const
    {
        std::vector<std::string> astrIds;
        for (const PointsListEntryC& oEntry : m_oLists.GetPoints())
            astrIds.push_back(oEntry.m_strName.Utf8());
        return astrIds;
    }

    PointsListsModelC m_oLists{m_poModel.get()};
};

TEST_F(PointListTest, SortsByDirectionFromTheWidestGapOrById)
{
    struct CaseC {
        std::vector<std::pair<const char*, double>> aoPoints; ///< id and direction in gon
        bool bAutoSort;
        std::vector<std::string> astrExpected;
    };
    const CaseC CASES[] = {
        // Gaps of 50, 290 and 60 gon: the widest ends at 350.
        {{{"P1", 10}, {"P2", 60}, {"P3", 350}}, true, {"P3", "P1", "P2"}},
        // 0.5 and 6.0 rad: across zero is the narrow gap.
        {{{"A", 0.5 / GON}, {"B", 6.0 / GON}}, true, {"B", "A"}},
        // Equal gaps: the first one met wins, so the second of the sorted order leads.
        {{{"X", 0}, {"Y", 100}, {"Z", 200}, {"W", 300}}, true, {"Y", "Z", "W", "X"}},
        // Two points in one direction leave no gap between them.
        {{{"Q1", 10}, {"Q2", 10}, {"Q3", 100}}, true, {"Q1", "Q2", "Q3"}},
        {{{"c2", 10}, {"A1", 60}, {"b", 350}}, false, {"A1", "b", "c2"}},
        // By id without case: a small letter before a capital that comes later in the alphabet.
        {{{"b2", 10}, {"B1", 60}, {"a3", 350}}, false, {"a3", "B1", "b2"}},
    };
    int nCase = 0;
    for (const CaseC& oCase : CASES) {
        ++nCase;
        m_oLists.Clear();
        PointsListInfoC oInfo;
        oInfo.m_bAutoSort = oCase.bAutoSort;
        m_oLists.SetListInfo(oInfo);
        // The job keeps the points of every case; each case lists its own.
        for (const auto& [szId, dGon] : oCase.aoPoints)
            ASSERT_TRUE(m_oLists.AddPoint(AddPointAt(szId, dGon)));
        m_oLists.SortPoints();
        EXPECT_EQ(GetIds(), oCase.astrExpected) << "case " << nCase;
        for (const PointsListEntryC& oEntry : m_oLists.GetPoints())
            EXPECT_EQ(oEntry.m_dHz < 0.0, !oCase.bAutoSort) << "a direction only where it is sorted by";
    }
}

TEST_F(PointListTest, APointIsRefusedAsATargetOnlyWhereItIsTheStation)
{
    // The station stands at E 1000, N 2000. A point counts as on it within 1 mm in plan, in any direction, and
    // wherever it lies when it has the station's id.
    SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
    oSetup.strStationId = "ST1";
    TPI::Sensor()->SetSetup(oSetup);
    const struct {
        const char* szId;
        double dEast, dNorth;
        int nRefusal;
    } CASES[] = {
        {"NORTH", 1000.0, 2100.0, 0},
        {"SOUTH", 1000.0, 1999.5, 0},
        {"EAST", 1000.5, 2000.0, 0},
        {"NEAR", 1000.0006, 1999.9993, MSG_TargetIsStation}, // 0.92 mm off
        {"st1", 1050.0, 2050.0, MSG_TargetIsStation},
        {"ST10", 1060.0, 2050.0, 0},
    };
    for (const auto& oCase : CASES)
        EXPECT_EQ(CheckTargetPoint(AddPoint(oCase.szId, oCase.dEast, oCase.dNorth)), oCase.nRefusal) << oCase.szId;
}

TEST_F(PointListTest, DirectionsAreCircleReadingsBelowTheOrientationToo)
{
    SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
    oSetup.dOrientation = 30.0 * GON;
    TPI::Sensor()->SetSetup(oSetup);
    double dHz = 0.0;
    double dV = 0.0;
    double dDist = 0.0;
    ASSERT_TRUE(m_oLists.GetAnglesToPoint(dHz, dV, dDist, AddPointAt("P", 10.0)));
    EXPECT_NEAR(dHz / GON, 380.0, 1e-9);
    EXPECT_GT(dV, 0.0);
    EXPECT_GT(dDist, 100.0);
    ODM::DbPointC oNoHeight{.strName = "Q", .oPosition = SDI::PositionC::FromEastNorth(1000.0, 2100.0)};
    ASSERT_TRUE(m_oLists.GetAnglesToPoint(dHz, dV, dDist, QAF::GetMeasJob().Add(oNoHeight)));
    EXPECT_NEAR(dHz / GON, 370.0, 1e-9);
    EXPECT_EQ(dV, -1.0) << "no height, no V";
    EXPECT_EQ(dDist, -1.0);
}

TEST_F(PointListTest, StoresLoadsAndRewritesAList)
{
    PointsListInfoC oInfo{.m_strName = "WALL", .m_eSurveyMode = SM_LearnedMixed, .m_bAutoSort = false};
    m_oLists.SetListInfo(oInfo);
    for (const char* szId : {"P2", "P1"})
        ASSERT_TRUE(m_oLists.AddPoint(AddPointAt(szId, 10)));
    EXPECT_FALSE(m_oLists.AddPoint(m_oLists.GetPoints().front().m_refTechPt)) << "a point is listed once";
    auto& vecPoints = const_cast<std::vector<PointsListEntryC>&>(m_oLists.GetPoints());
    vecPoints[0].m_bAutoSurvey = true;
    vecPoints[0].m_bLowVisModeSet = true;
    vecPoints[0].m_unLowVisMode = 2;
    EXPECT_EQ(m_oLists.SaveList(false), SR_Done);
    EXPECT_EQ(m_oLists.SaveList(false), SR_NameExists) << "names compare without case";
    oInfo.m_strName = " ";
    m_oLists.SetListInfo(oInfo);
    EXPECT_EQ(m_oLists.SaveList(false), SR_NameEmpty);
    EXPECT_EQ(SelectPointsLists(QAF::GetMeasJob()).GetCount(), 1U) << "the refusals wrote nothing";
    EXPECT_EQ(m_oLists.SaveList(true), SR_DbError) << "no list was loaded";

    const ODM::ApplicationRefC oStored = FindPointsListByName(QAF::GetMeasJob(), "wall");
    ASSERT_TRUE(oStored);
    m_oLists.LoadList(oStored);
    EXPECT_EQ(m_oLists.GetListInfo().m_strName, "WALL");
    EXPECT_EQ(m_oLists.GetListInfo().m_unPoints, 2);
    EXPECT_EQ(m_oLists.GetListInfo().m_eSurveyMode, SM_AllManual) << "a mixed list keeps each point's own flag";
    EXPECT_FALSE(m_oLists.GetListInfo().m_bAutoSort);
    ASSERT_EQ(GetIds(), (std::vector<std::string>{"P1", "P2"})) << "sorted by id before it was stored";
    const PointsListEntryC& oP2 = m_oLists.GetPoints()[1];
    EXPECT_TRUE(oP2.m_bAutoSurvey);
    EXPECT_TRUE(oP2.m_bLowVisModeSet);
    EXPECT_EQ(oP2.m_unLowVisMode, 2);
    EXPECT_FALSE(oP2.m_bTargetViewModeSet);
    EXPECT_FALSE(m_oLists.GetPoints()[0].m_bLowVisModeSet) << "a setting that was never made is not stored";

    // A deleted point is left out, whatever else it was; the stored count stays as it was.
    const ODM::PointRefC oP2Point = oP2.m_refTechPt;
    const struct {
        std::uint32_t nFlags;
        std::vector<std::string> astrIds;
    } CASES[] = {{ODM::PF_Staked, {"P1", "P2"}}, {ODM::PF_Deleted, {"P1"}}, {ODM::PF_Staked | ODM::PF_Deleted, {"P1"}}};
    for (const auto& oCase : CASES) {
        oP2Point.SetFlags(oCase.nFlags, ODM::PF_Staked | ODM::PF_Deleted);
        m_oLists.LoadList(oStored);
        EXPECT_EQ(GetIds(), oCase.astrIds) << "flags " << oCase.nFlags;
        EXPECT_EQ(m_oLists.GetListInfo().m_unPoints, 2);
    }

    // Renamed to another list's name it is refused and nothing changes; its own name, in any case, is its own.
    m_oLists.SetListInfo({.m_strName = "ROOF"});
    ASSERT_EQ(m_oLists.SaveList(false), SR_Done);
    m_oLists.LoadList(FindPointsListByName(QAF::GetMeasJob(), "ROOF"));
    EXPECT_TRUE(m_oLists.GetListInfo().m_bAutoSort) << "sorted by direction, as a new list is";
    m_oLists.LoadList(oStored);
    EXPECT_FALSE(m_oLists.GetListInfo().m_bAutoSort) << "its own order, not that of the list loaded before";
    m_oLists.SetListInfo({.m_strName = "roof"});
    EXPECT_EQ(m_oLists.SaveList(true), SR_NameExists);
    EXPECT_EQ(DbPointsListsAccessor(oStored).GetName(), "WALL");
    EXPECT_EQ(ODM::SelectResults(oStored).GetCount(), 2U);
    m_oLists.SetListInfo({.m_strName = "Wall"});
    EXPECT_EQ(m_oLists.SaveList(true), SR_Done);
    EXPECT_EQ(DbPointsListsAccessor(oStored).GetName(), "Wall");

    // Rewritten whole: the old links go, the header follows the entries.
    m_oLists.DeleteAllPoints();
    EXPECT_EQ(m_oLists.SaveList(true), SR_Done);
    EXPECT_EQ(ODM::SelectResults(oStored).GetCount(), 0U);
    EXPECT_EQ(DbPointsListsAccessor(oStored).GetPts(), 0);
    EXPECT_FALSE(DbPointsListsAccessor(oStored).GetAutoSurvey()) << "a list measured by hand";
}

TEST_F(PointListTest, AListMeasuredByHandStoresNoPointAsMeasuredByItself)
{
    // Stored new and rewritten, whatever flag the point itself had.
    ASSERT_TRUE(m_oLists.AddPoint(AddPointAt("H1", 10)));
    const auto fnFlagPoint = [&] {
        const_cast<std::vector<PointsListEntryC>&>(m_oLists.GetPoints())[0].m_bAutoSurvey = true;
    };
    const auto fnStoredFlags = [](const ODM::ApplicationRefC& oList) {
        std::vector<bool> abFlags;
        for (const ODM::ResultRefC& oLink : ODM::SelectResults(oList))
            abFlags.push_back(DbPointAccessor(oLink).GetAutoSurvy());
        return abFlags;
    };
    m_oLists.SetListInfo({.m_strName = "HAND"});
    fnFlagPoint();
    ASSERT_EQ(m_oLists.SaveList(false), SR_Done);
    const ODM::ApplicationRefC oStored = FindPointsListByName(QAF::GetMeasJob(), "HAND");
    ASSERT_TRUE(oStored);
    EXPECT_EQ(fnStoredFlags(oStored), std::vector<bool>{false});
    m_oLists.LoadList(oStored);
    fnFlagPoint();
    ASSERT_EQ(m_oLists.SaveList(true), SR_Done);
    EXPECT_EQ(fnStoredFlags(oStored), std::vector<bool>{false});

    // A new list is not the one loaded before: there is nothing of it to rewrite.
    m_oLists.Clear();
    m_oLists.SetListInfo({.m_strName = "NEW"});
    EXPECT_EQ(m_oLists.SaveList(true), SR_DbError);
    EXPECT_EQ(DbPointsListsAccessor(oStored).GetName(), "HAND");
}

TEST_F(PointListTest, AListNamesTheSetupItWasStoredFrom)
{
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    ASSERT_TRUE(m_oLists.AddPoint(AddPointAt("P1", 10)));
    const auto fnStore = [&](const char* szName) {
        m_oLists.SetListInfo({.m_strName = szName});
        EXPECT_EQ(m_oLists.SaveList(false), SR_Done) << szName;
        return FindPointsListByName(oJob, szName).Get().oSetup.Get().oData;
    };
    EXPECT_EQ(fnStore("WALL").oStation.dEast, 1000.0);
    // Set up again elsewhere: the next list is of the new set-up, and one more from it adds none.
    SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
    oSetup.oStation = SDI::PositionC::FromEastNorth(1020.0, 2010.0, 101.0);
    oSetup.dInstrumentHeight = 1.7;
    TPI::Sensor()->SetSetup(oSetup);
    for (const char* szName : {"ROOF", "GATE"}) {
        const SDI::SetupDataC oStored = fnStore(szName);
        EXPECT_EQ(oStored.oStation.dEast, 1020.0) << szName;
        EXPECT_EQ(oStored.dInstrumentHeight, 1.7) << szName;
    }
    EXPECT_EQ(oJob.SelectAll<ODM::SetupRefC>().GetCount(), 2U);
}

TEST_F(PointListTest, AnAutomaticListStoresItsModeAndEachPointsTargetView)
{
    m_oLists.SetListInfo({.m_strName = "ROOF", .m_eSurveyMode = SM_AllAuto, .m_bAutoSort = false});
    for (const char* szId : {"R1", "R2"})
        ASSERT_TRUE(m_oLists.AddPoint(AddPointAt(szId, 10)));
    auto& vecPoints = const_cast<std::vector<PointsListEntryC>&>(m_oLists.GetPoints());
    // R2 had its own flag cleared: a list measured by itself measures every point so.
    vecPoints[1].m_bAutoSurvey = false;
    vecPoints[0].m_bTargetViewModeSet = vecPoints[1].m_bTargetViewModeSet = true;
    vecPoints[0].m_bTargetViewMode = true;
    vecPoints[1].m_bTargetViewMode = false;
    ASSERT_EQ(m_oLists.SaveList(false), SR_Done);

    const ODM::ApplicationRefC oStored = FindPointsListByName(QAF::GetMeasJob(), "ROOF");
    ASSERT_TRUE(oStored);
    const DbPointsListsAccessor oHeader(oStored);
    EXPECT_TRUE(oHeader.GetAutoSurvey());
    EXPECT_FALSE(oHeader.GetAutoSort());
    EXPECT_EQ(oHeader.GetPts(), 2);
    std::map<std::string, std::pair<bool, std::optional<std::uint16_t>>> oLinks;
    for (const ODM::ResultRefC& oLink : ODM::SelectResults(oStored)) {
        const DbPointAccessor oSettings(oLink);
        EXPECT_FALSE(oSettings.Has(DbPointAccessor::LowVisMode)) << "never set, so not stored";
        oLinks[oLink.Get().oPoint.GetName().Utf8()] = {oSettings.GetAutoSurvy(),
                                                       oSettings.Find(DbPointAccessor::TargetViewMode)};
    }
    using LinkT = std::pair<bool, std::optional<std::uint16_t>>;
    EXPECT_EQ(oLinks, (std::map<std::string, LinkT>{{"R1", {true, 1}}, {"R2", {true, 0}}}));

    // An older list may hold any value but 0 for target view on.
    QAF::WriteToJob([&] {
        for (const ODM::ResultRefC& oLink : ODM::SelectResults(oStored))
            if (oLink.Get().oPoint.GetName() == "R1")
                DbPointAccessor(oLink).SetTargetViewMode(2);
    });
    m_oLists.LoadList(oStored);
    EXPECT_EQ(m_oLists.GetListInfo().m_eSurveyMode, SM_AllAuto);
    EXPECT_FALSE(m_oLists.GetListInfo().m_bAutoSort);
    ASSERT_EQ(GetIds(), (std::vector<std::string>{"R1", "R2"}));
    EXPECT_TRUE(m_oLists.GetPoints()[0].m_bTargetViewMode);
    EXPECT_FALSE(m_oLists.GetPoints()[1].m_bTargetViewMode);
    EXPECT_TRUE(m_oLists.GetPoints()[1].m_bAutoSurvey);
    // Rewritten, it stays a list measured by itself.
    ASSERT_EQ(m_oLists.SaveList(true), SR_Done);
    EXPECT_TRUE(DbPointsListsAccessor(oStored).GetAutoSurvey());

    // A deleted line hands the selection to the one above it, the first line to the next.
    ASSERT_TRUE(m_oLists.AddPoint(AddPointAt("R3", 20)));
    m_oLists.SetCurrentIndex(1);
    ASSERT_TRUE(m_oLists.DeleteCurrent());
    EXPECT_EQ(m_oLists.GetCurrentIndex(), 0U);
    EXPECT_EQ(GetIds(), (std::vector<std::string>{"R1", "R3"}));
    m_oLists.SetCurrentIndex(0);
    ASSERT_TRUE(m_oLists.DeleteCurrent());
    EXPECT_EQ(m_oLists.GetCurrentIndex(), 0U);
    EXPECT_EQ(GetIds(), std::vector<std::string>{"R3"});
}

TEST_F(PointListTest, APointAddedToAListIsMeasuredAsTheListIsStoredOrNot)
{
    // Learned targets all measured by themselves make a list measured by itself, as one chosen so does.
    const struct {
        SurveyModeT eMode;
        const char* szName;
        bool bAuto;
    } CASES[] = {{SM_AllManual, "HAND", false}, {SM_AllAuto, "AUTO", true}, {SM_LearnedAllAuto, "LEARNED", true}};
    for (const auto& oCase : CASES) {
        PointsListsModelC oLists{m_poModel.get()};
        oLists.SetListInfo({.m_strName = oCase.szName, .m_eSurveyMode = oCase.eMode, .m_bAutoSort = false});
        ASSERT_TRUE(oLists.AddPoint(AddPointAt(StringC(oCase.szName) + "1", 10)));
        EXPECT_EQ(oLists.GetPoints()[0].m_bAutoSurvey, oCase.eMode == SM_AllAuto)
            << oCase.szName << ": a point added to learned targets is not one of them";
        if (oCase.eMode == SM_LearnedAllAuto) {
            const_cast<std::vector<PointsListEntryC>&>(oLists.GetPoints())[0].m_bAutoSurvey = true;
        } else {
            oLists.ApplyToSetsModel(m_poModel.get());
            EXPECT_EQ(m_poModel->GetTarget(1)->m_bAutoMeasure, oCase.bAuto) << oCase.szName << ", used at once";
        }
        ASSERT_EQ(oLists.SaveList(false), SR_Done);
        const ODM::ApplicationRefC oStored = FindPointsListByName(QAF::GetMeasJob(), oCase.szName);
        ASSERT_TRUE(oStored);
        EXPECT_EQ(DbPointsListsAccessor(oStored).GetAutoSurvey(), oCase.bAuto) << oCase.szName;
        oLists.LoadList(oStored);
        EXPECT_EQ(oLists.GetListInfo().m_eSurveyMode, oCase.bAuto ? SM_AllAuto : SM_AllManual) << oCase.szName;
        if (oCase.eMode == SM_LearnedAllAuto) {
            // Rewritten, a list of learned targets is measured by itself only when it is chosen so.
            oLists.SetListInfo({.m_strName = oCase.szName, .m_eSurveyMode = SM_LearnedAllAuto, .m_bAutoSort = false});
            ASSERT_EQ(oLists.SaveList(true), SR_Done);
            EXPECT_FALSE(DbPointsListsAccessor(oStored).GetAutoSurvey());
            oLists.LoadList(oStored);
        }
        oLists.ApplyToSetsModel(m_poModel.get());
        EXPECT_EQ(m_poModel->GetTarget(1)->m_bAutoMeasure, oCase.bAuto) << oCase.szName << ", loaded";
    }
}

TEST_F(PointListTest, PointsOfTheDataJobAreListedAsPointsOfTheMeasurementJob)
{
    // P1 is in both jobs, at other places: the measurement job's own is taken. D1 is only in the data job: it is
    // copied in, where it keeps its place.
    const ODM::PointRefC oMeasP1 = AddPointAt("P1", 10);
    ASSERT_TRUE(QAF::AppSystemInfoC::Instance()->SetDatabase(AddJob("Design"), QAF::AppSystemInfoC::JM_DataJob));
    const ODM::DbDatabaseC oData = QAF::GetDataJob();
    ASSERT_TRUE(oData && oData != QAF::GetMeasJob());
    const ODM::PointRefC oDataP1 =
        oData.Add(ODM::DbPointC{.strName = "P1", .oPosition = SDI::PositionC::FromEastNorth(1010.5, 2080.25, 99.75)});
    const ODM::PointRefC oDataD1 =
        oData.Add(ODM::DbPointC{.strName = "D1", .oPosition = SDI::PositionC::FromEastNorth(962.125, 2031.5, 101.375)});
    m_oLists.SetListInfo({.m_strName = "MIX", .m_bAutoSort = false});
    ASSERT_TRUE(m_oLists.AddPoints({oDataD1, oDataP1}));
    ASSERT_EQ(GetIds(), (std::vector<std::string>{"D1", "P1"}));
    const ODM::DbDatabaseC oMeas = QAF::GetMeasJob();
    EXPECT_EQ(m_oLists.GetPoints()[1].m_refTechPt, oMeasP1);
    const ODM::PointRefC oCopy = m_oLists.GetPoints()[0].m_refTechPt;
    EXPECT_EQ(oCopy.GetDatabase(), oMeas);
    EXPECT_EQ(oCopy, ODM::FindPoint(oMeas, "D1"));
    EXPECT_EQ(oCopy.GetGridPosition().dEast, 962.125);
    EXPECT_EQ(oCopy.GetGridPosition().dHeight, 101.375);

    // Deleting the last entry leaves the one before it current; deleting the first leaves the new first.
    PointListIteratorC oIterator(m_oLists);
    oIterator.MoveTo(1);
    ASSERT_TRUE(oIterator.DeleteCurrent());
    EXPECT_EQ(oIterator.GetElementStr(), "D1");
    EXPECT_EQ(m_oLists.GetCurrentIndex(), 0U);
    ASSERT_TRUE(m_oLists.AddPoint(oMeasP1));
    m_oLists.SetCurrentIndex(1);
    EXPECT_EQ(m_oLists.GetCurrentIndex(), 1U) << "the last entry can be current";
    EXPECT_FALSE(m_oLists.AddPoint(oDataP1)) << "P1 is listed once, whichever job's record is added";
}

TEST_F(PointListTest, AFailedWriteKeepsTheStoredListAndReportsIt)
{
    m_oLists.SetListInfo({.m_strName = "WALL"});
    ASSERT_TRUE(m_oLists.AddPoint(AddPointAt("P1", 10)));
    ASSERT_EQ(m_oLists.SaveList(false), SR_Done);
    const ODM::ApplicationRefC oStored = FindPointsListByName(QAF::GetMeasJob(), "WALL");
    m_oLists.LoadList(oStored);
    ASSERT_TRUE(m_oLists.AddPoint(AddPointAt("P2", 60)));
    ODM::FailWrites(1000);
    EXPECT_EQ(m_oLists.SaveList(true), SR_DbError);
    m_oLists.SetListInfo({.m_strName = "WALL2"});
    EXPECT_EQ(m_oLists.SaveList(false), SR_DbError);
    ODM::FailWrites(0);
    TakeMessages();
    EXPECT_EQ(ODM::SelectResults(oStored).GetCount(), 1U) << "the stored list is as it was";
    EXPECT_EQ(SelectPointsLists(QAF::GetMeasJob()).GetCount(), 1U) << "no new list without its points";
}

TEST_F(PointListTest, ListPointsBecomeTargetsWithTheirSettings)
{
    m_oLists.SetListInfo({.m_strName = "WALL", .m_eSurveyMode = SM_AllAuto});
    // P1 was measured with offsets and a reflector of its own, which its target keeps.
    SDI::TPSMeasDataC oMeas;
    oMeas.SetAngles(10.0 * GON, 100.0 * GON);
    oMeas.SetDistance(100.0, 0.0);
    oMeas.dOffsetLength = 0.2;
    oMeas.dOffsetRight = -0.1;
    oMeas.dOffsetUp = 0.05;
    oMeas.uFlags |= SDI::TPSMeasDataC::MF_Offsets;
    oMeas.strReflector = "Mini";
    oMeas.dReflectorHeight = 1.25;
    ODM::DbPointC oP1{.strName = "P1",
                      .oPosition = SDI::PositionC::FromEastNorth(1000.0 + 100.0 * std::sin(10.0 * GON),
                                                                 2000.0 + 100.0 * std::cos(10.0 * GON), 100.0),
                      .eClass = ODM::PC_Measured};
    ASSERT_TRUE(m_oLists.AddPoint(QAF::AddMeasuredPoint(QAF::GetMeasJob(), oP1, TPI::Sensor()->GetSetup(), oMeas)));
    ASSERT_TRUE(m_oLists.AddPoint(AddPointAt("P2", 60)));
    auto& vecPoints = const_cast<std::vector<PointsListEntryC>&>(m_oLists.GetPoints());
    vecPoints[1].m_bLowVisModeSet = true;
    vecPoints[1].m_unLowVisMode = 1;
    vecPoints[1].m_bTargetViewModeSet = true;
    vecPoints[1].m_bTargetViewMode = true;
    Learn("OLD", {10, 100, 50});
    m_oLists.ApplyToSetsModel(m_poModel.get());
    ASSERT_EQ(m_poModel->GetTargetCount(), 2);
    EXPECT_EQ(m_poModel->GetSetCount(), 0) << "the model starts afresh";
    EXPECT_FALSE(m_poModel->IsLearning());
    EXPECT_TRUE(m_poModel->IsPointListLoaded());
    EXPECT_EQ(m_poModel->GetPointListName(), "WALL");
    const TargetC& oP2 = *m_poModel->GetTarget(2);
    EXPECT_EQ(oP2.m_strPointId, "P2");
    EXPECT_TRUE(oP2.m_bAutoMeasure);
    EXPECT_TRUE(oP2.m_bKnownPoint);
    EXPECT_FALSE(oP2.m_bNewTarget);
    EXPECT_EQ(oP2.m_oConfig.oMeasConfig.nLowVisMode, 1);
    EXPECT_TRUE(oP2.m_oConfig.oPrismSearch.bTargetView);
    const TargetC& oP1Target = *m_poModel->GetTarget(1);
    EXPECT_EQ(oP1Target.m_oConfig.oOffset.dLength, 0.2);
    EXPECT_EQ(oP1Target.m_oConfig.oOffset.dRight, -0.1);
    EXPECT_EQ(oP1Target.m_oConfig.oOffset.dUp, 0.05);
    EXPECT_EQ(oP1Target.m_oConfig.oMeasConfig.strReflector, "Mini");
    EXPECT_EQ(oP1Target.m_oConfig.oMeasConfig.dReflectorHeight, 1.25);
    EXPECT_TRUE(oP2.m_oConfig.oOffset.IsZero()) << "measured without offsets, or not at all";
    // The sets aim at the points from their coordinates, on a station oriented to 37.2 gon: P1's bearing of 10 gon
    // is the circle reading 10 − 37.2 + 400 = 372.8 gon. Its prism stands 1.25 m above it, 100 m off at the height of
    // the telescope: V = 100 gon − atan(1.25 / 100) = 99.204267 gon, at √(100² + 1.25²) = 100.007812 m.
    SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
    oSetup.dOrientation = 37.2 * GON;
    TPI::Sensor()->SetSetup(oSetup);
    ASSERT_TRUE(m_poModel->SetSetsToMeasure(2));
    ASSERT_TRUE(m_poModel->AddSet());
    const MeasInfoC& oAim = m_poModel->GetNextTarget().m_vMeasInfo;
    EXPECT_NEAR(oAim.m_dHorizAngle / GON, 372.8, 1e-6);
    EXPECT_NEAR(oAim.m_dVertAngle / GON, 99.204267, 1e-6);
    EXPECT_NEAR(oAim.m_dSlopeDist, 100.007812, 1e-6);

    // Stored from the learned targets, the list thins them to its own points.
    m_oLists.DeleteCurrent();
    m_oLists.ReduceTargets(m_poModel.get());
    ASSERT_EQ(m_poModel->GetTargetCount(), 1);
    EXPECT_EQ(m_poModel->GetTargetId(1), "P2");
}

TEST_F(PointListTest, AListPointIsAimedAtOverTheDistanceThatTheInstrumentMeasures)
{
    // N lies 100 m due north of the station, at the height of the telescope, and E 100 m east. With corrections of
    // 60 ppm for the projection, −20 for the height and 10 of its own, a grid distance is the measured one times
    // 1.00005: N is to be measured at 100 / 1.00005 = 99.995000 m.
    ASSERT_TRUE(m_oLists.AddPoint(AddPoint("N", 1000.0, 2100.0, ODM::PC_Control, 100.0)));
    ASSERT_TRUE(m_oLists.AddPoint(AddPoint("E", 1100.0, 2000.0, ODM::PC_Control, 100.0)));
    TPI::MeasConfigC oConfig;
    ASSERT_TRUE(oConfig.Get());
    oConfig.dReflectorHeight = 0.0;
    ASSERT_TRUE(oConfig.Activate());
    SDI::CorrectionDataC oCorrection;
    for (const double dPpm : {0.0, 60.0}) {
        oCorrection.dProjectionPpm = dPpm;
        oCorrection.dHeightReductionPpm = dPpm == 0.0 ? 0.0 : -20.0;
        oCorrection.dIndividualPpm = dPpm == 0.0 ? 0.0 : 10.0;
        ASSERT_TRUE(TPI::Sensor()->SetCorrection(oCorrection));
        m_oLists.ApplyToSetsModel(m_poModel.get());
        ASSERT_TRUE(m_poModel->SetSetsToMeasure(2));
        ASSERT_TRUE(m_poModel->AddSet());
        const MeasInfoC& oAim = m_poModel->GetNextTarget().m_vMeasInfo;
        ASSERT_EQ(m_poModel->GetNextTarget().m_strPointId, "N");
        EXPECT_NEAR(oAim.m_dSlopeDist, dPpm == 0.0 ? 100.0 : 99.995000, 1e-6) << dPpm;
        EXPECT_NEAR(oAim.m_dVertAngle / GON, 100.0, 1e-9) << "the corrections scale distances alone";
    }
    ASSERT_TRUE(TPI::Sensor()->SetCorrection({}));
}

TEST_F(PointListTest, AListPointIsMeasuredAsItsFirstMeasurementWasOrAsTheInstrumentMeasuresNow)
{
    SDI::TPSMeasDataC oMeas;
    oMeas.SetAngles(10.0 * GON, 100.0 * GON);
    oMeas.SetDistance(100.0, 0.0);
    oMeas.dReflectorConstant = -0.0175;
    oMeas.eEdmKind = SDI::TargetSettingsC::EK_LongRange;
    oMeas.eEdmMode = SDI::TargetSettingsC::EM_Precise;
    oMeas.eAimMode = SDI::TargetSettingsC::AM_Lock;
    const ODM::DbPointC oP1{.strName = "P1",
                            .oPosition = SDI::PositionC::FromEastNorth(1000.0 + 100.0 * std::sin(10.0 * GON),
                                                                       2000.0 + 100.0 * std::cos(10.0 * GON), 100.0),
                            .eClass = ODM::PC_Measured};
    ASSERT_TRUE(m_oLists.AddPoint(QAF::AddMeasuredPoint(QAF::GetMeasJob(), oP1, TPI::Sensor()->GetSetup(), oMeas)));
    ASSERT_TRUE(m_oLists.AddPoint(AddPointAt("P2", 60)));
    // P2, never measured, is measured as the instrument measures now.
    TPI::MeasConfigC oNow;
    ASSERT_TRUE(oNow.Get());
    oNow.eEdmMode = SDI::TargetSettingsC::EM_Fast;
    oNow.eAimMode = SDI::TargetSettingsC::AM_On;
    ASSERT_TRUE(oNow.Activate());
    m_oLists.ApplyToSetsModel(m_poModel.get());
    ASSERT_EQ(m_poModel->GetTargetCount(), 2);
    const SDI::TargetSettingsC& oP1Config = m_poModel->GetTarget(1)->m_oConfig.oMeasConfig;
    EXPECT_EQ(oP1Config.dReflectorConstant, -0.0175);
    EXPECT_EQ(oP1Config.eEdmKind, SDI::TargetSettingsC::EK_LongRange);
    EXPECT_EQ(oP1Config.eEdmMode, SDI::TargetSettingsC::EM_Precise);
    EXPECT_EQ(oP1Config.eAimMode, SDI::TargetSettingsC::AM_Lock);
    const SDI::TargetSettingsC& oP2Config = m_poModel->GetTarget(2)->m_oConfig.oMeasConfig;
    EXPECT_EQ(oP2Config.eEdmMode, SDI::TargetSettingsC::EM_Fast);
    EXPECT_EQ(oP2Config.eAimMode, SDI::TargetSettingsC::AM_On);
}

TEST_F(PointListTest, LearnedTargetsBecomeListPointsMeasuredAsTheyWereLearned)
{
    m_poModel->GetNewTarget().m_bAutoMeasure = false;
    Learn("A", {10, 100, 50});
    m_poModel->GetNewTarget().m_bAutoMeasure = true;
    m_poModel->GetNewTarget().m_oConfig.oPrismSearch.bTargetView = true;
    m_poModel->GetNewTarget().m_oConfig.oMeasConfig.nLowVisMode = SDI::TargetSettingsC::LV_Automatic;
    Learn("B", {60, 100, 80});
    StorePoints();
    // The list in hand before is given up whole, its name and way of measuring too.
    m_oLists.SetListInfo({.m_strName = "OLD", .m_eSurveyMode = SM_AllAuto, .m_bAutoSort = false});
    m_oLists.TakeOverTargets(m_poModel.get());
    ASSERT_EQ(GetIds(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(m_oLists.GetListInfo().m_strName, "");
    EXPECT_EQ(m_oLists.GetListInfo().m_eSurveyMode, SM_AllManual);
    EXPECT_TRUE(m_oLists.GetListInfo().m_bAutoSort);
    for (const PointsListEntryC& oEntry : m_oLists.GetPoints())
        EXPECT_TRUE(oEntry.m_bLowVisModeSet && oEntry.m_bTargetViewModeSet) << oEntry.m_strName.Utf8();
    EXPECT_EQ(m_oLists.GetPoints()[0].m_unLowVisMode, SDI::TargetSettingsC::LV_Off);
    EXPECT_EQ(m_oLists.GetPoints()[1].m_unLowVisMode, SDI::TargetSettingsC::LV_Automatic);
    EXPECT_FALSE(m_oLists.GetPoints()[0].m_bAutoSurvey);
    EXPECT_TRUE(m_oLists.GetPoints()[1].m_bAutoSurvey);
    EXPECT_FALSE(m_oLists.GetPoints()[0].m_bTargetViewMode);
    EXPECT_TRUE(m_oLists.GetPoints()[1].m_bTargetViewMode);
}

TEST_F(PointListTest, APointWithoutAHeightIsAimedAtInTheFaceAskedFor)
{
    // In A1 A2 B2 B1 the second target is aimed at in face two first: Q lies at a bearing of 50 gon on a station
    // oriented to 0, so face two reads 250 gon.
    const ODM::DbPointC oQ{.strName = "Q",
                           .oPosition = SDI::PositionC::FromEastNorth(1000.0 + 100.0 * std::sin(50.0 * GON),
                                                                      2000.0 + 100.0 * std::cos(50.0 * GON))};
    m_oLists.SetListInfo({.m_strName = "FLAT", .m_eSurveyMode = SM_AllAuto, .m_bAutoSort = false});
    ASSERT_TRUE(m_oLists.AddPoint(AddPointAt("P1", 10)));
    ASSERT_TRUE(m_oLists.AddPoint(QAF::GetMeasJob().Add(oQ)));
    m_oLists.ApplyToSetsModel(m_poModel.get());
    ASSERT_TRUE(m_poModel->SetSetsToMeasure(2));
    ASSERT_TRUE(m_poModel->AddSet());
    MeasureNext({10, 100, 100});
    MeasureNext({10, 100, 100});
    const NextTargetC& oNext = m_poModel->GetNextTarget();
    ASSERT_EQ(oNext.m_strPointId, "Q");
    ASSERT_EQ(oNext.m_eFace, SDI::TPSMeasDataC::FK_Face2);
    EXPECT_NEAR(oNext.m_vMeasInfo.m_dHorizAngle / GON, 250.0, 1e-9);
}

TEST_F(PointListTest, TheMapShowsThePointsOfTheFirstSetNotTheListedOnes)
{
    // The first set's points of the listed P1 and P2 lie elsewhere than the job points that were listed.
    m_oLists.SetListInfo({.m_strName = "PAIR", .m_eSurveyMode = SM_AllAuto, .m_bAutoSort = false});
    ASSERT_TRUE(m_oLists.AddPoint(AddPointAt("P1", 10)));
    ASSERT_TRUE(m_oLists.AddPoint(AddPointAt("P2", 60)));
    m_oLists.ApplyToSetsModel(m_poModel.get());
    ASSERT_TRUE(m_poModel->SetSetsToMeasure(2));
    ASSERT_TRUE(m_poModel->AddSet());
    MeasureSet({{"P1", {10, 100, 100}}, {"P2", {60, 100, 100}}});
    for (std::uint16_t unTarget = 1; unTarget <= 2; ++unTarget) {
        const ODM::PointRefC oPoint =
            AddPoint(m_poModel->GetTargetId(unTarget), 1200.0 + unTarget, 2300.0, ODM::PC_Measured);
        m_poModel->SetUniqueId(static_cast<std::uint32_t>(oPoint.GetUniqueId()), unTarget, 1);
    }
    auto poController = std::make_unique<GUI::ControllerC>();
    poController->MakeDialog<MapViewControllerC>(0, *m_poModel);
    GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
    Desktop().Settle();
    std::map<std::string, std::pair<double, double>> oShown;
    for (const GUI::ScreenMapItemC& oItem : Line("Map").oDrawing.fnFetchItems())
        if (oItem.strLayer == std::to_string(MapViewControllerC::LID_SurveyPoints))
            oShown[oItem.strName] = {oItem.dX, oItem.dY};
    using PlaceT = std::pair<double, double>;
    EXPECT_EQ(oShown, (std::map<std::string, PlaceT>{{"P1", {1201.0, 2300.0}}, {"P2", {1202.0, 2300.0}}}));
}

TEST_F(PointListTest, TheStoredPointLiesWhereTheTargetsOffsetsPutIt)
{
    // Level and due east of the station, 50 m off: 0.2 m further along the line of sight is east, 0.3 m to the right
    // is south, and 0.05 m up.
    SDI::TPSMeasDataC oMeas;
    oMeas.SetAngles(100.0 * GON, 100.0 * GON);
    oMeas.SetDistance(50.0, 0.0);
    m_poModel->SetMeasurement(oMeas, TPI::Sensor()->GetPoint(oMeas));
    const SDI::PositionC oPrism = m_poModel->GetPosition();
    m_poModel->ApplyTargetOffsets({.dLength = 0.2, .dRight = 0.3, .dUp = 0.05});
    const SDI::PositionC oPoint = m_poModel->GetPosition();
    EXPECT_NEAR(oPoint.dEast - oPrism.dEast, 0.2, 1e-9);
    EXPECT_NEAR(oPoint.dNorth - oPrism.dNorth, -0.3, 1e-9);
    EXPECT_NEAR(oPoint.dHeight - oPrism.dHeight, 0.05, 1e-9);
    EXPECT_TRUE(m_poModel->GetMeasurement().HasOffsets());

    // A measurement that has offsets of its own keeps them.
    m_poModel->ApplyTargetOffsets({.dLength = 1.0});
    EXPECT_NEAR(m_poModel->GetPosition().dEast - oPrism.dEast, 0.2, 1e-9);

    // A height offset alone moves the point up and no further.
    m_poModel->SetMeasurement(oMeas, TPI::Sensor()->GetPoint(oMeas));
    m_poModel->ApplyTargetOffsets({.dUp = -0.4});
    EXPECT_NEAR(m_poModel->GetPosition().dEast - oPrism.dEast, 0.0, 1e-9);
    EXPECT_NEAR(m_poModel->GetPosition().dHeight - oPrism.dHeight, -0.4, 1e-9);
}

TEST_F(PointListTest, AnAnglesOnlyPointIsAimedAtByItsFirstReading)
{
    // The reading is a circle reading: the station's orientation does not enter it. It was taken in face two, at
    // 123.4567 + 200 gon and 400 − 97.1234 gon.
    SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
    oSetup.dOrientation = 37.2 * GON;
    TPI::Sensor()->SetSetup(oSetup);
    SDI::TPSMeasDataC oMeas;
    oMeas.SetAngles(323.4567 * GON, 302.8766 * GON);
    const ODM::DbPointC oTowerPoint{.strName = "TOWER", .eClass = ODM::PC_AnglesOnly};
    const ODM::PointRefC oTower = QAF::AddMeasuredPoint(QAF::GetMeasJob(), oTowerPoint, oSetup, oMeas);
    const ODM::PointRefC oP2 = AddPointAt("P2", 60);
    // In A1 A2 B2 B1 the second target is measured in face two first. A list sorted by direction puts the tower at
    // 123.4567 gon, after P2 at 60 − 37.2 = 22.8 gon.
    const struct {
        bool bTowerFirst;
        double dHzGon, dVGon;
    } CASES[] = {{true, 123.4567, 97.1234}, {false, 323.4567, 302.8766}};
    for (const auto& oCase : CASES) {
        m_oLists.Clear();
        m_oLists.SetListInfo({.m_strName = "SKY", .m_eSurveyMode = SM_AllAuto});
        ASSERT_TRUE(m_oLists.AddPoint(oCase.bTowerFirst ? oTower : oP2));
        ASSERT_TRUE(m_oLists.AddPoint(oCase.bTowerFirst ? oP2 : oTower));
        m_oLists.ApplyToSetsModel(m_poModel.get());
        ASSERT_TRUE(m_poModel->SetSetsToMeasure(2));
        ASSERT_TRUE(m_poModel->AddSet());
        if (!oCase.bTowerFirst) {
            MeasureNext({22.8, 100, 100});
            MeasureNext({22.8, 100, 100});
        }
        const NextTargetC& oNext = m_poModel->GetNextTarget();
        ASSERT_EQ(oNext.m_strPointId, "TOWER");
        EXPECT_NEAR(oNext.m_vMeasInfo.m_dHorizAngle / GON, oCase.dHzGon, 1e-9) << oCase.bTowerFirst;
        EXPECT_NEAR(oNext.m_vMeasInfo.m_dVertAngle / GON, oCase.dVGon, 1e-9) << oCase.bTowerFirst;
        EXPECT_EQ(oNext.m_vMeasInfo.m_dSlopeDist, 0.0);
        // The tower has no distance to measure: its faces are taken with angles alone (the survey refuses a face
        // without a distance only to a target that has one), and P2 still needs its distance.
        const std::uint16_t unTower = oCase.bTowerFirst ? 1 : 2;
        EXPECT_FALSE(m_poModel->HasDistance(unTower));
        EXPECT_FALSE(m_poModel->GetTarget(unTower)->m_bDistUsed);
        EXPECT_TRUE(m_poModel->HasDistance(3 - unTower));
    }
    m_oLists.SetListInfo({.m_strName = "SKY", .m_bAutoSort = true});
    m_oLists.SortPoints();
    EXPECT_EQ(GetIds(), (std::vector<std::string>{"P2", "TOWER"}));
    EXPECT_NEAR(m_oLists.GetPoints()[1].m_dHz / GON, 123.4567, 1e-9);
    double dHz = -1.0;
    double dV = -1.0;
    EXPECT_FALSE(m_poModel->GetAnglesForAngleOnlyPoint(dHz, dV, AddPointAt("P9", 0))) << "a point never measured";
}

TEST_F(PointListTest, MonitoringWindowsCountTheirRuns)
{
    const double dTen = 1000.0 + 10.0 / 24.0;
    const MonitWindowC oWindow{dTen, dTen + 130 * MINUTE, 30 * MINUTE};
    EXPECT_EQ(CountMonitRuns(oWindow), 5U) << "10:00 to 12:00";
    EXPECT_EQ(CountPassedMonitRuns(oWindow, dTen - MINUTE), 0U);
    EXPECT_EQ(CountPassedMonitRuns(oWindow, dTen + 45 * MINUTE), 2U) << "10:00 and 10:30 at 10:45";
    EXPECT_EQ(CountPassedMonitRuns(oWindow, dTen + 30 * MINUTE), 2U) << "the run due now has passed";
    EXPECT_EQ(CountPassedMonitRuns(oWindow, dTen + 300 * MINUTE), 5U);
    EXPECT_EQ(CountPassedMonitRuns(oWindow, dTen + 30 * MINUTE - 0.4 / 86400.0), 1U) << "10:30 is not due 0.4 s before";
    EXPECT_EQ(CountMonitRuns({dTen, dTen, MINUTE}), 1U) << "an end at the start holds one run";
    EXPECT_EQ(CountMonitRuns({dTen, dTen - MINUTE / 60, MINUTE}), 0U);
    // A window that would wrap a 16-bit count, and an interval too short to end.
    EXPECT_EQ(CountMonitRuns({dTen, dTen + 7.0, 1.0 / 86400.0}), 7U * 86400U + 1U);
    EXPECT_EQ(CountMonitRuns({dTen, dTen + 1.0, 0.0}), 0U);
    EXPECT_EQ(CountMonitRuns({dTen, dTen + 1.0, 0.1 / 86400.0}), 0U);
    EXPECT_DOUBLE_EQ(GetMonitRunTime(oWindow, 2), dTen + 60 * MINUTE);

    // Windows as the screen makes them, a date and a time of day, on the last day of 2026: the run due at the end
    // is one of them. 08:00 to 09:00 every 10 minutes holds 7 runs; 08:00 to 11:19 every minute, 200.
    const double dDay = 46385.0;
    const auto fnAt = [dDay](double dHours, double dMinutes) {
        return std::trunc(dDay) + std::fmod((dHours + dMinutes / 60.0) / 24.0, 1.0);
    };
    EXPECT_EQ(CountMonitRuns({fnAt(8, 0), fnAt(9, 0), 10.0 / 1440.0}), 7U);
    EXPECT_EQ(CountMonitRuns({fnAt(8, 0), fnAt(11, 19), 1.0 / 1440.0}), 200U);
    EXPECT_EQ(CountPassedMonitRuns({fnAt(8, 0), fnAt(9, 0), 10.0 / 1440.0}, fnAt(9, 0)), 6U)
        << "the run due at the end is still to come";
    EXPECT_EQ(CountPassedMonitRuns({fnAt(8, 0), fnAt(9, 0), 10.0 / 1440.0}, fnAt(8, 30)), 4U);
}

} // namespace
} // namespace SOA
