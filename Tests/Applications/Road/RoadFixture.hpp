/*
 * Builds a small road with simple coordinates in a test database and runs the road computation on
 * it without screens, so that results can be compared with figures worked out by hand. The
 * constructor of RoadFixtureC creates the job, its layer and three lines and then fills the
 * library's singletons with TestConfigC and three models; the destructor takes them down again. A
 * test adds further lines first, calls Begin to choose a method and load the design, goes on with
 * Select, Stake or Measure, and reads the results with Item.
 */
#pragma once

#include "AppBaseFixture.hpp"
#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_JobConfig.hpp"
#include "Config/KVX_ModelManager.hpp"
#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "Data/KVX_RoadLoader.hpp"
#include "GMP_Curves.hpp"
#include "GMP_TerrainModel.hpp"
#include "GUI_ComboLineCtrl.hpp"
#include "KVX_Active.hpp"
#include "Measure/QAF_BullsEyeDrawCtrl.hpp"
#include "Methods/KVX_RoadSetoutMethodContainer.hpp"
#include "ODM_Road.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Shell/KVX_RoadApplicationBase.hpp"
#include "Start/QAF_StartRequest.hpp"

namespace KVX {

/// The road's computation without its screens.
class TestConfigC : public ConfigI, public JobConfigI {
public:
    int GetConfigId() const override { return ODM::DbApplicationC::AT_Corvane; }
    // Any kind other than the settings leads to the wizard model. The ids returned must be those
    // under which LoadLibrary registers the two models.
    int GetModelId(ModelKindT eKind) const override
    {
        return eKind == MODELKIND_Settings ? MODEL_RoadConfig : MODEL_ObjectWizard;
    }

    RoadLoaderC* GetLoader() override { return &m_oLoader; }
    // The configuration is its own job configuration, so the pointer lives as long as this object
    // and must not be deleted by the caller.
    JobConfigI* GetJobConfig() override { return this; }
    SetoutMethodContainerC* GetSetoutMethodContainer() override { return &m_oMethods; }
    const MenuConfigC* GetStakeMenuConfig() const override { return nullptr; }
    const MenuConfigC* GetCheckMenuConfig() const override { return nullptr; }
    const PanelInfoC* GetPanelInfo() const override { return nullptr; }
    const PanelInfoViewEditC* GetPanelInfoViewEdit() const override { return nullptr; }
    std::unique_ptr<GUI::ControllerC> CreateMeasController() override { return nullptr; }
    std::unique_ptr<GUI::ControllerC> CreateConfigurationController() override { return nullptr; }

    std::unique_ptr<GUI::ComboLineCtrlC> CreateJobComboLine() const override { return nullptr; }
    ODM::DbJobC::SubKindT GetJobSubKind() const override { return ODM::DbJobC::JSK_Corvane_Road; }

private:
    RoadLoaderC m_oLoader;
    RoadSetoutMethodContainerC m_oMethods;
};

/// Takes its positions from the test.
class TestRoadModelC : public RoadModelC {
public:
    using RoadModelC::ComputeFor;

    // Reports that there is no position and leaves the argument untouched; positions come in
    // through Measure instead.
    bool GetCurrentPosition(GMP::Point3DC& /*oPosition*/) const override { return false; }
    std::unique_ptr<QAF::BullsEyeDrawCtrlC> CreateBullsEye() const override { return nullptr; }
    double GetReflectorHeight() const override { return 0.0; }
};

/// A straight road from (1000, 2000) to (1120, 2160), chainages 100 to 300, which rises 2 % from a height of 50.
/// Its layer has the centreline CL, and L and R 3.5 to either side and 0.105 lower.
class RoadFixtureC : public AppBaseFixtureC {
protected:
    RoadFixtureC()
    {
        m_oRoadJob.Open(AddJob("Road", CPI::MD_Local, ODM::DbJobC::JSK_Corvane_Road));
        // The job and the layer must be set before the first AddParallel, which stores its line in
        // one and enters it in the other.
        m_oLayer = m_oRoadJob.Add(ODM::DbLayerC{"Top"});
        AddParallel("L", -3.5, -0.105);
        m_oCentreline = AddLine("CL", {At(100, 0, 0), At(300, 0, 0)}, ODM::DbLayerLineC::LF_Centreline);
        ODM::SetStationing(m_oCentreline, {ODM::ToStation(100)});
        AddParallel("R", 3.5, -0.105);
        // Comes last, since it opens by name the job that was created above.
        LoadLibrary();
    }

    // A destructor's body runs before the members and the base are destroyed, so the singletons go
    // while the road job is still there.
    ~RoadFixtureC() override { UnloadLibrary(); }

    /// The point at a chainage, to the right of the centreline and above it.
    static GMP::Point3DC At(double dChainage, double dOffset, double dAbove)
    {
        // The road runs along (0.6, 0.8), and its right-hand side is (0.8, -0.6). At(200, 3.5,
        // -0.105) lies 100 along: 1000 + 60 + 2.8 = 1062.8 east, 2000 + 80 - 2.1 = 2077.9 north,
        // and 50 + 2 - 0.105 = 51.895 high.
        const double dAlong = dChainage - 100;
        return {1000 + 0.6 * dAlong + 0.8 * dOffset, 2000 + 0.8 * dAlong - 0.6 * dOffset, 50 + 0.02 * dAlong + dAbove};
    }

    static GMP::GeometryPtrC Through(const std::vector<GMP::Point3DC>& aoPoints)
    {
        const auto spCurve = GMP::MakeCounted<GMP::Polyline2DC>();
        for (std::size_t i = 1; i < aoPoints.size(); ++i)
            spCurve->AddSegment(GMP::LineC(aoPoints[i - 1], aoPoints[i]));
        return spCurve;
    }

    static ODM::FeatureRefC AddFeature(const ODM::DbDatabaseC& oJob, const StringC& strName,
                                       const GMP::GeometryPtrC& spGeometry, ODM::RoleT eRole = ODM::FR_Plain)
    {
        ODM::DbFeatureC oFeature;
        oFeature.strName = strName;
        oFeature.eRole = eRole;
        oFeature.spGeometry = spGeometry;
        return oJob.Add(oFeature);
    }

    // The design is added to before Begin.
    ODM::FeatureRefC AddLine(const StringC& strName, const std::vector<GMP::Point3DC>& aoPoints,
                             std::uint32_t ulFlags = 0) const
    {
        const ODM::FeatureRefC oLine = AddFeature(m_oRoadJob, strName, Through(aoPoints));
        m_oLayer.AddLine(oLine, ulFlags);
        return oLine;
    }

    ODM::FeatureRefC AddParallel(const StringC& strName, double dOffset, double dAbove, double dFrom = 100,
                                 double dTo = 300) const
    {
        return AddLine(strName, {At(dFrom, dOffset, dAbove), At(dTo, dOffset, dAbove)});
    }

    /// Chooses a method and loads the design for it.
    static SetoutModelC& Begin(int nMethodId)
    {
        // The number alone decides between staking and checking: one that is not a stake method
        // switches the container to checking.
        ConfigContainerC::Instance()->SetCheckSetoutActive(!IsRoadStakeMethod(nMethodId));
        ActiveConfig().GetSetoutMethodContainer()->SetActiveSetoutMethod(nMethodId);
        EXPECT_TRUE(ActiveWizard().GetLayerFromDb());
        return *ActiveSetoutModel();
    }

    static ElementIdentityC FindLine(const StringC& strName)
    {
        // Searches the loaded layer, so Begin or GetLayerFromDb must have run. The first line of
        // that name wins; if there is none, the test fails but goes on with an empty identity.
        for (const RoadStringlinePtrC& spLine : ActiveLayer()->GetAllStringlines())
            if (spLine->GetProperties().strName == strName)
                return spLine->GetIdentity();
        ADD_FAILURE() << "no line " << strName;
        return {};
    }

    static void Select(const StringC& strName, LineTypeT eRole)
    {
        EXPECT_TRUE(ActiveWizard().SetSelectedLine(FindLine(strName), eRole));
    }

    /// As if it had been typed.
    static ResultT Stake(double dChainage)
    {
        // The centreline takes a distance from its start, which has chainage 100: Stake(160) asks
        // for the point 60 along.
        const ChainageC oChainage = ActiveCentreline()->GetChainage(dChainage - 100);
        ActiveSetoutModel()->SetChainage(MVI_DefStaAcc, oChainage);
        return ActiveMethod()->TryChainage(oChainage);
    }

    static void Measure(const GMP::Point3DC& oPosition, bool bStreaming = false)
    {
        ModelManagerC::Instance()->GetModelAs<TestRoadModelC>(MODEL_Road)->ComputeFor(oPosition, bStreaming);
    }

    /// Another application asks for a manual slope on CL over the terrain model "Formation", which is the second of
    /// the three in the terrain job.
    void RequestSlopeOverFormation() const
    {
        const ODM::DbDatabaseInfoC oInfo = AddJob("Site", CPI::MD_Local, ODM::DbJobC::JSK_Terrain);
        // A failing ASSERT leaves this method alone; the calling test goes on without the request.
        ASSERT_TRUE(QAF::AppSystemInfoC::Instance()->SetDatabase(oInfo, QAF::AppSystemInfoC::JM_DtmJob));
        const ODM::DbDatabaseC oTerrainJob =
            QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_DtmJob);
        for (const auto& [strName, dHeight] : {std::pair{"Ground", 48.0}, {"Formation", 46.5}, {"Rock", 45.25}}) {
            const auto spSurface = GMP::MakeCounted<GMP::TerrainModelC>();
            // A level surface, so the height tells which of the three was used. The triangle ends
            // where the two coordinates have grown by 200 together; the centreline gains 1.4 for
            // each unit along, so it is covered for about 142.8, up to chainage 242.8.
            spSurface->AddTriangle({{1000, 2000, dHeight}, {1200, 2000, dHeight}, {1000, 2200, dHeight}});
            AddFeature(oTerrainJob, strName, spSurface, ODM::FR_TerrainModel);
        }
        // Replaces the whole request, so the two terrain fields must be set afterwards.
        QAF::StartRequestC::Current() = {
            .cCode = START_StakeManualSlope,
            .aoEntries = {{m_oCentreline.GetUniqueId(), m_oRoadJob, QAF::StartRequestC::JT_Alignment}},
            .bHasAlignmentJob = true,
            .oAlignmentJob = m_oRoadJob};
        QAF::StartRequestC::Current().bHasDtmJob = true;
        // In lower case, while the model is stored as "Formation", so finding it has to ignore
        // case.
        QAF::StartRequestC::Current().strDtmName = "formation";
    }

    /// Undefined where the item is empty.
    static double Item(int nId) { return ActiveSetoutModel()->GetDouble(nId).GetOr(UNDEFINED); }

    static void LoadLibrary()
    {
        auto poConfig = std::make_unique<TestConfigC>();
        poConfig->SetJobName("Road");
        EXPECT_TRUE(poConfig->Open());
        ConfigContainerC::Instance()->AddConfig(std::move(poConfig));
        ModelManagerC::Instance()->AddModel(new RoadConfigModelC, MODEL_RoadConfig);
        ModelManagerC::Instance()->AddModel(new ObjectWizardModelC, MODEL_ObjectWizard);
        ModelManagerC::Instance()->AddModel(new TestRoadModelC, MODEL_Road);
        JobSelectionInfoC::Instance()->SetUseAlignJob(true);
    }

    static void UnloadLibrary()
    {
        // A fresh set for each test: settings changed by one do not reach the next.
        ConfigContainerC::DestroyInstance();
        ModelManagerC::DestroyInstance();
        JobSelectionInfoC::DestroyInstance();
    }

    ODM::DbDatabaseC m_oRoadJob;
    ODM::LayerRefC m_oLayer;
    ODM::FeatureRefC m_oCentreline;
};

} // namespace KVX
