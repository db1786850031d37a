/*
 * Shows the angular sectors of a tunnel job in a table and lets the user add, edit, toggle and
 * delete them. For a new or edited sector, AngularLimitisCtrlC puts values and an edit mode into
 * the shared AngularLimitsModelC and runs MeasLimitsCtrlC, whose dialog works on those edit
 * values. Only when that controller closes with EC_KEY_CONT does OnControllerClosed() store them.
 * Angles can be typed or measured, a completed measurement going into the focused angle line.
 * Table rows and the model's sectors share one index, so the list is refreshed after the model has
 * changed.
 */
#include "KVT_AngularLimitsGUI.hpp"

#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "KVT_ScanModel.hpp"
#include "KVT_Texts.hpp"
#include "KVX_Ids.hpp"
#include "KVX_MeasureTexts.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QTF_PositTelescope.hpp"
#include "QAF_MeasureKeys.hpp"
#include "QAF_Texts.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <cctype>

namespace KVT {
namespace {

enum : int { COL_Id = 1, COL_Start, COL_End, COL_Measure, COL_Increment };
enum : int { LID_Id = 1, LID_Start, LID_End, LID_Measure, LID_Increment };
constexpr int DLG_Limit = 529;
constexpr int CTL_Turn = 3;
constexpr int HELP_SECTORS = 764;

/// The id after the last one: its number one up, or a number added.
StringC MakeNextId(const std::vector<AngularSectorC>& aoSectors)
{
    const auto IsTaken = [&](const StringC& strId) {
        return std::ranges::any_of(aoSectors, [&](const AngularSectorC& o) { return o.strLimitId == strId; });
    };
    // Digits are split off the end of the last id and counted up until the result is free: after
    // S9 comes S10, or S11 if S10 is taken. An id without digits at its end gets a number, A
    // giving A1, and an empty list gives 1. Leading zeros are lost, so 007 is followed by 8.
    std::string strLast = aoSectors.empty() ? std::string() : aoSectors.back().strLimitId.Utf8();
    std::size_t nDigits = strLast.size();
    // The cast is needed because isdigit() is undefined for negative char values, which the bytes
    // of non-ASCII UTF-8 text can be.
    while (nDigits > 0 && std::isdigit(static_cast<unsigned char>(strLast[nDigits - 1])) != 0)
        --nDigits;
    const std::string strPrefix = strLast.substr(0, nDigits);
    long lNumber = nDigits < strLast.size() ? std::stol(strLast.substr(nDigits)) : 0;
    StringC strNext;
    do
        strNext = StringC(strPrefix + std::to_string(++lNumber));
    while (IsTaken(strNext));
    return strNext;
}

/// The lines of one sector.
class MeasLimitsDlgC : public GUI::DialogC {
public:
    MeasLimitsDlgC(AngularLimitsModelC& oModel, std::function<void()> fnFocusChanged)
        : m_oModel(oModel), m_fnFocusChanged(std::move(fnFocusChanged))
    {
    }

    /// The angle of the focused angle line, and whether one has the focus.
    std::optional<double> GetFocusedAngle()
    {
        const int nId = GetFocusId();
        if (nId != LID_Start && nId != LID_End)
            return std::nullopt;
        // An empty line counts as 0.0 here, so nullopt means only that no angle line has the
        // focus.
        return GetLine(nId)->GetValueOr(0.0);
    }

    bool IsAngleFocused() const { return GetFocusId() == LID_Start || GetFocusId() == LID_End; }

    /// Into the focused angle line; from the upper angle the focus moves on to the lower one.
    void TakeMeasuredAngle(double dV)
    {
        if (GetFocusId() == LID_Start) {
            GetLine(LID_Start)->SetValue(dV);
            SetFocus(LID_End);
        } else if (GetFocusId() == LID_End) {
            GetLine(LID_End)->SetValue(dV);
        }
    }

    // Shows at most one message per call: a taken id first, then angles in the wrong order, then
    // missing entries. Each failure puts the focus on a line to correct; when several are empty,
    // it ends on the last one checked.
    bool CheckInput()
    {
        const StringC strId = GetLine(LID_Id)->GetString();
        // An edited sector is in the list itself and would be found as a duplicate of its own id,
        // so the comparison is made for new ones.
        if (m_oModel.GetEditMode() == AngularLimitsModelC::EM_New &&
            std::ranges::any_of(m_oModel.GetSectors(),
                                [&](const AngularSectorC& o) { return o.strLimitId == strId; })) {
            GUI::ShowMessage(GUI::MK_Error, MSG_KVT_SECTOR_ID_TAKEN, UTL::Format(M_KVT_SECTOR_ID_TAKEN_TOK, strId));
            SetFocus(LID_Id);
            return false;
        }
        bool bComplete = true;
        for (const int nId : {LID_Id, LID_Start, LID_End})
            if (GetLine(nId)->IsEmpty() || (nId == LID_Id && strId.IsEmpty())) {
                SetFocus(nId);
                bComplete = false;
            }
        const double dStart = GetLine(LID_Start)->GetValue();
        const double dEnd = GetLine(LID_End)->GetValue();
        // Both angles are brought to the range around zero first, because a sector may span it.
        // With start 20 and end 350 degrees, -10 > 20 is false and the sector passes; swapped, 20
        // > -10 is true and it is refused. Equal angles pass. If either value is not finite the
        // test is skipped, and an empty line is left to the message further down.
        if (UTL::IsFinite(dStart) && UTL::IsFinite(dEnd) && NormaliseAngle(dEnd) > NormaliseAngle(dStart)) {
            GUI::ShowMessage(GUI::MK_Error, MSG_KVT_SECTOR_UPSIDE_DOWN, M_KVT_SECTOR_UPSIDE_DOWN_TOK);
            SetFocus(LID_Start);
            return false;
        }
        if (GetCheckBox(LID_Measure)->IsChecked() && GetLine(LID_Increment)->IsEmpty()) {
            SetFocus(LID_Increment);
            bComplete = false;
        }
        if (!bComplete)
            GUI::ShowMessage(GUI::MK_Error, MSG_KVT_SECTOR_INCOMPLETE, M_KVT_SECTOR_INCOMPLETE_TOK);
        return bComplete;
    }

protected:
    void CreateCtrls() override
    {
        AddLine(LID_Id, GUI::IC_String, P_KVT_SECTOR_ID_TOK).MaxChars(16);
        // The angle lines may be empty because a new sector opens without angles; CheckInput() is
        // what demands them.
        AddLine(LID_Start, GUI::IC_Angle, P_KVT_SECTOR_START_TOK).Range(0.0, MAT::TWO_PI).MayBeEmpty();
        AddLine(LID_End, GUI::IC_Angle, P_KVT_SECTOR_END_TOK).Range(0.0, MAT::TWO_PI).MayBeEmpty();
        GUI::CheckBoxCtrlC& oMeasure = AddCheckBox(LID_Measure, P_KVT_SECTOR_MEASURE_TOK);
        AddLine(LID_Increment, GUI::IC_Distance, P_KVT_SECTOR_INCREMENT_TOK).Range(0.0001, 4000.0).MayBeEmpty();
        oMeasure.OnChange([this] { UpdateIncrementLine(); });
    }

    // With the focus on an angle line, the measure and turn keys, which depend on it, can be used
    // at once.
    void OnShow() override { SetFocus(LID_Start); }

    void UpdateFromModel() override
    {
        const AngularSectorC& oEdit = m_oModel.GetEditValues();
        GetLine(LID_Id)->SetString(oEdit.strLimitId);
        // A new sector's angles are measured or typed; they do not start at 0.
        const bool bEdit = m_oModel.GetEditMode() == AngularLimitsModelC::EM_Edit;
        GetLine(LID_Start)->SetValue(bEdit ? oEdit.dAngleStart : UNDEFINED);
        GetLine(LID_End)->SetValue(bEdit ? oEdit.dAngleEnd : UNDEFINED);
        GetCheckBox(LID_Measure)->SetChecked(oEdit.bMeasure);
        GetLine(LID_Increment)->SetValue(oEdit.dDistIncrement);
        UpdateIncrementLine();
    }

    void UpdateModel() override
    {
        AngularSectorC& oEdit = m_oModel.GetEditValues();
        oEdit.strLimitId = GetLine(LID_Id)->GetString();
        oEdit.dAngleStart = GetLine(LID_Start)->GetValue();
        oEdit.dAngleEnd = GetLine(LID_End)->GetValue();
        oEdit.bMeasure = GetCheckBox(LID_Measure)->IsChecked();
        // An increment that is not finite is not taken over, so the edit values keep the number
        // they had.
        if (const double dIncrement = GetLine(LID_Increment)->GetValue(); UTL::IsFinite(dIncrement))
            oEdit.dDistIncrement = dIncrement;
    }

    void OnFocusChanged(int /*nCtrlId*/) override { m_fnFocusChanged(); }

private:
    void UpdateIncrementLine() { GetLine(LID_Increment)->ReadOnly(!GetCheckBox(LID_Measure)->IsChecked()); }

    AngularLimitsModelC& m_oModel;
    std::function<void()> m_fnFocusChanged;
};

} // namespace

AngularLimitisCtrlC::AngularLimitisCtrlC(AngularLimitsModelC& oModel) : m_oModel(oModel)
{
    SetTitle(TT_KVT_SECTORS_TOK);
    SetHelpId(HELP_SECTORS);
    m_oModel.ReadAngLimitsFromKbz();
    auto& oTable = MakeDialog<GUI::TableDialogC>(DLG_Table, TT_KVT_SECTORS_TOK);
    // Adds the unit of angles to a title, as in Start [deg]; without a unit text the bare title is
    // used.
    const auto ColumnTitle = [](const UTL::TextC& oText) {
        const StringC strUnit = UTL::GetUnitText(UTL::Q_Angle);
        return strUnit.IsEmpty() ? StringC(oText) : UTL::Format("%s [%s]", StringC(oText), strUnit);
    };
    // The rows are filled from the iterator, which stands on the row being drawn.
    auto* poIterator = new AngularLimitsIteratorC(m_oModel);
    // The list receives the iterator, and the row callback keeps a plain pointer to it, so the
    // callback must not run once the iterator is gone.
    auto& oList = oTable.MakeList<GUI::ListDynCtrlC>(GUI::ListIteratorPtrC(poIterator), [poIterator](GUI::RowC& oRow) {
        const AngularSectorC& oSector = poIterator->GetCurrentSector();
        oRow.SetItemText(COL_Id, oSector.strLimitId);
        oRow.SetItemValue(COL_Start, UTL::Q_Angle, oSector.dAngleStart);
        oRow.SetItemValue(COL_End, UTL::Q_Angle, oSector.dAngleEnd);
        oRow.SetItemText(COL_Measure, oSector.bMeasure ? GUI::K_YES : GUI::K_NO);
        oRow.SetItemValue(COL_Increment, UTL::Q_Distance, oSector.dDistIncrement);
    });
    oList.AddCol(C_KVT_SECTOR_ID_TOK, COL_Id);
    oList.AddCol(ColumnTitle(C_KVT_SECTOR_START_TOK), COL_Start, GUI::AL_RIGHT);
    oList.AddCol(ColumnTitle(C_KVT_SECTOR_END_TOK), COL_End, GUI::AL_RIGHT);
    oList.AddCol(C_KVT_SECTOR_MEASURE_TOK, COL_Measure);
    oList.AddCol(C_KVT_SECTOR_INCREMENT_TOK, COL_Increment, GUI::AL_RIGHT);
    oList.SetConfigKey(GUI::NO_ID);
    SetKey(FK_F1, GUI::K_CONT_TOK, [this] {
        if (CheckContinue())
            Close(EC_KEY_CONT);
    });
    SetKey(FK_F2, QAF::K_NEW_TOK, [this] { OnNewLimit(); });
    SetKey(FK_F3, QAF::K_EDIT_TOK, [this] { OnEditLimit(); });
    SetKey(FK_F4, QAF::K_DELETE_TOK, [this] { OnDeleteLimit(); });
    SetKey(FK_F5, K_KVT_SECTOR_TOGGLE_TOK, [this] { OnToggleMeasStatus(); });
    SetKey(FK_ShiftF5, K_KVT_SECTOR_DELETE_ALL_TOK, [this] { OnDeleteAllLimits(); });
    UpdateFunctionKeys();
}

GUI::ListDynCtrlC* AngularLimitisCtrlC::GetList() const
{
    auto* poTable = GetDialog<GUI::TableDialogC>(DLG_Table);
    return poTable ? dynamic_cast<GUI::ListDynCtrlC*>(poTable->GetListCtrl()) : nullptr;
}

// The row number of the list serves directly as an index into the model's sectors. It is checked
// against their count first, so callers may use the result without a test of their own.
std::optional<std::size_t> AngularLimitisCtrlC::GetSelectedRow() const
{
    GUI::ListDynCtrlC* poList = GetList();
    if (!poList || m_oModel.GetSectors().empty())
        return std::nullopt;
    const int nIndex = poList->GetSelectedIndex();
    if (nIndex < 0 || nIndex >= static_cast<int>(m_oModel.GetSectors().size()))
        return std::nullopt;
    return static_cast<std::size_t>(nIndex);
}

// Edit, delete and toggle need a row. The keys for a new sector and for deleting all stay enabled
// on an empty table, where the latter creates the default sector.
void AngularLimitisCtrlC::UpdateFunctionKeys()
{
    const bool bRows = !m_oModel.GetSectors().empty();
    for (const int nKey : {FK_F3, FK_F4, FK_F5})
        EnableKey(nKey, bRows);
}

bool AngularLimitisCtrlC::CheckContinue()
{
    const std::vector<AngularSectorC>& aoSectors = m_oModel.GetSectors();
    // none_of() is also true for an empty list, so the empty case is tested first to get its own
    // message.
    if (aoSectors.empty()) {
        GUI::ShowMessage(GUI::MK_Error, MSG_KVT_SECTORS_EMPTY, M_KVT_SECTORS_EMPTY_TOK);
        return false;
    }
    if (std::ranges::none_of(aoSectors, &AngularSectorC::bMeasure)) {
        GUI::ShowMessage(GUI::MK_Error, MSG_KVT_SECTORS_NONE_ON, M_KVT_SECTORS_NONE_ON_TOK);
        return false;
    }
    return true;
}

void AngularLimitisCtrlC::OnNewLimit()
{
    const std::vector<AngularSectorC>& aoSectors = m_oModel.GetSectors();
    // The reset comes first, since it replaces all edit values; the id, the flag and the increment
    // are then set on top. The increment is that of the last sector, or the 0.5 from the reset if
    // there is none.
    m_oModel.ResetEditValues();
    AngularSectorC& oEdit = m_oModel.GetEditValues();
    oEdit.strLimitId = MakeNextId(aoSectors);
    oEdit.bMeasure = true;
    if (!aoSectors.empty())
        oEdit.dDistIncrement = aoSectors.back().dDistIncrement;
    m_oModel.SetEditMode(AngularLimitsModelC::EM_New);
    VERIFY(RunController(CTRL_NewLimit, std::make_unique<MeasLimitsCtrlC>(m_oModel, TT_KVT_NEW_SECTOR_TOK)));
}

void AngularLimitisCtrlC::OnEditLimit()
{
    const std::optional<std::size_t> oiRow = GetSelectedRow();
    if (!oiRow)
        return;
    m_oModel.SetEditValues(m_oModel.GetSectors()[*oiRow]);
    m_oModel.SetEditMode(AngularLimitsModelC::EM_Edit);
    VERIFY(RunController(CTRL_EditLimit, std::make_unique<MeasLimitsCtrlC>(m_oModel, TT_KVT_EDIT_SECTOR_TOK)));
}

void AngularLimitisCtrlC::OnControllerClosed(int nId, int nExitCode)
{
    GUI::ListDynCtrlC* poList = GetList();
    // AddAngLimit() stands before the test of poList, so the sector is stored even if there is no
    // list to refresh. It appends, hence the selection of the last row.
    if (nExitCode == EC_KEY_CONT && nId == CTRL_NewLimit && m_oModel.AddAngLimit() && poList) {
        poList->Refresh();
        poList->SetSelectedIndex(static_cast<int>(m_oModel.GetSectors().size()) - 1);
    } else if (nExitCode == EC_KEY_CONT && nId == CTRL_EditLimit) {
        if (const std::optional<std::size_t> oiRow = GetSelectedRow()) {
            AngularSectorC oSector = m_oModel.GetEditValues();
            // The record reference is taken from the selected row, so the edit values are written
            // to the record which that row stands for.
            oSector.oRecord = m_oModel.GetSectors()[*oiRow].oRecord;
            if (m_oModel.UpdateAngLimitResult(oSector, *oiRow) && poList)
                poList->Refresh();
        }
    }
    UpdateFunctionKeys();
    GUI::ControllerC::OnControllerClosed(nId, nExitCode);
}

void AngularLimitisCtrlC::OnDeleteLimit()
{
    const std::optional<std::size_t> oiRow = GetSelectedRow();
    if (!oiRow)
        return;
    const StringC strText = UTL::Format(M_KVT_SECTOR_DELETE_TOK, m_oModel.GetSectors()[*oiRow].strLimitId);
    if (GUI::ShowMessage(GUI::MK_Question, MSG_KVT_SECTOR_DELETE, strText, GUI::MB_YesNo) != GUI::MB_Yes)
        return;
    // The row goes only once the job has let the sector go.
    if (m_oModel.DeleteAngLimit(*oiRow))
        if (GUI::ListDynCtrlC* poList = GetList())
            poList->Refresh();
    UpdateFunctionKeys();
}

void AngularLimitisCtrlC::OnToggleMeasStatus()
{
    const std::optional<std::size_t> oiRow = GetSelectedRow();
    if (!oiRow)
        return;
    // The flag is flipped in a copy; the row itself changes only if UpdateAngLimitResult() has
    // stored it.
    AngularSectorC oSector = m_oModel.GetSectors()[*oiRow];
    oSector.bMeasure = !oSector.bMeasure;
    if (m_oModel.UpdateAngLimitResult(oSector, *oiRow))
        if (GUI::ListDynCtrlC* poList = GetList())
            poList->Refresh();
}

void AngularLimitisCtrlC::OnDeleteAllLimits()
{
    if (GUI::ShowMessage(GUI::MK_Question, MSG_KVT_SECTORS_DELETE_ALL, M_KVT_SECTORS_DELETE_ALL_TOK, GUI::MB_YesNo) !=
        GUI::MB_Yes)
        return;
    // A job that keeps the sectors keeps them in the table too, and gets no default beside them.
    if (m_oModel.DeleteAllAngularLimits() && m_oModel.CreateDefaultAngLimit())
        if (GUI::ListDynCtrlC* poList = GetList())
            poList->Refresh();
    UpdateFunctionKeys();
}

MeasLimitsCtrlC::MeasLimitsCtrlC(AngularLimitsModelC& oModel, const StringC& strTitle) : m_oModel(oModel)
{
    SetTitle(strTitle);
    SetHelpId(HELP_SECTORS);
    VERIFY(AddGuardController(KVX::CTL_ID_MEAS_START, CreateMeasStartController()));
    auto poDialog = std::make_unique<MeasLimitsDlgC>(m_oModel, [this] { UpdateAngleKeys(); });
    poDialog->SetTitle(strTitle);
    VERIFY(AddDialog(DLG_Limit, std::move(poDialog), true));
}

void MeasLimitsCtrlC::OnInitialize()
{
    SetMeasKeys(GetMeasState());
}

void MeasLimitsCtrlC::OnEnter()
{
    // Saved before anything else here, since OnMeasure() may later switch the distance meter to
    // another kind and mode.
    m_bConfigSaved = m_oMeasConfigBackup.Get();
    ActivateMeasurement();
    SetMeasKeys(GetMeasState());
    OnPosition(false);
}

void MeasLimitsCtrlC::OnLeave(int /*nExitCode*/)
{
    DeactivateMeasurement();
    // Restores only a configuration that was saved on entry; exchange() clears the flag, so a
    // further call does not restore it again.
    if (std::exchange(m_bConfigSaved, false))
        VERIFY(m_oMeasConfigBackup.Activate());
}

bool MeasLimitsCtrlC::CanClose(bool bAsked)
{
    return StopBeforeClosing(bAsked);
}

void MeasLimitsCtrlC::SetMeasKeys(int /*nState*/)
{
    // While a measurement runs, the continue key becomes the stop key and the other two go.
    // Otherwise all three are set again, and UpdateAngleKeys() comes last because the focus
    // decides whether F2 and F4 are enabled.
    if (IsBusy()) {
        SetKey(FK_F1, QAF::K_STOP_MEASURING, [this] { StopMeasurement(); });
        RemoveKey(FK_F2);
        RemoveKey(FK_F4);
        return;
    }
    SetKey(FK_F1, GUI::K_CONT_TOK, [this] { OnContinue(); });
    SetKey(FK_F2, QAF::K_MEASURE_DISTANCE, [this] { OnMeasure(); });
    SetKey(FK_F4, KVX::K_KVX_MEAS_TURN, [this] { OnPosition(true); });
    UpdateAngleKeys();
}

void MeasLimitsCtrlC::UpdateAngleKeys()
{
    auto* poDialog = GetDialog<MeasLimitsDlgC>(DLG_Limit);
    const bool bAngle = poDialog && poDialog->IsAngleFocused();
    EnableKey(FK_F2, bAngle);
    EnableKey(FK_F4, bAngle);
}

bool MeasLimitsCtrlC::CheckInput()
{
    auto* poDialog = GetDialog<MeasLimitsDlgC>(DLG_Limit);
    return VERIFY(poDialog) && poDialog->CheckInput();
}

void MeasLimitsCtrlC::OnContinue()
{
    // EC_KEY_CONT is the exit code on which the table controller stores the edit values, so
    // closing with it has to wait for the check.
    if (CheckInput())
        Close(EC_KEY_CONT);
}

void MeasLimitsCtrlC::OnMeasure()
{
    SetEdmReflectorless();
    StartDist();
}

void MeasLimitsCtrlC::SetEdmReflectorless()
{
    TPI::MeasConfigC oMeasConfig;
    if (!VERIFY(oMeasConfig.Get()))
        return;
    if (oMeasConfig.eEdmKind == TPI::MeasDataC::EK_RL && oMeasConfig.eEdmMode == TPI::MeasDataC::EM_Standard)
        return;
    VERIFY(oMeasConfig.SetEDMKind(TPI::MeasDataC::EK_RL));
    VERIFY(oMeasConfig.SetEDMMode(TPI::MeasDataC::EM_Standard));
    VERIFY(oMeasConfig.Activate());
}

void MeasLimitsCtrlC::OnPosition(bool bWithAngle)
{
    // Without the profile plane there is nowhere to turn to.
    const ScanModelC* poModel = ActiveScanModel();
    const ValueC oBearing = poModel ? poModel->GetDouble(MVI_ScanProfileDirection) : ValueC();
    if (!oBearing.IsValid())
        return;
    auto* poDialog = GetDialog<MeasLimitsDlgC>(DLG_Limit);
    const std::optional<double> oAngle = poDialog && bWithAngle ? poDialog->GetFocusedAngle() : std::nullopt;
    auto poTurn = std::make_unique<QTF::PositTelescopeControllerC>();
    // The horizontal target is the profile direction, converted for the instrument. The second
    // value is UNDEFINED when no angle is asked for, as on entry, or when no angle line has the
    // focus.
    poTurn->SetTarget(ToInstrumentDirection(oBearing.GetDbl()), oAngle.value_or(UNDEFINED));
    VERIFY(RunController(CTL_Turn, std::move(poTurn)));
}

void MeasLimitsCtrlC::OnMeasurementEvent(MeasEventT eEvent)
{
    if (eEvent != ME_Completed)
        return;
    // An angle that is not finite leaves the lines and the focus as they are. A usable one may
    // move the focus, so the keys are brought up to date afterwards.
    const double dV = GetSurveyModel()->GetMeasurement().dV;
    if (auto* poDialog = GetDialog<MeasLimitsDlgC>(DLG_Limit); poDialog && UTL::IsFinite(dV))
        poDialog->TakeMeasuredAngle(dV);
    UpdateAngleKeys();
}

} // namespace KVT
