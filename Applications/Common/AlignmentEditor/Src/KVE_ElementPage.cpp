/*
 * Turns a station typed by the user into a position on an alignment with station equations, and
 * gives element pages their focus handling and measured values. A chainage line keeps two numbers,
 * the internal chainage for calculation and the equation chainage that is shown, and CheckInput
 * derives the first from the second. When a station fits several zones, the line registers itself
 * in the model, notifies it and refuses the input; SelectCandidate later completes the entry. The
 * page base follows the focused line, switches F2 and F3 for it and writes a measured angle,
 * distance or grade into it.
 */
#include "KVE_ElementPage.hpp"

#include "CTT_Compare.hpp"
#include "GUI_Config.hpp"
#include "GUI_Message.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <cmath>

namespace KVE {

ChainageComboLineC::ChainageComboLineC(KVEditorModelC* poModel, const StringC& strLabel,
                                       ChainageComboLineC* poStartLine)
    : ComboLineCtrlC(GUI::IC_Chainage, strLabel), m_poModel(poModel), m_poStartLine(poStartLine)
{
    VERIFY(poModel != nullptr);
}

void ChainageComboLineC::SetChainage(double dChainage)
{
    if (!VERIFY(m_poModel != nullptr))
        return;
    m_dChainage = dChainage;
    m_dShown = m_poModel->GetEquationChainage(dChainage);
    SetValue(m_dShown);
}

// Counts from m_dHzStartChainage: an internal chainage of 1250 with a start of 1000 gives 250.
double ChainageComboLineC::GetCenterlineChainage() const
{
    if (!VERIFY(m_poModel != nullptr))
        return 0.0;
    const double dChainage = m_dChainage - m_poModel->m_dHzStartChainage;
    VERIFY(CTT::IsGreaterEqual(dChainage, 0.0));
    return dChainage;
}

void ChainageComboLineC::ClearCandidates()
{
    m_aoCandidates.clear();
}

void ChainageComboLineC::SelectCandidate(std::size_t ulIndex)
{
    if (!VERIFY(m_aoCandidates.size() > ulIndex))
        return;
    // Copied out first, because ClearCandidates empties the vector that holds it.
    const double dChainage = m_aoCandidates[ulIndex].dInternal;
    ClearCandidates();
    m_dChainage = dChainage;
    // With the shown value equal to the typed one, the next CheckInput finds the line unchanged
    // and keeps this pick instead of asking again.
    m_dShown = m_dTyped;
    SetValue(m_dTyped);
    if (m_poModel->m_pChainageComboLine == this)
        m_poModel->m_pChainageComboLine = nullptr;
    Fire(GUI::CE_ValueEntered);
}

bool ChainageComboLineC::IsUnchanged() const
{
    const double dValue = GetValue();
    // An empty line counts as unchanged only if no value was shown before.
    return IsEmpty() ? IsUndefined(m_dShown) : CTT::IsEqual(dValue, m_dShown, 1e-9);
}

GUI::CheckT ChainageComboLineC::CheckInput()
{
    if (const GUI::CheckT eCheck = ComboLineCtrlC::CheckInput(); eCheck != GUI::CHECK_Good)
        return eCheck;
    if (!VERIFY(m_poModel != nullptr))
        return GUI::CHECK_Refused;
    // An unchanged line keeps its internal chainage, since the shown number alone may stand for
    // more than one place.
    if (IsEmpty() || IsUnchanged())
        return GUI::CHECK_Good;
    const double dTyped = GetValue();
    const StationEquationListT* paList = XMLManagerC::Instance()->GetEquationList(false);
    if (paList == nullptr || paList->empty()) {
        m_dChainage = dTyped;
        m_dShown = dTyped;
        return GUI::CHECK_Good;
    }
    ClearCandidates();
    m_dTyped = dTyped;
    const StationEquationListT aEquations = GetEquationsInRange(*paList, -ALL_STATIONS, ALL_STATIONS);
    // Equations beyond every station there can be settle nothing.
    if (aEquations.empty()) {
        m_dChainage = dTyped;
        m_dShown = dTyped;
        return GUI::CHECK_Good;
    }
    const double dLowest = m_poStartLine != nullptr ? m_poStartLine->GetChainage() : -ALL_STATIONS;
    bool bBelowStart = false;
    // Before the first equation the station is the internal chainage. With back 500, ahead 450 and
    // internal 500, a typed 480 gives 480 here and 480 - (450 - 500) = 530 in the loop, so it is
    // ambiguous. With ahead 550 instead, a typed 520 fits neither zone and is refused.
    if (dTyped < aEquations.front().dBack) {
        if (dTyped < dLowest && !CTT::IsEqual(dTyped, dLowest))
            bBelowStart = true;
        else
            m_aoCandidates.push_back({dTyped, dTyped, dTyped, 0});
    }
    for (std::size_t ulIndex = 0; ulIndex < aEquations.size(); ++ulIndex) {
        const StationEquationC& oEquation = aEquations[ulIndex];
        if (!CTT::IsGreaterEqual(dTyped, oEquation.dAhead))
            continue;
        // A zone ends at the back station of the next equation; the last zone is open upwards.
        if (ulIndex + 1 < aEquations.size() && !(dTyped < aEquations[ulIndex + 1].dBack))
            continue;
        const double dChainage = dTyped - (oEquation.dAhead - oEquation.dInternal);
        if (dChainage < dLowest && !CTT::IsEqual(dChainage, dLowest)) {
            bBelowStart = true;
            continue;
        }
        m_aoCandidates.push_back({oEquation.dAhead, dChainage, oEquation.dBack, 0});
        // A hit outweighs an earlier zone that lay before the start line. With the start at 490,
        // the 480 of the example drops out and 530 is taken without a question.
        bBelowStart = false;
    }
    if (m_aoCandidates.size() >= 2) {
        // The model has to know the line before the notification goes out. The candidates stay
        // filled, as SelectCandidate picks from them by index.
        m_poModel->m_pChainageComboLine = this;
        GUI::ShowMessage(GUI::MK_Warning, MSG_ChainageAmbiguous,
                         UTL::Format(M_CHAINAGE_AMBIGUOUS, UTL::FormatValue(UTL::Q_Chainage, dTyped)));
        m_poModel->GetNotifier().Notify(KVEditorModelC::EV_EquationsRequest);
        return GUI::CHECK_Refused;
    }
    // A station that an equation skips lies in no zone at all.
    if (bBelowStart || m_aoCandidates.empty()) {
        ClearCandidates();
        GUI::ShowMessage(GUI::MK_Error, MSG_ChainageRefused, StringC(M_CHAINAGE_REFUSED));
        return GUI::CHECK_Refused;
    }
    m_dChainage = m_aoCandidates.front().dInternal;
    m_dShown = dTyped;
    ClearCandidates();
    return GUI::CHECK_Good;
}

ElementPageAbstractC::ElementPageAbstractC(KVEditorModelC& oModel, const StringC& strTitle) : DialogC(strTitle)
{
    SetModel(&oModel);
    if (ConfigModelC* poConfig = oModel.GetConfigModel())
        m_oConfigObserver.Attach(poConfig->GetChangeSubject());
    m_oDisplayObserver.Attach(GUI::ConfigC::GetSubject());
}

void ElementPageAbstractC::SetExcludedLines(GUI::ComboLineCtrlC* poFirst, GUI::ComboLineCtrlC* poSecond,
                                            GUI::ComboLineCtrlC* poThird)
{
    m_apoExcluded = {poFirst, poSecond, poThird};
}

void ElementPageAbstractC::ShowValueKeys(bool bShow)
{
    for (const int nKey : {FK_F2, FK_F3}) {
        if (bShow)
            RemoveKey(nKey);
        else
            MaskKey(nKey);
    }
}

void ElementPageAbstractC::OnShow()
{
    OnFocusChanged(GetFocusId());
}

void ElementPageAbstractC::OnFocusChanged(int nCtrlId)
{
    m_poFocusedLine = nCtrlId == GUI::NO_ID ? nullptr : GetLine(nCtrlId);
    if (m_poFocusedLine == nullptr) {
        if (auto* poFocus = dynamic_cast<GUI::ComboLineCtrlC*>(GetFocus()))
            m_poFocusedLine = poFocus;
    }
    if (m_poFocusedLine == nullptr || std::ranges::find(m_apoExcluded, m_poFocusedLine) != m_apoExcluded.end()) {
        ShowValueKeys(false);
        return;
    }
    // A block lasts for one change of focus to a line that is not excluded: the keys stay hidden
    // this once, and the next change chooses the mode from the line's kind.
    if (m_eInputMode == IM_Blocked) {
        ShowValueKeys(false);
        m_eInputMode = IM_Plain;
        return;
    }
    switch (m_poFocusedLine->GetInputKind()) {
    case GUI::IC_Distance:
        m_eInputMode = IM_Distance;
        ShowValueKeys(true);
        break;
    case GUI::IC_Angle:
    case GUI::IC_Direction:
    case GUI::IC_AngleHz:
    case GUI::IC_AngleV:
    case GUI::IC_Grade:
    case GUI::IC_Percent:
        m_eInputMode = IM_Angle;
        ShowValueKeys(true);
        break;
    default: ShowValueKeys(false); break;
    }
}

GUI::ComboLineCtrlC* ElementPageAbstractC::GetFocusedLine() const
{
    // A method's lines come and go: a line that has left the page is no longer the focused one.
    const std::vector<GUI::BaseCtrlC*> aPlaced = GetCtrls();
    // Only the address is compared, so a line that no longer exists is not accessed.
    return std::ranges::find(aPlaced, m_poFocusedLine) != aPlaced.end() ? m_poFocusedLine : nullptr;
}

void ElementPageAbstractC::SetMeasuredValue(double dFirst, double dSecond, double dThird)
{
    GUI::ComboLineCtrlC* poLine = GetFocusedLine();
    if (poLine == nullptr || m_eInputMode == IM_Blocked || !poLine->IsEditable())
        return;
    double dValue = GetNullValue();
    switch (poLine->GetInputKind()) {
    case GUI::IC_Distance:
    case GUI::IC_Chainage: dValue = dSecond; break;
    case GUI::IC_Angle:
    case GUI::IC_Direction:
    case GUI::IC_AngleHz:
    case GUI::IC_AngleV: dValue = dFirst; break;
    case GUI::IC_Grade:
    case GUI::IC_Percent: dValue = dThird; break;
    default: return;
    }
    // An inverse without this value leaves the line as it is.
    if (IsUndefined(dValue) || !std::isfinite(dValue))
        return;
    poLine->SetValue(dValue);
    // Set before the event, so that its handlers already find the value marked as changed.
    m_bValueChanged = true;
    poLine->Fire(GUI::CE_ValueEntered);
}

} // namespace KVE
