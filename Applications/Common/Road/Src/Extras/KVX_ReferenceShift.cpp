#include "Extras/KVX_ReferenceShift.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_ExtrasTexts.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {
namespace {

constexpr int SET_SHIFT_MODE = 15;
constexpr int CTL_ID_REFERENCE_SHIFT_MAP = 2012;

enum : int { ID_Active = 1, ID_LeftLine, ID_RightLine, ID_Mode, ID_Shift };

EdgeIdC FindOwnSlope()
{
    const bool bSlope = GetMethodKind(ActiveMethodId()) == KIND_Slope;
    return {ActiveWizard().GetSelectedLineId(bSlope ? LINE_LftSlope : LINE_LftXSlope).GetUniqueId(),
            ActiveWizard().GetSelectedLineId(bSlope ? LINE_RgtSlope : LINE_RgtXSlope).GetUniqueId()};
}

} // namespace

ReferenceShiftModelC::ReferenceShiftModelC()
    : m_aspSections(ActiveSetoutModel()->GetCrossSectionCollection()), m_oOwnSlope(FindOwnSlope())
{
    ListEdges();

    const SetoutModelC& oModel = *ActiveSetoutModel();
    m_bActive = oModel.GetBool(MVI_ApplyRefShf);
    if (m_bActive && Select({static_cast<KSN::UniqueIdT>(oModel.GetLong(MVI_RefShfNod1)),
                             static_cast<KSN::UniqueIdT>(oModel.GetLong(MVI_RefShfNod2))}))
        m_dShift = oModel.GetDouble(MVI_DefRefShf).GetOr(0.0);

    CPI::ConfigSetArchiveC oArchive(ROAD_TEXTS, SET_SHIFT_MODE);
    if (m_bActive)
        m_eMode = static_cast<ReferenceShiftT>(oModel.GetLong(MVI_RefShfTyp));
    else if (oArchive.Load() && oArchive.GetVersionNumber() == KVX_CNF_VERSION_NR)
        m_eMode = oArchive.ReadBool() ? REFSHIFT_Perpendicular : REFSHIFT_Plumb;
}

void ReferenceShiftModelC::ListEdges()
{
    const CrossSectionPtrC spSection = ActiveWizard().FindSelectedSection(m_aspSections);
    if (!spSection)
        return;
    for (const KSN::EdgePtrC& spEdge : spSection->GetEdges()) {
        const KSN::SectionNodeC& oLeft = *spEdge->GetLeftNode();
        const KSN::SectionNodeC& oRight = *spEdge->GetRightNode();
        const EdgeIdC oId{oLeft.GetUniqueId(), oRight.GetUniqueId()};
        if (oId != m_oOwnSlope)
            m_aoEdges.push_back({oId, oLeft.GetName(), oRight.GetName()});
        else // The neighbour on the side of the reference line is the one to propose.
            m_iSelected = static_cast<int>(m_aoEdges.size()) - (ActiveWizard().GetRefHingeLine() == RHL_Left ? 1 : 0);
    }
    m_iSelected = std::max(std::min(m_iSelected, static_cast<int>(m_aoEdges.size()) - 1), 0);
}

auto ReferenceShiftModelC::GetSelectedEdge() const -> EdgeC
{
    return m_aoEdges.empty() ? EdgeC() : m_aoEdges.at(m_iSelected);
}

bool ReferenceShiftModelC::Select(const EdgeIdC& oEdge)
{
    const auto itEdge = std::ranges::find(m_aoEdges, oEdge, &EdgeC::oId);
    if (itEdge == m_aoEdges.end())
        return false;
    m_iSelected = static_cast<int>(itEdge - m_aoEdges.begin());
    return true;
}

void ReferenceShiftModelC::Apply() const
{
    SetoutModelC& oModel = *ActiveSetoutModel();
    const bool bApply = m_bActive && !m_aoEdges.empty();
    oModel.SetBool(MVI_ApplyRefShf, bApply);
    if (!bApply)
        return oModel.SetItemsEmpty({MVI_RefShfNod1, MVI_RefShfNod2, MVI_DefRefShf});
    oModel.SetLong(MVI_RefShfNod1, static_cast<int>(GetSelectedEdge().oId.ulLeft));
    oModel.SetLong(MVI_RefShfNod2, static_cast<int>(GetSelectedEdge().oId.ulRight));
    oModel.SetLong(MVI_RefShfTyp, m_eMode);
    oModel.SetDouble(MVI_DefRefShf, m_dShift);
}

void ReferenceShiftModelC::RememberMode() const
{
    CPI::ConfigSetArchiveC oArchive(ROAD_TEXTS, SET_SHIFT_MODE, KVX_CNF_VERSION_NR);
    oArchive.WriteBool(m_eMode == REFSHIFT_Perpendicular);
    VERIFY(oArchive.Store());
}

ReferenceShiftControllerC::ReferenceShiftControllerC()
    : m_oDialog(MakeDialog(DLG_ReferenceShift, GetPanelInfoTitle(DLG_ReferenceShift)))
{
    m_oDialog.AddCheckBox(ID_Active, P_KVX_EX_APPLY_SHIFT).Bind(m_oShift.m_bActive);
    GUI::ComboLineCtrlC& oEdges = m_oDialog.AddChoice(ID_LeftLine, P_KVX_EX_SHIFT_LEFT_LINE);
    for (int nIndex = 0; const ReferenceShiftModelC::EdgeC& oEdge : m_oShift.GetEdges())
        oEdges.AddItem(oEdge.strLeft, nIndex++);
    oEdges.Bind(m_oShift.m_iSelected).GetComboBoxInputCtrl()->SetRequestsList();
    m_oDialog.AddOutput(ID_RightLine, IC_String, P_KVX_EX_SHIFT_RIGHT_LINE);
    m_oDialog.AddSpacer();
    m_oDialog
        .AddChoice(
            ID_Mode, P_KVX_EX_SHIFT_MODE,
            {{V_KVX_REF_SHF_PERPENDICULAR_TOK, REFSHIFT_Perpendicular}, {V_KVX_REF_SHF_PLUMBLINE_TOK, REFSHIFT_Plumb}})
        .Bind(m_oShift.m_eMode);
    m_oDialog.AddLine(ID_Shift, IC_Distance, P_KVX_EX_SHIFT).Bind(m_oShift.m_dShift);
    SetKey(FK_F1, GUI::K_OK_TOK);
    ShowShift();
}

void ReferenceShiftControllerC::ShowShift()
{
    m_oDialog.Refresh();
    m_oDialog.GetLine(ID_RightLine)->SetString(m_oShift.GetSelectedEdge().strRight);
    m_oDialog.FindCtrl(ID_Active)->SetSwitchedOff(m_oShift.GetEdges().empty());
    for (const int nId : {ID_LeftLine, ID_RightLine, ID_Mode, ID_Shift})
        m_oDialog.FindCtrl(nId)->SetSwitchedOff(!m_oShift.m_bActive);
}

void ReferenceShiftControllerC::OnCtrlEvent(GUI::DialogC& /*oDialog*/, int nEvent, int /*nCtrlId*/)
{
    if (GUI::IsValueChange(nEvent)) {
        m_oDialog.Store();
        ShowShift();
    } else if (nEvent == CE_ListRequested) {
        VERIFY(RunController(CTL_ID_REFERENCE_SHIFT_MAP,
                             std::make_unique<RefShiftMapControllerC>(
                                 m_oShift.GetCrossSections(), m_oShift.GetSelectedEdge().oId, m_oShift.GetOwnSlope())));
    }
}

void ReferenceShiftControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nExitCode == EC_KEY_CONT && m_oShift.Select(GetController<RefShiftMapControllerC>(nId)->GetEdge()))
        ShowShift();
}

void ReferenceShiftControllerC::OnLeave(int nExitCode)
{
    m_oShift.RememberMode();
    if (const CrossSectionPtrC spSection = ActiveWizard().FindSelectedSection(m_oShift.GetCrossSections()))
        spSection->ClearSelection();
    if (nExitCode != EC_KEY_CONT)
        return;
    m_oShift.Apply();
    RecomputeActiveMethod();
}

} // namespace KVX
