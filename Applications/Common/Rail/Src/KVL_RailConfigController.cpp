/*
 * Builds the rail configuration dialog on top of the road one and feeds its changes into the rail
 * configuration model. CreatePages lets the road controller make its pages and then inserts the
 * rail design page, whose list of controls names the ids that CreateControl must turn into lines.
 * StoreItemValue lets the road controller store an edit and raises the matching change flag if the
 * value has changed. WriteToArchive leaves the writing to the model.
 */
#include "KVL_RailConfigController.hpp"

#include "Config/KVX_ModelManager.hpp"
#include "KVL_RailConfigModel.hpp"
#include "KVL_Texts.hpp"
#include "KVX_Active.hpp"
#include "KVX_SettingsTexts.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "Shell/KVX_RoadBaseDialog.hpp"
#include "UTL_Verify.hpp"

namespace KVL {
namespace {

using Settings = RailConfigModelC;

/// The rail page lies beside the road's first two pages.
constexpr int RAIL_PAGE_INDEX = 2;
constexpr int DLG_RC_RailDesign = 480;

KVX::ConfiguratorControlsC RailConfigDesignControls()
{
    using KVX::RoadConfigModelC;
    return {{RoadConfigModelC::MI_dWorkingCorridor},
            {RoadConfigModelC::MI_bShowTangetPoint},
            {RoadConfigModelC::MI_nTangetsType, true},
            {RoadConfigModelC::MI_bExtendLine}};
}

// Each id listed here needs a case in RailConfigRailDesignDialogC::CreateControl, or that method
// ends in VERIFY and a null control.
KVX::ConfiguratorControlsC RailConfigRailDesignControls()
{
    return {{Settings::MI_dNominalGauge},           {Settings::MI_dSuperElevationBase},
            {Settings::MI_nSuperElevationMode},     {Settings::MI_nReflectorHeightMode},
            {Settings::MI_nCentreLineHeightMethod}, {Settings::MI_bCalcDirectChainage},
            {Settings::MI_bDisableChainageCL}};
}

/// The gauge and the base have no sense empty, so the lines refuse that.
std::unique_ptr<GUI::ComboLineCtrlC> MakeTrackLength(const UTL::TextC& oLabel)
{
    auto poLine =
        KVX::MakeNumberLine(GUI::IC_Distance, oLabel, Settings::SHORTEST_TRACK_LENGTH, Settings::LONGEST_TRACK_LENGTH);
    poLine->Required();
    return poLine;
}

} // namespace

RailConfigRailDesignDialogC::RailConfigRailDesignDialogC()
    : BaseConfigDialogC(DLG_RC_RailDesign, RailConfigRailDesignControls())
{
    SetHelpId(DLG_RC_RailDesign);
}

std::unique_ptr<GUI::BaseCtrlC> RailConfigRailDesignDialogC::CreateControl(int nId)
{
    switch (nId) {
    case Settings::MI_dSuperElevationBase: return MakeTrackLength(P_KVL_SUPERELEVATION_BASE_TOK);
    case Settings::MI_dNominalGauge: return MakeTrackLength(P_KVL_NOMINAL_GAUGE_TOK);
    case Settings::MI_nSuperElevationMode:
        return KVX::MakeChoiceLine(P_KVL_SUPERELEVATION_MODE_TOK, {{V_KVL_SEM_DESIGN_TOK, Settings::SEM_Design},
                                                                   {V_KVL_SEM_ENTERED_TOK, Settings::SEM_Entered},
                                                                   {V_KVL_SEM_NONE_TOK, Settings::SEM_None}});
    case Settings::MI_nCentreLineHeightMethod:
        return KVX::MakeChoiceLine(P_KVL_CL_HEIGHT_METHOD_TOK,
                                   {{V_KVL_CH_GEOMETRY_TOK, Settings::CH_CentreLineGeometry},
                                    {V_KVL_CH_MEAN_TOK, Settings::CH_MeanOfRails},
                                    {V_KVL_CH_LOWER_TOK, Settings::CH_LowerRail}});
    case Settings::MI_bCalcDirectChainage: return KVX::MakeCheckBox(P_KVL_DIRECT_CHAINAGE_TOK);
    case Settings::MI_bDisableChainageCL: return KVX::MakeCheckBox(P_KVL_DISABLE_CHAINAGE_CL_TOK);
    case Settings::MI_nReflectorHeightMode: {
        // Without GNSS the choice shrinks to the vertical pole and cannot be edited, which matches
        // RailConfigModelC::ReadConfigData: it puts RH_Vertical in place of whatever was stored.
        const bool bGnss = KVX::IsGnssActive();
        std::vector<GUI::ChoiceC> aChoices{{V_KVL_RH_VERTICAL_TOK, Settings::RH_Vertical}};
        if (bGnss)
            aChoices.push_back({V_KVL_RH_PERPENDICULAR_TOK, Settings::RH_Perpendicular});
        auto poLine = KVX::MakeChoiceLine(bGnss ? P_KVL_REFLECTOR_MODE_TOK : P_KVL_REFLECTOR_MODE_TPS_TOK, aChoices);
        poLine->ReadOnly(!bGnss);
        return poLine;
    }
    default: VERIFY(false); return nullptr;
    }
}

RailConfigControllerC::RailConfigControllerC()
{
    SetTitle(TT_KVL_RAIL_CONFIG_TOK);
}

RailConfigModelC* RailConfigControllerC::GetRailConfigModel() const
{
    return KVL::GetRailConfigModel();
}

int RailConfigControllerC::GetModelId() const
{
    return MODEL_RailConfiguration;
}

void RailConfigControllerC::CreatePages()
{
    // The road pages must exist before the title is set and the rail page inserted between them.
    RoadConfigControllerC::CreatePages();
    GetTabbedDialog()->SetTitle(TT_KVL_RAIL_CONFIG_TOK);
    // With five road pages the rail page becomes the third; with a single one the index drops from
    // 2 to 1 and the page goes to the end.
    const int nIndex = std::min(RAIL_PAGE_INDEX, GetTabbedDialog()->GetPageCount());
    VERIFY(GetTabbedDialog()->InsertPage(nIndex, std::make_unique<RailConfigRailDesignDialogC>(), TT_KVL_RAIL_PAGE_TOK,
                                         DLG_RC_RailDesign));
}

std::unique_ptr<GUI::DialogC> RailConfigControllerC::CreateDlg(int nPageId)
{
    // The design page keeps the road's dialog class but gets the rail's own list of controls;
    // other ids are left to the road controller.
    if (nPageId == KVX::DLG_RC_Design)
        return std::make_unique<KVX::DesignPageDialogC>(RailConfigDesignControls());
    return RoadConfigControllerC::CreateDlg(nPageId);
}

void RailConfigControllerC::WriteToArchive(CPI::ConfigSetArchiveC& oArchive)
{
    if (const RailConfigModelC* poModel = GetRailConfigModel(); VERIFY(poModel))
        poModel->WriteRailConfigData(oArchive);
}

void RailConfigControllerC::StoreItemValue(int nEvent, int nCtrlId)
{
    RailConfigModelC* poModel = GetRailConfigModel();
    const std::uint32_t ulFlag = RailConfigModelC::GetChangeFlag(nCtrlId);
    // The value is read before the base class stores the edit, since it is gone afterwards. For an
    // item with no rail flag, GetChangeFlag gives 0 and nothing is read or flagged.
    const GUI::ItemValueC oBefore = poModel && ulFlag ? poModel->GetItem(nCtrlId) : GUI::ItemValueC();
    RoadConfigControllerC::StoreItemValue(nEvent, nCtrlId);
    // Confirming a line without altering it raises no flag, so the model's listeners are not
    // notified for nothing.
    if (poModel && ulFlag && !(poModel->GetItem(nCtrlId) == oBefore))
        poModel->SetChangeFlags(ulFlag, 0);
}

} // namespace KVL
