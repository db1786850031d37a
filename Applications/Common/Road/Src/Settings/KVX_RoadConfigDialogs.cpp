/*
 * Builds the pages of the road settings from two parts: a list that says which items a page shows
 * and in what order, and a CreateControl per page that turns an item id into a control.
 * BaseConfigDialogC::CreateCtrls joins them by walking the list and asking the page for each
 * control. The model's item id is also the control id, which is how RoadConfigControllerC finds a
 * line to show or hide. A new item therefore needs an entry in a list as well as a case in the
 * matching page.
 */
#include "Settings/KVX_RoadConfigDialogs.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "KVX_Active.hpp"
#include "KVX_SettingsTexts.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "Shell/KVX_RoadBaseDialog.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

using ModelT = RoadConfigModelC;
using ChoicesT = std::vector<GUI::ChoiceC>;

// Marks lines in the lists below that depend on a choice further up the page.
constexpr bool INDENTED = true;

/// In the range that the settings declare for the item.
std::unique_ptr<GUI::ComboLineCtrlC> MakeNumber(GUI::InputKindT eKind, const UTL::TextC& oLabel, int nId)
{
    // The limits come from the same declaration as the stored setting, so the input line and the
    // settings cannot disagree about the range.
    const CPI::ConfigSetArchiveC::AllowedC oAllowed = ModelT::GetAllowed(nId);
    return MakeNumberLine(eKind, oLabel, oAllowed.dLeast, oAllowed.dMost);
}

std::unique_ptr<GUI::BaseCtrlC> MakeDistance(const UTL::TextC& oLabel, int nId)
{
    return MakeNumber(GUI::IC_Distance, oLabel, nId);
}

// Which entries appear depends on the sensor and on the road configuration. GNSS gets six:
// alignment, north, sun, last point, known point and arrow. TPS with the road gets seven, without
// the sun but with the two station entries. TPS without the road gets three: alignment, from
// station and to station.
ChoicesT ListOrientations(bool bGnss)
{
    ChoicesT aItems{{V_KVX_LIST_ORIENTATE_ALIGNMENT_TOK, ORIENTATE_Alignment}};
    if (bGnss || IsRoadConfigActive()) {
        aItems.push_back({V_KVX_LIST_ORIENTATE_NORTH_TOK, ORIENTATE_North});
        if (bGnss)
            aItems.push_back({V_KVX_LIST_ORIENTATE_SUN_TOK, ORIENTATE_Sun});
        aItems.push_back({V_KVX_LIST_ORIENTATE_LASTPOINT_TOK, ORIENTATE_LastPoint});
        aItems.push_back({V_KVX_LIST_ORIENTATE_KNOWNPOINT_TOK, ORIENTATE_KnownPoint});
        aItems.push_back({V_KVX_LIST_ORIENTATE_ARROW_TOK, ORIENTATE_Arrow});
    }
    if (!bGnss) {
        aItems.push_back({V_KVX_LIST_ORIENTATE_FROMSTATION_TOK, ORIENTATE_FromStation});
        aItems.push_back({V_KVX_LIST_ORIENTATE_TOSTATION_TOK, ORIENTATE_ToStation});
    }
    return aItems;
}

// A sensor without a laser pointer still gets a list, but with Off as the sole choice, so the line
// is never empty.
ChoicesT ListLaserModes()
{
    if (!TPI::Sensor()->IsLaserPointerAvailable())
        return {{V_KVX_CFG_LASER_OFF, LASER_Off}};
    return {{V_KVX_CFG_LASER_OFF, LASER_Off},
            {V_KVX_CFG_LASER_AT_POINT, LASER_OnAtPoint},
            {V_KVX_CFG_LASER_ALWAYS, LASER_AlwaysOn}};
}

// The label shows the real count, but the stored value is the count less ITERATIONS_BIAS. The
// first entry thus reads ITERATIONS_BIAS and stores 0, and the last reads MOST_ITERATIONS and
// stores the difference of the two. Code that uses the stored item must add the bias again.
ChoicesT ListIterationCounts()
{
    ChoicesT aItems;
    for (int nCount = ITERATIONS_BIAS; nCount <= MOST_ITERATIONS; ++nCount)
        aItems.push_back({UTL::Format("%d", nCount), nCount - ITERATIONS_BIAS});
    return aItems;
}

} // namespace

// TPS and GNSS keep their orientation in separate items, and only the one for the active sensor is
// listed. The two indented beep lines are shown only while MI_bBeepFaster is on.
ConfiguratorControlsC RoadConfigGraphicsControls()
{
    return {{IsGnssActive() ? ModelT::MI_nGPSOrientateType : ModelT::MI_nTPSOrientateType},
            {ModelT::MI_strKnowPoint},
            {ModelT::MI_nStakeModeType},
            {ModelT::MI_bBullsEyeNearestHalfMeter},
            {ModelT::MI_bBeepFaster},
            {ModelT::MI_nBeepFasterDistType, INDENTED},
            {ModelT::MI_dBeepStartDistance, INDENTED}};
}

// The order here is the order on the page, because CreateCtrls adds the controls as it meets them.
ConfiguratorControlsC RoadConfigDesignControls()
{
    return {{ModelT::MI_dWorkingCorridor},  {ModelT::MI_bShowTangetPoint},  {ModelT::MI_nTangetsType, INDENTED},
            {ModelT::MI_nSlopeSignsType},   {ModelT::MI_nExtendSlopesType}, {ModelT::MI_bExtendLine},
            {ModelT::MI_bApplyScaleFactor}, {ModelT::MI_dScaleFactor}};
}

// Lists the limits of all check types at once. UpdatePageControls then hides those that the chosen
// type does not use, so switching the type needs no new controls.
ConfiguratorControlsC RoadConfigQualityControls()
{
    return {{ModelT::MI_bQualityCheck},
            {ModelT::MI_nQualityCheckType, INDENTED},
            {ModelT::MI_dChainageLimit, INDENTED},
            {ModelT::MI_dOffsetLimit, INDENTED},
            {ModelT::MI_dPositionLimit, INDENTED},
            {ModelT::MI_dHeightLimitDown, INDENTED},
            {ModelT::MI_dHeightLimitUp, INDENTED}};
}

// Leaves out the chainage and offset limits, although TpsPageDialogC can make controls for them if
// a list names them.
ConfiguratorControlsC RoadConfigTpsControls()
{
    return {{ModelT::MI_bUpdateOnlyIsDistance},
            {ModelT::MI_bAutoPosition},
            {ModelT::MI_nAutoPositionType, INDENTED},
            {ModelT::MI_dAutoPositLimit, INDENTED},
            {ModelT::MI_dAutoPositHgtLimit, INDENTED},
            {ModelT::MI_nAutoPositLayerOn, INDENTED},
            {ModelT::MI_nAutoPositIterationsMax, INDENTED}};
}

// Only stores the list. The controls cannot be made here, since a virtual call in this constructor
// would not reach the derived page's CreateControl.
BaseConfigDialogC::BaseConfigDialogC(int nPanel, ConfiguratorControlsC oControls)
    : DialogC(GetPanelInfoTitle(nPanel)), m_oControls(std::move(oControls))
{
}

void BaseConfigDialogC::CreateCtrls()
{
    // A null control means that the list names an item the page does not know. VERIFY is then
    // false and the item is left out, while the rest of the page is still built.
    for (const auto& [nId, bIndent] : m_oControls.GetControls())
        if (std::unique_ptr<GUI::BaseCtrlC> poCtrl = CreateControl(nId); VERIFY(poCtrl))
            AddCtrl(std::move(poCtrl), nId, bIndent ? GUI::INDENT : 0);
}

GraphicsPageDialogC::GraphicsPageDialogC(ConfiguratorControlsC oControls)
    : BaseConfigDialogC(DLG_RC_Graphics, std::move(oControls))
{
    SetHelpId(478);
}

// Makes controls only for the ids of this page; for others it returns null, which CreateCtrls
// skips. The other pages work the same way.
std::unique_ptr<GUI::BaseCtrlC> GraphicsPageDialogC::CreateControl(int nId)
{
    switch (nId) {
    // The sensor kind is given by the item and not asked from the active sensor, so each item
    // always gets its own set of entries.
    case ModelT::MI_nTPSOrientateType: return MakeChoiceLine(P_KVX_CFG_ORIENTATION, ListOrientations(false));
    case ModelT::MI_nGPSOrientateType: return MakeChoiceLine(P_KVX_CFG_ORIENTATION, ListOrientations(true));
    case ModelT::MI_strKnowPoint:
        // The points on offer come from the job that the job selection names for known points at
        // the time the page is built.
        return std::make_unique<QAF::DataManagementPointCtrlC>(JobSelectionInfoC::Instance()->GetJobOfKnownPoints(),
                                                               P_KVX_CFG_KNOWN_POINT);
    case ModelT::MI_nStakeModeType:
        // STAKE_ChainOffset is missing on purpose from the choices: UpdateOrientationControls sets
        // it for orientation along the road and hides this line meanwhile.
        return MakeChoiceLine(P_KVX_CFG_STAKE_MODE, {{V_KVX_LIST_STAKE_POLAR_TOK, STAKE_Polar},
                                                     {V_KVX_LIST_STAKE_ORTHOGONAL_TOK, STAKE_Orthogonal}});
    case ModelT::MI_bBullsEyeNearestHalfMeter: return MakeCheckBox(P_KVX_CFG_BULLS_EYE);
    case ModelT::MI_bBeepFaster: return MakeCheckBox(P_KVX_CFG_BEEP);
    case ModelT::MI_nBeepFasterDistType:
        return MakeChoiceLine(P_KVX_CFG_BEEP_DISTANCE, {{V_KVX_BEEP_HEIGHT_TOK, BEEPDISTANCE_1D},
                                                        {V_KVX_BEEP_2D_TOK, BEEPDISTANCE_2D},
                                                        {V_KVX_BEEP_3D_TOK, BEEPDISTANCE_3D}});
    case ModelT::MI_dBeepStartDistance: return MakeDistance(P_KVX_CFG_BEEP_START, ModelT::MI_dBeepStartDistance);
    default: return nullptr;
    }
}

DesignPageDialogC::DesignPageDialogC(ConfiguratorControlsC oControls)
    : BaseConfigDialogC(DLG_RC_Design, std::move(oControls))
{
    SetHelpId(479);
}

std::unique_ptr<GUI::BaseCtrlC> DesignPageDialogC::CreateControl(int nId)
{
    switch (nId) {
    case ModelT::MI_dWorkingCorridor: return MakeDistance(P_KVX_CFG_CORRIDOR, ModelT::MI_dWorkingCorridor);
    case ModelT::MI_bShowTangetPoint: return MakeCheckBox(P_KVX_CFG_TANGENT_POINTS);
    // Shown only while MI_bShowTangetPoint is on.
    case ModelT::MI_nTangetsType:
        return MakeChoiceLine(P_KVX_CFG_TANGENT_TYPE, {{V_KVX_CFG_TANGENT_HZ, TANGPNT_Hz},
                                                       {V_KVX_CFG_TANGENT_VT, TANGPNT_Vt},
                                                       {V_KVX_CFG_TANGENT_HZ_VT, TANGPNT_Hz_Vt}});
    case ModelT::MI_nSlopeSignsType:
        return MakeChoiceLine(P_KVX_CFG_SLOPE_SIGNS, {{V_KVX_CFG_SIGNS_MATHEMATICAL, SLOPESI_Mathematical},
                                                      {V_KVX_CFG_SIGNS_TO, SLOPESI_RelTo},
                                                      {V_KVX_CFG_SIGNS_FROM, SLOPESI_RelFrom}});
    case ModelT::MI_nExtendSlopesType:
        return MakeChoiceLine(P_KVX_CFG_EXTEND_SLOPES, {{V_KVX_CFG_EXTEND_WARN, SLOPEEXP_Yes_Warning},
                                                        {V_KVX_CFG_EXTEND_YES, SLOPEEXP_Yes},
                                                        {V_KVX_CFG_EXTEND_NO, SLOPEEXP_No}});
    case ModelT::MI_bExtendLine: return MakeCheckBox(P_KVX_CFG_EXTEND_LINES);
    case ModelT::MI_bApplyScaleFactor: return MakeCheckBox(P_KVX_CFG_APPLY_SCALE);
    case ModelT::MI_dScaleFactor: {
        // Calls MakeNumber directly because Decimals is set on the combo line, whereas
        // MakeDistance hands back only the base control type.
        auto poLine = MakeNumber(IC_Float, P_KVX_CFG_SCALE_FACTOR, ModelT::MI_dScaleFactor);
        // Scale factors lie close to 1 and differ in the far decimals. Nine places resolve steps
        // of 0.000000001, which is 0.001 ppm or one micrometre in a kilometre.
        poLine->Decimals(9);
        return poLine;
    }
    default: return nullptr;
    }
}

QualityPageDialogC::QualityPageDialogC(ConfiguratorControlsC oControls)
    : BaseConfigDialogC(DLG_RC_QualityControl, std::move(oControls))
{
    SetHelpId(482);
}

std::unique_ptr<GUI::BaseCtrlC> QualityPageDialogC::CreateControl(int nId)
{
    switch (nId) {
    case ModelT::MI_bQualityCheck: return MakeCheckBox(P_KVX_CFG_QUALITY_CHECK);
    // A new type also needs its place in the conditions of UpdatePageControls, or none of the
    // limit lines appears for it.
    case ModelT::MI_nQualityCheckType:
        return MakeChoiceLine(P_KVX_CFG_QUALITY_TYPE, {{V_KVX_LIST_QUAL_CHOFFHT_TOK, QUAL_ChOffHt},
                                                       {V_KVX_LIST_QUAL_CHOFF_TOK, QUAL_ChOff},
                                                       {V_KVX_LIST_QUAL_POSHT_TOK, QUAL_PosHt},
                                                       {V_KVX_LIST_QUAL_POS_TOK, QUAL_Pos},
                                                       {V_KVX_LIST_QUAL_HT_TOK, QUAL_Ht}});
    case ModelT::MI_dChainageLimit: return MakeDistance(P_KVX_CHK_CHAIN_TOL_TOK, ModelT::MI_dChainageLimit);
    case ModelT::MI_dOffsetLimit: return MakeDistance(P_KVX_CHK_OFFSET_TOL_TOK, ModelT::MI_dOffsetLimit);
    case ModelT::MI_dPositionLimit: return MakeDistance(P_KVX_CHK_POSITION_LIMIT_TOK, ModelT::MI_dPositionLimit);
    // Down and up are separate items, so the tolerance below the design height may differ from the
    // one above.
    case ModelT::MI_dHeightLimitDown: return MakeDistance(P_KVX_CHK_HEIGHT_MINUS_TOL_TOK, ModelT::MI_dHeightLimitDown);
    case ModelT::MI_dHeightLimitUp: return MakeDistance(P_KVX_CHK_HEIGHT_PLUS_TOL_TOK, ModelT::MI_dHeightLimitUp);
    default: return nullptr;
    }
}

TpsPageDialogC::TpsPageDialogC(ConfiguratorControlsC oControls) : BaseConfigDialogC(DLG_RC_TPS, std::move(oControls))
{
    SetHelpId(484);
}

std::unique_ptr<GUI::BaseCtrlC> TpsPageDialogC::CreateControl(int nId)
{
    switch (nId) {
    case ModelT::MI_bUpdateOnlyIsDistance: return MakeCheckBox(P_KVX_CFG_UPDATE_ON_DISTANCE);
    case ModelT::MI_bAutoPosition: return MakeCheckBox(P_KVX_CFG_AUTO_POSITION);
    // The type chosen here decides in UpdatePageControls which of the lines below are visible.
    case ModelT::MI_nAutoPositionType:
        return MakeChoiceLine(P_KVX_CFG_AUTO_POSITION_TYPE, {{V_KVX_CFG_TURN_2D, AUTOPOS_2D},
                                                             {V_KVX_CFG_TURN_3D, AUTOPOS_3D},
                                                             {V_KVX_CFG_TURN_2D_MEASURE, AUTOPOS_2DMeas},
                                                             {V_KVX_CFG_TURN_ADVANCED, AUTOPOS_Advanced}});
    case ModelT::MI_dAutoPositLimit: return MakeDistance(P_KVX_CFG_TURN_POSITION_LIMIT, ModelT::MI_dAutoPositLimit);
    case ModelT::MI_dAutoPositHgtLimit: return MakeDistance(P_KVX_CFG_TURN_HEIGHT_LIMIT, ModelT::MI_dAutoPositHgtLimit);
    // This case and the next serve lists other than RoadConfigTpsControls, which names neither
    // item.
    case ModelT::MI_dAutoPositChainLimit:
        return MakeDistance(P_KVX_CFG_TURN_CHAINAGE_LIMIT, ModelT::MI_dAutoPositChainLimit);
    case ModelT::MI_dAutoPositOffsetLimit:
        return MakeDistance(P_KVX_CFG_TURN_OFFSET_LIMIT, ModelT::MI_dAutoPositOffsetLimit);
    // The sensor is asked when the page is built, so the choices reflect the laser pointer as
    // reported at that moment.
    case ModelT::MI_nAutoPositLayerOn: return MakeChoiceLine(P_KVX_CFG_LASER, ListLaserModes());
    case ModelT::MI_nAutoPositIterationsMax: return MakeChoiceLine(P_KVX_CFG_ITERATIONS, ListIterationCounts());
    default: return nullptr;
    }
}

} // namespace KVX
