/*
 * Computes what the tunnel setout methods show and stake: the design point at a chainage, and the
 * place of a measured point against the tunnel profile. ComputeDesignPoint goes from chainage to
 * axis point, section, offsets and shifts to coordinates. For a measurement, CheckWorkingCorridor
 * stores chainage and centre height, ComputeMeasuredPoint derives the differences, and
 * ComputeProfileValues compares the point with the profile. The steps pass their results on
 * through items of the setout model, so their order matters. The face method adds guidance angles
 * for the drilling jumbo, which last as long as the design point they were computed for.
 */
#include "KVT_SetoutMethod.hpp"

#include "Config/KVX_InfoPageConfig.hpp"
#include "Config/KVX_MenuConfig.hpp"
#include "GMP_Line.hpp"
#include "GUI_Message.hpp"
#include "KVT_Ids.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_Rotation.hpp"
#include "KVT_Scan.hpp"
#include "KVT_SetoutModel.hpp"
#include "KVT_Texts.hpp"
#include "KVT_TunnelCalc.hpp"
#include "KVT_TunnelConfigModel.hpp"
#include "KVT_TunnelLayer.hpp"
#include "KVX_Active.hpp"
#include "KVX_Build.hpp"
#include "KVX_Routines.hpp"
#include "KVX_TpsInformation.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVT {
namespace {

using KSN::ALN_Horizontal;
using KSN::ALN_Vertical;
using namespace KVX; // the road's items

constexpr double SECTION_LINE_LENGTH = 1000.0;
constexpr double JUMBO_LINE_LENGTH = 100.0;
/// What a measured point gives against the profile.
constexpr std::initializer_list<int> PROFILE_ITEMS = {MVI_ActProfileOffset, MVI_ActDistAlongProfile,
                                                      MVI_ActDistFromTop,   MVI_ActPercentAlongElement,
                                                      MVI_ActTunnelElement, MVI_DefProfilePoint};

/// Only staking guides the jumbo, so only its model holds these values.
bool IsJumboItem(int nId)
{
    return nId == MVI_GuidanceJumboAlpha || nId == MVI_GuidanceJumboBeta;
}

/// The values that a tunnel method offers on its info page, and those that it shows at first.
class TunnelInfoPageConfigC : public InfoPageConfigC {
public:
    // Registers the items that can be chosen, then the default lines, and calls LoadInfoMask last,
    // when both are in place.
    TunnelInfoPageConfigC(int nMethodId, const UTL::TextC& oTitle, std::initializer_list<int> anDefaults)
        : InfoPageConfigC(nMethodId, oTitle)
    {
        // The road's values first, then the tunnel's.
        for (const int nId : ROAD_INFO_VALUES)
            VERIFY(AddInfoMaskItem(nId));
        // The spacers are the platform's, under its own texts.
        VERIFY(AddInfoMaskItem(QAF::SMC_TYP_LineSpaceHalf, 0));
        VERIFY(AddInfoMaskItem(QAF::SMC_TYP_LineSpaceFull, 0));
        for (const auto& [nId, oText] : GetTunnelLines())
            if (nMethodId != SO_CheckProfile || !IsJumboItem(nId))
                VERIFY(AddInfoMaskItem(nId, ROAD_TEXTS, oText));
        std::vector<int> anLines(anDefaults);
        // Brings the list to exactly LINE_COUNT entries: a short list is filled up with half-line
        // spacers and a longer one would lose its tail.
        anLines.resize(LINE_COUNT, QAF::SMC_TYP_LineSpaceHalf);
        for (std::size_t nLine = 0; nLine < LINE_COUNT; ++nLine)
            VERIFY(SetDfltInfoLineId(nLine, anLines[nLine]));
        LoadInfoMask();
    }
};

// The table is built on the first call and lives until the program ends, so the reference that
// GetTunnelLines hands out stays valid.
const std::vector<std::pair<int, UTL::TextC>>& TunnelLinesTable()
{
    static const std::vector<std::pair<int, UTL::TextC>> LINES = {
        {MVI_ActProfileOffset, P_KVT_ACT_PROFILE_OFFSET_TOK},
        {MVI_ActTunnelElement, P_KVT_ACT_TUNNEL_ELEMENT_TOK},
        {MVI_ActPercentAlongElement, P_KVT_ACT_PERCENT_ALONG_ELEMENT_TOK},
        {MVI_ActDistAlongProfile, P_KVT_ACT_DIST_ALONG_PROFILE_TOK},
        {MVI_ActDistFromTop, P_KVT_ACT_DIST_FROM_TOP_TOK},
        {MVI_ActHosRotPntCtl, P_KVT_ACT_HOS_ROT_TOK},
        {MVI_ActVosRotPntCtl, P_KVT_ACT_VOS_ROT_TOK},
        {MVI_GuidanceJumboAlpha, P_KVT_JUMBO_ALPHA_TOK},
        {MVI_GuidanceJumboBeta, P_KVT_JUMBO_BETA_TOK},
    };
    return LINES;
}

// Gives null if the method works on a model of another kind; callers check it with VERIFY.
TunnelSetoutModelC* GetTunnelModel(const SetoutMethodI& oMethod)
{
    return dynamic_cast<TunnelSetoutModelC*>(oMethod.GetSetoutModel());
}

TunnelObjectWizardModelC* GetTunnelWizard()
{
    return dynamic_cast<TunnelObjectWizardModelC*>(&ActiveWizard());
}

const TunnelConfigModelC* GetTunnelSettings()
{
    return dynamic_cast<const TunnelConfigModelC*>(&ActiveSettings());
}

/// The point at an offset to the right of a direction.
GMP::Point3DC Beside(const GMP::Point3DC& oBase, double dDirection, double dOffset)
{
    // Directions count counter-clockwise from the X axis, so a quarter turn less points to the
    // right. With direction 0 and offset 2 the point moves by -2 in Y; a negative offset lies to
    // the left. The height is passed on unchanged.
    return {oBase.GetX() + dOffset * std::cos(dDirection - MAT::HALF_PI),
            oBase.GetY() + dOffset * std::sin(dDirection - MAT::HALF_PI), oBase.GetZ()};
}

/// Staking the face by the drilling pattern, with the design point at the chainage to stake: the jumbo's own point.
bool IsJumboDesignPointUsed(int nMethod)
{
    const TunnelObjectWizardModelC* poWizard = GetTunnelWizard();
    const TunnelConfigModelC* poSettings = GetTunnelSettings();
    // The method is tested first, so the other methods do not trip VERIFY when there is no tunnel
    // wizard or tunnel configuration.
    return nMethod == SO_StakeFace && VERIFY(poWizard) && VERIFY(poSettings) &&
           poSettings->GetItemInt(TunnelConfigModelC::MI_nJumboGuidanceType) ==
               TunnelConfigModelC::JQ_DrillingPattern &&
           poWizard->IsJumboGuidanceApplied() && poWizard->GetJumboChoice();
}

void ShowTunnelMessage(int nNumber, const StringC& strText)
{
    GUI::ShowMessage(GUI::MK_Warning, nNumber, strText);
}

} // namespace

const std::vector<std::pair<int, UTL::TextC>>& GetTunnelLines()
{
    return TunnelLinesTable();
}

// Picks the info lines shown at first by method: staking the face starts with the jumbo angles,
// checking a profile with the place on the profile. Any other method id, such as SO_StakeProfile,
// gets the last list.
TunnelSetoutMethodI::TunnelSetoutMethodI(int nMethodId, const UTL::TextC& oTitle, SetoutModelC* poModel)
    : RoadSetoutMethodI(nMethodId, poModel)
{
    if (nMethodId == SO_StakeFace)
        SetInfoPageConfig(std::make_unique<TunnelInfoPageConfigC>(
            nMethodId, oTitle,
            std::initializer_list<int>{MVI_ActSta, MVI_DelSta, MVI_DelHosPntStk, MVI_DelVosPntStk,
                                       MVI_GuidanceJumboAlpha, MVI_GuidanceJumboBeta, MVI_DefEst, MVI_DefNor,
                                       MVI_DefHgt}));
    else if (nMethodId == SO_CheckProfile)
        SetInfoPageConfig(std::make_unique<TunnelInfoPageConfigC>(
            nMethodId, oTitle,
            std::initializer_list<int>{MVI_ActSta, MVI_ActProfileOffset, MVI_ActTunnelElement,
                                       MVI_ActPercentAlongElement, MVI_ActDistAlongProfile, MVI_ActDistFromTop,
                                       MVI_ActHosPntCtl, MVI_ActVosPntCtl}));
    else
        SetInfoPageConfig(std::make_unique<TunnelInfoPageConfigC>(
            nMethodId, oTitle,
            std::initializer_list<int>{MVI_ActSta, MVI_DelSta, MVI_DelHosPntStk, MVI_DelVosPntStk, MVI_ActProfileOffset,
                                       MVI_ActDistFromTop, MVI_DefEst, MVI_DefNor, MVI_DefHgt}));
}

// Without tunnel settings the type is -1. ComputeProfileValues refuses a type that is neither
// vertical nor perpendicular.
int TunnelSetoutMethodI::GetProfileType()
{
    const TunnelConfigModelC* poSettings = GetTunnelSettings();
    return VERIFY(poSettings) ? poSettings->GetItemInt(TunnelConfigModelC::MI_nTunnelProfileType) : -1;
}

// The pointer carries no ownership and is null when the selected layer is not a tunnel layer.
TunnelLayerC* TunnelSetoutMethodI::GetTunnelLayer()
{
    return dynamic_cast<TunnelLayerC*>(ActiveWizard().GetSelectedLayer().get());
}

// ComputeDesignOffsets adds this shift to the profile offset and MeasureAgainstProfile takes it
// off again, so both refer to the same shifted profile. No applied shift gives 0.0, and so does a
// method other than SHIFT_Constant, after VERIFY.
double TunnelSetoutMethodI::GetConstantShift() const
{
    const TunnelObjectWizardModelC* poWizard = GetTunnelWizard();
    if (!VERIFY(poWizard) || !poWizard->IsShiftApplied())
        return 0.0;
    if (poWizard->GetShiftMethod() == TunnelTaskDataC::SHIFT_Constant)
        return poWizard->GetShiftValue();
    VERIFY(false);
    return 0.0;
}

// On the clear command the profile items are emptied before the plot is updated. UpdateProfilePlot
// then finds no foot point and draws no new line from stale values. The command goes on to the
// road's method in either case.
void TunnelSetoutMethodI::ExecuteCommand(int nCommand)
{
    if (nCommand == KVX::SMC_ClearCentrelineItems) {
        SetoutModelC& oModel = *GetSetoutModel();
        oModel.SetItemsEmpty(PROFILE_ITEMS);
        oModel.SetItemsEmpty({MVI_ActProfileRotation, MVI_ActHosRotPntCtl, MVI_ActVosRotPntCtl});
        // The line from the point to its foot and the element it was on go from the plot with them.
        if (const CrossSectionPtrC spSection = oModel.GetCurrentCrossSection())
            spSection->ClearSectionEdges();
        UpdateProfilePlot();
    }
    RoadSetoutMethodI::ExecuteCommand(nCommand);
}

KVX::ResultT TunnelSetoutMethodI::ComputeDesignPoint(bool bNewChainage)
{
    // The detailed status is kept in the member, because the result type tells the caller no more
    // than success or no result.
    m_nDesignStatus = ComputeDesign(bNewChainage);
    return m_nDesignStatus == TS_OK ? KVX_OK : KVX_NoResult;
}

// Takes the chainage to stake from MVI_DefSta and leaves the design point in MVI_DefEst,
// MVI_DefNor and MVI_DefHgt. Offsets come from the profile or from what is already in the model,
// shifts are added, and a perpendicular profile also moves the point along the axis. The jumbo's
// point, where used, replaces the result at the end.
int TunnelSetoutMethodI::ComputeDesign(bool bNewChainage)
{
    TunnelSetoutModelC* poModel = GetTunnelModel(*this);
    TunnelLayerC* poLayer = GetTunnelLayer();
    const RoadStringlinePtrC spAxis = ActiveCentreline();
    if (!VERIFY(poModel) || !VERIFY(poLayer) || !VERIFY(spAxis))
        return TS_Failed;
    if (bNewChainage)
        ClearCachedValues();

    const ChainageC oChainage = poModel->GetChainage(MVI_DefSta);
    ValueC oAlong = oChainage.IsChainageValid() ? spAxis->GetDistance(oChainage) : ValueC();
    KSN::ProjectionPtrC spOnAxis = oAlong.IsValid() ? spAxis->Evaluate(oAlong) : nullptr;
    if (!spOnAxis || !spOnAxis->GetBasePt().HasPlanPosition()) {
        // Emptied so that the design point of an earlier chainage does not stay on display.
        poModel->SetItemsEmpty({MVI_DefEst, MVI_DefNor, MVI_DefHgt});
        return TS_NoDesignPosition;
    }
    poModel->SetDouble(MVI_DefTngDir, spOnAxis->GetDirection(ALN_Horizontal));
    const ValueC oDirection = poModel->GetDouble(MVI_DefTngDir);
    if (!oDirection.IsValid())
        return TS_Failed;
    // The section line starts on the axis and runs off to the right, square to the tangent in
    // plan.
    const GMP::LineC oSectionLine(spOnAxis->GetBasePt(), oDirection.GetDbl() - MAT::HALF_PI, SECTION_LINE_LENGTH);
    if (!oSectionLine.IsValid())
        return TS_Failed;

    // This is a reference to the model's own section, which is filled in place. The rotation has
    // to be stored before ComputeDesignOffsets runs, since that method reads it back from
    // MVI_DefProfileRotation.
    KSN::SectionC& oSection = *poModel->GetCrossSection();
    ValueC oRotation;
    poLayer->ComputeSetoutSection(oSectionLine, oChainage, oSection, oRotation);
    poModel->SetDouble(MVI_DefProfileRotation, oRotation);

    const int nMethod = GetMethodId();
    if ((nMethod == SO_StakeFace || nMethod == SO_StakeProfile) &&
        ComputeDesignOffsets(oChainage, &oSection) != TS_OK) {
        // With no usable place on the profile the point falls back to the axis, moved by the
        // shifts alone.
        poModel->SetDouble(MVI_DefHosStkRef, 0.0);
        poModel->SetDouble(MVI_DefVosStkRef, 0.0);
    }

    // In a profile square to the grade, a point above the axis does not stand over its own
    // chainage. The distance is moved by the lean of the profile, and the base point and tangent
    // are taken again at the new place. A zero or empty vertical offset leaves the distance as it
    // was.
    if (GetProfileType() == TunnelConfigModelC::TP_Perpendicular) {
        ValueC oShift;
        if (ComputeChainageShiftPerp(oChainage, poModel->GetDouble(MVI_DefVosStkRef), oShift))
            oAlong += oShift;
        spOnAxis = spAxis->Evaluate(oAlong);
        if (!spOnAxis || !spOnAxis->GetBasePt().HasPlanPosition())
            return TS_NoDesignPosition;
        poModel->SetDouble(MVI_DefTngDir, spOnAxis->GetDirection(ALN_Horizontal));
    }

    // Comes before MVI_DefShfHos and MVI_DefShfVos are read below; if it fails there is no design
    // position.
    if (!ComputeShiftAtChainage(oChainage)) {
        ShowMessageOnce(false);
        return TS_NoDesignPosition;
    }
    const GMP::Point3DC oBase = spOnAxis->GetBasePt();
    const ValueC oAcross = poModel->GetDouble(MVI_DefHosStkRef) + poModel->GetDouble(MVI_DefShfHos);
    // If the sum of offset and shift is empty, the point lies on the axis.
    const GMP::Point3DC oDesign = Beside(oBase, poModel->GetDouble(MVI_DefTngDir).GetDbl(), oAcross.GetOr(0.0));
    poModel->SetDouble(MVI_DefEst, oDesign.GetX());
    poModel->SetDouble(MVI_DefNor, oDesign.GetY());

    ValueC oUp = poModel->GetDouble(MVI_DefShfVos) + poModel->GetDouble(MVI_DefVosStkRef);
    // The base point has already moved along the grade, so the height to add is the square offset
    // divided by the cosine of the grade. At a grade angle of 0.1 rad an offset of 5 becomes about
    // 5.025.
    if (GetProfileType() == TunnelConfigModelC::TP_Perpendicular) {
        ValueC oVertical;
        if (VERIFY(ConvertHgtDiffPerpToHgtDiffVertical(oChainage, oUp, oVertical)))
            oUp = oVertical;
    }
    // An axis without height gives an empty design height, not one counted from zero.
    poModel->SetDouble(MVI_DefHgt, oBase.HasHeight() ? oBase.GetZ() + oUp.GetOr(0.0) : ValueC());
    // Must follow the three lines that set the coordinates: the jumbo's point is built from this
    // design point and then overwrites it.
    if (IsJumboDesignPointUsed(nMethod))
        ApplyJumboDesignPoint(*spAxis, oAlong);
    // Announced once at the end, so listeners do not see the point before the jumbo has replaced
    // it.
    Announce({MVI_DefEst, MVI_DefNor, MVI_DefHgt});
    return TS_OK;
}

// If the jumbo's point cannot be computed, the ordinary design point stays. MVI_DefJumboOffset is
// emptied first, because ComputeMeasuredPoint takes a valid value there as the sign that the
// jumbo's point is in use.
void TunnelSetoutMethodI::ApplyJumboDesignPoint(const KVX::RoadStringlineC& oAxis, const ValueC& oAlong)
{
    SetoutModelC& oModel = *GetSetoutModel();
    oModel.SetItemsEmpty({MVI_DefJumboOffset});
    GMP::Point3DC oJumbo;
    if (!ComputeJumboDesignPoint(oJumbo))
        return;
    oModel.SetDouble(MVI_DefEst, oJumbo.GetX());
    oModel.SetDouble(MVI_DefNor, oJumbo.GetY());
    oModel.SetDouble(MVI_DefHgt, oJumbo.GetZ());
    // Of several feet on the axis, the one nearest the chainage to stake.
    const KSN::ProjectionPtrC spFoot = oAxis.Project(oJumbo, oAlong);
    const ValueC oOffset = spFoot ? spFoot->GetOffset(ALN_Horizontal) : ValueC();
    // A foot may be missing without complaint when the axis is used without its extensions, as the
    // point can then lie past its end.
    VERIFY(!oAxis.AreExtensionsUsed() || oOffset.IsValid());
    if (oOffset.IsValid())
        oModel.SetDouble(MVI_DefJumboOffset, oOffset);
}

// Starts at the design point and goes along the drilling direction as far as the measured point is
// from the design point in plan. It needs the chainages of the station and the measured point, and
// both points with height; if one is missing it returns false and leaves oPoint alone.
bool TunnelSetoutMethodI::ComputeJumboDesignPoint(GMP::Point3DC& oPoint) const
{
    const SetoutModelC* poModel = GetSetoutModel();
    const RoadStringlinePtrC spAxis = ActiveCentreline();
    if (!VERIFY(poModel) || !VERIFY(GetTunnelWizard()) || !VERIFY(GetTunnelLayer()) || !VERIFY(spAxis))
        return false;
    const SetoutModelC& oModel = *poModel;
    const ChainageC oFace = oModel.GetChainage(MVI_StationChainage);
    const ChainageC oMeasuredSta = oModel.GetChainage(MVI_ActSta);
    const ValueC oFaceAlong = oFace.IsChainageValid() ? spAxis->GetDistance(oFace) : ValueC();
    const ValueC oMeasuredAlong = oMeasuredSta.IsChainageValid() ? spAxis->GetDistance(oMeasuredSta) : ValueC();
    if (!oFaceAlong.IsValid() || !oMeasuredAlong.IsValid())
        return false;
    const GMP::Point3DC oMeasured = oModel.GetPoint(MVI_ActPnt);
    const GMP::Point3DC oDesign = oModel.GetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt);
    if (!oMeasured.HasPlanPosition() || !oMeasured.HasHeight() || !oDesign.HasPlanPosition() || !oDesign.HasHeight())
        return false;

    const ValueC oTangent = oModel.GetDouble(MVI_DefTngDir);
    if (!VERIFY(oTangent.IsValid()))
        return false;
    // Behind the face the jumbo drills back along the axis; the angles of the offsets page turn it from there.
    double dJumboHzAngle = oTangent.GetDbl();
    // With the face at 100 and the measured point at 95 the direction is turned by half a circle;
    // at 105 it stays along the tangent.
    if (oMeasuredAlong.GetDbl() < oFaceAlong.GetDbl())
        dJumboHzAngle += MAT::PI;
    const bool bCorrections = oModel.GetBool(MVI_ApplyDefOff);
    // Subtracted, because this direction counts counter-clockwise. CalcDrillingPatternValues adds
    // the same angle, as it works with clockwise instrument directions.
    if (bCorrections)
        dJumboHzAngle -= oModel.GetDouble(MVI_DefJumboHzAngle).GetOr(0.0);
    dJumboHzAngle = MAT::WrapAngle(dJumboHzAngle);
    const GMP::LineC oJumboHzLine(oDesign, dJumboHzAngle, JUMBO_LINE_LENGTH);
    if (!VERIFY(oJumboHzLine.IsValid()))
        return false;

    double dBearing = UNDEFINED;
    double dDistance = UNDEFINED;
    // Only the distance is used further on; the bearing is a by-product of the call.
    GetDirectionAndDistance(oMeasured.GetX(), oMeasured.GetY(), oDesign.GetX(), oDesign.GetY(), dBearing, dDistance);
    GMP::Point3DC oAlongLine;
    if (!UTL::IsFinite(dDistance) ||
        oJumboHzLine.ComputePointAlongCurve(dDistance, 0.0, oAlongLine, GMP::SegmentC::eProjAlongCurve,
                                            GMP::SegmentC::eExtendEmbedded) != GMP::GMP_OK)
        return false;
    double dRise = 0.0;
    const double dVtAngle = oModel.GetDouble(MVI_DefJumboVtAngle).GetOr(0.0);
    // The tangent grows without limit towards a quarter turn, so steeper angles leave the rise at
    // zero. An angle of 0.1 rad over a distance of 3 raises the point by about 0.30.
    if (bCorrections && std::abs(dVtAngle) < MAT::HALF_PI)
        dRise = std::tan(dVtAngle) * dDistance;
    oPoint = GMP::Point3DC(oAlongLine.GetX(), oAlongLine.GetY(), oDesign.GetZ() + dRise);
    return true;
}

// Turns a place on the profile, given by distance along it, by element and percentage or by
// distance from the top, into the across and up offsets MVI_DefHosStkRef and MVI_DefVosStkRef. In
// any other point mode those items already hold the offsets, and TS_OK is returned without
// touching them.
int TunnelSetoutMethodI::ComputeDesignOffsets(const ChainageC& oChainage, const KSN::SectionC* poSection)
{
    SetoutModelC& oModel = *GetSetoutModel();
    if (!VERIFY(oChainage.IsChainageValid() && poSection))
        return TS_Failed;
    const int nMode = oModel.GetLong(MVI_DefPointMode);
    if (nMode != OT_DistAlongProfile && nMode != OT_ElementAndPercent && nMode != OT_DistFromTop)
        return TS_OK;

    // The offsets of a place on the profile always apply.
    oModel.SetBool(MVI_ApplyDefOff, true);
    // Runs at most twice. Every input is read inside the loop because ShowComputationError may
    // have corrected it in the model. On a profile 12.5 long, an entered distance of 15 brings a
    // message, is set to 12.5 and is then computed in the second round.
    for (int nAttempt = 0;; ++nAttempt) {
        const TunnelCalcC oCalc(oModel.GetDouble(MVI_DefProfileRotation));
        const double dOffset = oModel.GetDouble(MVI_DefProfileOffset).GetOr(0.0) + GetConstantShift();
        double dX = UNDEFINED;
        double dH = UNDEFINED;
        int nStatus = TS_OK;
        if (nMode == OT_DistAlongProfile) {
            nStatus = oCalc.ComputeByDistanceAlongProfile(
                *poSection, oModel.GetDouble(MVI_DefDistAlongProfile).GetOr(0.0), dOffset, dX, dH);
        } else if (nMode == OT_DistFromTop) {
            nStatus = oCalc.ComputeByDistanceFromTop(*poSection, oModel.GetDouble(MVI_DefDistFromTop).GetOr(0.0),
                                                     dOffset, dX, dH);
        } else {
            // The index is unsigned: element 0 lies beyond the last as well.
            const auto iElement = static_cast<std::size_t>(oModel.GetLong(MVI_DefTunnelElement) - 1);
            // The model holds a fraction and the calculation wants a percentage: 0.25 is passed as
            // 25.
            nStatus = oCalc.ComputeByElement(
                *poSection, iElement, oModel.GetDouble(MVI_DefPercentAlongElement).GetOr(0.0) * 100.0, dOffset, dX, dH);
        }
        if (nStatus == TS_OK) {
            oModel.SetDouble(MVI_DefHosStkRef, dX);
            oModel.SetDouble(MVI_DefVosStkRef, dH);
            return TS_OK;
        }
        // Lets ComputeProfileValues show its next section error again, as it falls silent after
        // one message.
        m_bShowError = true;
        // A value out of range is put back into it, and the point then lies there.
        if (!ShowComputationError(nStatus, poSection) && nAttempt == 0 &&
            (nStatus == TS_NoDesignPoint || nStatus == TS_ElementBeyondLast || nStatus == TS_BeyondTop))
            continue;
        return nStatus;
    }
}

// Tells the user what went wrong and, for a value out of range, writes the nearest allowed one
// into the model and notifies its listeners. Returns true for TS_OK alone, which is why callers
// can test it with a plain negation.
bool TunnelSetoutMethodI::ShowComputationError(int nStatus, const KSN::SectionC* poSection)
{
    SetoutModelC& oModel = *GetSetoutModel();
    const std::vector<GMP::SegmentPtrC> aspElements =
        poSection ? TunnelCalcC::GetElements(*poSection) : std::vector<GMP::SegmentPtrC>();
    switch (nStatus) {
    case TS_OK: return true;
    case TS_NoProfile:
    case TS_ElementUnreadable:
    case TS_ProfileUnusable: ShowTunnelMessage(MSG_KVT_NO_PROFILE, M_KVT_NO_PROFILE_TOK); break;
    case TS_NoDesignPoint: {
        // A negative distance goes to the start and one that is too long goes to the end: on a
        // length of 12.5, -2 becomes 0 and 15 becomes 12.5. Without elements the limit is 0.
        const double dMax = aspElements.empty() || oModel.GetDouble(MVI_DefDistAlongProfile).GetOr(0.0) < 0.0
                                ? 0.0
                                : TunnelCalcC::GetLength(aspElements);
        ShowTunnelMessage(MSG_KVT_DIST_ALONG_RANGE,
                          UTL::Format(M_KVT_DIST_ALONG_RANGE_TOK, UTL::Format("%0.3lf", dMax)));
        oModel.SetDouble(MVI_DefDistAlongProfile, dMax);
        oModel.GetNotifier().Notify(MVI_DefDistAlongProfile);
        break;
    }
    case TS_ElementBeyondLast: {
        const int nCount = static_cast<int>(aspElements.size());
        ShowTunnelMessage(MSG_KVT_ELEMENT_RANGE, UTL::Format(M_KVT_ELEMENT_RANGE_TOK, nCount));
        // Elements count from 1, so the number is kept at 1 or more even for a profile without
        // elements. With 6 elements an entry of 9 becomes 6, and so does an entry of 0.
        oModel.SetLong(MVI_DefTunnelElement, std::max(nCount, 1));
        oModel.GetNotifier().Notify(MVI_DefTunnelElement);
        break;
    }
    case TS_ElementCountsDiffer: ShowTunnelMessage(MSG_KVT_ELEMENT_COUNTS, M_KVT_ELEMENT_COUNTS_TOK); break;
    case TS_NoTop: ShowTunnelMessage(MSG_KVT_NO_TOP, M_KVT_NO_TOP_TOK); break;
    case TS_BeyondTop: {
        double dMax = 0.0;
        if (!aspElements.empty()) {
            const TunnelCalcC oCalc(oModel.GetDouble(MVI_DefProfileRotation));
            // The call inside VERIFY also fills dMax, the limit shown and stored below. The top
            // depends on the rotation, so the design rotation is used here as in
            // ComputeDesignOffsets.
            VERIFY(
                oCalc.IsDistanceFromTopOutOfRange(*poSection, oModel.GetDouble(MVI_DefDistFromTop).GetOr(0.0), dMax));
        }
        ShowTunnelMessage(MSG_KVT_FROM_TOP_RANGE, UTL::Format(M_KVT_FROM_TOP_RANGE_TOK, UTL::Format("%0.3lf", dMax)));
        oModel.SetDouble(MVI_DefDistFromTop, dMax);
        oModel.GetNotifier().Notify(MVI_DefDistFromTop);
        break;
    }
    // Other statuses, such as TS_Failed, bring no message but still count as errors.
    default: break;
    }
    return false;
}

// The road's check runs first, and the values of a perpendicular profile are then written over
// MVI_ActSta and MVI_DelSta. ComputeMeasuredPoint reads the centre height stored here, so this has
// to run before it for the same point.
void TunnelSetoutMethodI::CheckWorkingCorridor(const KSN::Project3DResultC& oFoot)
{
    RoadSetoutMethodI::CheckWorkingCorridor(oFoot);
    SetoutModelC& oModel = *GetSetoutModel();
    const RoadStringlinePtrC spAxis = ActiveCentreline();
    // A profile square to the grade passes through the point's foot square to the axis, not the one below it.
    const bool bSquare = GetProfileType() == TunnelConfigModelC::TP_Perpendicular;
    const KSN::BasisE eBasis = bSquare ? KSN::BAS_Perp : KSN::BAS_Plumb;
    const ValueC oAlong = oFoot.GetDistance2D(eBasis);
    const ChainageC oChainage = spAxis && oAlong.IsValid() ? spAxis->GetChainage(oAlong) : ChainageC();
    oModel.SetChainage(MVI_ActProfileChainage, oChainage);
    if (bSquare && spAxis) {
        oModel.SetChainage(MVI_ActSta, oChainage);
        const ChainageC oStake = oModel.GetChainage(MVI_DefSta);
        // Counted as stake minus measured along the axis: 120 to stake and 117.5 measured gives
        // 2.5 still to go.
        oModel.SetDouble(MVI_DelSta, oStake.IsChainageValid() ? spAxis->GetDistance(oStake) - oAlong : ValueC());
    }
    const GMP::Point3DC& oBase = oFoot.GetBasePt(eBasis);
    oModel.SetDouble(MVI_ActProfileCentreHgt, oBase.HasHeight() ? ValueC(oBase.GetZ()) : ValueC());
}

// Fills the design, difference and height-to-go items for a measured point. Later lines read back
// what earlier ones stored, so they cannot be reordered freely. The comparison with the profile
// comes last.
void TunnelSetoutMethodI::ComputeMeasuredPoint()
{
    SetoutModelC& oModel = *GetSetoutModel();
    const RoadStringlinePtrC spAxis = ActiveCentreline();
    if (!VERIFY(spAxis))
        return;

    // Both stay empty if the axis has no node in the section, so no offset of another point is
    // used in their place.
    ValueC h;
    ValueC v;
    if (const CrossSectionNodePtrC spNode = FindNode(spAxis)) {
        h = spNode->GetOffset();
        v = spNode->GetHeight();
    }
    // A perpendicular profile is centred on the foot square to the axis, so its height comes from
    // CheckWorkingCorridor and not from the node.
    if (GetProfileType() == TunnelConfigModelC::TP_Perpendicular)
        v = oModel.GetDouble(MVI_ActProfileCentreHgt);

    // The reference is the axis moved by the shifts; the design offsets are added to it further
    // down.
    oModel.SetDouble(MVI_DesHosStlRef, h + oModel.GetDouble(MVI_DefShfHos));
    oModel.SetDouble(MVI_DesHgtStlRef, v + oModel.GetDouble(MVI_DefShfVos));
    oModel.SetDouble(MVI_DesHgt, oModel.GetDouble(MVI_DesHgtStlRef));

    // The jumbo's own point lies off the design offsets, across by its own.
    const bool bJumbo = IsJumboDesignPointUsed(GetMethodId()) && oModel.GetChainage(MVI_DefSta).IsChainageValid() &&
                        oModel.GetDouble(MVI_DefJumboOffset).IsValid();
    const ValueC oDesignAcross = oModel.GetDouble(bJumbo ? int(MVI_DefJumboOffset) : int(MVI_DefHosStkRef));
    const ValueC oDesignUp = oModel.GetDouble(MVI_DefVosStkRef);
    const ValueC oCentreHeight = oModel.GetDouble(MVI_ActHgtCtl);
    oModel.SetDouble(MVI_DesHosPntCtl, oModel.GetDouble(MVI_DesHosStlRef) + oDesignAcross);
    // Heights become differences from the centre here: a reference at 100, an offset of 2 and a
    // centre at 100 give 2.
    oModel.SetDouble(MVI_DesVosPntCtl, oModel.GetDouble(MVI_DesHgt) + oDesignUp - oCentreHeight);
    oModel.SetDouble(MVI_DesVosStlRef, oModel.GetDouble(MVI_DesHgtStlRef) - oCentreHeight);
    // This item is design minus actual and the next one is actual minus design. With 3.0 designed
    // and 2.8 measured they are 0.2 and -0.2.
    oModel.SetDouble(MVI_DelHosPntStk, oModel.GetDouble(MVI_DesHosPntCtl) - oModel.GetDouble(MVI_ActHosPntCtl));
    oModel.SetDouble(MVI_StlActHosPntRef, oModel.GetDouble(MVI_ActHosPntCtl) - oModel.GetDouble(MVI_DesHosPntCtl));
    oModel.SetDouble(MVI_StlActVosPntRef,
                     oModel.GetDouble(MVI_ActHgt) - oModel.GetDouble(MVI_DesHgtStlRef) - oDesignUp);

    // A height entered by hand comes first, then that of the design point. With no chainage to
    // stake or no design height, the reference height at the measured point plus the up offset is
    // used.
    ValueC oToGo;
    if (oModel.GetBool(MVI_DefUseManualHeight))
        oToGo = oModel.GetDouble(MVI_DefManualHeight) - oModel.GetDouble(MVI_ActHgt);
    else if (oModel.GetChainage(MVI_DefSta).IsChainageValid() && oModel.GetDouble(MVI_DefHgt).IsValid())
        oToGo = oModel.GetDouble(MVI_DefHgt) - oModel.GetDouble(MVI_ActHgt);
    else
        oToGo = oModel.GetDouble(MVI_DesHgt) + oDesignUp - oModel.GetDouble(MVI_ActHgt);
    oModel.SetHeightToGo(oToGo);

    GMP::Point3DC oDesignInPlan;
    const ValueC oAcross = oModel.GetDouble(MVI_DesHosStlRef);
    const GMP::LineC oOffsetLine = oModel.GetLine(MVI_OffDirLin);
    if (oAcross.IsValid() && oOffsetLine.IsValid())
        VERIFY(oOffsetLine.ComputePointAlongCurve(oAcross.GetDbl(), 0.0, oDesignInPlan, GMP::SegmentC::eProjAlongCurve,
                                                  GMP::SegmentC::eExtendEmbedded) == GMP::GMP_OK);
    // If the offset or the line is missing, the point was never set, and its unset coordinates go
    // into the model in place of those of an earlier point.
    oModel.SetDouble(MVI_DesEst, oDesignInPlan.GetX());
    oModel.SetDouble(MVI_DesNor, oDesignInPlan.GetY());

    ComputeProfileValues();
}

// Compares the measured point with the profile. A layer without profiles, a section without a
// usable profile and a point without offsets all return TS_OK: there is nothing to compare, and
// the measurement itself has not failed. In the last two cases the profile items are emptied.
int TunnelSetoutMethodI::ComputeProfileValues()
{
    SetoutModelC& oModel = *GetSetoutModel();
    TunnelObjectWizardModelC* poWizard = GetTunnelWizard();
    if (!VERIFY(poWizard) || !poWizard->IsTunnelLayerWithProfiles())
        return TS_OK;
    const CrossSectionPtrC spSection = oModel.GetCurrentCrossSection();
    TunnelLayerC* poLayer = GetTunnelLayer();
    if (!VERIFY(spSection) || !VERIFY(poLayer))
        return TS_Failed;

    if (const int nStatus = poWizard->GetSectionStatus(); nStatus != TS_OK) {
        // One message is enough while the condition lasts. The flag is set again by a successful
        // comparison or by an error in the design offsets.
        if (m_bShowError) {
            ShowComputationError(nStatus, spSection.get());
            m_bShowError = false;
        }
        oModel.SetItemsEmpty(PROFILE_ITEMS);
        oModel.SetItemEmpty(MVI_ActProfileRotation);
        oModel.SetItemsEmpty({MVI_ActHosRotPntCtl, MVI_ActVosRotPntCtl});
        return TS_OK;
    }

    const int nType = GetProfileType();
    if (!VERIFY(nType == TunnelConfigModelC::TP_Vertical || nType == TunnelConfigModelC::TP_Perpendicular))
        return TS_Failed;
    const ValueC h = oModel.GetDouble(MVI_ActHosPntCtl);
    // The height difference has to be taken in the plane of the profile: plumb for a vertical one,
    // square to the axis for a perpendicular one.
    const ValueC v =
        oModel.GetDouble(nType == TunnelConfigModelC::TP_Vertical ? MVI_ActVosPntCtl : MVI_ActSqrVosPntCtl);
    // Must come before MeasureAgainstProfile, which reads the rotation back from the model.
    WriteProfileRotation(*poLayer);

    // A point without offsets has no profile values: nothing of an earlier point may stand for them.
    if (!h.IsValid() || !v.IsValid()) {
        oModel.SetItemsEmpty(PROFILE_ITEMS);
        oModel.SetItemsEmpty({MVI_ActHosRotPntCtl, MVI_ActVosRotPntCtl});
        return TS_OK;
    }
    return MeasureAgainstProfile(*spSection, h, v);
}

// If the layer does not rotate, has no rotation records or the chainage is invalid, the item is
// emptied, so the angle of an earlier point is not applied to this one.
void TunnelSetoutMethodI::WriteProfileRotation(const TunnelLayerC& oLayer)
{
    SetoutModelC& oModel = *GetSetoutModel();
    const ChainageC oAt = oModel.GetChainage(MVI_ActSta);
    if (oLayer.IsRotateProfile() && !oLayer.GetRotationRecords().empty() && oAt.IsChainageValid())
        oModel.SetDouble(MVI_ActProfileRotation, RotationC(oAt, oLayer).GetAngle());
    else
        oModel.SetItemEmpty(MVI_ActProfileRotation);
}

// Expects both offsets to be valid, which ComputeProfileValues checks beforehand. It writes the
// profile items and the rotated offsets, and returns the status of the profile comparison.
int TunnelSetoutMethodI::MeasureAgainstProfile(const KSN::SectionC& oSection, const ValueC& oAcross, const ValueC& oUp)
{
    SetoutModelC& oModel = *GetSetoutModel();
    TunnelObjectWizardModelC* poWizard = GetTunnelWizard();
    const int nMethod = GetMethodId();
    // A point staked by element and percentage is measured against that very element, even where
    // another one is nearer. In the other cases the elements are searched, starting with number 0.
    const bool bSearch = !((nMethod == SO_StakeProfile || nMethod == SO_StakeFace) && oModel.GetBool(MVI_ApplyDefOff) &&
                           oModel.GetLong(MVI_DefPointMode) == OT_ElementAndPercent);
    int nElement = bSearch ? 0 : oModel.GetLong(MVI_DefTunnelElement);
    const TunnelCalcC oCalc(oModel.GetDouble(MVI_ActProfileRotation));
    ProfileMeasureC oResult;
    const int nStatus =
        oCalc.MeasureAgainstProfile(oSection, oAcross.GetDbl(), oUp.GetDbl(), bSearch, nElement, oResult);
    if (nStatus != TS_OK) {
        ShowComputationError(nStatus, &oSection);
        oModel.SetItemsEmpty(PROFILE_ITEMS);
    } else {
        m_bShowError = true;
        // The offset counts from the shifted profile: 0.35 measured with a constant shift of 0.10
        // gives 0.25. When checking a profile, a reflector radius of 0.02 then makes it 0.27.
        double dOffset = oResult.dOffset - GetConstantShift();
        if (nMethod == SO_CheckProfile && poWizard->IsReflRadiusApplied())
            dOffset += poWizard->GetReflRadius();
        oModel.SetDouble(MVI_ActProfileOffset, dOffset);
        oModel.SetDouble(MVI_ActDistAlongProfile, oResult.dAlong);
        oModel.SetDouble(MVI_ActDistFromTop, oResult.oFromTop);
        // Stored as a fraction, the reverse of the conversion in ComputeDesignOffsets: 25 percent
        // becomes 0.25.
        oModel.SetDouble(MVI_ActPercentAlongElement, oResult.dPercent / 100.0);
        oModel.SetLong(MVI_ActTunnelElement, oResult.nElement);
        // UpdateProfilePlot draws its line from the measured point to this foot.
        oModel.SetPoint(MVI_DefProfilePoint, oResult.oFoot);
    }

    ValueC oRotatedAcross;
    ValueC oRotatedUp;
    // Computed whatever the comparison gave, so the rotated offsets can be valid while the profile
    // items are empty.
    if (oCalc.ComputeRotatedOffsets(oSection, oAcross, oUp, oRotatedAcross, oRotatedUp) == TS_OK) {
        oModel.SetDouble(MVI_ActHosRotPntCtl, oRotatedAcross);
        oModel.SetDouble(MVI_ActVosRotPntCtl, oRotatedUp);
    } else {
        oModel.SetItemsEmpty({MVI_ActHosRotPntCtl, MVI_ActVosRotPntCtl});
    }
    return nStatus;
}

// Highlights the element the point was measured against and draws a red line from the point to its
// foot. It reads what MeasureAgainstProfile stored, so it belongs after it.
void TunnelSetoutMethodI::UpdateProfilePlot()
{
    SetoutModelC& oModel = *GetSetoutModel();
    const TunnelObjectWizardModelC* poWizard = GetTunnelWizard();
    const CrossSectionPtrC spSection = oModel.GetCurrentCrossSection();
    if (!VERIFY(poWizard) || !spSection || !poWizard->IsTunnelLayerWithProfiles())
        return;

    const int n = oModel.GetLong(MVI_ActTunnelElement);
    const auto SetState = [&](int nElement, DisplayStateT eState) {
        // Element numbers start at 1 and edges at 0. A missing edge, or one of another type, is
        // passed over.
        if (const auto spEdge = GMP::DynamicCast<CrossSectionEdgeC>(spSection->GetEdge(nElement - 1)))
            spEdge->SetState(eState);
    };
    // The old element returns to normal also when n is 0, that is when the point has no element
    // any more.
    if (m_lHighlightedElement > 0 && n != m_lHighlightedElement)
        SetState(m_lHighlightedElement, DS_Normal);
    if (n > 0) {
        SetState(n, DS_Highlighted);
        m_lHighlightedElement = n;
    }

    const int nType = GetProfileType();
    const ValueC oOffset = oModel.GetDouble(MVI_ActHosPntCtl);
    // The plot works in heights, not in differences. For a perpendicular profile the height is the
    // centre plus the square difference, so 101.2 and 1.5 give 102.7. An unknown type leaves it
    // empty and no line is drawn.
    const ValueC oHeight = nType == TunnelConfigModelC::TP_Vertical ? oModel.GetDouble(MVI_ActHgt)
                           : nType == TunnelConfigModelC::TP_Perpendicular
                               ? oModel.GetDouble(MVI_ActProfileCentreHgt) + oModel.GetDouble(MVI_ActSqrVosPntCtl)
                               : ValueC();
    const GMP::Point3DC oFoot = oModel.GetPoint(MVI_DefProfilePoint);
    if (oOffset.IsValid() && oHeight.IsValid() && oFoot.HasPlanPosition())
        spSection->AddSectionEdge(GMP::MakeCounted<CrossSectionEdgeC>(GMP::Point3DC(oOffset.GetDbl(), oHeight.GetDbl()),
                                                                      oFoot, DS_Normal, GUI::COLOUR_RED));
}

// Gives the distance along the axis by which a point at this offset square to the grade is
// displaced. It returns false with an empty shift if the offset is empty or zero, or if the axis
// has no vertical direction there; the caller then keeps its distance.
bool TunnelSetoutMethodI::ComputeChainageShiftPerp(const ChainageC& oChainage, const ValueC& oOffset,
                                                   ValueC& oShift) const
{
    oShift.SetEmpty();
    if (!oOffset.IsValid() || oOffset.GetDbl() == 0.0)
        return false;
    const RoadStringlinePtrC spAxis = ActiveCentreline();
    const ValueC oAlong = spAxis ? spAxis->GetDistance(oChainage) : ValueC();
    const KSN::ProjectionPtrC spOnAxis = oAlong.IsValid() ? spAxis->Evaluate(oAlong) : nullptr;
    const ValueC q = spOnAxis ? spOnAxis->GetDirection(ALN_Vertical) : ValueC();
    if (!q.IsValid())
        return false;
    // The direction is an angle from the horizontal, with falling grades just below a full turn. A
    // rise of 0.05 gives u = -0.05, so an offset of 4 moves the point back by about 0.2; a fall of
    // the same size moves it forward by as much.
    const double u = q.GetDbl() > MAT::HALF_PI ? MAT::TWO_PI - q.GetDbl() : -q.GetDbl();
    oShift = std::sin(u) * oOffset.GetDbl();
    return true;
}

// Turns a height difference square to the grade into a plumb one by dividing by the cosine of the
// grade. Zero is answered before the axis is consulted, so it works without a centreline too. On
// failure oVertical is left unchanged.
bool TunnelSetoutMethodI::ConvertHgtDiffPerpToHgtDiffVertical(const ChainageC& oChainage, const ValueC& oOffset,
                                                              ValueC& oVertical) const
{
    if (!oOffset.IsValid())
        return false;
    if (oOffset.GetDbl() == 0.0) {
        oVertical = 0.0;
        return true;
    }
    const RoadStringlinePtrC spAxis = ActiveCentreline();
    const ValueC oAlong = spAxis ? spAxis->GetDistance(oChainage) : ValueC();
    const KSN::ProjectionPtrC spOnAxis = oAlong.IsValid() ? spAxis->Evaluate(oAlong) : nullptr;
    const ValueC q = spOnAxis ? spOnAxis->GetDirection(ALN_Vertical) : ValueC();
    if (!q.IsValid())
        return false;
    const double u = q.GetDbl() > MAT::HALF_PI ? MAT::TWO_PI - q.GetDbl() : q.GetDbl();
    // A plumb axis would mean dividing by nearly nothing, so the result is set to 0.0 there.
    oVertical = u == MAT::HALF_PI ? 0.0 : oOffset.GetDbl() / std::cos(u);
    return true;
}

StakeFaceMethodC::StakeFaceMethodC() : TunnelSetoutMethodI(SO_StakeFace, L_KVT_STAKE_FACE_TOK, new StakeModelC)
{
    // The jumbo check and the automatic staking belong to the face; the chainage entry is shared
    // with StakeProfMethodC.
    SetExtraMenuConfig(std::make_unique<MenuConfigC>(std::initializer_list<MenuItemC>{
        {CMD_ID_DO_NOTHING + EXTRA_EqualiseChainage}, {CMD_ID_CHECK_JUMBO}, {CMD_ID_STAKE_FACE_AUTO}}));
}

namespace {

/// The bearing, as the instrument reads it, and the zenith angle of the line from A to B.
bool CalcJumboAngles(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double& dHz, double& dZenith)
{
    // Both are undefined until computed, so a false return leaves no angles that look usable.
    dHz = UNDEFINED;
    dZenith = UNDEFINED;
    if (!oFrom.HasPlanPosition() || !oTo.HasPlanPosition())
        return false;
    const double dDistance = std::hypot(oTo.GetX() - oFrom.GetX(), oTo.GetY() - oFrom.GetY());
    dHz = QTF::MeasurementC::ToInstrumentDirection(MAT::ConvertAngle(oFrom.GetDirectionTo(oTo)));
    // If either height is missing, the line is taken as level.
    const double dRise = oFrom.HasHeight() && oTo.HasHeight() ? oTo.GetZ() - oFrom.GetZ() : 0.0;
    // Measured from straight up: a level line gives PI / 2, and a rise equal to the distance gives
    // PI / 4.
    dZenith = std::atan2(dDistance, dRise);
    return true;
}

/// The point at offsets from the axis at a distance along it.
GMP::Point3DC OnAxis(const KVX::RoadStringlineC& oAxis, double dAlong, const ValueC& oAcross, const ValueC& oUp)
{
    const KSN::ProjectionPtrC spOnAxis = oAxis.Evaluate(dAlong);
    // The empty point has no plan position, which makes CalcJumboAngles return false.
    if (!spOnAxis || !spOnAxis->GetBasePt().HasPlanPosition() || !spOnAxis->GetBasePt().HasHeight())
        return {};
    const GMP::Point3DC oBase = spOnAxis->GetBasePt();
    const GMP::Point3DC oBeside = Beside(oBase, spOnAxis->GetDirection(ALN_Horizontal).GetDbl(), oAcross.GetOr(0.0));
    return {oBeside.GetX(), oBeside.GetY(), oBase.GetZ() + oUp.GetOr(0.0)};
}

} // namespace

// Jumbo angles hold for one design point. After each new computation the point is compared with
// the one remembered by CalcGuidanceJumboValues, and if it has moved, both angles are emptied and
// announced. With no angles present there is nothing to compare.
KVX::ResultT StakeFaceMethodC::ComputeDesignPoint(bool bNewChainage)
{
    const KVX::ResultT eResult = TunnelSetoutMethodI::ComputeDesignPoint(bNewChainage);
    SetoutModelC& oModel = *GetSetoutModel();
    if (!oModel.GetDouble(MVI_GuidanceJumboAlpha).IsValid() && !oModel.GetDouble(MVI_GuidanceJumboBeta).IsValid())
        return eResult;
    const GMP::Point3DC oDesign = oModel.GetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt);
    constexpr double SAME = 1e-6;
    // The height test is a negated comparison on purpose in its effect: a difference that is not a
    // number makes >= false and so counts as equal, which covers two points without height.
    const bool bSame = oDesign.HasPlanPosition() && m_oJumboPoint.HasPlanPosition() &&
                       oDesign.GetClosestDistance(m_oJumboPoint) < SAME &&
                       oDesign.HasHeight() == m_oJumboPoint.HasHeight() &&
                       !(std::abs(oDesign.GetZ() - m_oJumboPoint.GetZ()) >= SAME);
    if (!bSame) {
        oModel.SetItemsEmpty({MVI_GuidanceJumboAlpha, MVI_GuidanceJumboBeta});
        oModel.GetNotifier().Notify(MVI_GuidanceJumboAlpha);
        oModel.GetNotifier().Notify(MVI_GuidanceJumboBeta);
    }
    return eResult;
}

// Computes how far the last direction is from the drill line, by drilling pattern or parallel to
// the axis; another type returns false. The old angles are emptied first, so a failure leaves none
// behind, and the design point is remembered for ComputeDesignPoint to compare with.
bool StakeFaceMethodC::CalcGuidanceJumboValues(bool bShowMessage, int nGuidanceType)
{
    SetoutModelC& oModel = *GetSetoutModel();
    oModel.SetItemsEmpty({MVI_GuidanceJumboAlpha, MVI_GuidanceJumboBeta});
    m_oJumboPoint = oModel.GetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt);
    if (nGuidanceType == TunnelConfigModelC::JQ_DrillingPattern) {
        if (!CalcDrillingPatternValues())
            return false;
        oModel.GetNotifier().Notify(EV_ValuesComputed);
        if (bShowMessage)
            ShowJumboValues();
        return true;
    }
    if (nGuidanceType != TunnelConfigModelC::JQ_ParalellToAlign)
        return false;
    const TunnelObjectWizardModelC* poWizard = GetTunnelWizard();
    const RoadStringlinePtrC spAxis = ActiveCentreline();
    if (!VERIFY(poWizard) || !VERIFY(spAxis))
        return false;

    // The drill line runs away from the station, parallel to the axis, at the offsets of the point.
    const KSN::ProjectionPtrC spStation = spAxis->Project(TpsInformationC::GetStationPosition());
    const ValueC oStationAlong = spStation->GetDistance2D();
    const ChainageC oMeasured = oModel.GetChainage(MVI_ActSta);
    const ValueC oAlong = oMeasured.IsChainageValid() ? spAxis->GetDistance(oMeasured) : ValueC();
    if (!oStationAlong.IsValid() || !oAlong.IsValid() || !ComputeShiftAtChainage(oMeasured))
        return false;
    oModel.SetChainage(MVI_StationChainage, spAxis->GetChainage(oStationAlong));
    const ValueC oAcross = oModel.GetDouble(MVI_DefHosStkRef) + oModel.GetDouble(MVI_DefShfHos);
    const ValueC oUp = oModel.GetDouble(MVI_DefVosStkRef) + oModel.GetDouble(MVI_DefShfVos);
    // Both ends of the line have the same offsets, so the length serves to fix a direction, and
    // 1.0 does that when none was entered.
    const double dDrilled = poWizard->GetTunnelData().m_oJumboDrilledLength.GetOr(1.0);
    // With the station at 50 and the point at 62, a length of 3 runs the line from 62 to 65; with
    // the point at 40 it runs to 37.
    const double dAhead = oAlong.GetDbl() > oStationAlong.GetDbl() ? dDrilled : -dDrilled;
    double dHz = UNDEFINED;
    double dZenith = UNDEFINED;
    if (!CalcJumboAngles(OnAxis(*spAxis, oAlong.GetDbl(), oAcross, oUp),
                         OnAxis(*spAxis, oAlong.GetDbl() + dAhead, oAcross, oUp), dHz, dZenith))
        return false;

    // Angles of a measurement that cannot be read would be those of some other point.
    const std::optional<TPI::MeasDataC> oMeas = TPI::Sensor()->GetLastMeasurement();
    if (!oMeas || !UTL::IsFinite(oMeas->dHz) || !UTL::IsFinite(oMeas->dV))
        return false;
    // Alpha compares the horizontal readings and beta the zenith angles, each between the last
    // measurement and the drill line.
    oModel.SetDouble(MVI_GuidanceJumboAlpha, -MAT::AngleDifference(oMeas->dHz, dHz));
    oModel.SetDouble(MVI_GuidanceJumboBeta, MAT::AngleDifference(oMeas->dV, dZenith));
    oModel.GetNotifier().Notify(EV_ValuesComputed);
    if (bShowMessage)
        ShowJumboValues();
    return true;
}

// Compares the line from the measured point to the design point with the axis direction, turned by
// the entered corrections. The station chainage must be up to date, since it decides which way
// along the axis the jumbo faces.
bool StakeFaceMethodC::CalcDrillingPatternValues()
{
    SetoutModelC& oModel = *GetSetoutModel();
    const RoadStringlinePtrC spAxis = ActiveCentreline();
    if (!VERIFY(spAxis))
        return false;
    const ValueC oStationAlong = spAxis->GetDistance(oModel.GetChainage(MVI_StationChainage));
    const ChainageC oMeasured = oModel.GetChainage(MVI_ActSta);
    const ValueC oAlong = oMeasured.IsChainageValid() ? spAxis->GetDistance(oMeasured) : ValueC();
    if (!oStationAlong.IsValid() || !oAlong.IsValid())
        return false;
    // From the measured position to the design point of the pattern.
    double dHz = UNDEFINED;
    double dZenith = UNDEFINED;
    if (!CalcJumboAngles(oModel.GetPoint(MVI_ActPnt), oModel.GetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt), dHz,
                         dZenith))
        return false;
    const KSN::ProjectionPtrC spOnAxis = spAxis->Evaluate(oAlong);
    const ValueC oTangent = spOnAxis ? spOnAxis->GetDirection(ALN_Horizontal) : ValueC();
    if (!oTangent.IsValid())
        return false;
    // The axis's direction as the instrument reads it; behind the station the jumbo looks back along it.
    double dReference = QTF::MeasurementC::ToInstrumentDirection(MAT::ConvertAngle(oTangent.GetDbl()));
    if (oAlong.GetDbl() < oStationAlong.GetDbl())
        dReference += MAT::PI;
    // The corrections count just while the design offsets are applied, the same condition as in
    // ComputeJumboDesignPoint.
    const bool bCorrections = oModel.GetBool(MVI_ApplyDefOff);
    const double dHzCorrection = bCorrections ? oModel.GetDouble(MVI_DefJumboHzAngle).GetOr(0.0) : 0.0;
    const double dVtCorrection = bCorrections ? oModel.GetDouble(MVI_DefJumboVtAngle).GetOr(0.0) : 0.0;
    // The vertical correction counts from the horizontal, so the zenith angle is first turned into
    // an elevation.
    const double dElevation = MAT::AngleDifference(MAT::HALF_PI, dZenith);
    const double dDirection = MAT::WrapAngle(dHzCorrection + dReference);
    oModel.SetDouble(MVI_GuidanceJumboAlpha, -MAT::AngleDifference(dHz, dDirection));
    oModel.SetDouble(MVI_GuidanceJumboBeta, -MAT::AngleDifference(dElevation, dVtCorrection));
    return true;
}

// Stores the chainage of the instrument's foot on the axis. A foot on an extension beyond the axis
// gives an empty chainage, and ComputeJumboDesignPoint then finds no point.
void StakeFaceMethodC::UpdateStationChainage()
{
    SetoutModelC& oModel = *GetSetoutModel();
    const RoadStringlinePtrC spAxis = ActiveCentreline();
    const GMP::Point3DC oStation = TpsInformationC::GetStationPosition();
    const KSN::ProjectionPtrC spFoot = spAxis && oStation.HasPlanPosition() ? spAxis->Project(oStation) : nullptr;
    const bool bOnAxis = spFoot && spFoot->GetExtStatus(ALN_Horizontal) == KSN::EXT_None;
    oModel.SetChainage(MVI_StationChainage, bOnAxis ? spAxis->GetChainage(spFoot->GetDistance2D()) : ChainageC());
}

// Does the jumbo work before the profile values. It runs when guidance is applied, a check was
// requested and a measurement has come in since; a request without a measurement stays pending.
int StakeFaceMethodC::ComputeProfileValues()
{
    auto* poModel = dynamic_cast<StakeModelC*>(GetSetoutModel());
    const TunnelObjectWizardModelC* poWizard = GetTunnelWizard();
    const TunnelConfigModelC* poSettings = GetTunnelSettings();
    if (VERIFY(poModel && poWizard && poSettings) && poWizard->IsJumboGuidanceApplied() &&
        poModel->m_bJumboCheckRequested && poModel->m_bMeasurementTaken) {
        // The request is used up before the work starts, so one request leads to one attempt even
        // if the angles cannot be computed.
        poModel->m_bJumboCheckRequested = false;
        const int nType = poSettings->GetItemInt(TunnelConfigModelC::MI_nJumboGuidanceType);
        if (nType == TunnelConfigModelC::JQ_ParalellToAlign) {
            UpdateStationChainage();
            // Asks for no message, because CheckJumboPosition shows either the values or a
            // warning. The drilling pattern has no such check and shows its values itself.
            CalcGuidanceJumboValues(false, nType);
            CheckJumboPosition(*poModel, *poWizard);
        } else if (nType == TunnelConfigModelC::JQ_DrillingPattern) {
            UpdateStationChainage();
            CalcGuidanceJumboValues(true, nType);
        }
    }
    // Cleared whether or not a check ran, so a later recomputation is not taken for a new
    // measurement.
    if (poModel)
        poModel->m_bMeasurementTaken = false;
    return TunnelSetoutMethodI::ComputeProfileValues();
}

// Compares the distance between measured and design point with the jumbo's length. Within the
// limit, or with the check switched off, the guidance values are shown; otherwise a warning gives
// both lengths. If either point is incomplete the distance counts as 0.
void StakeFaceMethodC::CheckJumboPosition(const SetoutModelC& oModel, const TunnelObjectWizardModelC& oWizard)
{
    const TunnelTaskDataC& oTask = oWizard.GetTunnelData();
    if (!oTask.m_bCheckJumboPosition) {
        ShowJumboValues();
        return;
    }
    const GMP::Point3DC oMeasured = oModel.GetPoint(MVI_ActPnt);
    const GMP::Point3DC oDesign = oModel.GetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt);
    const bool bBoth =
        oMeasured.HasPlanPosition() && oMeasured.HasHeight() && oDesign.HasPlanPosition() && oDesign.HasHeight();
    const double dDistance = bBoth ? std::hypot(oMeasured.GetX() - oDesign.GetX(), oMeasured.GetY() - oDesign.GetY(),
                                                oMeasured.GetZ() - oDesign.GetZ())
                                   : 0.0;
    // The shown limit: the tolerance, but no more than a tenth of the length.
    const double dLength = oTask.m_oJumboLength.GetOr(0.0);
    // With a length of 5 and a tolerance of 0.8 the limit is 0.5: a distance of 5.4 passes and 5.6
    // brings the warning.
    const double dTolerance = std::min(oTask.m_oJumboLengthTol.GetOr(0.0), dLength / 10.0);
    if (std::abs(dDistance - dLength) > dTolerance)
        GUI::ShowMessage(
            GUI::MK_Warning, MSG_KVT_JUMBO_POSITION,
            UTL::Format(M_KVT_JUMBO_POSITION_TOK, UTL::FormatDistance(dDistance), UTL::FormatDistance(dLength)));
    else
        ShowJumboValues();
}

void StakeFaceMethodC::ShowJumboValues()
{
    const SetoutModelC* poModel = ActiveSetoutModel();
    if (!VERIFY(poModel))
        return;
    // Angles are held in radians and shown in degrees, so 0.05 appears as 2.86°. A missing angle
    // is shown as dashes.
    const auto Degrees = [&](int nId) {
        const ValueC oAngle = poModel->GetDouble(nId);
        return oAngle.IsValid() ? UTL::Format("%0.2lf°", oAngle.GetDbl() * 180.0 / MAT::PI) : StringC("----");
    };
    const StringC strText =
        UTL::Format(M_KVT_JUMBO_VALUES_TOK, UTL::FormatDistance(poModel->GetChainage(MVI_DefSta).GetDbl()),
                    UTL::FormatDistance(poModel->GetDouble(MVI_DefHosStkRef).GetDbl()),
                    UTL::FormatDistance(poModel->GetDouble(MVI_DefVosStkRef).GetDbl()), Degrees(MVI_GuidanceJumboAlpha),
                    Degrees(MVI_GuidanceJumboBeta));
    GUI::ShowMessage(GUI::MK_Information, MSG_KVT_JUMBO_VALUES, strText);
}

StakeProfMethodC::StakeProfMethodC() : TunnelSetoutMethodI(SO_StakeProfile, L_KVT_STAKE_PROFILE_TOK, new StakeModelC)
{
    SetExtraMenuConfig(
        std::make_unique<MenuConfigC>(std::initializer_list<MenuItemC>{{CMD_ID_DO_NOTHING + EXTRA_EqualiseChainage}}));
}

CheckProfileMethodC::CheckProfileMethodC()
    : TunnelSetoutMethodI(SO_CheckProfile, L_KVT_CHECK_PROFILE_TOK, new CheckModelC)
{
}

TunnelSetoutMethodContainerC::TunnelSetoutMethodContainerC()
{
    // The calls stand inside VERIFY, so the macro has to evaluate its argument in every build or
    // the methods would not be added. Each method is handed over with its ownership.
    VERIFY(AddSetoutMethod(std::make_unique<StakeFaceMethodC>()));
    VERIFY(AddSetoutMethod(std::make_unique<StakeProfMethodC>()));
    VERIFY(AddSetoutMethod(std::make_unique<CheckProfileMethodC>()));
    VERIFY(AddSetoutMethod(std::make_unique<ScanProfileMethodC>()));
}

} // namespace KVT
