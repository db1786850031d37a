/*
 * Runs the editor of one profile element: an input page, a read-only details page and a map, all
 * fed by the segment copy in the model. The controller reads the input lines, lets the element
 * type compute a result, and has Build put a new segment into the copy only when the result
 * differs from it. The pages then show their values from that copy. Methods, needed lines,
 * computation and building come from the derived controllers, while grade format and K unit come
 * from the shared configuration. Accepting with F1 computes once more before the element is handed
 * on.
 */
#include "CTT_Compare.hpp"
#include "GMP_CircularArc.hpp"
#include "GMP_Parabola2.hpp"
#include "GUI_Message.hpp"
#include "Inverse/KVE_COG_InverseGUI.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "KVE_PITexts.hpp"
#include "KVE_SegmentList.hpp"
#include "KVE_Texts.hpp"
#include "KVE_VtAlignment.hpp"
#include "KVE_XMLManager.hpp"
#include "MAT_Angle.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <cmath>

namespace KVE {
namespace {

using P = VtElementPageC;

constexpr int DLG_Element = 1;
constexpr double MIN_VALUE = 0.0001;
constexpr double MAX_VALUE = 9999999999.0;
// A K value per unit of slope is 100 times the one per percent: 2500 is the same curve as 25 per
// percent.
constexpr double K_PER_PERCENT = 100.0;
// Coordinates, radii and computed K values closer than this count as the same element in
// IsSameElement.
constexpr double CHANGE_TOLERANCE = 0.0001;

// The label is held by reference, so it must name a text that outlives the table.
struct LineDefC {
    int nId;
    GUI::InputKindT eKind;
    const UTL::TextC& oLabel;
};

// One entry for each value line of either page; the method line is not among them. The start
// chainage must stay ahead of the other chainages, since CreateCtrls hands its control to those
// made after it.
const LineDefC LINES[] = {
    {P::LN_StartChainage, GUI::IC_Chainage, P_VT_START_CHAINAGE},
    {P::LN_StartHeight, GUI::IC_Distance, P_VT_START_HEIGHT},
    {P::LN_Length, GUI::IC_Distance, P_VT_LENGTH},
    {P::LN_Grade, GUI::IC_Grade, P_VT_GRADE},
    {P::LN_GradeIn, GUI::IC_Grade, P_VT_GRADE_IN},
    {P::LN_GradeOut, GUI::IC_Grade, P_VT_GRADE_OUT},
    {P::LN_Sense, GUI::IC_ComboBox, P_VT_SENSE},
    {P::LN_Radius, GUI::IC_Distance, P_VT_RADIUS},
    {P::LN_KValue, GUI::IC_Distance, P_VT_K_VALUE},
    {P::LN_EndChainage, GUI::IC_Chainage, P_VT_END_CHAINAGE},
    {P::LN_EndHeight, GUI::IC_Distance, P_VT_END_HEIGHT},
    {P::LN_PIChainage, GUI::IC_Chainage, P_VT_PI_CHAINAGE},
    {P::LN_PIHeight, GUI::IC_Distance, P_VT_PI_HEIGHT},
};

/// The grade angle of a direction of the profile's plane: from the upward vertical, π/2 level.
double ToGrade(double dDirection)
{
    return MAT::ConvertAngle(dDirection);
}

bool IsGradeLine(int nId)
{
    return nId == P::LN_Grade || nId == P::LN_GradeIn || nId == P::LN_GradeOut;
}

bool HasGrades(const std::vector<int>& aLines)
{
    return std::ranges::any_of(aLines, IsGradeLine);
}

} // namespace

// The pages

VtElementPageC::VtElementPageC(KVEditorModelC& oModel, VtElementControllerC& oController, bool bInput)
    : ElementPageAbstractC(oModel), m_oController(oController), m_bInput(bInput)
{
    SetHelpId(oController.GetHelpId());
}

GUI::ComboLineCtrlC* VtElementPageC::GetValueLine(int nId) const
{
    // Null means that the line has not been made yet. SetupKeys depends on this, because it can
    // run before the page has its controls.
    const auto itLine = m_oLines.find(nId);
    return itLine != m_oLines.end() ? itLine->second : nullptr;
}

// Makes every line of the table on both pages, even those the current method does not use, and
// leaves the choice of visible ones to Rebuild. Lines can therefore be looked up by id whatever
// the method is.
void VtElementPageC::CreateCtrls()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (m_bInput) {
        GUI::ComboLineCtrlC& oMethod = AddChoice(LN_Method, P_VT_METHOD, m_oController.GetMethods());
        // The remembered id may not be among the methods of this element; then nothing is selected
        // and the first method is taken.
        oMethod.SetSelectedId(m_oController.GetMethodMemory());
        if (oMethod.GetSelectedIndex() < 0)
            oMethod.SetSelectedIndex(0);
        m_oLines[LN_Method] = &oMethod;
    }
    // Null while the start chainage itself is made; the later chainage lines get the start line as
    // their reference.
    ChainageComboLineC* poStart = nullptr;
    for (const LineDefC& oDef : LINES) {
        GUI::ComboLineCtrlC* poLine = nullptr;
        if (oDef.eKind == GUI::IC_Chainage) {
            auto poChainage = std::make_unique<ChainageComboLineC>(&oModel, StringC(oDef.oLabel), poStart);
            if (oDef.nId == LN_StartChainage)
                poStart = poChainage.get();
            poLine = OwnCtrl(std::move(poChainage), oDef.nId);
        } else {
            poLine = OwnCtrl(std::make_unique<GUI::ComboLineCtrlC>(oDef.eKind, StringC(oDef.oLabel)), oDef.nId);
        }
        m_oLines[oDef.nId] = poLine;
        const bool bStart = oDef.nId == LN_StartChainage || oDef.nId == LN_StartHeight;
        // The start follows from the model and is read-only even on the input page. Everything
        // else there is required and marks page and controller as changed.
        if (!m_bInput || bStart) {
            poLine->ReadOnly();
        } else {
            poLine->Required();
            poLine->OnChange([this] {
                SetValueChanged(true);
                m_oController.SetModified();
            });
        }
    }
    GetValueLine(LN_Sense)->Items({{StringC(V_VT_CREST), VS_Crest}, {StringC(V_VT_SAG), VS_Sag}});
    GetValueLine(LN_Sense)->SetSelectedId(VS_Crest);
    GetValueLine(LN_Length)->Range(LEAST_ELEMENT_LENGTH, MAX_VALUE);
    GetValueLine(LN_Radius)->Range(MIN_VALUE, MAX_VALUE);
    // A K value is no length: no unit.
    GetValueLine(LN_KValue)->Range(0.0, MAX_VALUE).Unit({});
    SetExcludedLines(GetValueLine(LN_StartChainage), GetValueLine(LN_EndChainage), GetValueLine(LN_PIChainage));
    Rebuild();
    // The keys are set again here because the grade format key depends on the selected method,
    // which can be read only now.
    if (m_bInput)
        m_oController.SetupKeys(VtElementDialogC::PG_Input);
}

// Lays out the page for the selected method. The controls are taken off, not destroyed, so a value
// typed under one method is still there when another method uses the same line.
void VtElementPageC::Rebuild()
{
    for (const auto& [nId, poLine] : m_oLines)
        if (nId != LN_Method)
            TakeOffCtrl(poLine);
    std::vector<int> aLines = {LN_StartChainage, LN_StartHeight};
    const std::vector<int> aOwn = m_bInput ? m_oController.GetInputLines(GetValueLine(LN_Method)->GetSelectedId())
                                           : m_oController.GetDetailLines();
    aLines.insert(aLines.end(), aOwn.begin(), aOwn.end());
    for (const int nId : aLines)
        PlaceCtrl(GetValueLine(nId));
    // Unit and format come before ShowValues, which writes K values and grades in whatever the
    // lines are set to.
    RefreshKValueLine();
    ApplyGradeFormat();
    ShowValues();
    // A new layout shows the sense of the element as it is.
    const GMP::SegmentC* poCopy = GetKVEModel()->m_pSegmentCopy.get();
    if (poCopy == nullptr || poCopy->IsEmpty())
        return;
    if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poCopy))
        GetValueLine(LN_Sense)->SetSelectedId(poArc->IsClockwise() ? VS_Crest : VS_Sag);
    else if (const auto* poParabola = dynamic_cast<const GMP::Parabola2C*>(poCopy))
        GetValueLine(LN_Sense)->SetSelectedId(CTT::IsGreaterEqual(poParabola->GetK(), 0.0) ? VS_Sag : VS_Crest);
}

// Converts the grade lines to the configured format without losing their values. GetGrade and
// SetGrade both consult m_nGradeFormat, so for each line it is put back to the old format for
// reading and then set to the new one for writing. A line showing 2.5 % is read as an angle and
// written again as the ratio 0.025.
void VtElementPageC::ApplyGradeFormat()
{
    const int nFormat = GetKVEModel()->GetConfigModel()->m_nGradeFormat;
    if (nFormat == m_nGradeFormat)
        return;
    const int nOld = m_nGradeFormat;
    for (const int nId : {LN_Grade, LN_GradeIn, LN_GradeOut}) {
        GUI::ComboLineCtrlC& oLine = *GetValueLine(nId);
        m_nGradeFormat = nOld;
        const double dGrade = oLine.IsEmpty() ? GetNullValue() : GetGrade(nId);
        m_nGradeFormat = nFormat;
        oLine.SetInputKind(GUI::IC_Float);
        if (nFormat == ConfigModelC::GF_Percent)
            oLine.Unit("%").Decimals(3);
        else
            oLine.Unit({}).Decimals(5);
        // An empty line stays empty instead of turning into a grade of zero.
        if (IsUndefined(dGrade))
            oLine.SetEmpty();
        else
            SetGrade(nId, dGrade);
    }
    m_nGradeFormat = nFormat;
}

// Gives the grade as an angle from the upward vertical. With format 0 the line holds the angle
// itself; otherwise 2.5 % becomes the ratio 0.025 and then π/2 - atan(0.025) = 1.5458.
double VtElementPageC::GetGrade(int nId) const
{
    const GUI::ComboLineCtrlC& oLine = *GetValueLine(nId);
    if (m_nGradeFormat == 0)
        return oLine.GetValue();
    const double dRatio = oLine.GetValue() / (m_nGradeFormat == ConfigModelC::GF_Percent ? 100.0 : 1.0);
    return MAT::HALF_PI - std::atan(dRatio);
}

// The reverse of GetGrade: 1.5458 is shown as 2.5 in per cent or 0.025 as a ratio. An undefined or
// infinite grade empties the line.
void VtElementPageC::SetGrade(int nId, double dGrade)
{
    GUI::ComboLineCtrlC& oLine = *GetValueLine(nId);
    if (IsUndefined(dGrade) || !std::isfinite(dGrade)) {
        oLine.SetEmpty();
        return;
    }
    if (m_nGradeFormat == 0) {
        oLine.SetValue(dGrade);
        return;
    }
    oLine.SetValue(std::tan(MAT::HALF_PI - dGrade) * (m_nGradeFormat == ConfigModelC::GF_Percent ? 100.0 : 1.0));
}

void VtElementPageC::UpdateFromModel()
{
    ShowValues();
}

// Brings the copy and the start onto the page. The start is written each time; the other lines are
// overwritten on the details page, but on the input page only filled where empty.
void VtElementPageC::ShowValues()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const GMP::SegmentC* poCopy = oModel.m_pSegmentCopy.get();
    const double dStart = m_oController.GetStartChainage();
    const GMP::Point3DC oStart = m_oController.GetStartPoint();
    // The cast holds because CreateCtrls makes a ChainageComboLineC for every line of the chainage
    // kind, and the end and intersection chainages rely on the same.
    static_cast<ChainageComboLineC*>(GetValueLine(LN_StartChainage))->SetChainage(dStart);
    GetValueLine(LN_StartHeight)->SetValue(oStart.GetY());
    // Without an element there are no results to show, so only the incoming grade is proposed, and
    // on the input page only if none was typed.
    if (poCopy == nullptr || poCopy->IsEmpty()) {
        // A new element goes on with the grade that the one before ends with.
        for (const int nId : {LN_Grade, LN_GradeIn})
            if (GetValueLine(nId)->IsEmpty() || !m_bInput)
                SetGrade(nId, m_oController.GetPreviousGrade());
        return;
    }
    // The input keeps what the surveyor typed; it shows the copy only where a line is still empty.
    const auto fnSet = [&](int nId, double dValue) {
        GUI::ComboLineCtrlC* poLine = GetValueLine(nId);
        if (m_bInput && !poLine->IsEmpty())
            return;
        if (IsGradeLine(nId))
            SetGrade(nId, dValue);
        else
            poLine->SetValue(dValue);
    };
    const GMP::Point3DC& oEnd = poCopy->GetToPoint();
    // The length is measured along the chainage, not along the slope: from X = 50 to X = 150 it is
    // 100 at any heights.
    const double dLength = oEnd.GetX() - poCopy->GetFromPoint().GetX();
    fnSet(LN_Length, dLength);
    fnSet(LN_Grade, ToGrade(poCopy->GetStartDirection()));
    fnSet(LN_GradeIn, ToGrade(poCopy->GetStartDirection()));
    fnSet(LN_GradeOut, ToGrade(poCopy->GetEndDirection()));
    fnSet(LN_EndHeight, oEnd.GetY());
    // The end chainage is set apart from fnSet because it goes through SetChainage. A start at
    // 1050 and a length of 100 give 1150.
    auto* poEnd = static_cast<ChainageComboLineC*>(GetValueLine(LN_EndChainage));
    if (!m_bInput || poEnd->IsEmpty())
        poEnd->SetChainage(dStart + dLength);
    bool bCrest = false;
    if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(poCopy)) {
        bCrest = poArc->IsClockwise();
        fnSet(LN_Radius, std::fabs(poArc->GetRadius()));
    } else if (const auto* poParabola = dynamic_cast<const GMP::Parabola2C*>(poCopy)) {
        const double dK = poParabola->GetK();
        bCrest = !CTT::IsGreaterEqual(dK, 0.0);
        // An infinite K is not shown. In the per cent mode a K of 2500 appears as 25; the sign is
        // dropped here, since the sense line carries it.
        if (std::isfinite(dK))
            fnSet(LN_KValue, std::fabs(dK) / (m_nKValueMode == 2 ? K_PER_PERCENT : 1.0));
    }
    // On the input page the sense is the surveyor's choice; it always has a selection, so the rule
    // for empty lines could not protect it. Rebuild sets it from the copy instead.
    if (!m_bInput)
        GetValueLine(LN_Sense)->SetSelectedId(bCrest ? VS_Crest : VS_Sag);
}

// Switches the K line between its two units and converts the number shown, so that it still means
// the same curve: 25 per percent becomes 2500 and back.
void VtElementPageC::RefreshKValueLine()
{
    const int nUnit = GetKVEModel()->GetConfigModel()->m_nKValueUnit;
    if (nUnit == m_nKValueMode)
        return;
    GUI::ComboLineCtrlC& oLine = *GetValueLine(LN_KValue);
    const double dShown = oLine.IsEmpty() ? GetNullValue() : oLine.GetValue();
    // An unknown unit leaves mode and value as they were, so the K value is still read with the
    // factor it was typed in.
    if (nUnit != 1 && nUnit != 2) {
        VERIFY(false);
        oLine.SetLabel(StringC(C_PI_K_VALUE));
        return;
    }
    m_nKValueMode = nUnit;
    oLine.SetLabel(StringC(nUnit == 1 ? P_VT_K_VALUE : P_VT_K_PER_PERCENT));
    // The upper limit is divided along with the unit, so both modes allow the same largest curve,
    // and it is set before the converted value is written.
    oLine.Range(0.0, nUnit == 1 ? MAX_VALUE : MAX_VALUE / K_PER_PERCENT);
    if (!IsUndefined(dShown))
        oLine.SetValue(nUnit == 1 ? dShown * K_PER_PERCENT : dShown / K_PER_PERCENT);
}

void VtElementPageC::OnConfigChanged()
{
    // A page not yet shown has no lines; it takes the settings when it makes them.
    if (m_oLines.empty())
        return;
    RefreshKValueLine();
    ApplyGradeFormat();
}

void VtElementPageC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    if (!m_bInput || nCtrlId != LN_Method || nEvent != GUI::CE_ChoiceChanged)
        return;
    // The line already shows the new method, so the old one comes from the memory, which changes
    // only once the old element has been computed.
    const int nMethod = GetValueLine(LN_Method)->GetSelectedId();
    // What the old method gives is kept: its element is computed before the lines change, and a refusal keeps it.
    const int nOld = m_oController.GetMethodMemory();
    // Empty inputs do not block the switch, because ComputeElement returns true when there is
    // nothing to compute yet.
    if (nOld != nMethod && !m_oController.ComputeElement(nOld)) {
        GetValueLine(LN_Method)->SetSelectedId(nOld);
        return;
    }
    m_oController.GetMethodMemory() = nMethod;
    GetKVEModel()->GetConfigModel()->SetModified();
    // The intersection belongs to its own method alone.
    if (nMethod != VM_Intersection)
        for (const int nId : {LN_PIChainage, LN_PIHeight})
            GetValueLine(nId)->SetEmpty();
    // The layout comes first, then the keys: the new method may have grade lines where the old one
    // had none, or the other way round.
    Rebuild();
    m_oController.SetupKeys(VtElementDialogC::PG_Input);
}

void VtElementPageC::OnFocusChanged(int nCtrlId)
{
    ElementPageAbstractC::OnFocusChanged(nCtrlId);
    if (!m_bInput)
        return;
    // A job point gives a height only.
    for (const int nKey : {FK_F4, FK_F5}) {
        if (m_oController.GetHeightLine(nCtrlId) != 0)
            RemoveKey(nKey);
        else
            MaskKey(nKey);
    }
}

// The base checks come first, so an element is computed only from lines that passed them. The
// focus is read after ComputeElement, since a refusal may have moved it to the line at fault.
GUI::CheckResultC VtElementPageC::CheckCtrls()
{
    if (const GUI::CheckResultC oCheck = ElementPageAbstractC::CheckCtrls(); !oCheck.IsGood())
        return oCheck;
    if (m_bInput && !m_oController.ComputeElement())
        return {GUI::CHECK_Refused, GetFocus()};
    return {};
}

VtElementDialogC::VtElementDialogC(KVEditorModelC& oModel, VtElementControllerC& oController, const StringC& strTitle)
    : TabbedDialogC(strTitle), m_oController(oController)
{
    // Input and details are the same page class; the flag decides whether the lines can be edited
    // and which list of lines they come from.
    m_poInput = AddPage(std::make_unique<VtElementPageC>(oModel, oController, true), T_VT_INPUT, PG_Input);
    m_poDetails = AddPage(std::make_unique<VtElementPageC>(oModel, oController, false), T_VT_DETAILS, PG_Details);
    m_poMap = AddPage(std::make_unique<MapViewDialogC>(false, oController, oModel), T_PI_PROFILE, PG_Map);
}

void VtElementDialogC::OnPageChanged(int nNewIndex, int /*nOldIndex*/)
{
    // The details are read again each time their page is opened, as the copy may have been
    // replaced since.
    const int nPage = GetPageId(nNewIndex);
    if (nPage == PG_Details)
        m_poDetails->ShowValues();
    m_oController.SetupKeys(nPage);
}

// The controller

VtElementControllerC::VtElementControllerC(KVEditorModelC& oModel, const StringC& strTitle, int nHelpId)
    : MapViewControllerC(oModel), m_strTitle(strTitle), m_nHelpId(nHelpId)
{
}

MapViewDialogC* VtElementControllerC::GetMapDialog()
{
    // Null until OnActivate has made the dialog.
    return m_poDialog ? m_poDialog->GetMapPage() : nullptr;
}

// Gives the line that can take the height of a point, or 0 if the focused one cannot. Only the end
// height qualifies, and the F4, F5 and TakeHeight code all ask here.
int VtElementControllerC::GetHeightLine(int nFocusId) const
{
    return nFocusId == VtElementPageC::LN_EndHeight ? nFocusId : 0;
}

double VtElementControllerC::GetStartChainage() const
{
    const KVEditorModelC& oModel = *GetKVEModel();
    return oModel.m_poSegmentListIter != nullptr ? oModel.m_poSegmentListIter->GetChainage(true)
                                                 : oModel.m_dVtStartChainage;
}

// Computing again must start where the element in the copy starts; the model's start point counts
// only while the copy is empty.
GMP::Point3DC VtElementControllerC::GetStartPoint() const
{
    const KVEditorModelC& oModel = *GetKVEModel();
    const GMP::SegmentC* poCopy = oModel.m_pSegmentCopy.get();
    return poCopy != nullptr && !poCopy->IsEmpty() ? poCopy->GetFromPoint() : oModel.m_oCopyStart;
}

// Gives the grade at the end of the element before, or level if there is none.
double VtElementControllerC::GetPreviousGrade() const
{
    const KVEditorModelC& oModel = *GetKVEModel();
    if (oModel.m_poSegmentListIter == nullptr || oModel.m_pCenterLine == nullptr)
        return MAT::HALF_PI;
    const int nRow = oModel.m_poSegmentListIter->GetSelectedId();
    // An existing element in row n is segment n - 1, so the one before it is n - 2; a new element
    // in row n follows segment n - 1. Row 1 of an existing element gives -1 and thus a level
    // grade.
    const int nBefore = oModel.m_bNewSegment ? nRow - 1 : nRow - 2;
    const QPX::QpxReference2DC* poProfile = oModel.m_pCenterLine->GetVerticalAlignment();
    const GMP::SegmentC* poBefore =
        nBefore >= 0 && poProfile != nullptr ? poProfile->GetSegment(static_cast<std::uint16_t>(nBefore)) : nullptr;
    return poBefore != nullptr ? ToGrade(poBefore->GetEndDirection()) : MAT::HALF_PI;
}

void VtElementControllerC::OnActivate()
{
    // The dialog is made on the first activation only, so coming back from an inverse or a
    // measurement finds the typed values still there.
    if (m_poDialog == nullptr) {
        m_poDialog =
            AddDialog(DLG_Element, std::make_unique<VtElementDialogC>(*GetKVEModel(), *this, m_strTitle), true);
        SetupKeys(VtElementDialogC::PG_Input);
    }
    SetActiveDialog(DLG_Element);
    MapViewControllerC::OnActivate();
}

// Sets the function keys for the page given by id, which need not be the active one yet. It must
// run again whenever the page, the method or the grade format changes, as each of them affects a
// key.
void VtElementControllerC::SetupKeys(int nPage)
{
    SetKey(FK_F1, K_PI_ENTER);
    const bool bPercent = GetKVEModel()->GetConfigModel()->m_nGradeFormat == ConfigModelC::GF_Percent;
    SetKey(FK_ShiftF5, bPercent ? K_VT_PERCENT : K_VT_RATIO, [this] { ToggleGradeFormat(); });
    VtElementPageC* poInput = GetInputPage();
    // Details always contain grades; the input page has them only if its method does. Before the
    // method line exists the key stays masked.
    const bool bGrades = nPage == VtElementDialogC::PG_Details ||
                         (poInput != nullptr && nPage == VtElementDialogC::PG_Input &&
                          poInput->GetValueLine(VtElementPageC::LN_Method) != nullptr &&
                          HasGrades(GetInputLines(poInput->GetValueLine(VtElementPageC::LN_Method)->GetSelectedId())));
    if (!bGrades)
        MaskKey(FK_ShiftF5);
    // The keys that change input have no use on the details and the map. The map is also redrawn
    // here, so it shows the current copy when opened.
    if (nPage != VtElementDialogC::PG_Input) {
        MaskKeys(FK_F2, FK_F5);
        MaskKey(FK_ShiftF4);
        if (nPage == VtElementDialogC::PG_Map) {
            RequestRedraw();
            UpdateMap();
        }
        return;
    }
    SetKey(FK_F2, K_PI_INVERSE);
    SetKey(FK_F3, K_PI_LAST_INVERSE);
    SetKey(FK_F4, K_PI_FROM_JOB);
    SetKey(FK_F5, K_PI_MEASURE);
    SetKey(FK_ShiftF4, K_PI_RESET, [this] { Reset(); });
}

// Changes the format in the shared configuration, not in the page. Listeners are told through the
// change subject, and the pages convert their lines in OnConfigChanged.
void VtElementControllerC::ToggleGradeFormat()
{
    ConfigModelC& oConfig = *GetKVEModel()->GetConfigModel();
    oConfig.m_nGradeFormat =
        oConfig.m_nGradeFormat == ConfigModelC::GF_Percent ? ConfigModelC::GF_Ratio : ConfigModelC::GF_Percent;
    oConfig.SetModified();
    oConfig.GetChangeSubject().Notify(ConfigModelC::EV_GradeFormat);
    // The label of the toggle key depends on the format, so the keys are set again.
    if (m_poDialog != nullptr)
        SetupKeys(m_poDialog->GetActivePageId());
}

namespace {

/// Whether a K value is the one the copy holds. A typed K that differs at all is another parabola, even on the same end
/// point; only the last digits that the per cent display loses are the same K.
bool IsSameTypedK(double dCopy, double dTyped)
{
    // The limit grows with K: for 2500 it is 2.5e-9, and for values below 1 it stays at 1e-12.
    return std::fabs(dCopy - dTyped) <= 1e-12 * std::max(1.0, std::fabs(dCopy));
}

/// Whether a result gives the element that the copy already is: the same end, and the same sense and radius of an
/// arc or K value of a parabola (bTypedK: the K was typed, not computed from grades).
bool IsSameElement(const GMP::SegmentC& oCopy, const VtResultC& oResult, bool bTypedK)
{
    const auto fnNear = [](double dCopy, double dResult) {
        return !CTT::IsGreaterEqual(std::fabs(dCopy - dResult), CHANGE_TOLERANCE);
    };
    // An empty copy never matches, so the first result is always built. The start needs no
    // comparison, since ReadInput takes it from the copy itself.
    if (oCopy.IsEmpty() || !fnNear(oCopy.GetToPoint().GetX(), oResult.oEnd.GetX()) ||
        !fnNear(oCopy.GetToPoint().GetY(), oResult.oEnd.GetY()))
        return false;
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(&oCopy);
    const auto* poParabola = dynamic_cast<const GMP::Parabola2C*>(&oCopy);
    // K computed again from the same grades differs in its last digits only.
    if (poParabola != nullptr && oResult.bByIntersection)
        return fnNear(poParabola->GetPIPoint().GetX(), oResult.oPI.GetX()) &&
               fnNear(poParabola->GetPIPoint().GetY(), oResult.oPI.GetY());
    // For a straight the same end is enough; an arc must also agree in sense and radius, a
    // parabola in K.
    return (poArc == nullptr && poParabola == nullptr) ||
           (poArc != nullptr && poArc->IsClockwise() == oResult.bCrest &&
            fnNear(std::fabs(poArc->GetRadius()), oResult.dRadius)) ||
           (poParabola != nullptr &&
            (bTypedK ? IsSameTypedK(poParabola->GetK(), oResult.dK) : fnNear(poParabola->GetK(), oResult.dK)));
}

} // namespace

// Collects the lines of the page in the units of the computation: X from the horizontal start,
// grades as angles, K per unit of slope.
VtInputC VtElementControllerC::ReadInput(VtElementPageC& oPage, int nMethod) const
{
    const KVEditorModelC& oModel = *GetKVEModel();
    // An empty line reads as zero. ComputeElement has already made sure that the lines of the
    // method are filled, so such a zero stands only for a line that the method does not ask for.
    const auto fnValue = [&](int nId) {
        GUI::ComboLineCtrlC* poLine = oPage.GetValueLine(nId);
        return poLine->IsEmpty() ? 0.0 : poLine->GetValue();
    };
    // A chainage of 1150 with a horizontal start of 1000 becomes X = 150, the same scale as the
    // start point.
    const auto fnX = [&](int nId) {
        return static_cast<ChainageComboLineC*>(oPage.GetValueLine(nId))->GetChainage() - oModel.m_dHzStartChainage;
    };
    const GMP::Point3DC oStart = GetStartPoint();
    VtInputC oInput;
    oInput.nMethod = nMethod;
    oInput.dStartX = oStart.GetX();
    oInput.dStartHeight = oStart.GetY();
    oInput.dLength = fnValue(VtElementPageC::LN_Length);
    oInput.dEndX = fnX(VtElementPageC::LN_EndChainage);
    oInput.dEndHeight = fnValue(VtElementPageC::LN_EndHeight);
    // The copy has its geometry type even while empty, so it tells which of the two grade lines
    // holds the incoming grade.
    const bool bStraight = oModel.m_pSegmentCopy->GetGeometryType() == GMP::GeometryBaseC::GT_LineSegment;
    const auto fnGrade = [&](int nId) { return oPage.GetValueLine(nId)->IsEmpty() ? 0.0 : oPage.GetGrade(nId); };
    oInput.dGrade = fnGrade(bStraight ? VtElementPageC::LN_Grade : VtElementPageC::LN_GradeIn);
    oInput.dGradeOut = fnGrade(VtElementPageC::LN_GradeOut);
    oInput.dRadius = fnValue(VtElementPageC::LN_Radius);
    oInput.bCrest = oPage.GetValueLine(VtElementPageC::LN_Sense)->GetSelectedId() == VS_Crest;
    // Undoes the display unit: 25 per percent is computed as 2500.
    oInput.dKValue = fnValue(VtElementPageC::LN_KValue) * (oPage.GetKValueMode() == 2 ? K_PER_PERCENT : 1.0);
    oInput.dPIX = fnX(VtElementPageC::LN_PIChainage);
    oInput.dPIHeight = fnValue(VtElementPageC::LN_PIHeight);
    return oInput;
}

// Shows the reason, puts the focus on the line to correct and returns false, so the caller can
// pass the result straight on. Any code other than an end too close to the start is reported as
// equal grades.
bool VtElementControllerC::RefuseInput(VtElementPageC& oPage, int eCode) const
{
    if (eCode == VtResultC::VR_NotBeyondStart) {
        GUI::ShowMessage(GUI::MK_Warning, MSG_ChainageRefused,
                         UTL::Format(M_END_TOO_CLOSE, UTL::FormatWithUnit(UTL::Q_Distance, LEAST_ELEMENT_LENGTH)));
        oPage.SetFocus(oPage.GetValueLine(VtElementPageC::LN_EndChainage));
        return false;
    }
    // Equal grades in and out: the arc or parabola has nothing to bend through.
    const bool bArc = dynamic_cast<const GMP::CircularArcC*>(GetKVEModel()->m_pSegmentCopy.get()) != nullptr;
    GUI::ShowMessage(GUI::MK_Warning, bArc ? MSG_VtCurveGrades : MSG_VtParabolaGrades,
                     StringC(bArc ? M_VT_CURVE_GRADES : M_VT_PARABOLA_GRADES));
    oPage.SetFocus(oPage.GetValueLine(VtElementPageC::LN_GradeOut));
    return false;
}

// Computes the element from the input lines and puts it into the copy. A result of true means that
// nothing was refused, not that an element exists: it also covers inputs still empty and an
// unchanged result. The argument 0 stands for the selected method; OnCtrlEvent passes the old one
// while the line already shows the new.
bool VtElementControllerC::ComputeElement(int nGiven)
{
    KVEditorModelC& oModel = *GetKVEModel();
    VtElementPageC* poPage = GetInputPage();
    if (poPage == nullptr || !oModel.m_pSegmentCopy)
        return false;
    const int nMethod = nGiven != 0 ? nGiven : poPage->GetValueLine(VtElementPageC::LN_Method)->GetSelectedId();
    // With an input still empty nothing is computed, and the copy stays as it is.
    for (const int nId : GetInputLines(nMethod))
        if (nId != VtElementPageC::LN_Sense && poPage->GetValueLine(nId)->IsEmpty())
            return true;
    // Chainages have a check of their own, made only for those the method uses; a leftover entry
    // in a line not on the page must not block the computation.
    for (const int nId : {VtElementPageC::LN_PIChainage, VtElementPageC::LN_EndChainage}) {
        const std::vector<int> aLines = GetInputLines(nMethod);
        if (std::ranges::find(aLines, nId) == aLines.end())
            continue;
        if (static_cast<ChainageComboLineC*>(poPage->GetValueLine(nId))->CheckInput() != GUI::CHECK_Good) {
            poPage->SetFocus(poPage->GetValueLine(nId));
            return false;
        }
    }
    // Only the K method has a typed K. K values from other methods are compared with the wider
    // tolerance, as computing them again changes their last digits.
    const VtResultC oResult = Compute(ReadInput(*poPage, nMethod));
    if (oResult.eCode != VtResultC::VR_Ok)
        return RefuseInput(*poPage, oResult.eCode);
    // The same element again changes nothing.
    if (IsSameElement(*oModel.m_pSegmentCopy, oResult, nMethod == VM_KLengthHeight))
        return true;
    // Keeps the old segment alive while Build replaces the copy, so that it can be put back below.
    const GMP::SegmentPtrC spBefore = oModel.m_pSegmentCopy;
    // A failed build resets the copy instead of leaving the old element beside inputs that no
    // longer describe it.
    if (const int nCode = Build(oResult); nCode != 0) {
        oModel.ResetSegmentCopy();
        oModel.HandleReadError(nCode, GetErrorText());
        return false;
    }
    // An element that the design file would leave out is none.
    if (const double dLength = oModel.m_pSegmentCopy->GetLength();
        !(std::isfinite(dLength) && CTT::IsGreaterEqual(dLength, LEAST_ELEMENT_LENGTH))) {
        // Here the element was built but is too short, so the earlier one returns. The message
        // shows the length with four decimals, or a value just under the limit could look equal to
        // it.
        oModel.m_pSegmentCopy = spBefore;
        GUI::ShowMessage(GUI::MK_Warning, MSG_TooShort,
                         UTL::Format(M_TOO_SHORT, UTL::FormatWithUnit(UTL::Q_Distance, dLength, 4),
                                     UTL::FormatWithUnit(UTL::Q_Distance, LEAST_ELEMENT_LENGTH)));
        return false;
    }
    oModel.m_bCopyComputed = true;
    RequestRedraw();
    return true;
}

// Accepts the element. On the input page the page check runs; from details or map the element is
// computed directly, and a refusal leads back to the input page, where the line to correct is.
void VtElementControllerC::OnF1Pressed()
{
    KVEditorModelC& oModel = *GetKVEModel();
    VtElementPageC* poPage = GetInputPage();
    if (poPage == nullptr || !oModel.m_pSegmentCopy)
        return;
    if (m_poDialog->GetActivePageId() == VtElementDialogC::PG_Input) {
        if (!poPage->Check())
            return;
    } else if (!ComputeElement()) {
        m_poDialog->SetActivePage(m_poDialog->GetPageIndex(VtElementDialogC::PG_Input));
        return;
    }
    // Nothing typed is no element.
    if (oModel.m_pSegmentCopy->IsEmpty()) {
        // ComputeElement accepts empty inputs, so an empty copy can get this far and has to be
        // stopped here.
        GUI::ShowMessage(GUI::MK_Warning, MSG_EmptyValue, StringC(M_NOTHING_COMPUTED));
        return;
    }
    if (!oModel.ConfirmElementEnd())
        return;
    // Cleared before closing, or CanClose would ask about changes that have just been accepted.
    m_bModified = false;
    Close(EC_KEY_CONT);
}

void VtElementControllerC::OnF2Pressed()
{
    // The controller is made on first use and kept, so a later F2 opens the same one again.
    if (GetController(CTL_Inverse) == nullptr)
        AddController(CTL_Inverse, std::make_unique<KVE_COG::InverseControllerC>());
    SetActiveController(CTL_Inverse);
}

void VtElementControllerC::OnF3Pressed()
{
    if (GetController(CTL_LastInverse) == nullptr)
        AddController(CTL_LastInverse, std::make_unique<KVE_COG::LastInverseControllerC>());
    VtElementPageC* poPage = GetInputPage();
    // The distance column is offered only if the focused line can take a distance.
    const bool bDistance = poPage != nullptr && poPage->GetFocusedLine() != nullptr &&
                           poPage->GetFocusedLine()->GetInputKind() == GUI::IC_Distance;
    GetController<KVE_COG::LastInverseControllerC>(CTL_LastInverse)->ShowDistanceColumn(bDistance);
    SetActiveController(CTL_LastInverse);
}

void VtElementControllerC::OnF4Pressed()
{
    VtElementPageC* poPage = GetInputPage();
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    // A job point can give nothing but a height here, so without an open job or a fitting line the
    // key does nothing.
    if (poPage == nullptr || !oJob.IsOpen() || GetHeightLine(poPage->GetFocusId()) == 0)
        return;
    RunController(CTL_DataManagement, std::make_unique<QAF::DataManagementControllerC>(oJob));
}

// Takes over what a closed helper has delivered. The measurement is asked first, as it recognises
// its own controllers; job points and measurements give a height, the inverses distances and
// grades.
void VtElementControllerC::OnControllerClosed(int nId, int nExitCode)
{
    VtElementPageC* poPage = GetInputPage();
    if (poPage == nullptr)
        return;
    ODM::PointRefC oMeasured;
    if (m_oMeasurement.OnControllerClosed(nId, nExitCode, oMeasured)) {
        TakeHeight(oMeasured);
        return;
    }
    if (nId == CTL_DataManagement) {
        if (nExitCode != EC_KEY_CONT)
            return;
        if (const auto* poPoints = GetController<QAF::DataManagementControllerC>(CTL_DataManagement))
            TakeHeight(poPoints->GetSelectedPointRef());
        return;
    }
    // The inverse gives distances and grades to the lines of the element.
    if (nId == CTL_Inverse && nExitCode != EC_KEY_ESC) {
        const KVE_COG::InverseModelC& oInverse =
            GetController<KVE_COG::InverseControllerC>(CTL_Inverse)->GetInverseModel();
        // Parts that are missing go in as the null value. A vertical inverse has a distance but no
        // usable grade.
        poPage->SetMeasuredValue(GetNullValue(), oInverse.m_bHorizValid ? oInverse.m_dHorizDist : GetNullValue(),
                                 oInverse.m_bHorizValid && !oInverse.m_bVertical ? oInverse.m_dGrade : GetNullValue());
    } else if (nId == CTL_LastInverse && nExitCode == EC_KEY_CONT) {
        const KVE_COG::LastInverseModelC& oLast =
            GetController<KVE_COG::LastInverseControllerC>(CTL_LastInverse)->GetLastInverseModel();
        poPage->SetMeasuredValue(GetNullValue(), oLast.m_bHasDistance ? oLast.m_dHorizDist : GetNullValue(),
                                 GetNullValue());
    }
    // Only a value that really reached a line makes the element count as changed.
    if (poPage->IsValueChanged())
        m_bModified = true;
}

void VtElementControllerC::OnF5Pressed()
{
    VtElementPageC* poPage = GetInputPage();
    if (poPage != nullptr && GetHeightLine(poPage->GetFocusId()) != 0)
        m_oMeasurement.Start();
}

// Writes the height of a point into the focused line. A null point, a focus elsewhere or a height
// that cannot be read leaves the line as it was.
void VtElementControllerC::TakeHeight(const ODM::PointRefC& oPoint)
{
    VtElementPageC* poPage = GetInputPage();
    const int nLine = poPage != nullptr ? GetHeightLine(poPage->GetFocusId()) : 0;
    if (oPoint.IsNull() || nLine == 0)
        return;
    double dHeight = 0.0;
    if (!GetKVEModel()->ReadChosenHeight(oPoint, dHeight))
        return;
    poPage->GetValueLine(nLine)->SetValue(dHeight);
    // Page and controller are both marked, as after typing, so that closing asks about the change.
    poPage->SetValueChanged(true);
    m_bModified = true;
}

bool VtElementControllerC::CanClose(bool bAsked)
{
    // Asks only if the closing is to be confirmed and something has changed; the answer then
    // decides.
    return !bAsked || !m_bModified || GetKVEModel()->AskYesNo();
}

void VtElementControllerC::Reset()
{
    KVEditorModelC& oModel = *GetKVEModel();
    // If the copy cannot be reset, the typed values stay too, so page and model do not drift
    // apart.
    if (!VERIFY(oModel.ResetSegmentCopy() == 0))
        return;
    oModel.m_bCopyComputed = false;
    m_bModified = false;
    if (VtElementPageC* poPage = GetInputPage()) {
        // The method is not in the table and the sense is skipped, so both choices survive a
        // reset.
        for (const LineDefC& oDef : LINES)
            if (oDef.nId != VtElementPageC::LN_Sense)
                poPage->GetValueLine(oDef.nId)->SetEmpty();
        // Runs after the clearing, because the input page fills only empty lines; the start and
        // the grade of the element before appear again.
        poPage->ShowValues();
    }
    RequestRedraw();
}

} // namespace KVE
