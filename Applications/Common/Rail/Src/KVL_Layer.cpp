/*
 * Finds out which stringlines of a layer are the track centre line, the two rails and the chainage
 * line, and carries chainages from the chainage line over to the track. CheckTrackDefinition does
 * the analysis and stores line ids and state flags; GetTrackLine, GetChainageCentreline and
 * ConvertToTrackChainage read these, so it has to run first and again when the lines or the
 * chainage line setting change. Rails are told apart by their signed offset from the track, which
 * FindRailOffset obtains by projecting points and cutting lines.
 */
#include "KVL_Layer.hpp"

#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVL_RailConfigModel.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"
#include "MAT_Angle.hpp"
#include "UTL_Verify.hpp"

namespace KVL {
namespace {

using KSN::ALN_Horizontal;

/// A rail further from the track centre line is none of its rails.
constexpr double FARTHEST_RAIL = 2.0;
/// A rail may begin this far before the track centre line.
constexpr double EARLIEST_RAIL_START = -1.0;
constexpr int RAIL_SAMPLES = 10;
/// Nominal: a line that cuts counts as endless.
constexpr double NORMAL_LENGTH = 1000.0;

// Takes the foot of a rail point on the track and returns its signed offset, or nothing if the
// point cannot belong to a rail. A foot 0.6 before the track's start passes, one 1.4 before it
// does not, nor does one past the end. An unknown distance is read as -1e9 and so fails. An offset
// of exactly 2.0 is already too far.
std::optional<double> AcceptOffset(const KSN::Project3DResultC& oFoot)
{
    const KVX::ValueC oOffset = oFoot.GetOffset(ALN_Horizontal);
    const KSN::ExtStatusE eStatus = oFoot.GetExtStatus(ALN_Horizontal);
    const bool bPlace = eStatus == KSN::EXT_None ||
                        (eStatus == KSN::EXT_Start && oFoot.GetDistance2D().GetOr(-1e9) > EARLIEST_RAIL_START);
    if (!oOffset.IsValid() || !bPlace || oOffset.Abs() >= FARTHEST_RAIL)
        return std::nullopt;
    return oOffset.GetDbl();
}

/// On the line, or at one of its ends.
bool IsOnLine(const KSN::SectionNodeC& oNode, const KVX::RoadStringlineC& oLine)
{
    const KSN::ExtStatusE eStatus = oNode.GetExtStatus(ALN_Horizontal);
    const KVX::ValueC oAlong = oNode.GetDistance2D();
    if (eStatus == KSN::EXT_None)
        return oAlong.IsValid();
    // The extension status alone would also admit places far outside, so the distance is checked
    // as well. On a line of length 500 it may run from -END_TOLERANCE to 500 + END_TOLERANCE.
    return (eStatus == KSN::EXT_Start || eStatus == KSN::EXT_End) && oAlong >= -KSN::END_TOLERANCE &&
           oAlong <= oLine.GetLength() + KSN::END_TOLERANCE;
}

} // namespace

KVX::RoadStringlinePtrC RailLayerC::GetTrackCentreline() const
{
    return GMP::DynamicCast<KVX::RoadStringlineC>(FindStringline(KSN::LayerC::GetCentrelineId()));
}

KVX::RoadStringlinePtrC RailLayerC::GetChainageCentreline() const
{
    const auto spLine = GMP::DynamicCast<KVX::RoadStringlineC>(FindStringline(m_ulChainageLine));
    // Without a separate chainage line, or if its id is no longer found, the track centre line
    // carries the chainage.
    return spLine ? spLine : GetTrackCentreline();
}

// An id of 0 means that CheckTrackDefinition has identified no such rail, and the result is null.
// Callers must expect null for a rail even when the track itself exists.
KVX::RoadStringlinePtrC RailLayerC::GetTrackLine(int nTrackLine) const
{
    switch (nTrackLine) {
    case TRACK_LeftRail:
        return m_ulLeftRail ? GMP::DynamicCast<KVX::RoadStringlineC>(FindStringline(m_ulLeftRail)) : nullptr;
    case TRACK_CentreLine: return GetTrackCentreline();
    case TRACK_RightRail:
        return m_ulRightRail ? GMP::DynamicCast<KVX::RoadStringlineC>(FindStringline(m_ulRightRail)) : nullptr;
    default: return nullptr;
    }
}

// Returns false if there is no track centre line or if one of two rails cannot be placed beside
// it. Fewer than two rails are accepted: the result is true, but STATE_Rails is not set, so
// callers who need rails must ask for that flag.
bool RailLayerC::CheckTrackDefinition()
{
    const RailConfigModelC* poSettings = GetRailConfigModel();
    if (!VERIFY(poSettings))
        return false;
    // Cleared before the early returns below, so that no id from an earlier analysis outlives a
    // failed one.
    m_ulLeftRail = m_ulRightRail = m_ulChainageLine = 0;
    const KVX::RoadStringlinePtrC spTrack = GetTrackCentreline();
    if (!spTrack) {
        m_ulState = STATE_NotAnalysed;
        return false;
    }
    // A plain assignment, which drops the flags of the previous analysis; the steps below only add
    // to it.
    m_ulState = spTrack->HasVerticalAlignment() ? STATE_Vertical : STATE_Level;
    m_ulChainageLine = spTrack->GetUniqueId();

    const bool bChainageLineOff = poSettings->GetItemBool(RailConfigModelC::MI_bDisableChainageCL);
    std::vector<KVX::RoadStringlinePtrC> aspRails;
    for (const KSN::StringlinePtrC& spLine : GetStringlines()) {
        const KVX::RoadStringlinePtrC spRoadLine = GMP::DynamicCast<KVX::RoadStringlineC>(spLine);
        if (!VERIFY(spRoadLine) || spRoadLine == spTrack)
            continue;
        // A line marked as a rail is collected as one; another line beside the track is a
        // candidate for the chainage line, unless the setting turns that off.
        if (spRoadLine->GetProperties().bRail) {
            aspRails.push_back(spRoadLine);
        } else if (!bChainageLineOff) {
            // The last of these lines counts.
            m_ulChainageLine = spRoadLine->GetUniqueId();
            m_ulState |= STATE_ChainageLine;
        }
    }
    if (aspRails.size() < 2)
        return true;

    // Only the first two rails in stringline order are examined; further ones have no influence.
    const std::optional<double> oFirst = FindRailOffset(*aspRails[0], *spTrack);
    const std::optional<double> oSecond = oFirst ? FindRailOffset(*aspRails[1], *spTrack) : std::nullopt;
    if (!oFirst || !oSecond) {
        m_ulState |= STATE_RailNotFound;
        return false;
    }
    // The smaller offset is the left rail. With 0.72 for the first line and -0.72 for the second,
    // bFirstLeft is false and the second line becomes the left rail. Equal offsets make the first
    // line the left one.
    const bool bFirstLeft = *oFirst <= *oSecond;
    m_ulLeftRail = aspRails[bFirstLeft ? 0 : 1]->GetUniqueId();
    m_ulRightRail = aspRails[bFirstLeft ? 1 : 0]->GetUniqueId();
    m_ulState |= STATE_Rails;
    return true;
}

// Three attempts, and the first offset found is returned: the rail's start projected onto the
// track, a cut square to the track's start, then points along the rail.
std::optional<double> RailLayerC::FindRailOffset(const KVX::RoadStringlineC& oRail,
                                                 const KVX::RoadStringlineC& oTrack) const
{
    const KSN::ProjectionPtrC spStart = oRail.Evaluate(0.0);
    if (spStart)
        if (const auto oOffset = AcceptOffset(*oTrack.Project(spStart->GetBasePt())))
            return oOffset;

    // Square to the track centre line at its start
    if (const KSN::ProjectionPtrC spTrackStart = oTrack.Evaluate(0.0)) {
        // Helps when the rail begins long before the track. If it starts 5 ahead, its start is
        // refused by AcceptOffset, but the normal at the track's start still cuts it.
        const GMP::LineC oNormal(spTrackStart->GetBasePt(),
                                 (spTrackStart->GetDirection(ALN_Horizontal) - MAT::HALF_PI).GetDbl(), NORMAL_LENGTH);
        const KVX::CrossSectionNodePtrC spNode = oRail.Cut(oNormal);
        if (spNode && spNode->GetExtStatus(ALN_Horizontal) == KSN::EXT_None && spNode->GetOffset().IsValid() &&
            spNode->GetOffset().Abs() < FARTHEST_RAIL)
            return spNode->GetOffset().GetDbl();
    }

    // A rail of length 200 is tried at 20, 40 and so on up to 200. Its start is left out, as the
    // first attempt has dealt with it.
    const double dStep = oRail.GetLength() / RAIL_SAMPLES;
    double dAlong = 0.0;
    for (int n = 1; n <= RAIL_SAMPLES; ++n) {
        dAlong += dStep;
        if (const KSN::ProjectionPtrC spSample = oRail.Evaluate(dAlong))
            if (const auto oOffset = AcceptOffset(*oTrack.Project(spSample->GetBasePt())))
                return oOffset;
    }
    return std::nullopt;
}

// Replaces a chainage on the chainage line by the one on the track, square across from it. Without
// a separate chainage line it is a track chainage already and is only checked. The early failures
// leave oChainage unchanged.
bool RailLayerC::ConvertToTrackChainage(KVX::ChainageC& oChainage) const
{
    if (!HasState(STATE_ChainageLine))
        return oChainage.IsChainageValid();
    const KVX::RoadStringlinePtrC spTrack = GetTrackCentreline();
    const KVX::RoadStringlinePtrC spChainageLine = GetChainageCentreline();
    if (!VERIFY(spTrack) || !VERIFY(spChainageLine))
        return false;

    const KVX::ValueC oDistance = spChainageLine->GetDistance(oChainage);
    const KSN::ProjectionPtrC spPlace = oDistance.IsValid() ? spChainageLine->Evaluate(oDistance) : nullptr;
    // The normal needs both a plan position and a direction, so a place lacking either cannot be
    // carried over.
    if (!spPlace || !spPlace->GetBasePt().HasPlanPosition() || !spPlace->GetDirection(ALN_Horizontal).IsValid())
        return false;
    const GMP::LineC oNormal(spPlace->GetBasePt(), (spPlace->GetDirection(ALN_Horizontal) - MAT::HALF_PI).GetDbl(),
                             NORMAL_LENGTH);
    const KVX::CrossSectionNodePtrC spNode = spTrack->Cut(oNormal);
    if (!spNode || !IsOnLine(*spNode, *spTrack))
        return false;
    // IsOnLine tolerates a place slightly beyond the ends; clamping brings it back, so -0.5 *
    // END_TOLERANCE becomes 0 before the chainage is asked for.
    oChainage = spTrack->GetChainage(std::clamp(spNode->GetDistance2D().GetDbl(), 0.0, spTrack->GetLength()));
    return oChainage.IsChainageValid();
}

std::optional<KVX::ChainageC> RailLayerC::ComputeChainageOnChainageCL(const GMP::Point3DC& oPoint) const
{
    const KVX::RoadStringlinePtrC spChainageLine = GetChainageCentreline();
    if (!VERIFY(spChainageLine) || !oPoint.HasPlanPosition())
        return std::nullopt;
    const KSN::ProjectionPtrC spFoot = spChainageLine->Project(oPoint);
    // Points before the start or past the end give no chainage; unlike in ConvertToTrackChainage
    // there is no tolerance here.
    if (spFoot->GetExtStatus(ALN_Horizontal) != KSN::EXT_None)
        return std::nullopt;
    const KVX::ChainageC oChainage = spChainageLine->GetChainage(spFoot->GetDistance2D());
    return oChainage.IsChainageValid() ? std::optional(oChainage) : std::nullopt;
}

// Null if no layer is selected or the selected one is not a rail layer, so callers have to test
// the result.
RailLayerPtrC ActiveRailLayer()
{
    return GMP::DynamicCast<RailLayerC>(KVX::ActiveWizard().GetSelectedLayer());
}

} // namespace KVL
