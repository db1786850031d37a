#pragma once

#include "GMP_CircularArc.hpp"
#include "GMP_Curves.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_SetoutModel.hpp"
#include "KVT_TunnelCalc.hpp"
#include "KVT_TunnelConfig.hpp"
#include "KVT_TunnelConfigModel.hpp"
#include "KVT_TunnelLayer.hpp"
#include "MAT_Angle.hpp"
#include "RoadFixture.hpp"
#include "UTL_Format.hpp"

namespace KVT {

using KVX::ActiveCentreline;
using KVX::ActiveMethod;
using KVX::ActiveSetoutModel;
using KVX::ActiveWizard;

/// Lines and arcs of a profile, in (offset, height above the axis).
struct ElementC {
    GMP::Point3DC oFrom;
    GMP::Point3DC oTo;
    double dRadius = UNDEFINED; ///< positive clockwise; none for a line
};
using ProfileT = std::vector<ElementC>;

/// An axis due north from E 1000, N 2000, H 100, chainage START to START + 200, level unless it is to rise to another
/// end height, in the layer "Lining" of a tunnel job, with profiles that each test adds. The axis does not start at 0,
/// so that a chainage taken for the distance from the axis's start, or the other way round, misses by START.
class TunnelFixtureC : public KVX::RoadFixtureC {
protected:
    explicit TunnelFixtureC(double dEndHeight = 100.0)
    {
        UnloadLibrary();
        m_oJob.Open(AddJob("Tunnel", CPI::MD_Local, ODM::DbJobC::JSK_Corvane_Tunnel));
        m_oLining = m_oJob.Add(ODM::DbLayerC{"Lining"});
        m_oAxis = AddFeature(m_oJob, "Axis", Through({{1000, 2000, 100}, {1000, 2200, dEndHeight}}));
        ODM::SetStationing(m_oAxis, {ODM::ToStation(START)});
        m_oLining.AddLine(m_oAxis, ODM::DbLayerLineC::LF_Centreline);
        LoadTunnel();
    }

    ~TunnelFixtureC() override { UnloadLibrary(); }

    /// The chainage of the axis's start, N 2000.
    static constexpr double START = 700.0;

    /// The wall, the half circle of radius 5 over (0, 7), and the wall, drawn clockwise.
    static ProfileT FixtureT() { return {{{-5, 0}, {-5, 2}}, {{-5, 2}, {5, 2}, 5.0}, {{5, 2}, {5, 0}}}; }

    void AddProfile(double dChainage, const ProfileT& aoElements) const
    {
        const auto spShape = GMP::MakeCounted<GMP::Polyline2DC>();
        for (const ElementC& oElement : aoElements) {
            if (IsUndefined(oElement.dRadius)) {
                spShape->AddSegment(GMP::LineC(oElement.oFrom, oElement.oTo));
            } else {
                GMP::CircularArcC oArc;
                EXPECT_EQ(oArc.Create(oElement.oFrom, oElement.oTo, std::abs(oElement.dRadius), oElement.dRadius > 0),
                          GMP::GMP_OK);
                spShape->AddSegment(oArc);
            }
        }
        const ODM::FeatureRefC oProfile = AddFeature(m_oJob, UTL::Format("P %.0f", dChainage), spShape);
        ODM::SetStationing(oProfile, {ODM::ToStation(dChainage)});
        m_oJob.Add(ODM::DbProfileAssignmentC{oProfile, m_oAxis, ODM::ToStation(dChainage)});
        m_oLining.AddLine(oProfile);
    }

    /// Loads the design for the method.
    static TunnelLayerC& Begin(int nMethodId)
    {
        KVX::ConfigContainerC::Instance()->SetCheckSetoutActive(nMethodId == SO_CheckProfile);
        KVX::ActiveConfig().GetSetoutMethodContainer()->SetActiveSetoutMethod(nMethodId);
        EXPECT_TRUE(ActiveWizard().GetLayerFromDb());
        auto* poLayer = dynamic_cast<TunnelLayerC*>(ActiveWizard().GetSelectedLayer().get());
        EXPECT_TRUE(poLayer);
        return *poLayer;
    }

    /// The profile's section at a chainage, and the status of its building.
    static int SectionAt(double dChainage, KVX::CrossSectionC& oSection, ValueC* poRotation = nullptr)
    {
        const KSN::ProjectionPtrC spOnAxis = ActiveCentreline()->Evaluate(dChainage);
        const GMP::LineC oCut(spOnAxis->GetBasePt(),
                              spOnAxis->GetDirection(KSN::ALN_Horizontal).GetDbl() - MAT::HALF_PI, 100.0);
        ValueC oRotation;
        auto& oLayer = dynamic_cast<TunnelLayerC&>(*ActiveWizard().GetSelectedLayer());
        const int nStatus = oLayer.ComputeSetoutSection(oCut, ChainageC(dChainage), oSection, oRotation);
        if (poRotation)
            *poRotation = oRotation;
        return nStatus;
    }

    static TunnelConfigModelC& Settings()
    {
        return *KVX::ModelManagerC::Instance()->GetModelAs<TunnelConfigModelC>(MODEL_TunnelConfiguration);
    }

    static TunnelObjectWizardModelC& Wizard()
    {
        return *KVX::ModelManagerC::Instance()->GetModelAs<TunnelObjectWizardModelC>(MODEL_TunnelObjectWizard);
    }

    static void LoadTunnel()
    {
        auto poConfig = std::make_unique<TunnelConfigC>();
        poConfig->GetJobConfig()->SetJobName("Tunnel");
        EXPECT_TRUE(poConfig->GetJobConfig()->Open());
        KVX::ConfigContainerC::Instance()->AddConfig(std::move(poConfig));
        KVX::ModelManagerC::Instance()->AddModel(new TunnelConfigModelC, MODEL_TunnelConfiguration);
        KVX::ModelManagerC::Instance()->AddModel(new TunnelObjectWizardModelC, MODEL_TunnelObjectWizard);
        KVX::ModelManagerC::Instance()->AddModel(new KVX::TestRoadModelC, KVX::MODEL_Road);
        KVX::JobSelectionInfoC::Instance()->SetUseAlignJob(true);
    }

    ODM::DbDatabaseC m_oJob;
    ODM::LayerRefC m_oLining;
    ODM::FeatureRefC m_oAxis;
};

} // namespace KVT
