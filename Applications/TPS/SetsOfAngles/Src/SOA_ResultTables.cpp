/*
 * Shows the results of a sets-of-angles measurement as one of four tables, for angles or distances
 * and by set or by target of one set. The mode passed to the constructor decides columns, keys and
 * title. The model holds the cursor for set and target, and selecting a row writes it, so the key
 * handlers read the chosen number from the model instead of the list. Switching a row's use
 * recalculates the model and refills the table. A set table opens the target table as a nested
 * controller of the same class and refills itself when that one closes.
 */
#include "SOA_ResultTables.hpp"

#include "GUI_Message.hpp"
#include "QAF_Texts.hpp"
#include "SOA_Help.hpp"
#include "SOA_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Texts.hpp"
#include "UTL_Verify.hpp"

namespace SOA {
namespace {

constexpr int MSG_TooFewInUse = 5909;
constexpr int MSG_NoDistance = 5905;

enum ColumnT {
    COL_SetNumber,
    COL_Use,
    COL_SumHzResidual,
    COL_SumVResidual,
    COL_TargetId,
    COL_HzResidual,
    COL_HzAvg,
    COL_HzMean,
    COL_VResidual,
    COL_VAvg,
    COL_VMean,
    COL_DistResidual,
    COL_DistAvg,
    COL_DistMean,
};

struct ColumnC {
    ColumnT eColumn;
    UTL::TextC oTitle;
};

// The order here is the order in which columns are added to a table, whatever the mode. The enum
// value doubles as the column id by which rows are filled.
constexpr ColumnC COLUMNS[] = {
    {COL_SetNumber, C_SET},
    {COL_Use, C_USE},
    {COL_SumHzResidual, C_SUM_HZ_RESIDUAL},
    {COL_SumVResidual, C_SUM_V_RESIDUAL},
    {COL_TargetId, C_TARGET},
    {COL_HzResidual, C_HZ_RESIDUAL},
    {COL_HzAvg, C_HZ_AVERAGE},
    {COL_HzMean, C_HZ_IN_SET},
    {COL_VResidual, C_V_RESIDUAL},
    {COL_VAvg, C_V_AVERAGE},
    {COL_VMean, C_V_IN_SET},
    {COL_DistResidual, C_DIST_RESIDUAL},
    {COL_DistAvg, C_DIST_AVERAGE},
    {COL_DistMean, C_DIST_IN_SET},
};

/// The columns of each table, and the sets of them that F5 goes through.
std::vector<std::vector<int>> GetColumnSets(ViewResultControllerC::ModeT eMode)
{
    switch (eMode) {
    case ViewResultControllerC::RV_AngleSets: return {{COL_SetNumber, COL_Use, COL_SumHzResidual, COL_SumVResidual}};
    case ViewResultControllerC::RV_AngleTargets:
        return {{COL_TargetId, COL_Use, COL_HzResidual, COL_VResidual},
                {COL_TargetId, COL_HzAvg, COL_VAvg},
                {COL_TargetId, COL_HzMean, COL_VMean}};
    case ViewResultControllerC::RV_DistSets: return {{COL_SetNumber, COL_Use}};
    case ViewResultControllerC::RV_DistTargets:
        return {{COL_TargetId, COL_Use, COL_DistResidual, COL_DistAvg}, {COL_TargetId, COL_DistMean}};
    }
    return {};
}

void SetValue(GUI::RowC& oRow, int nColumn, UTL::QuantityT eQuantity, double dValue, bool bAvailable = true)
{
    if (bAvailable)
        oRow.SetItemValue(nColumn, eQuantity, dValue);
    else
        oRow.SetItemText(nColumn, UTL::V_MISSING_VALUE);
}

} // namespace

ViewResultControllerC::ViewResultControllerC(SetsModelC& oModel, ModeT eMode) : m_oModel(oModel), m_eMode(eMode)
{
    SetModel(&oModel);
}

void ViewResultControllerC::OnInitialize()
{
    auto& oDialog = MakeDialog<GUI::TableDialogC>(DLG_Main);
    oDialog.SetHelpId(IsSetTable() ? HELP_SetResults : HELP_TargetResults);
    if (IsSetTable())
        oDialog.SetInfoText(IsAngleTable() ? I_ANGLE_SETS : I_DISTANCE_SETS);
    m_poList = &oDialog.MakeList<GUI::ListMultiColCtrlC>();
    const std::vector<std::vector<int>> aanSets = GetColumnSets(m_eMode);
    // A column that occurs in several sets is added once: COL_TargetId stands in all three sets of
    // the angle targets but gives one column.
    for (const ColumnC& oColumn : COLUMNS)
        if (std::ranges::any_of(aanSets, [&](const auto& anSet) { return std::ranges::count(anSet, oColumn.eColumn); }))
            m_poList->AddCol(oColumn.oTitle, oColumn.eColumn);
    // Configurations are registered just where there is something to switch between: three for
    // angle targets, two for distance targets, none for the set tables.
    if (aanSets.size() > 1)
        for (const std::vector<int>& anSet : aanSets)
            m_poList->AddConfig(anSet);
    m_poList->OnEvent(GUI::CE_RowSelected, [this] {
        m_oModel.SetCurrentSet(0);
        const int nIndex = m_poList->GetSelectedIndex();
        // The list counts rows from 0 and the model numbers from 1, so row index 2 is number 3. A
        // negative index means no selection. The keys are set last because their state depends on
        // the cursor.
        if (nIndex >= 0) {
            const auto unNumber = static_cast<std::uint16_t>(nIndex + 1);
            VERIFY(IsSetTable() ? m_oModel.SetCurrentSet(unNumber) : m_oModel.SetCurrentTarget(unNumber));
        }
        SetKeys();
    });
    SetKey(GUI::FK_F1, K_CONTINUE);
    SetKey(GUI::FK_F4, K_USE, [this] { SwitchUse(); });
    if (IsSetTable())
        SetKey(GUI::FK_F3, K_TARGETS_OF_SET, [this] { OpenTargets(); });
}

void ViewResultControllerC::OnActivate()
{
    m_oModel.SetResultView(m_eMode);
    if (GUI::DialogC* poDialog = GetDialog(DLG_Main))
        poDialog->SetTitle(IsSetTable()
                               ? StringC(IsAngleTable() ? T_ANGLE_SETS : T_DISTANCE_SETS)
                               : UTL::Format(IsAngleTable() ? T_ANGLE_TARGETS_OF_SET : T_DISTANCE_TARGETS_OF_SET,
                                             static_cast<int>(m_oModel.GetCurrentSetNumber())));
    Fill();
}

void ViewResultControllerC::OnLeave(int /*nExitCode*/)
{
    // The table of the set shows the set's results again.
    if (m_eMode == RV_AngleTargets)
        m_oModel.SetResultView(RV_AngleSets);
    else if (m_eMode == RV_DistTargets)
        m_oModel.SetResultView(RV_DistSets);
}

// The number is a set number in a set table and a target number in a target table; GetList tells
// the model which of them is meant.
bool ViewResultControllerC::IsUsed(std::uint16_t unNumber) const
{
    return IsAngleTable() ? m_oModel.IsAngleUsed(GetList(), unNumber) : m_oModel.IsDistUsed(GetList(), unNumber);
}

std::uint16_t ViewResultControllerC::CountUsed() const
{
    if (IsSetTable())
        return m_oModel.GetSetCount(IsAngleTable() ? SK_AngleUsed : SK_DistUsed);
    return m_oModel.GetTargetCount(IsAngleTable() ? TK_AngleUsed : TK_DistUsed);
}

// Rebuilds all rows and puts the cursor back where it was. The cursor is copied before the rows
// go, because the row-selected handler writes to the model and an event during the rebuild could
// move it.
void ViewResultControllerC::Fill()
{
    // The rows follow the model's cursor.
    const std::uint16_t unCurrent = IsSetTable() ? m_oModel.GetCurrentSetNumber() : m_oModel.GetCurrentTargetNumber();
    const std::uint16_t unCount = IsSetTable() ? m_oModel.GetSetCount() : m_oModel.GetTargetCount();
    m_poList->RemoveAllRows();
    for (std::uint16_t unNumber = 1; unNumber <= unCount; ++unNumber)
        FillRow(unNumber, *m_poList->AddRow(unNumber));
    if (unCurrent > 0)
        m_poList->SetSelectedId(unCurrent);
    // Set again explicitly, so the model's cursor does not depend on whether SetSelectedId raises
    // the row event. A cursor of 0 stays without a selection.
    if (unCurrent > 0)
        VERIFY(IsSetTable() ? m_oModel.SetCurrentSet(unCurrent) : m_oModel.SetCurrentTarget(unCurrent));
    SetKeys();
    if (GUI::DialogC* poDialog = GetDialog(DLG_Main))
        poDialog->Refresh();
}

void ViewResultControllerC::FillRow(std::uint16_t unNumber, GUI::RowC& oRow) const
{
    const bool bUsed = IsUsed(unNumber);
    oRow.SetItemText(COL_Use, bUsed ? QAF::V_YES_TOK : QAF::V_NO_TOK);
    if (IsSetTable()) {
        oRow.SetItemText(COL_SetNumber, UTL::Format("%u", static_cast<unsigned>(unNumber)));
        double dHz = 0.0;
        double dV = 0.0;
        // Both sums must be available, or both cells show the placeholder: with the V sum missing,
        // the Hz sum is not shown either.
        const bool bSums = bUsed && m_oModel.GetSumResidual(dHz, OBS_HorizAngle, unNumber) &&
                           m_oModel.GetSumResidual(dV, OBS_VertAngle, unNumber);
        SetValue(oRow, COL_SumHzResidual, UTL::Q_Angle, dHz, bSums);
        SetValue(oRow, COL_SumVResidual, UTL::Q_Angle, dV, bSums);
        return;
    }
    oRow.SetItemText(COL_TargetId, m_oModel.GetTargetId(unNumber));
    const std::uint16_t unSet = m_oModel.GetCurrentSetNumber();
    // A target out of use shows no values, though it has them.
    const auto fnObservation = [&](ObservationT eKind, int nResidual, int nAverage, int nMean,
                                   UTL::QuantityT eQuantity) {
        double dObservation = NOT_AVAILABLE;
        double dResidual = 0.0;
        double dAverage = NOT_AVAILABLE;
        const bool bMeasured = bUsed && m_oModel.GetResidual(dObservation, dResidual, eKind, unNumber, unSet);
        const bool bAverage = bUsed && m_oModel.GetAvg(dAverage, eKind, unNumber) && IsAvailable(dAverage);
        // A residual needs an average to be taken against, so it is left out without one even if
        // GetResidual succeeded.
        SetValue(oRow, nResidual, eQuantity, dResidual, bMeasured && bAverage);
        SetValue(oRow, nAverage, eQuantity, dAverage, bAverage);
        // The direction as the set read it: only its residual is taken against the set's reference direction.
        if (eKind == OBS_HorizAngle) {
            const bool bRead =
                bUsed && m_oModel.GetHorizAngle(dObservation, unNumber, unSet) && IsAvailable(dObservation);
            SetValue(oRow, nMean, eQuantity, dObservation, bRead);
            return;
        }
        // V and distances show the observation from GetResidual, also where no average exists and
        // the residual cell holds the placeholder.
        SetValue(oRow, nMean, eQuantity, dObservation, bMeasured);
    };
    if (IsAngleTable()) {
        fnObservation(OBS_HorizAngle, COL_HzResidual, COL_HzAvg, COL_HzMean, UTL::Q_Angle);
        fnObservation(OBS_VertAngle, COL_VResidual, COL_VAvg, COL_VMean, UTL::Q_Angle);
    } else {
        fnObservation(OBS_SlopeDist, COL_DistResidual, COL_DistAvg, COL_DistMean, UTL::Q_Distance);
    }
}

// Must follow a change of the cursor or of a row's use, since F3 opens just a set that is in use.
// The count is tested first, so IsUsed is not asked while there are no sets.
void ViewResultControllerC::SetKeys()
{
    if (IsSetTable())
        EnableKey(GUI::FK_F3, m_oModel.GetSetCount() > 0 && IsUsed(m_oModel.GetCurrentSetNumber()));
    EnableKey(GUI::FK_F4, IsSetTable() ? m_oModel.GetSetCount() > 0 : m_oModel.GetTargetCount() > 0);
}

void ViewResultControllerC::ShowTooFew() const
{
    const StringC strWhat = IsSetTable() ? StringC(V_SETS) : StringC(V_TARGETS);
    GUI::ShowMessage(GUI::MK_Warning, MSG_TooFewInUse, UTL::Format(M_TOO_FEW_IN_USE, strWhat, strWhat));
}

void ViewResultControllerC::OnF1Pressed()
{
    // One set or target in use is not enough to leave with Continue: at a count of 1 the warning
    // appears and the table stays open.
    if (CountUsed() < 2) {
        ShowTooFew();
        return;
    }
    VERIFY(Close(GUI::EC_KEY_CONT));
}

// Runs this class again in the target mode of the same observation kind. The child's id is what
// OnControllerClosed uses to recognise its return.
void ViewResultControllerC::OpenTargets()
{
    if (!IsSetTable() || m_oModel.GetSetCount() == 0)
        return;
    const ModeT eNested = IsAngleTable() ? RV_AngleTargets : RV_DistTargets;
    m_oModel.SetResultView(eNested);
    const int nChild = IsAngleTable() ? SOA_ViewAngleResultOfPoint : SOA_ViewDistResultOfPoint;
    VERIFY(RunController(nChild, std::make_unique<ViewResultControllerC>(m_oModel, eNested)));
}

void ViewResultControllerC::SwitchUse()
{
    const std::uint16_t unNumber = IsSetTable() ? m_oModel.GetCurrentSetNumber() : m_oModel.GetCurrentTargetNumber();
    // A number of 0 means that no row is selected.
    if (unNumber == 0)
        return;
    if (m_eMode == RV_DistTargets && !m_oModel.HasDistance(unNumber)) {
        GUI::ShowMessage(GUI::MK_Information, MSG_NoDistance, M_TARGET_WITHOUT_DISTANCE);
        return;
    }
    const bool bUsed = IsUsed(unNumber);
    // Two must stay in use: with three in use one can be taken out, with two the warning comes
    // instead. Putting a row back into use is not limited here.
    if (bUsed && CountUsed() < 3) {
        ShowTooFew();
        return;
    }
    const bool bSwitched = IsAngleTable() ? m_oModel.SetAngleUsed(!bUsed, GetList(), unNumber)
                                          : m_oModel.SetDistUsed(!bUsed, GetList(), unNumber);
    if (!bSwitched)
        return;
    // The averages and deviations follow at once.
    m_oModel.Calculate(IsAngleTable() ? CALC_Angle : CALC_Distance);
    Fill();
}

// Other controllers and other exit codes are ignored. After Continue or Esc the child is removed
// and the rows are refilled, because use may have been switched in the nested table.
void ViewResultControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if ((nId != SOA_ViewAngleResultOfPoint && nId != SOA_ViewDistResultOfPoint) ||
        (nExitCode != GUI::EC_KEY_CONT && nExitCode != GUI::EC_KEY_ESC))
        return;
    RemoveController(nId);
    Fill();
}

} // namespace SOA
