/*
 * Leads the user through the set-up of a scan on a plane or a surface: the kind of area, its
 * corners, the grid spacing, the point ids and the measuring mode. F1 takes over the input of the
 * active page and opens the next one, and closing goes one page back, so both follow the same
 * order of pages. Corners and grid are kept in the model's scan grid, and m_nAreaDefPointIndex
 * tells which corner is measured next. The grid has to be laid out with the spacings on the page
 * before its point count is compared with the limit and the ids. Settings go into the model page
 * by page, and a copy taken on entry serves to undo them.
 */
#include "REP_TPS_DefScanParam.hpp"

#include "GUI_MenuDialog.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Measure/QAF_CodePage.hpp"
#include "Points/QAF_IdGenerator.hpp"
#include "QAF_MeasureKeys.hpp"
#include "REP_Texts.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"
#include "UTL_Undefined.hpp"
#include "UTL_Verify.hpp"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace REP::TPS {

namespace {

// Bounds of the distance lines, for the range as well as for both spacings. The lower one keeps an
// entered step above zero.
constexpr double MIN_SPACING = 0.001;
constexpr double MAX_SPACING = 9999.999;
/// The longest diagonal of an area that is scanned.
constexpr double MAX_EXTENT = 10000.0;
constexpr int MAX_INCREMENT = 10000;
constexpr int MAX_ID = 16;
// A ten-thousandth of a gon in radians, about 0.00000157, since pi / 200 turns gon into radians.
constexpr double MIN_ANGLE = 0.0001 * std::numbers::pi / 200.0;
// The values double as the item ids of the choice on the grid page, so GetSelectedId can be
// compared with them directly.
enum ResolutionT { RES_AngleBased = 0, RES_DistanceBased = 1 };

} // namespace

// Counts the ids from the start id up to the highest number that its trailing digits can hold, the
// start id included. "P098" with increment 1 gives (999 - 98) / 1 + 1 = 902, and with increment 5
// it gives 901 / 5 + 1 = 181.
std::uint64_t CountAvailableIds(const StringC& strStartId, std::uint32_t ulIncrement)
{
    const std::string strId = strStartId.Utf8();
    std::size_t nDigits = 0;
    while (nDigits < strId.size() && std::isdigit(static_cast<unsigned char>(strId[strId.size() - 1 - nDigits])))
        ++nDigits;
    // Without digits the ids go on from a 1 that is added.
    if (nDigits == 0)
        return UINT64_MAX;
    // An increment of 0 yields no new id, and it would divide by zero below.
    if (ulIncrement == 0)
        return 0;
    // With 18 digits at most, stoull and the power of ten stay within 64 bits. For a longer run of
    // digits the result is a lower bound, as the digits further left are ignored.
    nDigits = std::min<std::size_t>(nDigits, 18);
    const std::uint64_t ulValue = std::stoull(strId.substr(strId.size() - nDigits));
    // Ends as ten to the number of digits, so 3 digits give 1000 and a largest number of 999.
    std::uint64_t ulLargest = 1;
    for (std::size_t i = 0; i < nDigits; ++i)
        ulLargest *= 10;
    return (ulLargest - 1 - ulValue) / ulIncrement + 1;
}

// Tries the settings on a local configuration and does not activate it. The kind is set before the
// mode, and the first step that fails makes the answer false.
bool IsFastModeSupported()
{
    TPI::MeasConfigC oConfig;
    return oConfig.Get() && oConfig.SetEDMKind(SDI::TargetSettingsC::EK_RL) &&
           oConfig.SetEDMMode(SDI::TargetSettingsC::EM_Tracking);
}

// Builds every page once. Values that depend on the task or on earlier input are filled in later,
// when OnF1Pressed or EndCorners opens the page concerned.
DefScanParamControllerC::DefScanParamControllerC(RepTpsRefPlaneModelC& oModel)
    : MeasurementC(&oModel.GetTpsSurveyModel()), m_oModel(oModel)
{
    SetTitle(TT_SCAN_AREA);
    SetModel(&oModel.GetTpsSurveyModel());
    AddGuardController(CTL_MeasStart, CreateMeasStartController());

    m_poMethod = AddDialog(DLG_ScanAreaDefMethod,
                           std::make_unique<GUI::BitmapTextSelectDialogC>(StringC(P_AREA_METHOD), TT_SCAN_AREA), true);
    m_poMethod->SetHelpId(HLP_ScanArea);
    m_poMethod->AddItem(V_AREA_RECTANGLE, P_AREA_RECTANGLE, ADM_Rectangular, RSC::PIC_RefPlane);
    m_poMethod->AddItem(V_AREA_POLYGON, P_AREA_POLYGON, ADM_Polygon, RSC::PIC_RefPlane);
    auto& oCorners = MakeDialog(DLG_MeasScanAreaPnts, TT_SCAN_AREA);
    oCorners.SetHelpId(HLP_ScanArea);
    m_poInstruction = &oCorners.AddText(P_POINT_TO_FIRST_CORNER);
    oCorners.AddSpacer();
    QAF::AddStockLine(oCorners, QAF::SMC_TYP_AngleHz, &oModel.GetTpsSurveyModel());
    QAF::AddStockLine(oCorners, QAF::SMC_TYP_AngleV, &oModel.GetTpsSurveyModel());

    auto& oGrid = MakeDialog(DLG_DefScanResolution, TT_GRID_SPACING);
    oGrid.SetHelpId(HLP_ScanGrid);
    m_poGridText = &oGrid.AddText(P_DEFINE_GRID_SPACING);
    oGrid.AddSpacer();
    // The order matters: the estimate takes its steps from the angle lines on a surface scan, and
    // in the mode by distance those are derived by the first call.
    const auto fnUpdate = [this] {
        UpdateDependentSpacings();
        UpdateEstimate();
    };
    // A change of the method first switches which lines can be edited, then derives the others
    // from them.
    m_poResMethod = &oGrid.AddChoice(P_SPACING_BY, {{V_BY_ANGLE, RES_AngleBased}, {V_BY_DISTANCE, RES_DistanceBased}})
                         .OnChange([this, fnUpdate] {
                             ShowSpacingLines();
                             fnUpdate();
                         });
    m_poRange = &oGrid.AddLine(IC_Distance, P_RANGE).Range(MIN_SPACING, MAX_SPACING).Required().OnChange(fnUpdate);
    m_poSpacing1 =
        &oGrid.AddLine(IC_Distance, P_SPACING_ALONG).Range(MIN_SPACING, MAX_SPACING).Required().OnChange(fnUpdate);
    m_poSpacing2 =
        &oGrid.AddLine(IC_Distance, P_SPACING_UP).Range(MIN_SPACING, MAX_SPACING).Required().OnChange(fnUpdate);
    m_poAngle1 =
        &oGrid.AddLine(IC_Angle, P_SPACING_HZ).Range(MIN_ANGLE, 2 * std::numbers::pi).Required().OnChange(fnUpdate);
    m_poAngle2 =
        &oGrid.AddLine(IC_Angle, P_SPACING_V).Range(MIN_ANGLE, 2 * std::numbers::pi).Required().OnChange(fnUpdate);
    oGrid.AddSpacer();
    m_poArea = &oGrid.AddOutput(IC_Area, P_SCAN_AREA);
    m_poEstimate = &oGrid.AddOutput(IC_String, P_EST_POINTS);
    oGrid.AddSpacer();
    m_poBorder = &oGrid.AddCheckBox(GUI::NO_ID, StringC(P_SCAN_BORDER));
    m_poBorder->OnChange(fnUpdate);

    auto& oIds = MakeDialog(DLG_DefScanPointIdInc, TT_POINT_IDS);
    oIds.SetHelpId(HLP_ScanIds);
    m_poStartId = &oIds.AddLine(IC_String, P_START_POINT_ID).MaxChars(MAX_ID).Required();
    m_poIncrement = &oIds.AddLine(IC_Integer, P_POINT_ID_INCREMENT).Range(1, MAX_INCREMENT).Required();

    auto& oMode = MakeDialog(DLG_DefScanMeasMode, TT_MEAS_MODE);
    oMode.SetHelpId(HLP_ScanIds);
    oMode.AddText(P_SELECT_MEAS_MODE);
    oMode.AddSpacer();
    // The ids 0 and 1 are the very values that go into eScanMeasMode, where 1 stands for the fast
    // mode.
    m_poMeasMode = &oMode.AddRadioGroup(GUI::NO_ID, {{L_MEAS_MODE_STANDARD, 0}, {L_MEAS_MODE_FAST, 1}});
    SetKey(FK_F1, GUI::K_OK_TOK);
}

// Fixes the kind of scan for the whole dialogue and starts with an empty area. The backup is taken
// before a page can write to the settings, as OnLeave restores from it.
void DefScanParamControllerC::OnEnter()
{
    m_bSurface = m_oModel.GetSelectedTask() == RefPlaneModelC::TSK_ScanSurface;
    m_oModel.GetScanGrid().SetSurface(m_bSurface);
    ActivateMeasurement();
    m_oBackup = m_oModel.GetScanSettings();
    m_nAreaDefPointIndex = 0;
    m_oModel.GetScanGrid().KeepCorners(0);
    SetActiveDialog(DLG_ScanAreaDefMethod);
}

// The measurement's end is handled here by hand, so that a range shot still under way gives back
// the configuration that MeasureRange replaced. Without such a shot the call does nothing.
void DefScanParamControllerC::OnLeave(int nExitCode)
{
    DeactivateMeasurement();
    OnMeasurementEnded();
    if (nExitCode == EC_KEY_CONT)
        return;
    // Left without a scan: the settings as they were, but for the first point id and the increment, which stay as set.
    ScanArchiveDataC& oSettings = m_oModel.GetScanSettings();
    oSettings.dPlaneSpacing1 = m_oBackup.dPlaneSpacing1;
    oSettings.dPlaneSpacing2 = m_oBackup.dPlaneSpacing2;
    oSettings.dSurfaceSpacing1 = m_oBackup.dSurfaceSpacing1;
    oSettings.dSurfaceSpacing2 = m_oBackup.dSurfaceSpacing2;
    oSettings.dDistBasedRange = m_oBackup.dDistBasedRange;
    oSettings.eScanMeasMode = m_oBackup.eScanMeasMode;
    oSettings.bScanBoundary = m_oBackup.bScanBoundary;
}

// Without an active dialog the result is NO_ID, which falls into the default branch of the
// callers: F1 then does nothing and closing is allowed.
int DefScanParamControllerC::GetActivePage() const
{
    const GUI::DialogC* poDialog = GetActiveDialog();
    return poDialog ? poDialog->GetDialogId() : GUI::NO_ID;
}

// Prepares the page for the corner at m_nAreaDefPointIndex, which counts from 0 and equals the
// number of corners already taken. With two corners of a polygon taken, the text asks for corner
// 3.
void DefScanParamControllerC::ShowCornerPage()
{
    if (m_oModel.GetScanGrid().IsPolygon())
        m_poInstruction->SetLabel(UTL::Format(P_POINT_TO_POLYGON_CORNER, m_nAreaDefPointIndex + 1));
    else
        m_poInstruction->SetLabel(m_nAreaDefPointIndex == 0 ? P_POINT_TO_FIRST_CORNER : P_POINT_TO_OPPOSITE_CORNER);
    SetActiveDialog(DLG_MeasScanAreaPnts);
    // From the third corner of a polygon on, F5 ends the area.
    if (m_oModel.GetScanGrid().IsPolygon() && m_nAreaDefPointIndex >= 3)
        SetKey(FK_F5, K_DONE, [this] { EndCorners(); });
    else
        RemoveKey(FK_F5);
    // The page may already be the active one, with just its text changed, so it is refreshed
    // explicitly.
    if (GUI::DialogC* poDialog = GetDialog(DLG_MeasScanAreaPnts))
        poDialog->Refresh();
}

// Closing on request means one page back, and false keeps the controller open. A request that does
// not come from the user skips this and just stops what is being measured.
bool DefScanParamControllerC::CanClose(bool bAsked)
{
    if (!bAsked)
        return StopBeforeClosing(bAsked);
    switch (GetActivePage()) {
    case DLG_DefScanMeasMode: SetActiveDialog(DLG_DefScanPointIdInc); return false;
    case DLG_DefScanPointIdInc: SetActiveDialog(DLG_DefScanResolution); return false;
    case DLG_DefScanResolution:
        // Going back from the grid reopens the last corner. A rectangle has 2 corners, so the
        // index becomes 1 and one corner is kept; a polygon of 5 gets index 4 and keeps four. This
        // page is reached with two corners or more, so the subtraction cannot wrap.
        m_nAreaDefPointIndex = static_cast<unsigned>(m_oModel.GetScanGrid().GetCornerCount()) - 1;
        m_oModel.GetScanGrid().KeepCorners(m_nAreaDefPointIndex);
        ShowCornerPage();
        return false;
    case DLG_MeasScanAreaPnts:
        // Back measures the corner before again; from the first it goes to the kind of area.
        if (m_nAreaDefPointIndex > 0) {
            --m_nAreaDefPointIndex;
            m_oModel.GetScanGrid().KeepCorners(m_nAreaDefPointIndex);
            ShowCornerPage();
            return false;
        }
        RemoveKey(FK_F5);
        SetActiveDialog(DLG_ScanAreaDefMethod);
        return false;
    case DLG_ScanAreaDefMethod: return StopBeforeClosing(bAsked);
    default: return true;
    }
}

// Takes the dialogue one page forward. A page that does not commit stays open, so the cases below
// work on committed input.
void DefScanParamControllerC::OnF1Pressed()
{
    GUI::DialogC* poDialog = GetActiveDialog();
    if (poDialog && !poDialog->Commit())
        return;
    switch (GetActivePage()) {
    case DLG_ScanAreaDefMethod:
        // The kind of area is set before the corner page is shown, because ShowCornerPage picks
        // its text and the F5 key by it.
        m_oModel.GetScanGrid().SetPolygon(m_poMethod->GetSelectedId() == ADM_Polygon);
        m_nAreaDefPointIndex = 0;
        m_oModel.GetScanGrid().KeepCorners(0);
        ShowCornerPage();
        return;
    case DLG_MeasScanAreaPnts:
        if (!AddAreaPoint())
            return;
        // The first corner of a rectangle has index 0 and leads to the opposite one; at index 1
        // the rectangle is complete. A polygon goes on asking until F5 ends it.
        if (m_oModel.GetScanGrid().IsPolygon() || m_nAreaDefPointIndex == 0) {
            ++m_nAreaDefPointIndex;
            ShowCornerPage();
            return;
        }
        EndCorners();
        return;
    case DLG_DefScanResolution:

        // CheckSpacing has to run first: it lays the grid out again with the present steps, and
        // the question about the limit uses that grid's count.
        if (!CheckSpacing() || !ConfirmPointLimit())
            return;
        m_oModel.GetScanSettings().bScanBoundary = m_poBorder->IsChecked();
        // On a surface the angles are what is kept, even if the user entered distances. The range
        // is kept with them so that the distances can be derived again.
        if (m_bSurface) {
            m_oModel.GetScanSettings().dSurfaceSpacing1 = m_poAngle1->GetValue();
            m_oModel.GetScanSettings().dSurfaceSpacing2 = m_poAngle2->GetValue();
            m_oModel.GetScanSettings().dDistBasedRange = m_poRange->GetValue();
        } else {
            m_oModel.GetScanSettings().dPlaneSpacing1 = m_poSpacing1->GetValue();
            m_oModel.GetScanSettings().dPlaneSpacing2 = m_poSpacing2->GetValue();
        }
        m_poStartId->SetString(m_oModel.GetStartPtId());
        m_poIncrement->SetValue(m_oModel.GetScanSettings().ulPtIdInc);
        SetActiveDialog(DLG_DefScanPointIdInc);
        return;
    case DLG_DefScanPointIdInc:
        if (!CheckPointIds())
            return;
        m_oModel.SetStartPtId(m_poStartId->GetString());
        m_oModel.GetScanSettings().ulPtIdInc = static_cast<std::uint32_t>(m_poIncrement->GetValue());
        // Without a fast mode every scan is a standard one.
        if (!IsFastModeSupported()) {
            m_oModel.GetScanSettings().eScanMeasMode = 0;
            Close(EC_KEY_CONT);
            return;
        }
        // A stored value other than 1 selects the standard mode.
        m_poMeasMode->SetSelectedId(m_oModel.GetScanSettings().eScanMeasMode == 1 ? 1 : 0);
        SetActiveDialog(DLG_DefScanMeasMode);
        return;
    case DLG_DefScanMeasMode:
        m_oModel.GetScanSettings().eScanMeasMode = m_poMeasMode->GetSelectedId();
        Close(EC_KEY_CONT);
        return;
    default: return;
    }
}

// Completes the area, from F1 at the second corner of a rectangle or from F5 on a polygon. If the
// area is too large the corner page stays, with its index and keys unchanged, and measuring a
// rectangle's second corner again replaces it.
void DefScanParamControllerC::EndCorners()
{
    // A polygon is checked as a rectangle is: one grazing corner would make a vast grid.
    if (!CheckScanArea())
        return;
    RemoveKey(FK_F5);
    if (m_bSurface) {
        const ScanArchiveDataC& oSettings = m_oModel.GetScanSettings();
        // A surface scan opens by angle, since the angles are the stored values; the distances are
        // then worked out from them.
        m_poResMethod->SetSelectedId(RES_AngleBased);
        m_poRange->SetValue(oSettings.dDistBasedRange);
        m_poAngle1->SetValue(oSettings.dSurfaceSpacing1);
        m_poAngle2->SetValue(oSettings.dSurfaceSpacing2);
    } else {
        m_poSpacing1->SetValue(m_oModel.GetScanSettings().dPlaneSpacing1);
        m_poSpacing2->SetValue(m_oModel.GetScanSettings().dPlaneSpacing2);
    }
    m_poBorder->SetChecked(m_oModel.GetScanSettings().bScanBoundary);
    // Lines first, then the derived spacings, then the estimate, because each step uses what the
    // one before has set.
    ShowSpacingLines();
    UpdateDependentSpacings();
    UpdateEstimate();
    SetActiveDialog(DLG_DefScanResolution);
}

// A corner needs no distance: the two angles give a direction, and the grid turns it into a corner
// with the plane and the instrument's setup. On failure the index is left alone, so the same
// corner is asked for again.
bool DefScanParamControllerC::AddAreaPoint()
{
    const SDI::TPSMeasDataC& oMeas = m_oModel.GetTpsSurveyModel().GetMeasurement();
    if (IsUndefined(oMeas.dHz) || IsUndefined(oMeas.dV)) {
        GUI::ShowError(M_INSTRUMENT_NOT_READY, MSG_InstrumentNotReady);
        return false;
    }
    // A corner measured again replaces the old one and those after it.
    ScanPlanePointsManagerC& oGrid = m_oModel.GetScanGrid();
    oGrid.KeepCorners(m_nAreaDefPointIndex);
    if (oGrid.AddCorner(m_oModel.GetPlane(), TPI::Sensor()->GetSetup(), oMeas.dHz, oMeas.dV))
        return true;
    GUI::ShowError(M_CORNER_MISSES_PLANE, MSG_CornerMissesPlane);
    return false;
}

// Sides of 8000 and 6000 have a diagonal of 10000, which is just accepted; a longer side of either
// is refused.
bool DefScanParamControllerC::CheckScanArea()
{
    const ScanPlanePointsManagerC& oGrid = m_oModel.GetScanGrid();
    // From corner to corner of the plane's rectangle; a surface's extent is in angles, and has no limit.
    if (oGrid.IsSurface() || std::hypot(oGrid.GetExtentX(), oGrid.GetExtentZ()) <= MAX_EXTENT)
        return true;
    GUI::ShowError(M_SCAN_AREA_TOO_LARGE, MSG_ScanAreaTooLarge);
    return false;
}

// Fits the grid page to the kind of scan and to the method. On a surface the pair of lines that
// the user enters is editable, and the other pair is shown read-only as the derived one.
void DefScanParamControllerC::ShowSpacingLines()
{
    const bool bByDistance = m_poResMethod->GetSelectedId() == RES_DistanceBased;
    m_poResMethod->SetVisible(m_bSurface);
    m_poRange->SetVisible(m_bSurface);
    m_poArea->SetVisible(!m_bSurface);
    m_poGridText->SetVisible(!m_bSurface);
    m_poSpacing1->SetLabel(m_bSurface ? P_SPACING_ACROSS : P_SPACING_ALONG);
    m_poAngle1->SetVisible(m_bSurface);
    m_poAngle2->SetVisible(m_bSurface);
    m_poSpacing1->ReadOnly(m_bSurface && !bByDistance);
    m_poSpacing2->ReadOnly(m_bSurface && !bByDistance);
    m_poAngle1->ReadOnly(bByDistance);
    m_poAngle2->ReadOnly(bByDistance);
    if (GUI::DialogC* poGrid = GetDialog(DLG_DefScanResolution)) {
        // The key belongs to the grid page and is set again at each change of the measurement, so
        // that it offers a stop while a shot is running.
        if (m_bSurface && bByDistance)
            poGrid->SetKey(FK_F2, IsBusy() ? QAF::K_STOP_MEASURING : QAF::K_MEASURE_DISTANCE,
                           [this] { MeasureRange(); });
        else
            poGrid->RemoveKey(FK_F2);
    }
}

// Starts a single range shot, or stops the one under way. The earlier configuration is kept in
// m_oConfigBackupSingleDist, which also marks the measurement as a range shot for the two handlers
// below.
void DefScanParamControllerC::MeasureRange()
{
    if (IsBusy()) {
        StopMeasurement();
        OnMeasurementEnded();
        return;
    }
    // The range is the distance to the surface itself, so the instrument measures it without a prism.
    TPI::MeasConfigC oSaved;
    VERIFY(oSaved.Get());
    TPI::MeasConfigC oConfig = oSaved;
    VERIFY(oConfig.SetEDMKind(SDI::TargetSettingsC::EK_RL));
    VERIFY(oConfig.SetEDMMode(SDI::TargetSettingsC::EM_Standard));
    VERIFY(oConfig.Activate());
    // Set before the start, because an event that finds no backup is not taken as one of the range
    // shot.
    m_oConfigBackupSingleDist = oSaved;
    if (!StartDist()) {
        VERIFY(oSaved.Activate());
        m_oConfigBackupSingleDist.reset();
        return;
    }
    ShowSpacingLines();
}

// Takes over the slope distance as the range if the shot was started by MeasureRange and the grid
// page is still open. The negated comparison turns away NaN along with zero and negative
// distances.
void DefScanParamControllerC::OnMeasurementEvent(MeasEventT eEvent)
{
    if (m_oConfigBackupSingleDist && eEvent == ME_Running)
        ShowSpacingLines();
    const SDI::TPSMeasDataC& oMeas = m_oModel.GetTpsSurveyModel().GetMeasurement();
    if (!m_oConfigBackupSingleDist || eEvent != ME_Completed || GetActivePage() != DLG_DefScanResolution ||
        !oMeas.HasDistance() || !(oMeas.dSlopeDist > 0.0))
        return;
    m_poRange->SetValue(oMeas.dSlopeDist);
    UpdateDependentSpacings();
    UpdateEstimate();
}

// Gives the instrument its earlier configuration back. The backup is cleared afterwards, so a
// second call for the same shot has no effect.
void DefScanParamControllerC::OnMeasurementEnded()
{
    if (!m_oConfigBackupSingleDist)
        return;
    VERIFY(m_oConfigBackupSingleDist->Activate());
    m_oConfigBackupSingleDist.reset();
    ShowSpacingLines();
}

void DefScanParamControllerC::UpdateDependentSpacings()
{
    if (!m_bSurface)
        return;
    // Without a range neither pair can be derived, so the lines keep what they show.
    const double dRange = m_poRange->GetValueOr(0.0);
    if (!(dRange > 0.0))
        return;
    // The angle under which a spacing is seen at the range, and back.
    if (m_poResMethod->GetSelectedId() == RES_DistanceBased) {
        m_poAngle1->SetValue(2.0 * std::atan(m_poSpacing1->GetValueOr(0.0) / 2.0 / dRange));
        m_poAngle2->SetValue(2.0 * std::atan(m_poSpacing2->GetValueOr(0.0) / 2.0 / dRange));
    } else {
        m_poSpacing1->SetValue(std::tan(m_poAngle1->GetValueOr(0.0) / 2.0) * dRange * 2.0);
        m_poSpacing2->SetValue(std::tan(m_poAngle2->GetValueOr(0.0) / 2.0) * dRange * 2.0);
    }
}

// The step in the unit of the grid: radians on a surface, a length on a plane. An empty line
// counts as 0.
double DefScanParamControllerC::GetStep1() const
{
    return (m_bSurface ? m_poAngle1 : m_poSpacing1)->GetValueOr(0.0);
}

double DefScanParamControllerC::GetStep2() const
{
    return (m_bSurface ? m_poAngle2 : m_poSpacing2)->GetValueOr(0.0);
}

// Besides showing the figures this lays the grid out anew, and the later checks rely on that grid.
// The border is set first, so that Init counts with the present choice.
void DefScanParamControllerC::UpdateEstimate()
{
    ScanPlanePointsManagerC& oGrid = m_oModel.GetScanGrid();
    oGrid.SetBorder(m_poBorder->IsChecked());
    m_poArea->SetValue(oGrid.GetArea());
    const bool bLaidOut = oGrid.Init(m_oModel.GetPlane(), TPI::Sensor()->GetSetup(), GetStep1(), GetStep2());
    const unsigned nCount = bLaidOut ? oGrid.GetPointCount() : 0;
    // A count that has reached the limit is shown as "more than": a count of 5000 would read
    // ">4999".
    m_poEstimate->SetString(nCount >= ScanPlanePointsManagerC::POINT_LIMIT
                                ? StringC(">") + StringC(std::to_string(nCount - 1))
                                : StringC(std::to_string(nCount)));
}

// Each step is compared with the extent in its own direction. On success the grid is laid out
// again, so its count belongs to the steps just checked.
bool DefScanParamControllerC::CheckSpacing()
{
    const ScanPlanePointsManagerC& oGrid = m_oModel.GetScanGrid();
    if (ScanPlanePointsManagerC::FitsExtent(GetStep1(), oGrid.GetExtentX()) &&
        ScanPlanePointsManagerC::FitsExtent(GetStep2(), oGrid.GetExtentZ())) {
        UpdateEstimate();
        return true;
    }
    GUI::ShowError(M_SPACING_ABOVE_EXTENT, MSG_SpacingAboveExtent);
    return false;
}

// Below the limit nothing is asked. Otherwise No keeps the user on the grid page, and another
// answer goes on.
bool DefScanParamControllerC::ConfirmPointLimit()
{
    if (m_oModel.GetScanGrid().GetPointCount() < ScanPlanePointsManagerC::POINT_LIMIT)
        return true;
    return GUI::ShowMessage(GUI::MK_Warning, MSG_PointLimit, StringC(M_ASK_POINT_LIMIT), GUI::MB_YesNo) != GUI::MB_No;
}

// One id is needed for each grid point, as a scan moves the ids on for skipped points too. From
// "P990" in steps of 1 there are 10 ids, so a grid of 11 points is refused.
bool DefScanParamControllerC::CheckPointIds()
{
    const auto ulIncrement = static_cast<std::uint32_t>(m_poIncrement->GetValue());
    if (CountAvailableIds(m_poStartId->GetString(), ulIncrement) >= m_oModel.GetScanGrid().GetPointCount())
        return true;
    GUI::ShowError(M_TOO_FEW_IDS, MSG_TooFewIds);
    return false;
}

} // namespace REP::TPS
