/*
 * Edits one vertex of a layer on an input page, shows the result on a details page and draws it on
 * a map page. The pages share the vertex copy in the model: the input lines are written into it by
 * Compute, which applies the chosen input method, and ShowValues fills the lines from it again.
 * Since ShowValues overwrites what was typed, Compute has to run before the page, the method or
 * the grade format changes. The controller enforces this through AcceptInputPage, takes in results
 * from the inverse controllers and keeps the flag that decides whether closing needs a question.
 */
#include "CTT_Compare.hpp"
#include "GUI_Message.hpp"
#include "Inverse/KVE_COG_InverseGUI.hpp"
#include "KVE_TemplateScreens.hpp"
#include "KVE_TemplateTexts.hpp"
#include "KVE_Texts.hpp"
#include "UTL_Verify.hpp"

#include <cmath>
#include <numbers>

namespace KVE {
namespace {

constexpr int DLG_Vertex = 1;
constexpr double VALUE_LIMIT = 9999999999.0;
constexpr double CENTRE_TOLERANCE = 0.0001;

// The lines that PlaceMethodLines takes off and ShowValues empties. A value line missing here
// would stay visible under every method and keep old contents.
const std::vector<int> VALUE_LINES{VertexPageC::LN_HOffset, VertexPageC::LN_VOffset,   VertexPageC::LN_Slope,
                                   VertexPageC::LN_Length,  VertexPageC::LN_CLHOffset, VertexPageC::LN_CLVOffset,
                                   VertexPageC::LN_Height};

/// The name up to its colon: "L2" of "L2:Top".
StringC ShortName(const StringC& strName)
{
    // Without a colon the whole name is returned; a colon in first place gives an empty name.
    const int nColon = strName.Find(":");
    return nColon >= 0 ? strName.Left(nColon) : strName;
}

} // namespace

VertexPageC::VertexPageC(KVEditorModelC& oModel, VertexControllerC& oController, bool bInput)
    : ElementPageAbstractC(oModel), m_oController(oController), m_bInput(bInput)
{
    SetHelpId(HLP_Vertex);
}

// Returns null for a line that was not created, such as the height when heights are not shown or
// the template name in single-layer configuration. Callers that loop over the value lines rely on
// this.
GUI::ComboLineCtrlC* VertexPageC::Line(int nId) const
{
    const auto itLine = m_apoLines.find(nId);
    return itLine != m_apoLines.end() ? itLine->second : nullptr;
}

// Asks the vertex list, so that the editor and the list agree on whether heights are shown.
bool VertexPageC::HasHeights() const
{
    return VertexListCtrlC::ShowsHeights(*GetKVEModel());
}

// The order counts: the lines are placed in this order, and the first one gets the focus when
// Compute is refused.
std::vector<int> VertexPageC::GetMethodLines(int nMethod) const
{
    switch (nMethod) {
    case MTH_OffsetSlope: return {LN_HOffset, LN_Slope};
    case MTH_OffsetRise: return {LN_HOffset, LN_VOffset};
    case MTH_Centre: return {LN_CLHOffset, LN_CLVOffset};
    case MTH_LengthSlope: return {LN_Length, LN_Slope};
    case MTH_OffsetHeight: return {LN_HOffset, LN_Height};
    case MTH_CentreHeight: return {LN_CLHOffset, LN_Height};
    default: VERIFY(false); return {};
    }
}

// Offers the input methods that suit the vertex. An existing vertex on the centre line has a fixed
// horizontal offset, so it gets just the methods based on centre line offsets. A new vertex is
// offered the full choice whatever its side.
void VertexPageC::AddMethodLine()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const bool bCentre = !oModel.m_bNewVertex && oModel.m_pVertexCopy && oModel.m_pVertexCopy->m_nSide == 0;
    std::vector<GUI::ChoiceC> aMethods;
    if (bCentre) {
        VERIFY(CTT::IsLessEqual(std::fabs(oModel.m_pVertexCopy->GetCLHOffset()), CENTRE_TOLERANCE));
        aMethods = {{StringC(TPL_V_METHOD_CENTRE), MTH_Centre}};
        if (HasHeights())
            aMethods.push_back({StringC(TPL_V_METHOD_CENTRE_HEIGHT), MTH_CentreHeight});
    } else {
        aMethods = {{StringC(TPL_V_METHOD_OFFSET_SLOPE), MTH_OffsetSlope},
                    {StringC(TPL_V_METHOD_OFFSET_RISE), MTH_OffsetRise},
                    {StringC(TPL_V_METHOD_CENTRE), MTH_Centre},
                    {StringC(TPL_V_METHOD_LENGTH_SLOPE), MTH_LengthSlope}};
        if (HasHeights()) {
            aMethods.push_back({StringC(TPL_V_METHOD_OFFSET_HEIGHT), MTH_OffsetHeight});
            aMethods.push_back({StringC(TPL_V_METHOD_CENTRE_HEIGHT), MTH_CentreHeight});
        }
    }
    m_apoLines[LN_Method] = &AddChoice(LN_Method, StringC(TPL_P_METHOD), aMethods);
    // A reference into the configuration, so the fallback below also replaces the remembered
    // method. If offset and slope was used last and the centre vertex is opened, that method is
    // not on offer and MTH_Centre takes its place.
    int& nConfigured = oModel.GetConfigModel()->m_nVertexInputMethod;
    const bool bOffered = std::ranges::any_of(aMethods, [&](const GUI::ChoiceC& o) { return o.nId == nConfigured; });
    if (!bOffered)
        nConfigured = bCentre ? MTH_Centre : MTH_OffsetSlope;
    m_nMethod = nConfigured;
    Line(LN_Method)->SetSelectedId(m_nMethod);
    // With one method on offer there is nothing to choose.
    if (bCentre && aMethods.size() == 1)
        Line(LN_Method)->ReadOnly();
}

// Serves both the input and the details page. Either creates the value lines; the input page adds
// the method choice and then shows just the lines of that method, while the details page keeps
// them all as output.
void VertexPageC::CreateCtrls()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const bool bSingle = oModel.GetConfigModel()->m_bSingleLayer;
    if (!bSingle)
        m_apoLines[LN_Template] = &AddOutput(LN_Template, GUI::IC_String, StringC(TPL_P_TEMPLATE));
    // In single-layer configuration the user deals with templates alone, so this line bears the
    // template label and ShowValues puts the template name into it.
    m_apoLines[LN_Layer] = &AddOutput(LN_Layer, GUI::IC_String, StringC(bSingle ? TPL_P_TEMPLATE : TPL_P_LAYER));
    // Creates a value line as input or output and registers it under its id. The limits apply to
    // distances, not to the slope.
    const auto fnValue = [&](int nId, GUI::InputKindT eKind, const UTL::TextC& oLabel) {
        GUI::ComboLineCtrlC& oLine =
            m_bInput ? AddLine(nId, eKind, StringC(oLabel)) : AddOutput(nId, eKind, StringC(oLabel));
        m_apoLines[nId] = &oLine;
        if (eKind == GUI::IC_Distance)
            oLine.Range(-VALUE_LIMIT, VALUE_LIMIT);
        if (m_bInput)
            oLine.OnChange([this] {
                // Compute does nothing unless this flag is set, so a typed value would be dropped
                // without it. The controller's own flag is separate: it lasts beyond Compute and
                // leads to the question on closing.
                m_bInputChanged = true;
                m_oController.SetVertexChanged(true);
                m_oController.RequestRedraw();
            });
    };
    if (m_bInput) {
        AddSpacer();
        AddMethodLine();
    }
    fnValue(LN_HOffset, GUI::IC_Distance, TPL_C_H_OFFSET);
    fnValue(LN_VOffset, GUI::IC_Distance, TPL_C_V_OFFSET);
    fnValue(LN_Slope, GetSlopeKind(oModel), TPL_C_SLOPE);
    fnValue(LN_Length, GUI::IC_Distance, TPL_C_LENGTH);
    fnValue(LN_CLHOffset, GUI::IC_Distance, TPL_C_CL_H_OFFSET);
    fnValue(LN_CLVOffset, GUI::IC_Distance, TPL_C_CL_V_OFFSET);
    if (HasHeights())
        fnValue(LN_Height, GUI::IC_Distance, TPL_C_HEIGHT);
    if (m_bInput) {
        // The vertex on the centre line stays there.
        if (!oModel.m_bNewVertex && oModel.m_pVertexCopy && oModel.m_pVertexCopy->m_nSide == 0) {
            Line(LN_HOffset)->ReadOnly();
            Line(LN_CLHOffset)->ReadOnly();
        }
        SetExcludedLines(Line(LN_Method));
        PlaceMethodLines();
    }
    ShowValues();
}

GUI::InputKindT VertexPageC::GetSlopeKind(const KVEditorModelC& oModel)
{
    return oModel.GetConfigModel()->m_nGradeFormat == ConfigModelC::GF_Percent ? GUI::IC_Percent : GUI::IC_Grade;
}

// Changes the kind of the line and not its value, so ShowValues is to follow.
void VertexPageC::ShowGradeFormat()
{
    if (GUI::ComboLineCtrlC* poSlope = Line(LN_Slope))
        poSlope->SetInputKind(GetSlopeKind(*GetKVEModel()));
}

// Takes all value lines off before placing those of the method, so that lines shared by two
// methods end up in the order of the new one. The removed lines still exist and can be placed
// again.
void VertexPageC::PlaceMethodLines()
{
    for (const int nId : VALUE_LINES)
        if (GUI::ComboLineCtrlC* poLine = Line(nId))
            TakeOffCtrl(poLine);
    for (const int nId : GetMethodLines(m_nMethod))
        if (GUI::ComboLineCtrlC* poLine = Line(nId))
            PlaceCtrl(poLine);
}

// Fills the lines from the vertex copy and thereby discards typed values that have not gone
// through Compute.
void VertexPageC::ShowValues()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (GUI::ComboLineCtrlC* poTemplate = Line(LN_Template); poTemplate && oModel.m_pTemplateCopy)
        poTemplate->SetString(oModel.m_pTemplateCopy->m_strName);
    if (GUI::ComboLineCtrlC* poLayer = Line(LN_Layer)) {
        if (oModel.GetConfigModel()->m_bSingleLayer && oModel.m_pTemplateCopy)
            poLayer->SetString(oModel.m_pTemplateCopy->m_strName);
        else if (oModel.m_pLayerCopy)
            poLayer->SetString(oModel.m_pLayerCopy->m_strName);
    }
    // Emptying comes first, so that a missing or undefined vertex leaves no values of an earlier
    // one behind.
    for (const int nId : VALUE_LINES)
        if (GUI::ComboLineCtrlC* poLine = Line(nId))
            poLine->SetEmpty();
    const VertexRowDataC* poCopy = oModel.m_pVertexCopy.get();
    if (poCopy == nullptr)
        return;
    // An undefined vertex has nothing to show. Its lines stay empty, and it does not count as
    // changed until something is entered.
    if (poCopy->m_bUndefined) {
        m_oController.SetVertexChanged(false);
        return;
    }
    const auto fnSet = [&](int nId, double dValue) {
        if (GUI::ComboLineCtrlC* poLine = Line(nId))
            poLine->SetValue(dValue);
    };
    fnSet(LN_HOffset, poCopy->m_dHOffset);
    fnSet(LN_VOffset, poCopy->m_dVOffset);
    fnSet(LN_Slope, poCopy->m_dSlope);
    fnSet(LN_Length, poCopy->m_dLength);
    fnSet(LN_CLHOffset, poCopy->m_dCLHOffset);
    fnSet(LN_CLVOffset, poCopy->m_dCLVOffset);
    fnSet(LN_Height, poCopy->m_dHeight);
}

// Writes the lines of the current method into the vertex copy. True means that nothing stands in
// the way of going on, not that the copy has changed: untouched or incomplete input also returns
// true and leaves the copy alone. False comes back for input that the copy refuses.
bool VertexPageC::Compute()
{
    KVEditorModelC& oModel = *GetKVEModel();
    VertexRowDataC* poCopy = oModel.m_pVertexCopy.get();
    if (!VERIFY(poCopy != nullptr))
        return false;
    const std::vector<int> anLines = GetMethodLines(m_nMethod);
    if (!m_bInputChanged || std::ranges::any_of(anLines, [&](int nId) { return !Line(nId) || Line(nId)->IsEmpty(); }))
        return true;
    const auto fnValue = [&](int nId) { return Line(nId)->GetValue(); };
    // The slope is an angle measured from the vertical, so the rise is the horizontal distance
    // divided by its tangent. An offset of -2 at pi/4 gives 2 and at 3*pi/4 gives -2; at pi/2 the
    // tangent is huge and the rise practically 0. The absolute value makes the sign of the rise
    // depend on the slope and not on the side. A zero tangent yields 0 instead of a division by
    // zero.
    const auto fnRise = [](double dHOffset, double dSlope) {
        const double dTan = std::tan(dSlope);
        return CTT::IsEqual(dTan, 0.0) ? 0.0 : std::fabs(dHOffset) / dTan;
    };
    bool bAccepted = false;
    switch (m_nMethod) {
    case MTH_OffsetSlope: {
        const double dHOffset = fnValue(LN_HOffset);
        bAccepted = poCopy->SetOffsets(dHOffset, fnRise(dHOffset, fnValue(LN_Slope)));
        break;
    }
    case MTH_OffsetRise: bAccepted = poCopy->SetOffsets(fnValue(LN_HOffset), fnValue(LN_VOffset)); break;
    case MTH_Centre: bAccepted = poCopy->SetCLOffsets(fnValue(LN_CLHOffset), fnValue(LN_CLVOffset)); break;
    case MTH_LengthSlope: {
        // The sine gives the horizontal part because the angle is taken from the vertical. Length
        // 5 with a sine of 0.6 gives an offset of 3, and with the tangent 0.75 a rise of 4.
        const double dHOffset = fnValue(LN_Length) * std::sin(fnValue(LN_Slope));
        bAccepted = poCopy->SetOffsets(dHOffset, fnRise(dHOffset, fnValue(LN_Slope)));
        break;
    }
    case MTH_OffsetHeight: bAccepted = poCopy->SetOffsetAndHeight(fnValue(LN_HOffset), fnValue(LN_Height)); break;
    case MTH_CentreHeight: {
        // The copy wants a vertical offset from the centre line, so the reference height is taken
        // off: height 102.5 over a reference of 100 gives 2.5. Without a template copy the
        // reference is 0.
        const double dRefHeight = oModel.m_pTemplateCopy ? oModel.m_pTemplateCopy->m_dRefHeight : 0.0;
        bAccepted = poCopy->SetCLOffsets(fnValue(LN_CLHOffset), fnValue(LN_Height) - dRefHeight);
        break;
    }
    default: VERIFY(false); return false;
    }
    // The change flag stays set here, so the same input is tried again at the next call and is not
    // taken as done.
    if (!bAccepted) {
        GUI::ShowWarning(StringC(TPL_M_CROSSES_CENTRE), MSG_CrossesCentre);
        SetFocus(Line(anLines.front()));
        return false;
    }
    m_bInputChanged = false;
    poCopy->UpdateTexts();
    return true;
}

// Stores the method in the configuration, so that the next vertex starts with it. The input must
// have gone through Compute beforehand, because the lines are refilled from the vertex copy.
void VertexPageC::SwitchMethod(int nMethod)
{
    if (nMethod != m_nMethod) {
        m_nMethod = nMethod;
        GetKVEModel()->GetConfigModel()->m_nVertexInputMethod = nMethod;
        GetKVEModel()->GetConfigModel()->SetModified();
        PlaceMethodLines();
    }
    ShowValues();
}

void VertexPageC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    if (!m_bInput || nCtrlId != LN_Method || nEvent != GUI::CE_ChoiceChanged)
        return;
    const int nChoice = Line(LN_Method)->GetSelectedId();
    // Selecting the current method again has no effect. This also covers the restored choice
    // below, should setting it raise the event.
    if (nChoice == m_nMethod)
        return;
    // m_nMethod still holds the old method here, so the input is computed by the lines it was
    // typed into. If it is refused, the choice goes back to match the lines on display.
    if (!Compute()) {
        Line(LN_Method)->SetSelectedId(m_nMethod);
        return;
    }
    SwitchMethod(nChoice);
    // The grade key depends on the method, so the keys are set again.
    m_oController.SetPageKeys(VertexControllerC::PG_Input);
}

// Keeps the vertex as it was handed over, as the state to which ResetVertex returns a new one.
VertexControllerC::VertexControllerC(KVEditorModelC& oModel) : TemplateViewControllerC(oModel)
{
    if (oModel.m_pVertexCopy)
        m_oInitialCopy = *oModel.m_pVertexCopy;
    SetHelpId(HLP_Vertex);
}

MapViewDialogC* VertexControllerC::GetMapDialog()
{
    return m_poMapPage;
}

// Appends the short name if there is one, so a vertex "L2:Top" adds ": L2" to the title. The
// dialog must exist.
void VertexControllerC::UpdateTitle()
{
    KVEditorModelC& oModel = *GetKVEModel();
    StringC strTitle(oModel.m_bNewVertex ? TPL_T_NEW_VERTEX : TPL_T_VERTEX);
    if (oModel.m_pVertexCopy && !oModel.m_pVertexCopy->m_strName.IsEmpty())
        strTitle += ": " + ShortName(oModel.m_pVertexCopy->m_strName);
    m_poDialog->SetTitle(strTitle);
}

// Needs the vertex copy in the model. The dialog is built once; coming back from an inverse just
// activates it and sets the keys for the active page.
void VertexControllerC::OnActivate()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (!VERIFY(oModel.m_pVertexCopy))
        return;
    if (m_poDialog == nullptr) {
        m_poDialog = AddDialog(
            DLG_Vertex, std::make_unique<TemplatePagesDialogC>(StringC(), [this](int nPage) { SetPageKeys(nPage); }),
            true);
        // Both pages are of the same class; the flag makes this one editable and the next one
        // output only.
        m_poInput =
            m_poDialog->AddPage(std::make_unique<VertexPageC>(oModel, *this, true), StringC(TPL_T_INPUT), PG_Input);
        m_poDetails = m_poDialog->AddPage(std::make_unique<VertexPageC>(oModel, *this, false), StringC(TPL_T_DETAILS),
                                          PG_Details);
        m_poMapPage =
            m_poDialog->AddPage(std::make_unique<MapViewDialogC>(true, *this, oModel), StringC(TPL_T_VIEW), PG_Map);
        m_poMapPage->SetHelpId(HLP_Vertex);
        SetKey(FK_F1, K_CONT);
        // The input page offers them only on lines that can take a value of an inverse.
        SetKey(FK_F2, StringC(TPL_K_INVERSE));
        SetKey(FK_F3, StringC(TPL_K_LAST_INVERSE));
        // The map page has no line that could take a value of an inverse.
        m_poMapPage->MaskKey(FK_F2);
        m_poMapPage->MaskKey(FK_F3);
        UpdateTitle();
    }
    SetActiveDialog(DLG_Vertex);
    TemplateViewControllerC::OnActivate();
    SetPageKeys(m_poDialog->GetActivePageId());
}

// Besides setting keys this is the point where a page change takes over the input. The details and
// map pages go on only if the input is accepted; otherwise AcceptInputPage has already led back to
// the input page.
void VertexControllerC::SetPageKeys(int nPageId)
{
    if (m_poDialog == nullptr)
        return;
    if (nPageId == PG_Input) {
        m_poInput->SetKey(FK_ShiftF4, K_RESET, [this] { ResetVertex(); });
        // The grade format matters on this page only while the method has a slope line. The
        // details page always has one.
        const int nMethod = m_poInput->GetMethod();
        SetGradeKey(*m_poInput, nMethod == VertexPageC::MTH_OffsetSlope || nMethod == VertexPageC::MTH_LengthSlope);
        return;
    }
    if (nPageId == PG_Details) {
        // Leaving the input page takes what was typed.
        if (!AcceptInputPage())
            return;
        SetGradeKey(*m_poDetails, true);
        // Has to follow AcceptInputPage, so that the newly computed values are shown.
        m_poDetails->ShowValues();
        return;
    }
    if (!VERIFY(nPageId == PG_Map))
        return;
    if (!AcceptInputPage())
        return;
    // No stepping here: Select refuses to move while a vertex is being edited, so F2 and F3 are
    // masked.
    SetMapKeys(StringC(), StringC(), false);
}

// Checks and computes the input and returns true if the vertex copy is up to date. On failure it
// brings the user back to the input page. That cannot run in circles, because SetPageKeys does not
// call this method for the input page.
bool VertexControllerC::AcceptInputPage()
{
    if (m_poInput == nullptr)
        return false;
    // Switches the page and shows the status text when another page is active. If the input page
    // is already in front, just the focus is set.
    const auto fnBack = [&](GUI::BaseCtrlC* poLine) {
        if (m_poDialog->GetActivePageId() != PG_Input) {
            m_poDialog->SetActivePage(m_poDialog->GetPageIndex(PG_Input));
            GUI::ShowStatus(StringC(TPL_M_EMPTY_LINE));
        }
        if (poLine != nullptr)
            m_poInput->SetFocus(poLine);
        return false;
    };
    if (!m_poInput->Check())
        return fnBack(m_poInput->GetFocus());
    if (!m_poInput->Compute())
        return fnBack(nullptr);
    UpdateTitle();
    return true;
}

void VertexControllerC::OnF1Pressed()
{
    if (!AcceptInputPage())
        return;
    // A new vertex counts as changed even if nothing was typed, as it is not in the layer yet.
    m_bVertexChanged = m_bVertexChanged || GetKVEModel()->m_bNewVertex;
    Close(EC_KEY_CONT);
}

// The controller is created on first use and activated again on later calls as long as it is
// registered.
void VertexControllerC::OnF2Pressed()
{
    if (GetController(CTL_Inverse) == nullptr)
        AddController(CTL_Inverse, std::make_unique<KVE_COG::InverseControllerC>());
    SetActiveController(CTL_Inverse);
}

void VertexControllerC::OnF3Pressed()
{
    if (GetController(CTL_LastInverse) == nullptr)
        AddController(CTL_LastInverse, std::make_unique<KVE_COG::LastInverseControllerC>());
    // The distance column is of use only when the focused line takes a distance. Without a focused
    // line it is left out.
    const bool bDistance = m_poInput != nullptr && m_poInput->GetFocusedLine() != nullptr &&
                           m_poInput->GetFocusedLine()->GetInputKind() == GUI::IC_Distance;
    GetController<KVE_COG::LastInverseControllerC>(CTL_LastInverse)->ShowDistanceColumn(bDistance);
    SetActiveController(CTL_LastInverse);
}

// Passes the result of an inverse to the input page, with null values for whatever it could not
// supply. Leaving the inverse with ESC transfers nothing.
void VertexControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (m_poInput == nullptr)
        return;
    // Only what the inverse has goes into the line.
    if (nId == CTL_Inverse && nExitCode != EC_KEY_ESC) {
        const KVE_COG::InverseModelC& oInverse =
            GetController<KVE_COG::InverseControllerC>(CTL_Inverse)->GetInverseModel();
        // The grade of the inverse is measured from the horizontal and the slope here from the
        // vertical, hence pi/2 minus the grade: a level line with grade 0 becomes pi/2, for which
        // Compute finds practically no rise. It needs both distance and height to be valid.
        m_poInput->SetMeasuredValue(GetNullValue(), oInverse.m_bHorizValid ? oInverse.m_dHorizDist : GetNullValue(),
                                    oInverse.m_bHorizValid && oInverse.m_bHeightValid
                                        ? std::numbers::pi / 2 - oInverse.m_dGrade
                                        : GetNullValue());
    } else if (nId == CTL_LastInverse && nExitCode == EC_KEY_CONT) {
        const KVE_COG::LastInverseModelC& oLast =
            GetController<KVE_COG::LastInverseControllerC>(CTL_LastInverse)->GetLastInverseModel();
        // From the last inverses a distance is taken over but no slope.
        m_poInput->SetMeasuredValue(GetNullValue(), oLast.m_bHasDistance ? oLast.m_dHorizDist : GetNullValue(),
                                    GetNullValue());
    }
    if (m_poInput->IsValueChanged())
        m_bVertexChanged = true;
}

// The key text depends on the grade format, so the key is set anew each time and then enabled or
// disabled.
void VertexControllerC::SetGradeKey(GUI::DialogC& oPage, bool bEnabled)
{
    const bool bPercent = GetKVEModel()->GetConfigModel()->m_nGradeFormat == ConfigModelC::GF_Percent;
    oPage.SetKey(FK_F4, StringC(bPercent ? TPL_K_GRADE_PERCENT : TPL_K_GRADE_RATIO), [this] { ToggleGradeFormat(); });
    oPage.EnableKey(FK_F4, bEnabled);
}

// Switches between percent and ratio for the whole configuration. If the typed input is refused,
// the format stays as it was. On the details page no Compute is needed, as the input was accepted
// on the way there.
void VertexControllerC::ToggleGradeFormat()
{
    ConfigModelC& oConfig = *GetKVEModel()->GetConfigModel();
    // What was typed in the old format is taken first.
    if (m_poDialog->GetActivePageId() == PG_Input && !m_poInput->Compute())
        return;
    oConfig.m_nGradeFormat =
        oConfig.m_nGradeFormat == ConfigModelC::GF_Percent ? ConfigModelC::GF_Ratio : ConfigModelC::GF_Percent;
    oConfig.SetModified();
    for (VertexPageC* poPage : {m_poInput, m_poDetails}) {
        // The kind of the line is changed before the value is set again, so that the value appears
        // in the new format.
        poPage->ShowGradeFormat();
        poPage->ShowValues();
    }
    SetPageKeys(m_poDialog->GetActivePageId());
    // Told last, when the configuration and both pages already have the new format.
    oConfig.GetChangeSubject().Notify(ConfigModelC::EV_GradeFormat);
}

void VertexControllerC::ResetVertex()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (!oModel.m_pVertexCopy)
        return;
    // A missing list gives a null pointer through the cast, and the reset then falls back to the
    // initial copy. An existing vertex is otherwise taken from its row in the list.
    const auto* poList = dynamic_cast<VertexListIteratorC*>(oModel.m_poVertexListIter);
    const VertexRowDataC* poRow = poList ? poList->GetRowData() : nullptr;
    // A new vertex goes back to where the layer editor started it, with its reference kept.
    if (oModel.m_bNewVertex || poRow == nullptr)
        *oModel.m_pVertexCopy = m_oInitialCopy;
    else
        *oModel.m_pVertexCopy = *poRow;
    // The vertex is back at its starting state, so closing should not ask about changes.
    m_bVertexChanged = false;
    m_poInput->ShowValues();
    m_poDetails->ShowValues();
    RequestRedraw();
}

// The question appears only if the caller wants one and the vertex has changed; the answer then
// decides whether the controller may close.
bool VertexControllerC::CanClose(bool bAsked)
{
    if (!bAsked || !m_bVertexChanged)
        return true;
    return GetKVEModel()->AskYesNo();
}

} // namespace KVE
