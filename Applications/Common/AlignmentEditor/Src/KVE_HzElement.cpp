/*
 * Runs the editor for one horizontal alignment element, a straight, an arc or a transition curve,
 * with an input page, a details page and a map. The controller offers computation methods and
 * their lines, the input page shows them, and ApplyInput turns what was typed into a new segment
 * copy in the shared model. The details page and the map read that model and hold no element of
 * their own. Two flags steer the flow: the page's value flag says that something has yet to be
 * computed, the controller's modified flag that closing has to ask first. Changing the method,
 * passing the page check and pressing F1 each go through ApplyInput, so a refused element does not
 * stay in the model.
 */
#include "KVE_HzElement.hpp"

#include "CTT_Compare.hpp"
#include "GMP_CircularArc.hpp"
#include "GMP_TransitionCurve.hpp"
#include "GUI_Config.hpp"
#include "GUI_Message.hpp"
#include "Inverse/KVE_COG_InverseGUI.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "KVE_SegmentList.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "MAT_Angle.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVE {
namespace {

constexpr int ID_METHOD = 100;
constexpr int DLG_Element = 1;

bool IsNorthFirst()
{
    return GUI::ConfigC::Get().eCoordinateOrder == GUI::CO_NorthEast;
}

// The same number serves as the limit for coordinates, lengths, radii and the difference of the
// start directions.
constexpr double CHANGE_TOLERANCE = 0.0001;
/// Enough to tell a length under the shortest element from the shortest.
constexpr int LENGTH_DECIMALS = 4;
constexpr int PARAMETER_DECIMALS = 6;

// Undefined, infinite and zero radii all count as straight, so code that divides by or compares a
// radius can ask here first.
bool IsStraightEnd(double dRadius)
{
    return IsUndefined(dRadius) || !std::isfinite(dRadius) || dRadius == 0.0;
}

/// Whether a new computation gives the element that the copy already is: the same kind and sense, and ends,
/// radii, length and start direction within 0.1 mm.
bool IsSameElement(const GMP::SegmentC& oOld, const GMP::SegmentC& oNew)
{
    // An empty segment equals nothing, not even another empty one, so the first element computed
    // into an empty copy counts as a change.
    if (oOld.IsEmpty() || oNew.IsEmpty() || oOld.GetGeometryType() != oNew.GetGeometryType())
        return false;
    const auto fnNear = [](double dOld, double dNew) {
        // A difference that reaches the tolerance is already a change; only smaller ones pass as
        // equal.
        return !CTT::IsGreaterEqual(std::fabs(dOld - dNew), CHANGE_TOLERANCE);
    };
    const auto fnRadius = [&fnNear](double dOld, double dNew) {
        // A straight end must not enter the subtraction, as an undefined or infinite value gives
        // no usable difference. Two straight ends match even if one is stored as 0 and the other
        // as infinite, while 300 against a straight end does not match. Radii keep their sign
        // here, so 300 and -300 differ by 600 and an arc that turns the other way is a change.
        return IsStraightEnd(dOld) || IsStraightEnd(dNew) ? IsStraightEnd(dOld) == IsStraightEnd(dNew)
                                                          : fnNear(dOld, dNew);
    };
    // Spirals of one geometry type can still differ in subtype and sense. These are compared on
    // their own because a straight end carries no sign that would tell the sense.
    const auto* poOldSpiral = dynamic_cast<const GMP::TransitionCurveC*>(&oOld);
    const auto* poNewSpiral = dynamic_cast<const GMP::TransitionCurveC*>(&oNew);
    if (poOldSpiral != nullptr && poNewSpiral != nullptr &&
        (poOldSpiral->GetSpiralSubType() != poNewSpiral->GetSpiralSubType() ||
         poOldSpiral->IsClockwise() != poNewSpiral->IsClockwise()))
        return false;
    return fnNear(oOld.GetToPoint().GetX(), oNew.GetToPoint().GetX()) &&
           fnNear(oOld.GetToPoint().GetY(), oNew.GetToPoint().GetY()) && fnNear(oOld.GetLength(), oNew.GetLength()) &&
           fnNear(MAT::AngleDifference(oOld.GetStartDirection(), oNew.GetStartDirection()), 0.0) &&
           fnRadius(oOld.GetStartRadius(), oNew.GetStartRadius()) && fnRadius(oOld.GetEndRadius(), oNew.GetEndRadius());
}

/// A radius for the surveyor: its magnitude, or nothing for a straight end.
double ShownRadius(double dRadius)
{
    // The sign is dropped because the turn line tells the side: -250 is shown as 250.
    return IsStraightEnd(dRadius) ? GetNullValue() : std::fabs(dRadius);
}

} // namespace

HzElementInputPageC::HzElementInputPageC(KVEditorModelC& oModel, HzElementControllerC& oController)
    : ElementPageAbstractC(oModel), m_oController(oController)
{
    SetHelpId(oController.GetHelpId());
}

// The order matters: AddChainageLine hands the start chainage line to the lines it makes, and
// Rebuild reads the selected method, so both controls must exist before Rebuild runs.
void HzElementInputPageC::CreateCtrls()
{
    m_poStartChainage = &Add<ChainageComboLineC>(GUI::NO_ID, GetKVEModel(), StringC(P_START_CHAINAGE));
    m_poStartChainage->ReadOnly();
    const bool bNorthFirst = IsNorthFirst();
    m_poStartFirst = &AddOutput(GUI::IC_Distance, bNorthFirst ? P_START_NORTH : P_START_EAST);
    m_poStartSecond = &AddOutput(GUI::IC_Distance, bNorthFirst ? P_START_EAST : P_START_NORTH);
    m_poMethod = &AddChoice(ID_METHOD, P_METHOD, m_oController.GetMethods());
    // A remembered method that this element does not offer gives way to the first that it does.
    if (!m_poMethod->SetSelectedId(m_oController.GetMethodMemory()))
        m_oController.GetMethodMemory() = m_poMethod->GetSelectedId();
    SetExcludedLines(m_poStartChainage);
    Rebuild();
}

// Swaps the lines of one method for those of the selected one. The controller's AddMethodLines
// calls back into AddValueLine, AddChainageLine and AddChoiceLine, which enter each new line in
// m_apoMethodCtrls so that the next Rebuild can remove it.
void HzElementInputPageC::Rebuild()
{
    for (GUI::BaseCtrlC* poCtrl : m_apoMethodCtrls)
        DeleteCtrl(poCtrl);
    // The list must be emptied before new lines come in, as GetValueLine walks it and would
    // otherwise meet pointers to deleted controls.
    m_apoMethodCtrls.clear();
    m_oController.AddMethodLines(*this, m_poMethod->GetSelectedId());
}

// A change sets two flags with different jobs: without the page's value flag ApplyInput returns at
// once and computes nothing, and without the controller's modified flag CanClose lets the dialog
// go without a question.
GUI::ComboLineCtrlC& HzElementInputPageC::AddValueLine(int nId, GUI::InputKindT eKind, const StringC& strLabel)
{
    GUI::ComboLineCtrlC& oLine = AddLine(nId, eKind, strLabel);
    oLine.OnChange([this] {
        SetValueChanged(true);
        m_oController.SetModified();
    });
    m_apoMethodCtrls.push_back(&oLine);
    return oLine;
}

// Takes the start chainage line along as a reference for the new line, so it can only be called
// once CreateCtrls has made that line.
ChainageComboLineC& HzElementInputPageC::AddChainageLine(int nId, const StringC& strLabel)
{
    ChainageComboLineC& oLine = Add<ChainageComboLineC>(nId, GetKVEModel(), strLabel, m_poStartChainage);
    oLine.OnChange([this] {
        SetValueChanged(true);
        m_oController.SetModified();
    });
    m_apoMethodCtrls.push_back(&oLine);
    return oLine;
}

GUI::ComboLineCtrlC& HzElementInputPageC::AddChoiceLine(int nId, const StringC& strLabel,
                                                        const std::vector<GUI::ChoiceC>& aItems)
{
    GUI::ComboLineCtrlC& oLine = AddChoice(nId, strLabel, aItems);
    oLine.OnChange([this] {
        SetValueChanged(true);
        m_oController.SetModified();
    });
    m_apoMethodCtrls.push_back(&oLine);
    return oLine;
}

// Finds lines of the current method only. The result is null for an id that this method does not
// use and for a control that is no combo line, so callers that pass ids of optional lines have to
// test it.
GUI::ComboLineCtrlC* HzElementInputPageC::GetValueLine(int nId) const
{
    for (GUI::BaseCtrlC* poCtrl : m_apoMethodCtrls)
        if (poCtrl->GetId() == nId)
            return dynamic_cast<GUI::ComboLineCtrlC*>(poCtrl);
    return nullptr;
}

void HzElementInputPageC::UpdateFromModel()
{
    const GMP::Point3DC oStart = m_oController.GetStartPoint();
    m_poStartChainage->SetChainage(m_oController.GetStartChainage());
    const bool bNorthFirst = IsNorthFirst();
    // X is east and Y is north. The order has to agree with the labels that CreateCtrls chose from
    // the same setting.
    m_poStartFirst->SetValue(bNorthFirst ? oStart.GetY() : oStart.GetX());
    m_poStartSecond->SetValue(bNorthFirst ? oStart.GetX() : oStart.GetY());
}

// Computes quietly once the base check is passed. Lines still empty do not hold the user here,
// because ApplyInput reports incomplete input as good in quiet mode; only values that give no
// valid element are refused.
GUI::CheckResultC HzElementInputPageC::CheckCtrls()
{
    if (const GUI::CheckResultC oCheck = ElementPageAbstractC::CheckCtrls(); !oCheck.IsGood())
        return oCheck;
    if (!m_oController.ApplyInput(true))
        return {GUI::CHECK_Refused, GetFocus()};
    return {};
}

// F4 and F5 fill a pair of coordinate lines, so they are offered only while the focus is on a line
// for which the controller knows such a pair. The two ids are not used here; GetPointLines just
// needs somewhere to put them.
void HzElementInputPageC::OnFocusChanged(int nCtrlId)
{
    ElementPageAbstractC::OnFocusChanged(nCtrlId);
    int nNorth = 0;
    int nEast = 0;
    for (const int nKey : {FK_F4, FK_F5}) {
        if (m_oController.GetPointLines(nCtrlId, nNorth, nEast))
            RemoveKey(nKey);
        else
            MaskKey(nKey);
    }
}

void HzElementInputPageC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    if (nCtrlId != ID_METHOD || nEvent != GUI::CE_ChoiceChanged)
        return;
    // The new method starts from what the lines of the old one give; what they refuse keeps the old method.
    if (!m_oController.ApplyInput(true, m_oController.GetMethodMemory())) {
        // The choice control already shows the new method at this point, while the memory still
        // holds the old one, so the old selection can be put back from there.
        m_poMethod->SetSelectedId(m_oController.GetMethodMemory());
        return;
    }
    // The memory may change only after ApplyInput, which was told to compute with the old method.
    // Rebuild comes last for the same reason: the old lines must exist until their values have
    // been read.
    m_oController.GetMethodMemory() = m_poMethod->GetSelectedId();
    if (ConfigModelC* poConfig = GetKVEModel()->GetConfigModel())
        poConfig->SetModified();
    Rebuild();
}

HzElementDetailsPageC::HzElementDetailsPageC(KVEditorModelC& oModel) : ElementPageAbstractC(oModel) {}

// The table must stay in the order of the DL_ constants, since the other methods use these as
// indexes into m_apoLines. A line inserted in one place but not in the other would put every later
// value under the wrong label.
void HzElementDetailsPageC::CreateCtrls()
{
    const bool bNorthFirst = IsNorthFirst();
    const std::pair<GUI::InputKindT, const UTL::TextC*> aLines[] = {
        {GUI::IC_Chainage, &P_START_CHAINAGE},
        {GUI::IC_Distance, bNorthFirst ? &P_START_NORTH : &P_START_EAST},
        {GUI::IC_Distance, bNorthFirst ? &P_START_EAST : &P_START_NORTH},
        {GUI::IC_Direction, &P_START_DIRECTION},
        {GUI::IC_String, &P_TURN},
        {GUI::IC_String, &P_SPIRAL_TYPE},
        {GUI::IC_Distance, &P_START_RADIUS},
        {GUI::IC_Distance, &P_LENGTH},
        {GUI::IC_Distance, &P_END_RADIUS},
        {GUI::IC_Angle, &P_DEFLECTION},
        {GUI::IC_Distance, &P_PARAMETER},
        {GUI::IC_Distance, bNorthFirst ? &P_CENTRE_NORTH : &P_CENTRE_EAST},
        {GUI::IC_Distance, bNorthFirst ? &P_CENTRE_EAST : &P_CENTRE_NORTH},
        {GUI::IC_Direction, &P_END_DIRECTION},
        {GUI::IC_Chainage, &P_END_CHAINAGE},
        {GUI::IC_Distance, bNorthFirst ? &P_END_NORTH : &P_END_EAST},
        {GUI::IC_Distance, bNorthFirst ? &P_END_EAST : &P_END_NORTH},
    };
    for (const auto& [eKind, poLabel] : aLines)
        m_apoLines.push_back(&AddOutput(eKind, *poLabel));
    m_apoLines[DL_Parameter]->Decimals(PARAMETER_DECIMALS);
}

// Sets the lines that depend on the kind of curve: a straight shows none of them, an arc only its
// turn, a spiral its turn and type, and a full clothoid its parameter as well. Expects a copy that
// is not empty.
void HzElementDetailsPageC::ShowCurveLines(const GMP::SegmentC& oCopy)
{
    const auto* poSpiral = dynamic_cast<const GMP::TransitionCurveC*>(&oCopy);
    const bool bCurve = oCopy.GetGeometryType() != GMP::GeometryBaseC::GT_LineSegment;
    m_apoLines[DL_Turn]->SetVisible(bCurve);
    m_apoLines[DL_SpiralType]->SetVisible(poSpiral != nullptr);
    // Hidden first and shown again only at the end, so that each early return leaves the parameter
    // hidden.
    m_apoLines[DL_Parameter]->SetVisible(false);
    if (!bCurve)
        return;
    // A spiral is asked for its sense because its start may be straight and have no signed radius.
    // For an arc a positive start radius means clockwise, which is a turn to the right.
    const bool bClockwise = poSpiral != nullptr ? poSpiral->IsClockwise() : oCopy.GetStartRadius() > 0.0;
    m_apoLines[DL_Turn]->SetString(StringC(bClockwise ? V_RIGHT : V_LEFT));
    if (poSpiral == nullptr)
        return;
    const auto eSubType = poSpiral->GetSpiralSubType();
    const bool bFull =
        eSubType == GMP::TransitionCurveC::ST_FullEntry || eSubType == GMP::TransitionCurveC::ST_FullExit;
    m_apoLines[DL_SpiralType]->SetString(StringC(!bFull                                            ? P_PARTIAL
                                                 : eSubType == GMP::TransitionCurveC::ST_FullEntry ? V_ENTRY
                                                                                                   : V_EXIT));
    // A clothoid's parameter: A² = R L, with R the radius at its curve end.
    if (bFull && oCopy.GetGeometryType() == GMP::GeometryBaseC::GT_ClothoidSegment) {
        // A full entry begins straight and reaches its curve radius at the end; a full exit has it
        // at the start. The magnitude is used because a left curve's radius can be negative and
        // the root needs a positive product. With a radius of -400 and a length of 100 the product
        // is 40000 and the parameter 200.
        const double dRadius =
            eSubType == GMP::TransitionCurveC::ST_FullEntry ? oCopy.GetEndRadius() : oCopy.GetStartRadius();
        m_apoLines[DL_Parameter]->SetValue(std::sqrt(std::fabs(dRadius) * oCopy.GetLength()));
        m_apoLines[DL_Parameter]->SetVisible(true);
    }
}

// Decides by the type of the copy, even an empty one, whether the arc lines are visible. An empty
// arc therefore shows the lines without values, and the return before GetCentre keeps an element
// without geometry from being asked for one.
void HzElementDetailsPageC::ShowArcLines(const GMP::SegmentC& oCopy)
{
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(&oCopy);
    for (const LineE eLine : {DL_Deflection, DL_CentreFirst, DL_CentreSecond})
        m_apoLines[eLine]->SetVisible(poArc != nullptr);
    if (poArc == nullptr || poArc->IsEmpty())
        return;
    const GMP::Point3DC oCentre = poArc->GetCentre();
    const bool bNorthFirst = IsNorthFirst();
    m_apoLines[DL_Deflection]->SetValue(poArc->GetCentralAngle());
    m_apoLines[DL_CentreFirst]->SetValue(bNorthFirst ? oCentre.GetY() : oCentre.GetX());
    m_apoLines[DL_CentreSecond]->SetValue(bNorthFirst ? oCentre.GetX() : oCentre.GetY());
}

// Fills the page in two stages. Start chainage and start point are known even for an empty copy,
// so they come first; everything that needs geometry follows after the test for an empty one.
void HzElementDetailsPageC::UpdateFromModel()
{
    KVEditorModelC& oModel = *GetKVEModel();
    // Emptying all lines first keeps values of an earlier element from staying behind when one of
    // the returns below is taken.
    for (GUI::ComboLineCtrlC* poLine : m_apoLines)
        poLine->SetEmpty();
    const GMP::SegmentC* poCopy = oModel.m_pSegmentCopy.get();
    if (poCopy == nullptr || oModel.m_poSegmentListIter == nullptr)
        return;
    const double dStart = oModel.m_poSegmentListIter->GetChainage(true);
    const bool bNorthFirst = IsNorthFirst();
    // An empty copy has no start point of its own, so the start kept in the model stands in, as in
    // GetStartPoint.
    const GMP::Point3DC& oFrom = poCopy->IsEmpty() ? oModel.m_oCopyStart : poCopy->GetFromPoint();
    m_apoLines[DL_StartChainage]->SetValue(oModel.GetEquationChainage(dStart));
    m_apoLines[DL_StartFirst]->SetValue(bNorthFirst ? oFrom.GetY() : oFrom.GetX());
    m_apoLines[DL_StartSecond]->SetValue(bNorthFirst ? oFrom.GetX() : oFrom.GetY());
    ShowArcLines(*poCopy);
    if (poCopy->IsEmpty())
        return;
    const GMP::Point3DC& oTo = poCopy->GetToPoint();
    m_apoLines[DL_StartDirection]->SetValue(MAT::ConvertAngle(poCopy->GetStartDirection()));
    ShowCurveLines(*poCopy);
    // A straight end has no radius to show.
    m_apoLines[DL_StartRadius]->SetVisible(!IsStraightEnd(poCopy->GetStartRadius()));
    m_apoLines[DL_StartRadius]->SetValue(ShownRadius(poCopy->GetStartRadius()));
    m_apoLines[DL_Length]->SetValue(poCopy->GetLength());
    m_apoLines[DL_EndRadius]->SetVisible(!IsStraightEnd(poCopy->GetEndRadius()));
    m_apoLines[DL_EndRadius]->SetValue(ShownRadius(poCopy->GetEndRadius()));
    m_apoLines[DL_EndDirection]->SetValue(MAT::ConvertAngle(poCopy->GetEndDirection()));
    // The length is added to the plain chainage and the sum is then converted. Adding it to the
    // converted start value would ignore any chainage equation that lies within the element.
    m_apoLines[DL_EndChainage]->SetValue(oModel.GetEquationChainage(dStart + poCopy->GetLength()));
    m_apoLines[DL_EndFirst]->SetValue(bNorthFirst ? oTo.GetY() : oTo.GetX());
    m_apoLines[DL_EndSecond]->SetValue(bNorthFirst ? oTo.GetX() : oTo.GetY());
}

HzElementDialogC::HzElementDialogC(KVEditorModelC& oModel, HzElementControllerC& oController, const StringC& strTitle)
    : TabbedDialogC(strTitle), m_oController(oController)
{
    m_poInput = AddPage(std::make_unique<HzElementInputPageC>(oModel, oController), T_INPUT, PG_Input);
    AddPage(std::make_unique<HzElementDetailsPageC>(oModel), T_DETAILS, PG_Details);
    m_poMap = AddPage(std::make_unique<MapViewDialogC>(false, oController, oModel), T_MAP, PG_Map);
}

// Each page has its own set of function keys, so they are set again on every change of page.
void HzElementDialogC::OnPageChanged(int nNewIndex, int /*nOldIndex*/)
{
    m_oController.SetupKeys(GetPageId(nNewIndex));
}

HzElementControllerC::HzElementControllerC(KVEditorModelC& oModel, const StringC& strTitle, int nHelpId)
    : MapViewControllerC(oModel), m_strTitle(strTitle), m_nHelpId(nHelpId)
{
}

// Null until OnActivate has created the dialog.
MapViewDialogC* HzElementControllerC::GetMapDialog()
{
    return m_poDialog ? m_poDialog->GetMapPage() : nullptr;
}

GMP::Point3DC HzElementControllerC::GetStartPoint() const
{
    const KVEditorModelC& oModel = *GetKVEModel();
    const GMP::SegmentC* poCopy = oModel.m_pSegmentCopy.get();
    return poCopy != nullptr && !poCopy->IsEmpty() ? poCopy->GetFromPoint() : oModel.m_oCopyStart;
}

// Gives the bearing that the element starts with. An existing element with geometry keeps its own;
// otherwise the end direction of the element before it is taken, and 0 if there is none.
double HzElementControllerC::GetStartBearing() const
{
    const KVEditorModelC& oModel = *GetKVEModel();
    if (oModel.m_pSegmentCopy && !oModel.m_pSegmentCopy->IsEmpty() && !oModel.m_bNewSegment)
        return MAT::ConvertAngle(oModel.m_pSegmentCopy->GetStartDirection());
    // A new element, or one that was inserted, goes on from the element before.
    if (oModel.m_poSegmentListIter == nullptr || oModel.m_poSegmentListIter->GetSelectedId() == 0 ||
        oModel.m_pCenterLine == nullptr)
        return 0.0;
    const int nRow = oModel.m_poSegmentListIter->GetSelectedId();
    // Rows count from 1 and segments from 0. For a new element with row 5 selected the segment
    // before is index 4, that of the selected row itself. An element already in the list but still
    // empty occupies row 5, index 4, so the one before is index 3. In row 1 this gives -1, which
    // the next statement turns into no segment.
    const int nBefore = oModel.m_bNewSegment ? nRow - 1 : nRow - 2;
    const GMP::SegmentC* poBefore =
        nBefore >= 0 ? oModel.m_pCenterLine->GetSegment(static_cast<std::uint16_t>(nBefore)) : nullptr;
    return poBefore != nullptr ? MAT::ConvertAngle(poBefore->GetEndDirection()) : 0.0;
}

double HzElementControllerC::GetStartChainage() const
{
    const KVEditorModelC& oModel = *GetKVEModel();
    return oModel.m_poSegmentListIter != nullptr ? oModel.m_poSegmentListIter->GetChainage(true)
                                                 : oModel.m_dHzStartChainage;
}

// The dialog is created on the first activation only and used again afterwards. Keys are set for
// the input page at that moment, as OnPageChanged serves later changes.
void HzElementControllerC::OnActivate()
{
    if (m_poDialog == nullptr) {
        m_poDialog =
            AddDialog(DLG_Element, std::make_unique<HzElementDialogC>(*GetKVEModel(), *this, m_strTitle), true);
        SetupKeys(HzElementDialogC::PG_Input);
    }
    SetActiveDialog(DLG_Element);
    MapViewControllerC::OnActivate();
}

void HzElementControllerC::SetEditorTitle(const StringC& strTitle)
{
    m_strTitle = strTitle;
    if (m_poDialog != nullptr)
        m_poDialog->SetTitle(strTitle);
}

// F1 works on every page, the other keys only on the input page. Coming back to that page sets
// them all again, because leaving it masked them.
void HzElementControllerC::SetupKeys(int nPage)
{
    SetKey(FK_F1, K_CONT);
    if (nPage != HzElementDialogC::PG_Input) {
        // The value keys serve the lines of the input page alone.
        MaskKeys(FK_F2, FK_F5);
        MaskKey(FK_ShiftF4);
        // The copy may have been recomputed since the map was last seen, so opening the page asks
        // for a redraw.
        if (nPage == HzElementDialogC::PG_Map) {
            RequestRedraw();
            UpdateMap();
        }
        return;
    }
    SetKey(FK_F2, KVE_COG::T_INVERSE);
    SetKey(FK_F3, KVE_COG::T_LAST_INVERSES);
    SetKey(FK_F4, K_FROM_JOB);
    SetKey(FK_F5, K_MEASURE);
    SetKey(FK_ShiftF4, K_RESET, [this] { Reset(); });
}

// Stops at the first line that is empty or not on the page. Setting m_bIncomplete lets ApplyInput
// tell input that is not finished from input that is wrong; in quiet mode the message and the move
// of the focus are left out.
bool HzElementControllerC::CheckFilled(HzElementInputPageC& oPage, const std::vector<int>& anIds)
{
    for (const int nId : anIds) {
        GUI::ComboLineCtrlC* poLine = oPage.GetValueLine(nId);
        if (poLine != nullptr && !poLine->IsEmpty())
            continue;
        m_bIncomplete = true;
        if (m_bQuiet)
            return false;
        GUI::ShowMessage(GUI::MK_Warning, MSG_EmptyValue, StringC(M_NOTHING_COMPUTED));
        if (poLine != nullptr)
            oPage.SetFocus(poLine);
        return false;
    }
    return true;
}

// The line nEndLine must be a chainage line of the current method, made by AddChainageLine. With a
// start at 1000 and an end at 1080 the length is 80; an end at 990 gives -10 and is refused. The
// message appears in quiet mode too, since a refused value is not incomplete input. The length is
// written even when the result is false.
bool HzElementControllerC::ReadLengthToEnd(HzElementInputPageC& oPage, int nEndLine, double& dLength) const
{
    auto* poEnd = dynamic_cast<ChainageComboLineC*>(oPage.GetValueLine(nEndLine));
    dLength = poEnd->GetChainage() - GetStartChainage();
    if (CTT::IsGreaterEqual(dLength, LEAST_ELEMENT_LENGTH))
        return true;
    GUI::ShowMessage(GUI::MK_Warning, MSG_ChainageRefused,
                     UTL::Format(M_END_TOO_CLOSE, UTL::FormatWithUnit(UTL::Q_Distance, LEAST_ELEMENT_LENGTH)));
    oPage.SetFocus(poEnd);
    return false;
}

// The finite test comes first so that a failed computation, which may give NaN or infinity, is
// never compared with the least length. A line id of 0 means that no single line is to blame and
// the focus stays where it is.
bool HzElementControllerC::CheckLength(HzElementInputPageC& oPage, double dLength, int nLine) const
{
    if (std::isfinite(dLength) && CTT::IsGreaterEqual(dLength, LEAST_ELEMENT_LENGTH))
        return true;
    // A length that is no number is said as none.
    const StringC strLength =
        std::isfinite(dLength) ? UTL::FormatWithUnit(UTL::Q_Distance, dLength, LENGTH_DECIMALS) : StringC("-----");
    GUI::ShowMessage(GUI::MK_Warning, MSG_TooShort,
                     UTL::Format(M_TOO_SHORT, strLength, UTL::FormatWithUnit(UTL::Q_Distance, LEAST_ELEMENT_LENGTH)));
    if (GUI::ComboLineCtrlC* poLine = nLine != 0 ? oPage.GetValueLine(nLine) : nullptr)
        oPage.SetFocus(poLine);
    return false;
}

// Computes the element from the lines of nMethod, or of the method shown if that is 0. True means
// that the caller may go on, which includes the cases where nothing was changed and, in quiet
// mode, where lines are still empty. False means that values were refused.
bool HzElementControllerC::ApplyInput(bool bQuiet, int nMethod)
{
    HzElementInputPageC* poPage = GetInputPage();
    KVEditorModelC& oModel = *GetKVEModel();
    if (poPage == nullptr || !oModel.m_pSegmentCopy || !poPage->IsValueChanged())
        return true;
    // Holds on to the old segment while ComputeElement works. Restoring and comparing below depend
    // on ComputeElement putting a new segment into the model; if it altered the existing one in
    // place, both pointers would show the same altered element.
    const GMP::SegmentPtrC spBefore = oModel.m_pSegmentCopy;
    m_bQuiet = bQuiet;
    m_bIncomplete = false;
    const bool bComputed = ComputeElement(*poPage, nMethod != 0 ? nMethod : poPage->GetMethodLine()->GetSelectedId());
    m_bQuiet = false;
    // Incomplete input returns before the value flag is cleared, so the next call tries again with
    // whatever has been added by then.
    if (!bComputed)
        return bQuiet && m_bIncomplete;
    // However it was given, an element that the design file would leave out is none.
    if (!oModel.m_pSegmentCopy->IsEmpty() && !CheckLength(*poPage, oModel.m_pSegmentCopy->GetLength())) {
        // The refused element is already in the model at this point and has to be taken out again,
        // or the details page and the map would show it.
        oModel.m_pSegmentCopy = spBefore;
        return false;
    }
    poPage->SetValueChanged(false);
    // The element that it was stays the copy, so that nothing asks about the element after it.
    if (IsSameElement(*spBefore, *oModel.m_pSegmentCopy))
        oModel.m_pSegmentCopy = spBefore;
    else
        oModel.m_bCopyComputed = true;
    RequestRedraw();
    return true;
}

// Accepts the element and closes. The page check lets empty lines pass, so ApplyInput is called
// again with messages on; if the quiet run has already computed everything, the value flag is
// clear and this second call returns at once.
void HzElementControllerC::OnF1Pressed()
{
    HzElementInputPageC* poPage = GetInputPage();
    KVEditorModelC& oModel = *GetKVEModel();
    if (poPage == nullptr || !oModel.m_pSegmentCopy)
        return;
    if (m_poDialog->GetActivePageId() == HzElementDialogC::PG_Input && !poPage->Check())
        return;
    if (!ApplyInput(false))
        return;
    // Nothing typed is no element.
    if (oModel.m_pSegmentCopy->IsEmpty()) {
        GUI::ShowMessage(GUI::MK_Warning, MSG_EmptyValue, StringC(M_NOTHING_COMPUTED));
        return;
    }
    // The model can still refuse here, in which case the dialog stays open with its modified flag
    // set.
    if (!oModel.ConfirmElementEnd())
        return;
    // Must be cleared before Close, as CanClose would otherwise ask about an element that was just
    // accepted.
    m_bModified = false;
    Close(EC_KEY_CONT);
}

// The inverse controller is made on first use and kept for later calls.
void HzElementControllerC::OnF2Pressed()
{
    if (GetController(CTL_Inverse) == nullptr)
        AddController(CTL_Inverse, std::make_unique<KVE_COG::InverseControllerC>());
    SetActiveController(CTL_Inverse);
}

void HzElementControllerC::OnF3Pressed()
{
    if (GetController(CTL_LastInverse) == nullptr)
        AddController(CTL_LastInverse, std::make_unique<KVE_COG::LastInverseControllerC>());
    HzElementInputPageC* poPage = GetInputPage();
    // The distance column is wanted only if the focused line takes a distance; with no page or no
    // focused line it is left out.
    const bool bDistance = poPage != nullptr && poPage->GetFocusedLine() != nullptr &&
                           poPage->GetFocusedLine()->GetInputKind() == GUI::IC_Distance;
    GetController<KVE_COG::LastInverseControllerC>(CTL_LastInverse)->ShowDistanceColumn(bDistance);
    SetActiveController(CTL_LastInverse);
}

// Opens the job's points only if a job is open and the focus is on a coordinate line. The chosen
// point arrives later through OnControllerClosed.
void HzElementControllerC::OnF4Pressed()
{
    HzElementInputPageC* poPage = GetInputPage();
    int nNorth = 0;
    int nEast = 0;
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    if (poPage == nullptr || !oJob.IsOpen() || !GetPointLines(poPage->GetFocusId(), nNorth, nEast))
        return;
    RunController(CTL_DataManagement, std::make_unique<QAF::DataManagementControllerC>(oJob));
}

void HzElementControllerC::OnF5Pressed()
{
    HzElementInputPageC* poPage = GetInputPage();
    int nNorth = 0;
    int nEast = 0;
    if (poPage == nullptr || !GetPointLines(poPage->GetFocusId(), nNorth, nEast))
        return;
    m_oMeasurement.Start();
}

// Puts a chosen or measured point into the coordinate pair around the focus. The pair is looked up
// again from the focus rather than remembered from the key press, so both lines must belong to the
// current method. A null reference, which a closed measurement may leave, changes nothing.
void HzElementControllerC::TakePoint(const ODM::PointRefC& oPoint)
{
    HzElementInputPageC* poPage = GetInputPage();
    int nNorth = 0;
    int nEast = 0;
    if (poPage == nullptr || oPoint.IsNull() || !GetPointLines(poPage->GetFocusId(), nNorth, nEast))
        return;
    GMP::Point3DC oPosition;
    if (!GetKVEModel()->ReadChosenPoint(oPoint, oPosition))
        return;
    poPage->GetValueLine(nNorth)->SetValue(oPosition.GetY());
    poPage->GetValueLine(nEast)->SetValue(oPosition.GetX());
    // Both flags are set by hand, just as a typed change would set them, so that ApplyInput
    // computes with the new coordinates and closing asks.
    poPage->SetValueChanged(true);
    m_bModified = true;
}

void HzElementControllerC::OnControllerClosed(int nId, int nExitCode)
{
    HzElementInputPageC* poPage = GetInputPage();
    if (poPage == nullptr)
        return;
    ODM::PointRefC oMeasured;
    // The measurement is asked first whether the closed controller was one of its own; if so, none
    // of the cases below apply.
    if (m_oMeasurement.OnControllerClosed(nId, nExitCode, oMeasured)) {
        TakePoint(oMeasured);
        return;
    }
    if (nId == CTL_DataManagement && nExitCode == EC_KEY_CONT) {
        if (const auto* poPoints = GetController<QAF::DataManagementControllerC>(CTL_DataManagement))
            TakePoint(poPoints->GetSelectedPointRef());
        return;
    }
    // Only what the inverse has goes into the line: no bearing of points on one vertical, nothing of heights alone.
    if (nId == CTL_Inverse && nExitCode != EC_KEY_ESC) {
        const KVE_COG::InverseModelC& oInverse =
            GetController<KVE_COG::InverseControllerC>(CTL_Inverse)->GetInverseModel();
        // Missing parts are passed as null values. Two points on one vertical thus give their
        // horizontal distance but no bearing. This case takes any exit except Esc, while the list
        // of last inverses needs an explicit continue.
        poPage->SetMeasuredValue(oInverse.m_bHorizValid && !oInverse.m_bVertical ? oInverse.m_dBearing : GetNullValue(),
                                 oInverse.m_bHorizValid ? oInverse.m_dHorizDist : GetNullValue(), GetNullValue());
    } else if (nId == CTL_LastInverse && nExitCode == EC_KEY_CONT) {
        const KVE_COG::LastInverseModelC& oLast =
            GetController<KVE_COG::LastInverseControllerC>(CTL_LastInverse)->GetLastInverseModel();
        poPage->SetMeasuredValue(oLast.m_bHasBearing ? oLast.m_dBearing : GetNullValue(),
                                 oLast.m_bHasDistance ? oLast.m_dHorizDist : GetNullValue(), GetNullValue());
    }
    // The page's value flag decides, so closing one of these controllers without a value taken
    // over does not by itself mark the element as modified.
    if (poPage->IsValueChanged())
        m_bModified = true;
}

// Asks only if the caller wants a question and there is unsaved input; the answer then decides.
bool HzElementControllerC::CanClose(bool bAsked)
{
    if (!bAsked || !m_bModified)
        return true;
    return GetKVEModel()->AskYesNo();
}

// Goes back to the element as the model has it and drops typed values. If the model cannot restore
// its copy, flags and lines stay untouched.
void HzElementControllerC::Reset()
{
    if (!VERIFY(GetKVEModel()->ResetSegmentCopy() == 0))
        return;
    m_bModified = false;
    GetKVEModel()->m_bCopyComputed = false;
    if (HzElementInputPageC* poPage = GetInputPage()) {
        // The value flag is cleared first, so that the discarded input is not computed again.
        // Rebuild then replaces the lines, Refresh fills them, and FollowFocus comes last because
        // the line that had the focus may have been deleted.
        poPage->SetValueChanged(false);
        poPage->Rebuild();
        poPage->Refresh();
        poPage->FollowFocus();
    }
    RequestRedraw();
}

} // namespace KVE
