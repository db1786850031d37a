/*
 * Computes, for staking and checking track, the design point at a chainage and how a measured
 * position lies to the rails. ComputeDesignPoint goes from keyed chainage, offsets and cants to a
 * point. ComputeCentrelineData and ComputeMeasuredPoint go the other way through
 * ComputeTrackValues, which gathers a TrackInputC, derives the rails as TrackLinesC and writes the
 * results step by step. The steps share state through the model, so later ones read items that
 * earlier ones stored. CheckWorkingCorridor sets the flag that keeps ComputeMeasuredPoint from
 * computing a position without chainage.
 */
#include "KVL_SetoutMethod.hpp"

#include "Config/KVX_InfoPageConfig.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVL_Cogo.hpp"
#include "KVL_Layer.hpp"
#include "KVL_MsgDef.hpp"
#include "KVL_RailCalculations.hpp"
#include "KVL_RailConfigModel.hpp"
#include "KVL_TaskObjectWizardModel.hpp"
#include "KVL_Texts.hpp"
#include "KVX_Active.hpp"
#include "KVX_Build.hpp"
#include "KVX_Routines.hpp"
#include "MAT_Angle.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Verify.hpp"

namespace KVL {
namespace {

using KSN::ALN_Horizontal;
using KSN::ALN_Vertical;
using KVX::ValueC;
using Settings = RailConfigModelC;

/// Nominal: a line that cuts counts as endless.
constexpr double NORMAL_LENGTH = 1000.0;
/// A point to stake whose foot on the chainage line lies no further than this from its chainage lies at it.
constexpr double SQUARE_TOLERANCE = 1e-7;
/// Steps along the track in which that point is found.
constexpr int SQUARE_STEPS = 30;
/// Two heads closer than this give no cant.
constexpr double LEAST_HEAD_DISTANCE = 1e-4;
/// A smaller cant tilts no pole.
constexpr double LEAST_TILTING_CANT = 1e-5;
/// The rail values that a measured position gives, at its place and chainage.
constexpr int MEASURED_RAIL_ITEMS[] = {
    MVI_ActStaTrack,    MVI_ActSuperElevation, MVI_ActSuperElvDesign, MVI_ActDiffHgtLowerRail, MVI_ActRailOffset,
    MVI_ActRailHtDiff,  MVI_ActCantOffset,     MVI_ActCantHtDiff,     MVI_ActOffsetLRail,      MVI_ActHtDiffLRail,
    MVI_ActOffsetRRail, MVI_ActHtDiffRRail,    MVI_ActPendHzOffset,   MVI_ActPendAngle,        MVI_ActCantDiff};

/// The settings that the track computations read.
struct TrackSettingsC {
    ValueC oBase;
    ValueC oGauge;
    int nMode = Settings::SEM_Design;
    int nHeightMethod = Settings::CH_CentreLineGeometry;

    static TrackSettingsC Read(const RailConfigModelC& oSettings)
    {
        // A length stored as UNDEFINED becomes an empty ValueC, so that later checks with IsValid
        // can catch it instead of the marker entering the arithmetic as a number.
        const auto Length = [&](int nId) {
            const double dValue = oSettings.GetItemDouble(nId);
            return IsUndefined(dValue) ? ValueC() : ValueC(dValue);
        };
        return {Length(Settings::MI_dSuperElevationBase), Length(Settings::MI_dNominalGauge),
                oSettings.GetItemInt(Settings::MI_nSuperElevationMode),
                oSettings.GetItemInt(Settings::MI_nCentreLineHeightMethod)};
    }
};

/// Half the gauge, in plan, of a track whose rails differ by the cant.
ValueC ComputeHalfGauge(const TrackSettingsC& oTrack, const ValueC& oCant)
{
    // The base is the sloping distance between the heads and the cant their height difference, so
    // the root is the distance in plan; half of it is then scaled from the base to the gauge. With
    // base 1.500, gauge 1.435 and cant 0.150: sqrt(2.25 - 0.0225) = 1.4925, and 0.5 x 1.4925 x
    // 1.435 / 1.5 = 0.7139, against 0.7175 on level track. The absolute value keeps the root real
    // when the cant exceeds the base.
    const ValueC oSquares = oTrack.oBase * oTrack.oBase - oCant * oCant;
    return 0.5 * ValueC(std::sqrt(oSquares.Abs().GetDbl())) * oTrack.oGauge / oTrack.oBase;
}

/// The cant over the superelevation base of the design's rails, which lie so far apart across and in height: as two
/// heads measured on them give it, height difference x base / distance between them, so that a track built to the
/// design shows the design's cant.
ValueC ReduceToBase(const ValueC& oRise, const ValueC& oRun, const TrackSettingsC& oTrack)
{
    // The sum is a short test that both values are present. The result keeps the sign of the rise,
    // so the caller's order of subtraction decides which rail counts as the higher. A rise of
    // 0.150 over a run of 1.500 has the heads 1.5075 apart and gives 0.150 x 1.5 / 1.5075 =
    // 0.1493. Heads that practically coincide give no cant, which also keeps the division away
    // from zero.
    if (!(oRise + oRun).IsValid())
        return {};
    const double dApart = std::hypot(oRun.GetDbl(), oRise.GetDbl());
    return dApart > LEAST_HEAD_DISTANCE ? oRise * oTrack.oBase / dApart : ValueC();
}

ValueC Smaller(const ValueC& oFirst, const ValueC& oSecond)
{
    // The second value comes back whenever the comparison does not hold, so a caller that must not
    // choose between empty values tests them first, as SetRailDifferences does with the cants.
    return oFirst < oSecond ? oFirst : oSecond;
}

/// Where a line of the track crosses the current cross section: only where the line itself passes.
struct SectionPlaceC {
    // Offset and height are valid independently of each other: a line with no usable height here
    // can still give its offset.
    ValueC oOffset;
    ValueC oHeight;
};

SectionPlaceC FindInSection(const KVX::CrossSectionPtrC& spSection, const KVX::RoadStringlinePtrC& spLine)
{
    // The section's nodes are looked up by the identity of the line. No section, no line or no
    // node all give an empty place; the two calls of IsNodeUsable then decide on offset and height
    // separately.
    const KVX::CrossSectionNodePtrC spNode = spSection && spLine ? spSection->FindNode(spLine->GetIdentity()) : nullptr;
    if (!spNode)
        return {};
    return {KVX::IsNodeUsable(spNode.get(), *spLine, false) ? spNode->GetOffset() : ValueC(),
            KVX::IsNodeUsable(spNode.get(), *spLine, true) ? spNode->GetHeight() : ValueC()};
}

/// The point of a line in (offset, height) nearest to another: the distance along it from its first end, and the
/// distance from it, positive to the left of its direction.
std::optional<std::pair<double, double>> ProjectInSection(const GMP::LineC& oLine, double dOffset, double dHeight)
{
    const GMP::Point3DC oFrom = oLine.GetFromPoint();
    const GMP::Point3DC oTo = oLine.GetToPoint();
    const double dX = oTo.GetX() - oFrom.GetX();
    const double dY = oTo.GetY() - oFrom.GetY();
    const double dLength = std::hypot(dX, dY);
    // A line of no length has no direction; the comparison is written so that a NaN length is
    // turned away as well.
    if (!(dLength > 0.0))
        return std::nullopt;
    // The unit vector gives the distance along as a scalar product and the distance off as a cross
    // product. For a line from (0, 0) to (1.5, 0) and the point (0.5, 0.1) that is 0.5 along and
    // 0.1 off, above the line. The foot is not limited to the line's ends, so the distance along
    // can be negative or exceed the line's length.
    const double dUx = dX / dLength;
    const double dUy = dY / dLength;
    const double dVx = dOffset - oFrom.GetX();
    const double dVy = dHeight - oFrom.GetY();
    return std::pair{dVx * dUx + dVy * dUy, dUx * dVy - dUy * dVx};
}

/// The rail info lines of each method: (item, label), in the order that the choice offers them.
struct InfoItemC {
    int nItemId;
    UTL::TextC oLabel{};
};

std::vector<InfoItemC> ListInfoItems(bool bChecking)
{
    using namespace KVX;
    // Both methods build their list here, so the shared lines keep the same order. Checking leaves
    // out what belongs to a point to stake, such as MVI_DelSta, MVI_DefEst or the pendulum at that
    // point, and adds the measured superelevation and the cant comparison.
    std::vector<InfoItemC> aoItems;
    // Items added this way carry no label of their own, unlike the rail items further down.
    const auto Road = [&](std::initializer_list<int> anIds) {
        for (const int nId : anIds)
            aoItems.push_back({nId});
    };
    if (!bChecking)
        Road({MVI_DelHosPntStk});
    Road({MVI_DelVosPntStk});
    if (!bChecking)
        Road({MVI_DelSta});
    Road({MVI_ActSta, MVI_ActVosPntCtl, MVI_ActHgtCtl, MVI_ActRadCtl, MVI_ActTypCtl, MVI_ActHosPntCtl, MVI_ActTngCtl,
          MVI_DelStaNeaHzTng, MVI_DelStaNeaVtTng, MVI_ActRatXslCtl, MVI_ActDirPntDefPnt, MVI_ActDstPntDefPnt});
    if (!bChecking)
        Road({MVI_DefEst, MVI_DefNor, MVI_DefHgt});
    Road({MVI_ActEst, MVI_ActNor, MVI_ActHgt, MVI_DesEst, MVI_DesNor, MVI_DesHgt, MVI_3DCoordQuality});
    aoItems.push_back({MVI_ActDiffHgtLowerRail, P_KVL_HT_DIFF_LOWER_RAIL_TOK});
    aoItems.push_back({MVI_ActHgtLowerRail, P_KVL_DEF_HEIGHT_LOWER_RAIL_TOK});
    if (bChecking)
        aoItems.push_back({MVI_ActSuperElevation, P_KVL_ACT_SUPERELEVATION_TOK});
    aoItems.push_back({MVI_ActSuperElvDesign, P_KVL_ACT_DESIGN_SUPER_ELV_TOK});
    aoItems.push_back({MVI_ActRailOffset, P_KVL_ACT_RAIL_OFFSET_TOK});
    aoItems.push_back({MVI_ActRailHtDiff, P_KVL_ACT_RAIL_HGTDIFF_TOK});
    aoItems.push_back({MVI_ActCantOffset, P_KVL_ACT_CANT_OFFSET_TOK});
    aoItems.push_back({MVI_ActCantHtDiff, P_KVL_ACT_CANT_HGT_DIFF_TOK});
    if (bChecking) {
        aoItems.push_back({MVI_DefMeasCant, P_KVL_MEASURED_CANT_TOK});
        aoItems.push_back({MVI_ActCantDiff, P_KVL_CANT_DIFFERENCE_TOK});
    }
    aoItems.push_back({MVI_NameTskRail, P_KVL_RAIL_TASK_NAME_TOK});
    aoItems.push_back({MVI_NameSelectedRail, P_KVL_RAIL_NAME_TOK});
    if (!bChecking)
        aoItems.push_back({MVI_DefSuperElvDesign, P_KVL_DEF_DESIGN_SUPER_ELV_TOK});
    aoItems.push_back({MVI_DefPendLength, P_KVL_PEND_LENGTH_TOK});
    if (!bChecking) {
        aoItems.push_back({MVI_DefPendHzOffset, P_KVL_DEF_PEND_DISPLACEMENT_TOK});
        aoItems.push_back({MVI_DefPendAngle, P_KVL_DEF_PEND_ANGLE_TOK});
    }
    aoItems.push_back({MVI_ActPendHzOffset, P_KVL_ACT_PEND_DISPLACEMENT_TOK});
    aoItems.push_back({MVI_ActPendAngle, P_KVL_ACT_PEND_ANGLE_TOK});
    return aoItems;
}

/// The lines of the info page of a rail method, and those that it shows by default.
class TrackInfoLineConfigC : public KVX::InfoPageConfigC {
public:
    TrackInfoLineConfigC(int nMethodId, const UTL::TextC& oTitle, bool bChecking) : InfoPageConfigC(nMethodId, oTitle)
    {
        using namespace KVX;
        // The items come first because the default lines set further down refer to them; the half
        // line space added below is also what fills the lines without a default.
        for (const InfoItemC& oItem : ListInfoItems(bChecking))
            VERIFY(AddInfoMaskItem(oItem.nItemId, ROAD_TEXTS, oItem.oLabel));
        VERIFY(AddInfoMaskItem(QAF::SMC_TYP_LineSpaceHalf, QAF::STOCK_LINES));
        VERIFY(AddInfoMaskItem(QAF::SMC_TYP_LineSpaceFull, QAF::STOCK_LINES));

        const std::vector<int> anDefaults = bChecking ? std::vector<int>{MVI_NameSelectedRail,
                                                                         MVI_ActSta,
                                                                         MVI_ActRailOffset,
                                                                         MVI_ActRailHtDiff,
                                                                         MVI_ActDiffHgtLowerRail,
                                                                         MVI_ActHgtLowerRail,
                                                                         MVI_ActSuperElevation,
                                                                         MVI_ActSuperElvDesign,
                                                                         MVI_DefMeasCant,
                                                                         MVI_ActCantDiff,
                                                                         MVI_ActCantOffset,
                                                                         MVI_ActCantHtDiff,
                                                                         MVI_ActEst,
                                                                         MVI_ActNor,
                                                                         MVI_ActHgt}
                                                      : std::vector<int>{MVI_NameSelectedRail,
                                                                         MVI_ActSta,
                                                                         MVI_ActRailOffset,
                                                                         MVI_ActRailHtDiff,
                                                                         MVI_ActDiffHgtLowerRail,
                                                                         MVI_ActHgtLowerRail,
                                                                         MVI_ActSuperElvDesign,
                                                                         MVI_ActCantOffset,
                                                                         MVI_ActCantHtDiff,
                                                                         MVI_DefEst,
                                                                         MVI_DefNor,
                                                                         MVI_DefHgt};
        // Checking has 15 default lines and staking 12; the lines after those, up to LINE_COUNT,
        // are filled with half spaces, and a longer list would be cut at LINE_COUNT.
        for (std::size_t nLine = 0; nLine < LINE_COUNT; ++nLine)
            VERIFY(
                SetDfltInfoLineId(nLine, nLine < anDefaults.size() ? anDefaults[nLine] : QAF::SMC_TYP_LineSpaceHalf));
        LoadInfoMask();
    }
};

} // namespace

RailSetoutMethodI::RailSetoutMethodI(int nMethodId, std::unique_ptr<RailSetoutModelC> poModel)
{
    const bool bChecking = nMethodId == SO_CheckTrack;
    // The model changes hands here: release gives up the pointer without deleting the object, and
    // SetModel receives it. Any method id other than SO_CheckTrack is set up as staking.
    SetModel(poModel.release());
    SetInfoPageConfig(std::make_unique<TrackInfoLineConfigC>(
        nMethodId, bChecking ? TT_KVL_METHOD_CHECK_TOK : TT_KVL_METHOD_STAKE_TOK, bChecking));
    if (bChecking)
        SetExtraMenuConfig(std::make_unique<CheckTrackExtraMenuConfigC>());
    else
        SetExtraMenuConfig(std::make_unique<StakeTrackExtraMenuConfigC>());
}

void RailSetoutMethodI::Reset()
{
    SetoutMethodI::Reset();
    // The next position off the chainage line may raise its message again, whatever happened
    // before the reset.
    m_bOutsideMessageArmed = true;
}

void RailSetoutMethodI::ExecuteCommand(int nCommand)
{
    // A position without a height is cleared before its point is stored: none of an earlier position's rail values
    // may stay for it.
    if (nCommand == KVX::SMC_ClearCentrelineItems) {
        // The rail model's own SetItemEmpty is used, so the lines that show these items are told
        // that they have gone.
        RailSetoutModelC& oModel = GetRailModel();
        for (const int nId : MEASURED_RAIL_ITEMS)
            oModel.SetItemEmpty(nId);
    }
    SetoutMethodI::ExecuteCommand(nCommand);
}

bool RailSetoutMethodI::ComputePendulumValues(const ValueC& oLength, const ValueC& oBase, const ValueC& oLeft,
                                              const ValueC& oRight, ValueC& oDisplacement, ValueC& oAngle)
{
    // Emptied first, so that each return of false leaves both results empty; ComputeTrackValues
    // writes them to the model in either case.
    oDisplacement = {};
    oAngle = {};
    if (!oLength.IsValid() || oLength == 0.0 || !oBase.IsValid() || oBase == 0.0 || !oLeft.IsValid() ||
        !oRight.IsValid())
        return false;
    // What counts is the difference alone, so a caller that has the cant already passes it as the
    // left value with 0 on the right. A cant of 0.150 over a base of 1.500 and a length of 2.000
    // gives a displacement of 0.200 to the right and an angle of asin(0.1) = 0.1002 rad.
    const ValueC oCant = oLeft - oRight;
    // A cant beyond the base has no angle.
    if (oCant.Abs() > oBase.Abs())
        return false;
    // The pendulum hangs from a mast square to the plane of the rail heads, and that mast leans towards the lower
    // rail by the plane's tilt asin(cant / base). So the point moves towards the lower rail: positive, to the right,
    // when the left rail is higher; the angle has the same sign, a lean to the right counting clockwise.
    oDisplacement = oCant * oLength / oBase;
    oAngle = std::asin((oCant / oBase).GetDbl());
    return true;
}

namespace {

/// What the design point of a chainage is placed from: the track, the place on it, the line to stake and the
/// offset and rise keyed in, shifts included.
struct DesignInputC {
    // The references tie this to a single computation; the model receives results as well as
    // giving input.
    RailSetoutModelC& oModel;
    const RailLayerC& oLayer;
    const KVX::RoadStringlineC& oTrackLine;
    // Distance along the track's centre line. PlaceSquareToChainageLine moves it during its
    // search, and ComputeDesignPoint reads the final value back for the track chainage.
    ValueC oDistance;
    TrackSettingsC oTrack;
    int nLine = 0;
    ValueC oAcross;
    ValueC oLeftCant;
    ValueC oRightCant;
};

/// The heights that the design point's height is chosen from.
struct DesignHeightsC {
    // Each stays empty where its line has no height; the two rails also do when the point is
    // placed from the centre line.
    ValueC oCentre;
    ValueC oLeft;
    ValueC oRight;
};

/// The pendulum's swing with this cant over the base, kept in the model; 0 when no pendulum hangs.
ValueC SetDesignPendulum(const DesignInputC& oIn, const ValueC& oCant)
{
    RailSetoutModelC& oModel = oIn.oModel;
    ValueC oDisplacement;
    ValueC oAngle;
    // Both pendulum items are either set or emptied, so a swing from an earlier chainage cannot
    // stay behind. An empty cant makes ComputePendulumValues fail, which is how PlaceOnCentreLine
    // clears them. The returned value can be added to an offset without a test, because 0 stands
    // for no pendulum.
    if (oModel.GetBool(MVI_UsePendulum) &&
        RailSetoutMethodI::ComputePendulumValues(oModel.GetDouble(MVI_DefPendLength), oIn.oTrack.oBase, oCant,
                                                 ValueC(0.0), oDisplacement, oAngle)) {
        oModel.SetDouble(MVI_DefPendHzOffset, oDisplacement);
        oModel.SetDouble(MVI_DefPendAngle, oAngle);
        return oDisplacement;
    }
    oModel.SetItemEmpty(MVI_DefPendHzOffset);
    oModel.SetItemEmpty(MVI_DefPendAngle);
    return ValueC(0.0);
}

/// The design point across the track's centre line, the rails a gauge apart and canted as keyed in.
KVX::ResultT PlaceOnCentreLine(const DesignInputC& oIn, DesignHeightsC& oHeights)
{
    RailSetoutModelC& oModel = oIn.oModel;
    const TrackSettingsC& oTrack = oIn.oTrack;
    const ValueC oHalf = ComputeHalfGauge(oTrack, oIn.oLeftCant - oIn.oRightCant);
    // Offsets are positive to the right. On level track with gauge 1.435 and 0.020 keyed in, the
    // left rail is staked at 0.020 - 0.7175 = -0.6975 and the right rail at 0.7375.
    ValueC oOffset = oIn.nLine == RailLayerC::TRACK_LeftRail     ? oIn.oAcross - oHalf
                     : oIn.nLine == RailLayerC::TRACK_RightRail  ? oIn.oAcross + oHalf
                     : oIn.nLine == RailLayerC::TRACK_CentreLine ? oIn.oAcross
                                                                 : ValueC(0.0);
    // On this path the pendulum swings with a keyed cant alone; in the other modes the call with
    // an empty cant is there to clear the two items.
    if (oTrack.nMode == Settings::SEM_Entered)
        oOffset += SetDesignPendulum(oIn, oIn.oLeftCant - oIn.oRightCant);
    else
        SetDesignPendulum(oIn, {});
    const KSN::ProjectionPtrC spPlace = oIn.oTrackLine.Evaluate(oIn.oDistance, oOffset);
    // A place outside the line's horizontal extent is refused, so that nothing is staked on an
    // extension of the alignment.
    if (!spPlace || spPlace->GetExtStatus(ALN_Horizontal) != KSN::EXT_None)
        return KVX::KVX_NoResult;
    const GMP::Point3DC oPoint = spPlace->GetPoint();
    oModel.SetDouble(KVX::MVI_DefEst, oPoint.GetX());
    oModel.SetDouble(KVX::MVI_DefNor, oPoint.GetY());
    // A missing height does not stop the plan position: the centre height just stays empty, and so
    // does a design height that is taken from it.
    if (spPlace->GetExtStatus(ALN_Vertical) == KSN::EXT_None && spPlace->GetBasePt().HasHeight())
        oHeights.oCentre = spPlace->GetBasePt().GetZ();
    if (oTrack.nMode == Settings::SEM_Entered && (oIn.oLeftCant - oIn.oRightCant).IsValid())
        oModel.SetDouble(MVI_DefSuperElvDesign, oIn.oLeftCant - oIn.oRightCant);
    else
        oModel.SetItemEmpty(MVI_DefSuperElvDesign);
    return KVX::KVX_OK;
}

/// The design point across the designed rails, where the normal to the track cuts them.
KVX::ResultT PlaceOnDesignRails(const DesignInputC& oIn, DesignHeightsC& oHeights)
{
    RailSetoutModelC& oModel = oIn.oModel;
    const KSN::ProjectionPtrC spPlace = oIn.oTrackLine.Evaluate(oIn.oDistance);
    if (!spPlace || spPlace->GetExtStatus(ALN_Horizontal) != KSN::EXT_None)
        return KVX::KVX_NoResult;
    if (spPlace->GetExtStatus(ALN_Vertical) == KSN::EXT_None && spPlace->GetBasePt().HasHeight())
        oHeights.oCentre = spPlace->GetBasePt().GetZ();
    const ValueC oTangent = spPlace->GetDirection(ALN_Horizontal);
    if (!oTangent.IsValid())
        return KVX::KVX_NoResult;
    // Turning the tangent by minus 90 degrees makes the normal point to the right, so offsets on
    // it are negative for the left rail and positive for the right one, as in PlaceOnCentreLine.
    const GMP::LineC oNormal(spPlace->GetBasePt(), (oTangent - MAT::HALF_PI).GetDbl(), NORMAL_LENGTH);

    // Clears the line name of an earlier failure before a new one may be set below.
    oModel.ClearSetoutData(KVX::SDT_Error);
    ValueC oLeftAcross;
    ValueC oRightAcross;
    for (const int nRail : {RailLayerC::TRACK_LeftRail, RailLayerC::TRACK_RightRail}) {
        const KVX::RoadStringlinePtrC spRail = oIn.oLayer.GetTrackLine(nRail);
        const KVX::CrossSectionNodePtrC spNode = VERIFY(spRail) ? spRail->Cut(oNormal) : nullptr;
        const bool bFound =
            spNode && spNode->GetExtStatus(ALN_Horizontal) == KSN::EXT_None && spNode->GetOffset().IsValid();
        // A rail that the normal misses ends the computation if it is the line to stake, and its
        // name is then left in the model with the error. The other rail just stays empty, and with
        // it the cant and the pendulum's swing.
        if (!bFound && oIn.nLine == nRail) {
            oModel.SetStr(KVX::MVI_ErrNamLin1, spRail ? spRail->GetName() : StringC());
            return KVX::KVX_LineNotUsable;
        }
        const ValueC oAcrossRail = bFound ? spNode->GetOffset() : ValueC();
        const ValueC oHeight =
            bFound && spNode->GetExtStatus(ALN_Vertical) == KSN::EXT_None ? spNode->GetHeight() : ValueC();
        (nRail == RailLayerC::TRACK_LeftRail ? oLeftAcross : oRightAcross) = oAcrossRail;
        (nRail == RailLayerC::TRACK_LeftRail ? oHeights.oLeft : oHeights.oRight) = oHeight;
    }
    // Here the rail's own designed offset is the start and the keyed offset is added: a right rail
    // at 0.7200 with 0.020 gives 0.7400. The gauge setting plays no part.
    ValueC oOffset = oIn.nLine == RailLayerC::TRACK_LeftRail     ? oLeftAcross + oIn.oAcross
                     : oIn.nLine == RailLayerC::TRACK_RightRail  ? oRightAcross + oIn.oAcross
                     : oIn.nLine == RailLayerC::TRACK_CentreLine ? oIn.oAcross
                                                                 : ValueC();
    // Also catches an empty keyed offset or shift, and a line to stake that is none of the three.
    if (!VERIFY(oOffset.IsValid()))
        return KVX::KVX_NoResult;
    // Left minus right, so a positive cant means that the left rail is higher. The sign of the run
    // does not matter to ReduceToBase.
    const ValueC oCant = ReduceToBase(oHeights.oLeft - oHeights.oRight, oRightAcross - oLeftAcross, oIn.oTrack);
    oOffset += SetDesignPendulum(oIn, oCant);
    const GMP::Point3DC oPoint = KSN::GetPointAt(spPlace->GetBasePt(), oNormal.GetDirection(), oOffset);
    oModel.SetDouble(KVX::MVI_DefEst, oPoint.GetX());
    oModel.SetDouble(KVX::MVI_DefNor, oPoint.GetY());
    if (oCant.IsValid())
        oModel.SetDouble(MVI_DefSuperElvDesign, oCant);
    else
        oModel.SetItemEmpty(MVI_DefSuperElvDesign);
    return KVX::KVX_OK;
}

/// The height of the design point before the rise keyed in: from the lower rail and the cants keyed in, from the
/// centre line, or from the designed rails.
ValueC DesignHeight(const DesignInputC& oIn, const DesignHeightsC& oHeights, bool bDesignRails)
{
    const TrackSettingsC& oTrack = oIn.oTrack;
    const int nLine = oIn.nLine;
    // With a keyed lower rail of 100.000, a left cant of 0.150 and a right cant of 0, the left
    // rail comes to 100.150, the mean of the rails to 100.075 and the lower rail to 100.000. In
    // this mode the centre line's own height is used for the centre line when neither of these two
    // height methods is set.
    if (oTrack.nMode == Settings::SEM_Entered) {
        const ValueC oLower = oIn.oModel.GetDouble(MVI_DefHgtLowerRail);
        if (nLine == RailLayerC::TRACK_CentreLine)
            return oTrack.nHeightMethod == Settings::CH_MeanOfRails ? oLower + (oIn.oLeftCant + oIn.oRightCant) * 0.5
                   : oTrack.nHeightMethod == Settings::CH_LowerRail ? oLower + Smaller(oIn.oLeftCant, oIn.oRightCant)
                                                                    : oHeights.oCentre;
        return nLine == RailLayerC::TRACK_LeftRail    ? oLower + oIn.oLeftCant
               : nLine == RailLayerC::TRACK_RightRail ? oLower + oIn.oRightCant
                                                      : oLower;
    }
    // Without superelevation or without designed rails there is one height for all lines, that of
    // the centre line.
    if (oTrack.nMode == Settings::SEM_None || !bDesignRails)
        return oHeights.oCentre;
    if (nLine == RailLayerC::TRACK_CentreLine)
        return oTrack.nHeightMethod == Settings::CH_MeanOfRails ? (oHeights.oLeft + oHeights.oRight) * 0.5
               : oTrack.nHeightMethod == Settings::CH_LowerRail ? Smaller(oHeights.oLeft, oHeights.oRight)
                                                                : oHeights.oCentre;
    return nLine == RailLayerC::TRACK_LeftRail    ? oHeights.oLeft
           : nLine == RailLayerC::TRACK_RightRail ? oHeights.oRight
                                                  : ValueC();
}

KVX::ResultT PlaceDesignPoint(const DesignInputC& oIn, DesignHeightsC& oHeights, bool bDesignRails)
{
    // The search in PlaceSquareToChainageLine calls this repeatedly with the same heights, so they
    // are emptied first; otherwise a trial without a height would keep that of the trial before.
    oHeights = {};
    return bDesignRails ? PlaceOnDesignRails(oIn, oHeights) : PlaceOnCentreLine(oIn, oHeights);
}

/// Counted square to the chainage line, a point's chainage is that of its own foot on the line, so the point to stake
/// is the one whose foot lies at the chainage. It is sought along the track from where the square to the line at the
/// chainage meets the track, which is the place itself for a point on the track centre line.
KVX::ResultT PlaceSquareToChainageLine(DesignInputC& oIn, DesignHeightsC& oHeights, bool bDesignRails,
                                       const KVX::RoadStringlineC& oChainageLine, const ValueC& oTarget)
{
    // How far beyond the chainage the foot of the point placed at that distance along the track lies.
    const auto Miss = [&](double dDistance, double& dMiss) {
        // Each trial goes through the full placement, cant and pendulum included, and leaves its
        // point in the model. When the search ends well, the model, oHeights and oIn.oDistance all
        // belong to the trial that met the tolerance.
        oIn.oDistance = dDistance;
        const KVX::ResultT eResult = PlaceDesignPoint(oIn, oHeights, bDesignRails);
        if (eResult != KVX::KVX_OK)
            return eResult;
        const GMP::Point3DC oPoint{oIn.oModel.GetDouble(KVX::MVI_DefEst).GetOr(UNDEFINED),
                                   oIn.oModel.GetDouble(KVX::MVI_DefNor).GetOr(UNDEFINED)};
        const KSN::ProjectionPtrC spFoot = oChainageLine.Project(oPoint, oTarget);
        if (spFoot->GetExtStatus(ALN_Horizontal) != KSN::EXT_None || !spFoot->GetDistance2D().IsValid())
            return KVX::KVX_NoResult;
        dMiss = (spFoot->GetDistance2D() - oTarget).GetDbl();
        return KVX::KVX_OK;
    };
    double dAt = oIn.oDistance.GetDbl();
    double dMiss = 0.0;
    double dBefore = dAt;
    double dMissBefore = 0.0;
    // A secant search for a miss of zero. If the first trial lands 0.010 too far, the next is
    // 0.010 further back; if that still misses by 0.001, the slope is (0.001 - 0.010) / -0.010 =
    // 0.9 and the third trial goes back by 0.001 / 0.9 = 0.0011. The loop has no condition of its
    // own and ends through the returns inside.
    for (int nStep = 0;; ++nStep) {
        if (const KVX::ResultT eResult = Miss(dAt, dMiss); eResult != KVX::KVX_OK)
            return eResult;
        if (std::abs(dMiss) <= SQUARE_TOLERANCE)
            return KVX::KVX_OK;
        // The foot first taken to move as far as the point does, then by the last two steps.
        const double dSlope = nStep == 0 ? 1.0 : (dMiss - dMissBefore) / (dAt - dBefore);
        // Step 30 is the last, after 31 placements. The negated comparison also stops on a NaN
        // slope, which 0 / 0 gives when two trials fall on the same place with the same miss.
        if (nStep == SQUARE_STEPS || !(std::abs(dSlope) > 0.0))
            return KVX::KVX_NoResult;
        dBefore = dAt;
        dMissBefore = dMiss;
        dAt -= dMiss / dSlope;
    }
}

} // namespace

// Works with two chainages. MVI_DefSta counts on the chainage line; if that is a line of its own,
// the chainage is converted to the track before a distance on the track is taken from it. The
// point is then placed in plan, directly or through the search square to the chainage line, and
// the height is chosen last from the heights that the placing collected. A result other than
// KVX_OK may leave some items already written.
KVX::ResultT RailSetoutMethodI::ComputeDesignPoint(bool bNewChainage)
{
    RailSetoutModelC& oModel = GetRailModel();
    const TaskObjectWizardModelC* poWizard = GetRailWizard();
    const RailConfigModelC* poSettings = GetRailConfigModel();
    const RailLayerPtrC spLayer = ActiveRailLayer();
    const KVX::RoadStringlinePtrC spTrack = spLayer ? spLayer->GetTrackCentreline() : nullptr;
    const KVX::RoadStringlinePtrC spChainageLine = spLayer ? spLayer->GetChainageCentreline() : nullptr;
    if (!VERIFY(poWizard) || !VERIFY(poSettings) || !VERIFY(spLayer) || !VERIFY(spTrack) || !VERIFY(spChainageLine))
        return KVX::KVX_NoResult;
    if (bNewChainage)
        ClearCachedValues();

    KVX::ChainageC oChainage = oModel.GetChainage(KVX::MVI_DefSta);
    if (!spChainageLine->GetDistance(oChainage).IsValid())
        return KVX::KVX_NoResult;
    // Runs before the shift items are read below, so that the offset and the rise are not put
    // together with the shift of another chainage.
    if (!ComputeShiftAtChainage(oChainage)) {
        ShowMessageOnce(false);
        return KVX::KVX_NoResult;
    }
    const ValueC oAcross = oModel.GetDouble(KVX::MVI_DefHosStkRef) + oModel.GetDouble(KVX::MVI_DefShfHos);
    const ValueC oUp = oModel.GetDouble(KVX::MVI_DefShfVos) + oModel.GetDouble(KVX::MVI_DefVosStkRef);
    const TrackSettingsC oTrack = TrackSettingsC::Read(*poSettings);
    if (spLayer->HasState(RailLayerC::STATE_ChainageLine)) {
        // The conversion changes oChainage in place, from the chainage line to the track. From
        // here on the keyed chainage has to be read from MVI_DefSta again, as the search below
        // does.
        if (!spLayer->ConvertToTrackChainage(oChainage)) {
            HandleComputationError(ERR_ChainageNotOnTrack);
            return KVX::KVX_ChainageOffCentreline;
        }
        oModel.SetChainage(MVI_DefStaTrack, oChainage);
    }
    const ValueC oDistance = spTrack->GetDistance(oChainage);
    if (!oDistance.IsValid())
        return KVX::KVX_NoResult;

    DesignInputC oIn{oModel,
                     *spLayer,
                     *spTrack,
                     oDistance,
                     oTrack,
                     poWizard->GetSelectedRail(),
                     oAcross,
                     oModel.GetDouble(MVI_DefSuperElvLeft),
                     oModel.GetDouble(MVI_DefSuperElvRight)};
    // ComputeTrackValues uses the same condition, so that a point is staked against the same rails
    // that its measured position is compared with.
    const bool bDesignRails = spLayer->HasState(RailLayerC::STATE_Rails) && oTrack.nMode == Settings::SEM_Design;
    DesignHeightsC oHeights;
    const bool bSquare = spLayer->HasState(RailLayerC::STATE_ChainageLine) &&
                         poSettings->GetItemBool(RailConfigModelC::MI_bCalcDirectChainage);
    const KVX::ResultT eResult =
        bSquare ? PlaceSquareToChainageLine(oIn, oHeights, bDesignRails, *spChainageLine,
                                            spChainageLine->GetDistance(oModel.GetChainage(KVX::MVI_DefSta)))
                : PlaceDesignPoint(oIn, oHeights, bDesignRails);
    if (eResult != KVX::KVX_OK)
        return eResult;
    // The search may have moved the point along the track, so the track chainage stored above may
    // no longer fit and is derived anew from the distance found.
    if (bSquare)
        oModel.SetChainage(MVI_DefStaTrack, spTrack->GetChainage(oIn.oDistance));
    // With a manual height in use MVI_DefHgt is left as it is; otherwise the design height gets
    // the vertical shift and the keyed rise on top: 100.075 with 0.010 and 0.020 gives 100.105.
    if (!oModel.GetBool(KVX::MVI_DefUseManualHeight))
        oModel.SetDouble(KVX::MVI_DefHgt, DesignHeight(oIn, oHeights, bDesignRails) + oUp);
    // Told at the end, when plan and height belong together; the trials of the search may have
    // written several points before.
    for (const int nId : {KVX::MVI_DefEst, KVX::MVI_DefNor, KVX::MVI_DefHgt})
        oModel.GetNotifier().Notify(nId);
    return KVX::KVX_OK;
}

void RailSetoutMethodI::ComputeCentrelineData(const GMP::Point3DC& oPoint, KVX::SetoutModelC& oModel) const
{
    SetoutMethodI::ComputeCentrelineData(oPoint, oModel);
    oModel.SetPoint(KVX::MVI_ActPntPrj, oPoint);
    const RailLayerPtrC spLayer = ActiveRailLayer();
    if (!VERIFY(GetRailWizard()) || !VERIFY(spLayer) || !VERIFY(spLayer->GetTrackCentreline()))
        return;
    // A plain projection has no point to stake, so its coordinates go. The shifts are set to zero
    // and not emptied, because ComputeTrackValues adds them to each rail offset and height, and an
    // empty shift would make all of those empty.
    oModel.SetItemsEmpty({KVX::MVI_DefEst, KVX::MVI_DefNor, KVX::MVI_DefHgt});
    oModel.SetDouble(KVX::MVI_DefShfHos, 0.0);
    oModel.SetDouble(KVX::MVI_DefShfVos, 0.0);
    ComputeTrackValues(oModel);
}

void RailSetoutMethodI::ComputeMeasuredPoint()
{
    // CheckWorkingCorridor has set the flag for this position and HandleComputationError has
    // emptied its rail values; computing them here would bring them back.
    if (!m_bOffChainageLine)
        ComputeTrackValues(*GetSetoutModel());
}

namespace {

/// Where the track values go: into the rail model, which announces each change, or into a plain model.
struct TrackWriterC {
    // Both members refer to the same model; poRailModel is null if it is not a rail model. Values
    // that lines may show are written through Set, which reaches the announcing setter of the rail
    // model.
    KVX::SetoutModelC& oModel;
    RailSetoutModelC* poRailModel;

    void Set(int nId, const ValueC& oValue) const
    {
        if (poRailModel)
            poRailModel->SetDouble(nId, oValue);
        else
            oModel.SetDouble(nId, oValue);
    }
    ValueC Get(int nId) const { return oModel.GetDouble(nId); }
};

/// What the track values are computed from: the settings, the line to stake, the track's lines in the current cross
/// section, and the shifts, offsets and cants keyed in.
struct TrackInputC {
    TrackSettingsC oTrack;
    int nLine = 0;
    // A place is empty where the line does not pass through the section or its node is not usable.
    SectionPlaceC oLeft;
    SectionPlaceC oCentre;
    SectionPlaceC oRight;
    ValueC oShiftAcross;
    ValueC oShiftUp;
    ValueC oDefAcross;
    ValueC oDefUp;
    ValueC oLeftCant;
    ValueC oRightCant;
    // The keyed height of the lower rail, from which the cants of both rails are counted up.
    ValueC oLower;
    /// The rails are taken from the design rather than from the centre line and the cants.
    bool bDesignRails = false;
};

/// The rails and the line to stake in the section, shifts included: offsets across and heights.
struct TrackLinesC {
    // Offsets run positive to the right, and heights may be empty while the offsets are valid. The
    // pendulum's displacement is not in here at first: ComputeTrackValues adds it to the three
    // offsets after the values without shift have been stored.
    ValueC oLeftAcross;
    ValueC oLeftHeight;
    ValueC oRightAcross;
    ValueC oRightHeight;
    ValueC oLineAcross;
    ValueC oLineHeight;
};

/// The rails from the centre line, the gauge and the cants keyed in. Sets the height of the centre line at the
/// position, or empties it where the centre line has no height.
TrackLinesC RailsFromCentreLine(const TrackInputC& oIn, const TrackWriterC& oOut)
{
    using namespace KVX;
    const TrackSettingsC& oTrack = oIn.oTrack;
    SectionPlaceC oCentre = oIn.oCentre;
    // With the mean or the lower rail as height method, the keyed height of the lower rail
    // replaces that of the centre line, and the cants are counted up from it.
    if (oTrack.nMode == RailConfigModelC::SEM_Entered &&
        oTrack.nHeightMethod != RailConfigModelC::CH_CentreLineGeometry)
        oCentre.oHeight = oIn.oLower;
    TrackLinesC oLines;
    // Reads the rail offsets as they stand at the call, so both branches below fill them first.
    // The rail offsets contain the shift already; the centre line gets it here.
    const auto ChooseAcross = [&] {
        return oIn.nLine == RailLayerC::TRACK_LeftRail    ? oLines.oLeftAcross + oIn.oDefAcross
               : oIn.nLine == RailLayerC::TRACK_RightRail ? oLines.oRightAcross + oIn.oDefAcross
                                                          : oCentre.oOffset + oIn.oShiftAcross + oIn.oDefAcross;
    };
    // Without a height the rails are still placed in plan; their heights and that of the line to
    // stake stay empty.
    if (!oCentre.oHeight.IsValid()) {
        oOut.oModel.SetItemEmpty(MVI_ActHgtCtl);
        // The cants keyed in narrow the rails in plan as they do where the centre line has a height.
        const ValueC oHalf = ComputeHalfGauge(oTrack, (oIn.oLeftCant - oIn.oRightCant).GetOr(0.0));
        oLines.oLeftAcross = oCentre.oOffset - oHalf + oIn.oShiftAcross;
        oLines.oRightAcross = oCentre.oOffset + oHalf + oIn.oShiftAcross;
        oLines.oLineAcross = ChooseAcross();
        return oLines;
    }
    ValueC oBase = oCentre.oHeight;
    // For the centre line the method moves the reference height: at 100.000 with cants of 0.150
    // and 0, the mean gives 100.075 and the lower rail 100.000. For a rail it stays at 100.000,
    // and the rail's own cant is added at the end.
    if (oIn.nLine == RailLayerC::TRACK_CentreLine && oTrack.nHeightMethod == RailConfigModelC::CH_MeanOfRails)
        oBase = oCentre.oHeight + (oIn.oLeftCant + oIn.oRightCant) * 0.5;
    else if (oIn.nLine == RailLayerC::TRACK_CentreLine && oTrack.nHeightMethod == RailConfigModelC::CH_LowerRail)
        oBase = oCentre.oHeight + Smaller(oIn.oLeftCant, oIn.oRightCant);
    oOut.Set(MVI_ActHgtCtl, oBase);
    oLines.oLineHeight = oBase + oIn.oShiftUp + oIn.oDefUp;
    oLines.oLeftHeight = oCentre.oHeight + oIn.oShiftUp + oIn.oLeftCant;
    oLines.oRightHeight = oCentre.oHeight + oIn.oShiftUp + oIn.oRightCant;
    const ValueC oHalf = ComputeHalfGauge(oTrack, oIn.oLeftCant - oIn.oRightCant);
    oLines.oLeftAcross = -oHalf + oIn.oShiftAcross;
    oLines.oRightAcross = oHalf + oIn.oShiftAcross;
    oLines.oLineAcross = ChooseAcross();
    // The selected rail's cant was left out of oBase, so it is added here and the line's height
    // matches that of the rail plus the keyed rise: 100.000 + 0.150 = 100.150 for the left rail
    // with no rise.
    if (oIn.nLine == RailLayerC::TRACK_LeftRail)
        oLines.oLineHeight += oIn.oLeftCant;
    else if (oIn.nLine == RailLayerC::TRACK_RightRail)
        oLines.oLineHeight += oIn.oRightCant;
    return oLines;
}

/// The rails as the design's cross section has them.
TrackLinesC RailsFromDesign(const TrackInputC& oIn)
{
    const TrackSettingsC& oTrack = oIn.oTrack;
    TrackLinesC oLines;
    oLines.oLeftAcross = oIn.oLeft.oOffset + oIn.oShiftAcross;
    oLines.oLeftHeight = oIn.oLeft.oHeight + oIn.oShiftUp;
    oLines.oRightAcross = oIn.oRight.oOffset + oIn.oShiftAcross;
    oLines.oRightHeight = oIn.oRight.oHeight + oIn.oShiftUp;
    // A selection other than the two rails takes its place from the centre line. What the section
    // lacks stays empty in the result.
    const SectionPlaceC& oOn = oIn.nLine == RailLayerC::TRACK_LeftRail    ? oIn.oLeft
                               : oIn.nLine == RailLayerC::TRACK_RightRail ? oIn.oRight
                                                                          : oIn.oCentre;
    oLines.oLineAcross = oOn.oOffset + oIn.oShiftAcross + oIn.oDefAcross;
    // The height method matters for the centre line alone: rails at 100.150 and 100.000 give
    // 100.075 as the mean and 100.000 as the lower rail, while a selected rail keeps its designed
    // height.
    oLines.oLineHeight =
        oIn.nLine != RailLayerC::TRACK_CentreLine                  ? oOn.oHeight
        : oTrack.nHeightMethod == RailConfigModelC::CH_MeanOfRails ? (oIn.oLeft.oHeight + oIn.oRight.oHeight) * 0.5
        : oTrack.nHeightMethod == RailConfigModelC::CH_LowerRail   ? Smaller(oIn.oLeft.oHeight, oIn.oRight.oHeight)
                                                                   : oOn.oHeight;
    oLines.oLineHeight += oIn.oShiftUp + oIn.oDefUp;
    return oLines;
}

/// The design's rails lie in the plane of the heads: the base runs through both, a base long, centred between them.
void SetDesignCantBaseLine(const TrackLinesC& oLines, const TrackInputC& oIn, const TrackWriterC& oOut)
{
    using namespace KVX;
    const double dRun = (oLines.oRightAcross - oLines.oLeftAcross).GetDbl();
    const double dRise = (oLines.oRightHeight - oLines.oLeftHeight).GetDbl();
    const double dApart = std::hypot(dRun, dRise);
    // Coinciding heads give no direction and an unset base no length, so the line is emptied;
    // SetCantBaseOffsets then empties its values too.
    if (!(dApart > LEAST_HEAD_DISTANCE) || !oIn.oTrack.oBase.IsValid()) {
        oOut.oModel.SetItemEmpty(MVI_CantBaseLine);
        return;
    }
    // Half the base as a share of the distance between the heads. Level heads at -0.7175 and
    // 0.7175 with a base of 1.500 give 0.75 / 1.435 = 0.5226, and 1.435 x 0.5226 = 0.75 to each
    // side of the middle. The pendulum's displacement is already in the offsets.
    const double dHalf = oIn.oTrack.oBase.GetDbl() * 0.5 / dApart;
    const double dAcross = ((oLines.oLeftAcross + oLines.oRightAcross) * 0.5).GetDbl();
    const double dHeight = ((oLines.oLeftHeight + oLines.oRightHeight) * 0.5).GetDbl();
    oOut.oModel.SetLine(MVI_CantBaseLine, GMP::LineC({dAcross - dRun * dHalf, dHeight - dRise * dHalf},
                                                     {dAcross + dRun * dHalf, dHeight + dRise * dHalf}));
}

/// The plane of the rails, as the line in the section between the two heads of the base.
void SetCantBaseLine(const TrackLinesC& oLines, const TrackInputC& oIn, const TrackWriterC& oOut)
{
    using namespace KVX;
    // One sum tests all four values, as a single empty one makes it invalid.
    if (!(oLines.oLeftAcross + oLines.oLeftHeight + oLines.oRightAcross + oLines.oRightHeight).IsValid()) {
        oOut.oModel.SetItemEmpty(MVI_CantBaseLine);
        return;
    }
    if (oIn.bDesignRails) {
        SetDesignCantBaseLine(oLines, oIn, oOut);
        return;
    }
    const ValueC oHalfRise = (oLines.oLeftHeight - oLines.oRightHeight).Abs() * 0.5;
    const ValueC oHalfBase = oIn.oTrack.oBase * 0.5;
    // The base is the sloping side of the triangle. A cant of 0.150 with a base of 1.500 gives a
    // half rise of 0.075 and a half run of sqrt(0.5625 - 0.0056) = 0.7462.
    const ValueC oHalfRun = std::sqrt((oHalfBase * oHalfBase - oHalfRise * oHalfRise).Abs().GetDbl());
    // Read back from the model, so ComputeTrackValues has to store MVI_ActPendHzOffset before it
    // calls this. The ends are built around the shifted axis and not from the rail offsets, which
    // is why the displacement is added here.
    const ValueC oPendulum = oOut.Get(MVI_ActPendHzOffset).IsValid() ? oOut.Get(MVI_ActPendHzOffset) : ValueC(0.0);
    const ValueC oFirst = -oHalfRun + oIn.oShiftAcross + oPendulum;
    const ValueC oSecond = oHalfRun + oIn.oShiftAcross + oPendulum;
    // Runs from left to right. ProjectInSection counts positive to the left of that direction,
    // which makes a position above the base positive.
    oOut.oModel.SetLine(MVI_CantBaseLine, GMP::LineC({oFirst.GetDbl(), oLines.oLeftHeight.GetDbl()},
                                                     {oSecond.GetDbl(), oLines.oRightHeight.GetDbl()}));
}

/// The design point of the line to stake, its offsets from the control line, and what is to go to it.
void SetDesignPoint(const TrackLinesC& oLines, const TrackInputC& oIn, const TrackWriterC& oOut)
{
    using namespace KVX;
    KVX::SetoutModelC& oModel = oOut.oModel;
    oOut.Set(MVI_DesHosStlRef, oLines.oLineAcross);
    oOut.Set(MVI_DesHgtStlRef, oLines.oLineHeight);
    oOut.Set(MVI_DesHosPntCtl, oLines.oLineAcross);
    const GMP::LineC oAcross = oModel.GetLine(MVI_OffDirLin);
    const bool bAcross = oLines.oLineAcross.IsValid();
    // The offset is laid off along MVI_OffDirLin from its first point; without an offset the plan
    // coordinates are emptied rather than left from the position before.
    const GMP::Point3DC oDesign =
        bAcross ? KSN::GetPointAt(oAcross.GetFromPoint(), oAcross.GetStartDirection(), oLines.oLineAcross)
                : GMP::Point3DC();
    oOut.Set(MVI_DesEst, bAcross ? ValueC(oDesign.GetX()) : ValueC());
    oOut.Set(MVI_DesNor, bAcross ? ValueC(oDesign.GetY()) : ValueC());
    // Kept without the keyed rise, which the lines below add again where it is wanted. Of a line
    // height of 100.085 with a rise of 0.010, 100.075 is stored.
    oOut.Set(MVI_DesHgt, oLines.oLineHeight - oIn.oDefUp);
    // Differences in height from the control line need a height on that line. The height
    // subtracted is MVI_ActHgtCtl, which RailsFromCentreLine may have replaced for this position.
    if (oModel.GetPoint(MVI_DesPntCtl).HasHeight()) {
        oOut.Set(MVI_DesVosPntCtl, oOut.Get(MVI_DesHgt) + oIn.oDefUp - oOut.Get(MVI_ActHgtCtl));
        oOut.Set(MVI_DesVosStlRef, oOut.Get(MVI_DesHgtStlRef) - oOut.Get(MVI_ActHgtCtl));
    } else {
        oModel.SetItemsEmpty({MVI_DesVosPntCtl, MVI_DesVosStlRef});
    }
    const ValueC oHeight = oOut.Get(MVI_ActHgt);
    oOut.Set(MVI_DelHosPntStk, oOut.Get(MVI_DesHosPntCtl) - oOut.Get(MVI_ActHosPntCtl));
    // The rise applies to a manual height as it does to the design height. With 100.075 to stake,
    // a rise of 0.010 and a position at 100.000, 0.085 is passed on as the height to go.
    const ValueC oToStake =
        oModel.GetBool(MVI_DefUseManualHeight) ? oOut.Get(MVI_DefManualHeight) : oOut.Get(MVI_DesHgt);
    oModel.SetHeightToGo(oToStake + oIn.oDefUp - oHeight);
}

/// Over the superelevation base: keyed in, or from the design's rails.
ValueC GetDesignCant(const TrackInputC& oIn)
{
    // Left minus right, the sign of the keyed cants. The heights are taken without the shift,
    // which would cancel in the difference. Where the cant is neither designed nor keyed the
    // result is empty.
    if (oIn.bDesignRails)
        return ReduceToBase(oIn.oLeft.oHeight - oIn.oRight.oHeight, oIn.oRight.oOffset - oIn.oLeft.oOffset, oIn.oTrack);
    return oIn.oTrack.nMode == RailConfigModelC::SEM_Entered ? oIn.oLeftCant - oIn.oRightCant : ValueC();
}

/// The position against the line to stake, the two rails and the lower rail; returns the design's cant.
ValueC SetRailDifferences(const TrackLinesC& oLines, const TrackInputC& oIn, const TrackWriterC& oOut, bool bLevel)
{
    using namespace KVX;
    const ValueC oAcrossCentre = oOut.Get(MVI_ActHosPntCtl);
    const ValueC oHeight = oOut.Get(MVI_ActHgt);
    // Positive means right of the line and above it. At an offset of -0.7000 with the left rail at
    // -0.7175, the position is 0.0175 to the right of that rail.
    oOut.Set(MVI_ActRailOffset, oAcrossCentre - oLines.oLineAcross);
    oOut.Set(MVI_ActRailHtDiff, oHeight - oLines.oLineHeight);
    oOut.Set(MVI_ActOffsetLRail, oAcrossCentre - oLines.oLeftAcross);
    oOut.Set(MVI_ActHtDiffLRail, oHeight - oLines.oLeftHeight);
    oOut.Set(MVI_ActOffsetRRail, oAcrossCentre - oLines.oRightAcross);
    oOut.Set(MVI_ActHtDiffRRail, oHeight - oLines.oRightHeight);
    const TrackSettingsC& oTrack = oIn.oTrack;
    ValueC oLowerRail;
    if (!oIn.bDesignRails) {
        // The cants count from the reference height, and the lesser of them belongs to the rail
        // that lies lower: with 0.150 and 0 it is 0, which leaves a keyed 100.000 unchanged. Empty
        // cants count as zero.
        const ValueC oLowest =
            (oIn.oLeftCant + oIn.oRightCant).IsValid() ? Smaller(oIn.oLeftCant, oIn.oRightCant) : ValueC(0.0);
        oLowerRail = oTrack.nMode == RailConfigModelC::SEM_Entered ? oIn.oLower + oLowest
                                                                   : oOut.Get(MVI_ActHgtCtl) + oIn.oShiftUp + oLowest;
    } else {
        // Equal heights count as the left rail being lower, which gives the same height either
        // way.
        const bool bLeftLower =
            (oIn.oLeft.oHeight + oIn.oRight.oHeight).IsValid() && !(oIn.oLeft.oHeight > oIn.oRight.oHeight);
        oLowerRail = (bLeftLower ? oIn.oLeft.oHeight : oIn.oRight.oHeight) + oIn.oShiftUp;
    }
    oOut.Set(MVI_ActHgtLowerRail, oLowerRail);
    oOut.Set(MVI_ActDiffHgtLowerRail, oHeight - oLowerRail);
    // On a level track the height of a point counts from the lower rail.
    if (bLevel)
        oOut.Set(MVI_ActVosPntCtl, oHeight - oLowerRail);
    // Handed back because SetMeasuredCant compares the measured cant with it.
    const ValueC oDesignCant = GetDesignCant(oIn);
    oOut.Set(MVI_ActSuperElvDesign, oDesignCant);
    return oDesignCant;
}

/// Cant from two rail heads, the first one kept from before the extras command, left minus right; or the cant keyed
/// in against the design's.
void SetMeasuredCant(const TrackInputC& oIn, const TrackWriterC& oOut, const ValueC& oDesignCant)
{
    using namespace KVX;
    KVX::SetoutModelC& oModel = oOut.oModel;
    const ValueC oAcrossCentre = oOut.Get(MVI_ActHosPntCtl);
    // Without the flag, the position at hand is kept as the first head each time and no measured
    // superelevation is given. Measure2ndPtSuperElev raises the flag, and while it is up the head
    // kept last stays and each new position is the second. A plain model has no flag and takes
    // this branch.
    if (!(oOut.poRailModel && oOut.poRailModel->GetSecondPointFlag())) {
        oModel.SetPoint(MVI_CantFirstPoint, oModel.GetPoint(MVI_ActPnt));
        oModel.SetDouble(MVI_CantFirstOffset, oAcrossCentre);
        oOut.Set(MVI_ActSuperElevation, {});
        // A keyed cant has to be switched on, present and in a mode with superelevation to be
        // compared. Keyed 0.148 against a design of 0.150 shows -0.002.
        const bool bMeasuredCant = oModel.GetBool(MVI_UseMeasCant) && oOut.Get(MVI_DefMeasCant).IsValid() &&
                                   oIn.oTrack.nMode != RailConfigModelC::SEM_None;
        oOut.Set(MVI_ActCantDiff, bMeasuredCant ? oOut.Get(MVI_DefMeasCant) - oDesignCant : ValueC());
        return;
    }
    const GMP::Point3DC oFirst = oModel.GetPoint(MVI_CantFirstPoint);
    const GMP::Point3DC oSecond = oModel.GetPoint(MVI_ActPnt);
    const ValueC oFirstAcross = oOut.Get(MVI_CantFirstOffset);
    ValueC oCant;
    if ((oFirstAcross + oAcrossCentre).IsValid() && oFirst.HasHeight() && oSecond.HasHeight()) {
        // The order of measuring does not matter: the offsets tell which head is the left one, and
        // the rise is left minus right. Heads at -0.75 and 0.75 with heights 100.090 and 100.000
        // lie 1.5027 apart and give, with a base of 1.500, 0.090 x 1.5 / 1.5027 = 0.0898.
        const bool bFirstLeft = oFirstAcross < oAcrossCentre;
        const double dRise = bFirstLeft ? oFirst.GetZ() - oSecond.GetZ() : oSecond.GetZ() - oFirst.GetZ();
        const double dRun = (bFirstLeft ? oFirstAcross - oAcrossCentre : oAcrossCentre - oFirstAcross).GetDbl();
        const double dApart = std::hypot(dRun, dRise);
        if (dApart > LEAST_HEAD_DISTANCE)
            oCant = dRise * oIn.oTrack.oBase / dApart;
    }
    oOut.Set(MVI_ActSuperElevation, oCant);
    oOut.Set(MVI_ActCantDiff, oCant - oDesignCant);
}

/// The position on the cant base: along it from the reference of the line to stake, and off it.
void SetCantBaseOffsets(const TrackInputC& oIn, const TrackWriterC& oOut)
{
    using namespace KVX;
    const TrackSettingsC& oTrack = oIn.oTrack;
    const ValueC oAcrossCentre = oOut.Get(MVI_ActHosPntCtl);
    const ValueC oHeight = oOut.Get(MVI_ActHgt);
    const GMP::LineC oBase = oOut.oModel.GetLine(MVI_CantBaseLine);
    const bool bBase = oBase.IsValid();
    oOut.Set(MVI_ActCantBaseHeight,
             bBase ? ValueC((oBase.GetFromPoint().GetY() + oBase.GetToPoint().GetY()) * 0.5) : ValueC());
    const auto oOnBase = bBase && (oAcrossCentre + oHeight).IsValid()
                             ? ProjectInSection(oBase, oAcrossCentre.GetDbl(), oHeight.GetDbl())
                             : std::nullopt;
    // No base, no complete position or a base of no length: both values are emptied so that those
    // of the last position do not stay.
    if (!oOnBase) {
        oOut.Set(MVI_ActCantOffset, {});
        oOut.Set(MVI_ActCantHtDiff, {});
        return;
    }
    // Distances count from the left end of the base, which is longer than the gauge by the same
    // piece on both sides. With 1.500 and 1.435 the left rail lies at 0.0325, the track's centre
    // at 0.75 and the right rail at 1.4675; a position 0.800 along the base is then 0.050 to the
    // right of the centre.
    const ValueC oFromBaseStart = (oTrack.oBase - oTrack.oGauge) * 0.5;
    const ValueC oReference = oIn.nLine == RailLayerC::TRACK_LeftRail    ? oFromBaseStart
                              : oIn.nLine == RailLayerC::TRACK_RightRail ? oFromBaseStart + oTrack.oGauge
                                                                         : oFromBaseStart + oTrack.oGauge * 0.5;
    oOut.Set(MVI_ActCantOffset, oOnBase->first - oReference);
    oOut.Set(MVI_ActCantHtDiff, oOnBase->second);
}

} // namespace

// Fills one TrackInputC from the settings, the wizard, the current cross section and the model,
// derives the rails from it and passes both through the writing steps. It works on the model it is
// given and does not fetch the active one, so ComputeCentrelineData can pass on its own argument.
// The section, shifts, offsets and cants in that model have to be up to date before the call.
void RailSetoutMethodI::ComputeTrackValues(KVX::SetoutModelC& oModel) const
{
    using namespace KVX;
    const TaskObjectWizardModelC* poWizard = GetRailWizard();
    const RailConfigModelC* poSettings = GetRailConfigModel();
    const RailLayerPtrC spLayer = ActiveRailLayer();
    if (!VERIFY(poWizard) || !VERIFY(poSettings) || !VERIFY(spLayer))
        return;
    const TrackWriterC oOut{oModel, dynamic_cast<RailSetoutModelC*>(&oModel)};

    TrackInputC oIn;
    oIn.oTrack = TrackSettingsC::Read(*poSettings);
    oIn.nLine = poWizard->GetSelectedRail();
    oModel.SetStr(MVI_NameTskRail, poWizard->GetTaskName());
    oModel.SetStr(MVI_NameSelectedRail, GetTrackLineName(oIn.nLine));
    if (oOut.poRailModel) {
        oOut.poRailModel->GetNotifier().Notify(MVI_NameTskRail);
        oOut.poRailModel->GetNotifier().Notify(MVI_NameSelectedRail);
    }
    const CrossSectionPtrC spSection = oModel.GetCurrentCrossSection();
    oIn.oLeft = FindInSection(spSection, spLayer->GetTrackLine(RailLayerC::TRACK_LeftRail));
    oIn.oCentre = FindInSection(spSection, spLayer->GetTrackCentreline());
    oIn.oRight = FindInSection(spSection, spLayer->GetTrackLine(RailLayerC::TRACK_RightRail));
    oIn.oShiftAcross = oOut.Get(MVI_DefShfHos);
    oIn.oShiftUp = oOut.Get(MVI_DefShfVos);
    oIn.oDefAcross = oOut.Get(MVI_DefHosStkRef);
    oIn.oDefUp = oOut.Get(MVI_DefVosStkRef);
    oIn.oLeftCant = oOut.Get(MVI_DefSuperElvLeft);
    oIn.oRightCant = oOut.Get(MVI_DefSuperElvRight);
    oIn.oLower = oOut.Get(MVI_DefHgtLowerRail);
    oIn.bDesignRails = spLayer->HasState(RailLayerC::STATE_Rails) && oIn.oTrack.nMode == RailConfigModelC::SEM_Design;

    TrackLinesC oLines = oIn.bDesignRails ? RailsFromDesign(oIn) : RailsFromCentreLine(oIn, oOut);
    // Stored before the pendulum is added, since AddDtmSectionEdges draws the rails themselves
    // from these four items, without shift and without swing.
    oOut.Set(MVI_OffsetLRailNoShift, oLines.oLeftAcross - oIn.oShiftAcross);
    oOut.Set(MVI_OffsetRRailNoShift, oLines.oRightAcross - oIn.oShiftAcross);
    oOut.Set(MVI_HeightLRailNoShift, oLines.oLeftHeight - oIn.oShiftUp);
    oOut.Set(MVI_HeightRRailNoShift, oLines.oRightHeight - oIn.oShiftUp);

    ValueC oDisplacement;
    ValueC oAngle;
    // A keyed cant swings the pendulum as it does at the point to stake, even where the rails have no heights.
    const ValueC oCant = oIn.bDesignRails || oIn.oTrack.nMode == RailConfigModelC::SEM_Entered
                             ? GetDesignCant(oIn)
                             : oLines.oLeftHeight - oLines.oRightHeight;
    // The three offsets move together, so the distance between the rails stays as it is. Without a
    // pendulum, or with an unusable cant, nothing moves and the two items below are written empty.
    if (oModel.GetBool(MVI_UsePendulum) && ComputePendulumValues(oOut.Get(MVI_DefPendLength), oIn.oTrack.oBase, oCant,
                                                                 ValueC(0.0), oDisplacement, oAngle)) {
        oLines.oLeftAcross += oDisplacement;
        oLines.oRightAcross += oDisplacement;
        oLines.oLineAcross += oDisplacement;
    }
    oOut.Set(MVI_ActPendHzOffset, oDisplacement);
    oOut.Set(MVI_ActPendAngle, oAngle);

    // The order matters. The cant base needs the pendulum item just written, SetMeasuredCant needs
    // the design cant from SetRailDifferences, and SetCantBaseOffsets reads the base line that
    // SetCantBaseLine stored.
    SetCantBaseLine(oLines, oIn, oOut);
    SetDesignPoint(oLines, oIn, oOut);
    const ValueC oDesignCant = SetRailDifferences(oLines, oIn, oOut, spLayer->HasState(RailLayerC::STATE_Level));
    SetMeasuredCant(oIn, oOut, oDesignCant);
    SetCantBaseOffsets(oIn, oOut);
}

void RailSetoutMethodI::CheckWorkingCorridor(const KSN::Project3DResultC& oFoot)
{
    RailSetoutModelC& oModel = GetRailModel();
    const RailLayerPtrC spLayer = ActiveRailLayer();
    const RailConfigModelC* poSettings = GetRailConfigModel();
    // Cleared for each position and set again below if it has no chainage, as ComputeMeasuredPoint
    // relies on it.
    m_bOffChainageLine = false;
    if (VERIFY(spLayer) && VERIFY(poSettings)) {
        // At this point MVI_ActSta still holds the chainage on the track. It is kept as the track
        // chainage before the one on the chainage line takes its place below.
        oModel.SetChainage(MVI_ActStaTrack, oModel.GetChainage(KVX::MVI_ActSta));
        if (spLayer->HasState(RailLayerC::STATE_ChainageLine)) {
            const bool bDirect = poSettings->GetItemBool(RailConfigModelC::MI_bCalcDirectChainage);
            // Direct calculation starts from the measured point itself; otherwise the chainage is
            // that of the point's foot on the track.
            const GMP::Point3DC oPoint = bDirect ? oModel.GetPoint(KVX::MVI_ActPnt) : oFoot.GetBasePt();
            const std::optional<KVX::ChainageC> oChainage = spLayer->ComputeChainageOnChainageCL(oPoint);
            ValueC oToGo;
            if (!oChainage) {
                // The error is handled while the message may still be armed, and disarmed
                // afterwards: the message appears at the first position off the line and not again
                // until a position with a chainage, or Reset, arms it.
                HandleComputationError(ERR_OffChainageLine);
                m_bOutsideMessageArmed = false;
                m_bOffChainageLine = true;
            } else {
                m_bOutsideMessageArmed = true;
                const KVX::RoadStringlinePtrC spLine = spLayer->GetChainageCentreline();
                // Taken from distances along the chainage line and not from the chainages
                // themselves. It is positive when the point to stake lies further on: 250.0 less
                // 245.5 leaves 4.5 to go.
                oToGo = spLine->GetDistance(oModel.GetChainage(KVX::MVI_DefSta)) - spLine->GetDistance(*oChainage);
            }
            oModel.SetChainage(KVX::MVI_ActSta, oChainage.value_or(KVX::ChainageC()));
            // The base class's setter stores the value without passing RailSetoutModelC::Announce.
            oModel.SetoutModelC::SetDouble(KVX::MVI_DelSta, oToGo);
        }
    }
    SetoutMethodI::CheckWorkingCorridor(oFoot);
}

int RailSetoutMethodI::HandleComputationError(int nCode)
{
    RailSetoutModelC* poModel = ActiveRailModel();
    // Code 0 is no error and gives 1; the other codes give 0.
    if (nCode == 0)
        return 1;
    if (!VERIFY(poModel))
        return 0;
    if (nCode == ERR_OffChainageLine) {
        if (m_bOutsideMessageArmed)
            MsgDefC(MSG_OffChainageLine).Show();
        // The items are emptied at each such position, whether or not the message is shown, so no
        // value of an earlier position is taken for one of this position.
        for (const int nId : std::initializer_list<int>{
                 KVX::MVI_ActSta, KVX::MVI_DelSta, MVI_ActStaTrack, MVI_ActSuperElvDesign, MVI_ActSuperElevation,
                 MVI_ActDiffHgtLowerRail, MVI_ActRailOffset, MVI_ActRailHtDiff, MVI_ActOffsetLRail, MVI_ActHtDiffLRail,
                 MVI_ActOffsetRRail, MVI_ActHtDiffRRail, MVI_ActCantOffset, MVI_ActCantHtDiff, MVI_CantBaseLine,
                 MVI_ActCantDiff})
            poModel->SetItemEmpty(nId);
    } else if (nCode == ERR_ChainageNotOnTrack) {
        MsgDefC(MSG_ChainageNotOnTrack).Show();
        poModel->SetItemEmpty(MVI_DefStaTrack);
    }
    return 0;
}

bool RailSetoutMethodI::IsChainageValid(KVX::ChainageC& oChainage) const
{
    const RailLayerPtrC spLayer = ActiveRailLayer();
    // The conversion works on the caller's chainage, which may come back as the chainage on the
    // track. CorrectPosition counts on that and passes a copy of the model's value.
    return VERIFY(spLayer) && spLayer->ConvertToTrackChainage(oChainage);
}

KVX::ChainageC RailSetoutMethodI::ProjectCurrentPosition() const
{
    const KVX::ChainageC oOnTrack = SetoutMethodI::ProjectCurrentPosition();
    const RailLayerPtrC spLayer = ActiveRailLayer();
    const RailConfigModelC* poSettings = GetRailConfigModel();
    // The chainage on the track is already the answer when there is no separate chainage line; the
    // rest of the method is for the case that there is one.
    if (!oOnTrack.IsChainageValid() || !spLayer || !poSettings || !spLayer->HasState(RailLayerC::STATE_ChainageLine))
        return oOnTrack;
    const KVX::RoadStringlinePtrC spTrack = KVX::ActiveCentreline();
    GMP::Point3DC oPosition;
    if (!spTrack || !VERIFY(KVX::ActiveRoadModel()) || !KVX::ActiveRoadModel()->GetCurrentPosition(oPosition))
        return {};
    const bool bDirect = poSettings->GetItemBool(RailConfigModelC::MI_bCalcDirectChainage);
    const KSN::ProjectionPtrC spFoot = spTrack->Project(oPosition);
    // Chooses between the position and its foot on the track by the same setting as
    // CheckWorkingCorridor, so that both count chainage the same way. A place off the chainage
    // line gives an empty one.
    return spLayer->ComputeChainageOnChainageCL(bDirect ? oPosition : spFoot->GetBasePt()).value_or(KVX::ChainageC());
}

bool RailSetoutMethodI::StepChainage()
{
    if (!VERIFY(!KVX::IsChecking()))
        return true;
    const RailLayerPtrC spLayer = ActiveRailLayer();
    if (!VERIFY(spLayer) || !VERIFY(spLayer->HasState(RailLayerC::STATE_ChainageLine)))
        return false;
    RailSetoutModelC& oModel = GetRailModel();
    KVX::ChainageC oChainage = oModel.GetChainage(KVX::MVI_DefSta);
    // When there is no next chainage the range is shown and the step falls back on MVI_DefStaPrv;
    // the design point is then computed there.
    if (!ComputeNextChainage(oChainage, oModel.GetDouble(KVX::MVI_DefStaInc))) {
        ShowChainageLineRange();
        oChainage = oModel.GetChainage(KVX::MVI_DefStaPrv);
    }
    oModel.SetChainage(KVX::MVI_DefSta, oChainage);
    // If the point at the new chainage cannot be computed, the previous chainage is put back and
    // its point computed again, so that the model does not keep a chainage without its design
    // point.
    if (ComputeDesignPoint(true) != KVX::KVX_OK) {
        ShowChainageLineRange();
        oModel.SetChainage(KVX::MVI_DefSta, oModel.GetChainage(KVX::MVI_DefStaPrv));
        ComputeDesignPoint(true);
        oModel.GetNotifier().Notify(KVX::MVI_DefSta);
        return false;
    }
    oModel.GetNotifier().Notify(KVX::MVI_DefSta);
    // Moves on after a successful computation and not earlier, because the fallbacks above return
    // to it.
    oModel.SetChainage(KVX::MVI_DefStaPrv, oChainage);
    return true;
}

bool RailSetoutMethodI::StepChainageBackwards()
{
    if (!VERIFY(!KVX::IsChecking()))
        return true;
    RailSetoutModelC& oModel = GetRailModel();
    const ValueC oIncrement = oModel.GetDouble(KVX::MVI_DefStaInc);
    // The increment is negated for the length of one step, so 10.0 goes back along the line by
    // 10.0 with the same code. Both writes use the base class's setter, which bypasses the rail
    // model's announcement of the negative value, and the second has to run whatever StepChainage
    // returns.
    oModel.KVX::SetoutModelC::SetDouble(KVX::MVI_DefStaInc, -oIncrement);
    const bool bStepped = StepChainage();
    oModel.KVX::SetoutModelC::SetDouble(KVX::MVI_DefStaInc, oIncrement);
    return bStepped;
}

// The reverse of ComputeDesignPoint: from coordinates to the chainage and offset that lead to
// them. Nothing is written to the model until all tests have passed, so a refused point leaves the
// definition as it was.
KVX::ResultT RailSetoutMethodI::ApplyDefinedPoint()
{
    const TaskObjectWizardModelC* poWizard = GetRailWizard();
    const RailConfigModelC* poSettings = GetRailConfigModel();
    const RailLayerPtrC spLayer = ActiveRailLayer();
    const KVX::RoadStringlinePtrC spTrack = spLayer ? spLayer->GetTrackCentreline() : nullptr;
    if (!VERIFY(poWizard) || !VERIFY(poSettings) || !VERIFY(spTrack))
        return KVX::KVX_Missing;
    RailSetoutModelC& oModel = GetRailModel();
    const GMP::Point3DC oPoint = oModel.GetCoordinates(KVX::MVI_DefEst, KVX::MVI_DefNor, KVX::MVI_DefHgt);
    const KSN::ProjectionPtrC spFoot = spTrack->Project(oPoint);
    const KVX::ChainageC oOnTrack = spTrack->GetChainage(spFoot->GetDistance2D());
    // A point beyond the ends of the track has no chainage to stake.
    if (spFoot->GetExtStatus(ALN_Horizontal) != KSN::EXT_None || !oOnTrack.IsChainageValid())
        return KVX::KVX_NoResult;

    ValueC oAside = spFoot->GetOffset(ALN_Horizontal);
    const int nLine = poWizard->GetSelectedRail();
    if (spLayer->HasState(RailLayerC::STATE_Rails)) {
        const KVX::RoadStringlinePtrC spRail = poWizard->GetSelectedRailLine();
        if (!VERIFY(spRail))
            return KVX::KVX_Missing;
        const GMP::LineC oNormal(spFoot->GetBasePt(), (spFoot->GetDirection(ALN_Horizontal) - MAT::HALF_PI).GetDbl(),
                                 NORMAL_LENGTH);
        const KVX::CrossSectionNodePtrC spNode = spRail->Cut(oNormal);
        if (!spNode || spNode->GetExtStatus(ALN_Horizontal) != KSN::EXT_None || !spNode->GetOffset().IsValid())
            return KVX::KVX_NoResult;
        // Turns the offset from the centre line into one from the selected line: a point 1.000 to
        // the right with the rail at 0.720 lies 0.280 from it.
        oAside -= spNode->GetOffset();
    } else {
        // Without designed rails half the gauge stands for the rail's offset: with 1.435, a point
        // at -1.000 lies -0.2825 from the left rail.
        const ValueC oHalf = TrackSettingsC::Read(*poSettings).oGauge * 0.5;
        oAside = nLine == RailLayerC::TRACK_LeftRail    ? oAside + oHalf
                 : nLine == RailLayerC::TRACK_RightRail ? oAside - oHalf
                                                        : oAside;
    }

    KVX::ChainageC oChainage = oOnTrack;
    if (spLayer->HasState(RailLayerC::STATE_ChainageLine)) {
        const bool bDirect = poSettings->GetItemBool(RailConfigModelC::MI_bCalcDirectChainage);
        const auto oOnLine = spLayer->ComputeChainageOnChainageCL(bDirect ? oPoint : spFoot->GetBasePt());
        // The caller gets the rail's own error code in the type of the road results.
        if (!oOnLine)
            return static_cast<KVX::ResultT>(ERR_OffChainageLine);
        oChainage = *oOnLine;
    }
    oModel.SetChainage(KVX::MVI_DefSta, oChainage);
    oModel.SetDouble(KVX::MVI_DefHosStkRef, oAside);
    oModel.SetLong(MVI_OffsetType, 0);
    oModel.SetBool(KVX::MVI_ApplyDefOff, true);
    for (const int nId : {KVX::MVI_DefSta, KVX::MVI_DefHosStkRef, KVX::MVI_ApplyDefOff})
        oModel.GetNotifier().Notify(nId);
    return KVX::KVX_OK;
}

// Finds how far the foot of a pole that stands square to the canted track lies from where a plumb
// pole would have it. False means that no correction applies, and oCorrection is then left as it
// came in; some of these returns are ordinary cases, such as a plumb pole or a level track.
bool RailSetoutMethodI::CorrectPosition(const GMP::Point3DC& oMeasured, GMP::CoordC& oCorrection)
{
    const RailConfigModelC* poSettings = GetRailConfigModel();
    RailSetoutModelC* poModel = ActiveRailModel();
    if (!VERIFY(poSettings) || !VERIFY(poModel) || !oMeasured.HasPlanPosition())
        return false;
    const TrackSettingsC oTrack = TrackSettingsC::Read(*poSettings);
    if (poSettings->GetItemInt(RailConfigModelC::MI_nReflectorHeightMode) == RailConfigModelC::RH_Vertical ||
        oTrack.nMode == RailConfigModelC::SEM_None)
        return false;
    const double dPole = KVX::SetoutModelC::GetTargetHeight();
    if (dPole == 0.0 || !oMeasured.HasHeight())
        return false;
    const RailLayerPtrC spLayer = ActiveRailLayer();
    const KVX::RoadStringlinePtrC spTrack = spLayer ? spLayer->GetTrackCentreline() : nullptr;
    if (!VERIFY(GetRailWizard()) || !VERIFY(spTrack))
        return false;

    KVX::ChainageC oStake = poModel->GetChainage(KVX::MVI_DefSta);
    // The chainage to stake tells the projection where to look; IsChainageValid has by then turned
    // the local copy into a track chainage. Without a usable one an empty value is passed.
    const ValueC oNear = oStake.IsChainageValid() && IsChainageValid(oStake) ? spTrack->GetDistance(oStake) : ValueC();
    const KSN::ProjectionPtrC spFoot = spTrack->Project(oMeasured, oNear);
    const GMP::Point3DC& oBase = spFoot->GetBasePt();
    const ValueC oTangent = spFoot->GetDirection(ALN_Horizontal);
    if (!oBase.HasPlanPosition() || !oTangent.IsValid())
        return false;
    const double dAcross = (oTangent - MAT::HALF_PI).GetDbl();

    // The rise of the right rail over the base.
    ValueC oRise;
    if (!spLayer->HasState(RailLayerC::STATE_Rails) || oTrack.nMode != RailConfigModelC::SEM_Design) {
        // Keyed cants count in this mode whether or not the design has rails. In the other mode
        // that comes here, design without rails, the rise stays empty and no correction is given.
        if (oTrack.nMode == RailConfigModelC::SEM_Entered) {
            const ValueC oCentre = oTrack.nHeightMethod != RailConfigModelC::CH_CentreLineGeometry
                                       ? poModel->GetDouble(MVI_DefHgtLowerRail)
                                       : (oBase.HasHeight() ? ValueC(oBase.GetZ()) : ValueC());
            // Only where the rails have heights, as the centre gives them.
            oRise = (oCentre + poModel->GetDouble(MVI_DefSuperElvRight)) -
                    (oCentre + poModel->GetDouble(MVI_DefSuperElvLeft));
        }
    } else {
        const GMP::LineC oNormal(oBase, dAcross, 10.0);
        // Left rail first, right rail second. A rail that is missed, or has no height, leaves its
        // place empty, and the rise comes out empty with it.
        SectionPlaceC aoRails[2];
        for (const int nRail : {RailLayerC::TRACK_LeftRail, RailLayerC::TRACK_RightRail}) {
            const KVX::RoadStringlinePtrC spRail = spLayer->GetTrackLine(nRail);
            const KVX::CrossSectionNodePtrC spNode = spRail ? spRail->Cut(oNormal) : nullptr;
            const bool bFound = spNode && spNode->GetExtStatus(ALN_Horizontal) == KSN::EXT_None &&
                                spNode->GetExtStatus(ALN_Vertical) == KSN::EXT_None;
            if (bFound)
                aoRails[nRail == RailLayerC::TRACK_LeftRail ? 0 : 1] = {spNode->GetOffset(), spNode->GetHeight()};
        }
        // Right minus left, the opposite of the cant in PlaceOnDesignRails: a positive rise means
        // that the right rail is higher.
        oRise = ReduceToBase(aoRails[1].oHeight - aoRails[0].oHeight, aoRails[1].oOffset - aoRails[0].oOffset, oTrack);
    }
    if (!oRise.IsValid() || oRise.Abs() < LEAST_TILTING_CANT || !oTrack.oBase.IsValid())
        return false;
    // A cant beyond the base tilts no pole that could stand on the rails.
    if (oRise.Abs() > oTrack.oBase.Abs())
        return false;
    // A rise of 0.150 over 1.500 tilts a pole of 2.000 by 0.1002 rad. It leans away from the
    // higher right rail, so its foot lies 2.000 x 0.1 = 0.200 to the right of its top, and 2.000 -
    // 2.000 x 0.9950 = 0.010 higher than a plumb pole would put it.
    const double dTilt = std::asin((oRise / oTrack.oBase).GetDbl());
    const double dAside = dPole * std::sin(dTilt);
    oCorrection.dX = dAside * std::cos(dAcross);
    oCorrection.dY = dAside * std::sin(dAcross);
    oCorrection.dZ = dPole - dPole * std::cos(std::abs(dTilt));
    return true;
}

void RailSetoutMethodI::AddDtmSectionEdges()
{
    using namespace KVX;
    RailSetoutModelC& oModel = GetRailModel();
    const TaskObjectWizardModelC* poWizard = GetRailWizard();
    const RailConfigModelC* poSettings = GetRailConfigModel();
    const RailLayerPtrC spLayer = ActiveRailLayer();
    const CrossSectionPtrC spSection = oModel.GetCurrentCrossSection();
    if (!VERIFY(poWizard) || !VERIFY(poSettings) || !VERIFY(spLayer) || !spSection)
        return;
    const int nMode = poSettings->GetItemInt(RailConfigModelC::MI_nSuperElevationMode);
    const int nLine = poWizard->GetSelectedRail();
    const bool bRails = spLayer->HasState(RailLayerC::STATE_Rails);
    const auto AddNode = [&](const ValueC& oAcross, const ValueC& oHeight, bool bSelected) {
        // Empty or otherwise not finite values add no node.
        if ((oAcross + oHeight).IsFinite())
            spSection->AddSectionNode(
                GMP::MakeCounted<CrossSectionNodeC>(oAcross, oHeight, bSelected ? DS_Highlighted : DS_Normal));
    };

    if (nLine == RailLayerC::TRACK_CentreLine)
        AddNode(0.0, oModel.GetDouble(MVI_ActHgtCtl), true);
    const ValueC oLeftAcross = oModel.GetDouble(MVI_OffsetLRailNoShift);
    const ValueC oRightAcross = oModel.GetDouble(MVI_OffsetRRailNoShift);
    const ValueC oLeftHeight = oModel.GetDouble(MVI_HeightLRailNoShift);
    const ValueC oRightHeight = oModel.GetDouble(MVI_HeightRRailNoShift);
    if ((oLeftAcross + oRightAcross + oLeftHeight + oRightHeight).IsFinite()) {
        // Designed rails were taken from nodes that the section already has, so for them just the
        // selected one is added, highlighted. In the other cases the rails are computed, and both
        // are drawn here and joined by an edge.
        if (!bRails || nMode != RailConfigModelC::SEM_Design) {
            AddNode(oLeftAcross, oLeftHeight, nLine == RailLayerC::TRACK_LeftRail);
            AddNode(oRightAcross, oRightHeight, nLine == RailLayerC::TRACK_RightRail);
            spSection->AddSectionEdge(GMP::MakeCounted<CrossSectionEdgeC>(
                GMP::Point3DC(oLeftAcross.GetDbl(), oLeftHeight.GetDbl()),
                GMP::Point3DC(oRightAcross.GetDbl(), oRightHeight.GetDbl()), DS_Highlighted, GUI::COLOUR_BLACK));
        } else if (nLine == RailLayerC::TRACK_LeftRail) {
            AddNode(oLeftAcross, oLeftHeight, true);
        } else if (nLine == RailLayerC::TRACK_RightRail) {
            AddNode(oRightAcross, oRightHeight, true);
        }
    }

    const ValueC oShiftAcross = oModel.GetDouble(MVI_DefShfHos);
    const ValueC oShiftUp = oModel.GetDouble(MVI_DefShfVos);
    const bool bShifted = oShiftAcross.GetOr(0.0) != 0.0 || oShiftUp.GetOr(0.0) != 0.0;
    if (bShifted) {
        // The node marks the selected line with its shift but without the keyed offset, the rise
        // and the swing. An offset of -0.6775 that contains 0.020 keyed in and no swing is drawn
        // at -0.6975.
        ValueC oAt = oModel.GetDouble(MVI_DesHosStlRef) - oModel.GetDouble(MVI_DefHosStkRef);
        if (oModel.GetBool(MVI_UsePendulum))
            oAt -= oModel.GetDouble(MVI_ActPendHzOffset);
        AddNode(oAt, oModel.GetDouble(MVI_DesHgtStlRef) - oModel.GetDouble(MVI_DefVosStkRef), true);
    }
    SetoutMethodI::AddDtmSectionEdges();
}

std::unique_ptr<KVX::SetoutDataI> RailSetoutMethodI::CreateExtraSetoutData() const
{
    return std::make_unique<RailDataC>();
}

std::unique_ptr<KVX::CogoUtilsC> RailSetoutMethodI::CreateCogoUtils() const
{
    return std::make_unique<CogoRailUtilsC>();
}

std::unique_ptr<KVX::CogoPointStorerC> RailSetoutMethodI::CreateCogoPointStorer() const
{
    return std::make_unique<CogoRailPointStorerC>();
}

StakeTrackMethodC::StakeTrackMethodC() : RailSetoutMethodI(SO_StakeTrack, std::make_unique<StakeTrackModelC>()) {}

CheckTrackMethodC::CheckTrackMethodC() : RailSetoutMethodI(SO_CheckTrack, std::make_unique<CheckTrackModelC>()) {}

RailSetoutMethodContainerC::RailSetoutMethodContainerC()
{
    VERIFY(AddSetoutMethod(std::make_unique<CheckTrackMethodC>()));
    VERIFY(AddSetoutMethod(std::make_unique<StakeTrackMethodC>()));
}

RailSetoutMethodI* ActiveRailMethod()
{
    // Null when no method is active or the active one is not a rail method.
    return dynamic_cast<RailSetoutMethodI*>(KVX::ActiveMethod());
}

StringC GetTrackLineName(int nTrackLine)
{
    switch (nTrackLine) {
    case RailLayerC::TRACK_LeftRail: return V_KVL_LEFT_RAIL_TOK;
    case RailLayerC::TRACK_CentreLine: return V_KVL_TRACK_CL_TOK;
    case RailLayerC::TRACK_RightRail: return V_KVL_RIGHT_RAIL_TOK;
    // Other numbers give an empty name instead of a failure; ComputeTrackValues stores it as it
    // comes.
    default: return {};
    }
}

StakeMenuConfigC::StakeMenuConfigC()
{
    AddItem({SO_StakeTrack, L_KVL_STAKE_TRACK_TOK});
}

CheckMenuConfigC::CheckMenuConfigC()
{
    AddItem({SO_CheckTrack, L_KVL_CHECK_TRACK_TOK});
}

StakeTrackExtraMenuConfigC::StakeTrackExtraMenuConfigC()
{
    // A menu id is CMD_ID_DO_NOTHING plus the number of the extra. Of these three, checking offers
    // the DTM heights alone and adds the second rail head.
    for (const KVX::ExtraT eExtra : {KVX::EXTRA_DtmHeights, KVX::EXTRA_EqualiseChainage, KVX::EXTRA_IndividualPoint})
        AddItem({KVX::CMD_ID_DO_NOTHING + eExtra});
}

CheckTrackExtraMenuConfigC::CheckTrackExtraMenuConfigC()
{
    AddItem({KVX::CMD_ID_DO_NOTHING + KVX::EXTRA_DtmHeights});
    AddItem({CMD_ID_MEASURE_2ND_PT_SUPERELEV});
}

void Measure2ndPtSuperElev()
{
    RailSetoutModelC* poModel = ActiveRailModel();
    if (!VERIFY(poModel))
        return;
    // The flag goes up before the recompute, because SetMeasuredCant would otherwise take the
    // position as a first head again. As long as the position is still the one just kept, the two
    // heads coincide and the cant stays empty; a position on the other head then gives it.
    poModel->SetSecondPointFlag(true);
    if (KVX::SetoutMethodI* poMethod = KVX::ActiveMethod(); VERIFY(poMethod))
        poMethod->ExecuteCommand(KVX::SMC_Recompute);
}

} // namespace KVL
