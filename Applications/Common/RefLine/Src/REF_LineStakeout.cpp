/*
 * Puts the staking of a reference line on screen: the entry fields for the target, the map with
 * the line and its read-outs, and the settings of the bull's-eye. A place or height typed on the
 * page goes to the models first; then the controller computes the target anew and the stakeout is
 * updated. The map has to be set up before it can draw, and its read-outs show differences that
 * must already be in the model.
 */
#include "REF_LineStakeout.hpp"

#include "GMP_Line.hpp"
#include "Map/QAF_GraphicsLayer.hpp"
#include "Map/QAF_JobLayers.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_StakeTexts.hpp"
#include "REF_Stepper.hpp"
#include "REF_Texts.hpp"
#include "Stake/STO_StakeoutController.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <cmath>

namespace REF {
namespace {

using M = RefLineModelC;

enum GraphicsIdE { GEID_Line = 1, GEID_Extension = 2 };
enum ReadOutE { RO_Along = 1, RO_Across = 2, RO_CutFill = 3 };
constexpr int TRACK_Normal = 2;
/// The extension of a straight segment reaches far beyond any view.
constexpr double EXTENSION_LENGTH = 100000.0;
/// Beyond any limit, for a difference that is not known.
constexpr double FAR_OFF = 10000.0;

// The cast gives null when there are no settings or they are of another kind, so callers test the
// result.
const ConfigModelC* GetLineConfig(const RefLineModelC& oModel)
{
    return dynamic_cast<const ConfigModelC*>(oModel.GetConfigModel());
}

bool IsChainageShown(const RefLineModelC& oModel)
{
    const ConfigModelC* poConfig = GetLineConfig(oModel);
    return poConfig != nullptr && poConfig->IsChainageUsed();
}

} // namespace

KSN::StringlinePtrC GetActiveLine(const RefLineModelC& oModel)
{
    KSN::StringlinePtrC spActive;
    KSN::StringlinePtrC spLine;
    UpdateReferenceGeometry(oModel, spActive, spLine);
    return spActive;
}

// The stake page

LineStakePageC::LineStakePageC(STO::StakeoutControllerC& oController, RefStakeoutControllerC& oLine,
                               std::unique_ptr<QAF::BullsEyeDrawCtrlC> poBullsEye, QAF::StockLineT ePoleLine,
                               const UTL::TextC& oPoleLabel)
    : StakePageDialogC(oController, std::move(poBullsEye), ePoleLine, oPoleLabel), m_oLine(oLine)
{
    SetHelpId(HLP_StakePage);
    // The stakeout's own height line shows the measured height; this page shows the design height instead.
    GetHeightCtrl().SetVisible(false);
    // The bindings below keep a reference to this model, so it has to live as long as the page's
    // fields use them.
    RefLineModelC& oModel = *oLine.GetRefLineModel();
    // Chainage and distance along are two fields for the same place, of which RefreshLineCtrls
    // shows one. Both report to the same handler, which tells by their visibility which one to
    // read.
    m_poChainage =
        &AddLine(GUI::IC_Chainage, P_CHAINAGE).Range(-MAX_CHAINAGE, MAX_CHAINAGE).Required().OnChange([this] {
            OnPlaceEntered();
        });
    m_poChainage->Bind([&oModel] { return oModel.GetItem(M::MI_DEFINED_CHAINAGE); });
    m_poDistance =
        &AddLine(GUI::IC_Distance, P_DIST_ALONG).Range(-MAX_DIST_ALONG, MAX_DIST_ALONG).Required().OnChange([this] {
            OnPlaceEntered();
        });
    m_poDistance->Bind([&oModel] { return oModel.GetItem(M::MI_DEFINED_DIST_ALONG_LINE); });
    m_poOffset =
        &AddLine(GUI::IC_Distance, P_OFFSET).Range(-1000.0, 1000.0).Required().OnChange([this] { OnPlaceEntered(); });
    m_poOffset->Bind([&oModel] { return oModel.GetItem(M::MI_DEFINED_OFFSET); });
    m_poDesignHeight = &AddLine(GUI::IC_Distance, P_LINE_HEIGHT).Range(-20000.0, 20000.0).MayBeEmpty().OnChange([this] {
        OnHeightEntered();
    });
    m_poDesignHeight->Bind([&oModel] { return oModel.GetItem(M::MI_DEFINED_HEIGHT); });
    // Above the bull's-eye, below the point ID and the pole's height.
    for (GUI::ComboLineCtrlC* poLine : {m_poChainage, m_poDistance, m_poOffset, m_poDesignHeight})
        VERIFY(TakeOffCtrl(poLine) && PlaceCtrl(poLine, &GetBullsEyeCtrl()));
}

// Has to run again when the task or the settings change. Example: in a grid task the three place
// fields are read-only, but the height can still be typed in the mode HM_Entered.
void LineStakePageC::RefreshLineCtrls()
{
    const RefLineModelC& oModel = *m_oLine.GetRefLineModel();
    const ConfigModelC* poConfig = GetLineConfig(oModel);
    // A grid gives its places itself; the settings may keep them to the point's definition. Either way the page
    // shows where the target is.
    const bool bPlace = oModel.GetTask() != TSK_GRIDSTAKE_LINE && poConfig != nullptr &&
                        poConfig->GetAllowStakeDef() == ConfigModelC::YES;
    const bool bChainage = IsChainageShown(oModel);
    m_poChainage->SetVisible(bChainage);
    m_poDistance->SetVisible(!bChainage);
    for (GUI::ComboLineCtrlC* poLine : {m_poChainage, m_poDistance, m_poOffset})
        poLine->ReadOnly(!bPlace);
    m_poDesignHeight->ReadOnly(m_oLine.GetHeightMode() != RefStakeoutControllerC::HM_Entered);
    Refresh();
}

// Turns the entry into a distance along, writes the items that depend on it and then computes the
// target anew. An empty field leaves the distance along as it was, so a change of the offset alone
// keeps the place on the line.
void LineStakePageC::OnPlaceEntered()
{
    RefLineModelC& oModel = *m_oLine.GetRefLineModel();
    // Chainage, distance along and the base of the steps always go together.
    double dAlong = oModel.GetDefinedDistAlong();
    if (m_poChainage->IsVisible() && !m_poChainage->IsEmpty())
        dAlong = ChainageToDistAlong(oModel, m_poChainage->GetValue());
    else if (m_poDistance->IsVisible() && !m_poDistance->IsEmpty())
        dAlong = m_poDistance->GetValue();
    // A distance that is not finite ends the method before anything is written, so the former
    // target stays.
    if (!std::isfinite(dAlong))
        return;
    oModel.SetDefinedDistAlong(dAlong);
    oModel.SetDefinedChainage(DistAlongToChainage(oModel, dAlong));
    VERIFY(oModel.SetItemVal(M::MI_BASE_DIST_ALONG_LINE, dAlong));
    if (!m_poOffset->IsEmpty())
        VERIFY(oModel.SetItemVal(M::MI_DEFINED_OFFSET, m_poOffset->GetValue()));
    // A typed place is no longer the stepper's.
    oModel.ClearDesignPoint();
    // As long as the model holds a design point, ComputeDesignPoint takes that and ignores the
    // distance and offset just written, so it is cleared first.
    Retarget();
}

// The typed height goes through the stakeout model, from where ComputeDesignPoint reads it back.
// An empty field is passed on as an invalid value, not as 0; in other height modes the entry is
// ignored.
void LineStakePageC::OnHeightEntered()
{
    StakeoutModelC* poStake = m_oLine.GetStakeoutModel();
    if (!VERIFY(poStake != nullptr) || m_oLine.GetHeightMode() != RefStakeoutControllerC::HM_Entered)
        return;
    poStake->SetDefinedHeight(m_poDesignHeight->IsEmpty() ? OptionalValueC{}
                                                          : OptionalValueC{m_poDesignHeight->GetValue(), true});
    // A height for the same place: the place keeps its kind, and the stepper's corner or centre.
    Retarget(false);
}

// The target is computed before the stakeout is updated, so that the update already sees the new
// one. With bClassify false the stepper's design point is kept.
void LineStakePageC::Retarget(bool bClassify)
{
    m_oLine.ResetTarget(bClassify);
    GetStakeController().UpdateStakeout();
}

// The map

void LineStakeMapC::SetUp(QAF::MapDialogC& oMap, const RefLineModelC& oModel)
{
    m_poMap = &oMap;
    oMap.MakeLayer<QAF::GraphicsLayerC>(LID_RefLine);
    // The extension is 200000 long from end to end; counted for the fit, it would shrink the line
    // itself to a dot.
    oMap.MakeLayer<QAF::GraphicsLayerC>(LID_Extension).SetCountsForFit(false);
    m_poDistCut = &oMap.Add<GUI::MultiTextValueCtrlC>(GUI::NO_ID);
    m_poDistCut->AddItem(RO_Along, GUI::IC_Distance, P_RO_DELTA_ALONG);
    m_poDistCut->AddItem(RO_Across, GUI::IC_Distance, P_RO_DELTA_OFFSET);
    m_poDistCut->AddItem(RO_CutFill, GUI::IC_Distance, P_CUT_FILL);
    RelabelAlong(oModel);
    DrawLine(oModel);
}

void LineStakeMapC::RelabelAlong(const RefLineModelC& oModel)
{
    if (m_poDistCut != nullptr)
        m_poDistCut->SetText(RO_Along, IsChainageShown(oModel) ? P_RO_DELTA_CHAINAGE : P_RO_DELTA_ALONG);
}

// Clears the layers before it looks for a line, so a model without a usable line leaves an empty
// map and not the former drawing. Extensions are drawn for segment tasks alone.
void LineStakeMapC::DrawLine(const RefLineModelC& oModel)
{
    if (!VERIFY(m_poMap != nullptr))
        return;
    QAF::GraphicsLayerC* poLayer = m_poMap->GetLayer<QAF::GraphicsLayerC>(LID_RefLine);
    if (!VERIFY(poLayer != nullptr))
        return;
    poLayer->Clear();
    QAF::GraphicsLayerC* poExtension = m_poMap->GetLayer<QAF::GraphicsLayerC>(LID_Extension);
    if (poExtension != nullptr)
        poExtension->Clear();
    // Held in the member, so the geometry handed to the layer below lives on after this method
    // returns.
    m_spLine = GetActiveLine(oModel);
    const KSN::StringlinePtrC& spActive = m_spLine;
    if (!spActive || !spActive->GetGeometry())
        return;
    // The arrow points the way that distances along are counted.
    const GUI::CapT eCap = oModel.IsLineReversed() ? GUI::CAP_FromPoint : GUI::CAP_ToPoint;
    VERIFY(poLayer->AddCurve(GEID_Line, QAF::MC_Fix, spActive->GetGeometry(),
                             {.eCap = eCap, .oColour = GUI::COLOUR_BLUE, .nWidth = 3}));
    if (!IsSegmentTask(oModel.GetTask()) || poExtension == nullptr)
        return;
    // Takes the first element that is straight and not itself an extension, draws one line through
    // it and stops. A segment that is an arc gets none.
    for (const KSN::ElementC& oElement : spActive->GetElements(KSN::ALN_Horizontal)) {
        const auto spStraight = GMP::DynamicCast<const GMP::LineC>(oElement.spSegment);
        if (oElement.eStatus != KSN::EXT_None || !spStraight)
            continue;
        // Both ends are counted from the from-point: with direction 0 and a from-point at (10, 20)
        // the line runs from (-99990, 20) to (100010, 20).
        const double dDirection = spStraight->GetDirection();
        const GMP::Point3DC& oFrom = spStraight->GetFromPoint();
        const GMP::Point3DC oFar(oFrom.GetX() + EXTENSION_LENGTH * std::cos(dDirection),
                                 oFrom.GetY() + EXTENSION_LENGTH * std::sin(dDirection));
        const GMP::Point3DC oBack(oFrom.GetX() - EXTENSION_LENGTH * std::cos(dDirection),
                                  oFrom.GetY() - EXTENSION_LENGTH * std::sin(dDirection));
        VERIFY(poExtension->AddCurve(GEID_Extension, QAF::MC_Fix, GMP::LineC(oBack, oFar),
                                     {.ulPattern = GUI::PATTERN_DASHED, .oColour = GUI::COLOUR_BLACK, .nWidth = 1}));
        break;
    }
}

void LineStakeMapC::Update(const RefLineModelC& oModel, const GMP::Point3DC& oMeasured)
{
    if (m_poMap == nullptr || m_poDistCut == nullptr)
        return;
    if (QAF::TrackLayerC* poTrack = m_poMap->GetLayer<QAF::TrackLayerC>(STO::MapViewControllerC::LID_Track)) {
        const GMP::Point3DC& oBase = oModel.GetBasePoint();
        // The line from the measured position to its foot needs both points. If one is missing the
        // old line is removed, or it would go on showing an outdated foot.
        if (!oMeasured.IsEmpty() && !oBase.IsEmpty() && oMeasured.HasPlanPosition())
            poTrack->SetTrackingObject(TRACK_Normal,
                                       GMP::LineC(GMP::Point3DC(oMeasured.GetX(), oMeasured.GetY()),
                                                  GMP::Point3DC(oBase.GetX(), oBase.GetY())),
                                       {},
                                       {.ulPattern = GUI::PATTERN_DASHED, .oColour = GUI::COLOUR_BLACK, .nWidth = 1});
        else
            poTrack->RemoveTrackingObject(TRACK_Normal);
    }
    // The chainage and the distance along differ by a constant, so their differences are one value.
    const auto fnShow = [this](int nLine, const OptionalValueC& oValue) {
        m_poDistCut->SetValue(nLine, oValue.m_bValid ? oValue.m_dValue : UNDEFINED);
    };
    fnShow(RO_Along, oModel.GetItemValue(M::MI_DELTA_DIST_ALONG_LINE));
    fnShow(RO_Across, oModel.GetItemValue(M::MI_DELTA_OFFSET));
    // Design minus measured: 0 or more is fill, as the size under its word.
    const OptionalValueC oHeight = oModel.GetItemValue(M::MI_DELTA_HEIGHT);
    // The word carries the sign and the number does not: -0.25 is shown as V_CUT with 0.25.
    // Without a valid difference the neutral label comes back, so that no former word stays.
    m_poDistCut->SetText(RO_CutFill, !oHeight.m_bValid        ? StringC(P_CUT_FILL)
                                     : oHeight.m_dValue < 0.0 ? StringC(V_CUT)
                                                              : StringC(V_FILL));
    fnShow(RO_CutFill, {std::abs(oHeight.m_dValue), oHeight.m_bValid});
}

// The bull's-eye

void AdjustLineBullsEye(QAF::BullsEyeDrawCtrlC& oBullsEye, const RefLineModelC& oModel, const StakeoutModelC& oStake,
                        const KSN::StringlinePtrC& spAlongLine)
{
    // Two separate parts follow: the orientation along the line, if there is one, and the
    // tolerance figure for the kind of check. The first applies even with the check switched off.
    const OptionalValueC oAlong = oStake.GetDeltaDistAlong();
    const OptionalValueC oAcross = oStake.GetDeltaOffset();
    if (spAlongLine && spAlongLine->GetGeometry()) {
        oBullsEye.SetOrientation(QAF::GuidanceC::OR_Alignment);
        oBullsEye.SetAlignment(*spAlongLine->GetGeometry());
        // The picture looks along the line's geometry; on a reversed line the differences count the other way.
        const double dSign = oModel.IsLineReversed() ? -1.0 : 1.0;
        // Example: on a reversed line a difference along of 2 is passed as -2; an unknown one goes
        // as UNDEFINED.
        oBullsEye.SetAlignmentDifferences(oAlong.m_bValid ? dSign * oAlong.m_dValue : UNDEFINED,
                                          oAcross.m_bValid ? dSign * oAcross.m_dValue : UNDEFINED);
    }
    const ConfigModelC* poConfig = GetLineConfig(oModel);
    if (poConfig == nullptr || !poConfig->IsQualityCheck()) {
        oBullsEye.SetToleranceFigure(QAF::GuidanceC::TF_None);
        oBullsEye.SetHeightLimits(false);
        return;
    }
    const int eCheck = poConfig->GetQualityCheckType();
    const bool bHeight = eCheck == ConfigModelC::QC_ChainageOffsetHeight || eCheck == ConfigModelC::QC_PositionHeight ||
                         eCheck == ConfigModelC::QC_Height;
    oBullsEye.SetHeightLimits(bHeight, poConfig->m_dHeightLimit, -poConfig->m_dHeightLimit);
    if (eCheck == ConfigModelC::QC_ChainageOffsetHeight || eCheck == ConfigModelC::QC_ChainageOffset) {
        oBullsEye.SetToleranceFigure(QAF::GuidanceC::TF_Box, poConfig->m_dChainageLimit, poConfig->m_dOffsetLimit);
        // A difference that is not known lies beyond every limit.
        const bool bBoth = oAlong.m_bValid && oAcross.m_bValid;
        // One unknown difference puts both at FAR_OFF, so that a half-known place does not show as
        // inside the box.
        oBullsEye.SetBoxDifferences(bBoth ? oAlong.m_dValue : FAR_OFF, bBoth ? oAcross.m_dValue : FAR_OFF);
    } else if (eCheck == ConfigModelC::QC_PositionHeight || eCheck == ConfigModelC::QC_Position) {
        oBullsEye.SetToleranceFigure(QAF::GuidanceC::TF_Circle, poConfig->m_dPositionLimit);
    } else {
        oBullsEye.SetToleranceFigure(QAF::GuidanceC::TF_None);
    }
}

} // namespace REF
