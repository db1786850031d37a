/*
 * Projects points onto a road stringline, cuts it, and decides whether results beyond the line or
 * in a gap may keep their values. m_aoStates remembers for each alignment which status was
 * accepted, which was answered and whether a question was asked. ConfirmExtensions reports gaps
 * first and then drops the values that the accepted statuses do not cover. Clear resets these
 * statuses along with the line.
 */
#include "Data/KVX_Stringline.hpp"

#include "GUI_Message.hpp"
#include "KVX_Routines.hpp"
#include "KVX_Texts.hpp"

namespace KVX {
namespace {

using KSN::ALN_Horizontal;
using KSN::ALN_Vertical;

constexpr int MSG_IN_GAP = 6611;

} // namespace

CrossSectionNodePtrC RoadStringlineC::Cut(const GMP::LineC& oCut) const
{
    return oCut.IsValid() ? GMP::MakeCounted<CrossSectionNodeC>(*this, IntersectNearest(oCut)) : nullptr;
}

// The result is not null: without a best projection the caller gets a default-constructed one and
// has to look at its contents.
KSN::ProjectionPtrC RoadStringlineC::Project(const GMP::Point3DC& oPoint, const ValueC& oNearDistance) const
{
    const KSN::ProjectionPtrC spBest = ReduceToBestProjectionResult(ProjectPointToCurve(oPoint), oNearDistance);
    return spBest ? spBest : GMP::MakeCounted<KSN::Project3DResultC>();
}

void RoadStringlineC::ConfirmExtensions(KSN::Project3DResultC& oResult)
{
    ReportGaps(oResult);

    const bool bInPlan = MayUse(ALN_Horizontal, oResult.GetExtStatus(ALN_Horizontal));
    if (!bInPlan)
        oResult.DropValues(ALN_Horizontal);
    // Vertical values go as well when the plan position is refused, even if their own status would
    // be allowed.
    if (!bInPlan || !MayUse(ALN_Vertical, oResult.GetExtStatus(ALN_Vertical)))
        oResult.DropValues(ALN_Vertical);

    // Values on the perpendicular basis stay only with status EXT_None; an accepted extension does
    // not help them.
    for (const KSN::AlignmentE eAlignment : {ALN_Horizontal, ALN_Vertical})
        if (oResult.GetExtStatus(eAlignment, KSN::BAS_Perp) != KSN::EXT_None)
            oResult.DropValues(eAlignment, KSN::BAS_Perp);
}

void RoadStringlineC::ReportGaps(const KSN::Project3DResultC& oResult)
{
    const auto IsToReport = [&](KSN::AlignmentE eAlignment) {
        // While streaming, a gap that was already accepted or answered stays silent, so it is not
        // announced again at each new position. Otherwise it is reported on each call.
        if (oResult.GetExtStatus(eAlignment) != KSN::EXT_Gap ||
            (IsStreaming() && !IsExtStatusNew(eAlignment, KSN::EXT_Gap)))
            return false;
        m_aoStates[eAlignment].eAnswered = KSN::EXT_Gap;
        return true;
    };
    // Both calls have to run before the choice of message because they also mark the gap as
    // answered. A short-circuit test would leave the vertical one unmarked.
    const bool bHorizontal = IsToReport(ALN_Horizontal);
    const bool bVertical = IsToReport(ALN_Vertical);
    if (bHorizontal)
        GUI::ShowInformation(bVertical ? M_KVX_OFF_BOTH_TOK : M_KVX_OFF_HORIZONTAL_TOK, MSG_IN_GAP);
    else if (bVertical)
        GUI::ShowInformation(M_KVX_OFF_VERTICAL_TOK, MSG_IN_GAP);
}

bool RoadStringlineC::MayUse(KSN::AlignmentE eAlignment, KSN::ExtStatusE eStatus) const
{
    // The two extension statuses need not be the same; it is enough that both count as being on an
    // extension.
    return eStatus == KSN::EXT_None || (IsOnExtension(eStatus) && IsOnExtension(GetAcceptedExtStatus(eAlignment)));
}

void RoadStringlineC::SetAcceptedExtStatuses(KSN::ExtStatusE eHorizontal, KSN::ExtStatusE eVertical)
{
    // EXT_None leaves the earlier acceptance as it is, so this call cannot withdraw one.
    if (eHorizontal != KSN::EXT_None)
        m_aoStates[ALN_Horizontal].eAccepted = eHorizontal;
    if (eVertical != KSN::EXT_None)
        m_aoStates[ALN_Vertical].eAccepted = eVertical;
}

bool RoadStringlineC::IsExtStatusNew(KSN::AlignmentE eAlignment, KSN::ExtStatusE eStatus) const
{
    return eStatus != m_aoStates[eAlignment].eAccepted && eStatus != m_aoStates[eAlignment].eAnswered;
}

bool RoadStringlineC::TestAndSetMessageShown(KSN::AlignmentE eAlignment, KSN::ExtStatusE eStatus)
{
    // True means that there is nothing to ask. The first call with a status other than EXT_None
    // returns false and sets the flag, the next returns true, even for a different status of that
    // alignment.
    return eStatus == KSN::EXT_None || std::exchange(m_aoStates[eAlignment].bAsked, true);
}

void RoadStringlineC::Clear()
{
    ResetExtStatuses();
    StringlineC::Clear();
}

} // namespace KVX
