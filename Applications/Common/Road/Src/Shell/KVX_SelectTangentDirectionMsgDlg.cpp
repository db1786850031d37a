/*
 * Handles a setout position that lies on a joint between two horizontal elements whose tangents
 * differ, and lets the user pick the direction to use. DetermineDirections looks for such a kink
 * near the given distance and leaves the direction and element type of both sides in m_oBack and
 * m_oAhead. ShowAndApply and GetMeanDirection read those two members, so they need a
 * DetermineDirections call that returned true. The chosen direction ends up in the active setout
 * model as MVI_DefTngDir.
 */
#include "Shell/KVX_SelectTangentDirectionMsgDlg.hpp"

#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"
#include "KVX_ShellTexts.hpp"
#include "MAT_Angle.hpp"
#include "Setout/KVX_SetoutMethod.hpp"

namespace KVX {
namespace {

// A distance this close to an element's end counts as standing on the joint. The two sides are
// probed at half of it.
constexpr double AT_JOINT = 0.002;
constexpr double SMALLEST_KINK = UTL::GonToRadians(0.0001);

double GetTurn(double dFrom, double dTo)
{
    // The remainder gives the signed short way round, between -PI and PI: from 399 gon to 1 gon is
    // +2 gon, not -398.
    return std::remainder(dTo - dFrom, 2.0 * UTL::PI);
}

StringC DescribeChoice(const UTL::TextC& oName, double dDirection, const StringC& strElement = {})
{
    // The conversion is for the text alone; ShowAndApply stores the unconverted direction.
    // Trimming drops the blank left over when no element text is given, as for the mean.
    const StringC strBearing = UTL::FormatWithUnit(UTL::Q_Direction, MAT::ConvertAngle(dDirection));
    return UTL::Format("%s: %s %s", oName, strBearing, strElement).Trimmed();
}

} // namespace

bool SelectTangentDirectionMsgDlgC::DetermineDirections()
{
    const SetoutModelC* poModel = ActiveSetoutModel();
    const RoadStringlinePtrC spCentreline = ActiveCentreline();
    return poModel && spCentreline &&
           DetermineDirections(*spCentreline, spCentreline->GetDistance(poModel->GetChainage(MVI_DefSta)).GetDbl());
}

bool SelectTangentDirectionMsgDlgC::DetermineDirections(const KSN::StringlineC& oLine, double dDistance)
{
    // Near the start or end of the whole line there is no element on one of the sides, so there is
    // nothing to choose.
    const bool bInside = dDistance >= AT_JOINT && dDistance <= oLine.GetLength() - AT_JOINT;
    const KSN::ProjectionPtrC spHere = bInside ? oLine.Evaluate(dDistance) : nullptr;
    if (!spHere || spHere->GetExtStatus(KSN::ALN_Horizontal) != KSN::EXT_None)
        return false;

    const KSN::ElementC& oElement = spHere->GetInfo()->GetElement(KSN::ALN_Horizontal);
    // The half of the element decides which of its two ends is the candidate. With a start of 100
    // and a length of 50, distance 149.999 is past 125, so the joint is 150, and 0.001 away is
    // close enough.
    const bool bAtEnd = dDistance > oElement.dStart + oElement.dLength / 2.0;
    const double dJoint = bAtEnd ? oElement.GetEnd() : oElement.dStart;
    if (std::abs(dJoint - dDistance) >= AT_JOINT)
        return false;

    // Both directions are taken at the joint itself: 2 mm into a tight arc the tangent has turned by more than the
    // smallest kink, and a smooth joint would raise the question.
    const auto fnSide = [&](double dInside) -> SideC {
        const KSN::ProjectionPtrC spInside = oLine.Evaluate(dInside);
        if (!spInside || spInside->GetExtStatus(KSN::ALN_Horizontal) != KSN::EXT_None)
            return {};
        // The joint belongs to both elements, so the info of the point just inside is passed along
        // to tell which one is meant.
        const KSN::ProjectionPtrC spJoint = oLine.Evaluate(dJoint, spInside->GetInfo());
        return {spJoint->GetDirection(KSN::ALN_Horizontal).GetDbl(), spInside->GetElementType(KSN::ALN_Horizontal)};
    };
    m_oBack = fnSide(dJoint - AT_JOINT / 2.0);
    m_oAhead = fnSide(dJoint + AT_JOINT / 2.0);
    return std::abs(GetTurn(m_oBack.dDirection, m_oAhead.dDirection)) >= SMALLEST_KINK;
}

double SelectTangentDirectionMsgDlgC::GetMeanDirection() const
{
    // Half the signed turn is added because a plain average fails across north: 399 gon back and 1
    // gon ahead give 399 + 1 = 400, the same bearing as 0, where averaging would give 200.
    return MAT::WrapAngle(m_oBack.dDirection + GetTurn(m_oBack.dDirection, m_oAhead.dDirection) / 2.0);
}

void SelectTangentDirectionMsgDlgC::ShowAndApply() const
{
    SetoutModelC* poModel = ActiveSetoutModel();
    if (!VERIFY(poModel))
        return;

    const StringC strText = UTL::Format(
        "%s\n\n%s\n%s\n%s", M_KVX_TANGENT_DIRECTION_TOK,
        DescribeChoice(K_KVX_TANGENT_BACK_TOK, m_oBack.dDirection, GetSegmentTypeText(m_oBack.nElementType)),
        DescribeChoice(K_KVX_TANGENT_MEAN_TOK, GetMeanDirection()),
        DescribeChoice(K_KVX_TANGENT_AHEAD_TOK, m_oAhead.dDirection, GetSegmentTypeText(m_oAhead.nElementType)));
    const int nAnswer = GUI::MessageDialogC(GUI::MK_Question, 0, strText)
                            .SetKey(GUI::FK_F4, K_KVX_TANGENT_BACK_TOK)
                            .SetKey(GUI::FK_F5, K_KVX_TANGENT_MEAN_TOK)
                            .SetKey(GUI::FK_F6, K_KVX_TANGENT_AHEAD_TOK)
                            .SetDeclining(GUI::NO_ID)
                            .Run();
    switch (nAnswer) {
    case GUI::FK_F4: return poModel->SetDouble(MVI_DefTngDir, m_oBack.dDirection);
    case GUI::FK_F5: return poModel->SetDouble(MVI_DefTngDir, GetMeanDirection());
    case GUI::FK_F6: return poModel->SetDouble(MVI_DefTngDir, m_oAhead.dDirection);
    default: break;
    }
}

} // namespace KVX
