#include "AppBaseFixture.hpp"
#include "CVT_Converter.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Result.hpp"
#include "ODM_Survey.hpp"
#include "ODM_Transaction.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "REP_Config.hpp"
#include "REP_DefineRefPlaneModel.hpp"
#include "REP_MapView.hpp"
#include "REP_Model.hpp"
#include "REP_Tables.hpp"
#include "REP_Texts.hpp"
#include "REP_Util.hpp"
#include "UTL_Trace.hpp"

#include <cmath>

namespace REP {
namespace {

class RefPlaneDefinitionTest : public AppBaseFixtureC {
protected:
    RefPlaneDefinitionTest()
    {
        m_poConfig->m_dPlaneDefDist = 0.3;
        SetLastUsedConfigModel(m_poConfig.get());
    }

    ~RefPlaneDefinitionTest() override { SetLastUsedConfigModel(nullptr); }

    static ODM::PointRefC Point(const char* szId, double dEast, double dNorth, double dHeight)
    {
        ODM::DbPointC oPoint;
        oPoint.strName = StringC(szId);
        oPoint.oPosition = SDI::PositionC::FromEastNorth(dEast, dNorth, dHeight);
        oPoint.eClass = ODM::PC_Control;
        return QAF::GetMeasJob().Add(oPoint);
    }

    RefPlaneModelC& Application() { return *m_poApplication; }

    UTL::RefPtrC<DefineReferencePlaneModelC> NewDefinition()
    {
        return UTL::RefPtrC<DefineReferencePlaneModelC>(
            new DefineReferencePlaneModelC(QAF::GetMeasJob(), m_poApplication.get()));
    }

    /// The wall of the second example, station to the south, origin X 100 and Z 50 at its first point.
    UTL::RefPtrC<DefineReferencePlaneModelC> DefineWall()
    {
        const ODM::PointRefC oStation = Point("STN", 2, 0, 1.5);
        Application().SetStation(oStation, oStation.GetPosition());
        auto poModel = NewDefinition();
        poModel->SetItemVal(DefineReferencePlaneModelC::MI_PLANE_ID, "Wall");
        poModel->SetItemVal(DefineReferencePlaneModelC::MI_USE_LOCAL_PLANE_COORD_SYS, true);
        poModel->SetItemVal(DefineReferencePlaneModelC::MI_ORIGIN_LOCAL_COORD_X, 100.0);
        poModel->SetItemVal(DefineReferencePlaneModelC::MI_ORIGIN_LOCAL_COORD_Z, 50.0);
        poModel->AddPoint(Point("W1", 0, 10.004, 0));
        poModel->AddPoint(Point("W2", 4, 9.996, 0));
        poModel->AddPoint(Point("W3", 4, 10.004, 3));
        poModel->AddPoint(Point("W4", 0, 9.996, 3));
        return poModel;
    }

    static double Distance(const REP_PlaneC& oPlane, const GMP::Point3DC& oPoint)
    {
        double dDistance = 0.0;
        EXPECT_EQ(GMP::GMP_OK, oPlane.GetClosestDistance(oPoint, dDistance, GMP::PlaneC::e3D));
        return dDistance;
    }

    static GMP::Point3DC ToPlane(const REP_PlaneC& oPlane, GMP::Point3DC oPoint)
    {
        EXPECT_TRUE(oPlane.TransformToPlane(oPoint));
        return oPoint;
    }

    UTL::RefPtrC<ConfigModelC> m_poConfig{new ConfigModelC};
    UTL::RefPtrC<RefPlaneModelC> m_poApplication{new RefPlaneModelC(QAF::GetMeasJob())};
};

TEST_F(RefPlaneDefinitionTest, SlopeThroughThreeJobPointsFacesTheStation)
{
    Application().SetStation({}, SDI::PositionC::FromEastNorth(105, 190, 12));
    auto poModel = NewDefinition();
    poModel->AddPoint(Point("1", 100, 200, 10));
    poModel->AddPoint(Point("2", 110, 200, 10));
    poModel->AddPoint(Point("3", 110, 210, 15));
    EXPECT_EQ(3, poModel->GetItemInt(DefineReferencePlaneModelC::MI_NO_POINTS));
    EXPECT_EQ("1", poModel->GetItemString(DefineReferencePlaneModelC::MI_SELECTED_ORIGIN_POINT_ID));

    REP_PlaneC oPlane;
    ASSERT_TRUE(poModel->CreatePlane(oPlane, true));
    // Three points: no statistics, and the limit check passes.
    EXPECT_FALSE(poModel->HasDefPntsStdDev());
    EXPECT_FALSE(poModel->HasDeltaDistMax());
    EXPECT_TRUE(poModel->CheckDeltaDistLimit());
    // Normal (0, -1, 2)/sqrt 5 towards the station; X west, Z up the slope; origin the first point.
    const GMP::Point3DC oMeasured{104, 206, 14};
    EXPECT_NEAR(Distance(oPlane, oMeasured), 0.894427191, 1e-9);
    const GMP::Point3DC oLocal = ToPlane(oPlane, oMeasured);
    EXPECT_NEAR(oLocal.GetX(), -4.0, 1e-9);
    EXPECT_NEAR(oLocal.GetY(), 0.894427191, 1e-9);
    EXPECT_NEAR(oLocal.GetZ(), 7.155417528, 1e-9);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(RefPlaneDefinitionTest, WallFitWithLimitOriginAndOffset)
{
    auto poModel = DefineWall();
    REP_PlaneC oPlane;
    ASSERT_TRUE(poModel->CreatePlane(oPlane, true));
    // The fit is y = 10; residuals ±0.004, the first of equal size kept with its sign (towards the wall side).
    EXPECT_NEAR(poModel->GetDefPntsStdDev(), 0.004, 1e-9);
    EXPECT_NEAR(poModel->GetDeltaDistMax(), -0.004, 1e-9);

    const GMP::Point3DC oMeasured{1, 9.950, 2};
    EXPECT_NEAR(Distance(oPlane, oMeasured), 0.050, 1e-9);
    const GMP::Point3DC oLocal = ToPlane(oPlane, oMeasured);
    EXPECT_NEAR(oLocal.GetX(), 99.0, 1e-9);
    EXPECT_NEAR(oLocal.GetY(), 0.050, 1e-9);
    EXPECT_NEAR(oLocal.GetZ(), 52.0, 1e-9);

    // An offset of 0.020 moves the distance, not the plane coordinates.
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_USE_OFFSET, true);
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_OFFSET, 0.020);
    poModel->ApplyOffset(oPlane);
    EXPECT_NEAR(Distance(oPlane, oMeasured), 0.030, 1e-9);
    EXPECT_NEAR(ToPlane(oPlane, oMeasured).GetY(), 0.050, 1e-9);

    // The limit: 0.003 asks, and "No" refuses; exactly 0.004 does not ask.
    m_poConfig->m_dPlaneDefDist = 0.003;
    m_astrAnswers = {"No"};
    EXPECT_FALSE(poModel->CheckDeltaDistLimit());
    EXPECT_EQ(std::vector<int>{MSG_DeltaDistLimit}, TakeMessages());
    m_astrAnswers = {"Yes"};
    EXPECT_TRUE(poModel->CheckDeltaDistLimit());
    EXPECT_EQ(std::vector<int>{MSG_DeltaDistLimit}, TakeMessages());
    m_poConfig->m_dPlaneDefDist = std::fabs(poModel->GetDeltaDistMax());
    EXPECT_TRUE(poModel->CheckDeltaDistLimit());
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(RefPlaneDefinitionTest, AnOffsetMovesASlantedPlaneAlongItsWholeNormal)
{
    // The plane E + N + H = 1, seen from a station below it: its normal leans on all three axes alike.
    Application().SetStation({}, SDI::PositionC::FromEastNorth(-1, -1, -1));
    auto poModel = NewDefinition();
    poModel->AddPoint(Point("1", 1, 0, 0));
    poModel->AddPoint(Point("2", 0, 1, 0));
    poModel->AddPoint(Point("3", 0, 0, 1));
    REP_PlaneC oPlane;
    ASSERT_TRUE(poModel->CreatePlane(oPlane, false));
    EXPECT_NEAR(Distance(oPlane, {0, 0, 0}), 1.0 / std::sqrt(3.0), 1e-9);
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_USE_OFFSET, true);
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_OFFSET, 0.1);
    poModel->ApplyOffset(oPlane);
    EXPECT_NEAR(Distance(oPlane, {0, 0, 0}), 1.0 / std::sqrt(3.0) - 0.1, 1e-9);
}

TEST_F(RefPlaneDefinitionTest, OffsetThroughAPoint)
{
    auto poModel = DefineWall();
    const ODM::PointRefC oThrough = Point("OFF", 2, 9.9, 1);
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_USE_OFFSET, true);
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_OFFSET_KIND, static_cast<short>(OD_ByPoint));
    poModel->SetOffsetPointRef(oThrough);
    EXPECT_NEAR(poModel->GetOffset(), 0.1, 1e-9);
    REP_PlaneC oPlane;
    ASSERT_TRUE(poModel->CreatePlane(oPlane, false));
    poModel->ApplyOffset(oPlane);
    EXPECT_NEAR(Distance(oPlane, {2, 9.9, 1}), 0.0, 1e-9);

    // Once the point is gone, the kind falls back to the stored distance.
    QAF::DBCommonFunctionsC::DeletePoint(oThrough);
    ASSERT_TRUE(poModel->CreatePlane(oPlane, false));
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_OFFSET, 0.25);
    poModel->ApplyOffset(oPlane);
    EXPECT_EQ(OD_ByDistance, poModel->GetItemInt(DefineReferencePlaneModelC::MI_OFFSET_KIND));
    EXPECT_NEAR(Distance(oPlane, {2, 10, 1}), -0.25, 1e-9);

    // Stored through a point that is then deleted, the plane is read back as offset by the distance it had.
    const ODM::PointRefC oSecond = Point("OFF2", 2, 9.8, 1);
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_OFFSET_KIND, static_cast<short>(OD_ByPoint));
    poModel->SetOffsetPointRef(oSecond);
    EXPECT_NEAR(poModel->GetOffset(), 0.2, 1e-9);
    ASSERT_TRUE(poModel->StorePlane());
    {
        ODM::DbGenericResultC oRecords = poModel->GetPlaneRef().GetGenericResult();
        const PlaneSettingsAccessorC oSettings(oRecords);
        EXPECT_EQ(OD_ByPoint, oSettings.GetOffsetDefKind());
        EXPECT_EQ(oSecond, oSettings.GetOffsetPointRef());
        EXPECT_NEAR(0.2, oSettings.GetOffsetVal(), 1e-9);
    }
    // Read back while the point is there, it still goes through the point.
    {
        auto poThrough = NewDefinition();
        poThrough->LoadPlane(poModel->GetPlaneRef());
        EXPECT_EQ(OD_ByPoint, poThrough->GetItemInt(DefineReferencePlaneModelC::MI_OFFSET_KIND));
        EXPECT_NEAR(0.2, poThrough->GetOffset(), 1e-9);
        // A new definition after it does not go through the old plane's point.
        poThrough->Reset();
        EXPECT_FALSE(poThrough->GetOffsetPointRef());
    }
    QAF::DBCommonFunctionsC::DeletePoint(oSecond);
    auto poLoaded = NewDefinition();
    poLoaded->LoadPlane(poModel->GetPlaneRef());
    EXPECT_EQ(OD_ByDistance, poLoaded->GetItemInt(DefineReferencePlaneModelC::MI_OFFSET_KIND));
    EXPECT_TRUE(poLoaded->GetItemBool(DefineReferencePlaneModelC::MI_USE_OFFSET));
    EXPECT_NEAR(0.2, poLoaded->GetOffset(), 1e-9);
}

TEST_F(RefPlaneDefinitionTest, StoredPlaneLoadsTheSame)
{
    auto poModel = DefineWall();
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_USE_OFFSET, true);
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_OFFSET, 0.020);
    ASSERT_TRUE(poModel->CheckPlaneId());
    ASSERT_TRUE(poModel->StorePlane());
    EXPECT_EQ(nullptr, poModel->GetMultipoint());
    const ODM::FeatureRefC oStored = poModel->GetPlaneRef();
    ASSERT_TRUE(oStored);
    EXPECT_EQ(ODM::FR_Plane, oStored.GetRole());
    {
        ODM::DbGenericResultC oRecords = oStored.GetGenericResult();
        PlaneSettingsAccessorC oSettings(oRecords);
        EXPECT_EQ(0, oSettings.GetCoordType());
        EXPECT_EQ(OD_ByDistance, oSettings.GetOffsetDefKind());
        EXPECT_DOUBLE_EQ(100.0, oSettings.GetOriginLocalX());
        EXPECT_DOUBLE_EQ(50.0, oSettings.GetOriginLocalZ());
        EXPECT_DOUBLE_EQ(0.020, oSettings.GetOffsetVal());
        EXPECT_FALSE(oSettings.GetOffsetPointRef());
        // The station, taken because no positive side was chosen, is not stored: the instrument decides again.
        EXPECT_FALSE(oSettings.GetPositiveSidePointRef());
    }

    Restart();
    auto poLoaded = NewDefinition();
    poLoaded->LoadPlane(ODM::FindFeature(QAF::GetMeasJob(), StringC("wall"), ODM::FR_Plane));
    EXPECT_EQ("Wall", poLoaded->GetPlaneId());
    EXPECT_EQ("Wall", Application().GetPlaneId());
    EXPECT_EQ("W4", poLoaded->GetItemString(DefineReferencePlaneModelC::MI_LAST_STORED_POINT_ID));
    EXPECT_TRUE(poLoaded->IsLocalPlaneCoordSysUsed());
    poLoaded->UpdatePoints(false, true);
    REP_PlaneC oPlane;
    ASSERT_TRUE(poLoaded->CreatePlane(oPlane, false));
    poLoaded->ApplyOffset(oPlane);
    EXPECT_NEAR(Distance(oPlane, {1, 9.950, 2}), 0.030, 1e-9);
    const GMP::Point3DC oLocal = ToPlane(oPlane, {1, 9.950, 2});
    EXPECT_NEAR(oLocal.GetX(), 99.0, 1e-9);
    EXPECT_NEAR(oLocal.GetZ(), 52.0, 1e-9);

    // Its own id passes; a used one and an empty one do not.
    Application().SetPlaneId(StringC("Wall"));
    EXPECT_TRUE(poLoaded->CheckPlaneId());
    auto poOther = NewDefinition();
    Application().SetPlaneId(StringC());
    poOther->SetItemVal(DefineReferencePlaneModelC::MI_PLANE_ID, "WALL");
    EXPECT_FALSE(poOther->CheckPlaneId());
    poOther->SetItemEmpty(DefineReferencePlaneModelC::MI_PLANE_ID);
    EXPECT_FALSE(poOther->CheckPlaneId());
    EXPECT_EQ(2u, TakeMessages().size());

    // Stored again under another id, the plane goes by that one. The offset is switched off, its value left entered:
    // the plane comes back without it.
    poLoaded->SetItemVal(DefineReferencePlaneModelC::MI_PLANE_ID, "North wall");
    poLoaded->SetItemVal(DefineReferencePlaneModelC::MI_USE_OFFSET, false);
    ASSERT_TRUE(poLoaded->StorePlane());
    EXPECT_EQ(poLoaded->GetPlaneRef(), ODM::FindFeature(QAF::GetMeasJob(), StringC("North wall"), ODM::FR_Plane));
    EXPECT_FALSE(ODM::FindFeature(QAF::GetMeasJob(), StringC("Wall"), ODM::FR_Plane));
    auto poAgain = NewDefinition();
    poAgain->LoadPlane(poLoaded->GetPlaneRef());
    EXPECT_FALSE(poAgain->GetItemBool(DefineReferencePlaneModelC::MI_USE_OFFSET));
    poAgain->UpdatePoints(false, true);
    ASSERT_TRUE(poAgain->CreatePlane(oPlane, false));
    poAgain->ApplyOffset(oPlane);
    EXPECT_NEAR(Distance(oPlane, {1, 9.950, 2}), 0.050, 1e-9);
}

/// What the log gets at the detail level.
class DetailLogC : public UTL::LogSinkI {
public:
    DetailLogC() { UTL::LogManagementC::AddSink(*this, UTL::TL_Detail); }
    ~DetailLogC() override { UTL::LogManagementC::RemoveSink(*this); }
    void Write(const char* /*szFile*/, int /*nLine*/, UTL::TraceLevelT eLevel, const StringC& strText) override
    {
        if (eLevel == UTL::TL_Detail)
            m_astrLines.push_back(strText.Utf8());
    }
    std::vector<std::string> m_astrLines;
};

TEST_F(RefPlaneDefinitionTest, LoadingAPlaneLogsTheStationAndTheShotsOfItsPoints)
{
    auto poModel = DefineWall();
    ASSERT_TRUE(poModel->StorePlane());
    // W1 shot once, W3 twice; the others typed.
    auto Shoot = [](const char* szId, double dHz, double dV, double dSlope) {
        ODM::DbMeasurementC oShot;
        oShot.oPoint = ODM::FindPoint(QAF::GetMeasJob(), StringC(szId));
        oShot.oData.dHz = dHz;
        oShot.oData.dV = dV;
        oShot.oData.dSlopeDist = dSlope;
        QAF::GetMeasJob().Add(oShot);
    };
    Shoot("W1", 4.9, 1.45, 10.25);
    Shoot("W3", 0.2, 1.25, 10.5);
    Shoot("W3", 0.2, 1.25, 10.5);
    DetailLogC oLog;
    auto poLoaded = NewDefinition();
    poLoaded->LoadPlane(poModel->GetPlaneRef());
    const std::vector<std::string> astrExpected = {
        "Plane loaded\n", "Instrument Position E: 2.0000000000000000 N: 0.0000000000000000 H: 1.5000000000000000\n",
        "ID: W1 Hz 4.9000000000000004, V 1.4500000000000000 SD 10.2500000000000000 (E: 0.0000000000000000 N: "
        "10.0039999999999996 Ht: 0.0000000000000000) \n",
        "ID: W3 Hz 0.2000000000000000, V 1.2500000000000000 SD 10.5000000000000000 (E: 4.0000000000000000 N: "
        "10.0039999999999996 Ht: 3.0000000000000000) [ambigous]\n"};
    EXPECT_EQ(astrExpected, oLog.m_astrLines);
}

TEST_F(RefPlaneDefinitionTest, NewPlaneAfterLookingAtAStoredOneKeepsBoth)
{
    auto poWall = DefineWall();
    ASSERT_TRUE(poWall->StorePlane());

    // Look at the wall, then reset for a new plane: the method chosen stays, the stored plane is left alone.
    auto poModel = NewDefinition();
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_METHOD, static_cast<short>(1));
    poModel->LoadPlane(poWall->GetPlaneRef());
    poModel->Reset();
    EXPECT_EQ(1, poModel->GetItemInt(DefineReferencePlaneModelC::MI_METHOD));
    EXPECT_TRUE(poModel->GetItem(DefineReferencePlaneModelC::MI_PLANE_ID).IsEmpty());
    // The wall's local origin, X 100 and Z 50, is none of the new plane's.
    EXPECT_FALSE(poModel->IsLocalPlaneCoordSysUsed());
    EXPECT_DOUBLE_EQ(0.0, poModel->GetItemDouble(DefineReferencePlaneModelC::MI_ORIGIN_LOCAL_COORD_X));
    EXPECT_DOUBLE_EQ(0.0, poModel->GetItemDouble(DefineReferencePlaneModelC::MI_ORIGIN_LOCAL_COORD_Z));
    EXPECT_EQ(0, poModel->GetMultipoint()->GetPointCount());
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_PLANE_ID, "Floor");
    poModel->AddPoint(Point("F1", 0, 0, 0));
    poModel->AddPoint(Point("F2", 1, 0, 0));
    poModel->AddPoint(Point("F3", 1, 1, 0));
    ASSERT_TRUE(poModel->CheckPlaneId());
    ASSERT_TRUE(poModel->StorePlane());
    const auto oPlanes = ODM::SelectFeatures(QAF::GetMeasJob(), {.eRole = ODM::FR_Plane}, ODM::FO_Name);
    ASSERT_EQ(2u, oPlanes.GetCount());
    EXPECT_TRUE(ODM::FindFeature(QAF::GetMeasJob(), StringC("Wall"), ODM::FR_Plane));
    EXPECT_TRUE(ODM::FindFeature(QAF::GetMeasJob(), StringC("Floor"), ODM::FR_Plane));
}

TEST_F(RefPlaneDefinitionTest, TheNextPlaneOfTheRunFacesTheStationAgain)
{
    // The first wall faces a point chosen behind it, away from the station.
    auto poModel = DefineWall();
    poModel->SetPositiveSidePointRef(Point("BACK", 2, 20, 1));
    REP_PlaneC oPlane;
    ASSERT_TRUE(poModel->CreatePlane(oPlane, false));
    EXPECT_NEAR(Distance(oPlane, {1, 9.950, 2}), -0.050, 1e-9);

    // A new one after it, with no side chosen, faces the station.
    poModel->Reset();
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_PLANE_ID, "Second wall");
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_USE_LOCAL_PLANE_COORD_SYS, true);
    poModel->AddPoint(Point("V1", 0, 12, 0));
    poModel->AddPoint(Point("V2", 4, 12, 0));
    poModel->AddPoint(Point("V3", 4, 12, 3));
    ASSERT_TRUE(poModel->CreatePlane(oPlane, false));
    EXPECT_NEAR(Distance(oPlane, {1, 11.9, 2}), 0.1, 1e-9);
}

TEST_F(RefPlaneDefinitionTest, BadDefinitionPoints)
{
    auto poModel = NewDefinition();
    const ODM::PointRefC oFirst = Point("A", 0, 0, 0);
    poModel->AddPoint(oFirst);
    REP_PlaneC oPlane;
    // One point.
    EXPECT_FALSE(poModel->CreatePlane(oPlane, true));
    EXPECT_EQ(std::vector<int>{MSG_TooFewPoints}, TakeMessages());
    // Twice the same point.
    poModel->AddPoint(oFirst);
    EXPECT_EQ(std::vector<int>{MSG_PointAlreadyInList}, TakeMessages());
    EXPECT_EQ(1, poModel->GetItemInt(DefineReferencePlaneModelC::MI_NO_POINTS));
    // One above the other.
    poModel->AddPoint(Point("B", 0, 0, 5));
    EXPECT_FALSE(poModel->CheckPlaneCreatable());
    EXPECT_EQ(std::vector<int>{MSG_PlaneNotDefined}, TakeMessages());
    EXPECT_EQ(DefineReferencePlaneModelC::ST_Unusable, poModel->GetStatus());
    // A point without height is listed but not used.
    ODM::DbPointC oFlat;
    oFlat.strName = StringC("C");
    oFlat.oPosition = SDI::PositionC::FromEastNorth(3, 0);
    poModel->AddPoint(QAF::GetMeasJob().Add(oFlat));
    EXPECT_EQ(std::vector<int>{MSG_PosOrHeightOnly}, TakeMessages());
    EXPECT_EQ(2, poModel->GetItemInt(DefineReferencePlaneModelC::MI_NO_POINTS));
    ASSERT_TRUE(poModel->GetPointIterator()->Find(StringC("C")));
    poModel->ToggleCurrentPoint();
    EXPECT_EQ(std::vector<int>{MSG_PosOrHeightOnly}, TakeMessages());
    EXPECT_FALSE(poModel->GetPointIterator()->IsCurrentEnabled());
    // Nor can it be the origin, which has to lie on the plane.
    poModel->SetCurrentPointAsOrigin();
    EXPECT_EQ("A", poModel->GetItemString(DefineReferencePlaneModelC::MI_SELECTED_ORIGIN_POINT_ID));

    // Two points give a vertical plane, once the surveyor agrees.
    poModel->AddPoint(Point("D", 4, 4, 0));
    ASSERT_TRUE(poModel->GetPointIterator()->Find(StringC("B")));
    poModel->ToggleCurrentPoint();
    m_astrAnswers = {"No"};
    EXPECT_FALSE(poModel->ConfirmTwoPointPlane());
    EXPECT_EQ(std::vector<int>{MSG_TwoPointPlane}, TakeMessages());
    EXPECT_TRUE(poModel->CheckPlaneCreatable());

    // The positive side in the plane, with no station: the raised centre of a vertical plane lies in it too.
    poModel->AddPoint(Point("E", 0, 0, 3));
    EXPECT_FALSE(poModel->CheckPositiveSide());
    EXPECT_EQ(std::vector<int>{MSG_PositiveSideInPlane}, TakeMessages());
}

TEST_F(RefPlaneDefinitionTest, OriginFollowsDeletedPoints)
{
    auto poModel = NewDefinition();
    poModel->AddPoint(Point("A", 0, 0, 0));
    const ODM::PointRefC oB = Point("B", 1, 0, 0);
    poModel->AddPoint(oB);
    const ODM::PointRefC oC = Point("C", 1, 1, 0);
    poModel->AddPoint(oC);
    EXPECT_EQ("A", poModel->GetItemString(DefineReferencePlaneModelC::MI_SELECTED_ORIGIN_POINT_ID));
    ASSERT_TRUE(poModel->GetPointIterator()->Find(StringC("A")));
    poModel->DeleteCurrentPoint();
    EXPECT_EQ("B", poModel->GetItemString(DefineReferencePlaneModelC::MI_SELECTED_ORIGIN_POINT_ID));
    // The origin passes over a point without a height, which has no place on the plane, to the next that has one.
    ODM::DbPointC oFlat;
    oFlat.strName = StringC("F");
    oFlat.oPosition = SDI::PositionC::FromEastNorth(2, 0);
    const ODM::PointRefC oF = QAF::GetMeasJob().Add(oFlat);
    auto poOther = NewDefinition();
    poOther->AddPoint(Point("G", 5, 5, 1));
    poOther->AddPoint(oF);
    poOther->AddPoint(Point("H", 6, 5, 1));
    TakeMessages();
    ASSERT_TRUE(poOther->GetPointIterator()->Find(StringC("G")));
    poOther->DeleteCurrentPoint();
    EXPECT_EQ("H", poOther->GetItemString(DefineReferencePlaneModelC::MI_SELECTED_ORIGIN_POINT_ID));
    ASSERT_TRUE(poModel->GetPointIterator()->Find(StringC("C")));
    poModel->SetCurrentPointAsOrigin();
    EXPECT_EQ("C", poModel->GetItemString(DefineReferencePlaneModelC::MI_SELECTED_ORIGIN_POINT_ID));
    // Deleted from the job: gone from the definition at the next refresh, and the origin moves on to the first point.
    poModel->AddPoint(Point("D", 0, 1, 0));
    QAF::DBCommonFunctionsC::DeletePoint(oC);
    poModel->UpdatePoints(false, true);
    EXPECT_EQ(2, poModel->GetMultipoint()->GetPointCount());
    EXPECT_EQ(oB, poModel->GetOriginPointRef());
}

TEST_F(RefPlaneDefinitionTest, ATwoPointPlaneWithoutAStationFacesTheRightOfItsLineFromTheLastPoint)
{
    // No instrument: the positive side lies to the right of the line from the second point back to the first.
    auto poModel = NewDefinition();
    poModel->AddPoint(Point("P", 1003.5, 2001.25, 12.4));
    poModel->AddPoint(Point("Q", 1013.5, 2001.25, 12.9));
    REP_PlaneC oPlane;
    ASSERT_TRUE(poModel->CreatePlane(oPlane, false));
    EXPECT_NEAR(1.0, Distance(oPlane, {1008.5, 2002.25, 12.0}), 1e-9);
    EXPECT_NEAR(-0.5, Distance(oPlane, {1005.0, 2000.75, 13.0}), 1e-9);
}

TEST_F(RefPlaneDefinitionTest, AJobThatCannotBeReadKeepsTheDefinitionPoints)
{
    auto poModel = NewDefinition();
    poModel->AddPoint(Point("A", 1090, 2000, 50.207));
    poModel->AddPoint(Point("B", 1102, 2000, 50.327));
    poModel->AddPoint(Point("C", 1102, 2008, 50.382));
    ASSERT_TRUE(poModel->GetPointIterator()->Find(StringC("B")));
    poModel->SetCurrentPointAsOrigin();
    TakeMessages();
    // The job fails at the first read of the walk, then while the second point is read: the walk ends with the
    // report, no point is taken for one that is gone, and the origin that it did not reach stays.
    for (const int nSkip : {0, 3}) {
        ODM::FailReads(1, nSkip);
        poModel->UpdatePoints(false, true);
        EXPECT_EQ(std::vector<int>{QAF::MSG_DatabaseError}, TakeMessages()) << nSkip;
        EXPECT_EQ(3, poModel->GetMultipoint()->GetPointCount()) << nSkip;
        EXPECT_EQ("B", poModel->GetOriginPointRef().GetName()) << nSkip;
    }
    GMP::Point3DC oC;
    ASSERT_TRUE(poModel->GetPointIterator()->Find(StringC("C")));
    ASSERT_TRUE(poModel->GetPointIterator()->GetCurrentGeometryPoint(oC));
    EXPECT_NEAR(50.382, oC.GetZ(), 1e-9);
    EXPECT_TRUE(poModel->GetPointIterator()->IsCurrentEnabled());
    // Once the job can be read again, the refresh goes on as before.
    poModel->UpdatePoints(false, true);
    EXPECT_EQ(std::vector<int>{}, TakeMessages());
    EXPECT_EQ(3, poModel->GetMultipoint()->GetPointCount());
    EXPECT_EQ("B", poModel->GetOriginPointRef().GetName());
    // C has lost its height in the job: it stays listed, without a place and unused. B was given a new height: the
    // definition follows it.
    ASSERT_TRUE(QAF::WriteToJob([] {
        ODM::FindPoint(QAF::GetMeasJob(), StringC("C")).Modify([](ODM::DbPointC& oData) {
            oData.oPosition = SDI::PositionC::FromEastNorth(1102, 2008);
        });
        ODM::FindPoint(QAF::GetMeasJob(), StringC("B")).Modify([](ODM::DbPointC& oData) {
            oData.oPosition = SDI::PositionC::FromEastNorth(1102, 2000, 50.418);
        });
    }));
    poModel->UpdatePoints(false, true);
    GMP::Point3DC oB;
    ASSERT_TRUE(poModel->GetPointIterator()->Find(StringC("B")));
    ASSERT_TRUE(poModel->GetPointIterator()->GetCurrentGeometryPoint(oB));
    EXPECT_NEAR(50.418, oB.GetZ(), 1e-9);
    ASSERT_TRUE(poModel->GetPointIterator()->Find(StringC("C")));
    ASSERT_TRUE(poModel->GetPointIterator()->GetCurrentGeometryPoint(oC));
    EXPECT_TRUE(oC.IsEmpty());
    EXPECT_FALSE(poModel->GetPointIterator()->IsCurrentEnabled());
}

ODM::ApplicationRefC NewRun()
{
    ODM::DbApplicationC oRun;
    oRun.strName = StringC("ApplRefPlane");
    oRun.nNumber = 10036;
    return QAF::GetMeasJob().Add(oRun);
}

std::vector<std::pair<StringC, ODM::DbGenericResultC::FieldsT>> ResultsOf(const ODM::ApplicationRefC& oRun,
                                                                          const char* szTable)
{
    std::vector<std::pair<StringC, ODM::DbGenericResultC::FieldsT>> aoResults;
    for (const ODM::ResultRefC& oResult : ODM::SelectResults(oRun)) {
        const ODM::DbGenericResultC oRecords = oResult.GetGenericResult();
        if (oRecords.HasTable(szTable))
            aoResults.emplace_back(oResult.Get().strName, oRecords.GetTables().at(szTable));
    }
    return aoResults;
}

TEST_F(RefPlaneDefinitionTest, MeasuringAndComparingAgainstTheSlope)
{
    Application().SetStation({}, SDI::PositionC::FromEastNorth(105, 190, 12));
    auto poModel = NewDefinition();
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_PLANE_ID, "Slope");
    poModel->AddPoint(Point("1", 100, 200, 10));
    poModel->AddPoint(Point("2", 110, 200, 10));
    poModel->AddPoint(Point("3", 110, 210, 15));
    ASSERT_TRUE(poModel->CheckPositiveSide());
    ASSERT_TRUE(poModel->StorePlane());
    ASSERT_TRUE(Application().LoadPlane(poModel->GetPlaneRef()));
    EXPECT_TRUE(Application().UseGridCoordinates());

    Application().UpdateCurrentDeltas(SDI::PositionC::FromEastNorth(104, 206, 14));
    EXPECT_NEAR(0.894427191, Application().GetDelta(RefPlaneModelC::DK_Distance, RefPlaneModelC::DS_Current).value(),
                1e-9);
    EXPECT_NEAR(1.0, Application().GetDelta(RefPlaneModelC::DK_Height, RefPlaneModelC::DS_Current).value(), 1e-9);
    // A position without a height clears both differences: neither stays from the shot before.
    Application().UpdateCurrentDeltas(SDI::PositionC::FromEastNorth(104, 206));
    EXPECT_FALSE(Application().GetDelta(RefPlaneModelC::DK_Distance, RefPlaneModelC::DS_Current));
    EXPECT_FALSE(Application().GetDelta(RefPlaneModelC::DK_Height, RefPlaneModelC::DS_Current));

    // A job point without a height has nothing to compare.
    ODM::DbPointC oFlat;
    oFlat.strName = StringC("FLAT");
    oFlat.oPosition = SDI::PositionC::FromEastNorth(104, 206);
    const ODM::PointRefC oFlatRef = QAF::GetMeasJob().Add(oFlat);
    Application().SetSelectedTechPt(oFlatRef, true);
    EXPECT_FALSE(Application().GetDelta(RefPlaneModelC::DK_Distance, RefPlaneModelC::DS_Selected));
    EXPECT_FALSE(Application().GetDelta(RefPlaneModelC::DK_Height, RefPlaneModelC::DS_Selected));
    EXPECT_TRUE(Application().GetSelectedPosition().IsEmpty());

    // The same point from the job, compared.
    Application().SetSelectedTechPt(Point("M", 104, 206, 14), true);
    const ODM::ApplicationRefC oRun = NewRun();
    ASSERT_TRUE(Application().StoreComparePoint(oRun));
    const auto aoCompared = ResultsOf(oRun, "REPMeasurePnts");
    ASSERT_EQ(1u, aoCompared.size());
    EXPECT_EQ("Compare point", aoCompared[0].first);
    const ODM::DbGenericResultC::FieldsT& oFields = aoCompared[0].second;
    EXPECT_NEAR(0.894427191, oFields.at("_DeltaD").ToDouble(), 1e-9);
    EXPECT_NEAR(1.0, oFields.at("_DeltaHt").ToDouble(), 1e-9);
    EXPECT_NEAR(-4.0, oFields.at("_XCoordinate").ToDouble(), 1e-9);
    EXPECT_NEAR(0.894427191, oFields.at("_YCoordinate").ToDouble(), 1e-9);
    EXPECT_NEAR(7.155417528, oFields.at("_ZCoordinate").ToDouble(), 1e-9);
    // A point without a height chosen after it keeps neither of its differences.
    Application().SetSelectedTechPt(oFlatRef, true);
    EXPECT_FALSE(Application().GetDelta(RefPlaneModelC::DK_Distance, RefPlaneModelC::DS_Selected));
    EXPECT_FALSE(Application().GetDelta(RefPlaneModelC::DK_Height, RefPlaneModelC::DS_Selected));

    // The next plane is the vertical N = 220, faced to the station: the shot keeps its distance, 14 m before it, and
    // loses the slope's height difference.
    auto poWall = NewDefinition();
    poWall->SetItemVal(DefineReferencePlaneModelC::MI_PLANE_ID, "Wall");
    poWall->AddPoint(Point("W1", 100, 220, 10));
    poWall->AddPoint(Point("W2", 110, 220, 10));
    poWall->AddPoint(Point("W3", 110, 220, 15));
    ASSERT_TRUE(poWall->StorePlane());
    Application().UpdateCurrentDeltas(SDI::PositionC::FromEastNorth(104, 206, 14));
    ASSERT_TRUE(Application().GetDelta(RefPlaneModelC::DK_Height, RefPlaneModelC::DS_Current));
    ASSERT_TRUE(Application().LoadPlane(poWall->GetPlaneRef()));
    Application().UpdateCurrentDeltas(SDI::PositionC::FromEastNorth(104, 206, 14));
    EXPECT_NEAR(14.0, Application().GetDelta(RefPlaneModelC::DK_Distance, RefPlaneModelC::DS_Current).value(), 1e-9);
    EXPECT_FALSE(Application().GetDelta(RefPlaneModelC::DK_Height, RefPlaneModelC::DS_Current));
}

TEST_F(RefPlaneDefinitionTest, AReceiversPositionIsOnThePlaneByItsOrthometricHeight)
{
    // EGM96 puts the geoid 17.162 m above the ellipsoid at 0°, 0°, which UTM 31 places at E 166021.443, N 0: 100 m
    // above the ellipsoid is 2.838 m above a floor at 80 m.
    CVT::CoordinateSystemC oSystem = CVT::CoordinateSystemC::Utm(31, CVT::HS_North);
    oSystem.oGeoidModel = CVT::GeoidModelC{"EGM96", "egm96_15.gtx"};
    auto poModel = NewDefinition();
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_PLANE_ID, "Floor");
    poModel->AddPoint(Point("1", 166000, -10, 80));
    poModel->AddPoint(Point("2", 166040, -10, 80));
    poModel->AddPoint(Point("3", 166040, 10, 80));
    ASSERT_TRUE(poModel->CheckPositiveSide());
    ASSERT_TRUE(poModel->StorePlane());
    ASSERT_TRUE(Application().LoadPlane(poModel->GetPlaneRef()));
    // Taken in the grid with its ellipsoidal height, as from the receiver: the same.
    SDI::PositionC oGridEllipsoidal = SDI::PositionC::FromEastNorth(166021.443, 0.0, 100.0);
    oGridEllipsoidal.eHeightKind = SDI::HK_Ellipsoidal;
    CVT::SetActiveSystem(oSystem);
    for (const SDI::PositionC& oReceiver : {SDI::PositionC::FromGeodetic(0.0, 0.0, 100.0), oGridEllipsoidal}) {
        const RefPlaneModelC::DeltasC oDeltas = Application().ComputeDeltasOf(oReceiver);
        EXPECT_NEAR(2.838, std::fabs(oDeltas.oDistance.value_or(0.0)), 0.002);
        EXPECT_NEAR(2.838, std::fabs(oDeltas.oLocal.value_or(GMP::Point3DC{0, 0, 0}).GetY()), 0.002);
    }
    CVT::SetActiveSystem({});
}

TEST_F(RefPlaneDefinitionTest, RunSettingsOfTheWall)
{
    auto poModel = DefineWall();
    // A fifth point, 4 mm off the wall like the others, is switched off; a sixth without a height is listed, not used.
    poModel->AddPoint(Point("W6", 2, 10.004, 1.5));
    ASSERT_TRUE(poModel->GetPointIterator()->Find(StringC("W6")));
    poModel->ToggleCurrentPoint();
    ODM::DbPointC oFlat;
    oFlat.strName = StringC("W5");
    oFlat.oPosition = SDI::PositionC::FromEastNorth(2, 10.001);
    poModel->AddPoint(QAF::GetMeasJob().Add(oFlat));
    EXPECT_EQ(std::vector<int>{MSG_PosOrHeightOnly}, TakeMessages());
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_USE_OFFSET, true);
    poModel->SetItemVal(DefineReferencePlaneModelC::MI_OFFSET, 0.020);
    ASSERT_TRUE(poModel->StorePlane());
    ASSERT_TRUE(Application().LoadPlane(poModel->GetPlaneRef()));
    EXPECT_FALSE(Application().UseGridCoordinates());
    // A vertical plane has no height difference.
    Application().UpdateCurrentDeltas(SDI::PositionC::FromEastNorth(1, 9.950, 2));
    EXPECT_NEAR(0.030, Application().GetDelta(RefPlaneModelC::DK_Distance, RefPlaneModelC::DS_Current).value(), 1e-9);
    EXPECT_FALSE(Application().GetDelta(RefPlaneModelC::DK_Height, RefPlaneModelC::DS_Current));

    m_poConfig->m_dPlaneDefDist = 0.003;
    const ODM::ApplicationRefC oRun = NewRun();
    ASSERT_TRUE(Application().CreateDbApplSettings(oRun));
    ApplSettingsAccessorC oSettings(oRun);
    EXPECT_EQ("Measure to Plane", oSettings.GetTaskName());
    EXPECT_EQ("Wall", oSettings.GetPlaneId());
    EXPECT_NEAR(0.004, oSettings.GetStdDev(), 1e-9);
    EXPECT_NEAR(-0.004, oSettings.GetDeltaDMax(), 1e-9);
    EXPECT_EQ(4u, oSettings.GetNoOfPoints());
    EXPECT_EQ("W1", oSettings.GetOriginPntId());
    EXPECT_NEAR(100.0, oSettings.GetOriginX(), 1e-9);
    EXPECT_NEAR(-0.004, oSettings.GetOriginY(), 1e-9);
    EXPECT_NEAR(50.0, oSettings.GetOriginZ(), 1e-9);
    EXPECT_NEAR(0.020, oSettings.GetOffsetValue(), 1e-12);
    auto aoDefPoints = ResultsOf(oRun, "REPPlaneDefPnts");
    ASSERT_EQ(6u, aoDefPoints.size());
    // The point without a height has no place on the plane and no distance from it.
    const ODM::DbGenericResultC::FieldsT oUnused = aoDefPoints.back().second;
    aoDefPoints.pop_back();
    EXPECT_EQ("No", oUnused.at("_UseFlag").ToText());
    EXPECT_EQ("No", oUnused.at("_OutOfLimit").ToText());
    EXPECT_TRUE(IsUndefined(oUnused.at("_DeltaDFromPlane").ToDouble()));
    for (const char* szField : {"_XCoordinate", "_YCoordinate", "_ZCoordinate"})
        EXPECT_TRUE(IsUndefined(oUnused.at(szField).ToDouble())) << szField;
    for (const auto& [strName, oFields] : aoDefPoints) {
        EXPECT_EQ("Yes", oFields.at("_OutOfLimit").ToText()) << strName;
        EXPECT_EQ(strName == "Def Point 5" ? "No" : "Yes", oFields.at("_UseFlag").ToText()) << strName;
        EXPECT_NEAR(0.004, std::fabs(oFields.at("_DeltaDFromPlane").ToDouble()), 1e-9);
    }
    EXPECT_EQ("Def Point 1", aoDefPoints[0].first);

    // This model has no station, as the receiver's: the fields keep their 0.0.
    EXPECT_EQ(0.0, oSettings.GetStationX());
    EXPECT_EQ(0.0, oSettings.GetStationY());
    EXPECT_EQ(0.0, oSettings.GetStationZ());

    // A definition point deleted from the job leaves the run with the three that remain.
    QAF::DBCommonFunctionsC::DeletePoint(ODM::FindPoint(QAF::GetMeasJob(), StringC("W4")));
    const ODM::ApplicationRefC oNext = NewRun();
    ASSERT_TRUE(Application().CreateDbApplSettings(oNext));
    EXPECT_EQ(3u, ApplSettingsAccessorC(oNext).GetNoOfPoints());
    EXPECT_EQ(5u, ResultsOf(oNext, "REPPlaneDefPnts").size());
}

/// A total station's model: its set-up's station mark, which may lack a height.
class SetupStationModelC : public RefPlaneModelC {
public:
    explicit SetupStationModelC(const SDI::PositionC& oStation)
        : RefPlaneModelC(QAF::GetMeasJob()), m_oStation(oStation)
    {
    }
    std::optional<SDI::PositionC> GetSetupStation() const override { return m_oStation; }

private:
    SDI::PositionC m_oStation;
};

TEST_F(RefPlaneDefinitionTest, ATotalStationsRunPlacesItsStationOnThePlane)
{
    auto poModel = DefineWall();
    ASSERT_TRUE(poModel->StorePlane());
    const struct {
        SDI::PositionC oStation;
        double dX, dY, dZ;
    } CASES[] = {
        // The mark south of the wall y = 10: 2 m east of W1 (X runs west from 100), 10 m before the wall, Z 50 at H 0.
        {SDI::PositionC::FromEastNorth(2, 0, 1.5), 98.0, 10.0, 51.5},
        // Without a height it has no place on the plane: undefined, never the defaults' 0.
        {SDI::PositionC::FromEastNorth(2, 0), UTL::UNDEFINED, UTL::UNDEFINED, UTL::UNDEFINED}};
    for (const auto& oCase : CASES) {
        UTL::RefPtrC<RefPlaneModelC> poRun(new SetupStationModelC(oCase.oStation));
        poRun->SetStation(Application().GetStationRef(), Application().GetStationPosition());
        ASSERT_TRUE(poRun->LoadPlane(poModel->GetPlaneRef()));
        const ODM::ApplicationRefC oRun = NewRun();
        ASSERT_TRUE(poRun->CreateDbApplSettings(oRun));
        const ApplSettingsAccessorC oSettings(oRun);
        const double adStored[] = {oSettings.GetStationX(), oSettings.GetStationY(), oSettings.GetStationZ()};
        const double adExpected[] = {oCase.dX, oCase.dY, oCase.dZ};
        for (int i = 0; i < 3; ++i) {
            if (IsUndefined(adExpected[i]))
                EXPECT_TRUE(IsUndefined(adStored[i])) << i;
            else
                EXPECT_NEAR(adExpected[i], adStored[i], 1e-9) << i;
        }
    }
}

TEST_F(RefPlaneDefinitionTest, TheLastRunsTaskAndPlaneComeBackOnTheNextStart)
{
    Application().SetSelectedTask(RefPlaneModelC::TSK_ScanSurface);
    Application().SetStoredPlane(false);
    Application().SetPlaneId(StringC("Wall"));
    Application().StoreSettings();
    RefPlaneModelC oNext(QAF::GetMeasJob());
    oNext.LoadSettings();
    EXPECT_EQ(RefPlaneModelC::TSK_ScanSurface, oNext.GetSelectedTask());
    EXPECT_FALSE(oNext.IsStoredPlane());
    EXPECT_EQ("Wall", oNext.GetPlaneId());
}

TEST_F(RefPlaneDefinitionTest, AJobPointIsNamedByItsOwnName)
{
    SDI::PositionC oPosition;
    StringC strPointId("W1");
    ASSERT_TRUE(ReadDbPoint(Point("W2", 4, 10, 0), oPosition, strPointId));
    EXPECT_EQ("W2", strPointId);
    EXPECT_NEAR(4.0, oPosition.dEast, 1e-12);
}

TEST(RefPlaneStatistics, RunningMeanAndDeviation)
{
    struct CaseC {
        std::vector<double> adValues;
        bool bAngles;
        double dMean;
        double dStdDev;
    };
    // 6.2 and 0.1 are 6.2 and 6.383 on one turn; 0.05 and 6.2 are 6.333 and 6.2, whose mean lies just below a turn.
    const std::vector<CaseC> aoCases = {
        {{0, 0, 3}, false, 1.0, std::sqrt(3.0)},
        {{2, 4}, false, 3.0, std::sqrt(2.0)},
        {{7}, false, 7.0, 0.0},
        {{6.2, 0.1}, true, std::fmod(6.2915, 2 * M_PI), std::sqrt(2 * 0.0915 * 0.0915 + 0.0)},
        {{0.05, 6.2}, true, (0.05 + 2 * M_PI + 6.2) / 2, (0.05 + 2 * M_PI - 6.2) / std::sqrt(2.0)},
    };
    for (const CaseC& oCase : aoCases) {
        GMAT::AverageAndStdDevCalculatorC oCalculator(oCase.bAngles);
        for (const double dValue : oCase.adValues)
            oCalculator.Add(dValue);
        EXPECT_EQ(oCase.adValues.size(), oCalculator.GetCount());
        EXPECT_NEAR(oCase.dMean, oCalculator.GetMean(), 1e-3) << oCase.adValues.size();
        EXPECT_NEAR(oCase.dStdDev, oCalculator.GetStdDev(), 1e-3) << oCase.adValues.size();
    }
    GMAT::AverageAndStdDevCalculatorC oSeries;
    for (const double dValue : {0.0, 0.0, 3.0})
        oSeries.Add(dValue);
    // The sample variance: 0, 0, 3 lie 1, 1 and 2 from their mean 1, so (1 + 1 + 4) / 2 = 3.
    EXPECT_DOUBLE_EQ(std::sqrt(3.0), oSeries.GetStdDev());
    // 1, 2, 4, 7 lie 2.5, 1.5, 0.5 and 3.5 from their mean 3.5: (6.25 + 2.25 + 0.25 + 12.25) / 3 = 7.
    GMAT::AverageAndStdDevCalculatorC oFour;
    for (const double dValue : {1.0, 2.0, 4.0, 7.0})
        oFour.Add(dValue);
    EXPECT_DOUBLE_EQ(3.5, oFour.GetMean());
    EXPECT_NEAR(std::sqrt(7.0), oFour.GetStdDev(), 1e-12);
    GMAT::AverageAndStdDevCalculatorC oAngles(true);
    oAngles.Add(6.2);
    oAngles.Add(0.1);
    GMAT::AverageAndStdDevCalculatorC oSameTurn(true);
    oSameTurn.Add(6.2);
    oSameTurn.Add(6.383185307179586);
    EXPECT_NEAR(oSameTurn.GetStdDev(), oAngles.GetStdDev(), 1e-9);
    EXPECT_NEAR(0.13, oAngles.GetStdDev(), 0.005);
    // A third angle on the far side of zero: the spread is that of 6.2, 6.383 and 6.283 on one turn.
    oAngles.Add(0.0);
    const double adOneTurn[] = {6.2, 6.383185307179586, 2 * M_PI};
    const double dMean = (adOneTurn[0] + adOneTurn[1] + adOneTurn[2]) / 3;
    double dSquares = 0.0;
    for (const double dValue : adOneTurn)
        dSquares += (dValue - dMean) * (dValue - dMean);
    EXPECT_NEAR(std::sqrt(dSquares / 2), oAngles.GetStdDev(), 1e-9);
    EXPECT_NEAR(std::fmod(dMean, 2 * M_PI), oAngles.GetMean(), 1e-9);
}

TEST(RefPlaneTables, MissingFieldsAndDefaults)
{
    ODM::DbGenericResultC oRecords;
    PlaneSettingsAccessorC oSettings(oRecords);
    EXPECT_EQ(1, oSettings.GetCoordType());
    oSettings.SetCoordType(0);
    EXPECT_EQ(0, oSettings.GetCoordType());
    EXPECT_FALSE(oSettings.Has(PlaneSettingsAccessorC::OriginPointRef));
    EXPECT_FALSE(oSettings.Has(PlaneSettingsAccessorC::OffsetVal));
    EXPECT_EQ(0.0, oSettings.GetOffsetVal());

    ScanningInfoAccessorC oInfo(oRecords);
    oInfo.SetGridHzX(0.5);
    EXPECT_FALSE(oInfo.Has(ScanningInfoAccessorC::ScannedPntsCount));
    EXPECT_EQ(0u, oInfo.GetScannedPntsCount());
    EXPECT_TRUE(oInfo.Has(ScanningInfoAccessorC::Perimeter2VAngle));

    PlaneDefPntsAccessorC oDefPoint(oRecords);
    oDefPoint.SetXCoordinate(1.0);
    EXPECT_EQ("Yes", oRecords.Find("REPPlaneDefPnts", "_UseFlag")->ToText());
    EXPECT_EQ("No", oRecords.Find("REPPlaneDefPnts", "_OutOfLimit")->ToText());

    // A difference without meaning, such as the height difference to a wall, must not be stored as 0.
    MeasurePntsResultAccessorC oMeasured(oRecords);
    oMeasured.SetXCoordinate(-4.0);
    EXPECT_EQ(ODM::VT_Double, oRecords.Find("REPMeasurePnts", "_XCoordinate")->GetType());
    EXPECT_FALSE(oRecords.Find("REPMeasurePnts", "_DeltaD"));
    EXPECT_FALSE(oRecords.Find("REPMeasurePnts", "_DeltaHt"));

    ScanningPntsResultAccessorC oScanned(oRecords);
    oScanned.SetCounter(3);
    EXPECT_EQ(ODM::VT_UInt32, oRecords.Find("REPScanningRes", "_Counter")->GetType());
    EXPECT_FALSE(oRecords.Find("REPScanningRes", "_DeltaHt"));
    EXPECT_STREQ("measured", ScanningPntsResultAccessorC::GetPointInfoText());

    ApplSettingsAccessorC oRun(oRecords);
    oRun.SetTaskName(StringC("Measure to Plane"));
    EXPECT_EQ(ODM::VT_NarrowText, oRecords.Find("REPApplSettings", "_TaskName")->GetType());
    EXPECT_EQ(ODM::VT_Text, oRecords.Find("REPApplSettings", "_PlaneID")->GetType());
    EXPECT_EQ(ODM::VT_Int32, oRecords.Find("REPPlaneSettings", "_CoordType")->GetType());
}

/// A map of one plane, to look at how it draws the view onto it.
class PlaneMapC : public RepMapControllerC {
public:
    PlaneMapC(const ODM::DbDatabaseC& oJob, const REP_PlaneC& oPlane, bool bPlaneTask = true)
        : RepMapControllerC(oJob, LK_ALL_POINTS), m_oPlane(oPlane), m_bPlaneTask(bPlaneTask)
    {
    }
    double GetScaleX() { return GetView().GetScaleX(); }
    void Show() { OnShow(); }
    void Close() { OnClose(0); }

protected:
    bool GetPlane(REP_PlaneC& oPlane) const override
    {
        oPlane = m_oPlane;
        return true;
    }
    bool IsPlaneTask() const override { return m_bPlaneTask; }

private:
    REP_PlaneC m_oPlane;
    bool m_bPlaneTask;
};

TEST_F(RefPlaneDefinitionTest, ThePlaneViewIsSeenFromThePositiveSide)
{
    auto poModel = DefineWall();
    REP_PlaneC oPlane;
    ASSERT_TRUE(poModel->CreatePlane(oPlane, false));
    PlaneMapC oMap(QAF::GetMeasJob(), oPlane);
    // Plane X runs to the left seen from the station's side, so the map is mirrored: east on the screen is -X.
    ASSERT_TRUE(oMap.SetPlaneView(true));
    EXPECT_LT(oMap.GetScaleX(), 0.0);
    EXPECT_EQ(oMap.GetInfoText(), StringC(I_PLANE_VIEW));
    ASSERT_FALSE(oMap.SetPlaneView(false));
    EXPECT_GT(oMap.GetScaleX(), 0.0);
    EXPECT_TRUE(oMap.GetInfoText().IsEmpty());
}

TEST_F(RefPlaneDefinitionTest, ThePlaneViewChosenLastComesBackPastASurfaceScansPlot)
{
    auto poModel = DefineWall();
    REP_PlaneC oPlane;
    ASSERT_TRUE(poModel->CreatePlane(oPlane, false));
    PlaneMapC oFirst(QAF::GetMeasJob(), oPlane);
    oFirst.Show();
    ASSERT_TRUE(oFirst.SetPlaneView(true));
    oFirst.Close();
    // The plot of a surface scan has the plan alone, and leaves the choice as it was.
    PlaneMapC oPlot(QAF::GetMeasJob(), oPlane, false);
    oPlot.Show();
    EXPECT_FALSE(oPlot.IsPlaneView());
    oPlot.Close();
    PlaneMapC oNext(QAF::GetMeasJob(), oPlane);
    oNext.Show();
    EXPECT_TRUE(oNext.IsPlaneView());
}

} // namespace
} // namespace REP
