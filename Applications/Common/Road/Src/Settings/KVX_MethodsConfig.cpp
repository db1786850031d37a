/*
 * Keeps an on/off switch for each setout method and lets the user set them in a dialog, where one
 * check box serves a check method and its stake counterpart. The switches live in a configuration
 * archive that is read afresh whenever they are needed. Whether a method fits the open jobs is a
 * separate question from whether it is switched on, and the method menu asks both.
 */
#include "Settings/KVX_MethodsConfig.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "KVX_SettingsTexts.hpp"
#include "ODM_Application.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {
namespace {

constexpr int SET_METHODS = 16;
constexpr int MSG_NO_METHOD = 6631;

// The archive holds bare switches without ids, so the position in this list ties a stored value to
// its method. A change of order or an insertion needs a new KVX_CNF_VERSION_NR, or older archives
// are read into the wrong methods.
constexpr int STORED_ORDER[] = {
    SO_CheckStringline,
    SO_StakeStringline,
    SO_CheckSlope,
    SO_StakeSlope,
    SO_CheckXSlope,
    SO_StakeXSlope,
    SO_CheckManualSlope,
    SO_StakeManualSlope,
    SO_CheckCrown,
    SO_StakeCrown,
    SO_CheckLayer,
    SO_StakeLayer,
    SO_CheckIndivStringline,
    SO_StakeIndivStringline,
    SO_CheckDTM,
    SO_CheckIndivManualSlope,
    SO_StakeIndivManualSlope,
};

/// A check box; its control id is the check method's.
struct MethodPairC {
    int nStakeId;
    int nCheckId;
    UTL::TextC oText;
};

constexpr MethodPairC PAIRS[] = {
    {SO_StakeStringline, SO_CheckStringline, L_KVX_STRINGLINE_TOK},
    {SO_StakeIndivStringline, SO_CheckIndivStringline, L_KVX_LOCAL_LINE_TOK},
    {SO_StakeXSlope, SO_CheckXSlope, L_KVX_XSLOPE_TOK},
    {SO_StakeManualSlope, SO_CheckManualSlope, L_KVX_MANUAL_SLOPE_TOK},
    {SO_StakeIndivManualSlope, SO_CheckIndivManualSlope, L_KVX_LOCAL_SLOPE_TOK},
    {SO_StakeSlope, SO_CheckSlope, L_KVX_SLOPE_TOK},
    {SO_StakeCrown, SO_CheckCrown, L_KVX_CROWN_TOK},
    {SO_StakeLayer, SO_CheckLayer, L_KVX_LAYER_TOK},
    {SO_CheckDTM, SO_CheckDTM, L_KVX_DTM_TOK},
};

using SwitchesT = std::map<int, bool>;

// With no archive, or one of another version, bStored is false and the || skips ReadBool, so all
// methods come out switched on.
SwitchesT LoadMethodsConfig()
{
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, SET_METHODS);
    const bool bStored = oArchive.Load() && oArchive.GetVersionNumber() == KVX_CNF_VERSION_NR;
    oArchive.ReadLong();

    SwitchesT oSwitches;
    for (const int nMethodId : STORED_ORDER)
        oSwitches[nMethodId] = !bStored || oArchive.ReadBool(true);
    return oSwitches;
}

// Uses at(), which throws for a missing id, so the map must hold each id of STORED_ORDER, as one
// from LoadMethodsConfig does.
bool SaveMethodsConfig(const SwitchesT& oSwitches)
{
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, SET_METHODS, KVX_CNF_VERSION_NR);
    oArchive.WriteLong(0); // Reserved.
    for (const int nMethodId : STORED_ORDER)
        oArchive.WriteBool(oSwitches.at(nMethodId));
    return oArchive.Store();
}

} // namespace

bool IsSetoutMethodAvailable(int nMethodId)
{
    const JobSelectionInfoC& oJobs = *JobSelectionInfoC::Instance();
    const bool bRoadJob = oJobs.GetAlignJobDatabase().IsOpen();
    const bool bDataJob = oJobs.GetDataJobDataBase().IsOpen();
    if (bRoadJob && !bDataJob)
        return true;
    // Drops stake methods while checking and the others while staking: a stake method with
    // IsChecking() true compares equal and is refused.
    if (IsRoadStakeMethod(nMethodId) == IsChecking())
        return false;
    if (nMethodId == SO_CheckDTM)
        return oJobs.GetDTMJobDatabase().IsOpen();
    return bRoadJob ? IsSingleLineMethod(nMethodId) : IsIndividualMethod(nMethodId) && (bDataJob || !IsChecking());
}

// Reads the archive on each call. An id outside STORED_ORDER is not in the map, so operator[] adds
// it as false and the method counts as switched off.
bool IsSetoutMethodEnabled(int nMethodId)
{
    return LoadMethodsConfig()[nMethodId];
}

MethodsConfigControllerC::MethodsConfigControllerC()
    : m_oDialog(MakeDialog(DLG_MC_Methods, GetPanelInfoTitle(DLG_MC_Methods)))
{
    SetHelpId(DLG_MC_Methods);
    const SwitchesT oSwitches = LoadMethodsConfig();
    for (const MethodPairC& oPair : PAIRS)
        if (IsSetoutMethodAvailable(oPair.nStakeId) || IsSetoutMethodAvailable(oPair.nCheckId))
            m_oDialog.AddCheckBox(oPair.nCheckId, oPair.oText).SetChecked(oSwitches.at(oPair.nCheckId));

    // It needs no road job, so it must stay on offer.
    if (GUI::CheckBoxCtrlC* poLocalLine = m_oDialog.GetCheckBox(SO_CheckIndivStringline))
        poLocalLine->SetCtrlState(CS_Disabled);
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void MethodsConfigControllerC::OnF1Pressed()
{
    // Starts from the stored switches so that pairs without a check box keep their setting.
    SwitchesT oSwitches = LoadMethodsConfig();
    bool bAnyChecked = false;
    for (const MethodPairC& oPair : PAIRS) {
        if (const GUI::CheckBoxCtrlC* poBox = m_oDialog.GetCheckBox(oPair.nCheckId)) {
            oSwitches[oPair.nStakeId] = oSwitches[oPair.nCheckId] = poBox->IsChecked();
            bAnyChecked = bAnyChecked || poBox->IsChecked();
        }
    }
    // Only the boxes on show count here. On refusal nothing is saved and the dialog stays open.
    if (!bAnyChecked)
        return GUI::ShowError(M_KVX_NO_METHOD_CHECKED_TOK, MSG_NO_METHOD);

    VERIFY(SaveMethodsConfig(oSwitches));
    VERIFY(Close(EC_KEY_CONT));
}

} // namespace KVX
