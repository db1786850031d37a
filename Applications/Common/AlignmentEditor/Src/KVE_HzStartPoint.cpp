/*
 * Lets the user edit the start coordinates and start chainage of the alignment. OnActivate builds
 * the page once and notes the start, Show fills the lines from the model, and Apply writes them
 * back, moving the profile and the plan as needed. The start is read from the centre line once
 * that has a design, and from the model's own easting and northing before that. A move that fails
 * in Apply puts back the centre line and the chainage together.
 */
#include "KVE_HzStartPoint.hpp"

#include "CTT_Compare.hpp"
#include "GUI_Config.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVE_SegmentList.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace KVE {
namespace {

// A chainage or coordinate that differs by less than this counts as unchanged, so no segments are
// moved for it.
constexpr double TOLERANCE = 0.0001;
constexpr int DLG_Start = 1;

GMP::Point3DC GetStart(const KVEditorModelC& oModel)
{
    const QPX::QpxReference3DC* poCenterLine = oModel.m_pCenterLine.get();
    if (poCenterLine == nullptr || poCenterLine->IsDesignEmpty(true))
        return GMP::Point3DC(oModel.m_dStartEasting, oModel.m_dStartNorthing);
    // Only X (east) and Y (north) are taken over; the height of the design's start point is left
    // behind.
    const GMP::Point3DC* poStart = poCenterLine->GetStartPoint();
    return GMP::Point3DC(poStart->GetX(), poStart->GetY());
}

/// The start of the plan: a job point or a measurement gives its coordinates, so their keys are offered while a
/// coordinate line has the focus, and not on the chainage line.
class HzStartPageC : public ElementPageAbstractC {
public:
    using ElementPageAbstractC::ElementPageAbstractC;

    void SetCoordinateLines(const GUI::ComboLineCtrlC* poNorth, const GUI::ComboLineCtrlC* poEast)
    {
        m_apoCoordinates = {poNorth, poEast};
    }

    void ShowPointKeys()
    {
        // The null test is needed: until SetCoordinateLines has run the array holds null pointers,
        // and a missing focus would match them.
        const GUI::BaseCtrlC* poFocus = GetFocus();
        const bool bCoordinate =
            poFocus != nullptr && std::ranges::find(m_apoCoordinates, poFocus) != m_apoCoordinates.end();
        ShowKey(FK_F4, bCoordinate);
        ShowKey(FK_F5, bCoordinate);
    }

protected:
    void OnFocusChanged(int nCtrlId) override
    {
        ElementPageAbstractC::OnFocusChanged(nCtrlId);
        ShowPointKeys();
    }

private:
    std::array<const GUI::ComboLineCtrlC*, 2> m_apoCoordinates{};
};

} // namespace

void HzStartPointControllerC::OnActivate()
{
    SetKey(FK_F1, K_CONT);
    // The page is built on the first activation only. Later ones just set F1 again and leave the
    // typed values alone.
    if (m_poPage != nullptr)
        return;
    KVEditorModelC& oModel = *GetKVEModel();
    auto* poPage = AddDialog(DLG_Start, std::make_unique<HzStartPageC>(oModel, StringC(T_START_POINT)), true);
    m_poPage = poPage;
    m_poPage->SetHelpId(HLP_StartPoint);
    // The setting changes only the order of the lines on the page; m_poNorth and m_poEast refer to
    // the right line either way.
    const bool bNorthFirst = GUI::ConfigC::Get().eCoordinateOrder == GUI::CO_NorthEast;
    const auto fnLine = [&](const UTL::TextC& oLabel) -> GUI::ComboLineCtrlC& {
        GUI::ComboLineCtrlC& oLine = m_poPage->AddLine(GUI::IC_Distance, oLabel).Required();
        oLine.OnChange([this] { m_bModified = true; });
        return oLine;
    };
    if (bNorthFirst) {
        m_poNorth = &fnLine(P_NORTH);
        m_poEast = &fnLine(P_EAST);
    } else {
        m_poEast = &fnLine(P_EAST);
        m_poNorth = &fnLine(P_NORTH);
    }
    m_poChainage = &m_poPage->Add<ChainageComboLineC>(GUI::NO_ID, &oModel, StringC(P_START_CHAINAGE));
    m_poChainage->Required();
    m_poChainage->OnChange([this] { m_bModified = true; });
    m_poPage->SetExcludedLines(m_poChainage);
    m_poPage->SetKey(FK_F4, K_FROM_JOB, [this] { OnF4Pressed(); });
    m_poPage->SetKey(FK_F5, K_MEASURE, [this] { OnF5Pressed(); });
    // Has to come before ShowPointKeys, which would otherwise recognise neither line and hide F4
    // and F5.
    poPage->SetCoordinateLines(m_poNorth, m_poEast);
    poPage->ShowPointKeys();
    m_dSavedChainage = oModel.m_dHzStartChainage;
    // Taken once, when the page is built, so RestoreSaved goes back to this start even after an
    // Apply.
    m_oSavedStart = GetStart(oModel);
    SetKey(FK_ShiftF4, K_RESET, [this] { Reset(); });
    Show();
    SetActiveDialog(DLG_Start);
}

void HzStartPointControllerC::Show()
{
    const KVEditorModelC& oModel = *GetKVEModel();
    const GMP::Point3DC oStart = GetStart(oModel);
    m_poChainage->SetChainage(oModel.m_dHzStartChainage);
    m_poNorth->SetValue(oStart.GetY());
    m_poEast->SetValue(oStart.GetX());
}

bool HzStartPointControllerC::Apply()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (!m_poPage->Check())
        return false;
    QPX::QpxReference3DC& oCenterLine = oModel.EnsureCenterLine();
    // A move that fails leaves the design as it was.
    const QPX::QpxReference3DC oBefore(oCenterLine);
    // The model keeps its chainage outside the centre line, so the copy above does not cover it.
    const double dChainageBefore = oModel.m_dHzStartChainage;
    const double dNew = m_poChainage->GetChainage();
    // Old minus new: going from 100 to 150 gives -50, and the profile's segments are moved by -50
    // while the start chainage rises by 50.
    const double dDelta = oModel.m_dHzStartChainage - dNew;
    // Returns false in every case, so a caller can report the error, undo the changes and leave
    // Apply in one statement.
    const auto fnRestore = [&](int nResult) {
        oCenterLine = oBefore;
        oModel.m_dHzStartChainage = dChainageBefore;
        oCenterLine.SetStartChainage(dChainageBefore);
        oModel.HandleReadError(nResult, READ_ERROR::ADJUSTMENT_FAILED);
        return false;
    };
    oModel.m_dHzStartChainage = dNew;
    oCenterLine.SetStartChainage(dNew);
    QPX::QpxReference2DC& oProfile = *oCenterLine.GetVerticalAlignment();
    if (CTT::IsGreaterEqual(std::fabs(dDelta), TOLERANCE) && !oProfile.IsEmpty())
        if (const int nResult = oProfile.MoveSegments(dDelta, 0.0, 0); nResult != 0)
            return fnRestore(nResult);
    const double dEast = m_poEast->GetValue();
    const double dNorth = m_poNorth->GetValue();
    // Without a design there is nothing to move, and the coordinates are simply stored at the end.
    if (!oCenterLine.IsDesignEmpty(true)) {
        const GMP::Point3DC oStart = GetStart(oModel);
        const double dE = dEast - oStart.GetX();
        const double dN = dNorth - oStart.GetY();
        // One coordinate that differs is enough to ask. With a start at east 1000 and 1002.5
        // typed, dE is 2.5 and the question appears even if dN is 0.
        if (CTT::IsGreaterEqual(std::fabs(dE), TOLERANCE) || CTT::IsGreaterEqual(std::fabs(dN), TOLERANCE)) {
            const int nAnswer = GUI::MessageDialogC(GUI::MK_Question, MSG_Continuity, StringC(M_MOVE_START))
                                    .SetKey(FK_F1, K_MOVE_ALL)
                                    .SetKey(FK_F4, K_MOVE_FIRST)
                                    .SetKey(FK_F6, K_LEAVE)
                                    .Run();
            // Stays 0 for F6, which leaves the plan where it is and still keeps the new chainage.
            // An answer other than F1 or F6 moves the first point only.
            int nResult = 0;
            if (nAnswer == FK_F1)
                nResult = oCenterLine.MoveSegments(dE, dN, 0);
            else if (nAnswer != FK_F6)
                nResult = oCenterLine.MoveStartKeepDirection(GMP::Point3DC(dEast, dNorth));
            if (nResult != 0)
                return fnRestore(nResult);
        }
    }
    // Reached only when no move has failed, so a failed Apply leaves these two values untouched.
    oModel.m_dStartEasting = dEast;
    oModel.m_dStartNorthing = dNorth;
    return true;
}

void HzStartPointControllerC::RestoreSaved()
{
    // Changes the lines on the page only; the model follows with the next Apply.
    m_poNorth->SetValue(m_oSavedStart.GetY());
    m_poEast->SetValue(m_oSavedStart.GetX());
}

bool HzStartPointControllerC::TakePosition(const GMP::Point3DC& oPosition)
{
    m_poNorth->SetValue(oPosition.GetY());
    m_poEast->SetValue(oPosition.GetX());
    return true;
}

} // namespace KVE
