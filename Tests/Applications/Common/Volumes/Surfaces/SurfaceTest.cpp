#include "AppBaseFixture.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "CPI_File.hpp"
#include "GMP_TerrainModel.hpp"
#include "GUI_Config.hpp"
#include "ODM_Feature.hpp"
#include "ODM_Transaction.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "SUV_Application.hpp"
#include "SUV_Model.hpp"
#include "Screens/SUV_Map.hpp"
#include "Start/QAF_ControllerFactory.hpp"
#include "Surfaces/SUV_Accessors.hpp"
#include "TRI_Error.hpp"
#include "TRI_JobStore.hpp"
#include "UTL_Format.hpp"

#include <algorithm>
#include <set>
#include <string_view>

namespace SUV {
namespace {

using MessagesT = std::vector<int>;

class Surface : public AppBaseFixtureC {
protected:
    Surface()
    {
        m_oSurfaces.LoadSurfaces(QAF::GetMeasJob());
        m_oSurfaces.AddSurface("Pile", "1.0.0", "0.8.9");
    }

    SurfaceC& Pile() { return *m_oSurfaces.GetCurrentSurface(); }

    /// The application started on a new surface, Face, whose points are offered next.
    void OpenNewSurfaceFace()
    {
        QAF::RunApplication<SurVolApplicationC>(16002);
        Desktop().Settle();
        Send({GUI::InputC::IK_SetChoice, Desktop().BuildScreen().oControls.back().nHandle, 1});
        Press("Continue");
        Set("Surface name", "Face");
        Press("Continue");
    }

    /// The surface as the job has it.
    SurfaceC& Reload()
    {
        m_oSurfaces.LoadSurfaces(QAF::GetMeasJob());
        Pile().LoadPoints();
        return Pile();
    }

    /// Named A, B, C and so on, and added a second apart.
    std::vector<ODM::PointRefC> AddRing(std::initializer_list<std::pair<double, double>> aoPlaces)
    {
        std::vector<ODM::PointRefC> aoPoints;
        for (const auto& [dEast, dNorth] : aoPlaces) {
            aoPoints.push_back(AddPoint(StringC::FromCharacter(U'A' + aoPoints.size()), dEast, dNorth));
            UTL::ClockC::Advance(1000);
            EXPECT_EQ(Pile().AddPoint(aoPoints.back(), PU_Boundary), SurfaceC::AR_Added);
        }
        return aoPoints;
    }

    static std::string GetRing(const SurfaceC& oSurface)
    {
        std::string strNames;
        for (const SuvPointC* poPoint : oSurface.GetBoundary().GetPoints())
            strNames += poPoint->oJobPoint.strName.Utf8();
        return strNames;
    }

    void ExpectRing(const std::string& strNames)
    {
        EXPECT_EQ(GetRing(Pile()), strNames);
        EXPECT_EQ(GetRing(Reload()), strNames);
        const SurfaceAppResultsAccessorC oRecord(Pile().GetRecord());
        EXPECT_EQ(oRecord.GetNoBoundaryPoints(), strNames.size());
        EXPECT_EQ(oRecord.GetNoTotalPoints(), Pile().GetPoints().size());
        if (strNames.empty())
            EXPECT_TRUE(oRecord.GetFirstBoundaryPoint().IsNull() && oRecord.GetLastBoundaryPoint().IsNull());
        else
            EXPECT_EQ(oRecord.GetFirstBoundaryPoint().GetName() + oRecord.GetLastBoundaryPoint().GetName(),
                      (std::string{strNames.front(), strNames.back()}));
    }

    SurfaceManagerC m_oSurfaces;
    TriangulationEngineC m_oEngine;
};

TEST_F(Surface, KeepsTheStoredChainInStepWithEveryEdit)
{
    const auto aoPoints = AddRing({{0, 0}, {10, 10}, {10, 0}, {0, 12}});
    const auto Id = [&](char cName) { return aoPoints[cName - 'A'].GetUniqueId(); };
    EXPECT_FALSE(Pile().GetBoundary().IsSimplePolygon());
    EXPECT_FALSE(Pile().MoveBoundaryPoint(Id('A'), -1));
    EXPECT_FALSE(Pile().MoveBoundaryPoint(Id('D'), 1));
    Pile().OrderByNearestNeighbour();
    ExpectRing("ACBD");
    EXPECT_TRUE(Pile().GetBoundary().IsSimplePolygon());
    // Moved and moved back, the ring is stored as it ends, not as it stood between.
    Pile().MoveBoundaryPoint(Id('B'), 1);
    Pile().MoveBoundaryPoint(Id('B'), -1);
    ExpectRing("ACBD");
    Pile().MoveBoundaryPoint(Id('C'), -1);
    Pile().MoveBoundaryPoint(Id('B'), 1);
    ExpectRing("CADB");
    Pile().ChangePointUse(Id('C'), PU_Surface);
    ExpectRing("ADB");
    Pile().ChangePointUse(Id('C'), PU_Boundary, Id('A'));
    ExpectRing("ACDB");
    // Only the closing side, from B back to A, crosses another.
    EXPECT_FALSE(Pile().GetBoundary().IsSimplePolygon());
    Pile().OrderByTimeAdded();
    ExpectRing("ABCD");
    TriangulationEngineC::SetBoundaryFromHull(Pile());
    ExpectRing("CADB");

    Pile().DeletePoint(Id('D'));
    ExpectRing("CAB");
    EXPECT_EQ(Pile().GetLastPointId(), "C");
    // A point with no height, refused between the two, leaves F after E, where the run had got to; F, a surface
    // point until then, takes its place in the run as well. A, on the ring already, stays where it is, and D, chosen
    // after it, goes in after it.
    const ODM::PointRefC oSurfacePoint = AddPoint("F", 12, 5);
    ASSERT_EQ(Pile().AddPoint(oSurfacePoint, PU_Surface), SurfaceC::AR_Added);
    ODM::DbPointC oPlan;
    oPlan.strName = "Plan";
    oPlan.oPosition = SDI::PositionC::FromEastNorth(5, 15, UNDEFINED);
    const SurfaceC::BatchResultC oRun = Pile().AddBoundaryPoints(
        {AddPoint("E", 5, -5), QAF::GetMeasJob().Add(oPlan), oSurfacePoint, aoPoints[0], aoPoints[3]}, Id('C'));
    EXPECT_EQ(std::pair(oRun.nAdded, oRun.nSkipped), std::pair(3, 2));
    ExpectRing("CEFADB");
    Pile().DeleteBoundary();
    ExpectRing("");
    EXPECT_EQ(TakeMessages(), MessagesT{});
}

TEST_F(Surface, SortsARingOfThreeButNotOfTwo)
{
    // On one line, 0 m, 2 m and 1 m from the first, in the order of adding.
    const auto aoPoints = AddRing({{1.5, 2.5}, {3.5, 2.5}, {2.5, 2.5}});
    EXPECT_TRUE(Pile().OrderByNearestNeighbour());
    ExpectRing("ACB");
    EXPECT_TRUE(Pile().OrderByTimeAdded());
    ExpectRing("ABC");

    Pile().DeletePoint(aoPoints[1].GetUniqueId());
    Pile().MoveBoundaryPoint(aoPoints[2].GetUniqueId(), -1);
    EXPECT_FALSE(Pile().OrderByTimeAdded());
    EXPECT_FALSE(Pile().OrderByNearestNeighbour());
    ExpectRing("CA");
}

// From each point to the nearest of those left, in plan; of two as near, the one that came first in the ring.
TEST_F(Surface, OrdersTheRingByTheNearestPointInPlan)
{
    // From A, D lies 4.243 m off and E 5 m, though E is nearer by its east and north offsets added (5 m against 6 m).
    // From D, B and C are both 2.236 m off; from B, C lies 1.414 m off and E 4 m.
    AddRing({{0, 0}, {5, 4}, {4, 5}, {3, 3}, {5, 0}});
    EXPECT_TRUE(Pile().OrderByNearestNeighbour());
    ExpectRing("ADBCE");
}

TEST_F(Surface, OpensTheSurfaceItRemembersOrElseTheNewest)
{
    ASSERT_TRUE(m_oSurfaces.AddSurface("Heap", "1.0.0", "0.8.9"));
    ASSERT_TRUE(m_oSurfaces.AddSurface("Cone", "1.0.0", "0.8.9"));
    const std::pair<const char*, const char*> CASES[] = {{"pile", "Pile"}, {"HEAP", "Heap"}, {"Gone", "Cone"}};
    for (const auto& [szRemembered, szOpened] : CASES) {
        m_oSurfaces.SetLastSurfaceName(szRemembered);
        m_oSurfaces.SelectLastSurface();
        EXPECT_EQ(m_oSurfaces.GetCurrentSurface()->GetName(), szOpened) << szRemembered;
    }
    m_oSurfaces.SetCurrentSurface(1);
    m_oSurfaces.LoadSurfaces(QAF::GetMeasJob());
    EXPECT_EQ(m_oSurfaces.GetCurrentSurface()->GetName(), "Heap");

    // A surface that is not there, or that the job could not delete, stays as it was.
    EXPECT_FALSE(m_oSurfaces.DeleteSurface("Gone"));
    ODM::FailWrites(1);
    EXPECT_FALSE(m_oSurfaces.DeleteSurface("heap"));
    ODM::FailWrites(0);
    EXPECT_EQ(TakeMessages(), MessagesT{7777});
    EXPECT_TRUE(m_oSurfaces.DeleteSurface("heap"));
    // A name changed in its case alone is stored too.
    m_oSurfaces.SetCurrentSurface(0);
    ASSERT_TRUE(Pile().SetName("PILE"));
    for (int nRead = 0; nRead < 2; ++nRead) {
        ASSERT_EQ(m_oSurfaces.GetNoSurfaces(), 2);
        EXPECT_EQ(m_oSurfaces.GetSurface(0).GetName() + m_oSurfaces.GetSurface(1).GetName(), "PILECone");
        m_oSurfaces.LoadSurfaces(QAF::GetMeasJob());
    }
}

TEST_F(Surface, StaysAsItWasWhenAScanLeftNoResult)
{
    AddRing({{0, 0}, {10, 0}, {10, 10}});
    ASSERT_TRUE(m_oEngine.TriangulateSurface(Pile()));
    const UTL::RefPtrC<SurVolModelC> poModel(new SurVolModelC);
    poModel->m_oSurfaceManager.LoadSurfaces(QAF::GetMeasJob());
    poModel->ImportScanResult();
    EXPECT_EQ(TakeAssertions().size(), 1U);
    EXPECT_EQ(Desktop().BuildScreen().strStatus, "");
    EXPECT_TRUE(Reload().IsTriangulationValid());
    EXPECT_EQ(Pile().GetNoTotalPoints(), 3);
}

TEST_F(Surface, RepairsABrokenChainOnLoading)
{
    const auto aoPoints = AddRing({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const auto Result = [this](int nIndex) { return Pile().GetPoints()[nIndex]->oResult; };
    const std::function<void()> BREAKAGES[] = {
        [&] { BoundaryPointResultsAccessorC(Result(0)).SetPreviousPointResultUniqueId(Result(3).GetUniqueId()); },
        [&] { BoundaryPointResultsAccessorC(Result(3)).SetNextPointResultUniqueId(Result(0).GetUniqueId()); },
        [&] { BoundaryPointResultsAccessorC(Result(1)).SetNextPointResultUniqueId(ODM::ID_MATCHING_NOTHING); },
        [&] { BoundaryPointResultsAccessorC(Result(2)).SetNextPointResultUniqueId(0); },
    };
    for (const auto& fnBreak : BREAKAGES) {
        fnBreak();
        EXPECT_EQ(Reload().GetNoSurfacePoints(), 4);
        EXPECT_EQ(TakeMessages(), MessagesT{6426});
        Pile().AddBoundaryPoints(aoPoints, 0);
        ExpectRing("ABCD");
    }
}

TEST_F(Surface, DropsDeletedPointsAndKeepsButLeavesOutOnesWithoutCoordinates)
{
    const auto aoPoints = AddRing({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    ASSERT_TRUE(m_oEngine.TriangulateSurface(Pile()));
    QAF::DBCommonFunctionsC::DeletePoint(aoPoints[1]);
    // Deleted, it need not keep its coordinates either.
    aoPoints[1].Modify([](ODM::DbPointC& oPoint) { oPoint.oPosition.SetHeight(UNDEFINED); });
    EXPECT_FALSE(Reload().IsTriangulationValid());
    ExpectRing("ACD");
    // A point whose record is gone from the job altogether drops out of the counts as well.
    const ODM::PointRefC oMiddle = AddPoint("Middle", 5, 5);
    ASSERT_EQ(Pile().AddPoint(oMiddle, PU_Surface), SurfaceC::AR_Added);
    oMiddle.Delete();
    EXPECT_EQ(Reload().GetNoSurfacePoints(), 0);
    ExpectRing("ACD");

    // One that loses its height stays, and is named at each loading, but nothing is computed from it.
    aoPoints[2].Modify([](ODM::DbPointC& oPoint) { oPoint.oPosition.SetHeight(UNDEFINED); });
    ExpectRing("ACD");
    EXPECT_EQ(TakeMessages(), MessagesT{6428});
    EXPECT_EQ(Pile().GetUnusablePointNames(), std::vector<StringC>{"C"});
    EXPECT_EQ(Pile().GetUsablePoints().size(), 2U);
    EXPECT_EQ(Pile().GetBoundary().GetUsablePoints().size(), 2U);
    EXPECT_TRUE(Pile().GetBoundary().IsSimplePolygon());
    // Two points are too few for a triangle.
    EXPECT_FALSE(m_oEngine.TriangulateSurface(Pile()));
    EXPECT_EQ(TakeMessages(), MessagesT{6403});
    EXPECT_EQ(SurfaceAppResultsAccessorC(Pile().GetRecord()).GetNoBoundaryPoints(), 3U);
    // Removed from the surface, it is named no more.
    EXPECT_TRUE(Pile().DeletePoint(aoPoints[2].GetUniqueId()));
    ExpectRing("AD");
    EXPECT_EQ(TakeMessages(), MessagesT{});
}

TEST_F(Surface, NamesFivePointsThatLostTheirPositionAndCountsTheRest)
{
    for (int nPoint = 0; nPoint < 7; ++nPoint) {
        const ODM::PointRefC oPoint = AddPoint(UTL::Format("P%d", nPoint + 1), nPoint, 0);
        ASSERT_EQ(Pile().AddPoint(oPoint, PU_Surface), SurfaceC::AR_Added);
        oPoint.Modify([](ODM::DbPointC& oLost) { oLost.oPosition.SetHeight(UNDEFINED); });
    }
    Reload();
    EXPECT_EQ(TakeMessages(), MessagesT{6428});
    EXPECT_NE(m_strLastMessage.find(": P1, P2, P3, P4, P5 and 2 more. "), std::string::npos) << m_strLastMessage;
    EXPECT_EQ(Pile().GetPoints().size(), 7U);
    EXPECT_TRUE(Pile().GetUsablePoints().empty());
    EXPECT_FALSE(Pile().GetMinElevation());
}

TEST_F(Surface, ComputesWithoutAPointThatLostItsPosition)
{
    // A square of 10 at height 10 with its middle 6 higher: without the middle, or without a corner, of what is left.
    const auto aoRing = AddRing({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    const ODM::PointRefC oMiddle = AddPoint("M", 5, 5, ODM::PC_Control, 16.0);
    ASSERT_EQ(Pile().AddPoint(oMiddle, PU_Surface), SurfaceC::AR_Added);
    ASSERT_TRUE(m_oEngine.TriangulateSurface(Pile()));
    EXPECT_EQ(m_oEngine.GetStatistics().ulTrigs, 4U);
    EXPECT_DOUBLE_EQ(*Pile().GetMinElevation(), 10.0);

    oMiddle.Modify([](ODM::DbPointC& oPoint) { oPoint.oPosition.SetHeight(UNDEFINED); });
    Reload();
    EXPECT_EQ(TakeMessages(), MessagesT{6428});
    ASSERT_TRUE(m_oEngine.TriangulateSurface(Pile()));
    EXPECT_EQ(TakeMessages(), MessagesT{});
    EXPECT_EQ(m_oEngine.GetStatistics().ulTrigs, 2U);
    EXPECT_DOUBLE_EQ(m_oEngine.GetStatistics().dTotalArea2D, 100.0);
    EXPECT_DOUBLE_EQ(m_oEngine.GetStatistics().oZ.dMax, 10.0);

    // A corner of the ring that has lost its plan position leaves the triangle of the other three, about the middle.
    oMiddle.Modify([](ODM::DbPointC& oPoint) { oPoint.oPosition.SetHeight(16.0); });
    aoRing[1].Modify([](ODM::DbPointC& oPoint) { oPoint.oPosition = SDI::PositionC::FromEastNorth(UNDEFINED, 0, 10); });
    Reload();
    EXPECT_EQ(TakeMessages(), MessagesT{6428});
    EXPECT_EQ(GetRing(Pile()), "ABCD");
    ASSERT_TRUE(m_oEngine.TriangulateSurface(Pile()));
    EXPECT_DOUBLE_EQ(m_oEngine.GetStatistics().dTotalArea2D, 50.0);
    EXPECT_DOUBLE_EQ(m_oEngine.GetStatistics().oZ.dMax, 16.0);
    // The hull is taken of the usable points alone; the middle lies on its side from A to C.
    ASSERT_TRUE(TriangulationEngineC::SetBoundaryFromHull(Pile()));
    std::string strHull = GetRing(Pile());
    std::ranges::sort(strHull);
    EXPECT_EQ(strHull, "ACD");
}

TEST_F(Surface, StaysAsTheJobHasItWhereverAWriteFails)
{
    // A ring in another order than its points were added in.
    const auto aoRing = AddRing({{0, 0}, {10, 0}, {10, 10}});
    Pile().MoveBoundaryPoint(aoRing[2].GetUniqueId(), -1);
    for (int nGood = 0;; ++nGood) {
        ODM::FailWrites(1, nGood);
        if (Pile().ChangePointUse(aoRing[1].GetUniqueId(), PU_Surface))
            break;
        ExpectRing("ACB");
        EXPECT_EQ(TakeMessages(), MessagesT{7777});
    }
    ODM::FailWrites(0);
    ExpectRing("AC");

    // A point added while the job cannot be written is reported as not added, and is not on the ring.
    const ODM::PointRefC oLate = AddPoint("D", 0, 10);
    for (int nGood = 0;; ++nGood) {
        ODM::FailWrites(1, nGood);
        const SurfaceC::AddResultT eResult = Pile().AddPoint(oLate, PU_Boundary, aoRing[2].GetUniqueId());
        ODM::FailWrites(0);
        if (eResult != SurfaceC::AR_JobFailed) {
            EXPECT_EQ(eResult, SurfaceC::AR_Added);
            break;
        }
        ExpectRing("AC");
        EXPECT_EQ(TakeMessages(), MessagesT{7777});
    }
    ExpectRing("ACD");
}

TEST_F(Surface, KeepsWholeBatchesWhenAddingFailsMidway)
{
    AddRing({{0, 0}, {10, 0}, {10, 10}});
    ASSERT_TRUE(m_oEngine.TriangulateSurface(Pile()));
    constexpr int BATCH = SurfaceC::POINTS_PER_COMMIT;
    constexpr int TOTAL = 2 * BATCH + BATCH / 2;
    std::vector<ODM::PointRefC> aoPoints;
    {
        ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Write);
        for (int nPoint = 0; nPoint < TOTAL; ++nPoint)
            aoPoints.push_back(AddPoint(std::to_string(nPoint), nPoint, 1.0));
        oGuard.Commit();
    }

    ODM::FailWrites(1, 3 * BATCH);
    const int nAdded = Pile().AddSurfacePoints(aoPoints).nAdded;
    EXPECT_TRUE(nAdded == BATCH || nAdded == 2 * BATCH) << nAdded;
    EXPECT_EQ(TakeMessages(), MessagesT{7777});
    EXPECT_EQ(std::ssize(Pile().GetPoints()), nAdded + 3);
    m_oSurfaces.LoadSurfaces(QAF::GetMeasJob());
    EXPECT_EQ(Pile().GetNoSurfacePoints(), nAdded);
    EXPECT_FALSE(Pile().IsTriangulationValid());

    const SurfaceC::BatchResultC oRest = Pile().AddSurfacePoints(aoPoints);
    EXPECT_EQ(std::pair(oRest.nAdded, oRest.nSkipped), std::pair(TOTAL - nAdded, nAdded));
}

TEST_F(Surface, NamesTheLastPointItTookNotOneItPassedOver)
{
    const auto aoRing = AddRing({{0, 0}, {10, 0}, {10, 10}});
    const double dRingDone = Pile().GetLastPointTime();
    UTL::ClockC::Advance(60000);
    const ODM::PointRefC oTaken = AddPoint("Taken", 4.5, 3.5);
    ODM::DbPointC oPlan;
    oPlan.strName = "Plan";
    oPlan.oPosition = SDI::PositionC::FromEastNorth(6.5, 2.5, UNDEFINED);
    const ODM::PointRefC oPlanOnly = QAF::GetMeasJob().Add(oPlan);

    const double dBefore = UTL::ClockC::Now();
    const SurfaceC::BatchResultC oResult = Pile().AddSurfacePoints({oTaken, aoRing[1], oPlanOnly});
    EXPECT_EQ(std::pair(oResult.nAdded, oResult.nSkipped), std::pair(1, 2));
    const double dTaken = Pile().GetLastPointTime();
    EXPECT_TRUE(dTaken >= dBefore && dTaken <= UTL::ClockC::Now()) << dTaken - dBefore;
    UTL::ClockC::Advance(60000);
    EXPECT_EQ(Pile().AddSurfacePoints({aoRing[0], oPlanOnly}).nAdded, 0);

    // Reloading replaces the surface object, so the one in memory is looked at first.
    EXPECT_EQ(std::pair(Pile().GetLastPointId(), Pile().GetLastPointTime()), std::pair(StringC("Taken"), dTaken));
    EXPECT_EQ(std::pair(Reload().GetLastPointId(), Pile().GetLastPointTime()), std::pair(StringC("Taken"), dTaken));
    const SurfaceAppResultsAccessorC oRecord(Pile().GetRecord());
    EXPECT_EQ(oRecord.GetLastAddedPointID(), "Taken");
    EXPECT_EQ(oRecord.GetLastAddedPointDateTime(), dTaken);
    EXPECT_EQ(std::pair(oRecord.GetNoSurfacePoints(), oRecord.GetNoTotalPoints()), std::pair(1U, 4U));

    // Without it, the last point added is the ring's last, with its own time, a minute before.
    Pile().DeletePoint(oTaken.GetUniqueId());
    EXPECT_EQ(std::pair(Pile().GetLastPointId(), Pile().GetLastPointTime()), std::pair(StringC("C"), dRingDone));
    const SurfaceAppResultsAccessorC oAfter(Reload().GetRecord());
    EXPECT_EQ(std::pair(oAfter.GetLastAddedPointID(), oAfter.GetLastAddedPointDateTime()),
              std::pair(StringC("C"), dRingDone));
}

TEST_F(Surface, TakesBackTheChoicesOfTheLastRunAndPassesOverAMethodItDoesNotKnow)
{
    const auto Store = [](const char* szName, std::int16_t nMethod, std::int16_t nFolder) {
        CPI::ConfigSetArchiveC oArchive(16003, 0, 1);
        oArchive.WriteString(szName);
        oArchive.WriteShort(nMethod);
        oArchive.WriteShort(nFolder);
        ASSERT_TRUE(oArchive.Store());
    };
    const struct {
        std::int16_t nMethod, nFolder;
        VolumeC::VolumeMethod eMethod;
        QAF::ExportFolderT eFolder;
    } CASES[] = {
        {3, 2, VolumeC::VM_SurfaceToPoint, QAF::EF_Root},
        {2, 1, VolumeC::VM_SurfaceToElevation, QAF::EF_Data},
        {4, 2, VolumeC::VM_Stockpile, QAF::EF_Root},
        {0, 7, VolumeC::VM_Stockpile, QAF::EF_Data},
    };
    for (const auto& oCase : CASES) {
        Store("Heap 2", oCase.nMethod, oCase.nFolder);
        const UTL::RefPtrC<SurVolModelC> poModel(new SurVolModelC);
        poModel->LoadConfigData();
        EXPECT_EQ(poModel->m_eVolumeMethod, oCase.eMethod) << oCase.nMethod;
        EXPECT_EQ(poModel->m_eDxfFolder, oCase.eFolder) << oCase.nFolder;
        EXPECT_EQ(poModel->m_oSurfaceManager.GetLastSurfaceName(), "Heap 2");
    }

    const UTL::RefPtrC<SurVolModelC> poModel(new SurVolModelC);
    poModel->m_eVolumeMethod = VolumeC::VM_SurfaceToElevation;
    poModel->m_eDxfFolder = QAF::EF_Root;
    poModel->m_oSurfaceManager.SetLastSurfaceName("Pile");
    ASSERT_TRUE(poModel->StoreConfigData());
    CPI::ConfigSetArchiveC oStored(16003, 0);
    ASSERT_TRUE(oStored.Load());
    EXPECT_EQ(oStored.GetVersionNumber(), 1U);
    EXPECT_EQ(oStored.ReadString(), "Pile");
    EXPECT_EQ(oStored.ReadShort(), 2);
    EXPECT_EQ(oStored.ReadShort(), 2);
}

TEST_F(Surface, GoesToATerrainModelAndToADxfInTheSurveyorsUnits)
{
    AddRing({{0, 0}, {3.048, 0}, {3.048, 6.096}, {0, 6.096}});
    ASSERT_EQ(Pile().AddPoint(AddPoint("Mid", 1.2, 2.9), PU_Surface), SurfaceC::AR_Added);
    ASSERT_TRUE(m_oEngine.TriangulateSurface(Pile()));
    ASSERT_EQ(m_oEngine.GetStatistics().ulTrigs, 4U);
    AddJob("pile3", CPI::MD_Card);
    std::vector<int> anPercents;
    OBS::ObserverC oProgress([&](int nPercent, int) { anPercents.push_back(nPercent); });
    oProgress.Attach(m_oEngine.GetProgressNotifier());
    for (const char* szExpected : {"Pile", "Pile2", "Pile4"}) {
        anPercents.clear();
        ASSERT_TRUE(m_oEngine.StoreDtm("Pile"));
        // Below a hundred triangles each one is a step.
        EXPECT_EQ(anPercents, (std::vector{1, 2, 3, 4}));
        const ODM::DbDatabaseC oJob(QAF::FindJob(CPI::MD_Card, ODM::DbJobC::JSK_Terrain, szExpected));
        EXPECT_NEAR(ODM::FindFeature(oJob, szExpected).GetGeometry<GMP::TerrainModelC>()->GetHeight(1.0, 1.0), 10.0,
                    1e-9);
        EXPECT_THROW(TRI::StoreToJob(szExpected, oJob, m_oEngine.GetTriangulation(), false, true), TRI::LogicalErrorC);
        // Stored again under its name, the terrain takes the place of the one before.
        TRI::StoreToJob(szExpected, oJob, m_oEngine.GetTriangulation(), true, true);
        EXPECT_EQ(ODM::SelectFeatures(oJob, {.eRole = ODM::FR_TerrainModel}).GetCount(), 1U);
    }

    // Wherever the writing fails the surveyor is told, and no job is left behind without its terrain.
    std::set<int> oShown;
    for (int nGood = 0;; ++nGood) {
        ODM::FailWrites(1, nGood);
        anPercents.clear();
        const bool bStored = m_oEngine.StoreDtm("Heap");
        ODM::FailWrites(0);
        // A store that failed on its way leaves nothing of its progress to the next.
        EXPECT_TRUE(anPercents.empty() || anPercents == (std::vector{1, 2, 3, 4})) << nGood;
        const ODM::DbDatabaseInfoC oHeap = QAF::FindJob(CPI::MD_Card, ODM::DbJobC::JSK_Terrain, "Heap");
        if (bStored) {
            EXPECT_TRUE(ODM::FindFeature(ODM::DbDatabaseC(oHeap), "Heap"));
            break;
        }
        const MessagesT anShown = TakeMessages();
        ASSERT_EQ(anShown.size(), 1U) << nGood;
        oShown.insert(anShown[0]);
        EXPECT_TRUE(oHeap.strPath.IsEmpty()) << nGood;
    }
    EXPECT_EQ(oShown, (std::set<int>{6403, 9997}));

    GUI::ConfigC::Set({.eDistanceUnit = UTL::DU_IntFoot, .bReverseNorthing = true});
    ASSERT_TRUE(m_oEngine.ExportDxf(m_oData.GetPath("Local/Pile.dxf")));
    const StringC strFile = CPI::ReadFile(m_oData.GetPath("Local/Pile.dxf")).value();
    EXPECT_TRUE(strFile.Contains("\n10.000000\n") && strFile.Contains("\n-20.000000\n")) << strFile;
    EXPECT_FALSE(m_oEngine.ExportDxf(m_oData.GetPath("Nowhere/Pile.dxf")));
}

// The map closes the ring: its last side runs from the last point back to the first.
TEST_F(Surface, DrawsEverySideOfTheRingOnTheMap)
{
    const auto aoRing = AddRing({{0, 0}, {10, 0}, {10, 10}, {0, 20}});
    const auto DrawnSides = [this] {
        const UTL::RefPtrC<SurVolModelC> poModel(new SurVolModelC);
        poModel->m_oSurfaceManager.LoadSurfaces(QAF::GetMeasJob());
        EXPECT_TRUE(poModel->m_oSurfaceManager.GetCurrentSurface()->EnsurePointsLoaded());
        auto poController = std::make_unique<GUI::ControllerC>();
        auto& oMap = poController->MakeDialog<SuvMapDialogC>(
            0, *poModel, UTL::RefPtrC<PointListIteratorC>(new PointListIteratorC(*poModel, false)));
        GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
        Desktop().Settle();

        std::set<std::string> oSides;
        for (QAF::GraphicsLayerC* poLayer : oMap.GetLayers<QAF::GraphicsLayerC>())
            for (int nElement = 0; nElement < poLayer->GetElementCount(); ++nElement) {
                const auto* poSide =
                    dynamic_cast<const GMP::CurveC*>(poLayer->GetElement(nElement)->GetGeometry().get());
                EXPECT_TRUE(poSide);
                if (!poSide)
                    continue;
                const GMP::Point3DC &oFrom = poSide->GetFromPoint(), &oTo = poSide->GetToPoint();
                const auto Place = [](const GMP::Point3DC& oPlace) {
                    return std::to_string(std::lround(oPlace.GetX())) + "," +
                           std::to_string(std::lround(oPlace.GetY()));
                };
                oSides.insert(Place(oFrom) + "-" + Place(oTo));
            }
        return oSides;
    };
    EXPECT_EQ(DrawnSides(), (std::set<std::string>{"0,0-10,0", "10,0-10,10", "10,10-0,20", "0,20-0,0"}));
    // A corner that has lost its position is passed over, as it is when the ring is computed.
    aoRing[1].Modify([](ODM::DbPointC& oPoint) { oPoint.oPosition = SDI::PositionC::FromEastNorth(0, UNDEFINED, 10); });
    EXPECT_EQ(DrawnSides(), (std::set<std::string>{"0,0-10,10", "10,10-0,20", "0,20-0,0"}));
    EXPECT_EQ(TakeMessages(), MessagesT{6428});
}

// Only a boundary point is asked about: a surface point goes at once.
TEST_F(Surface, RemovesASurfacePointWithoutAsking)
{
    AddRing({{0, 0}, {10, 0}, {10, 10}});
    const ODM::PointRefC oInner = AddPoint("D", 6, 3);
    ASSERT_EQ(Pile().AddPoint(oInner, PU_Surface), SurfaceC::AR_Added);
    const UTL::RefPtrC<SurVolModelC> poModel(new SurVolModelC);
    poModel->m_oSurfaceManager.LoadSurfaces(QAF::GetMeasJob());
    SurfaceC& oSurface = *poModel->m_oSurfaceManager.GetCurrentSurface();
    ASSERT_TRUE(oSurface.EnsurePointsLoaded());
    const UTL::RefPtrC<PointListIteratorC> poPoints(new PointListIteratorC(*poModel, false));
    ASSERT_TRUE(poPoints->Select(oInner.GetUniqueId()));
    poPoints->AskAndRemove();
    EXPECT_EQ(TakeMessages(), MessagesT{});
    EXPECT_EQ(oSurface.GetPoints().size(), 3U);
    EXPECT_EQ(GetRing(oSurface), "ABC");
}

TEST_F(Surface, RefusesANameThatIsEmptyOrTakenOnceTrimmed)
{
    OpenNewSurfaceFace();
    const std::string strTitle = Desktop().BuildScreen().strTitle;
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 0});
    for (const char* szName : {" pile ", "   "}) {
        Set("Surface name", szName);
        Press("Continue");
        EXPECT_EQ(TakeMessages().size(), 1U) << '"' << szName << '"';
        EXPECT_EQ(Desktop().BuildScreen().strTitle, strTitle) << '"' << szName << '"';
        m_oSurfaces.LoadSurfaces(QAF::GetMeasJob());
        ASSERT_EQ(m_oSurfaces.GetNoSurfaces(), 2);
        EXPECT_EQ(m_oSurfaces.GetSurface(0).GetName() + "," + m_oSurfaces.GetSurface(1).GetName(), "Pile,Face");
    }
}

TEST_F(Surface, TakesThePointsOfAScanWhereOneIsOffered)
{
    struct ScanC : GUI::ControllerC {
        ScanC() { MakeDialog(0).SetKey(GUI::FK_F1, "Scan"); }
        void OnLeave(int) override
        {
            const ODM::ApplicationRefC oScan = QAF::GetMeasJob().Add(ODM::DbApplicationC{.nNumber = RT_SurfaceScan});
            // S3 was deleted from the job before the scan ended.
            for (const char* szName : {"S1", "S2", "S3"})
                AddPoint(szName, 1.0, 2.0).Modify([&](ODM::DbPointC& oPoint) {
                    oPoint.oApplication = oScan;
                    oPoint.nFlags = std::string_view(szName) == "S3" ? ODM::PF_Deleted : 0U;
                });
        }
    };
    const QAF::ControllerFactoryC<ScanC> oFactory(3001);
    AddPoint("Other", 0.0, 0.0);
    OpenNewSurfaceFace();
    Press("Scan");
    EXPECT_EQ(Desktop().BuildScreen().strStatus, "2 points added");
    m_oSurfaces.SetCurrentSurface(1);
    EXPECT_EQ(Reload().GetNoSurfacePoints(), 2);
}

// Every source of the set-up range is a station, whatever kind of set-up made it; the sources beside it are not.
TEST_F(Surface, LeavesOutEveryKindOfStationWhenAddingAll)
{
    const std::pair<const char*, int> aoSources[] = {
        {"Keyed", ODM::PS_Keyed},  {"Before", 89}, {"Stn90", 90}, {"Stn93", 93}, {"Stn97", 97}, {"After", 98},
        {"Survey", ODM::PS_Survey}};
    // On a parabola, so that no three lie on a line.
    for (int nPoint = 0; const auto& [szName, nSource] : aoSources) {
        AddPoint(szName, 3.0 * nPoint, 0.5 * nPoint * nPoint).Modify([&](ODM::DbPointC& oPoint) {
            oPoint.eSource = static_cast<ODM::PointSourceT>(nSource);
        });
        ++nPoint;
    }
    OpenNewSurfaceFace();
    Press("Add all");
    Send({.eKind = GUI::InputC::IK_FunctionKey, .nIndex = 0}); // every point the list offers
    EXPECT_EQ(Desktop().BuildScreen().strStatus,
              "4 points added. Stations left out: 3; add one by itself if it lies on the surface.");
}

// One wording whether stations were left out or not, with the count's plural right.
TEST_F(Surface, SaysHowManyPointsWereAdded)
{
    const struct {
        int nAdded;
        int nStations;
        const char* szStatus;
    } aCases[] = {
        {1, 0, "1 point added"},
        {0, 0, "0 points added"},
        {45, 0, "45 points added"},
        {1, 2, "1 point added. Stations left out: 2; add one by itself if it lies on the surface."},
        {45, 1, "45 points added. Stations left out: 1; add one by itself if it lies on the surface."},
    };
    for (const auto& oCase : aCases) {
        ShowBatchResult({.nAdded = oCase.nAdded}, oCase.nStations);
        EXPECT_EQ(Desktop().BuildScreen().strStatus, oCase.szStatus) << oCase.nAdded << " " << oCase.nStations;
    }
}

} // namespace
} // namespace SUV
