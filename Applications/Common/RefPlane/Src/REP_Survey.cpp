/*
 * Builds the survey pages that show how far the current position or a selected job point lies from
 * the plane, and stores the results. The dialogs observe RefPlaneModelC and read distances and
 * coordinates from it. EnterSurvey clears the application record; the first stored point or offset
 * calculation makes a new one through CreateApplSettings, and later results are filed under it.
 * The free functions keep no state of their own: controller, measurement and model are passed in.
 */
#include "REP_Survey.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "GUI_Config.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Measure/QAF_CodePage.hpp"
#include "Measure/QAF_MeasurementBase.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "QAF_Texts.hpp"
#include "REP_Application.hpp"
#include "REP_Config.hpp"
#include "REP_MapView.hpp"
#include "REP_Texts.hpp"
#include "Settings/QAF_DisplayMask.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Verify.hpp"

namespace REP {

namespace {

constexpr int APPLICATION_RECORD = 10036;
constexpr int ID_SELECTED_POINT = 1;

// The survey's pages by ids that stay the same whether the display-mask page is there or not; the last one that was
// active is kept in the settings archive.
constexpr int PAGE_SET = 3;
constexpr std::uint32_t PAGE_VERSION = 1;
// KeepSurveyPage writes these numbers to the archive, so each must stay with its page, or older
// settings would bring up a different one.
enum SurveyPageT { PG_Reference = 1, PG_DisplayMask = 2, PG_Map = 4 };

} // namespace

DeltasDialogC::DeltasDialogC(RefPlaneModelC& oModel, RefPlaneModelC::DeltaSourceT eSource)
    : m_oModel(oModel), m_eSource(eSource)
{
    // Attached before the lines exist, so a notification may come too early for them; ShowDeltas
    // returns while m_poDeltaDistCtrl is null.
    m_oModelObserver.Attach(oModel.GetSubject());
}

// bWhose adds the line that says whether the coordinates belong to a measured point or to the line
// of sight. Where it is false, ShowDeltas finds no such control and skips the text.
void DeltasDialogC::CreateDeltaLines(bool bWhose)
{
    m_poDeltaDistCtrl = &AddOutput(IC_Distance, P_DELTA_DIST);
    m_poDeltaHeightCtrl = &AddOutput(IC_Distance, P_DELTA_HEIGHT);
    AddSpacer();
    const bool bGrid = m_oModel.UseGridCoordinates();
    m_poEastingOrXCtrl = &AddOutput(IC_Distance, bGrid ? QAF::P_EASTING_TOK : P_LOCAL_X);
    m_poNorthingOrYCtrl = &AddOutput(IC_Distance, bGrid ? QAF::P_NORTHING_TOK : P_LOCAL_Y);
    m_poHeightOrZCtrl = &AddOutput(IC_Distance, bGrid ? QAF::P_HEIGHT_TOK : P_LOCAL_Z);
    if (bWhose)
        m_poCoordinatesOfCtrl = &AddOutput(GUI::IC_String, P_COORDINATES_OF);
    ArrangeCoordinateLines();
    m_oOrderObserver.Attach(GUI::ConfigC::GetSubject());
}

void DeltasDialogC::ArrangeCoordinateLines()
{
    // The surveyor's coordinate order puts the northing (or Y) first or second, on the page as it stands.
    if (!m_poEastingOrXCtrl || !m_poNorthingOrYCtrl)
        return;
    const bool bNorthFirst = GUI::ConfigC::Get().eCoordinateOrder == GUI::CO_NorthEast;
    GUI::ComboLineCtrlC* poFirst = bNorthFirst ? m_poNorthingOrYCtrl : m_poEastingOrXCtrl;
    GUI::ComboLineCtrlC* poSecond = bNorthFirst ? m_poEastingOrXCtrl : m_poNorthingOrYCtrl;
    // Only the line that is to come first is moved. With north first, the northing is taken off
    // and placed by the easting, which stays where it is.
    VERIFY(TakeOffCtrl(poFirst));
    VERIFY(PlaceCtrl(poFirst, poSecond));
}

void DeltasDialogC::ShowDeltas()
{
    if (!m_poDeltaDistCtrl)
        return;
    const auto Show = [](GUI::ComboLineCtrlC* poLine, const std::optional<double>& oValue) {
        // A missing value is shown as undefined, so that the line does not keep the number of an
        // earlier position.
        poLine->SetValue(oValue ? *oValue : UNDEFINED);
    };
    Show(m_poDeltaDistCtrl, m_oModel.GetDelta(RefPlaneModelC::DK_Distance, m_eSource));
    Show(m_poDeltaHeightCtrl, m_oModel.GetDelta(RefPlaneModelC::DK_Height, m_eSource));
    const SDI::PositionC& oGrid =
        m_eSource == RefPlaneModelC::DS_Current ? m_oModel.GetCurrentGridPosition() : m_oModel.GetSelectedPosition();
    std::optional<double> oE, oN, oH;
    // Grid values are shown as far as they exist: a position with a plan but no height fills
    // easting and northing and leaves the height undefined. Plane coordinates come all three
    // together or not at all, because GetPlaneCoordinates needs both plan and height.
    if (m_oModel.UseGridCoordinates()) {
        if (oGrid.HasPlan()) {
            oE = oGrid.dEast;
            oN = oGrid.dNorth;
        }
        if (oGrid.HasHeight())
            oH = oGrid.dHeight;
    } else if (const auto oLocal = m_oModel.GetPlaneCoordinates(oGrid)) {
        oE = oLocal->GetX();
        oN = oLocal->GetY();
        oH = oLocal->GetZ();
    }
    Show(m_poEastingOrXCtrl, oE);
    Show(m_poNorthingOrYCtrl, oN);
    Show(m_poHeightOrZCtrl, oH);
    // Right after a point is stored the sight's place stands beside the next ID: say that it is no point measured.
    if (m_poCoordinatesOfCtrl) {
        const bool bAny = oE || oN || oH;
        const bool bSight = m_eSource == RefPlaneModelC::DS_Current && m_oModel.IsCurrentOnSight();
        m_poCoordinatesOfCtrl->SetString(!bAny ? StringC() : StringC(bSight ? V_OF_SIGHT : V_OF_MEASURED));
    }
}

ReferenceDialogC::ReferenceDialogC(RefPlaneModelC& oModel, QAF::SurveyModelC& oSurvey)
    : DeltasDialogC(oModel, RefPlaneModelC::DS_Current), m_oSurvey(oSurvey)
{
    SetHelpId(HLP_Survey);
}

void ReferenceDialogC::CreateCtrls()
{
    QAF::AddStockLine(*this, QAF::SMC_TYP_PointId, &m_oSurvey);
    QAF::AddStockLine(
        *this, m_oSurvey.GetMeasSys() == SDI::MS_Gnss ? QAF::SMC_TYP_AntennaHeight : QAF::SMC_TYP_ReflectorHeight,
        &m_oSurvey);
    // Only a total station shows a place without a distance: where its line of sight meets the plane.
    CreateDeltaLines(m_oSurvey.GetMeasSys() != SDI::MS_Gnss);
}

void AddSurveyPages(GUI::TabbedControllerC& oController, RefPlaneModelC& oModel, QAF::SurveyModelC& oSurvey)
{
    oController.AddPage(std::make_unique<ReferenceDialogC>(oModel, oSurvey), TT_REFERENCE, PG_Reference)
        ->SetHelpId(HLP_Survey);
    if (const ConfigModelC* poConfig = GetLastUsedConfigModel())
        if (auto poPage = QAF::DisplayMaskDialogC::Create(*poConfig, &oSurvey)) {
            // The name is read in a statement of its own, before the page is moved. Within one
            // AddPage call the order in which arguments are evaluated is not fixed, and poPage
            // could already be empty.
            const StringC strName = poPage->GetMaskName();
            oController.AddPage(std::move(poPage), strName, PG_DisplayMask)->SetHelpId(HLP_Survey);
        }
    oController
        .AddPage(std::make_unique<SurveyMapControllerC>(oModel, oSurvey,
                                                        RepMapControllerC::LK_TRACK | RepMapControllerC::LK_ALL_POINTS |
                                                            RepMapControllerC::LK_LINES_AREAS),
                 QAF::TT_MAP_TOK, PG_Map)
        ->SetHelpId(HLP_Plot);
}

void RestoreSurveyPage(GUI::TabbedControllerC& oController)
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, PAGE_SET);
    if (!oArchive.Load())
        return;
    // A page that is not there this time (no display mask now) leaves the first page in front.
    const int nIndex = oController.GetTabbedDialog()->GetPageIndex(oArchive.ReadShort(PG_Reference));
    if (nIndex != GUI::NO_ID)
        oController.SetActivePage(nIndex);
}

void KeepSurveyPage(const GUI::TabbedControllerC& oController)
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, PAGE_SET, PAGE_VERSION);
    // Keeps the page's id and not its index. The map is the second page without a display mask and
    // the third with one, but its id is 4 in both cases.
    oArchive.WriteShort(static_cast<std::int16_t>(oController.GetActivePageId()));
    VERIFY(oArchive.Store());
}

namespace {

// Needs averaging switched on, a computed average and at least two entries in the set; a single
// entry has nothing to be averaged with.
bool HasAverageToShow(const QAF::MeasurementBaseC& oMeasurement)
{
    const QAF::MeasResultC& oResult = oMeasurement.GetMeasResult();
    return oResult.IsAveraging() && oResult.GetAveragingSet().oAverage && oResult.GetAveragingSet().GetCount() >= 2;
}

} // namespace

// Has to be called again when the averaging set changes, since it decides whether the key is there
// and which text it carries. The key's action holds references, so the controller and the
// measurement must outlive it.
void SetAverageKey(GUI::ControllerC& oController, QAF::MeasurementBaseC& oMeasurement, int nControllerId, bool bEnabled)
{
    if (!HasAverageToShow(oMeasurement)) {
        oController.RemoveKey(GUI::FK_ShiftF2);
        return;
    }
    oController.SetKey(GUI::FK_ShiftF2, oMeasurement.GetAveragingKeyText(),
                       [&oController, &oMeasurement, nControllerId] {
                           // Asked again when the key is pressed, as the set may have changed
                           // since the key was set.
                           if (HasAverageToShow(oMeasurement))
                               oController.RunController(nControllerId, oMeasurement.CreatePntAverageController());
                       });
    oController.EnableKey(GUI::FK_ShiftF2, bEnabled);
}

// The key is set even when the average opens by itself, so that it can be opened again later.
void ReportAverage(GUI::ControllerC& oController, QAF::MeasurementBaseC& oMeasurement, int nControllerId)
{
    SetAverageKey(oController, oMeasurement, nControllerId, true);
    if (oMeasurement.ShowAveragingStatus() && HasAverageToShow(oMeasurement))
        oController.RunController(nControllerId, oMeasurement.CreatePntAverageController());
}

void OnAverageClosed(GUI::ControllerC& oController, QAF::MeasurementBaseC& oMeasurement, int nControllerId)
{
    oController.RemoveController(nControllerId);
    // Reloading comes before the key is set, because SetAverageKey judges by the averaging set
    // whether the key stays.
    oMeasurement.GetMeasResult().ReloadAveraging();
    SetAverageKey(oController, oMeasurement, nControllerId, true);
}

// Makes the application record once per run; later calls find it and return true at once.
// SetApplication comes last, so after a failure the measurement holds no record and the next call
// starts over.
bool CreateApplSettings(QAF::MeasurementBaseC& oMeasurement, RefPlaneModelC& oModel)
{
    if (oMeasurement.GetMeasResult().GetApplication())
        return true;
    // Points may have moved or left the job since the plane was chosen: the run measures to the plane as it is now.
    if (!oModel.LoadPlane(oModel.GetPlaneRef())) {
        GUI::ShowError(M_PLANE_NOT_CREATED, MSG_PlaneNotCreated);
        return false;
    }
    const ConfigModelC* poConfig = GetLastUsedConfigModel();
    const ODM::ApplicationRefC oRecord = oMeasurement.CreateApplicationRecord(
        StringC("ApplRefPlane"), APPLICATION_RECORD, poConfig ? poConfig->GetConfigId() : 0);
    if (!oRecord)
        return false;
    if (!oModel.CreateDbApplSettings(oRecord))
        return false;
    oMeasurement.GetMeasResult().SetApplication(oRecord);
    return true;
}

void EnterSurvey(QAF::MeasurementBaseC& oMeasurement)
{
    // Without a record, the next stored point or offset calculation loads the plane again and
    // opens a new record, so each visit to the survey gets its own settings.
    oMeasurement.GetMeasResult().SetApplication({});
    oMeasurement.GetIdGenerator()->Refresh();
    oMeasurement.ActivateMeasurement();
}

void OnSurveyChildClosed(GUI::ControllerC& oController, QAF::MeasurementBaseC& oMeasurement, int nId, int nExitCode)
{
    if (nId == CTL_CalcOffset)
        oController.RemoveController(nId);
    else if (nId == CTL_PointAverage)
        OnAverageClosed(oController, oMeasurement, CTL_PointAverage);
    // A quit in a child closes this controller too, after the child has been dealt with above.
    if (nExitCode == GUI::EC_KEY_QUIT)
        oController.Close(GUI::EC_KEY_QUIT);
}

void SetPlaneKeys(GUI::ControllerC& oController, QAF::MeasurementBaseC& oMeasurement, RefPlaneModelC& oModel)
{
    // Compare points are stored under the application record, so it must exist before the offset
    // controller opens. If it cannot be made, the controller is not opened.
    oController.SetKey(GUI::FK_F4, K_OFFSET_TO_POINT, [&oController, &oMeasurement, &oModel] {
        if (CreateApplSettings(oMeasurement, oModel))
            oController.RunController(CTL_CalcOffset, std::make_unique<CalcOffsetTabbedControllerC>(
                                                          oModel, oMeasurement.GetMeasResult().GetApplication()));
    });
    oController.SetKey(GUI::FK_F5, K_PLANE, [&oController] { oController.Close(EC_KEY_PLANE); });
}

// CreateApplSettings stands last in the condition because it writes to the job: a point that
// cannot be stored, or whose ID is refused, does not leave a new application record behind.
bool StoreSurveyPoint(QAF::MeasurementBaseC& oMeasurement, RefPlaneModelC& oModel, const QAF::SurveyModelC& oSurvey)
{
    if (!oMeasurement.CanStore() || !oMeasurement.CheckPointId() || !CreateApplSettings(oMeasurement, oModel))
        return false;
    const ODM::ApplicationRefC oApplication = oMeasurement.GetMeasResult().GetApplication();
    // Taken before StorePoint runs, so the distances written in the callback belong to the
    // position as it was when storing began.
    const SDI::PositionC oPosition = oSurvey.GetPointPosition();
    return oMeasurement.StorePoint([&](const ODM::PointRefC& oPoint) {
        oModel.WriteMeasurePntsResult(oPoint, oApplication, oPosition);
        return true;
    });
}

// The offset of a job point

CalcOffsetResultDialogC::CalcOffsetResultDialogC(RefPlaneModelC& oModel)
    : DeltasDialogC(oModel, RefPlaneModelC::DS_Selected)
{
    SetHelpId(HLP_CalcOffset);
}

void CalcOffsetResultDialogC::CreateCtrls()
{
    m_poDMPointCtrl = &Add<QAF::DataManagementPointCtrlC>(ID_SELECTED_POINT, GetRefPlaneModel().GetDatabase());
    CreateDeltaLines();
    // The control may already have a point selected when the page is created. It is loaded here,
    // since OnCtrlEvent deals only with later changes.
    GetRefPlaneModel().SetSelectedTechPt(m_poDMPointCtrl->GetSelectedPointRef(), true);
}

void CalcOffsetResultDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    if (nCtrlId == ID_SELECTED_POINT && GUI::IsValueChange(nEvent))
        GetRefPlaneModel().SetSelectedTechPt(m_poDMPointCtrl->GetSelectedPointRef(), true);
}

CalcOffsetTabbedControllerC::CalcOffsetTabbedControllerC(RefPlaneModelC& oModel,
                                                         const ODM::ApplicationRefC& oApplication)
    : m_oModel(oModel), m_oApplication(oApplication)
{
    SetTitle(TT_CALC_OFFSET);
    AddPage(std::make_unique<CalcOffsetResultDialogC>(oModel), TT_RESULT);
    AddPage(std::make_unique<CalcOffsetMapControllerC>(oModel), QAF::TT_MAP_TOK)->SetHelpId(HLP_CalcOffset);
    SetKey(FK_F1, QAF::K_STORE_TOK);
    SetKey(FK_F5, K_DONE, [this] { Close(EC_KEY_CONT); });
}

void CalcOffsetTabbedControllerC::OnF1Pressed()
{
    // Also catches a point that could not be read or converted, because SetSelectedTechPt leaves
    // the position empty then. Without a height there is no distance from the plane to store.
    if (m_oModel.GetSelectedPosition().IsEmpty() || !m_oModel.GetSelectedPosition().HasHeight()) {
        GUI::ShowError(M_NO_POSITION_TO_COMPARE, MSG_NoPositionToCompare);
        return;
    }
    // The status message appears only when the record was stored, and the controller stays open
    // for further points until F5 closes it.
    if (m_oModel.StoreComparePoint(m_oApplication))
        GUI::ShowStatus(M_COMPARE_POINT_STORED);
}

} // namespace REP
