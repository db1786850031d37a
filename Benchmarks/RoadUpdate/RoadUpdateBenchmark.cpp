// One whole position update of the measuring screen, from the measurement to the page on show, on a winding road of
// 40 stringlines. Beside it, GEOS only projects the same positions onto the centreline's 1 m chords.

#include "Config/KVX_ConfigContainer.hpp"
#include "Data/KVX_Stringline.hpp"
#include "GMP_Curves.hpp"
#include "GUI_Desktop.hpp"
#include "GUI_Tabs.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "KVX_Active.hpp"
#include "KVX_TpsRoadConfig.hpp"
#include "KVX_TpsRoadModel.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QTF_SurveyModel.hpp"
#include "ODM_Road.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "Shell/KVX_Application.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "Start/QAF_Platform.hpp"
#include "Start/QAF_StartRequest.hpp"
#include "TST_Folders.hpp"

#include <benchmark/benchmark.h>
#include <geos_c.h>
#include <sys/resource.h>

#include <random>

namespace {

constexpr int LINES = 40;
constexpr double LINE_SPACING = 0.5;
constexpr double STRAIGHT_LENGTH = 50.0;
constexpr double ARC_LENGTH = 200.0;
constexpr double RADIUS = 250.0;
// Equal to a straight and an arc together, 50 + 200, so each bend of the centreline has one hill
// and four bends make a kilometre.
constexpr double HILL_LENGTH = 250.0;

/// Runs east in bends to either side, over hills, at an offset to the right of the centreline.
GMP::RefCountPtrC<GMP::Polyline3DC> MakeLine(int nKilometres, double dOffset)
{
    const auto spCurve = GMP::MakeCounted<GMP::Polyline3DC>();
    // 200 / 250 / 2 = 0.4 radians, about 23° to either side of east.
    const double dHalfTurn = ARC_LENGTH / RADIUS / 2.0;
    // The start is moved square to the first straight, whose direction is dHalfTurn, so the lines
    // begin side by side.
    GMP::Point3DC oAt = KSN::GetPointAt({21530000.0, 6782000.0}, dHalfTurn, 0.0, dOffset);
    for (int nBend = 0; nBend < 4 * nKilometres; ++nBend) {
        const double dSense = nBend % 2 == 0 ? 1.0 : -1.0;
        // The sign is the side of the turn, positive to the right. Taking the offset off keeps the
        // arcs of all lines concentric: at offset 5 the radii are 245 and -255, so the spacing
        // holds through the bends.
        const double dRadius = dSense * RADIUS - dOffset;
        spCurve->AddSegment(GMP::LineC(oAt, dSense * dHalfTurn, STRAIGHT_LENGTH));
        // The arc turns from 0.4 to -0.4 or back, so its chord points due east. On the centreline
        // it is 2 · 250 · sin 0.4 = 194.7 m long. Its end is also where the next straight starts.
        oAt = KSN::GetPointAt(spCurve->GetToPoint(), 0.0, 2.0 * std::abs(dRadius) * std::sin(dHalfTurn));
        GMP::CircularArcC oArc;
        oArc.Create(spCurve->GetToPoint(), oAt, dRadius, dRadius > 0.0);
        spCurve->AddSegment(oArc);

        // The road falls by 2.5 % to both sides of the centreline: 10 m out it is 0.25 m lower.
        const double dHeight = 100.0 - 0.025 * std::abs(dOffset);
        GMP::Parabola2C oHill;
        // Crests and sags take turns. A crest ends at a grade of -0.03, where the following sag
        // begins, so the profile has no kink. Each rises or dips 0.03 · 250 / 4 = 1.875 m.
        oHill.Create({nBend * HILL_LENGTH, dHeight}, {(nBend + 1) * HILL_LENGTH, dHeight}, 0.03 * dSense,
                     -0.03 * dSense);
        spCurve->GetVerticalAlignment().AddSegment(oHill);
    }
    return spCurve;
}

/// Positions beside the line, clear of its ends.
std::vector<GMP::Point3DC> MakePositions(const KSN::StringlineC& oLine)
{
    std::mt19937 oRandom(1);
    std::uniform_real_distribution<double> oAlong(20.0, oLine.GetLength() - 20.0);
    // Within the outermost lines, which lie at -10 m and 9.5 m.
    std::uniform_real_distribution<double> oAcross(-9.0, 9.0);
    std::vector<GMP::Point3DC> aoPositions;
    // The 0.1 is the height that Update looks for after its loop, so the two must change together.
    for (int n = 0; n < 1024; ++n)
        aoPositions.push_back(oLine.Evaluate(oAlong(oRandom), oAcross(oRandom), 0.1)->GetPoint());
    return aoPositions;
}

/// The stake application, measuring on the centreline with one of its pages on show.
class SiteC {
public:
    SiteC(int nKilometres, int nPageId)
    {
        const ODM::DbDatabaseC oJob(
            ODM::DbConnectionC(CPI::MD_Local).Create(ODM::DbJobC{"Road", ODM::DbJobC::JSK_Corvane_Road}));
        // The request has to be in place before StartApplication, as it carries the job and the
        // centreline to stake.
        QAF::StartRequestC::Current() = {
            .cCode = KVX::START_StakeStringline,
            .aoEntries = {{AddLines(oJob, nKilometres), oJob, QAF::StartRequestC::JT_Alignment}},
            .bHasAlignmentJob = true,
            .oAlignmentJob = oJob};
        GUI::StartApplication(std::make_unique<KVX::RoadStakeApplicationC>());
        GUI::DesktopC::Instance().Settle();

        // The cast to a reference throws if another kind of controller is in front, so a failed
        // start does not go on to be measured.
        GUI::TabbedDialogC& oFrame =
            *dynamic_cast<GUI::TabbedControllerC&>(*GUI::GetFrontController()).GetTabbedDialog();
        oFrame.SetActivePage(oFrame.GetPageIndex(nPageId));
        // The angles and the distance stay the same for all updates; only the position handed over
        // with them changes.
        m_oMeasurement.SetAngles(0.0, MAT::HALF_PI);
        m_oMeasurement.SetDistance(100.0, 0.0);
        m_oMeasurement.eKind = SDI::TPSMeasDataC::MK_Tracked;
    }
    // The body runs before the members are destroyed, so the desktop shuts down while the platform
    // and the data directory still exist.
    ~SiteC() { GUI::DesktopC::Instance().Shutdown(); }

    void Update(const GMP::Point3DC& oPosition) const
    {
        dynamic_cast<KVX::TpsRoadModelC&>(*KVX::ActiveRoadModel())
            .GetTpsSurveyModel()
            ->SetMeasurement(m_oMeasurement,
                             SDI::PositionC::FromEastNorth(oPosition.GetX(), oPosition.GetY(), oPosition.GetZ()));
        // Building the screen is part of the update, so the time covers the page as well as the
        // computation.
        benchmark::DoNotOptimize(GUI::DesktopC::Instance().BuildScreen());
    }

private:
    /// Gives the centreline's id.
    static std::uint32_t AddLines(const ODM::DbDatabaseC& oJob, int nKilometres)
    {
        // One transaction holds the layer and all its lines.
        ODM::DbTransactionC oTransaction(ODM::DbTransactionC::TM_Write);
        const ODM::LayerRefC oLayer = oJob.Add(ODM::DbLayerC{"Top"});
        for (int nLine = -LINES / 2; nLine < LINES / 2; ++nLine) {
            ODM::DbFeatureC oFeature;
            oFeature.strName = "L" + std::to_string(nLine);
            oFeature.spGeometry = MakeLine(nKilometres, nLine * LINE_SPACING);
            oLayer.AddLine(oJob.Add(oFeature), nLine == 0 ? std::uint32_t{ODM::DbLayerLineC::LF_Centreline} : 0);
        }
        oTransaction.Commit();
        return oLayer.GetCentreline().GetUniqueId();
    }

    // Members are built in this order and destroyed in reverse, so the directory is there before
    // the platform and outlasts it.
    TST::DataDirectoryC m_oData;
    QAF::PlatformC m_oPlatform;
    KVX::TpsRoadConfiguratorC m_oConfigurator;
    SDI::TPSMeasDataC m_oMeasurement;
};

void Update(benchmark::State& oState, int nPageId)
{
    const SiteC oSite(static_cast<int>(oState.range()), nPageId);
    // The active centreline is that of the started application, so the site must be made first.
    const std::vector<GMP::Point3DC> aoPositions = MakePositions(*KVX::ActiveCentreline());
    std::size_t ulNext = 0;
    for (auto _ : oState)
        oSite.Update(aoPositions[ulNext++ % aoPositions.size()]);

    const KVX::SetoutModelC& oModel = *KVX::ActiveSetoutModel();
    // Written as a negation so that a NaN fails as well, since every comparison with it is false.
    if (!(std::abs(oModel.GetDouble(KVX::MVI_ActVosPntCtl).GetDbl() - 0.1) < 1e-4))
        oState.SkipWithError("The last position was not computed.");
    rusage oUsage{};
    getrusage(RUSAGE_SELF, &oUsage);
    // Linux gives the peak in KiB. It is that of the whole process, so a run also shows what
    // earlier ones in the same process have used.
    oState.counters["PeakMB"] = static_cast<double>(oUsage.ru_maxrss) / 1024.0;
    oState.counters["Nodes"] = static_cast<double>(oModel.GetCurrentCrossSection()->GetNodes().size());
    oState.counters["Detail"] = KVX::ActiveRoadModel()->GetDetailFactor();
}

void ProjectGeos(benchmark::State& oState)
{
    KSN::StringlineC oLine;
    oLine.SetGeometry(MakeLine(static_cast<int>(oState.range()), 0.0));
    const GEOSContextHandle_t pContext = GEOS_init_r();
    // The length is cut to whole metres and the last vertex lies one metre before that. The
    // positions keep 20 m from the ends, so they still fall beside the chords.
    const auto nVertices = static_cast<unsigned>(oLine.GetLength());
    GEOSCoordSequence* pSequence = GEOSCoordSeq_create_r(pContext, nVertices, 2);
    for (unsigned nMetre = 0; nMetre < nVertices; ++nMetre) {
        const GMP::Point3DC oVertex = oLine.Evaluate(nMetre)->GetBasePt();
        GEOSCoordSeq_setXY_r(pContext, pSequence, nMetre, oVertex.GetX(), oVertex.GetY());
    }
    // The line string takes over the coordinate sequence, so only pChords is destroyed below, and
    // before its context is finished.
    GEOSGeometry* pChords = GEOSGeom_createLineString_r(pContext, pSequence);

    const std::vector<GMP::Point3DC> aoPositions = MakePositions(oLine);
    std::size_t ulNext = 0;
    for (auto _ : oState) {
        const GMP::Point3DC& oPosition = aoPositions[ulNext++ % aoPositions.size()];
        GEOSGeometry* pPoint = GEOSGeom_createPointFromXY_r(pContext, oPosition.GetX(), oPosition.GetY());
        benchmark::DoNotOptimize(GEOSProject_r(pContext, pChords, pPoint));
        GEOSGeom_destroy_r(pContext, pPoint);
    }
    GEOSGeom_destroy_r(pContext, pChords);
    GEOS_finish_r(pContext);
}

// The argument is the road's length in kilometres.
BENCHMARK_CAPTURE(Update, StakePage, KVX::DLG_MeasStake)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Update, InfoPage, KVX::DLG_MeasInfo)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);
// Only the long road is run here, to set beside the 100 km updates.
BENCHMARK(ProjectGeos)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace
