/*
 * Compares live measurements with a reference line, shows the result on tabbed pages and lets the
 * user store it. A measured point enters through ComputeMeasuredValues, whose computation works on
 * the shared RefLineModelC; the pages then read their values back from that model by item number,
 * so no page passes values to another. Keys and typed codes go the other way, from the survey page
 * to the controller. The controller adds its pages in OnInitialize and tests its pointers to them
 * before use. A change of settings rebuilds the lines of the survey page and may add, replace or
 * remove the mask page.
 */
#include "REF_SurveyController.hpp"

#include "Config/STO_ConfigModel.hpp"
#include "GUI_FrontEnd.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Map/QAF_GraphicsLayer.hpp"
#include "Map/QAF_JobLayers.hpp"
#include "Measure/QAF_CodePage.hpp"
#include "Measure/QAF_MeasurementBase.hpp"
#include "Measure/QAF_SurveyModel.hpp"
#include "ODM_Feature.hpp"
#include "REF_Application.hpp"
#include "REF_Computations.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_Texts.hpp"
#include "REF_Utilities.hpp"
#include "Settings/QAF_DisplayMask.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace REF {
namespace {

using M = RefLineModelC;

constexpr std::int32_t WARNING_PERIOD = 20000;
constexpr int HK_ENTERED = 2;

// Null when the model's configuration is of another type; the pages then fall back to chainage and
// offer no line for an entered height.
const ConfigModelC* GetConfig(const RefLineModelC& oModel)
{
    return dynamic_cast<const ConfigModelC*>(oModel.GetConfigModel());
}

// One measurement in averaging mode is not enough: there must be an average and at least two
// measurements. The key, its action and the automatic dialog share this test, so they agree.
bool HasAverageToShow(const QAF::MeasurementBaseC& oMeasurement)
{
    const QAF::MeasResultC& oResult = oMeasurement.GetMeasResult();
    return oResult.IsAveraging() && oResult.GetAveragingSet().oAverage && oResult.GetAveragingSet().GetCount() >= 2;
}

} // namespace

// The model

SurveyModelC::SurveyModelC(RefLineModelC* poRefLineModel) : m_poRefLineModel(poRefLineModel)
{
    if (!VERIFY(0 != poRefLineModel))
        return;
    // The computation adds what it writes.
    const SurveyComputationC oItems(*poRefLineModel);
}

// The cast starts from this object itself, so its class must also have QAF::SurveyModelC as a
// public base, or the answer is null. The constructor of the survey page dereferences the answer
// and so needs a model for which the cast succeeds.
QAF::SurveyModelC* SurveyModelC::GetSensorSurveyModel()
{
    auto* poSurveyModel = dynamic_cast<QAF::SurveyModelC*>(this);
    VERIFY(0 != poSurveyModel);
    return poSurveyModel;
}

// The survey page

SurveyPageDialogC::SurveyPageDialogC(SurveyControllerC& oController, SurveyModelC& oSurvey)
    : m_oController(oController), m_oSurvey(oSurvey), m_oQuickCode(*oSurvey.GetSensorSurveyModel()),
      m_oWarningTimer([] { GUI::ShowStatus(StringC(M_OUTSIDE_TERRAIN)); })
{
    SetHelpId(HLP_Survey);
}

void SurveyPageDialogC::CreateCtrls()
{
    LayoutPage();
}

// Builds the lines from the current settings. It runs again when those change, so it deletes the
// old controls first, and a value to be kept must live in the models: an entered design height
// returns because it is read back from MI_DEFINED_HEIGHT.
void SurveyPageDialogC::LayoutPage()
{
    DeleteAllCtrls();
    RefLineModelC& oModel = *m_oSurvey.GetRefLineModel();
    QAF::SurveyModelC* poSensor = m_oSurvey.GetSensorSurveyModel();
    QAF::AddStockLine(*this, QAF::SMC_TYP_PointId, poSensor);
    // Under its own type as its id, so that the sensor's page hears a typed height.
    QAF::AddStockLine(*this, static_cast<QAF::StockLineT>(GetAddHtCtrlType()), poSensor, GetAddHtCtrlType());
    AddSpacer();
    // Binds an output to its model item, so a refresh fetches the current value. The item number
    // is captured by value, as the parameter is gone when this helper returns.
    const auto fnValue = [&](int nItem, GUI::InputKindT eKind, const UTL::TextC& oLabel) {
        AddOutput(nItem, eKind, oLabel).Bind([&oModel, nItem] { return oModel.GetItem(nItem); });
    };
    const ConfigModelC* poConfig = GetConfig(oModel);
    if (!poConfig || poConfig->IsChainageUsed())
        fnValue(M::MI_CHAINAGE, IC_Chainage, P_CHAINAGE);
    else
        fnValue(M::MI_DIST_ALONG_LINE, IC_Distance, P_DIST_ALONG);
    fnValue(M::MI_LINE_OFFSET, IC_Distance, P_OFFSET_FROM_LINE);
    fnValue(M::MI_DELTA_HEIGHT, IC_Distance, P_HEIGHT_DIFF);
    const bool bEntered = poConfig && poConfig->GetHeightMode() == HK_ENTERED;
    if (bEntered) {
        GUI::ComboLineCtrlC& oHeight = AddLine(ID_DesignHeight, IC_Distance, P_LINE_HEIGHT);
        if (const OptionalValueC oDesign = oModel.GetItemValue(M::MI_DEFINED_HEIGHT); oDesign.m_bValid)
            oHeight.SetValue(oDesign.m_dValue);
    }
    // The rebuild removed the line that may have had the focus, and the computation must use the
    // mode that matches the lines now shown.
    m_bEditingHeight = false;
    m_oController.SetHeightMode(bEntered ? SurveyComputationC::HM_Entered : SurveyComputationC::HM_Configured);
}

void SurveyPageDialogC::OnShow()
{
    m_oQuickCode.Activate();
    if (const ConfigModelC* poConfig = GetConfig(*m_oSurvey.GetRefLineModel()))
        m_oConfigObserver.Attach(poConfig->GetSubject());
}

void SurveyPageDialogC::OnClose(int /*nExitCode*/)
{
    m_oConfigObserver.DetachAll();
    SetOutsideTerrainWarning(false);
}

// Which lines exist is decided at layout, so these two settings need a rebuild before the refresh;
// other settings are ignored here.
void SurveyPageDialogC::OnConfigChanged(int nItem)
{
    if (nItem == ConfigModelC::EV_HeightMode || nItem == ConfigModelC::EV_ChainageUse) {
        LayoutPage();
        Refresh();
    }
}

bool SurveyPageDialogC::OnKey(const GUI::InputC& oInput)
{
    if (oInput.eKind == GUI::InputC::IK_Type)
        return OnTyped(oInput.strText);
    if (!QAF::IsTriggerKey(oInput, *this))
        return false;
    m_oController.OnTrigger();
    return true;
}

// Feeds the text to the quick code one character at a time. The character that completes a code
// ends the loop and the rest is dropped: if the second of four completes it, the last two are not
// looked at. Without a complete code bGoOn decides, so empty text gives false.
bool SurveyPageDialogC::OnTyped(const StringC& strTyped)
{
    if (!m_oQuickCode.IsReady())
        return false;
    bool bGoOn = true;
    for (int nIndex = 0; nIndex < strTyped.GetLength(); ++nIndex)
        if (m_oQuickCode.OnKey(strTyped.Mid(nIndex, 1), bGoOn)) {
            m_oController.OnQuickCode();
            return true;
        }
    return !bGoOn;
}

void SurveyPageDialogC::OnFocusChanged(int nCtrlId)
{
    m_bEditingHeight = nCtrlId == ID_DesignHeight;
}

void SurveyPageDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    if (nCtrlId != ID_DesignHeight || !GUI::IsValueChange(nEvent))
        return;
    // An entered design height is compared with at once, without a new measurement.
    const double dHeight = GetLine(ID_DesignHeight)->GetValue();
    // A number that is not finite is stored as invalid, and LayoutPage then leaves the line
    // unfilled. Value and mode are set before the refresh, so that it computes with the new
    // height.
    m_oSurvey.GetRefLineModel()->SetItemValue(M::MI_DEFINED_HEIGHT, {dHeight, std::isfinite(dHeight)});
    m_oController.SetHeightMode(SurveyComputationC::HM_Entered);
    m_oController.RefreshMeasurement();
}

void SurveyPageDialogC::SetOutsideTerrainWarning(bool bOn)
{
    m_oWarningTimer.Stop();
    if (!bOn)
        return;
    GUI::ShowStatus(StringC(M_OUTSIDE_TERRAIN));
    m_oWarningTimer.Start(WARNING_PERIOD, WARNING_PERIOD);
}

// The map page

SurveyMapDialogC::SurveyMapDialogC(RefLineModelC& oModel, QAF::SurveyModelC& oSurvey)
    : SurveyMapC(oSurvey), m_oModel(oModel)
{
    SetHelpId(HLP_Map);
}

void SurveyMapDialogC::CreateCtrls()
{
    SurveyMapC::CreateCtrls();
    if (const ODM::DbDatabaseC& oJob = m_oModel.GetDataJob(); oJob.IsOpen()) {
        // The survey map shows the measurement job's points already: one set of job layers where it is the data job.
        const ODM::DbDatabaseC oMeasJob = QAF::GetMeasJob();
        const bool bOtherJob = !(oJob == oMeasJob);
        if (bOtherJob)
            MakeLayer<QAF::DbPointLayerC>(LID_JobPoints, oJob);
        MakeLayer<QAF::DbLineLayerC>(LID_JobLines, oJob);
        MakeLayer<QAF::DbAreaLayerC>(LID_JobAreas, oJob);
        MakeLayer<QAF::CadLayerC>(LID_Cad, oJob);
        if (bOtherJob && oMeasJob.IsOpen()) {
            MakeLayer<QAF::DbLineLayerC>(LID_MeasLines, oMeasJob);
            MakeLayer<QAF::DbAreaLayerC>(LID_MeasAreas, oMeasJob);
        }
    }
    if (m_oModel.IsUseDtm())
        if (const ODM::DbDatabaseC oDtmJob =
                QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_DtmJob);
            oDtmJob.IsOpen())
            MakeLayer<QAF::DbDtmLayerC>(LID_Terrain, oDtmJob);
    AddStockCommands({QAF::CMD_TURN_TO_POINT, QAF::CMD_TURN_TO_HERE});
    m_poLineLayer = &MakeLayer<QAF::GraphicsLayerC>(LID_Line);
    m_poNormalLayer = &MakeLayer<QAF::GraphicsLayerC>(LID_Normal);
    m_poDistCut = &Add<GUI::MultiTextValueCtrlC>(GUI::NO_ID);
    const ConfigModelC* poConfig = GetConfig(m_oModel);
    if (!poConfig || poConfig->IsChainageUsed())
        VERIFY(m_poDistCut->AddItem(ITEM_Chainage, GUI::IC_Chainage, StringC(P_CHAINAGE)));
    else
        VERIFY(m_poDistCut->AddItem(ITEM_Chainage, GUI::IC_Distance, StringC(P_DIST_ALONG)));
    VERIFY(m_poDistCut->AddItem(ITEM_Offset, GUI::IC_Distance, StringC(P_OFFSET)));
    VERIFY(m_poDistCut->AddItem(ITEM_CutFill, GUI::IC_Distance, StringC(P_CUT_FILL)));
}

// The measured values are fetched here too, because UpdateDisplay passes over the map while it is
// hidden.
void SurveyMapDialogC::OnShow()
{
    SurveyMapC::OnShow();
    DrawLine();
    UpdateMeasured();
}

void SurveyMapDialogC::DrawLine()
{
    m_poLineLayer->Clear();
    KSN::StringlinePtrC spActive, spLine;
    try {
        UpdateReferenceGeometry(m_oModel, spActive, spLine);
    } catch (const ODM::DbErrorC&) {
        VERIFY(false);
        return;
    }
    if (!spActive)
        return;
    // The line's direction as the surveyor uses it.
    std::vector<GMP::RefCountPtrC<const GMP::SegmentC>> aspSegments;
    // Unusable elements are dropped before drawing, because the cap depends on which of the
    // remaining segments comes first or last.
    for (const KSN::ElementC& oElement : spActive->GetElements(KSN::ALN_Horizontal))
        if (oElement.eStatus == KSN::EXT_None && oElement.spSegment)
            aspSegments.push_back(oElement.spSegment);
    const bool bReversed = m_oModel.IsLineReversed();
    for (std::size_t i = 0; i < aspSegments.size(); ++i) {
        // The cap sits where the walk along the line ends. Of three segments, index 2 has it at
        // its to-point; on a reversed line index 0 has it at its from-point, as the segments keep
        // their own direction.
        const bool bLast = bReversed ? i == 0 : i + 1 == aspSegments.size();
        const GUI::CapT eCap = !bLast ? GUI::CAP_No : bReversed ? GUI::CAP_FromPoint : GUI::CAP_ToPoint;
        VERIFY(m_poLineLayer->AddCurve(0, QAF::MC_Fix, aspSegments[i],
                                       {.eCap = eCap, .oColour = GUI::COLOUR_RED, .nWidth = 3}));
    }
}

void SurveyMapDialogC::UpdateMeasured()
{
    if (!m_poNormalLayer)
        return;
    m_poNormalLayer->Clear();
    const double dEast = m_oModel.GetItem(M::MI_MEAS_EASTING).GetOr(UNDEFINED);
    const double dNorth = m_oModel.GetItem(M::MI_MEAS_NORTHING).GetOr(UNDEFINED);
    const GMP::Point3DC& oBase = m_oModel.GetBasePoint();
    // The normal needs both the measured point and its base point on the line, and is left out
    // where the two nearly coincide: differences of 0.00003 and 0.00004 give 0.00005, which is
    // under the limit, while 0.03 and 0.04 give 0.05 and are drawn.
    if (!IsUndefined(dEast) && !IsUndefined(dNorth) && !oBase.IsEmpty() &&
        std::hypot(oBase.GetX() - dEast, oBase.GetY() - dNorth) > 0.0001)
        VERIFY(m_poNormalLayer->AddCurve(0, QAF::MC_Fix,
                                         GMP::LineC({dEast, dNorth, 0.0}, {oBase.GetX(), oBase.GetY(), 0.0}),
                                         {.ulPattern = 0x33333333U, .oColour = GUI::COLOUR_BLACK, .nWidth = 1}));
    const ConfigModelC* poConfig = GetConfig(m_oModel);
    const int nAlong = !poConfig || poConfig->IsChainageUsed() ? M::MI_CHAINAGE : M::MI_DIST_ALONG_LINE;
    m_poDistCut->SetValue(ITEM_Chainage, m_oModel.GetItem(nAlong).GetOr(UNDEFINED));
    m_poDistCut->SetValue(ITEM_Offset, m_oModel.GetItem(M::MI_LINE_OFFSET).GetOr(UNDEFINED));
    // Measured below the design is fill.
    const double dDelta = m_oModel.GetItem(M::MI_DELTA_HEIGHT).GetOr(UNDEFINED);
    // Without a height difference, neither word.
    m_poDistCut->SetText(ITEM_CutFill, StringC(IsUndefined(dDelta) ? P_CUT_FILL : dDelta < 0.0 ? V_FILL : V_CUT));
    // The word carries the sign, so the number goes without it: -0.25 shows the fill text with
    // 0.25. Exactly zero counts as cut.
    m_poDistCut->SetValue(ITEM_CutFill, IsUndefined(dDelta) ? UNDEFINED : std::abs(dDelta));
}

// The controller

SurveyControllerC::SurveyControllerC(RefLineModelC& oModel, SurveyModelC& oSurvey)
    : m_oModel(oModel), m_oSurvey(oSurvey), m_oComputation(oModel)
{
    SetTitle(TT_MEASURE_TO_LINE);
}

void SurveyControllerC::OnInitialize()
{
    QAF::SurveyModelC* poSensor = m_oSurvey.GetSensorSurveyModel();
    if (!VERIFY(poSensor != nullptr))
        return;
    m_poSurveyPage = AddPage(CreateSurveyPage(), TT_SURVEY, PG_Survey);
    m_poInfoPage = AddPage(std::make_unique<InfoDialogC>(m_oModel, *poSensor), TT_INFO, PG_Info);
    m_poMapPage = AddPage(std::make_unique<SurveyMapDialogC>(m_oModel, *poSensor), TT_MAP, PG_Map);
    UpdateDisplayMaskPage();
}

// Brings the mask page in line with the settings and can be called repeatedly. If no mask is
// wanted, or none could be created, a page left from before is removed.
void SurveyControllerC::UpdateDisplayMaskPage()
{
    GUI::TabbedDialogC* poFrame = GetTabbedDialog();
    const auto* poConfig = dynamic_cast<const RefLineConfigC*>(m_oModel.GetConfigModel());
    QAF::SurveyModelC* poSensor = m_oSurvey.GetSensorSurveyModel();
    if (!VERIFY(poFrame != nullptr) || poConfig == nullptr || poSensor == nullptr)
        return;
    // The mask named in the settings, as a page of its own after the others, while they say to use it.
    std::unique_ptr<QAF::DisplayMaskDialogC> poPage;
    if (poConfig->GetShowDspMask() == ConfigModelC::YES)
        poPage = QAF::DisplayMaskDialogC::Create(poConfig->GetStakeConfig(), poSensor);
    const int nIndex = poFrame->GetPageIndex(PG_Mask);
    // Read before the page is moved into the frame, as poPage is empty afterwards.
    const StringC strName = poPage ? poPage->GetMaskName() : StringC();
    if (poPage && nIndex == GUI::NO_ID)
        poFrame->AddPage(std::move(poPage), strName, PG_Mask);
    else if (poPage)
        poFrame->ReplacePage(nIndex, std::move(poPage), strName, PG_Mask);
    else if (nIndex != GUI::NO_ID)
        poFrame->RemovePage(nIndex);
}

// OnLeave stops the warning without touching the flag, so the flag is reset here. The first point
// outside the terrain then counts as a change and raises the warning again.
void SurveyControllerC::OnEnter()
{
    m_bOutsideTerrain = false;
    m_oComputation.ComputeMeasuredValues(nullptr);
    ShowShiftsInfo(m_oModel);
}

void SurveyControllerC::OnLeave(int /*nExitCode*/)
{
    if (m_poSurveyPage)
        m_poSurveyPage->SetOutsideTerrainWarning(false);
}

void SurveyControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_CONFIG) {
        UpdateInfoPage();
        UpdateDisplayMaskPage();
    } else if (nId == CTL_AVERAGE) {
        RemoveController(nId);
        if (m_poAveraging) {
            // The set is reloaded before the key is chosen: if fewer than two measurements remain,
            // the key goes back to opening the settings.
            m_poAveraging->GetMeasResult().ReloadAveraging();
            SetAverageKey(*m_poAveraging, true);
        }
    }
    if (nExitCode == EC_KEY_QUIT)
        Close(EC_KEY_QUIT);
}

void SurveyControllerC::UpdateInfoPage()
{
    if (m_poInfoPage)
        m_poInfoPage->Rebuild();
    // The settings may have changed the source of the heights.
    RefreshMeasurement();
}

void SurveyControllerC::ComputeMeasuredValues(const GMP::Point3DC* poMeasured)
{
    m_oComputation.ComputeMeasuredValues(poMeasured);
    const bool bOutside = m_oComputation.IsOutsideTerrain();
    // The warning is switched just on a change: two points outside and then one inside give one
    // call with true and one with false, so further points outside do not restart its timer. A
    // null point leaves it as it is.
    if (poMeasured && bOutside != m_bOutsideTerrain) {
        m_bOutsideTerrain = bOutside;
        if (m_poSurveyPage)
            m_poSurveyPage->SetOutsideTerrainWarning(bOutside);
    }
    if (IsSlopeTask(m_oModel.GetTask()))
        m_oComputation.ComputeSlopeValues();
    UpdateDisplay();
}

void SurveyControllerC::UpdateDisplay()
{
    for (GUI::DialogC* poPage : {static_cast<GUI::DialogC*>(m_poSurveyPage), static_cast<GUI::DialogC*>(m_poInfoPage)})
        if (poPage)
            poPage->Refresh();
    if (m_poMapPage && m_poMapPage->IsShown())
        m_poMapPage->UpdateMeasured();
}

bool SurveyControllerC::StoreResult(const ODM::PointRefC& oPoint, const GMP::Point3DC& oMeasured)
{
    return m_oComputation.StoreSurveyResult(oPoint, oMeasured);
}

void SurveyControllerC::OnQuickCode()
{
    QAF::SurveyModelC* poSurveyModel = m_oSurvey.GetSensorSurveyModel();
    const QAF::QuickCodeC* poQuickCode = poSurveyModel ? poSurveyModel->GetQuickCode() : nullptr;
    if (!poQuickCode)
        return;
    // Copied, because the pointer comes from the survey model, whose code is cleared before the
    // command runs.
    const QAF::QuickCodeC oQuickCode = *poQuickCode;
    // Point and line codes trigger a measurement and are left set in the survey model; another
    // kind is cleared and run at once, without a measurement.
    if (oQuickCode.eKind == QAF::QuickCodeC::QK_PointCode || oQuickCode.eKind == QAF::QuickCodeC::QK_LineCode) {
        OnTrigger();
        return;
    }
    poSurveyModel->SetQuickCode(std::nullopt);
    QAF::RunFreeCodeCommand(*poSurveyModel, oQuickCode);
}

void SurveyControllerC::OpenConfig()
{
    if (!GetController(CTL_CONFIG) && !AddController(CTL_CONFIG, CreateConfigController()))
        return;
    VERIFY(SetActiveController(CTL_CONFIG));
}

// One key serves two purposes, the average when there is one to show and the settings otherwise.
// Its action tests again when pressed, as the set may have changed since. Pointer and action both
// refer to the measurement itself, which must therefore outlive them.
void SurveyControllerC::SetAverageKey(QAF::MeasurementBaseC& oMeasurement, bool bEnabled)
{
    m_poAveraging = &oMeasurement;
    if (HasAverageToShow(oMeasurement))
        SetKey(FK_ShiftF2, oMeasurement.GetAveragingKeyText(), [this, &oMeasurement] {
            if (HasAverageToShow(oMeasurement))
                RunController(CTL_AVERAGE, oMeasurement.CreatePntAverageController());
        });
    else
        SetKey(FK_ShiftF2, K_CONFIG, [this] { OpenConfig(); });
    EnableKey(FK_ShiftF2, bEnabled);
}

// The key is set first, so that the average can be opened by hand even when the dialog does not
// come up by itself.
void SurveyControllerC::ReportAverage(QAF::MeasurementBaseC& oMeasurement)
{
    SetAverageKey(oMeasurement, true);
    if (oMeasurement.ShowAveragingStatus() && HasAverageToShow(oMeasurement))
        RunController(CTL_AVERAGE, oMeasurement.CreatePntAverageController());
}

} // namespace REF
