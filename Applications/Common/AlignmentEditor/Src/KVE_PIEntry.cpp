/*
 * Handles the entry of one PI of a plan, from the function keys down to the row written. The
 * controller fetches values from elsewhere, such as an inverse, a job point or a measurement, and
 * hands them to its page. The page lays out its lines by kind, transition and method, fills them
 * from the model's row copy and writes them back into that copy when confirmed. The list is not
 * touched here: its controller takes the copy over once this one closes with EC_KEY_CONT.
 */
#include "CTT_Compare.hpp"
#include "GUI_Config.hpp"
#include "GUI_Message.hpp"
#include "Inverse/KVE_COG_InverseGUI.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "KVE_PIEditor.hpp"
#include "KVE_PITexts.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>

namespace KVE {
namespace {

constexpr int DLG_Entry = 1;
// Keeps 0 out of radii and lengths. The two parameter lines have their own lower limit of 0.0.
constexpr double MIN_VALUE = 0.0001;
constexpr double MAX_VALUE = 9999999999.0;
constexpr int SPACE_HEIGHT = 16;

// Ids of the choices on the transition line. They are not consecutive, so FamilyIndex turns them
// into a column of KINDS.
enum TransitionE { TR_Clothoid = 10, TR_Cubic = 12, TR_Bloss = 19 };
enum SideE { SD_Entry = 5, SD_Exit = 6 };

PIRowDataC* GetRowCopy(const KVEditorModelC& oModel)
{
    return dynamic_cast<PIRowDataC*>(oModel.m_pPICopy.get());
}

bool IsNorthFirst()
{
    return GUI::ConfigC::Get().eCoordinateOrder == GUI::CO_NorthEast;
}

// One shape of curve with the kinds it is stored as. The page offers the shape and the transition
// on separate lines, while a row stores both in one kind. The column order must agree with
// FamilyIndex and with the loop in GetBaseKind.
struct KindRowC {
    PIElementTypeE eBase;
    PIElementTypeE aeStored[3]; ///< clothoid, cubic parabola, bloss
};

// The first stored kind of each row equals its base, so clothoid kinds translate to themselves.
// PIE_None and PIE_Curve have no transition and no row here; both translations return them
// unchanged.
constexpr KindRowC KINDS[] = {
    {PIE_Clothoid, {PIE_Clothoid, PIE_Parabola3, PIE_Bloss}},
    {PIE_CurveClothoid, {PIE_CurveClothoid, PIE_CurveParabola3, PIE_CurveBloss}},
    {PIE_ClothoidCurve, {PIE_ClothoidCurve, PIE_Parabola3Curve, PIE_BlossCurve}},
    {PIE_ClothoidClothoid, {PIE_ClothoidClothoid, PIE_Parabola3Parabola3, PIE_BlossBloss}},
    {PIE_ClothoidCurveClothoid, {PIE_ClothoidCurveClothoid, PIE_Parabola3CurveParabola3, PIE_BlossCurveBloss}},
};

// TR_Cubic gives 1 and TR_Bloss gives 2; any other id falls back to column 0, the clothoid.
int FamilyIndex(int nTransition)
{
    return nTransition == TR_Cubic ? 1 : nTransition == TR_Bloss ? 2 : 0;
}

} // namespace

// The entry's controller

PIEntryControllerC::PIEntryControllerC(KVEditorModelC& oModel)
{
    SetModel(&oModel);
}

void PIEntryControllerC::OnActivate()
{
    SetFunctionKeys();
}

void PIEntryControllerC::SetFunctionKeys()
{
    SetKey(FK_F1, K_PI_ENTER);
    SetKey(FK_F2, K_PI_INVERSE);
    SetKey(FK_F3, K_PI_LAST_INVERSE);
    SetKey(FK_F4, K_PI_FROM_JOB);
    SetKey(FK_F5, K_PI_MEASURE);
    SetKey(FK_ShiftF4, K_PI_RESET, [this] { ResetValues(); });
}

// Checks the page, writes it into the row copy and then closes; a failure in either of the first
// two steps keeps the entry open. The changed mark is cleared before Close so that CanClose does
// not ask about values just accepted.
void PIEntryControllerC::OnF1Pressed()
{
    ElementPageAbstractC* poPage = GetPage();
    if (poPage == nullptr || !poPage->Check())
        return;
    if (!ApplyPage())
        return;
    m_bChanged = false;
    Close(EC_KEY_CONT);
}

// The inverse is created when first needed and removed again in OnControllerClosed, so the next
// call starts with a fresh one.
void PIEntryControllerC::OnF2Pressed()
{
    if (GetController(CTL_Inverse) == nullptr)
        AddController(CTL_Inverse, std::make_unique<KVE_COG::InverseControllerC>());
    SetActiveController(CTL_Inverse);
}

void PIEntryControllerC::OnF3Pressed()
{
    if (GetController(CTL_LastInverse) == nullptr)
        AddController(CTL_LastInverse, std::make_unique<KVE_COG::LastInverseControllerC>());
    ElementPageAbstractC* poPage = GetPage();
    // The distance column is asked for only if the line with the focus takes a distance, as the
    // value chosen is meant for that line.
    const bool bDistance = poPage != nullptr && poPage->GetFocusedLine() != nullptr &&
                           poPage->GetFocusedLine()->GetInputKind() == GUI::IC_Distance;
    GetController<KVE_COG::LastInverseControllerC>(CTL_LastInverse)->ShowDistanceColumn(bDistance);
    SetActiveController(CTL_LastInverse);
}

void PIEntryControllerC::OnF4Pressed()
{
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    if (!oJob.IsOpen() || !TakesPoint())
        return;
    // The choice of point is made once and kept for every later point.
    if (GetController(CTL_DataManagement) == nullptr)
        AddController(CTL_DataManagement, std::make_unique<QAF::DataManagementControllerC>(oJob));
    SetActiveController(CTL_DataManagement);
}

void PIEntryControllerC::OnF5Pressed()
{
    if (TakesPoint())
        m_oMeasurement.Start();
}

// A point whose position cannot be read changes nothing. The changed mark is set here because
// OnControllerClosed returns right after this call and does not reach its own test at the end.
void PIEntryControllerC::TakePointRef(const ODM::PointRefC& oPoint)
{
    GMP::Point3DC oPosition;
    if (!GetKVEModel()->ReadChosenPosition(oPoint, TakesHeight(), oPosition))
        return;
    TakePoint(oPosition);
    m_bChanged = true;
}

// Passes the result of a closed child on to the page. The measurement is asked first whether the
// closed controller was its own; after that the id decides. The choice of points is kept for the
// next use, while the two inverse controllers are removed.
void PIEntryControllerC::OnControllerClosed(int nId, int nExitCode)
{
    ElementPageAbstractC* poPage = GetPage();
    if (poPage == nullptr)
        return;
    ODM::PointRefC oMeasured;
    if (m_oMeasurement.OnControllerClosed(nId, nExitCode, oMeasured)) {
        TakePointRef(oMeasured);
        return;
    }
    if (nId == CTL_DataManagement) {
        if (nExitCode != EC_KEY_CONT)
            return;
        if (const auto* poPoints = GetController<QAF::DataManagementControllerC>(CTL_DataManagement))
            TakePointRef(poPoints->GetSelectedPointRef());
        return;
    }
    if (nId == CTL_Inverse) {
        // The inverse counts unless it was left with Esc, whereas the last inverse below must be
        // confirmed with the continue key.
        if (nExitCode != EC_KEY_ESC) {
            const KVE_COG::InverseModelC& oInverse =
                GetController<KVE_COG::InverseControllerC>(CTL_Inverse)->GetInverseModel();
            // Only the distance is handed over; the other two places get the null value, as does
            // the distance if the inverse has no valid one. oInverse refers into the controller,
            // so this must happen before RemoveController.
            poPage->SetMeasuredValue(GetNullValue(), oInverse.m_bHorizValid ? oInverse.m_dHorizDist : GetNullValue(),
                                     GetNullValue());
        }
        RemoveController(CTL_Inverse);
    } else if (nId == CTL_LastInverse) {
        if (nExitCode == EC_KEY_CONT) {
            const KVE_COG::LastInverseModelC& oLast =
                GetController<KVE_COG::LastInverseControllerC>(CTL_LastInverse)->GetLastInverseModel();
            poPage->SetMeasuredValue(GetNullValue(), oLast.m_bHasDistance ? oLast.m_dHorizDist : GetNullValue(),
                                     GetNullValue());
        }
        RemoveController(CTL_LastInverse);
    }
    if (poPage->IsValueChanged())
        m_bChanged = true;
}

// Asks only if a question is wanted and something was changed since the entry began or was last
// reset.
bool PIEntryControllerC::CanClose(bool bAsked)
{
    return !bAsked || !m_bChanged || GetKVEModel()->AskYesNo();
}

PIControllerC::PIControllerC(KVEditorModelC& oModel) : PIEntryControllerC(oModel)
{
    m_poPage = AddDialog(DLG_Entry, std::make_unique<PIDialogC>(oModel, *this), true);
    m_poPage->SetHelpId(HLP_PIEntry);
}

// The page of one PI

PIDialogC::PIDialogC(KVEditorModelC& oModel, PIEntryControllerC& oController)
    : ElementPageAbstractC(oModel), m_oController(oController)
{
}

PIDialogC::~PIDialogC() = default;

// Joins shape and transition into the kind that is stored. PIE_ClothoidCurve with TR_Bloss takes
// column 2 of its row and gives PIE_BlossCurve.
PIElementTypeE PIDialogC::GetStoredKind(PIElementTypeE eBase, int nTransition)
{
    for (const KindRowC& oRow : KINDS)
        if (oRow.eBase == eBase)
            return oRow.aeStored[FamilyIndex(nTransition)];
    return eBase;
}

// The reverse of GetStoredKind. PIE_Parabola3Curve is found in column 1, which sets nTransition to
// TR_Cubic and returns PIE_ClothoidCurve. Kinds without a row come back unchanged with
// TR_Clothoid, so nTransition is set in every case.
PIElementTypeE PIDialogC::GetBaseKind(PIElementTypeE eStored, int& nTransition)
{
    nTransition = TR_Clothoid;
    for (const KindRowC& oRow : KINDS)
        for (int nFamily = 0; nFamily < 3; ++nFamily)
            if (oRow.aeStored[nFamily] == eStored) {
                nTransition = nFamily == 1 ? TR_Cubic : nFamily == 2 ? TR_Bloss : TR_Clothoid;
                return oRow.eBase;
            }
    return eStored;
}

// Returns a reference into the configuration, so the same call reads the method last used for a
// kind and, in OnOk and TakeCurveLines, replaces it.
int& PIDialogC::DefaultMethod(PIElementTypeE eStored) const
{
    ConfigModelC& oConfig = *GetKVEModel()->GetConfigModel();
    // PIE_Curve has slot 0 and later kinds follow in the order of the enumeration. The clamp makes
    // a kind outside the array share its first or last slot instead of reaching past it.
    const int nIndex = std::clamp<int>(eStored - PIE_Curve, 0, static_cast<int>(oConfig.m_anPIMethods.size()) - 1);
    return oConfig.m_anPIMethods[static_cast<std::size_t>(nIndex)];
}

void PIDialogC::CreateCtrls()
{
    KVEditorModelC& oModel = *GetKVEModel();
    // The line id is the index. The slot of LN_Partial stays null because that control is a check
    // box held in m_poPartial, so loops over the lines have to skip null.
    m_apoLines.assign(LN_Partial + 1, nullptr);
    const auto fnOwn = [&](int nId, GUI::InputKindT eKind, const UTL::TextC& oLabel) -> GUI::ComboLineCtrlC& {
        GUI::ComboLineCtrlC* poLine = OwnCtrl(std::make_unique<GUI::ComboLineCtrlC>(eKind, StringC(oLabel)), nId);
        m_apoLines[static_cast<std::size_t>(nId)] = poLine;
        return *poLine;
    };
    m_poChainage = OwnCtrl(std::make_unique<ChainageComboLineC>(&oModel, StringC(P_PI_CHAINAGE)), LN_Chainage);
    m_poChainage->Required();
    m_apoLines[LN_Chainage] = m_poChainage;
    fnOwn(LN_Easting, GUI::IC_Distance, P_PI_EASTING).Required();
    fnOwn(LN_Northing, GUI::IC_Distance, P_PI_NORTHING).Required();
    std::vector<GUI::ChoiceC> aKinds = {{StringC(V_PI_NONE), PIE_None},
                                        {StringC(V_PI_ARC), PIE_Curve},
                                        {StringC(V_PI_TRANSITION), PIE_Clothoid},
                                        {StringC(V_PI_TRANSITION_ARC), PIE_ClothoidCurve},
                                        {StringC(V_PI_ARC_TRANSITION), PIE_CurveClothoid},
                                        {StringC(V_PI_TWO_TRANSITIONS), PIE_ClothoidClothoid},
                                        {StringC(V_PI_TRANSITION_ARC_TRANSITION), PIE_ClothoidCurveClothoid}};
    fnOwn(LN_Kind, GUI::IC_ComboBox, P_PI_KIND).Items(aKinds);
    std::vector<GUI::ChoiceC> aTransitions = {{StringC(V_PI_CLOTHOID), TR_Clothoid}, {StringC(V_PI_CUBIC), TR_Cubic}};
    // The bloss curve only where the road file takes it.
    if (oModel.GetConfigModel()->m_nDesignKind == 2)
        aTransitions.push_back({StringC(V_PI_BLOSS), TR_Bloss});
    fnOwn(LN_Transition, GUI::IC_ComboBox, P_PI_TRANSITION).Items(aTransitions);
    fnOwn(LN_Side, GUI::IC_ComboBox, P_PI_SIDE).Items({{StringC(V_PI_ENTRY), SD_Entry}, {StringC(V_PI_EXIT), SD_Exit}});
    fnOwn(LN_Method, GUI::IC_ComboBox, P_PI_METHOD);
    for (const auto& [nId, poLabel] : {std::pair{LN_Radius, &P_PI_RADIUS},
                                       {LN_LengthIn, &P_PI_LENGTH_IN},
                                       {LN_LengthOut, &P_PI_LENGTH_OUT},
                                       {LN_PartialLength, &P_PI_PARTIAL_LENGTH},
                                       {LN_StartRadius, &P_PI_START_RADIUS},
                                       {LN_EndRadius, &P_PI_END_RADIUS}})
        fnOwn(nId, GUI::IC_Distance, *poLabel).Range(MIN_VALUE, MAX_VALUE).Required();
    for (const auto& [nId, poLabel] : {std::pair{LN_ParamIn, &P_PI_PARAM_IN}, {LN_ParamOut, &P_PI_PARAM_OUT}})
        fnOwn(nId, GUI::IC_Float, *poLabel).Range(0.0, MAX_VALUE).Decimals(6).Required();
    m_poPartial = OwnCtrl(std::make_unique<GUI::CheckBoxCtrlC>(StringC(P_PI_PARTIAL)), LN_Partial);
    // Typed values report their changes here; the combo boxes are left out because OnCtrlEvent
    // deals with them and may have to lay out the page anew.
    for (GUI::ComboLineCtrlC* poLine : m_apoLines)
        if (poLine != nullptr && poLine->GetInputKind() != GUI::IC_ComboBox)
            poLine->OnChange([this] {
                SetValueChanged(true);
                m_oController.SetChanged();
            });
    SetExcludedLines(m_poChainage);
    // Comes last, as it selects items in lines that must all exist by then.
    SetupLines();
}

// Chooses title, kind, transition, side and method from the row copy, then lays out the page. The
// typed values are filled in separately by ShowValues. ResetValues calls it again to return to the
// state at the beginning.
void PIDialogC::SetupLines()
{
    KVEditorModelC& oModel = *GetKVEModel();
    PIRowDataC* poRow = GetRowCopy(oModel);
    if (!VERIFY(poRow != nullptr))
        return;
    const QPX::RowDataListIteratorC* poList = oModel.m_poPIListIter;
    const bool bEmpty = poList == nullptr || poList->IsEmpty();
    if (oModel.m_bNewPI) {
        SetTitle(bEmpty ? T_PI_FIRST : T_PI_NEW);
        // The start point is the first PI of an empty list or the first row when edited. It shows
        // a chainage and has no curve lines.
        m_bStartPoint = bEmpty;
    } else {
        const bool bFirst = poList != nullptr && poList->IsAtBegin();
        SetTitle(bFirst ? T_PI_EDIT_FIRST : T_PI_EDIT);
        m_bStartPoint = bFirst;
    }
    // Kept before the page can write into the copy; ResetValues restores the row from it.
    m_oSaved = *poRow;
    // A new PI goes on with the kind entered last; the start is always a plain point.
    PIElementTypeE eKind = poRow->m_eType;
    if (oModel.m_bNewPI && !m_bStartPoint)
        eKind = static_cast<PIElementTypeE>(oModel.GetConfigModel()->m_nPIType);
    if (m_bStartPoint)
        eKind = PIE_None;
    // Relies on the order of the enumeration for the range. PIE_Parabola lies outside what the
    // kind line offers and is turned away as well; such a row is shown as a plain point.
    if (eKind < PIE_None || eKind > PIE_BlossCurveBloss || eKind == PIE_Parabola) {
        VERIFY(false);
        eKind = PIE_None;
    }
    int nTransition = TR_Clothoid;
    const PIElementTypeE eBase = GetBaseKind(eKind, nTransition);
    Line(LN_Kind).SetSelectedId(eBase);
    // The transition may not be on offer, as with a bloss curve when the design kind is not 2. The
    // first item is then selected so that the line is not left without a choice.
    if (!Line(LN_Transition).SetSelectedId(nTransition))
        Line(LN_Transition).SetSelectedIndex(0);
    Line(LN_Side).SetSelectedId(poRow->m_bEntry || oModel.m_bNewPI ? SD_Entry : SD_Exit);
    m_poPartial->SetChecked(poRow->m_bPartial);
    int nMethod = poRow->m_eMethod;
    // A new PI starts with the method last used for its kind, and so does a row whose method is
    // unknown. An edited row otherwise keeps its own.
    if (nMethod == PIM_Unknown || oModel.m_bNewPI)
        nMethod = eKind == PIE_None ? PIM_Unknown : DefaultMethod(eKind);
    // The items have to be there before one can be selected. IsPartial reads the kind, the
    // transition and the check box, so those were set first. LayOutMethod then finds the selection
    // made here and keeps it.
    Line(LN_Method).RemoveAllItems();
    for (const GUI::ChoiceC& oItem : GetMethodItems(eBase, nTransition, IsPartial()))
        Line(LN_Method).AddItem(oItem.strText, oItem.nId);
    if (!Line(LN_Method).SetSelectedId(nMethod))
        Line(LN_Method).SetSelectedIndex(0);
    LayOutMethod(true);
}

// The check box counts only for a single transition that is not a bloss curve. It may remain
// checked while it is off the page, so this method is asked rather than the box itself.
bool PIDialogC::IsPartial() const
{
    const int nTransition = Line(LN_Transition).GetSelectedId();
    return Line(LN_Kind).GetSelectedId() == PIE_Clothoid && nTransition != TR_Bloss && m_poPartial->IsChecked();
}

// A transition before an arc is an entry by its kind; for a single transition the side line
// decides. Kinds with two transitions also give false, but their methods place both sides and do
// not use the answer.
bool PIDialogC::IsEntry() const
{
    const int nKind = Line(LN_Kind).GetSelectedId();
    return nKind == PIE_ClothoidCurve || (nKind == PIE_Clothoid && Line(LN_Side).GetSelectedId() == SD_Entry);
}

// Gives the methods that fit a kind. A parameter is offered for clothoids only, and not for a
// partial one. A PIE_ClothoidCurve thus has two methods with TR_Clothoid but one with TR_Cubic,
// and a plain point has none.
std::vector<GUI::ChoiceC> PIDialogC::GetMethodItems(PIElementTypeE eBase, int nTransition, bool bPartial) const
{
    const bool bClothoid = nTransition == TR_Clothoid;
    switch (eBase) {
    case PIE_None: return {};
    case PIE_Curve: return {{StringC(V_PI_BY_RADIUS), PIM_Radius}};
    case PIE_Clothoid:
    case PIE_ClothoidCurve:
    case PIE_CurveClothoid:
        if (bClothoid && !(eBase == PIE_Clothoid && bPartial))
            return {{StringC(V_PI_BY_RADIUS_LENGTH), PIM_RadiusLength},
                    {StringC(V_PI_BY_RADIUS_PARAM), PIM_RadiusParam}};
        return {{StringC(V_PI_BY_RADIUS_LENGTH), PIM_RadiusLength}};
    case PIE_ClothoidClothoid:
    case PIE_ClothoidCurveClothoid:
        if (bClothoid)
            return {{StringC(V_PI_BY_RADIUS_LENGTHS), PIM_RadiusLengths},
                    {StringC(V_PI_BY_RADIUS_PARAMS), PIM_RadiusParams}};
        return {{StringC(V_PI_BY_RADIUS_LENGTHS), PIM_RadiusLengths}};
    default: VERIFY(false); return {};
    }
}

// Clears the page for a new layout. The lines remain owned and keep their values, so a radius
// typed before a change of kind is still there afterwards. Spacers are deleted, because each
// layout adds its own.
void PIDialogC::TakeAllOff()
{
    for (const int nId :
         {LN_Chainage, LN_Easting, LN_Northing, LN_Kind, LN_Transition, LN_Side, LN_Method, LN_Radius, LN_LengthIn,
          LN_LengthOut, LN_ParamIn, LN_ParamOut, LN_PartialLength, LN_StartRadius, LN_EndRadius})
        TakeOffCtrl(&Line(nId));
    TakeOffCtrl(m_poPartial);
    for (GUI::BaseCtrlC* poCtrl : GetCtrls())
        if (dynamic_cast<GUI::SpacerCtrlC*>(poCtrl) != nullptr)
            DeleteCtrl(poCtrl);
}

void PIDialogC::Place(int nId)
{
    PlaceCtrl(nId == LN_Partial ? static_cast<GUI::BaseCtrlC*>(m_poPartial) : &Line(nId));
}

// Rebuilds the methods for the present kind and transition, selects one and lays out the value
// lines. It is needed whenever a choice changes which methods are possible; otherwise LayOutValues
// is enough.
void PIDialogC::LayOutMethod(bool bKeepMethod)
{
    const auto eBase = static_cast<PIElementTypeE>(m_bStartPoint ? PIE_None : Line(LN_Kind).GetSelectedId());
    const int nTransition = Line(LN_Transition).GetSelectedId();
    const bool bPartial = IsPartial();
    GUI::ComboLineCtrlC& oMethod = Line(LN_Method);
    // Read before the items are removed, since the selection goes with them.
    const int nPrevious = oMethod.GetSelectedId();
    oMethod.RemoveAllItems();
    const std::vector<GUI::ChoiceC> aItems = GetMethodItems(eBase, nTransition, bPartial);
    for (const GUI::ChoiceC& oItem : aItems)
        oMethod.AddItem(oItem.strText, oItem.nId);
    const auto fnHas = [&](int nId) {
        return std::ranges::any_of(aItems, [&](const auto& o) { return o.nId == nId; });
    };
    // The previous method wins if it is still offered, then the one remembered for the kind, then
    // the first item. Going from PIM_RadiusParam with a clothoid to a cubic parabola, neither the
    // old method nor a remembered parameter method fits, and PIM_RadiusLength is selected.
    int nMethod = bPartial ? PIM_RadiusLength : DefaultMethod(GetStoredKind(eBase, nTransition));
    if (bKeepMethod && fnHas(nPrevious))
        nMethod = nPrevious;
    if (!fnHas(nMethod) && !aItems.empty())
        nMethod = aItems.front().nId;
    oMethod.SetSelectedId(nMethod);
    LayOutValues();
}

// Takes all lines off and places those that the kind and method need; the order of the calls is
// the order on the page.
void PIDialogC::LayOutValues()
{
    // Makes OnCtrlEvent ignore events raised while lines are moved, which could otherwise start
    // another layout within this one. Every way out has to clear it, the early return for plain
    // points included.
    m_bLaying = true;
    TakeAllOff();
    if (m_bStartPoint)
        Place(LN_Chainage);
    // Remembers the order used, so OnCoordinateOrderChanged can tell whether the page is out of
    // date.
    m_bNorthFirst = IsNorthFirst();
    Place(m_bNorthFirst ? LN_Northing : LN_Easting);
    Place(m_bNorthFirst ? LN_Easting : LN_Northing);
    const auto eBase = static_cast<PIElementTypeE>(Line(LN_Kind).GetSelectedId());
    if (!m_bStartPoint) {
        AddSpacer(SPACE_HEIGHT);
        Place(LN_Kind);
    }
    if (m_bStartPoint || eBase == PIE_None) {
        m_bLaying = false;
        return;
    }
    const int nTransition = Line(LN_Transition).GetSelectedId();
    const bool bPartial = IsPartial();
    if (eBase != PIE_Curve)
        Place(LN_Transition);
    if (eBase == PIE_Clothoid && !bPartial)
        Place(LN_Side);
    // With a single possible method there is nothing to choose, so the line is left out, though
    // its selection still steers the switch below.
    if (Line(LN_Method).GetComboBoxInputCtrl() != nullptr && GetMethodItems(eBase, nTransition, bPartial).size() > 1 &&
        !bPartial)
        Place(LN_Method);
    const bool bIn = IsEntry();
    // A PIE_ClothoidCurve by PIM_RadiusParam, for example, gets the radius and LN_ParamIn, a
    // PIE_CurveClothoid the radius and LN_ParamOut. A partial transition has a radius at each end
    // instead of one for the curve.
    switch (Line(LN_Method).GetSelectedId()) {
    case PIM_Radius: Place(LN_Radius); break;
    case PIM_RadiusLength:
        if (bPartial) {
            for (const int nId : {LN_StartRadius, LN_EndRadius, LN_PartialLength})
                Place(nId);
        } else {
            Place(LN_Radius);
            Place(bIn ? LN_LengthIn : LN_LengthOut);
        }
        break;
    case PIM_RadiusParam:
        Place(LN_Radius);
        Place(bIn ? LN_ParamIn : LN_ParamOut);
        break;
    case PIM_RadiusLengths:
        for (const int nId : {LN_Radius, LN_LengthIn, LN_LengthOut})
            Place(nId);
        break;
    case PIM_RadiusParams:
        for (const int nId : {LN_Radius, LN_ParamIn, LN_ParamOut})
            Place(nId);
        break;
    default: break;
    }
    if (eBase == PIE_Clothoid && nTransition != TR_Bloss)
        Place(LN_Partial);
    m_bLaying = false;
}

void PIDialogC::UpdateFromModel()
{
    ShowValues();
}

// Empties all typed lines first, so nothing remains from before, then fills them from the row
// copy. For a new PI they stay empty. The combo boxes are skipped, as SetupLines has set them.
void PIDialogC::ShowValues()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const PIRowDataC* poRow = GetRowCopy(oModel);
    for (GUI::ComboLineCtrlC* poLine : m_apoLines)
        if (poLine != nullptr && poLine->GetInputKind() != GUI::IC_ComboBox)
            poLine->SetEmpty();
    if (poRow == nullptr || oModel.m_bNewPI)
        return;
    m_poChainage->SetChainage(poRow->m_dChainage);
    Line(LN_Easting).SetValue(poRow->m_dEast);
    Line(LN_Northing).SetValue(poRow->m_dNorth);
    if (poRow->m_eType == PIE_None)
        return;
    // Every value the row holds goes into its line; only the lines of the method are on the page. A value the row
    // does not hold (the radius of a transition between two radii) leaves its line empty, not 0.
    const auto fnSet = [&](int nId, double dValue) {
        if (dValue > 0.0)
            Line(nId).SetValue(dValue);
    };
    fnSet(LN_Radius, poRow->m_dRadius);
    // A partial transition has one length, held on the side that m_bEntry names, just as
    // TakeCurveLines stores it.
    if (poRow->m_bPartial) {
        Line(LN_StartRadius).SetValue(poRow->m_dStartRadius);
        Line(LN_EndRadius).SetValue(poRow->m_dEndRadius);
        Line(LN_PartialLength).SetValue(poRow->m_bEntry ? poRow->m_dLengthIn : poRow->m_dLengthOut);
        return;
    }
    fnSet(LN_LengthIn, poRow->m_dLengthIn);
    fnSet(LN_LengthOut, poRow->m_dLengthOut);
    fnSet(LN_ParamIn, poRow->m_dParamIn);
    fnSet(LN_ParamOut, poRow->m_dParamOut);
}

// Goes back to the row as it was when the entry began. The row is restored first because
// SetupLines and ShowValues read it; the changed mark is cleared last, as a change reported by the
// lines while they are refilled would set it.
void PIDialogC::ResetValues()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (PIRowDataC* poRow = GetRowCopy(oModel))
        *poRow = m_oSaved;
    SetupLines();
    ShowValues();
    FollowFocus();
    m_oController.SetChanged(false);
}

void PIDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    if (m_bLaying)
        return;
    const bool bChoice = nEvent == GUI::CE_ChoiceChanged;
    // Kind, transition and the check box can alter the possible methods, so the method list is
    // rebuilt. Method and side only alter which value lines are shown. Other controls leave here,
    // since typed lines report through their own change handlers.
    switch (nCtrlId) {
    case LN_Kind:
    case LN_Transition:
        if (bChoice)
            LayOutMethod(true);
        break;
    case LN_Partial:
        if (nEvent == GUI::CE_CheckBox)
            LayOutMethod(true);
        break;
    case LN_Method:
    case LN_Side:
        if (bChoice)
            LayOutValues();
        break;
    default: return;
    }
    SetValueChanged(true);
    m_oController.SetChanged();
}

bool PIDialogC::IsCoordinateFocus() const
{
    const int nFocus = GetFocusId();
    return nFocus == LN_Easting || nFocus == LN_Northing;
}

void PIDialogC::OnFocusChanged(int nCtrlId)
{
    // A job point goes into the coordinates; the inverse serves the distances only.
    const bool bCoordinate = nCtrlId == LN_Easting || nCtrlId == LN_Northing;
    if (bCoordinate || nCtrlId == LN_ParamIn || nCtrlId == LN_ParamOut)
        SetInputMode(IM_Blocked);
    else
        SetInputMode(IM_Plain);
    ElementPageAbstractC::OnFocusChanged(nCtrlId);
    // The controller provides F4 and F5, and the page merely masks them. RemoveKey therefore takes
    // the page's mask away and lets the controller's keys through while a coordinate has the
    // focus.
    for (const int nKey : {FK_F4, FK_F5}) {
        if (bCoordinate)
            RemoveKey(nKey);
        else
            MaskKey(nKey);
    }
}

void PIDialogC::OnCoordinateOrderChanged()
{
    if (m_bNorthFirst != IsNorthFirst())
        LayOutValues();
}

// Only the plan position is used: X goes to the easting and Y to the northing, whichever of the
// two lines stands first. The height is not read.
void PIDialogC::TakePosition(const GMP::Point3DC& oPosition)
{
    Line(LN_Easting).SetValue(oPosition.GetX());
    Line(LN_Northing).SetValue(oPosition.GetY());
    SetValueChanged(true);
}

// Writes one value for one side, the parameter or the length as the method says, and leaves the
// other fields as they are. With PIM_RadiusParam and bIn false, m_dParamOut is taken from
// LN_ParamOut.
void PIDialogC::TakeTransition(PIRowDataC& oRow, bool bIn, PIMethodE eMethod)
{
    const bool bParams = eMethod == PIM_RadiusParam || eMethod == PIM_RadiusParams;
    if (bParams)
        (bIn ? oRow.m_dParamIn : oRow.m_dParamOut) = Line(bIn ? LN_ParamIn : LN_ParamOut).GetValue();
    else
        (bIn ? oRow.m_dLengthIn : oRow.m_dLengthOut) = Line(bIn ? LN_LengthIn : LN_LengthOut).GetValue();
}

// Moves the curve values for a kind from the lines into the row, which OnOk has reset beforehand.
// The type is set here only for a plain point and an arc; for transitions OnOk sets it, as it also
// depends on the transition line.
bool PIDialogC::TakeCurveLines(PIRowDataC& oRow, PIElementTypeE eBase, PIMethodE eMethod)
{
    switch (eBase) {
    case PIE_None: oRow.m_eType = PIE_None; return true;
    case PIE_Curve:
        oRow.m_dRadius = Line(LN_Radius).GetValue();
        oRow.m_eMethod = PIM_Radius;
        oRow.m_eType = PIE_Curve;
        DefaultMethod(PIE_Curve) = PIM_Radius;
        return true;
    case PIE_Clothoid:
        // The side follows from the radii and is not asked for. From 500 to 200 is an entry with
        // its length in m_dLengthIn, from 200 to 500 an exit with its length in m_dLengthOut;
        // equal radii count as an entry.
        if (IsPartial()) {
            oRow.m_bPartial = true;
            oRow.m_dStartRadius = Line(LN_StartRadius).GetValue();
            oRow.m_dEndRadius = Line(LN_EndRadius).GetValue();
            // From the larger radius to the smaller one the transition tightens: an entry.
            oRow.m_bEntry = CTT::IsGreaterEqual(oRow.m_dStartRadius, oRow.m_dEndRadius);
            (oRow.m_bEntry ? oRow.m_dLengthIn : oRow.m_dLengthOut) = Line(LN_PartialLength).GetValue();
            oRow.m_eMethod = PIM_RadiusLength;
            return true;
        }
        oRow.m_dRadius = Line(LN_Radius).GetValue();
        oRow.m_bEntry = Line(LN_Side).GetSelectedId() == SD_Entry;
        TakeTransition(oRow, oRow.m_bEntry, eMethod);
        oRow.m_eMethod = eMethod;
        return true;
    case PIE_CurveClothoid:
        oRow.m_dRadius = Line(LN_Radius).GetValue();
        TakeTransition(oRow, false, eMethod);
        oRow.m_eMethod = eMethod;
        return true;
    case PIE_ClothoidCurve:
        oRow.m_bEntry = true;
        oRow.m_dRadius = Line(LN_Radius).GetValue();
        TakeTransition(oRow, true, eMethod);
        oRow.m_eMethod = eMethod;
        return true;
    case PIE_ClothoidClothoid:
    case PIE_ClothoidCurveClothoid:
        oRow.m_dRadius = Line(LN_Radius).GetValue();
        // Both sides are taken with the same method, so a row holds two lengths or two parameters,
        // not one of each.
        TakeTransition(oRow, true, eMethod);
        TakeTransition(oRow, false, eMethod);
        oRow.m_eMethod = eMethod;
        return true;
    default: VERIFY(false); return false;
    }
}

// Writes the page into the row copy and remembers kind and method for the next PI. The tests that
// can refuse the input stand before Reset, so a refused entry leaves the copy as it was.
bool PIDialogC::OnOk()
{
    KVEditorModelC& oModel = *GetKVEModel();
    ConfigModelC& oConfig = *oModel.GetConfigModel();
    PIRowDataC* poRow = GetRowCopy(oModel);
    if (!VERIFY(poRow != nullptr))
        return false;
    // The chainage line was handed to SetExcludedLines, so it is checked here, and only for the
    // start point, the one page that shows it.
    if (m_bStartPoint && m_poChainage->CheckInput() != GUI::CHECK_Good)
        return false;
    const auto eBase = static_cast<PIElementTypeE>(m_bStartPoint ? PIE_None : Line(LN_Kind).GetSelectedId());
    const int nTransition = Line(LN_Transition).GetSelectedId();
    // An arc between two transitions is accepted with clothoids only, although the transition line
    // offers other choices for it. The warning keeps the page open with its values.
    if (eBase == PIE_ClothoidCurveClothoid && nTransition != TR_Clothoid) {
        GUI::ShowWarning(StringC(M_PI_CCC_CLOTHOID), MSG_PICccClothoid);
        return false;
    }
    // Clears values of the former kind, such as the radius of an arc that is now a plain point;
    // from here on only what the lines give is set.
    poRow->Reset();
    if (m_bStartPoint) {
        poRow->m_dChainage = m_poChainage->GetChainage();
        poRow->m_dStation = oModel.GetEquationChainage(poRow->m_dChainage);
    }
    poRow->m_dNorth = Line(LN_Northing).GetValue();
    poRow->m_dEast = Line(LN_Easting).GetValue();
    if (!TakeCurveLines(*poRow, eBase, static_cast<PIMethodE>(Line(LN_Method).GetSelectedId())))
        return false;
    // The type is set once the values were taken, and the method is remembered under the stored
    // kind, so clothoid and cubic parabola each keep their own. For an arc, TakeCurveLines has
    // done both.
    if (eBase != PIE_None && eBase != PIE_Curve) {
        poRow->m_eType = GetStoredKind(eBase, nTransition);
        DefaultMethod(poRow->m_eType) = poRow->m_eMethod;
    }
    // The next new PI starts with this kind. The start point is left out, as it is a plain point
    // by rule and would wipe out the kind entered last.
    if (!m_bStartPoint)
        oConfig.m_nPIType = poRow->m_eType;
    oConfig.SetModified();
    return true;
}

} // namespace KVE
