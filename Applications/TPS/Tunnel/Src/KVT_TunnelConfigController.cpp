/*
 * Builds the tunnel's settings dialog on top of the road's by swapping pages, adding one and
 * adjusting what the base class shows and stores. CreateDlg supplies the tunnel's versions of
 * three pages and leaves other ids to the road, and CreatePages inserts the tunnel's own page
 * among them. The pages' controls and the model behind GetRoadConfigModel share the same item ids,
 * which tie a line on the screen to its stored value. CreatePages and UpdatePageControls call the
 * base class first and then change its result, while StoreItemValue reads the model on both sides
 * of the base call to detect a change.
 */
#include "KVT_TunnelConfigController.hpp"

#include "KVT_Ids.hpp"
#include "KVT_Texts.hpp"
#include "KVT_TunnelConfigModel.hpp"
#include "KVX_Active.hpp"
#include "Settings/KVX_RoadConfigDialogs.hpp"
#include "Shell/KVX_RoadBaseDialog.hpp"
#include "UTL_Verify.hpp"

namespace KVT {
namespace {

using ModelT = TunnelConfigModelC;

// One number serves as dialog id, help id and page id of the tunnel's own page, so changing it
// changes all three.
constexpr int DLG_TunnelDesign = 481;
/// The road's quality page has this help.
constexpr int HELP_QUALITY = 482;

// The tunnel needs no slopes and no scale factor.
KVX::ConfiguratorControlsC TunnelConfigDesignControls()
{
    return {{ModelT::MI_dWorkingCorridor},
            {ModelT::MI_bShowTangetPoint},
            {ModelT::MI_nTangetsType, true},
            {ModelT::MI_bExtendLine}};
}

// The tunnel always turns the telescope to the point in the advanced way, so the page offers only its limits.
KVX::ConfiguratorControlsC TunnelConfigTpsControls()
{
    // Apart from the first, these are the items that UpdatePageControls shows again after the
    // road's update; a limit added here may need adding there too.
    return {{ModelT::MI_bUpdateOnlyIsDistance},
            {ModelT::MI_dAutoPositLimit},
            {ModelT::MI_dAutoPositChainLimit},
            {ModelT::MI_nAutoPositLayerOn},
            {ModelT::MI_nAutoPositIterationsMax}};
}

// The road's quality page with one more kind of check, against the profile, and the limit that
// belongs to it.
class TunnelQualityDialogC : public KVX::QualityPageDialogC {
public:
    TunnelQualityDialogC()
        : QualityPageDialogC({{ModelT::MI_bQualityCheck},
                              {ModelT::MI_nQualityCheckType, true},
                              {ModelT::MI_dChainageLimit, true},
                              {ModelT::MI_dOffsetLimit, true},
                              {ModelT::MI_dPositionLimit, true},
                              {ModelT::MI_dHeightLimitUp, true},
                              {ModelT::MI_dHeightLimitDown, true},
                              {ModelT::MI_dQualityProfileLimit, true}})
    {
        SetHelpId(HELP_QUALITY);
    }

protected:
    std::unique_ptr<GUI::BaseCtrlC> CreateControl(int nId) override
    {
        // The limit's line takes its range from the same two constants as the model's
        // SetItemAllowed, so that the page and the model accept the same values.
        if (nId == ModelT::MI_dQualityProfileLimit)
            return KVX::MakeNumberLine(GUI::IC_Distance, P_KVT_PROFILE_LIMIT_TOK, ModelT::LEAST_PROFILE_LIMIT,
                                       ModelT::MOST_PROFILE_LIMIT);
        // The base class makes the control and poCtrl keeps owning it; poLine only borrows it. If
        // the base returns null or another kind of control, the cast gives null and no choice is
        // added.
        std::unique_ptr<GUI::BaseCtrlC> poCtrl = QualityPageDialogC::CreateControl(nId);
        if (auto* poLine = dynamic_cast<GUI::ComboLineCtrlC*>(poCtrl.get());
            poLine && nId == ModelT::MI_nQualityCheckType)
            poLine->AddItem(V_KVT_QUALITY_PROFILE_TOK, ModelT::QUAL_Profile);
        return poCtrl;
    }
};

// Holds the four choices that only the tunnel has. An item added to this list also needs a case in
// CreateControl and a row in the model's ListTunnelItems.
class TunnelDesignDialogC : public KVX::BaseConfigDialogC {
public:
    TunnelDesignDialogC()
        : BaseConfigDialogC(DLG_TunnelDesign, {{ModelT::MI_nProfileDirectionType},
                                               {ModelT::MI_nTunnelProfileType},
                                               {ModelT::MI_nScanAreaMethodType},
                                               {ModelT::MI_nJumboGuidanceType}})
    {
        SetHelpId(DLG_TunnelDesign);
    }

protected:
    // Each choice pairs a text with the model's enumerator, so the order on the screen can change
    // without touching stored values.
    std::unique_ptr<GUI::BaseCtrlC> CreateControl(int nId) override
    {
        switch (nId) {
        case ModelT::MI_nProfileDirectionType:
            return KVX::MakeChoiceLine(P_KVT_PROFILE_DIRECTION_TOK,
                                       {{V_KVT_CLOCKWISE_TOK, ModelT::PD_CLOCKWISE},
                                        {V_KVT_COUNTERCLOCKWISE_TOK, ModelT::PD_COUNTERCLOCKWISE}});
        case ModelT::MI_nTunnelProfileType:
            return KVX::MakeChoiceLine(P_KVT_PROFILE_TYPE_TOK, {{V_KVT_VERTICAL_TOK, ModelT::TP_Vertical},
                                                                {V_KVT_PERPENDICULAR_TOK, ModelT::TP_Perpendicular}});
        case ModelT::MI_nScanAreaMethodType:
            return KVX::MakeChoiceLine(P_KVT_SCAN_AREA_TOK, {{V_KVT_SCAN_AREA_DISTANCE_TOK, ModelT::SAM_Distance},
                                                             {V_KVT_SCAN_AREA_CHAINAGE_TOK, ModelT::SAM_Chainage}});
        case ModelT::MI_nJumboGuidanceType:
            return KVX::MakeChoiceLine(P_KVT_JUMBO_GUIDANCE_TOK,
                                       {{V_KVT_JUMBO_PARALLEL_TOK, ModelT::JQ_ParalellToAlign},
                                        {V_KVT_JUMBO_PATTERN_TOK, ModelT::JQ_DrillingPattern}});
        default: return nullptr;
        }
    }
};

} // namespace

TunnelConfigControllerC::TunnelConfigControllerC()
{
    SetTitle(TT_KVT_TUNNEL_CONFIG_TOK);
}

int TunnelConfigControllerC::GetModelId() const
{
    return MODEL_TunnelConfiguration;
}

void TunnelConfigControllerC::CreatePages()
{
    // The base class has to run first, because the lines below use the tabbed dialog and insert a
    // page among those already there.
    RoadConfigControllerC::CreatePages();
    GetTabbedDialog()->SetTitle(TT_KVT_TUNNEL_CONFIG_TABS_TOK);
    // The page goes in at position 1 when checking and at position 2 otherwise.
    VERIFY(GetTabbedDialog()->InsertPage(KVX::IsChecking() ? 1 : 2, std::make_unique<TunnelDesignDialogC>(),
                                         TT_KVT_TUNNEL_PAGE_TOK, DLG_TunnelDesign));
}

std::unique_ptr<GUI::DialogC> TunnelConfigControllerC::CreateDlg(int nPageId)
{
    switch (nPageId) {
    case KVX::DLG_RC_Design: return std::make_unique<KVX::DesignPageDialogC>(TunnelConfigDesignControls());
    case KVX::DLG_RC_QualityControl: return std::make_unique<TunnelQualityDialogC>();
    case KVX::DLG_RC_TPS:
        // With GNSS active the null is returned as it stands and does not fall through to the base
        // class, so the road's own page for this id does not appear instead.
        return KVX::IsGnssActive() ? nullptr : std::make_unique<KVX::TpsPageDialogC>(TunnelConfigTpsControls());
    default: break;
    }
    return RoadConfigControllerC::CreateDlg(nPageId);
}

// WriteTunnelData writes the road's part itself, so the base class is not called here. With a
// model of another type nothing is written.
void TunnelConfigControllerC::WriteToArchive(CPI::ConfigSetArchiveC& oArchive)
{
    const auto* poModel = dynamic_cast<const TunnelConfigModelC*>(GetRoadConfigModel());
    if (VERIFY(poModel))
        poModel->WriteTunnelData(oArchive);
}

void TunnelConfigControllerC::UpdatePageControls()
{
    RoadConfigControllerC::UpdatePageControls();
    const KVX::RoadConfigModelC& oModel = *GetRoadConfigModel();
    // The profile limit shows only while the quality check is on and its kind is the one against
    // the profile; switching either hides it at the next update.
    ShowCtrl(ModelT::MI_dQualityProfileLimit,
             oModel.GetItemBool(ModelT::MI_bQualityCheck) &&
                 oModel.GetItemInt(ModelT::MI_nQualityCheckType) == ModelT::QUAL_Profile);
    // The road hides the limits of turning while it is off or of another kind; the tunnel's page always has them.
    for (const int nId : {ModelT::MI_dAutoPositLimit, ModelT::MI_dAutoPositChainLimit, ModelT::MI_nAutoPositLayerOn,
                          ModelT::MI_nAutoPositIterationsMax})
        ShowCtrl(nId, true);
}

// Stores through the base class, then notifies the model's subscribers if the profile type or the
// jumbo guidance really changed.
void TunnelConfigControllerC::StoreItemValue(int nEvent, int nCtrlId)
{
    const KVX::RoadConfigModelC& oModel = *GetRoadConfigModel();
    // A copy taken before the base class stores; a reference would show the new value and the
    // comparison below would never find a change.
    const GUI::ItemValueC oBefore = oModel.GetItem(nCtrlId);
    RoadConfigControllerC::StoreItemValue(nEvent, nCtrlId);
    // Confirming the same choice again ends here, so subscribers are not made to recompute for
    // nothing.
    if (oModel.GetItem(nCtrlId) == oBefore)
        return;
    if (nCtrlId == ModelT::MI_nTunnelProfileType)
        oModel.GetSubject().Notify(EV_TunnelProfileType, 0);
    else if (nCtrlId == ModelT::MI_nJumboGuidanceType)
        oModel.GetSubject().Notify(EV_JumboGuidanceType, 0);
}

} // namespace KVT
