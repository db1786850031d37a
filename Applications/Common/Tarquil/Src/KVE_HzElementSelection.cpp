#include "GMP_TransitionCurve.hpp"
#include "KVE_HzElement.hpp"
#include "KVE_Texts.hpp"
#include "UTL_Verify.hpp"

namespace KVE {
namespace {

constexpr int DLG_Selection = 1;

using GT = GMP::GeometryBaseC;

struct KindC {
    int nKind;
    const UTL::TextC& oName;
};

const KindC KINDS[] = {
    {GT::GT_LineSegment, V_STRAIGHT},   {GT::GT_CircularArcSegment, V_ARC}, {GT::GT_ClothoidSegment, V_CLOTHOID},
    {GT::GT_Parabola3Segment, V_CUBIC}, {GT::GT_BlossSegment, V_BLOSS},
};

bool IsPartial(const GMP::SegmentC* poCopy)
{
    const auto* poSpiral = dynamic_cast<const GMP::TransitionCurveC*>(poCopy);
    if (poSpiral == nullptr || poSpiral->IsEmpty())
        return false;
    const auto eSubType = poSpiral->GetSpiralSubType();
    return eSubType == GMP::TransitionCurveC::ST_PartialEntry || eSubType == GMP::TransitionCurveC::ST_PartialExit;
}

/// The methods of a kind, as the element's editor offers them.
std::vector<GUI::ChoiceC> GetMethods(int nKind, bool bNew, bool bPartial)
{
    switch (nKind) {
    case GT::GT_LineSegment: return {{V_BY_LENGTH, 1}, {V_BY_END_CHAINAGE, 2}, {V_BY_END_POINT, 3}};
    case GT::GT_CircularArcSegment:
        return {{V_ARC_BY_LENGTH, 4},     {V_ARC_BY_DEFLECTION, 5}, {V_ARC_BY_END_CHAINAGE, 6},
                {V_ARC_BY_RADIUS_END, 7}, {V_ARC_BY_CENTRE_END, 8}, {V_ARC_BY_MIDDLE_END, 11}};
    case GT::GT_ClothoidSegment:
        if (!bNew && bPartial)
            return {{V_ARC_BY_LENGTH, 4}, {V_ARC_BY_END_CHAINAGE, 6}};
        return {{V_ARC_BY_LENGTH, 4},
                {V_ARC_BY_END_CHAINAGE, 6},
                {V_CLOTHOID_BY_A_LENGTH, 9},
                {V_CLOTHOID_BY_A_END, 10},
                {V_CLOTHOID_BY_R_A, 13}};
    case GT::GT_Parabola3Segment: return {{V_ARC_BY_LENGTH, 4}, {V_ARC_BY_END_CHAINAGE, 6}};
    case GT::GT_BlossSegment:
        if (bNew)
            return {{V_ARC_BY_LENGTH, 4}, {V_ARC_BY_END_CHAINAGE, 6}, {V_BLOSS_CURVE, 12}};
        if (bPartial)
            return {{V_BLOSS_CURVE, 12}};
        return {{V_ARC_BY_LENGTH, 4}, {V_ARC_BY_END_CHAINAGE, 6}};
    default: return {};
    }
}

} // namespace

bool HasHorizontalEditor(int nKind);

HzElementSelectionControllerC::HzElementSelectionControllerC(KVEditorModelC& oModel) : m_oModel(oModel)
{
    SetModel(&oModel);
}

int& HzElementSelectionControllerC::GetMemory(int nKind, bool bPartial)
{
    ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    switch (nKind) {
    case GT::GT_LineSegment: return oConfig.m_nHzStraightMethod;
    case GT::GT_CircularArcSegment: return oConfig.m_nHzCurveMethod;
    case GT::GT_ClothoidSegment: return bPartial ? oConfig.m_nHzClothoidMethod2 : oConfig.m_nHzClothoidMethod;
    case GT::GT_Parabola3Segment: return oConfig.m_nHzParabolaMethod;
    case GT::GT_BlossSegment: return bPartial ? oConfig.m_nHzBlossCurveMethod : oConfig.m_nHzBlossMethod;
    default: VERIFY(false); return oConfig.m_nHzStraightMethod;
    }
}

void HzElementSelectionControllerC::OnActivate()
{
    SetKey(FK_F1, K_CONT);
    if (GetDialog(DLG_Selection) != nullptr) {
        SetActiveDialog(DLG_Selection);
        return;
    }
    const bool bNew = !m_oModel.m_pSegmentCopy;
    GUI::DialogC& oDialog = MakeDialog(DLG_Selection, StringC(bNew ? T_NEW_ELEMENT : T_EDIT_ELEMENT));
    oDialog.SetHelpId(HLP_ElementSelection);
    if (bNew) {
        std::vector<GUI::ChoiceC> aKinds;
        for (const KindC& oKind : KINDS)
            if (HasHorizontalEditor(oKind.nKind))
                aKinds.push_back({StringC(oKind.oName), oKind.nKind});
        m_poKind = &oDialog.AddChoice(P_KIND, aKinds);
        m_poKind->OnChange([this] { UpdateMethodList(); });
        m_nKind = 0;
    } else {
        m_nKind = m_oModel.m_pSegmentCopy->GetGeometryType();
        for (const KindC& oKind : KINDS)
            if (oKind.nKind == m_nKind)
                oDialog.AddOutput(GUI::IC_String, P_KIND).SetString(oKind.oName);
    }
    m_poMethod = &oDialog.AddChoice(P_METHOD);
    m_poMethod->OnChange([this] { UpdateMethodList(); });
    UpdateMethodList();
    SetActiveDialog(DLG_Selection);
}

void HzElementSelectionControllerC::UpdateMethodList()
{
    const bool bNew = !m_oModel.m_pSegmentCopy;
    const bool bPartial = IsPartial(m_oModel.m_pSegmentCopy.get());
    bool bFill = m_poMethod->GetSelectedId() == GUI::NO_ID;
    if (m_poKind != nullptr && m_poKind->GetSelectedId() != m_nKind) {
        if (m_nKind > 0 && m_poMethod->GetSelectedId() != GUI::NO_ID)
            GetMemory(m_nKind, false) = m_poMethod->GetSelectedId();
        m_nKind = m_poKind->GetSelectedId();
        bFill = true;
    }
    if (!bFill || m_nKind <= 0)
        return;
    m_poMethod->RemoveAllItems();
    for (const GUI::ChoiceC& oMethod : GetMethods(m_nKind, bNew, bPartial))
        m_poMethod->AddItem(oMethod.strText, oMethod.nId);
    m_poMethod->SetSelectedId(GetMemory(m_nKind, bPartial));
}

void HzElementSelectionControllerC::ApplySelection()
{
    const bool bNew = !m_oModel.m_pSegmentCopy;
    const bool bPartial = IsPartial(m_oModel.m_pSegmentCopy.get());
    if (bNew) {
        m_nKind = m_poKind->GetSelectedId();
        m_oModel.m_nNewElementKind = m_nKind;
    }
    const int nMethod = m_poMethod->GetSelectedId();
    if (m_nKind <= 0 || nMethod == GUI::NO_ID)
        return;
    GetMemory(m_nKind, bPartial) = nMethod;
    // A new bloss remembers its method for both of its editors.
    if (bNew && m_nKind == GT::GT_BlossSegment)
        m_oModel.GetConfigModel()->m_nHzBlossCurveMethod = nMethod;
    m_oModel.GetConfigModel()->SetModified();
}

void HzElementSelectionControllerC::OnF1Pressed()
{
    ApplySelection();
    Close(EC_KEY_CONT);
}

} // namespace KVE
