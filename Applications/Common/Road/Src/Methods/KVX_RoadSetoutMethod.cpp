/*
 * Provides what the road setout methods share: laying a line across the centreline at the chainage
 * to stake, cutting stringlines with it, and writing design points, differences and heights to go
 * into the setout model. A derived method calls LayStakeLine first, then Cut and ShiftStakeLine,
 * and reads the design shifts only after that. Places in the cross-section travel as pairs of
 * offset and height, either of which may be empty. The model's items are the shared state: drawing
 * code turns differences stored by SetDifferences back into places with GetPlace.
 */
#include "Methods/KVX_RoadSetoutMethod.hpp"

#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Message.hpp"
#include "KVX_Active.hpp"
#include "KVX_MethodTexts.hpp"
#include "KVX_Routines.hpp"
#include "MAT_Angle.hpp"
#include "Methods/KVX_RoadInfoPageConfig.hpp"
#include "Methods/KVX_RoadMenuConfig.hpp"
#include "Shell/KVX_SelectTangentDirectionMsgDlg.hpp"

namespace KVX {
namespace {

constexpr int MSG_OFF_TERRAIN = 6606;
constexpr int MSG_NO_REFERENCE_SHIFT = 6627;

/// Nominal: a line that cuts counts as endless.
constexpr double STAKE_LINE_LENGTH = 1000.0;
/// A hundred-thousandth of a gon.
constexpr double SAME_ANGLE = 1e-5 * MAT::PI / 200.0;

// One test on the sum covers all four coordinates, since an infinite or undefined one leaves the
// sum not finite. Such an edge is left out, as is any edge while there is no current section.
void Draw(const SetoutModelC& oModel, const SectionPointC& oFrom, const SectionPointC& oTo, DisplayStateT eState,
          GUI::ColourC oColour)
{
    const CrossSectionPtrC spSection = oModel.GetCurrentCrossSection();
    if (spSection && (oFrom.oOffset + oFrom.oHeight + oTo.oOffset + oTo.oHeight).IsFinite())
        spSection->AddSectionEdge(GMP::MakeCounted<CrossSectionEdgeC>(oFrom.ToPoint(), oTo.ToPoint(), eState, oColour));
}

} // namespace

// Offset and height are judged separately: a node that lies on the line only horizontally keeps
// its offset and gets an empty height. Without a node both are empty.
SectionPointC SectionPointC::Of(const KSN::SectionNodeC* poNode)
{
    const auto IsOnLine = [&](KSN::AlignmentE eAlignment) {
        return poNode && poNode->GetExtStatus(eAlignment) == KSN::EXT_None;
    };
    return {IsOnLine(KSN::ALN_Horizontal) ? poNode->GetOffset() : ValueC(),
            IsOnLine(KSN::ALN_Vertical) ? poNode->GetHeight() : ValueC()};
}

// Moves the point along a slope: 2.0 outwards at a gradient of -0.05 lowers it by 0.1. A shift of
// zero returns the point untouched, because zero times an infinite gradient would spoil the
// height.
SectionPointC SectionPointC::Slid(const ValueC& oBy, const ValueC& oGradient) const
{
    return oBy == 0.0 ? *this : SectionPointC{oOffset + oBy, oHeight + oBy * oGradient};
}

// The first two points define the line, and oFrom is the point it is measured against. Callers
// that need just the gradient or the angle leave oFrom out.
ShiftedLineC LineThrough(const SectionPointC& oFirst, const SectionPointC& oSecond, const SectionPointC& oFrom)
{
    return {oFirst.oOffset, oFirst.oHeight, oSecond.oOffset, oSecond.oHeight, oFrom.oOffset, oFrom.oHeight};
}

GMP::Point3DC RoadSetoutMethodI::StakeLineC::At(const ValueC& oOffset) const
{
    return KSN::GetPointAt(GetFromPoint(), GetStartDirection(), oOffset);
}

RoadSetoutMethodI::RoadSetoutMethodI(int nMethodId, SetoutModelC* poModel)
{
    SetModel(poModel);
    // A method of this kind keeps its model but gets neither an info page nor a menu of extras.
    if (GetMethodKind(nMethodId) == KIND_Other)
        return;
    SetInfoPageConfig(std::make_unique<RoadInfoPageConfigC>(nMethodId));
    SetExtraMenuConfig(std::make_unique<RoadExtraMenuConfigC>(nMethodId));
}

void RoadSetoutMethodI::ExecuteCommand(int nCommand)
{
    // A skew stake line needs a chainage, so without one a recompute for a single line is turned
    // into clearing the centreline items. An angle within SAME_ANGLE of a right angle counts as
    // square and passes. Other commands go through unchanged.
    if (nCommand == SMC_Recompute && IsRoadStakeMethod(GetMethodId()) && IsSingleLineMethod(GetMethodId()) &&
        IsSkew() && !GetSetoutModel()->GetChainage(MVI_DefSta).IsChainageValid() &&
        (Get(MVI_DefOffAngToCtl) - MAT::HALF_PI).Abs() > SAME_ANGLE) {
        GUI::ShowStatus(M_KVX_SKEW_NEEDS_CHAINAGE_TOK);
        nCommand = SMC_ClearCentrelineItems;
    }
    SetoutMethodI::ExecuteCommand(nCommand);
}

void RoadSetoutMethodI::Announce(std::initializer_list<int> anIds) const
{
    for (const int nId : anIds)
        GetSetoutModel()->GetNotifier().Notify(nId);
}

// Returns nothing if there is no centreline, if the chainage lies beyond its ends, or if no valid
// direction results. SL_Square ignores a skew angle.
std::optional<RoadSetoutMethodI::StakeLineC> RoadSetoutMethodI::LayStakeLine(bool bNewChainage, StakeLineT eKind)
{
    SetoutModelC& oModel = *GetSetoutModel();
    oModel.ClearSetoutData(SDT_Error);
    if (bNewChainage)
        ClearCachedValues();
    const RoadStringlinePtrC spCentreline = ActiveCentreline();
    const KSN::ProjectionPtrC spPlace =
        spCentreline ? spCentreline->Evaluate(spCentreline->GetDistance(oModel.GetChainage(MVI_DefSta))) : nullptr;
    if (!spPlace || spPlace->GetExtStatus(KSN::ALN_Horizontal) != KSN::EXT_None)
        return std::nullopt;

    const bool bSkew = eKind != SL_Square && IsSkew();
    // On a skew line a recompute at the same chainage must keep the direction chosen in the dialog
    // below, so the tangent is overwritten only for a square line or a new chainage.
    if (!bSkew || bNewChainage)
        Set(MVI_DefTngDir, spPlace->GetDirection(KSN::ALN_Horizontal));
    if (SelectTangentDirectionMsgDlgC oQuestion;
        bSkew && bNewChainage && eKind == SL_AsDefined && oQuestion.DetermineDirections())
        oQuestion.ShowAndApply();

    const ValueC oAngle = bSkew ? Get(MVI_DefOffAngToCtl) : MAT::HALF_PI;
    // A negative angle is turned by half a circle, so the line keeps pointing to the same side:
    // with tangent T, -60 degrees gives T + 60 + 180, which is T - 120, just as an angle of 120
    // does.
    const ValueC oDirection = KSN::NormaliseAngle(Get(MVI_DefTngDir) - oAngle + (oAngle < 0.0 ? MAT::PI : 0.0));
    Set(MVI_OffDir, oDirection);
    if (!oDirection.IsValid())
        return std::nullopt;
    return StakeLineC(spPlace->GetBasePt(), oDirection.GetDbl(), STAKE_LINE_LENGTH);
}

// A line that cannot be used leaves its name in the item nErrorId, so callers give each line an
// item of its own.
std::optional<SectionPointC> RoadSetoutMethodI::Cut(const RoadStringlineC& oLine, const StakeLineC& oStakeLine,
                                                    int nErrorId, bool bWithHeight) const
{
    const CrossSectionNodePtrC spNode = oLine.Cut(oStakeLine);
    if (IsNodeUsable(spNode.get(), bWithHeight))
        return SectionPointC::Of(spNode.get());
    GetSetoutModel()->SetStr(nErrorId, oLine.GetName());
    return std::nullopt;
}

void RoadSetoutMethodI::ShiftStakeLine(const StakeLineC& oStakeLine)
{
    ShowMessageOnce(ComputeShiftAtChainage(GetSetoutModel()->GetChainage(MVI_DefSta)));
    GetSetoutModel()->SetPoint(MVI_OffDirPnt, oStakeLine.At(Get(MVI_DefShfHos)));
}

// With a manual height switched on, oHeight is ignored and MVI_DefHgt keeps its value. Listeners
// are told of all three items even so.
void RoadSetoutMethodI::SetDesignPoint(const GMP::Point3DC& oPlace, const ValueC& oHeight) const
{
    Set(MVI_DefEst, oPlace.GetX());
    Set(MVI_DefNor, oPlace.GetY());
    if (!IsOn(MVI_DefUseManualHeight))
        Set(MVI_DefHgt, oHeight);
    Announce({MVI_DefEst, MVI_DefNor, MVI_DefHgt});
}

// A manual height survives this, as SetDesignPoint does not touch it.
void RoadSetoutMethodI::ClearDesignPoint() const
{
    SetDesignPoint({}, {});
}

CrossSectionNodePtrC RoadSetoutMethodI::FindNode(const RoadStringlinePtrC& spLine) const
{
    const CrossSectionPtrC spSection = GetSetoutModel()->GetCurrentCrossSection();
    return spSection && spLine ? spSection->FindNode(spLine->GetIdentity()) : nullptr;
}

SectionPointC RoadSetoutMethodI::FindPlace(LineTypeT eLineType) const
{
    return SectionPointC::Of(FindNode(ActiveWizard().GetSelectedLine(eLineType)).get());
}

// The position in the list decides the error item, so these items must have consecutive ids. An
// empty entry reports nothing.
void RoadSetoutMethodI::CheckLines(std::initializer_list<RoadStringlinePtrC> aspLines, bool bWithHeight)
{
    GetSetoutModel()->ClearSetoutData(SDT_Error);
    int nErrorId = MVI_ErrNamLin1;
    for (const RoadStringlinePtrC& spLine : aspLines) {
        if (spLine && !IsNodeUsable(FindNode(spLine).get(), bWithHeight))
            GetSetoutModel()->SetStr(nErrorId, spLine->GetName());
        // Counts empty entries too: if the second line is missing, the third still reports to
        // MVI_ErrNamLin1 + 2.
        ++nErrorId;
    }
    SetoutMethodI::CheckNamedItems();
}

// Called with each measurement, but works only when the pole has changed sides. While checking, or
// without a chainage, just the flag changes.
void RoadSetoutMethodI::FollowSide(bool bRight)
{
    if (IsOn(MVI_ActSidPntRef) == bRight)
        return;
    // Has to precede ComputeDesignPoint, which reads this flag to pick the side.
    GetSetoutModel()->SetBool(MVI_ActSidPntRef, bRight);
    if (IsChecking() || !GetSetoutModel()->GetChainage(MVI_DefSta).IsChainageValid())
        return;

    // The differences go on with the shifts of the measured chainage.
    const ValueC oAcross = Get(MVI_DefShfHos);
    const ValueC oUp = Get(MVI_DefShfVos);
    ComputeDesignPoint(false);
    Set(MVI_DefShfHos, oAcross);
    Set(MVI_DefShfVos, oUp);
}

// Pole minus place: a pole at 5.20 and a place at 5.00 store 0.20.
void RoadSetoutMethodI::SetDifferences(int nOffsetId, int nHeightId, const SectionPointC& oFrom) const
{
    Set(nOffsetId, GetMeasured().oOffset - oFrom.oOffset);
    Set(nHeightId, GetMeasured().oHeight - oFrom.oHeight);
}

// Undoes SetDifferences: 5.20 - 0.20 gives 5.00 again. That holds only while the measured point is
// the one the differences were made with.
SectionPointC RoadSetoutMethodI::GetPlace(int nOffsetId, int nHeightId) const
{
    return {GetMeasured().oOffset - Get(nOffsetId), GetMeasured().oHeight - Get(nHeightId)};
}

// The way to go is design minus pole: 5.00 to stake with the pole at 4.70 leaves 0.30.
void RoadSetoutMethodI::SetStakeOffset(const ValueC& oFromCentreline) const
{
    Set(MVI_DesHosPntCtl, oFromCentreline);
    Set(MVI_DelHosPntStk, oFromCentreline - Get(MVI_ActHosPntCtl));
}

// A manual height replaces the design height, and the stake offset is added to either. Design
// 100.00, offset 0.50 and pole 100.20 leave 0.30 to go.
void RoadSetoutMethodI::SetStakeHeight(const ValueC& oDesignHeight) const
{
    const ValueC oHeight = IsOn(MVI_DefUseManualHeight) ? Get(MVI_DefManualHeight) : oDesignHeight;
    GetSetoutModel()->SetHeightToGo(oHeight + Get(MVI_DefVosStkRef) - Get(MVI_ActHgt));
}

void RoadSetoutMethodI::SetDesignAtPole(const ValueC& oHeight) const
{
    Set(MVI_DesEst, Get(MVI_ActEst));
    Set(MVI_DesNor, Get(MVI_ActNor));
    Set(MVI_DesHgt, oHeight);
}

ValueC RoadSetoutMethodI::GetSignedAngle(const ShiftedLineC& oLine) const
{
    return ApplySlopeSignConvention(oLine.GetLineAngle(), Get(MVI_ActHosPntCtl), true);
}

// Moves oPlace along its line to oOther until it meets the shifted reference surface. If they do
// not meet, oPlace stays as it is, and a yes to the question switches the shift off.
void RoadSetoutMethodI::ApplyReferenceShift(SectionPointC& oPlace, const SectionPointC& oOther) const
{
    if (!IsOn(MVI_ApplyRefShf) || !oPlace.IsValid() || !oOther.IsValid() || !ComputeReferenceShiftLine())
        return;
    const GMP::LineC oSurface(SectionPointC{Get(MVI_RefShfHosNod1), Get(MVI_RefShfHgtNod1)}.ToPoint(),
                              SectionPointC{Get(MVI_RefShfHosNod2), Get(MVI_RefShfHgtNod2)}.ToPoint());
    if (const auto oMeeting = oSurface.Intersect({oPlace.ToPoint(), oOther.ToPoint()}, GMP::LineC::eExtendEmbedded))
        oPlace = {oMeeting->oPoint.GetX(), oMeeting->oPoint.GetY()};
    else if (GUI::Ask(M_KVX_NO_REFERENCE_SHIFT_TOK, MSG_NO_REFERENCE_SHIFT))
        GetSetoutModel()->SetBool(MVI_ApplyRefShf, false);
}

KSN::DtmResultC RoadSetoutMethodI::QueryTerrain(const GMP::Point3DC& oPoint) const
{
    const auto oResult = ComputeDtmHeight(oPoint, ActiveWizard().GetSelectedDTMIndex());
    // Read before the flag is overwritten, so a run of points off the terrain warns once. The next
    // hit clears the flag: for hit, miss, miss, hit, miss the second and the fifth point warn.
    const bool bWarned = GetSetoutModel()->GetWarningShown();
    GetSetoutModel()->SetWarningShown(!oResult);
    if (!oResult && !bWarned)
        GUI::ShowError(M_KVX_OFF_TERRAIN_TOK, MSG_OFF_TERRAIN);
    return oResult.value_or(KSN::DtmResultC());
}

void RoadSetoutMethodI::DrawEdge(const SectionPointC& oFrom, const SectionPointC& oTo) const
{
    Draw(*GetSetoutModel(), oFrom, oTo, DS_Highlighted, GUI::COLOUR_BLACK);
}

void RoadSetoutMethodI::DrawGuide(const SectionPointC& oFrom, const SectionPointC& oTo) const
{
    Draw(*GetSetoutModel(), oFrom, oTo, DS_Normal, GUI::COLOUR_GREY);
}

} // namespace KVX
