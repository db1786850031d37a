/*
 * Edits where the vertical profile starts, as a chainage and a height. OnActivate builds the page
 * at the first opening and refills it at every one; Apply checks the input and either stores it in
 * the model, if the profile is still empty, or asks how to move the existing elements. The profile
 * counts X from the horizontal start chainage, while the page shows chainages, so Apply converts
 * between the two.
 */
#include "CTT_Compare.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVE_PITexts.hpp"
#include "KVE_Texts.hpp"
#include "KVE_VtAlignment.hpp"
#include "KVE_XMLManager.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVE {
namespace {

constexpr double TOLERANCE = 0.0001;
constexpr int DLG_Start = 1;

/// The start of the profile: a job point or a measurement gives its height only, so their keys are offered while the
/// height line has the focus.
class VtStartPageC : public ElementPageAbstractC {
public:
    using ElementPageAbstractC::ElementPageAbstractC;

    // The page does not own the line; it only compares it with the focus. Until this is called
    // both keys stay disabled on a change of focus.
    void SetHeightLine(const GUI::ComboLineCtrlC* poHeight) { m_poHeight = poHeight; }

protected:
    void OnFocusChanged(int nCtrlId) override
    {
        ElementPageAbstractC::OnFocusChanged(nCtrlId);
        const bool bHeight = m_poHeight != nullptr && GetFocus() == m_poHeight;
        EnableKey(FK_F4, bHeight);
        EnableKey(FK_F5, bHeight);
    }

private:
    const GUI::ComboLineCtrlC* m_poHeight = nullptr;
};

} // namespace

// An existing profile has the last word, with its height in Y. The model's own value serves only
// while there is no centre line, no profile or no start point.
double VtStartPointControllerC::GetStartHeight() const
{
    const KVEditorModelC& oModel = *GetKVEModel();
    const QPX::QpxReference2DC* poProfile =
        oModel.m_pCenterLine ? oModel.m_pCenterLine->GetVerticalAlignment() : nullptr;
    const GMP::Point3DC* poStart = poProfile != nullptr ? poProfile->GetStartPoint() : nullptr;
    return poStart != nullptr ? poStart->GetY() : oModel.m_dStartHeight;
}

void VtStartPointControllerC::OnActivate()
{
    SetKey(FK_F1, K_PI_ENTER);
    KVEditorModelC& oModel = *GetKVEModel();
    if (m_poPage == nullptr) {
        // The local pointer keeps the concrete page type, which SetHeightLine below needs.
        auto* poPage = AddDialog(DLG_Start, std::make_unique<VtStartPageC>(oModel, StringC(T_VT_START)), true);
        m_poPage = poPage;
        m_poPage->SetHelpId(HLP_StartPoint);
        m_poChainage = &m_poPage->Add<ChainageComboLineC>(GUI::NO_ID, &oModel, StringC(P_VT_START_CHAINAGE));
        m_poChainage->Required();
        m_poChainage->OnChange([this] { m_bModified = true; });
        m_poHeight = &m_poPage->AddLine(GUI::IC_Distance, P_VT_HEIGHT).Required();
        poPage->SetHeightLine(m_poHeight);
        m_poHeight->OnChange([this] { m_bModified = true; });
        m_poPage->SetExcludedLines(m_poChainage);
        m_poPage->SetKey(FK_F4, K_PI_FROM_JOB, [this] { OnF4Pressed(); });
        m_poPage->SetKey(FK_F5, K_PI_MEASURE, [this] { OnF5Pressed(); });
        SetKey(FK_ShiftF4, K_PI_RESET, [this] { Reset(); });
    }
    // Every opening shows the start as it is now.
    m_dSavedChainage = oModel.m_dVtStartChainage;
    m_dSavedHeight = GetStartHeight();
    m_poChainage->SetChainage(m_dSavedChainage);
    m_poHeight->SetValue(m_dSavedHeight);
    // Cleared after the lines are filled, so that setting them here cannot count as a change by
    // the user.
    m_bModified = false;
    SetActiveDialog(DLG_Start);
}

// True means the page is done, also when the user leaves the profile as it is; false keeps the
// input open after a failed check or move.
bool VtStartPointControllerC::Apply()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (!m_poPage->Check() || m_poChainage->CheckInput() != GUI::CHECK_Good)
        return false;
    QPX::QpxReference2DC* poProfile = oModel.EnsureCenterLine().GetVerticalAlignment();
    if (!VERIFY(poProfile != nullptr))
        return false;
    const double dChainage = m_poChainage->GetChainage();
    const double dHeight = m_poHeight->GetValue();
    // With no elements to move, the start is only noted in the model for later.
    if (poProfile->IsEmpty()) {
        oModel.m_dVtStartChainage = dChainage;
        oModel.m_dStartHeight = dHeight;
        return true;
    }
    // A copy, because the moves below change the profile's start point.
    const GMP::Point3DC oStart = *poProfile->GetStartPoint();
    // With a horizontal start at 1000, chainage 1250 is X = 250; if the profile starts at X = 240,
    // dDx is 10.
    const double dX = dChainage - oModel.m_dHzStartChainage;
    const double dDx = dX - oStart.GetX();
    const double dDz = dHeight - oStart.GetY();
    // Differences below the tolerance in both directions are no move, so the question is not
    // asked.
    if (!CTT::IsGreaterEqual(std::fabs(dDx), TOLERANCE) && !CTT::IsGreaterEqual(std::fabs(dDz), TOLERANCE))
        return true;
    const int nAnswer = GUI::MessageDialogC(GUI::MK_Question, MSG_Continuity, StringC(M_MOVE_START))
                            .SetKey(FK_F1, K_MOVE_ALL)
                            .SetKey(FK_F4, K_MOVE_FIRST)
                            .SetKey(FK_F6, K_LEAVE)
                            .Run();
    if (nAnswer == FK_F6)
        return true;
    // Moving all elements takes the differences, moving the first takes the new absolute position.
    const int nResult = nAnswer == FK_F1 ? poProfile->MoveSegments(dDx, dDz, 0)
                                         : poProfile->MoveStartKeepDirection(GMP::Point3DC(dX, dHeight));
    if (nResult != 0) {
        oModel.HandleReadError(nResult, READ_ERROR::ADJUSTMENT_FAILED);
        return false;
    }
    // The model follows only after the move has succeeded, so it never disagrees with the profile
    // after an error.
    oModel.m_dVtStartChainage = dChainage;
    oModel.m_dStartHeight = dHeight;
    return true;
}

void VtStartPointControllerC::RestoreSaved()
{
    m_poHeight->SetValue(m_dSavedHeight);
}

// The same condition as for the F4 and F5 keys: a point is taken only while the height line has
// the focus.
bool VtStartPointControllerC::TakesPoint() const
{
    return m_poPage->GetFocus() == m_poHeight;
}

bool VtStartPointControllerC::TakePosition(const GMP::Point3DC& oPosition)
{
    // A position from the job carries its height in Z, unlike profile points, which carry it in Y.
    // Its X and Y are ignored.
    m_poHeight->SetValue(oPosition.GetZ());
    return true;
}

} // namespace KVE
