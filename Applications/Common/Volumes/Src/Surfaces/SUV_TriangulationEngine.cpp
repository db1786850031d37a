/*
 * Turns the points of a surface into a triangulation, keeps it, and derives from it the
 * statistics, volumes, DXF files and terrain jobs. TriangulateSurface has to succeed before the
 * others have anything to work on, and they check that the triangulation is not empty. Engine and
 * database errors are caught here and shown, so callers see only a failed result.
 */
#include "Surfaces/SUV_TriangulationEngine.hpp"

#include "CPI_File.hpp"
#include "GUI_Config.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "SUV_Texts.hpp"
#include "TRI_ConvexHull.hpp"
#include "TRI_Dxf.hpp"
#include "TRI_Error.hpp"
#include "TRI_JobStore.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>

namespace SUV {

namespace {

constexpr CPI::DeviceT DTM_DEVICE = CPI::MD_Card;

// The kinds fall into two runs, each with its own table: EK_CrossesConstraint picks the first
// logical error, EK_Degenerate the first runtime error. A kind beyond its table gives an empty
// text, and the message still shows its number.
UTL::TextC GetErrorText(TRI::ErrorKind eKind)
{
    const auto Pick = [](std::span<const UTL::TextC> aoTexts, int nIndex) {
        return nIndex >= 0 && nIndex < std::ssize(aoTexts) ? aoTexts[nIndex] : UTL::TextC();
    };
    return eKind < TRI::EK_Degenerate ? Pick(M_LOGICAL_ERRORS, eKind - TRI::EK_CrossesConstraint)
                                      : Pick(M_RUNTIME_ERRORS, eKind - TRI::EK_Degenerate);
}

/// Marks the screen as busy for the length of the work, and shows the error that ends it.
bool RunEngine(const std::function<void()>& fnWork)
{
    try {
        // Lives inside the try block, so the busy sign is gone before a handler shows its message.
        const GUI::BusyGuardC oBusy;
        fnWork();
        return true;
    } catch (const TRI::TriangulationErrorC& oError) {
        GUI::ShowWarning(UTL::Format(M_ENGINE_ERROR, GetErrorText(oError.GetKind()), oError.GetKind()),
                         MSG_EngineError);
    } catch (const ODM::DbErrorC& oError) {
        QAF::ShowDbError(oError);
    }
    return false;
}

// Keeps the order, so node i belongs to point i; SetBoundaryFromHull depends on this.
template <class PointsT>
std::vector<TRI::NodeC> ToNodes(const PointsT& apoPoints)
{
    std::vector<TRI::NodeC> aoNodes;
    aoNodes.reserve(apoPoints.size());
    for (const auto& poPoint : apoPoints)
        aoNodes.push_back(poPoint->ToNode());
    return aoNodes;
}

} // namespace

void ProgressIndicatorC::Notify(TRI::Event eEvent)
{
    if (eEvent == TRI::EV_StoreStarted || eEvent == TRI::EV_StoreFinished) {
        m_nPercent = 0;
    } else if (eEvent == TRI::EV_StoreStep) {
        // The percentage is a count of steps held at 100, so a 101st step reports 100 again. Start
        // and finish reset it without telling the subject.
        m_nPercent = std::min(m_nPercent + 1, 100);
        m_oSubject.Notify(m_nPercent);
    }
}

const TRI::StatisticsC& TriangulationEngineC::GetStatistics() const
{
    // Asks for the groups of figures that SurfaceC::SetTriangulated stores.
    return m_oTriangulation.GetStatistics(TRI::SG_Counts | TRI::SG_Areas | TRI::SG_Lengths | TRI::SG_Positions |
                                          TRI::SG_VolumeAtZero);
}

// Gives the numbers of points left out, or nothing if loading, triangulating or storing fails.
std::optional<TriangulationEngineC::LeftOutC> TriangulationEngineC::TriangulateSurface(SurfaceC& oSurface)
{
    LeftOutC oLeftOut;
    const bool bDone =
        oSurface.EnsurePointsLoaded() && RunEngine([&] {
            std::vector<TRI::NodeC> aoRejected;
            // The boundary can only be inserted into a finished triangulation, so the usable
            // points of the whole surface, ring included, go in first.
            m_oTriangulation =
                TRI::ConstrainedC(TRI::DelaunayC(ToNodes(oSurface.GetUsablePoints()), &aoRejected, &m_oProgress));
            oLeftOut.nRejected = static_cast<int>(aoRejected.size());
            oLeftOut.nOutside = static_cast<int>(
                m_oTriangulation.InsertBoundary(ToNodes(oSurface.GetBoundary().GetUsablePoints())).size());
            // A boundary that runs along one line and back encloses nothing.
            if (m_oTriangulation.IsEmpty())
                throw TRI::LogicalErrorC(TRI::EK_TooFewNodes);
        });
    // The statistics are asked for only if the engine finished, and the surface counts as
    // triangulated only once they are stored.
    return bDone && oSurface.SetTriangulated(GetStatistics()) ? std::optional(oLeftOut) : std::nullopt;
}

bool TriangulationEngineC::SetBoundaryFromHull(SurfaceC& oSurface)
{
    std::vector<SurfaceC::PointIdT> anRing;
    const bool bFound = oSurface.EnsurePointsLoaded() && RunEngine([&] {
                            const std::vector<const SuvPointC*> apoUsable = oSurface.GetUsablePoints();
                            // The hull consists of indices into the nodes, which match apoUsable
                            // because both come from the same list.
                            for (const std::uint32_t nIndex : TRI::ComputeConvexHull(ToNodes(apoUsable)).oHull)
                                anRing.push_back(apoUsable[nIndex]->GetPointUniqueId());
                        });
    // The old boundary is untouched until the hull has been found.
    return bFound && oSurface.SetBoundary(anRing);
}

bool TriangulationEngineC::ComputeVolume(const SurfaceC& oSurface, VolumeC& oVolume) const
{
    // The steps run from left to right, so a volume is stored only after it has been computed
    // without an error.
    return VERIFY(oSurface.IsTriangulationValid() && !m_oTriangulation.IsEmpty()) &&
           RunEngine([&] { oVolume.Compute(m_oTriangulation); }) && oVolume.Store(oSurface, GetEngineVersion());
}

bool TriangulationEngineC::ExportDxf(const StringC& strPath) const
{
    if (!VERIFY(!m_oTriangulation.IsEmpty()))
        return false;
    const GUI::BusyGuardC oBusy;
    const GUI::DisplaySettingsC& oDisplay = GUI::ConfigC::Get();
    CPI::FileWriterC oFile(strPath);
    // The first factor converts metres to the display unit, about 3.2808 for a unit of 0.3048 m.
    // The other two mirror an axis that is displayed in reverse.
    TRI::WriteDxf(
        m_oTriangulation, [&](std::string_view strText) { oFile.Write(strText); },
        {1.0 / UTL::GetMetresPerUnit(), oDisplay.bReverseEasting ? -1.0 : 1.0, oDisplay.bReverseNorthing ? -1.0 : 1.0});
    return oFile.Commit();
}

std::optional<StringC> TriangulationEngineC::GetUniqueJobName(const StringC& strName, bool bShowError)
{
    try {
        const std::vector<ODM::DbDatabaseInfoC> aoJobs = ODM::DbConnectionC(DTM_DEVICE).List();
        StringC strCandidate = strName;
        // Holds strCandidate by reference, so each round of the loop tests the latest name.
        const auto IsTaken = [&](const ODM::DbDatabaseInfoC& oJob) { return oJob.strName.EqualsNoCase(strCandidate); };
        // Numbers are added to the original name: if "Site" and "Site2" are taken, the result is
        // "Site3".
        for (int nNumber = 2; std::ranges::any_of(aoJobs, IsTaken); ++nNumber)
            strCandidate = UTL::Format("%s%d", strName, nNumber);
        return strCandidate;
    } catch (const ODM::DbErrorC& oError) {
        QAF::ShowDbError(oError, bShowError ? QAF::MSG_DatabaseError : QAF::MSG_Silent);
        return std::nullopt;
    }
}

bool TriangulationEngineC::StoreDtm(const StringC& strName) const
{
    if (!VERIFY(!m_oTriangulation.IsEmpty()))
        return false;
    // Outside RunEngine, because the search for a name catches and shows its own database errors.
    const std::optional<StringC> strJobName = GetUniqueJobName(strName);
    return strJobName && RunEngine([&] {
               const double dNow = UTL::ClockC::Now();
               // A job that a failure or a kill leaves without its terrain goes, so that the name is free again.
               const ODM::DbDatabaseInfoC oInfo = QAF::CreateJob(
                   DTM_DEVICE, {.strName = *strJobName,
                                .eSubKind = ODM::DbJobC::JSK_Terrain,
                                .strDescription = UTL::Format("%s\n%s", UTL::FormatDate(dNow), UTL::FormatTime(dNow)),
                                .strCreator = "Glemdar",
                                .bBeingFilled = true});
               ODM::DbFillingC oFilling(oInfo);
               TRI::StoreToJob(*strJobName, ODM::DbDatabaseC(oInfo), m_oTriangulation, true, true);
               // Reached only if the whole terrain was stored, since an exception from StoreToJob
               // skips it.
               oFilling.Finish();
           });
}

} // namespace SUV
