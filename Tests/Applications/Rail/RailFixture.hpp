#pragma once

#include "AppBaseFixture.hpp"
#include "Config/KVX_ModelManager.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "GMP_Curves.hpp"
#include "KVL_Configurator.hpp"
#include "KVL_Layer.hpp"
#include "KVL_RailConfigModel.hpp"
#include "KVL_SetoutMethod.hpp"
#include "KVL_TaskObjectWizardModel.hpp"
#include "KVX_Active.hpp"
#include "Measure/QAF_BullsEyeDrawCtrl.hpp"
#include "ODM_Road.hpp"
#include "Setout/KVX_RoadModel.hpp"

namespace KVL {

/// The rail computation without its screens.
class TestRailConfigC : public RailConfigC {
public:
    std::unique_ptr<GUI::ControllerC> CreateMeasController() override { return nullptr; }
};

/// Takes its positions and its pole from the test.
class TestRailRoadModelC : public KVX::RoadModelC {
public:
    using RoadModelC::ComputeFor;

    bool GetCurrentPosition(GMP::Point3DC& oPosition) const override
    {
        if (!m_oAt)
            return false;
        oPosition = *m_oAt;
        return true;
    }
    std::unique_ptr<QAF::BullsEyeDrawCtrlC> CreateBullsEye() const override { return nullptr; }
    double GetReflectorHeight() const override { return m_dPole; }

    double m_dPole = 0.0;
    /// Where the sensor stands, if anywhere.
    std::optional<GMP::Point3DC> m_oAt;
};

/// Track R: a level centre line due north from E 1000, N 2000, H 100, chainages START to START + 200. A test adds what
/// else its layer holds before Begin. The track does not start at 0, so that its chainage taken for the distance from
/// its start, or the other way round, misses by START.
class RailFixtureC : public AppBaseFixtureC {
protected:
    RailFixtureC()
    {
        m_oRailJob.Open(AddJob("Track", CPI::MD_Local, ODM::DbJobC::JSK_Corvane_Rail));
        m_oLayer = m_oRailJob.Add(ODM::DbLayerC{"Track"});
        m_oCentreline = AddLine("CL", 0.0, ODM::DbLayerLineC::LF_Centreline);
        ODM::SetStationing(m_oCentreline, {ODM::ToStation(START)});

        auto poConfig = std::make_unique<TestRailConfigC>();
        poConfig->GetJobConfig()->SetJobName("Track");
        EXPECT_TRUE(poConfig->GetJobConfig()->Open());
        KVX::ConfigContainerC::Instance()->AddConfig(std::move(poConfig));
        KVX::ModelManagerC::Instance()->AddModel(new RailConfigModelC, MODEL_RailConfiguration);
        KVX::ModelManagerC::Instance()->AddModel(new TaskObjectWizardModelC, MODEL_RailObjectWizard);
        KVX::ModelManagerC::Instance()->AddModel(new TestRailRoadModelC, KVX::MODEL_Road);
        KVX::JobSelectionInfoC::Instance()->SetUseAlignJob(true);
    }

    /// The chainage of the track centre line's start, N 2000.
    static constexpr double START = 300.0;

    ~RailFixtureC() override
    {
        KVX::ConfigContainerC::DestroyInstance();
        KVX::ModelManagerC::DestroyInstance();
        KVX::JobSelectionInfoC::DestroyInstance();
    }

    static GMP::GeometryPtrC Along(double dEast, double dFrom, double dTo, double dHeight)
    {
        const auto spCurve = GMP::MakeCounted<GMP::Polyline2DC>();
        spCurve->AddSegment(GMP::LineC({dEast, 2000 + dFrom, dHeight}, {dEast, 2000 + dTo, dHeight}));
        return spCurve;
    }

    /// A line parallel to the centre line, offset to the right.
    ODM::FeatureRefC AddLine(const StringC& strName, double dOffset, std::uint32_t ulFlags = 0, double dHeight = 100,
                             double dFrom = 0, double dTo = 200) const
    {
        ODM::DbFeatureC oFeature;
        oFeature.strName = strName;
        oFeature.spGeometry = Along(1000 + dOffset, dFrom, dTo, dHeight);
        const ODM::FeatureRefC oLine = m_oRailJob.Add(oFeature);
        m_oLayer.AddLine(oLine, ulFlags);
        return oLine;
    }

    /// Rails of the design, to either side at the height given.
    void AddRails(double dHalfGauge, double dLeftHeight = 100, double dRightHeight = 100) const
    {
        AddLine("L", -dHalfGauge, ODM::DbLayerLineC::LF_Rail, dLeftHeight);
        AddLine("R", dHalfGauge, ODM::DbLayerLineC::LF_Rail, dRightHeight);
    }

    static RailConfigModelC& Settings() { return *GetRailConfigModel(); }

    /// Chooses a method and loads the track for it, staking the line of the track given.
    static RailSetoutModelC& Begin(int nMethodId, int nTrackLine = RailLayerC::TRACK_CentreLine)
    {
        KVX::ConfigContainerC::Instance()->SetCheckSetoutActive(nMethodId == SO_CheckTrack);
        KVX::ActiveConfig().GetSetoutMethodContainer()->SetActiveSetoutMethod(nMethodId);
        EXPECT_TRUE(KVX::ActiveWizard().GetLayerFromDb());
        GetRailWizard()->SetSelectedRail(nTrackLine);
        return *ActiveRailModel();
    }

    /// Cant entered as the settings' mode 1 takes it.
    static void EnterCant(double dLeft, double dRight, double dLowerRail)
    {
        Settings().SetItemVal(RailConfigModelC::MI_nSuperElevationMode, RailConfigModelC::SEM_Entered);
        ActiveRailModel()->SetDouble(MVI_DefSuperElvLeft, dLeft);
        ActiveRailModel()->SetDouble(MVI_DefSuperElvRight, dRight);
        ActiveRailModel()->SetDouble(MVI_DefHgtLowerRail, dLowerRail);
    }

    static KVX::ResultT Stake(double dChainage)
    {
        const KVX::RoadStringlinePtrC spLine = ActiveRailLayer()->GetChainageCentreline();
        const KVX::ChainageC oChainage = spLine->GetChainage(spLine->GetDistance(KVX::ChainageC(dChainage)));
        ActiveRailModel()->SetChainage(KVX::MVI_DefStaAcc, oChainage);
        ActiveRailModel()->SetChainage(KVX::MVI_DefStaPrv, oChainage);
        ActiveRailModel()->SetChainage(KVX::MVI_DefSta, oChainage);
        return KVX::ActiveMethod()->ComputeDesignPoint(true);
    }

    /// The sensor's position from now on, as the chainage proposed from it sees it.
    static void StandAt(const GMP::Point3DC& oPosition)
    {
        KVX::ModelManagerC::Instance()->GetModelAs<TestRailRoadModelC>(KVX::MODEL_Road)->m_oAt = oPosition;
    }

    static void Measure(const GMP::Point3DC& oPosition)
    {
        KVX::ModelManagerC::Instance()->GetModelAs<TestRailRoadModelC>(KVX::MODEL_Road)->ComputeFor(oPosition, false);
    }

    /// Undefined where the item is empty.
    static double Item(int nId) { return ActiveRailModel()->GetDouble(nId).GetOr(UNDEFINED); }

    ODM::DbDatabaseC m_oRailJob;
    ODM::LayerRefC m_oLayer;
    ODM::FeatureRefC m_oCentreline;
};

} // namespace KVL
