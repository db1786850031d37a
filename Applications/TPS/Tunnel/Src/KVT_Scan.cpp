/*
 * Scans tunnel profiles point by point with a motorised instrument, from the choice of the limits
 * to the storing of the points. A run can have an angular phase, which steps the vertical angle
 * around the station's profile, and a target phase, which aims at a list of places on one profile
 * after another. In both, ScanNextPoint picks a direction, PositionAndMeasure starts the
 * measurement, and OnMeasurementEnded judges the result and calls ScanNextPoint again. The state
 * bits in the scan model steer this loop, the keys and the dialogs. SetUpScanStation has to give
 * the station's chainage first, or no run starts.
 */
#include "KVT_Scan.hpp"

#include "Config/KVX_MenuConfig.hpp"
#include "Data/KVX_Stringline.hpp"
#include "GMP_Line.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KSN_Value.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_ProfilesContainer.hpp"
#include "KVT_StakeIteration.hpp"
#include "KVT_Texts.hpp"
#include "KVT_TunnelCalc.hpp"
#include "KVT_TunnelConfigModel.hpp"
#include "KVT_TunnelLayer.hpp"
#include "KVX_Active.hpp"
#include "KVX_Build.hpp"
#include "KVX_MeasureTexts.hpp"
#include "KVX_PositionTps.hpp"
#include "KVX_TpsInformation.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QTF_PositTelescope.hpp"
#include "QAF_MeasureKeys.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Shell/KVX_RoadBaseDialog.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVT {
namespace {

using namespace KVX; // the road's items

// A full circle has 400 gon, so 200 gon make π: Gon(100) gives π/2.
constexpr double Gon(double dGon)
{
    return dGon * MAT::PI / 200.0;
}

/// Where the scan starts below a limit, and how near a sector's end still counts as in it.
const double START_OFFSET = Gon(0.003);
/// What takes the scan out of a sector.
const double SECTOR_STEP = Gon(0.006);
/// A distance shorter than this is no hit on the rock.
constexpr double SHORTEST_DISTANCE = 0.15;
// Length of the line that stands for the section plane. Only the line's validity and direction are
// used here, so the length sets no limit on what can be scanned.
constexpr double SECTION_LINE_LENGTH = 1000.0;

// Null when the active wizard is not a tunnel wizard, since a dynamic_cast of a pointer does not
// throw. Callers test the result before they use it.
TunnelObjectWizardModelC* Wizard()
{
    return dynamic_cast<TunnelObjectWizardModelC*>(&ActiveWizard());
}

const TunnelConfigModelC* Settings()
{
    return dynamic_cast<const TunnelConfigModelC*>(&ActiveSettings());
}

// Without tunnel settings the profiles count as vertical, so the callers need no branch of their
// own for that failure.
int GetProfileType()
{
    const TunnelConfigModelC* poSettings = Settings();
    return VERIFY(poSettings) ? poSettings->GetItemInt(TunnelConfigModelC::MI_nTunnelProfileType)
                              : TunnelConfigModelC::TP_Vertical;
}

// Task 0 scans the whole profile with one interval; task 1 follows the angular sectors, each with
// its own interval. The code that switches on the task treats other values as having no direction
// to scan.
int GetScanTask()
{
    const TunnelObjectWizardModelC* poWizard = Wizard();
    return VERIFY(poWizard) ? poWizard->GetScanTask() : 0;
}

void ShowScanMessage(int nNumber, const StringC& strText)
{
    GUI::ShowMessage(GUI::MK_Warning, nNumber, strText);
}

/// The length along the axis at a chainage; empty off the axis.
ValueC AlongAxis(const ChainageC& oChainage)
{
    const RoadStringlinePtrC spAxis = ActiveCentreline();
    return spAxis && oChainage.IsChainageValid() ? spAxis->GetDistance(oChainage) : ValueC();
}

// The reverse of AlongAxis. An empty length or a missing axis gives an invalid chainage, which the
// callers can test in place of an error code.
ChainageC ChainageAlongAxis(const ValueC& oAlong)
{
    const RoadStringlinePtrC spAxis = ActiveCentreline();
    return spAxis && oAlong.IsValid() ? spAxis->GetChainage(oAlong) : ChainageC();
}

} // namespace

// The items are added first and the default lines chosen from them afterwards; LoadInfoMask comes
// last, when both are in place. The two jumbo guidance lines are left out, as they have no part in
// a scan page.
ScanProfileInfoLineConfigC::ScanProfileInfoLineConfigC() : InfoPageConfigC(SO_ScanProfile, L_KVT_SCAN_PROFILE_TOK)
{
    for (const int nId : ROAD_INFO_VALUES)
        VERIFY(AddInfoMaskItem(nId));
    VERIFY(AddInfoMaskItem(QAF::SMC_TYP_LineSpaceHalf, QAF::STOCK_LINES));
    VERIFY(AddInfoMaskItem(QAF::SMC_TYP_LineSpaceFull, QAF::STOCK_LINES));
    for (const auto& [nId, oText] : GetTunnelLines())
        if (nId != MVI_GuidanceJumboAlpha && nId != MVI_GuidanceJumboBeta)
            VERIFY(AddInfoMaskItem(nId, ROAD_TEXTS, oText));
    for (const auto& [nId, oText] :
         std::initializer_list<std::pair<int, UTL::TextC>>{{MVI_ScanBackSta, P_KVT_SCAN_BACK_STA_TOK},
                                                           {MVI_ScanForwardSta, P_KVT_SCAN_FORWARD_STA_TOK},
                                                           {MVI_ScanBackDist, P_KVT_SCAN_BACK_DIST_TOK},
                                                           {MVI_ScanForwardDist, P_KVT_SCAN_FORWARD_DIST_TOK}})
        VERIFY(AddInfoMaskItem(nId, ROAD_TEXTS, oText));
    std::size_t nLine = 0;
    for (const int nId : std::initializer_list<int>{MVI_ActSta, MVI_ActHosPntCtl, MVI_ActVosPntCtl, MVI_DelSta,
                                                    MVI_ActProfileOffset, MVI_ActEst, MVI_ActNor, MVI_ActHgt})
        VERIFY(SetDfltInfoLineId(nLine++, nId));
    // The eight lines above take the first places and half spaces fill the rest up to LINE_COUNT,
    // so no line is left without a default.
    while (nLine < LINE_COUNT)
        VERIFY(SetDfltInfoLineId(nLine++, QAF::SMC_TYP_LineSpaceHalf));
    LoadInfoMask();
}

// The model made here is the one that the dynamic_casts to ScanModelC in this class count on. With
// another model those methods would stop at their VERIFY and do nothing.
ScanProfileMethodC::ScanProfileMethodC() : TunnelSetoutMethodI(SO_ScanProfile, L_KVT_SCAN_PROFILE_TOK, new ScanModelC)
{
    SetInfoPageConfig(std::make_unique<ScanProfileInfoLineConfigC>());
    SetExtraMenuConfig(std::make_unique<MenuConfigC>(std::initializer_list<MenuItemC>{{CMD_ID_PROFILES_EDITOR}}));
}

// The base class goes first, because the limit is taken from the measured chainage MVI_ActSta.
// Outside a limit measurement neither distance bit is set and nothing is added to the base's work.
void ScanProfileMethodC::ComputeMeasuredPoint()
{
    TunnelSetoutMethodI::ComputeMeasuredPoint();
    auto* poModel = dynamic_cast<ScanModelC*>(GetSetoutModel());
    if (!VERIFY(poModel))
        return;
    if (!poModel->IsScanStateSet(ScanModelC::SCAN_BackDistance | ScanModelC::SCAN_ForwardDistance))
        return;
    // A point off the axis, or a station without its chainage, gives no limit: the surveyor is told, once, and asks
    // for the limit again. Measuring on would tell it at every distance that tracking gives.
    CalculateBackOrForwardDistance();
    // One bit is cleared for each distance, the back one first, in the same order in which
    // CalculateBackOrForwardDistance reads them. With both boxes ticked, the first distance thus
    // sets the back limit and the second the forward limit.
    poModel->SetScanState(0, poModel->IsScanStateSet(ScanModelC::SCAN_BackDistance) ? ScanModelC::SCAN_BackDistance
                                                                                    : ScanModelC::SCAN_ForwardDistance);
}

// Adds the points measured on the profile in hand to the section that is shown. Store collects
// them, and NextProfileTarget clears them when it steps on, so points of an earlier profile do not
// pile up. The nodes are passed as pointers, so both sections refer to the same ones.
void ScanProfileMethodC::AddDtmSectionEdges()
{
    TunnelSetoutMethodI::AddDtmSectionEdges();
    auto* poModel = dynamic_cast<ScanModelC*>(GetSetoutModel());
    const CrossSectionPtrC spSection = GetSetoutModel()->GetCurrentCrossSection();
    if (!VERIFY(poModel) || !spSection)
        return;
    for (const CrossSectionNodePtrC& spNode : poModel->GetMeasuredSection().GetSectionNodes())
        spSection->AddSectionNode(spNode);
}

// Turns the last measured point into a back or forward limit: its chainage, and its distance from
// the station along the axis. With the station 500 m and the point 480 m along the axis, the
// distance is -20. Both checks come before the first write, so a failure shows a message and
// leaves the earlier limit as it was.
bool ScanProfileMethodC::CalculateBackOrForwardDistance()
{
    auto* poModel = dynamic_cast<ScanModelC*>(GetSetoutModel());
    if (!VERIFY(poModel))
        return false;
    const bool bBack = poModel->IsScanStateSet(ScanModelC::SCAN_BackDistance);
    if (!VERIFY(bBack || poModel->IsScanStateSet(ScanModelC::SCAN_ForwardDistance)))
        return false;
    const ValueC oStation = AlongAxis(poModel->GetChainage(MVI_ScanStationSta));
    if (!oStation.IsValid()) {
        ShowScanMessage(MSG_KVT_SCAN_NO_STATION_CHAINAGE, M_KVT_SCAN_NO_STATION_CHAINAGE_TOK);
        return false;
    }
    const ChainageC oMeasured = poModel->GetChainage(MVI_ActSta);
    const ValueC oAlong = AlongAxis(oMeasured);
    if (!oAlong.IsValid()) {
        ShowScanMessage(MSG_KVT_SCAN_LIMIT_OFF_AXIS, M_KVT_SCAN_LIMIT_OFF_AXIS_TOK);
        return false;
    }
    // Signed: a point behind the station gives a negative distance.
    poModel->SetScanDouble(bBack ? MVI_ScanBackDist : MVI_ScanForwardDist, oAlong - oStation);
    poModel->SetScanChainage(bBack ? MVI_ScanBackSta : MVI_ScanForwardSta, oMeasured);
    return true;
}

// Drops the station onto the axis and lays the section plane through the foot. The offset, height
// and chainage found here are the origin for the later target computations, in which the station
// is a point in the plane of the profile.
bool ScanProfileMethodC::SetUpScanStation()
{
    auto* poModel = dynamic_cast<ScanModelC*>(GetSetoutModel());
    const RoadStringlinePtrC spAxis = ActiveCentreline();
    if (!VERIFY(poModel) || !VERIFY(spAxis))
        return false;

    const GMP::Point3DC oStation = TpsInformationC::GetStationPosition();
    const KSN::ProjectionPtrC spFoot = oStation.HasPlanPosition() ? spAxis->Project(oStation) : nullptr;
    const ValueC oAlong = spFoot ? spFoot->GetDistance2D() : ValueC();
    const ChainageC oChainage = ChainageAlongAxis(oAlong);
    const ValueC oTangent = spFoot ? spFoot->GetDirection(KSN::ALN_Horizontal) : ValueC();
    // The foot has to lie on the axis itself. On an extension beyond either end there is no
    // profile to scan.
    const bool bOnAxis = spFoot && spFoot->GetExtStatus(KSN::ALN_Horizontal) == KSN::EXT_None;
    std::optional<GMP::LineC> oPlane;
    // The line is turned back from the tangent by a quarter circle: a tangent of π/2, along the y
    // axis, gives 0, along the x axis and so to the right.
    if (bOnAxis && oChainage.IsChainageValid() && oTangent.IsValid())
        if (const GMP::LineC oLine(spFoot->GetBasePt(), oTangent.GetDbl() - MAT::HALF_PI, SECTION_LINE_LENGTH);
            oLine.IsValid())
            oPlane = oLine;
    // Without a plane the items are emptied together, so no value of an earlier station stays
    // behind. The empty station chainage later makes CheckScanChainages refuse to start a run.
    if (!oPlane) {
        poModel->SetItemsEmpty({MVI_ScanStationSta, MVI_DefSta, MVI_ScanCurrentSta, MVI_ScanStationOffset,
                                MVI_ScanStationHeight, MVI_ScanProfileDirection});
        ShowScanMessage(MSG_KVT_SCAN_NO_STATION, M_KVT_SCAN_NO_STATION_TOK);
        return false;
    }

    const GMP::Point3DC& oBase = spFoot->GetBasePt();
    // Without heights the profiles beside the station cannot be found: only the station's can be scanned.
    poModel->SetProfileSteppingAllowed(oBase.HasHeight() && oStation.HasHeight());
    // The targets are places of the unshifted profile, which the task shift then moves: the station is seen from
    // that profile, so the shift counts against it.
    ComputeShiftAtChainage(oChainage);
    // With the foot 1.50 to one side and a task shift of 0.10 the same way, the station is 1.40
    // from the shifted profile's axis. A missing shift counts as 0.
    poModel->SetDouble(MVI_ScanStationOffset,
                       spFoot->GetOffset(KSN::ALN_Horizontal) - poModel->GetDouble(MVI_DefShfHos).GetOr(0.0));
    // Height of the telescope above the axis: station height plus instrument height, less the
    // vertical shift and the axis height. For 100.0, 1.5, 0.2 and 99.0 that is 2.3. It stays empty
    // when either height is missing.
    poModel->SetDouble(MVI_ScanStationHeight, oStation.HasHeight() && oBase.HasHeight()
                                                  ? ValueC(oStation.GetZ() + TpsInformationC::GetInstrumentHeight() -
                                                           poModel->GetDouble(MVI_DefShfVos).GetOr(0.0) - oBase.GetZ())
                                                  : ValueC());
    // The three chainages start out equal. Later StepToNextProfile moves MVI_DefSta and
    // MVI_ScanCurrentSta from profile to profile, while MVI_ScanStationSta stays at the instrument
    // and remains the origin of the distances.
    for (const int nId : std::initializer_list<int>{MVI_ScanStationSta, MVI_DefSta, MVI_ScanCurrentSta})
        poModel->SetChainage(nId, oChainage);
    // As a bearing: the plane looks to the right of the axis.
    poModel->SetDouble(MVI_ScanProfileDirection, MAT::ConvertAngle(oPlane->GetDirection()));
    return true;
}

int ScanGeneralMeasDialogC::GetLineId(int nPosition) const
{
    return PickLine({LID_PointId, LID_TargetHeight, LID_Separator, LID_BackSta, LID_BackDist, LID_BackInterval,
                     LID_MeasureBack, LID_Separator, LID_ForwardSta, LID_ForwardDist, LID_ForwardInterval,
                     LID_MeasureForward},
                    nPosition);
}

std::unique_ptr<GUI::BaseCtrlC> ScanGeneralMeasDialogC::CreateLineCtrl(int nLineId)
{
    // The distances are signed, negative behind the station, so their range runs both ways. The
    // intervals start just above 0, because a step of 0 would not lead to another profile.
    constexpr double LONGEST = 4000.0;
    constexpr double SHORTEST_INTERVAL = 0.0001;
    switch (nLineId) {
    case LID_BackSta: return MakeNumberLine(GUI::IC_Chainage, P_KVT_SCAN_BACK_STA_TOK);
    case LID_ForwardSta: return MakeNumberLine(GUI::IC_Chainage, P_KVT_SCAN_FORWARD_STA_TOK);
    case LID_BackDist: return MakeNumberLine(GUI::IC_Distance, P_KVT_SCAN_BACK_DIST_TOK, -LONGEST, LONGEST);
    case LID_ForwardDist: return MakeNumberLine(GUI::IC_Distance, P_KVT_SCAN_FORWARD_DIST_TOK, -LONGEST, LONGEST);
    case LID_BackInterval:
        return MakeNumberLine(GUI::IC_Distance, P_KVT_SCAN_BACK_INTERVAL_TOK, SHORTEST_INTERVAL, LONGEST);
    case LID_ForwardInterval:
        return MakeNumberLine(GUI::IC_Distance, P_KVT_SCAN_FORWARD_INTERVAL_TOK, SHORTEST_INTERVAL, LONGEST);
    case LID_MeasureBack: return MakeCheckBox(P_KVT_SCAN_MEASURE_BACK_TOK);
    case LID_MeasureForward: return MakeCheckBox(P_KVT_SCAN_MEASURE_FORWARD_TOK);
    default: return GeneralMeasDialogC::CreateLineCtrl(nLineId);
    }
}

void ScanGeneralMeasDialogC::OnCtrlsCreated()
{
    GeneralMeasDialogC::OnCtrlsCreated();
    // Attached once the lines exist, because OnScanEvent writes to them.
    if (ScanModelC* poModel = ActiveScanModel())
        m_oScanObserver.MoveTo(poModel->GetScanNotifier());
}

void ScanGeneralMeasDialogC::UpdateFromModel()
{
    GeneralMeasDialogC::UpdateFromModel();
    ShowLimits();
}

// Fills the lines from the model and switches them by the settings. It runs on every update of the
// page and again from OnScanEvent, since a limit can change by measuring or because its partner
// was typed.
void ScanGeneralMeasDialogC::ShowLimits()
{
    ScanModelC* poModel = ActiveScanModel();
    if (!poModel)
        return;
    // A line that the page does not have is passed over. Empty values are written as well, so a
    // limit that was cleared in the model does not stay on the screen.
    const auto Show = [&](int nLineId, const ValueC& oValue) {
        if (GUI::ComboLineCtrlC* poLine = GetLine(nLineId))
            poLine->SetValue(oValue.GetDbl());
    };
    Show(LID_BackSta, poModel->GetChainage(MVI_ScanBackSta).GetValue());
    Show(LID_ForwardSta, poModel->GetChainage(MVI_ScanForwardSta).GetValue());
    Show(LID_BackDist, poModel->GetDouble(MVI_ScanBackDist));
    Show(LID_ForwardDist, poModel->GetDouble(MVI_ScanForwardDist));
    Show(LID_BackInterval, poModel->GetDouble(MVI_ScanBackInterval));
    Show(LID_ForwardInterval, poModel->GetDouble(MVI_ScanForwardInterval));

    // The limits beside the station need heights; the setting says whether they are typed as chainages or distances.
    const bool bStepping = poModel->IsProfileSteppingAllowed();
    // Chainage and distance describe the same limit, so one pair can be edited while the other is
    // switched off. Without tunnel settings the distances are the ones open to typing.
    const TunnelConfigModelC* poSettings = Settings();
    const bool bByChainage = poSettings && poSettings->GetItemInt(TunnelConfigModelC::MI_nScanAreaMethodType) ==
                                               TunnelConfigModelC::SAM_Chainage;
    for (const int nLineId : {LID_BackSta, LID_ForwardSta})
        SwitchLine(nLineId, bStepping && bByChainage);
    for (const int nLineId : {LID_BackDist, LID_ForwardDist})
        SwitchLine(nLineId, bStepping && !bByChainage);
    for (const int nLineId : {LID_BackInterval, LID_ForwardInterval, LID_MeasureBack, LID_MeasureForward})
        SwitchLine(nLineId, bStepping);
}

// The notifier carries the scan's events as well as item numbers, so the code is compared with the
// four limits. The intervals are missing here because no other value is derived from them.
void ScanGeneralMeasDialogC::OnScanEvent(int nCode, int /*nValue*/)
{
    if (nCode == MVI_ScanBackSta || nCode == MVI_ScanForwardSta || nCode == MVI_ScanBackDist ||
        nCode == MVI_ScanForwardDist)
        ShowLimits();
}

// Keeps the pair in step from the chainage side: the typed chainage is stored as it is and the
// distance is worked out from it. OnDistanceTyped does the reverse.
void ScanGeneralMeasDialogC::OnChainageTyped(int nChainageId, int nDistanceId)
{
    ScanModelC* poModel = ActiveScanModel();
    GUI::ComboLineCtrlC* poLine = GetLine(nChainageId == MVI_ScanBackSta ? LID_BackSta : LID_ForwardSta);
    if (!poModel || !poLine)
        return;
    const ChainageC oChainage(ValueC(poLine->GetValue()));
    // The distance is that along the axis, which equations make differ from the difference of chainages.
    const ValueC oStation = AlongAxis(poModel->GetChainage(MVI_ScanStationSta));
    poModel->SetScanChainage(nChainageId, oChainage);
    poModel->SetScanDouble(nDistanceId, AlongAxis(oChainage) - oStation);
}

// Adds the typed distance to the station's length along the axis and turns the sum into a
// chainage. With the station 500 m along the axis, -20 leads to the chainage found at 480 m, even
// if a chainage equation lies between them.
void ScanGeneralMeasDialogC::OnDistanceTyped(int nChainageId, int nDistanceId)
{
    ScanModelC* poModel = ActiveScanModel();
    GUI::ComboLineCtrlC* poLine = GetLine(nDistanceId == MVI_ScanBackDist ? LID_BackDist : LID_ForwardDist);
    if (!poModel || !poLine)
        return;
    const ValueC oDistance = poLine->GetValue();
    const ValueC oStation = AlongAxis(poModel->GetChainage(MVI_ScanStationSta));
    poModel->SetScanDouble(nDistanceId, oDistance);
    poModel->SetScanChainage(nChainageId, ChainageAlongAxis(oStation + oDistance));
}

void ScanGeneralMeasDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    GeneralMeasDialogC::OnCtrlEvent(nEvent, nCtrlId);
    ScanModelC* poModel = ActiveScanModel();
    // The base class has already handled the event. Here only changes of a value matter, so moving
    // the focus or opening a list does not write to the model.
    if (!poModel || !GUI::IsValueChange(nEvent))
        return;
    switch (nCtrlId) {
    case LID_BackSta: OnChainageTyped(MVI_ScanBackSta, MVI_ScanBackDist); break;
    case LID_ForwardSta: OnChainageTyped(MVI_ScanForwardSta, MVI_ScanForwardDist); break;
    case LID_BackDist: OnDistanceTyped(MVI_ScanBackSta, MVI_ScanBackDist); break;
    case LID_ForwardDist: OnDistanceTyped(MVI_ScanForwardSta, MVI_ScanForwardDist); break;
    // An interval has no partner to work out, so it goes straight into the model.
    case LID_BackInterval: poModel->SetDouble(MVI_ScanBackInterval, GetLine(nCtrlId)->GetValue()); break;
    case LID_ForwardInterval: poModel->SetDouble(MVI_ScanForwardInterval, GetLine(nCtrlId)->GetValue()); break;
    default: break;
    }
    // The keys depend on the boxes and the limits.
    if (auto* poController = dynamic_cast<ScanMeasCtrlC*>(GetController()))
        poController->UpdateScanKeys();
}

bool ScanGeneralMeasDialogC::IsMeasureBackChecked()
{
    const GUI::CheckBoxCtrlC* poBox = GetCheckBox(LID_MeasureBack);
    return poBox && poBox->IsChecked();
}

bool ScanGeneralMeasDialogC::IsMeasureForwardChecked()
{
    const GUI::CheckBoxCtrlC* poBox = GetCheckBox(LID_MeasureForward);
    return poBox && poBox->IsChecked();
}

// Limits can be measured when three things hold: the scan method is active, the station has
// heights so that other profiles can be reached, and at least one direction is ticked.
bool ScanGeneralMeasDialogC::IsBackForwardAvailable()
{
    const ScanModelC* poModel = ActiveScanModel();
    return ActiveMethodId() == SO_ScanProfile && poModel && poModel->IsProfileSteppingAllowed() &&
           (IsMeasureBackChecked() || IsMeasureForwardChecked());
}

ScanMeasCtrlC::ScanMeasCtrlC() = default;

ScanMeasCtrlC::~ScanMeasCtrlC() = default;

ScanModelC& ScanMeasCtrlC::GetScanModel() const
{
    ScanModelC* poModel = ActiveScanModel();
    VERIFY(poModel);
    return *poModel;
}

KVX::BaseMeasControllerC::PageInfoC ScanMeasCtrlC::GetPageInfo(int nIndex) const
{
    // No Offsets page: the offsets from the axis are the scan's own target, which it corrects from shot to shot and
    // sets back at every start, so they are neither the surveyor's to type nor a check to show.
    static const PageInfoC PAGES[] = {{DLG_MeasGeneral, TT_KVT_SCAN_AREA_TOK}, {DLG_MeasInfo, TT_KVX_INFO_TOK}};
    // The index counts from 1: 1 gives the general page, 2 the info page, and 0 or 3 an empty
    // PageInfoC.
    return nIndex >= 1 && nIndex <= std::ssize(PAGES) ? PAGES[nIndex - 1] : PageInfoC();
}

std::unique_ptr<GUI::DialogC> ScanMeasCtrlC::CreatePage(int nPageId)
{
    if (nPageId == DLG_MeasGeneral)
        return std::make_unique<ScanGeneralMeasDialogC>();
    return TunnelMeasControllerC::CreatePage(nPageId);
}

void ScanMeasCtrlC::OnActivate()
{
    TunnelMeasControllerC::OnActivate();
    if (ScanModelC* poModel = ActiveScanModel()) {
        m_oStateObserver.MoveTo(poModel->GetStateNotifier());
        m_oScanObserver.MoveTo(poModel->GetScanNotifier());
    }
    // Asked once on activation and kept, because SetScanEdmMode needs the answer at every start,
    // limit and single point.
    m_bTrackingCapable = TPI::Sensor()->CanTrack();
}

// Brings the scan to a known beginning: profiles, state bits and repeat flags are cleared before
// SCAN_Ready is set. The event goes out last, because OnScanEvent answers it by turning the
// telescope to the start, and that turn is refused while a stop or pause bit is set.
void ScanMeasCtrlC::OnEnter()
{
    TunnelMeasControllerC::OnEnter();
    ScanModelC* poModel = ActiveScanModel();
    if (!VERIFY(poModel))
        return;
    poModel->ResetScan();
    poModel->GetProfilesContainer()->Clear();
    poModel->ClearScanState();
    m_bRepeatPositioning = false;
    m_bTargetFromInterval = false;
    poModel->SetScanState(ScanModelC::SCAN_Ready, 0);
    poModel->GetScanNotifier().Notify(ScanModelC::SE_TurnToStart, 0);
}

void ScanMeasCtrlC::OnLeave(int nExitCode)
{
    // The observers go first, so changes of state that the base class may cause while leaving no
    // longer reach this controller. With m_bMeasuring off, OnMeasurementEnded returns before it
    // could aim at another point.
    m_oStateObserver.DetachAll();
    m_oScanObserver.DetachAll();
    m_bMeasuring = false;
    TunnelMeasControllerC::OnLeave(nExitCode);
}

bool ScanMeasCtrlC::CanClose(bool bAsked)
{
    // Leaving ends the scan; what it has stored stays. Refusing would leave no way out of single points.
    ScanModelC* poModel = ActiveScanModel();
    // The scan is ended before the base class is asked. If the base class then refuses to close,
    // the page stays open with the scan back at SCAN_Ready.
    if (poModel && poModel->IsScanStateSet(ScanModelC::SCAN_Angular | ScanModelC::SCAN_Targets)) {
        StopMeasurement();
        m_bMeasuring = false;
        m_bRepeatPositioning = false;
        poModel->ResetScan();
        poModel->SetScanState(ScanModelC::SCAN_Ready, 0);
    }
    return TunnelMeasControllerC::CanClose(bAsked);
}

// After a change to vertical profiles the design chainage is put back on the profile being
// scanned. Equal chainages are not written again.
void ScanMeasCtrlC::OnConfigEvent(int nEvent, int nValue)
{
    TunnelMeasControllerC::OnConfigEvent(nEvent, nValue);
    ScanModelC* poModel = ActiveScanModel();
    if (nEvent == EV_TunnelProfileType && poModel && GetProfileType() == TunnelConfigModelC::TP_Vertical &&
        poModel->GetChainage(MVI_ScanCurrentSta) != poModel->GetChainage(MVI_DefSta))
        poModel->SetChainage(MVI_DefSta, poModel->GetChainage(MVI_ScanCurrentSta));
}

void ScanMeasCtrlC::OnControllerClosed(int nId, int nExitCode)
{
    TunnelMeasControllerC::OnControllerClosed(nId, nExitCode);
    // The turn to the start is over, however it ended, so the keys locked by
    // StartVerticalPositioning are released. The finished controller is removed to make room for
    // the next turn.
    if (nId == KVT_CTRL_POSIT_VERTICAL) {
        RemoveController(nId);
        LockMeasureKeys(false);
    }
}

void ScanMeasCtrlC::SetFunctionKeys()
{
    TunnelMeasControllerC::SetFunctionKeys();
    UpdateScanKeys();
}

// Sets the keys afresh from the state bits, so it can be called after any change without regard to
// what was shown before. F1 to F5 are masked first; a key that the present state does not set
// therefore disappears.
void ScanMeasCtrlC::UpdateScanKeys()
{
    ScanModelC* poModel = ActiveScanModel();
    if (!poModel)
        return;
    const bool bPaused = poModel->IsScanStateSet(ScanModelC::SCAN_Paused);
    bool bShiftKeys = true;
    MaskKeys(GUI::FK_F1, GUI::FK_F5);
    // Single point mode is asked first because its bit is added to SCAN_Ready or to a paused
    // phase, not put in their place. Tested later, it would be hidden by the bit beneath it.
    if (poModel->IsScanStateSet(ScanModelC::SCAN_SinglePoint)) {
        SetStandardMeasKeys(*this);
        SetKey(GUI::FK_F4, K_KVT_SCAN_BACK_TO_SCAN_TOK, [this] { OnKeyF4(); });
    } else if (poModel->IsScanStateSet(ScanModelC::SCAN_Angular | ScanModelC::SCAN_Targets)) {
        SetKey(GUI::FK_F1, K_KVT_SCAN_STOP_TOK, [this] { OnKeyF1(); });
        SetKey(GUI::FK_F2, bPaused ? K_KVT_SCAN_CONTINUE_TOK : K_KVT_SCAN_PAUSE_TOK, [this] { OnKeyF2(); });
        SetKey(GUI::FK_F3, K_KVT_SCAN_SKIP_TOK, [this] { OnKeyF3(); });
        if (bPaused)
            SetKey(GUI::FK_F4, K_KVT_SCAN_SINGLE_TOK, [this] { OnKeyF4(); });
        // The chainage found is thrown away: it only tells whether another profile follows.
        // ComputeNextProfileChainage changes nothing in the model, so asking has no effect on the
        // run.
        if (ChainageC oNext; ComputeNextProfileChainage(oNext))
            SetKey(GUI::FK_F5, K_KVT_SCAN_NEXT_PROFILE_TOK, [this] { OnKeyF5(); });
        // While a run is going, the shifted keys are off; a pause opens them again. That is also
        // when the temporary interval can be switched on in the middle of a scan.
        bShiftKeys = bPaused;
    } else if (poModel->IsScanStateSet(ScanModelC::SCAN_Ready)) {
        SetKey(GUI::FK_F1, K_KVT_SCAN_START_TOK, [this] { OnKeyF1(); });
        const auto* poGeneral = dynamic_cast<ScanGeneralMeasDialogC*>(GetPage(DLG_MeasGeneral));
        if (poGeneral && const_cast<ScanGeneralMeasDialogC*>(poGeneral)->IsBackForwardAvailable())
            SetKey(GUI::FK_F2, K_KVT_SCAN_LIMIT_TOK, [this] { MeasureBackForwardDistance(); });
        SetKey(GUI::FK_F4, K_KVT_SCAN_SINGLE_TOK, [this] { OnKeyF4(); });
    }
    SetKey(GUI::FK_ShiftF4, K_KVT_SCAN_INTERVAL_TOK, [this] { OnKeyShiftF4(); });
    for (const int nKey : {GUI::FK_ShiftF1, GUI::FK_ShiftF2, GUI::FK_ShiftF4, GUI::FK_ShiftF5})
        EnableKey(nKey, bShiftKeys);
    // The lock comes last so that it also covers the keys set above. Otherwise an update in the
    // middle of a turn would hand them back too early.
    if (const GUI::ControllerC* poTurn = GetController(KVT_CTRL_POSIT_VERTICAL); poTurn && poTurn->IsRunning())
        LockMeasureKeys(true);
}

// The state given by the base class is ignored: on this page the keys follow the scan's own bits.
void ScanMeasCtrlC::SetMeasKeys(int /*nState*/)
{
    UpdateScanKeys();
}

void ScanMeasCtrlC::LockMeasureKeys(bool bLock)
{
    for (int nKey = GUI::FK_F1; nKey <= GUI::FK_F5; ++nKey)
        EnableKey(nKey, !bLock);
}

void ScanMeasCtrlC::OnKeyF1()
{
    ScanModelC& oModel = GetScanModel();
    if (oModel.IsScanStateSet(ScanModelC::SCAN_SinglePoint)) {
        SetScanEdmMode();
        MeasureAndStore();
    } else if (oModel.IsScanStateSet(ScanModelC::SCAN_Angular | ScanModelC::SCAN_Targets | ScanModelC::SCAN_Paused)) {
        // This only asks for the stop. OnScanStateChanged puts the question to the surveyor, and
        // the run ends after a yes.
        oModel.SetScanState(ScanModelC::SCAN_StopRequested, 0);
    } else if (oModel.IsScanStateSet(ScanModelC::SCAN_Ready)) {
        StartScan();
    }
}

// F2 measures in single point mode, pauses a running scan or continues a paused one. On
// continuing, the list is moved back because NextProfileTarget steps before it reads: paused at
// target 5, Prev goes to 4 and the next step gives 5 again.
void ScanMeasCtrlC::OnKeyF2()
{
    ScanModelC& oModel = GetScanModel();
    if (oModel.IsScanStateSet(ScanModelC::SCAN_SinglePoint)) {
        SetScanEdmMode();
        StartDist();
    } else if (!oModel.IsScanStateSet(ScanModelC::SCAN_Paused)) {
        oModel.SetScanState(ScanModelC::SCAN_Paused, 0);
    } else {
        // The target that the pause interrupted is measured again. One that the temporary spacing placed between two
        // of the list, or one that was being aimed at again, is aimed at where the scan was aiming; stepping the list
        // back as well would measure it twice.
        if (oModel.IsScanStateSet(ScanModelC::SCAN_Targets) && (m_bTargetFromInterval || m_bRepeatPositioning))
            m_bRepeatPositioning = true;
        else if (oModel.IsScanStateSet(ScanModelC::SCAN_Targets))
            oModel.GetMeasPointsIterator().Prev();
        // The pause bit has to go before the next point is asked for, since MayMeasureDistance
        // refuses distances while it is set. The true passed on lets the angular phase continue
        // from where the telescope points now.
        oModel.SetScanState(0, ScanModelC::SCAN_Paused);
        SetScanEdmMode();
        ScanNextPoint(true);
    }
}

void ScanMeasCtrlC::OnKeyF3()
{
    ScanModelC& oModel = GetScanModel();
    if (oModel.IsScanStateSet(ScanModelC::SCAN_SinglePoint)) {
        RunStore();
        return;
    }
    StopMeasurement();
    m_bMeasuring = false;
    // A target being aimed at again is dropped too; otherwise ScanNextPoint would return to the
    // very point the surveyor wants to skip.
    if (oModel.IsScanStateSet(ScanModelC::SCAN_Targets))
        m_bRepeatPositioning = false;
    // Skipping also ends a pause, so the scan runs on from the next point.
    oModel.SetScanState(0, ScanModelC::SCAN_Paused);
    ScanNextPoint(false);
}

void ScanMeasCtrlC::OnKeyF4()
{
    ScanModelC& oModel = GetScanModel();
    if (oModel.IsScanStateSet(ScanModelC::SCAN_SinglePoint)) {
        // The bits beneath single point mode were left set when it was entered. Taking
        // SCAN_SinglePoint away is therefore enough to return to waiting or to the same phase,
        // still paused if it was.
        for (const std::uint32_t nBit : {ScanModelC::SCAN_Ready, ScanModelC::SCAN_Angular, ScanModelC::SCAN_Targets})
            if (oModel.IsScanStateSet(nBit)) {
                oModel.SetScanState(nBit, ScanModelC::SCAN_SinglePoint);
                break;
            }
    } else if (oModel.IsScanStateSet(ScanModelC::SCAN_Paused | ScanModelC::SCAN_Ready)) {
        oModel.SetScanState(ScanModelC::SCAN_SinglePoint, 0);
    }
    if (GUI::DialogC* poGeneral = GetPage(DLG_MeasGeneral))
        poGeneral->Refresh();
}

// Leaves the rest of the profile. A paused scan moves on at once; a running one finishes the
// measurement in hand, and the change takes effect when OnMeasurementEnded asks for the next
// target.
void ScanMeasCtrlC::OnKeyF5()
{
    ScanModelC& oModel = GetScanModel();
    MeasPointsIteratorC& oPoints = oModel.GetMeasPointsIterator();
    if (!oPoints.IsEmpty())
        oPoints.First(true);
    GUI::ShowStatus(M_KVT_SCAN_NEXT_PROFILE_TOK);
    if (oModel.IsScanStateSet(ScanModelC::SCAN_Paused)) {
        // The angular bit goes as well, because other profiles are reached through the list of
        // targets and not by stepping the angle.
        oModel.SetScanState(ScanModelC::SCAN_Targets, ScanModelC::SCAN_Paused | ScanModelC::SCAN_Angular);
        ScanNextPoint(false);
    } else {
        UpdateScanKeys();
    }
}

void ScanMeasCtrlC::OnKeyShiftF4()
{
    // The controller is made at the first use and then kept, so later presses only activate it
    // again.
    if (!GetController(KVT_CTRL_SCAN_INTERVAL))
        VERIFY(AddController(KVT_CTRL_SCAN_INTERVAL, std::make_unique<ScanTemporaryIntervalControllerC>()));
    VERIFY(SetActiveController(KVT_CTRL_SCAN_INTERVAL, true));
}

void ScanMeasCtrlC::MeasureBackForwardDistance()
{
    auto* poGeneral = dynamic_cast<ScanGeneralMeasDialogC*>(GetPage(DLG_MeasGeneral));
    ScanModelC& oModel = GetScanModel();
    // The key was set for an earlier state of the boxes, so the condition is tested again before
    // any bit is set.
    if (!VERIFY(poGeneral) || !poGeneral->IsBackForwardAvailable())
        return;
    std::uint32_t nBits = 0;
    if (poGeneral->IsMeasureBackChecked())
        nBits |= ScanModelC::SCAN_BackDistance;
    if (poGeneral->IsMeasureForwardChecked())
        nBits |= ScanModelC::SCAN_ForwardDistance;
    // Both bits may be set together. ComputeMeasuredPoint uses them up one by one, so ticking both
    // boxes calls for two distances.
    oModel.SetScanState(nBits, 0, false);
    SetScanEdmMode();
    StartDist();
}

void ScanMeasCtrlC::StartScan()
{
    // Checked before anything is reset: after a refusal the page, the limits and the state are as
    // the surveyor left them.
    if (!CheckScanChainages())
        return;
    ScanModelC& oModel = GetScanModel();
    // The run starts at the station's profile. A temporary spacing switched on while the scan waited is this run's;
    // the end of the run switches it off.
    const bool bTemporary = oModel.GetBool(MVI_UseTempInterval);
    oModel.ResetScan();
    if (bTemporary)
        oModel.SetBool(MVI_UseTempInterval, true);
    m_bRepeatPositioning = false;
    std::uint32_t nPhase = ScanModelC::SCAN_Angular;
    // With a design, and with tilted profiles or both limits, the targets can be taken from the
    // design at once. Otherwise the station's profile is stepped by angle first.
    if (!IsAngularPhaseNeeded()) {
        VERIFY(CreateStationProfileFromXSection());
        nPhase = ScanModelC::SCAN_Targets;
    }
    // SCAN_Ready goes in the same call that sets the phase, so there is no moment at which F1
    // would mean start during a run. ScanNextPoint then relies on the phase bit.
    oModel.SetScanState(nPhase, ScanModelC::SCAN_Ready);
    SetScanEdmMode();
    ScanNextPoint(false);
}

// Sets the distance meter to measure without a reflector, tracking when the task asks for it and
// the sensor can do it, otherwise in standard mode. If mode, kind and a reflector height of 0
// already fit, it returns without activating them again.
void ScanMeasCtrlC::SetScanEdmMode()
{
    TPI::MeasConfigC oMeasConfig;
    if (!VERIFY(oMeasConfig.Get()))
        return;
    const TunnelObjectWizardModelC* poWizard = Wizard();
    const bool bTracking = poWizard && poWizard->GetTunnelData().m_nScanMode == 1 && m_bTrackingCapable;
    const auto eMode = bTracking ? TPI::MeasDataC::EM_Tracking : TPI::MeasDataC::EM_Standard;
    // The rock is measured without a reflector, so no reflector height may lower the points scanned.
    if (oMeasConfig.eEdmMode == eMode && oMeasConfig.eEdmKind == TPI::MeasDataC::EK_RL &&
        oMeasConfig.dReflectorHeight == 0.0)
        return;
    VERIFY(oMeasConfig.SetEDMKind(TPI::MeasDataC::EK_RL));
    VERIFY(oMeasConfig.SetEDMMode(eMode));
    MeasureToTheSpot(oMeasConfig);
    VERIFY(oMeasConfig.Activate());
}

// The plane's bearing as a direction of the instrument's horizontal circle. Without a set-up
// station it is UNDEFINED, which Decide later rejects because it is not finite.
double ScanMeasCtrlC::GetProfileHz() const
{
    const ValueC oBearing = GetScanModel().GetDouble(MVI_ScanProfileDirection);
    return oBearing.IsValid() ? ToInstrumentDirection(oBearing.GetDbl()) : UNDEFINED;
}

// Starts one aimed measurement. Vertical angles above π are taken in the second face, so a single
// horizontal direction serves both sides of the profile: with π/2 on one wall, 3π/2 is the wall
// opposite.
void ScanMeasCtrlC::PositionAndMeasure(double dHz, double dV)
{
    std::vector<StepT> aeSteps{dV > MAT::PI ? STEP_TurnFace2 : STEP_TurnFace1, STEP_Distance};
    // In the angular phase each point is kept wherever it falls, so storing belongs to the
    // request. In the target phase CheckAutoPosition has to accept the point first, and
    // OnMeasurementEnded stores it.
    if (GetScanModel().IsScanStateSet(ScanModelC::SCAN_Angular))
        aeSteps.push_back(STEP_Store);
    // The failure flag is cleared for the new request, and the vertical angle is remembered
    // because ComputeNextDirection steps on from it.
    m_bRequestFailed = false;
    m_dLastV = dV;
    m_bMeasuring = MeasTargetPoint(aeSteps, dHz, dV);
    // A request that could not be started brings no end event to carry the loop on, so the scan is
    // paused and F2 can take it up again.
    if (!m_bMeasuring)
        GetScanModel().SetScanState(ScanModelC::SCAN_Paused, 0);
}

// Picks the next direction in a fixed order: angular step, repeated aim, next target of the list,
// end of the scan. The parameter matters in the angular phase only: true goes on from the
// telescope's present angle, false from the last angle aimed at.
void ScanMeasCtrlC::ScanNextPoint(bool bFromCurrent)
{
    ScanModelC& oModel = GetScanModel();
    double dHz = UNDEFINED;
    double dV = UNDEFINED;
    if (IsAngularPhaseNeeded()) {
        bool bFound = false;
        if (oModel.IsFirstStep()) {
            bFound = ComputeStartDirection(dHz, dV);
            oModel.SetFirstStep(false);
        } else {
            bFound = bFromCurrent ? ComputeDirectionFromInstrument(dHz, dV) : ComputeNextDirection(dHz, dV);
        }
        if (bFound)
            return PositionAndMeasure(dHz, dV);
        // No direction is left, so the angular phase is over. The same call goes on into the
        // target phase, without waiting for another measurement.
        oModel.SetScanState(ScanModelC::SCAN_Targets, ScanModelC::SCAN_Angular);
    }
    // A repeat aims at the corrected place that CheckAutoPosition wrote into the model. If that
    // place has no direction or is out of reach, the repeat is given up and the list goes on.
    if (m_bRepeatPositioning && DirectionToDesignPoint(dHz, dV) && IsInsidePhysicalLimits(dV))
        return PositionAndMeasure(dHz, dV);
    m_bRepeatPositioning = false;
    // Targets out of the telescope's reach are passed over.
    while (NextProfileTarget(dHz, dV))
        if (IsInsidePhysicalLimits(dV)) {
            // The count belongs to one target. The repeat above leaves it alone, so repeated aims
            // add up until CheckAutoPosition asks the surveyor.
            m_nPositionIterations = 0;
            return PositionAndMeasure(dHz, dV);
        }
    oModel.GetScanNotifier().Notify(ScanModelC::SE_Ended, 0);
}

// A pause holds back the scan's distances but not the single points that are taken during it. A
// requested stop holds back both until the question is answered.
bool ScanMeasCtrlC::MayMeasureDistance()
{
    const ScanModelC* poModel = ActiveScanModel();
    if (poModel &&
        (poModel->IsScanStateSet(ScanModelC::SCAN_StopRequested) ||
         (poModel->IsScanStateSet(ScanModelC::SCAN_Paused) && !poModel->IsScanStateSet(ScanModelC::SCAN_SinglePoint))))
        return false;
    return TunnelMeasControllerC::MayMeasureDistance();
}

// A failure can be reported here or as the final status of the aimed point. Both set the same
// flag, and OnMeasurementEnded reads and clears it once.
void ScanMeasCtrlC::OnMeasurementEvent(MeasEventT eEvent)
{
    TunnelMeasControllerC::OnMeasurementEvent(eEvent);
    if (eEvent == ME_Failed)
        m_bRequestFailed = true;
}

void ScanMeasCtrlC::OnTargetPointMeasFinished(MeasStatusT eStatus)
{
    TunnelMeasControllerC::OnTargetPointMeasFinished(eStatus);
    if (eStatus == MEAS_Failed)
        m_bRequestFailed = true;
}

// Closes one turn of the scan loop and starts the next. Depending on the state it returns, pauses,
// stores the point or aims again.
void ScanMeasCtrlC::OnMeasurementEnded()
{
    TunnelMeasControllerC::OnMeasurementEnded();
    // The flag is taken and cleared in one step, so each request started by the scan is answered
    // once. Ends of measurements that the scan did not start stop here.
    if (!std::exchange(m_bMeasuring, false))
        return;
    const bool bFailed = std::exchange(m_bRequestFailed, false);
    ScanModelC* poModel = ActiveScanModel();
    if (!poModel || poModel->IsScanStateSet(ScanModelC::SCAN_SinglePoint))
        return;
    // If a pause or stop came while the measurement was under way, its result is not used in the
    // target phase. Continuing measures that target again.
    if (poModel->IsScanStateSet(ScanModelC::SCAN_StopRequested | ScanModelC::SCAN_Paused))
        return;
    // A failed measurement pauses the scan: the surveyor goes on when the line of sight is clear.
    if (bFailed) {
        poModel->SetScanState(ScanModelC::SCAN_Paused, 0);
        return;
    }
    // The point was already stored as the last step of the request, so only the next direction is
    // missing.
    if (poModel->IsScanStateSet(ScanModelC::SCAN_Angular))
        return ScanNextPoint(false);
    if (!VERIFY(poModel->IsScanStateSet(ScanModelC::SCAN_Targets)))
        return;
    if (HasDistance()) {
        ++m_nPositionIterations;
        // Storing waits for a hit on the right chainage. When the check fails it has set
        // m_bRepeatPositioning or given the target up, and ScanNextPoint acts on that.
        if (CheckAutoPosition())
            VERIFY(Store());
    }
    // The state is read again because the check or the storing may have paused the scan in the
    // meantime.
    if (poModel->IsScanStateSet(ScanModelC::SCAN_StopRequested | ScanModelC::SCAN_Paused) ||
        !poModel->IsScanStateSet(ScanModelC::SCAN_Targets))
        return;
    ScanNextPoint(false);
}

// Tells whether the point hit lies on the profile's chainage. Where the rock stands behind or
// before the design, the ray to a design point meets it at another chainage; each repeat then aims
// at the offset and height just hit, on the profile's own chainage, and so closes in on it.
bool ScanMeasCtrlC::CheckAutoPosition()
{
    ScanModelC& oModel = GetScanModel();
    GetRoadModel().UpdatePosition();
    const bool bTilted = GetProfileType() == TunnelConfigModelC::TP_Perpendicular;
    const ChainageC oProfile = oModel.GetChainage(MVI_DefSta);
    // On tilted profiles the chainage is that of the tilted plane through the point, not the one
    // square below it on the axis.
    const ChainageC oMeasured = oModel.GetChainage(bTilted ? int(MVI_ActProfileChainage) : int(MVI_ActSta));
    if (!oProfile.IsChainageValid() || !oMeasured.IsChainageValid()) {
        m_bRepeatPositioning = false;
        return false;
    }
    const double dLimit = ActiveSettings().GetItemDouble(RoadConfigModelC::MI_dAutoPositChainLimit);
    // With a limit of 0.05 and the profile at 100.00, a hit at 100.03 is accepted and one at
    // 100.20 is aimed at again. The difference has to be below the limit, not equal to it.
    if (std::abs(oProfile.GetDbl() - oMeasured.GetDbl()) < dLimit) {
        m_bRepeatPositioning = false;
        return true;
    }
    // The rock is not where the design is: aim at the spot of the profile that was hit, on the profile's chainage.
    oModel.SetDouble(MVI_DefHosStkRef, oModel.GetDouble(MVI_ActHosPntCtl));
    oModel.SetDouble(MVI_DefVosStkRef, oModel.GetDouble(bTilted ? MVI_ActSqrVosPntCtl : MVI_ActVosPntCtl));
    // Two more than the setting: with 3 set, four misses are repeated silently and the fifth
    // brings up the question.
    const int nMaximum = ActiveSettings().GetItemInt(RoadConfigModelC::MI_nAutoPositIterationsMax) + 2;
    m_bRepeatPositioning = true;
    if (m_nPositionIterations < nMaximum)
        return false;
    const int nAnswer = GUI::MessageDialogC(GUI::MK_Warning, MSG_KVT_SCAN_ITERATIONS,
                                            UTL::Format(M_KVT_SCAN_ITERATIONS_TOK, m_nPositionIterations))
                            .SetKey(GUI::FK_F1, K_KVT_SCAN_AIM_AGAIN_TOK)
                            .SetKey(GUI::FK_F2, K_KVT_SCAN_PAUSE_TOK)
                            .SetKey(GUI::FK_F6, K_KVT_SCAN_GIVE_UP_TOK)
                            .Run();
    // Starting the count again gives aiming once more a full round before the next question. A
    // pause keeps the repeat flag, so F2 returns to the corrected place; giving up clears it, and
    // the list moves on.
    m_nPositionIterations = 0;
    if (nAnswer == GUI::FK_F2)
        oModel.SetScanState(ScanModelC::SCAN_Paused, 0);
    else if (nAnswer == GUI::FK_F6)
        m_bRepeatPositioning = false;
    return false;
}

// Stores the point through the base class and then feeds the scan: last distance, target list and
// measured section. A failure in the base class leaves the list and the section untouched.
bool ScanMeasCtrlC::Store()
{
    ScanModelC* poModel = ActiveScanModel();
    if (!VERIFY(poModel))
        return false;
    const bool bScanning = poModel->IsScanStateSet(ScanModelC::SCAN_Angular | ScanModelC::SCAN_Targets);
    if (ActiveSettings().GetItemBool(RoadConfigModelC::MI_bUpdateOnlyIsDistance) && !IsTracking())
        ActiveMethod()->ExecuteCommand(SMC_TakeCurrentPosition);
    // Without a point that can be stored, a running scan is paused instead of moving on and
    // leaving a gap.
    if (!CanStore()) {
        if (bScanning)
            poModel->SetScanState(ScanModelC::SCAN_Paused, 0);
        return false;
    }
    const double dDistance = GetSurveyModel()->GetMeasurement().dSlopeDist;
    // A very short distance is not taken as rock. It can still be stored, but it neither sets the
    // next angular step nor becomes a target. MVI_ScanLastDist thus keeps the last real hit.
    const bool bHit = UTL::IsFinite(dDistance) && dDistance > SHORTEST_DISTANCE;
    if (bHit)
        poModel->SetDouble(MVI_ScanLastDist, dDistance);
    if (!TunnelMeasControllerC::Store())
        return false;

    const bool bTilted = GetProfileType() == TunnelConfigModelC::TP_Perpendicular;
    const TunnelObjectWizardModelC* poWizard = Wizard();
    if (poWizard && !poWizard->IsTunnelLayerWithProfiles()) {
        // Without a design the measured points are the targets of the next profiles.
        bool bAdd = bHit && !poModel->IsScanStateSet(ScanModelC::SCAN_Targets);
        // A single point taken during the target phase joins the list only if the surveyor agrees.
        // The list then counts as unsorted, and NextProfileTarget sorts it before the next
        // profile.
        if (bHit && poModel->IsScanStateSet(ScanModelC::SCAN_Targets) &&
            poModel->IsScanStateSet(ScanModelC::SCAN_SinglePoint) &&
            GUI::ShowMessage(GUI::MK_Question, MSG_KVT_SCAN_SINGLE_IN_PROFILE, M_KVT_SCAN_SINGLE_IN_PROFILE_TOK,
                             GUI::MB_YesNo) == GUI::MB_Yes) {
            poModel->GetMeasPointsIterator().SetSorted(false);
            bAdd = true;
        }
        // Hits of the target phase itself are not added, since they came from this list and would
        // make it grow with every profile.
        if (bAdd)
            poModel->GetMeasPointsIterator().AddPoint(
                poModel->GetChainage(MVI_DefSta).GetValue(), poModel->GetDouble(MVI_ActHosPntCtl),
                poModel->GetDouble(bTilted ? MVI_ActSqrVosPntCtl : MVI_ActVosPntCtl));
        // On tilted profiles the first pass only finds the shape: its points are marked deleted.
        if (poModel->GetScanPass() == 1 && bTilted)
            if (const ODM::PointRefC& oPoint = GetMeasResult().GetStoredPoint(); oPoint.IsInDB())
                QAF::WriteToJob([&] { oPoint.SetFlags(ODM::PF_Deleted); }, QAF::MSG_Silent);
    }
    // A point without an offset or a height gets no node in the section, but the storing still
    // counts as done.
    const ValueC oOffset = poModel->GetDouble(MVI_ActHosPntCtl);
    const ValueC oHeight = poModel->GetDouble(MVI_ActHgt);
    if (oOffset.IsValid() && oHeight.IsValid())
        poModel->GetMeasuredSection().AddSectionNode(
            GMP::MakeCounted<KVX::CrossSectionNodeC>(oOffset, oHeight, KVX::DS_Normal));
    return true;
}

// Follows every change of the state bits that the model reports: it renews the keys and handles a
// requested stop. While a limit is being measured it returns at once, as the keys stay as they
// are.
void ScanMeasCtrlC::OnScanStateChanged(int /*nCode*/, int nValue)
{
    const auto nBits = static_cast<std::uint32_t>(nValue);
    if ((nBits & (ScanModelC::SCAN_BackDistance | ScanModelC::SCAN_ForwardDistance)) != 0)
        return;
    UpdateScanKeys();
    if ((nBits & ScanModelC::SCAN_StopRequested) == 0)
        return;
    ScanModelC& oModel = GetScanModel();
    // A yes is passed on as SE_StopConfirmed, and OnScanEvent does the clearing up. A no takes the
    // request back and, unless the scan was paused, carries on from the present direction.
    if (GUI::ShowMessage(GUI::MK_Question, MSG_KVT_SCAN_STOP, M_KVT_SCAN_STOP_TOK, GUI::MB_YesNo) == GUI::MB_Yes) {
        oModel.GetScanNotifier().Notify(ScanModelC::SE_StopConfirmed, 0);
        return;
    }
    oModel.SetScanState(0, ScanModelC::SCAN_StopRequested);
    if (!oModel.IsScanStateSet(ScanModelC::SCAN_Paused))
        ScanNextPoint(true);
}

void ScanMeasCtrlC::OnScanEvent(int nCode, int /*nValue*/)
{
    ScanModelC* poModel = ActiveScanModel();
    if (!poModel)
        return;
    // A finished run and a confirmed stop are cleared up alike. They differ in the message: a
    // stopped run gets one only if the temporary interval was on, because the reset has switched
    // that off.
    if (nCode == ScanModelC::SE_Ended || nCode == ScanModelC::SE_StopConfirmed) {
        StopMeasurement();
        m_bMeasuring = false;
        m_bRepeatPositioning = false;
        // Read before the reset, which switches it off.
        const bool bTemporary = poModel->GetBool(MVI_UseTempInterval);
        poModel->ResetScan();
        poModel->SetScanState(ScanModelC::SCAN_Ready, 0);
        if (bTemporary)
            GUI::ShowMessage(GUI::MK_Information, MSG_KVT_SCAN_ENDED_TEMP, M_KVT_SCAN_ENDED_TEMP_TOK);
        else if (nCode == ScanModelC::SE_Ended)
            GUI::ShowMessage(GUI::MK_Information, MSG_KVT_SCAN_ENDED, M_KVT_SCAN_ENDED_TOK);
    } else if (nCode == ScanModelC::SE_TurnToStart) {
        double dHz = UNDEFINED;
        double dV = UNDEFINED;
        // This only turns the telescope to the first direction; the measuring waits for F1.
        // Without a start direction nothing moves.
        if (ComputeStartDirection(dHz, dV))
            StartVerticalPositioning(dHz, dV);
    }
}

// Turns the telescope without measuring. A controller left from an earlier turn is removed first,
// so the number is free for the new one.
bool ScanMeasCtrlC::StartVerticalPositioning(double dHz, double dV)
{
    if (!VERIFY(0 == GetController(KVT_CTRL_POSIT_VERTICAL)))
        RemoveController(KVT_CTRL_POSIT_VERTICAL);
    const ScanModelC& oModel = GetScanModel();
    if (oModel.IsScanStateSet(ScanModelC::SCAN_StopRequested | ScanModelC::SCAN_Paused))
        return false;
    auto poTurn = std::make_unique<QTF::PositTelescopeControllerC>();
    poTurn->SetTarget(dHz, dV);
    // The lock is set before the turn starts, so the release in OnControllerClosed cannot come
    // ahead of it. If the turn does not start, no such event follows and the lock is taken off
    // here.
    LockMeasureKeys(true);
    if (RunController(KVT_CTRL_POSIT_VERTICAL, std::move(poTurn)))
        return true;
    LockMeasureKeys(false);
    VERIFY(false);
    return false;
}

// The angular phase

double ScanMeasCtrlC::ComputeAngleStep(double dDistance, double dInterval)
{
    // The angle under which the interval is seen at the distance: 0.5 m at 5 m gives atan(0.1),
    // about 6.35 gon. The same spacing therefore needs smaller steps on rock further away. A
    // distance near 0 is replaced by 6.0, which also avoids dividing by 0.
    return std::atan(dInterval / (dDistance < 1e-4 ? 6.0 : dDistance));
}

// The spacing along the profile for a point seen at this vertical angle. The temporary interval
// goes before the task's own; in task 1 the sector at the angle decides, and where there is none
// 0.1 is used.
double ScanMeasCtrlC::GetScanIntervalAt(double dV) const
{
    const ScanModelC& oModel = GetScanModel();
    if (oModel.GetBool(MVI_UseTempInterval))
        return oModel.GetDouble(MVI_TempInterval).GetOr(0.5);
    const TunnelObjectWizardModelC* poWizard = Wizard();
    if (!VERIFY(poWizard))
        return 0.1;
    switch (poWizard->GetScanTask()) {
    case 0: return poWizard->GetTunnelData().m_oScanInterval.GetOr(0.5);
    case 1: {
        AngularSectorC oSector;
        bool bJumped = false;
        return FindAngularSector(dV, oSector, bJumped) ? oSector.dDistIncrement : 0.1;
    }
    default: return 0.1;
    }
}

// Finds the sector that rules at an angle. Sectors run downwards in normalised angles, from
// dAngleStart to the smaller dAngleEnd, as the scan does. Where measuring sectors overlap, the
// finest interval wins: 0.2 before 0.5. In a gap the next sector below is given with bJumped set,
// provided it is measured.
bool ScanMeasCtrlC::FindAngularSector(double dV, AngularSectorC& oSector, bool& bJumped) const
{
    bJumped = false;
    const double s = NormaliseAngle(dV);
    const AngularSectorC* poBelow = nullptr;
    double dBelow = UNDEFINED;
    const AngularSectorC* poMeasuring = nullptr;
    for (const AngularSectorC& oOne : const_cast<ScanModelC&>(GetScanModel()).GetAngularLimitsModel().GetSectors()) {
        const double dStart = NormaliseAngle(oOne.dAngleStart);
        const double dEnd = NormaliseAngle(oOne.dAngleEnd);
        // Remembers the sector whose start lies closest below the angle, the first one that the
        // scan would meet on its way down.
        if (s > dStart && (IsUndefined(dBelow) || s - dStart < dBelow)) {
            poBelow = &oOne;
            dBelow = s - dStart;
        }
        if (!((dEnd <= s && s <= dStart) || std::abs(s - dEnd) <= START_OFFSET))
            continue;
        // A sector that is off always wins where it overlaps.
        if (!oOne.bMeasure) {
            oSector = oOne;
            return true;
        }
        if (!poMeasuring || oOne.dDistIncrement < poMeasuring->dDistIncrement)
            poMeasuring = &oOne;
    }
    if (poMeasuring) {
        oSector = *poMeasuring;
        return true;
    }
    if (poBelow && poBelow->bMeasure) {
        oSector = *poBelow;
        bJumped = true;
        return true;
    }
    // Neither a sector here nor a measured one next below: for the angular phase this means that
    // there is nowhere left to go.
    return false;
}

bool ScanMeasCtrlC::IsTargetDirectionBlocked(const GMP::Point3DC& oPoint, const GMP::Point3DC& oStation,
                                             double& dV) const
{
    // The zenith angle from the station to the point, as the sectors give them, for either order of the inverse.
    const double dAcross = oPoint.GetX() - oStation.GetX();
    const double dUp = oPoint.GetY() - oStation.GetY();
    // The arguments of atan2 are swapped so that 0 is straight up: 3 m to the right at the same
    // height gives π/2, and 3 m to the left gives -π/2, wrapped to 3π/2. The angle is handed back
    // even when nothing is blocked, as CreateStationProfileFromXSection takes the interval from
    // it.
    dV = MAT::WrapAngle(std::atan2(dAcross, dUp));
    const TunnelObjectWizardModelC* poWizard = Wizard();
    if (!VERIFY(poWizard) || poWizard->GetScanTask() != 1)
        return false;
    AngularSectorC oSector;
    bool bJumped = false;
    // A point is blocked in a sector that is switched off and in the gaps between sectors, where
    // FindAngularSector either finds nothing or jumps.
    return !FindAngularSector(dV, oSector, bJumped) || !oSector.bMeasure || bJumped;
}

bool ScanMeasCtrlC::SeesTheProfile(const GMP::Point3DC& oPoint, const GMP::Point3DC& oStation)
{
    // An open profile has a gap between its two ends, a floor without lining: the list of targets, sorted around the
    // station, runs straight across it, where no profile lies to aim at.
    ScanModelC& oModel = GetScanModel();
    const KVX::CrossSectionPtrC& spSection = oModel.GetCrossSection();
    // Without a section there is nothing to test against, so the point counts as seen.
    if (!spSection || spSection->GetEdgeCount() == 0)
        return true;
    const TunnelCalcC oCalc(oModel.GetDouble(MVI_DefProfileRotation));
    std::vector<GMP::Point3DC> aoHits;
    // Here the angle is measured from the horizontal of the plane, as IntersectRay takes it, and
    // not from the zenith as in IsTargetDirectionBlocked.
    const double dDirection = std::atan2(oPoint.GetY() - oStation.GetY(), oPoint.GetX() - oStation.GetX());
    return oCalc.IntersectRay(*spSection, oStation.GetX(), oStation.GetY(), dDirection, aoHits) == TS_OK;
}

// With the handle on, the telescope cannot measure close to the zenith. An angle inside that zone
// is moved just beyond its lower edge, so the downward scan goes on at the far side. The result
// tells whether the angle was changed.
bool ScanMeasCtrlC::SkipZenithZone(double& dV) const
{
    const TunnelObjectWizardModelC* poWizard = Wizard();
    if (!VERIFY(poWizard) || !poWizard->GetTunnelData().m_bScanHandleOn)
        return false;
    const double v = NormaliseAngle(dV);
    const double dMax = NormaliseAngle(ScanPhysicalLimitsC::GetMaxZenithAngle());
    const double dMin = NormaliseAngle(ScanPhysicalLimitsC::GetMinZenithAngle());
    if (!(v > dMax && v < dMin))
        return false;
    dV = MAT::WrapAngle(dMax - SECTOR_STEP);
    return true;
}

// Used for the target phase, where a target out of reach is passed over and not shifted. The nadir
// zone applies in each case, the zenith zone only with the handle on.
bool ScanMeasCtrlC::IsInsidePhysicalLimits(double dV) const
{
    const ScanPhysicalLimitsC oLimits;
    if (dV > oLimits.GetNadirZoneBegin())
        return false;
    const TunnelObjectWizardModelC* poWizard = Wizard();
    return !(poWizard && poWizard->GetTunnelData().m_bScanHandleOn && dV < ScanPhysicalLimitsC::GetMinZenithAngle());
}

// Gives one of three answers. True accepts the angle; false with dVOut set names another angle to
// go to; false with dVOut undefined means that the phase has no direction left. Decide turns the
// three into one direction.
bool ScanMeasCtrlC::CheckScanDirection(double dV, double& dHzOut, double& dVOut)
{
    dHzOut = UNDEFINED;
    dVOut = UNDEFINED;
    const ScanPhysicalLimitsC oLimits;
    switch (GetScanTask()) {
    case 0: {
        const double dStart = NormaliseAngle(MAT::WrapAngle(oLimits.GetNadirZoneBegin() + START_OFFSET));
        const double v = NormaliseAngle(dV);
        // In task 0 all angles between the two ends of the nadir zone are accepted. The small
        // offset on the upper end keeps the start direction from failing through rounding.
        return v > NormaliseAngle(oLimits.GetNadirZoneEnd()) && v < dStart;
    }
    case 1: {
        AngularSectorC oSector;
        bool bJumped = false;
        if (!FindAngularSector(dV, oSector, bJumped))
            return false;
        if (!bJumped && oSector.bMeasure) {
            // The sector is kept because ComputeNextDirection takes the size of the next step from
            // it.
            GetScanModel().SetCurrentSector(oSector);
            return true;
        }
        if (bJumped) {
            // In a gap the scan goes to just below the start of the next sector, so that the new
            // angle lies inside it.
            dVOut = MAT::WrapAngle(oSector.dAngleStart - START_OFFSET);
        } else {
            // A sector that is off is left just past its end. The sector found there replaces it,
            // so the next step uses the interval of the place the telescope goes to.
            dVOut = MAT::WrapAngle(oSector.dAngleEnd - SECTOR_STEP);
            AngularSectorC oNext;
            if (FindAngularSector(dVOut, oNext, bJumped))
                oSector = oNext;
        }
        dHzOut = GetProfileHz();
        GetScanModel().SetCurrentSector(oSector);
        return false;
    }
    default: return false;
    }
}

namespace {

/// CheckScanDirection's answer as a direction to go to.
bool Decide(bool bAccepted, double dHz, double dV, double dHzOut, double dVOut, double& dHzResult, double& dVResult)
{
    if (bAccepted) {
        dHzResult = dHz;
        dVResult = dV;
        return UTL::IsFinite(dHz) && UTL::IsFinite(dV);
    }
    // No other angle was offered: the caller gets false, and ScanNextPoint ends the angular phase.
    if (IsUndefined(dVOut))
        return false;
    dHzResult = dHzOut;
    dVResult = dVOut;
    return UTL::IsFinite(dHzOut);
}

} // namespace

bool ScanMeasCtrlC::ComputeStartDirection(double& dHz, double& dV)
{
    double dStart = UNDEFINED;
    const ScanPhysicalLimitsC oLimits;
    switch (GetScanTask()) {
    case 0: dStart = oLimits.GetNadirZoneBegin(); break;
    case 1:
        // The scan runs downwards, so it begins at the highest start among the measured sectors.
        // Sectors that are off do not count; if all are off, dStart stays undefined and there is
        // no start.
        for (const AngularSectorC& oSector : GetScanModel().GetAngularLimitsModel().GetSectors())
            if (oSector.bMeasure && (IsUndefined(dStart) || NormaliseAngle(oSector.dAngleStart) > dStart))
                dStart = NormaliseAngle(oSector.dAngleStart);
        break;
    default: break;
    }
    if (IsUndefined(dStart))
        return false;
    // A little below the limit, so that the check finds the angle inside the zone or sector and
    // not on its edge.
    const double dVStart = MAT::WrapAngle(MAT::WrapAngle(dStart) - START_OFFSET);
    const double dHzStart = GetProfileHz();
    double dHzOut = UNDEFINED;
    double dVOut = UNDEFINED;
    const bool bAccepted = CheckScanDirection(dVStart, dHzOut, dVOut);
    return Decide(bAccepted, dHzStart, dVStart, dHzOut, dVOut, dHz, dV);
}

// Used when a pause or a refused stop ends. The telescope may have been turned by hand in the
// meantime, so its real angle is checked and taken up if it is allowed.
bool ScanMeasCtrlC::ComputeDirectionFromInstrument(double& dHz, double& dV)
{
    const double dVNow = TPI::Sensor()->GetAngles().dV;
    if (!UTL::IsFinite(dVNow))
        return false;
    double dHzOut = UNDEFINED;
    double dVOut = UNDEFINED;
    const bool bAccepted = CheckScanDirection(dVNow, dHzOut, dVOut);
    return Decide(bAccepted, GetProfileHz(), dVNow, dHzOut, dVOut, dHz, dV);
}

bool ScanMeasCtrlC::ComputeNextDirection(double& dHz, double& dV)
{
    // From the direction last aimed at, which the telescope holds within its accuracy.
    double dNext = UNDEFINED;
    const AngularSectorC oSector = GetScanModel().GetCurrentSector();
    // Without an earlier direction there is nothing to step from, and the phase ends.
    if (!UTL::IsFinite(m_dLastV) || !ComputeNextVerticalAngle(m_dLastV, oSector, dNext))
        return false;
    double dHzOut = UNDEFINED;
    double dVOut = UNDEFINED;
    const bool bAccepted = CheckScanDirection(dNext, dHzOut, dVOut);
    return Decide(bAccepted, GetProfileHz(), dNext, dHzOut, dVOut, dHz, dV);
}

// Steps the angle down by the interval, converted with the distance of the last hit. Before the
// first hit 6.5 m is assumed. In task 1 the answer is true even after the last sector:
// CheckScanDirection then finds no sector and ends the phase.
bool ScanMeasCtrlC::ComputeNextVerticalAngle(double dV, const AngularSectorC& oSector, double& dVNext) const
{
    const ScanModelC& oModel = GetScanModel();
    const double r = NormaliseAngle(dV);
    const bool bTemporary = oModel.GetBool(MVI_UseTempInterval);
    const double dLastDistance = oModel.GetDouble(MVI_ScanLastDist).GetOr(6.5);
    switch (GetScanTask()) {
    case 0: {
        const TunnelObjectWizardModelC* poWizard = Wizard();
        const double dInterval = bTemporary ? oModel.GetDouble(MVI_TempInterval).GetOr(0.5)
                                            : (poWizard ? poWizard->GetTunnelData().m_oScanInterval.GetOr(0.5) : 0.5);
        const double n = r - ComputeAngleStep(dLastDistance, dInterval);
        // Passing the end of the nadir zone completes the round.
        if (n < NormaliseAngle(ScanPhysicalLimitsC().GetNadirZoneEnd()))
            return false;
        dVNext = MAT::WrapAngle(n);
        SkipZenithZone(dVNext);
        return true;
    }
    case 1: {
        if (oSector.bMeasure) {
            const double dInterval =
                bTemporary ? oModel.GetDouble(MVI_TempInterval).GetOr(0.5) : oSector.dDistIncrement;
            const double n = r - ComputeAngleStep(dLastDistance, dInterval);
            // A step that would leave the sector stops just past its end. With the end at 1.00, an
            // angle of 1.05 and a step of 0.10, the result is 1.00 less SECTOR_STEP and not 0.95,
            // so a narrow sector that follows is not jumped over.
            if (n < NormaliseAngle(oSector.dAngleEnd)) {
                dVNext = MAT::WrapAngle(oSector.dAngleEnd - SECTOR_STEP);
            } else {
                dVNext = MAT::WrapAngle(n);
                AngularSectorC oOther;
                bool bJumped = false;
                // A step that lands in a sector that is off goes straight to that sector's end, so
                // no direction inside it is offered.
                if (FindAngularSector(dVNext, oOther, bJumped) && !bJumped && !oOther.bMeasure)
                    dVNext = MAT::WrapAngle(oOther.dAngleEnd);
            }
        } else {
            dVNext = MAT::WrapAngle(oSector.dAngleEnd - SECTOR_STEP);
        }
        SkipZenithZone(dVNext);
        return true;
    }
    default: return false;
    }
}

// The target phase

bool ScanMeasCtrlC::CheckScanChainages()
{
    // Nothing is changed here; a refusal shows its reason and StartScan stops. Limits come as a
    // pair: with neither, the run keeps to the station's profile, and with both it covers the
    // range between them.
    const ScanModelC& oModel = GetScanModel();
    const ChainageC oStation = oModel.GetChainage(MVI_ScanStationSta);
    const ChainageC oBack = oModel.GetChainage(MVI_ScanBackSta);
    const ChainageC oForward = oModel.GetChainage(MVI_ScanForwardSta);
    const auto Refuse = [](int nNumber, const UTL::TextC& oText) {
        ShowScanMessage(nNumber, oText);
        return false;
    };
    if (!oStation.IsChainageValid())
        return Refuse(MSG_KVT_SCAN_NO_STATION, M_KVT_SCAN_NO_STATION_TOK);
    if (!oBack.IsChainageValid() && oForward.IsChainageValid())
        return Refuse(MSG_KVT_SCAN_NO_BACK, M_KVT_SCAN_NO_BACK_TOK);
    if (oBack.IsChainageValid() && !oForward.IsChainageValid())
        return Refuse(MSG_KVT_SCAN_NO_FORWARD, M_KVT_SCAN_NO_FORWARD_TOK);
    // Two equal limits stand for a single profile, so no interval is asked for.
    if (oBack.IsChainageValid() && oBack != oForward) {
        const bool bBehind = oBack < oStation || oForward < oStation;
        const bool bAhead = oBack > oStation || oForward > oStation;
        // An interval that is not positive would never reach the next profile.
        const auto IsMissing = [&](int nId) { return !(oModel.GetDouble(nId).GetOr(0.0) > 0.0); };
        if (bBehind && IsMissing(MVI_ScanBackInterval))
            return Refuse(MSG_KVT_SCAN_NO_BACK_INTERVAL, M_KVT_SCAN_NO_BACK_INTERVAL_TOK);
        if (bAhead && IsMissing(MVI_ScanForwardInterval))
            return Refuse(MSG_KVT_SCAN_NO_FORWARD_INTERVAL, M_KVT_SCAN_NO_FORWARD_INTERVAL_TOK);
    }
    return true;
}

// Decides between stepping by angle and aiming at targets. Without a design the shape is not known
// and has to be found by angle. With one, tilted profiles go straight to the targets, and vertical
// ones do so when both limits are given. Once the target phase has begun the answer stays no.
bool ScanMeasCtrlC::IsAngularPhaseNeeded()
{
    ScanModelC& oModel = GetScanModel();
    if (oModel.IsScanStateSet(ScanModelC::SCAN_Targets))
        return false;
    const TunnelObjectWizardModelC* poWizard = Wizard();
    if (!poWizard || !poWizard->IsTunnelLayerWithProfiles())
        return true;
    if (GetProfileType() == TunnelConfigModelC::TP_Perpendicular)
        return false;
    return !(oModel.GetChainage(MVI_ScanBackSta).IsChainageValid() &&
             oModel.GetChainage(MVI_ScanForwardSta).IsChainageValid());
}

// Fills the list of targets from the design profile at the current chainage, in offsets and
// heights from the axis. The same list then serves the other profiles. It returns false when there
// is no profile to work with, leaving the list as it was.
bool ScanMeasCtrlC::CreateStationProfileFromXSection()
{
    ScanModelC& oModel = GetScanModel();
    auto* poLayer = dynamic_cast<TunnelLayerC*>(ActiveWizard().GetSelectedLayer().get());
    const TunnelObjectWizardModelC* poWizard = Wizard();
    const TunnelConfigModelC* poSettings = Settings();
    if (!VERIFY(poLayer && poWizard && poSettings))
        return false;
    // The design profile at the current chainage, in the model's own section.
    if (ActiveMethod()->ComputeDesignPoint(true) != KVX_OK && oModel.GetCrossSection()->GetEdgeCount() == 0)
        return false;
    const KSN::SectionC& oSection = *oModel.GetCrossSection();
    const std::vector<GMP::SegmentPtrC> aspElements = TunnelCalcC::GetElements(oSection);
    if (!VERIFY(!aspElements.empty()))
        return false;
    const TunnelCalcC oCalc(oModel.GetDouble(MVI_DefProfileRotation));
    const GMP::Point3DC oStation(oModel.GetDouble(MVI_ScanStationOffset).GetOr(0.0),
                                 oModel.GetDouble(MVI_ScanStationHeight).GetOr(0.0));
    MeasPointsIteratorC& oPoints = oModel.GetMeasPointsIterator();
    const ValueC oChainage = oModel.GetChainage(MVI_DefSta).GetValue();

    // In task 1 the places where the sector limits meet the profile become targets as well, so the
    // edges of a sector are measured whatever the interval is.
    if (poWizard->GetScanTask() == 1)
        for (const AngularSectorC& oSector : oModel.GetAngularLimitsModel().GetSectors())
            for (const double dAngle : {oSector.dAngleStart, oSector.dAngleEnd}) {
                std::vector<GMP::Point3DC> aoHits;
                // A zenith angle seen across the profile plane: up is π/2 in the plane's angles.
                const double dDirection = MAT::HALF_PI - NormaliseAngle(dAngle);
                if (oCalc.IntersectRay(oSection, oStation.GetX(), oStation.GetY(), dDirection, aoHits) == TS_OK)
                    for (const GMP::Point3DC& oHit : aoHits)
                        oPoints.AddPoint(oChainage, oHit.GetX(), oHit.GetY());
            }

    const double dLength = TunnelCalcC::GetLength(aspElements);
    // The direction setting decides where the walk begins: at 0 and going up, or at the full
    // length and going down.
    const bool bForward =
        poSettings->GetItemInt(TunnelConfigModelC::MI_nProfileDirectionType) == TunnelConfigModelC::PD_COUNTERCLOCKWISE;
    const TunnelTaskDataC& oTask = poWizard->GetTunnelData();
    // The shift counts only when it is switched on and constant; otherwise the places lie on the
    // design line itself.
    const double dShift =
        oTask.m_bApplyShift && oTask.m_lShiftMethod == TunnelTaskDataC::SHIFT_Constant ? oTask.m_dShiftValue : 0.0;
    double dAlong = bForward ? 0.0 : dLength;
    // Serves as the step until a first point has given its own interval.
    double dInterval = 0.1;
    while (dAlong <= dLength) {
        double dX = UNDEFINED;
        double dH = UNDEFINED;
        if (oCalc.ComputeByDistanceAlongProfile(oSection, dAlong, dShift, dX, dH) == TS_OK) {
            double dV = UNDEFINED;
            if (!IsTargetDirectionBlocked(GMP::Point3DC(dX, dH), oStation, dV))
                oPoints.AddPoint(oChainage, dX, dH);
            // The interval is that of the point just reached, so the spacing can change from
            // sector to sector. A blocked point is not listed but still gives the step onwards.
            dInterval = GetScanIntervalAt(dV);
        }
        // Never a step that stands still.
        if (!(dInterval > 0.0))
            dInterval = 0.1;
        // On a length of 10 with steps of 0.5 the walk takes 0 to 9.5 and leaves out 10, which on
        // a closed profile is the start again. Going down it takes 10 to 0.5.
        if (bForward && dAlong + dInterval < dLength)
            dAlong += dInterval;
        else if (!bForward && dAlong - dInterval > 0.0)
            dAlong -= dInterval;
        else
            break;
    }
    // The sector limits went in ahead of the other points, so the list is not in the order of the
    // angles. The flag makes NextProfileTarget sort it when it steps on.
    oPoints.SetSorted(false);
    oModel.SetScanState(ScanModelC::SCAN_Targets, ScanModelC::SCAN_Angular);
    return true;
}

// The target is taken from the model: chainage, offset and height, as NextProfileTarget or
// CheckAutoPosition wrote them. ComputeDesignPoint has to run first, because the angles come from
// the coordinates it computes. The two results are written only on success.
bool ScanMeasCtrlC::DirectionToDesignPoint(double& dHz, double& dV)
{
    SetoutMethodI* poMethod = ActiveMethod();
    if (!VERIFY(poMethod) || poMethod->ComputeDesignPoint(true) != KVX_OK)
        return false;
    const auto oAngles = KVX::PositTelescopeControllerC::ComputeTargetAngles(
        GetScanModel().GetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt));
    if (!oAngles || !UTL::IsFinite(oAngles->dHz) || !UTL::IsFinite(oAngles->dV))
        return false;
    dHz = oAngles->dHz;
    dV = oAngles->dV;
    return true;
}

// Moves to the next place in the list, and at its end to the next profile, where the same list is
// gone through again at another chainage. It writes the target into the model before it asks for
// the direction.
bool ScanMeasCtrlC::NextProfileTarget(double& dHz, double& dV)
{
    ScanModelC& oModel = GetScanModel();
    MeasPointsIteratorC& oPoints = oModel.GetMeasPointsIterator();
    if (oPoints.IsEmpty())
        return false;
    // When the list is used up and no profile follows, false ends the scan.
    if (!oPoints.Next()) {
        if (!StepToNextProfile())
            return false;
        // The keys depend on whether yet another profile follows. The measured section is emptied
        // so that it holds points of the new profile alone.
        UpdateScanKeys();
        oModel.GetMeasuredSection().ClearSectionNodes();
        if (!oPoints.IsSorted())
            oPoints.SortByAngle();
        oPoints.First(false);
    }
    m_bTargetFromInterval = false;
    ScanPointC oTarget = oPoints.GetCurrent();
    // With the temporary interval on, the list only gives the shape: the target is a place on the
    // line between its points. Where the walk finds none, the point of the list is used as it
    // stands.
    if (oModel.GetBool(MVI_UseTempInterval)) {
        GMP::Point3DC oPoint;
        if (WalkProfileByInterval(oModel.GetDouble(MVI_TempInterval).GetOr(0.5), m_oCurrentTarget, oPoint)) {
            oTarget.dOffset = oPoint.GetX();
            oTarget.dHeight = oPoint.GetY();
            m_bTargetFromInterval = true;
        }
    }
    oModel.SetDouble(MVI_DefHosStkRef, oTarget.dOffset);
    oModel.SetDouble(MVI_DefVosStkRef, oTarget.dHeight);
    // Kept as the place from which the next walk measures its interval, whether it came from the
    // list or from between two points.
    m_oCurrentTarget = oTarget;
    if (oModel.GetChainage(MVI_DefSta) != oModel.GetChainage(MVI_ScanCurrentSta))
        oModel.SetChainage(MVI_DefSta, oModel.GetChainage(MVI_ScanCurrentSta));
    return DirectionToDesignPoint(dHz, dV);
}

// Goes a given length along the straight lines that join the points of the list, starting at the
// previous target. At the first and last point it declines, so the ends of the list are measured
// themselves.
bool ScanMeasCtrlC::WalkProfileByInterval(double dInterval, const ScanPointC& oPrevious, GMP::Point3DC& oPoint)
{
    ScanModelC& oModel = GetScanModel();
    MeasPointsIteratorC& oPoints = oModel.GetMeasPointsIterator();
    if (!(dInterval > 0.0) || oPoints.IsFirst() || oPoints.IsLast() || oPoints.GetCount() <= 1 ||
        !UTL::IsFinite(oPrevious.dOffset) || !UTL::IsFinite(oPrevious.dHeight))
        return false;
    const GMP::Point3DC oStation(oModel.GetDouble(MVI_ScanStationOffset).GetOr(0.0),
                                 oModel.GetDouble(MVI_ScanStationHeight).GetOr(0.0));
    double dRemaining = dInterval;
    GMP::Point3DC oFrom(oPrevious.dOffset, oPrevious.dHeight);
    // Each pass moves the list on by one point, so the walk ends at the list's end.
    while (!oPoints.IsLast()) {
        const ScanPointC oCurrent = oPoints.GetCurrent();
        const double dLength = std::hypot(oCurrent.dOffset - oFrom.GetX(), oCurrent.dHeight - oFrom.GetY());
        // Points closer than 1 mm give no usable direction, and dividing by their distance could
        // mean dividing by 0.
        if (!(dLength > 0.001))
            return false;
        // With the previous target at (0, 0), the point of the list at (2, 0) and an interval of
        // 0.5, t is 0.25 and the target is (0.5, 0). The list then goes back by one, so the next
        // call meets (2, 0) again and gives (1, 0).
        if (dRemaining <= dLength) {
            const double t = dRemaining / dLength;
            const GMP::Point3DC oAt(oFrom.GetX() + t * (oCurrent.dOffset - oFrom.GetX()),
                                    oFrom.GetY() + t * (oCurrent.dHeight - oFrom.GetY()));
            double dV = UNDEFINED;
            if (!IsTargetDirectionBlocked(oAt, oStation, dV) && SeesTheProfile(oAt, oStation)) {
                oPoints.Prev();
                oPoint = oAt;
                return true;
            }
            // The place is blocked or in an opening of the profile: the walk starts again from the
            // point of the list, with the same length still to go.
            oFrom = GMP::Point3DC(oCurrent.dOffset, oCurrent.dHeight);
            oPoints.Next();
            continue;
        }
        oFrom = GMP::Point3DC(oCurrent.dOffset, oCurrent.dHeight);
        // The length carries over a corner: with 0.5 to go and 0.2 up to the corner, 0.3 remains
        // for the next line.
        dRemaining -= dLength;
        oPoints.Next();
    }
    return false;
}

// Works out where the next profile would be without going there. The keys use it as a question,
// StepToNextProfile as the step itself.
bool ScanMeasCtrlC::ComputeNextProfileChainage(ChainageC& oChainage)
{
    const ScanModelC* poModel = ActiveScanModel();
    if (!poModel || !ActiveCentreline())
        return false;
    const ChainageC oStation = poModel->GetChainage(MVI_ScanStationSta);
    const ChainageC oCurrent = poModel->GetChainage(MVI_ScanCurrentSta);
    const ChainageC oBack = poModel->GetChainage(MVI_ScanBackSta);
    const ChainageC oForward = poModel->GetChainage(MVI_ScanForwardSta);
    const bool bLimits = oBack.IsChainageValid() && oForward.IsChainageValid();
    // A tilted profile without limits is scanned a second time at the station: the first pass has
    // only found its shape.
    if (poModel->GetScanPass() == 1 && GetProfileType() == TunnelConfigModelC::TP_Perpendicular && !bLimits) {
        oChainage = oStation;
        return oStation.IsChainageValid();
    }
    if (!bLimits || !oCurrent.IsChainageValid() || !oStation.IsChainageValid())
        return false;
    double dStep =
        (oCurrent < oStation ? poModel->GetDouble(MVI_ScanBackInterval) : poModel->GetDouble(MVI_ScanForwardInterval))
            .GetOr(0.0);
    if (!(dStep > 0.0))
        return false;
    // The limits may be given in either order. With the back limit ahead of the forward one the
    // scan runs towards smaller chainages.
    if (oBack > oForward)
        dStep = -dStep;
    // The first step leads from the station to the back limit itself. With the station at 100,
    // limits of 85 and 115 and both intervals 10, the profiles are at 85, 95, 105 and 115.
    if (poModel->GetLong(MVI_ScanProfileCount) == 0 && oCurrent == oStation) {
        oChainage = oBack;
        return true;
    }
    // The interval is a length along the axis, so it is added there and turned back into a
    // chainage. Adding it to the chainage would give a wrong spacing across an equation.
    const ValueC oAlong = AlongAxis(oCurrent);
    oChainage = ChainageAlongAxis(oAlong + dStep);
    if (!oChainage.IsChainageValid())
        return false;
    const ChainageC& oLow = oBack < oForward ? oBack : oForward;
    const ChainageC& oHigh = oBack < oForward ? oForward : oBack;
    // Both ends count, within a rounding of the steps.
    constexpr double TOLERANCE = 1e-6;
    return oChainage.GetDbl() >= oLow.GetDbl() - TOLERANCE && oChainage.GetDbl() <= oHigh.GetDbl() + TOLERANCE;
}

bool ScanMeasCtrlC::StepToNextProfile()
{
    ChainageC oNext;
    // The model is changed only once the next chainage is known, so a false leaves the present
    // profile in force.
    if (!ComputeNextProfileChainage(oNext))
        return false;
    ScanModelC& oModel = GetScanModel();
    const int nPass = oModel.GetScanPass();
    // Pass 1 finds the shape. Tilted profiles need pass 2 to measure the station's profile
    // properly, while vertical ones go to pass 3 at once.
    if (nPass == 1)
        oModel.SetScanPass(GetProfileType() == TunnelConfigModelC::TP_Perpendicular ? 2 : 3);
    else if (nPass == 2)
        oModel.SetScanPass(3);
    // The count is also what keeps ComputeNextProfileChainage from going back to the back limit
    // when the run later passes the station.
    oModel.SetLong(MVI_ScanProfileCount, oModel.GetLong(MVI_ScanProfileCount) + 1);
    oModel.SetChainage(MVI_DefSta, oNext);
    oModel.SetChainage(MVI_ScanCurrentSta, oNext);
    return true;
}

namespace {

/// Whether the temporary spacing is on, and its value, which can be typed only while it is on.
class ScanTemporaryIntervalDlgC : public GUI::DialogC {
public:
    static constexpr int DLG_ScanInterval = 604;

    ScanTemporaryIntervalDlgC() : DialogC(TT_KVT_SCAN_INTERVAL_TOK) {}

protected:
    void CreateCtrls() override
    {
        m_poUse = &AddCheckBox(LID_Use, P_KVT_USE_TEMP_INTERVAL_TOK);
        m_poUse->OnChange([this] { UpdateIntervalField(m_poUse->IsChecked()); });
        // An interval of 0 would never move the scan on.
        m_poInterval = &AddLine(LID_Interval, GUI::IC_Distance, P_KVT_TEMP_INTERVAL_TOK).Range(0.0001, 4000.0);
        m_poInterval->SetIndent(GUI::INDENT);
    }

    void UpdateFromModel() override
    {
        const ScanModelC* poModel = ActiveScanModel();
        if (!VERIFY(poModel))
            return;
        m_poUse->SetChecked(poModel->GetBool(MVI_UseTempInterval));
        m_poInterval->SetValue(poModel->GetDouble(MVI_TempInterval).GetDbl());
        // Called after the values are set, so the field is open or closed to match the box from
        // the start.
        UpdateIntervalField(m_poUse->IsChecked());
    }

    void UpdateModel() override
    {
        ScanModelC* poModel = ActiveScanModel();
        if (!VERIFY(poModel))
            return;
        // The switch is stored in either position, the interval only if it is a positive number.
        // An empty field therefore keeps the former value in the model.
        poModel->SetBool(MVI_UseTempInterval, m_poUse->IsChecked());
        if (const double dValue = m_poInterval->GetValue(); UTL::IsFinite(dValue) && dValue > 0.0)
            poModel->SetScanDouble(MVI_TempInterval, dValue);
    }

private:
    enum : int { LID_Use = 1, LID_Interval };

    void UpdateIntervalField(bool bOn) { m_poInterval->ReadOnly(!bOn); }

    // Both pointers are null until CreateCtrls has made the controls, so the update methods need
    // it to have run.
    GUI::CheckBoxCtrlC* m_poUse = nullptr;
    GUI::ComboLineCtrlC* m_poInterval = nullptr;
};

} // namespace

// A small controller around the one dialog above. It borrows the help page of the scan's general
// page, and F1 confirms.
ScanTemporaryIntervalControllerC::ScanTemporaryIntervalControllerC()
{
    SetHelpId(ScanGeneralMeasDialogC::HELP_ID);
    MakeDialog<ScanTemporaryIntervalDlgC>(ScanTemporaryIntervalDlgC::DLG_ScanInterval);
    SetKey(FK_F1, GUI::K_CONT_TOK);
}

} // namespace KVT
