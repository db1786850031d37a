/*
 * Turns a measured position into the values used while staking. UpdateStakeValues drives a run: it
 * finds the foot of the position on the centreline, writes what follows from it to the setout
 * model, and goes on to terrain heights, orientation and section traces. The order matters because
 * later steps read items that earlier ones stored, above all the offset line MVI_OffDirLin and the
 * cross sections cut along it. ComputeCentrelineData takes a shorter way for a given point, with
 * right-angled offsets and no questions to the surveyor.
 */
#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"
#include "MAT_Angle.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

using KSN::ALN_Horizontal;
using KSN::ALN_Vertical;

/// Nominal: a line that cuts counts as endless.
constexpr double CUT_LENGTH = 10.0;

GMP::LineC MakeCut(const GMP::Point3DC& oBase, const ValueC& oDirection)
{
    return {oBase, oDirection.GetDbl(), CUT_LENGTH};
}

bool IsNearerToEnd(const KSN::ElementC& oElement, const ValueC& oDistance)
{
    return oDistance > oElement.dStart + oElement.dLength / 2.0;
}

// The result is signed along the line. For an element from 100 to 140 the middle is 120: a
// distance of 125 gives 140 - 125 = 15 still to go, and 110 gives 100 - 110 = -10, a tangent point
// already passed. Exactly 120 refers to the start.
ValueC GetWayToTangentPoint(const KSN::ElementC& oElement, const ValueC& oDistance)
{
    return (IsNearerToEnd(oElement, oDistance) ? oElement.GetEnd() : oElement.dStart) - oDistance;
}

void WriteTangentPoints(SetoutModelC& oModel, const KSN::Project3DResultC& oFoot, double dPointHeight)
{
    const KSN::Polyline3DInfoI oInfo = oFoot.GetInfo() ? *oFoot.GetInfo() : KSN::Polyline3DInfoI();
    const ValueC oDistance = oFoot.GetDistance2D();
    oModel.SetDouble(MVI_DelStaNeaHzTng, GetWayToTangentPoint(oInfo.GetElement(ALN_Horizontal), oDistance));

    // Without a height at the foot the vertical element stays at its default, so none is looked up
    // where there is no profile.
    const KSN::ElementC oVertical = oFoot.GetBasePt().HasHeight() ? oInfo.GetElement(ALN_Vertical) : KSN::ElementC();
    const double dEndHeight = (IsNearerToEnd(oVertical, oDistance) ? oVertical.oTo : oVertical.oFrom).dY;
    oModel.SetDouble(MVI_DelStaNeaVtTng, GetWayToTangentPoint(oVertical, oDistance));
    oModel.SetDouble(MVI_ActHgtEndVtlPnt, dEndHeight);
    oModel.SetDouble(MVI_DelHgtEndVtlPnt, dEndHeight - dPointHeight);
}

/// Where a point lies against the centreline, given its foot.
void WriteFoot(SetoutModelC& oModel, const RoadStringlineC& oCentreline, const KSN::Project3DResultC& oFoot,
               const GMP::Point3DC& oPoint)
{
    const GMP::Point3DC& oBase = oFoot.GetBasePt();
    oModel.SetPoint(MVI_DesPntCtl, oBase);
    oModel.SetChainage(MVI_ActSta, oCentreline.GetChainage(oFoot.GetDistance2D()));
    oModel.SetDouble(MVI_ActHosPntCtl, oFoot.GetOffset(ALN_Horizontal));
    oModel.SetDouble(MVI_ActHgtCtl, oBase.GetZ());
    oModel.SetDouble(MVI_ActVosPntCtl, oPoint.GetZ() - oBase.GetZ());
    oModel.SetDouble(MVI_ActTngCtl, MAT::ConvertAngle(oFoot.GetDirection(ALN_Horizontal).GetDbl()));
    oModel.SetDouble(MVI_ActRatXslCtl, MAT::ConvertAngle(oFoot.GetDirection(ALN_Vertical).GetDbl()));
    oModel.SetDouble(MVI_ActRadCtl, oFoot.GetRadius(ALN_Horizontal));
    oModel.SetLong(MVI_ActTypCtl, oFoot.GetElementType(ALN_Horizontal));

    // The two items below use the BAS_Perp basis, unlike MVI_ActVosPntCtl, which is a plain
    // difference of heights. Without a height at the foot the length along the profile is empty.
    const ValueC oAlongProfile = oBase.HasHeight() ? oFoot.GetDistance2D(KSN::BAS_Perp) : ValueC();
    const auto oChainages = oCentreline.GetChainageInfo().value_or(KSN::ChainageInfoC());
    oModel.SetDouble(MVI_ActSqrVosPntCtl, oFoot.GetOffset(ALN_Vertical, KSN::BAS_Perp));
    oModel.SetDouble(MVI_ActVtlLenPntCtl, oChainages.oReference.GetValue() + oAlongProfile);
    WriteTangentPoints(oModel, oFoot, oPoint.GetZ());
}

} // namespace

// SO_CheckDTM needs no centreline, so it skips the steps that build on one. For other methods a
// missing centreline ends the run before anything is written. The height updates have to precede
// AddDtmSectionEdges, which traces the triangle that the height queries left current.
void SetoutMethodI::UpdateStakeValues()
{
    const bool bTerrainOnly = GetMethodId() == SO_CheckDTM;
    if (!bTerrainOnly && !UpdateCentrelineValues())
        return;

    ComputeMeasuredPoint();
    UpdateDtmHeights();
    UpdateSecondDtmHeights();
    if (bTerrainOnly)
        return;
    GetSetoutModel()->ComputeOrientationValues();
    AddDtmSectionEdges();
}

bool SetoutMethodI::UpdateCentrelineValues()
{
    const RoadStringlinePtrC spCentreline = ActiveCentreline();
    if (!VERIFY(spCentreline))
        return false;
    SetoutModelC& oModel = *GetSetoutModel();
    const GMP::Point3DC oPosition = oModel.GetPoint(MVI_ActPnt);
    ChainageC oStakeChainage = oModel.GetChainage(MVI_DefSta);
    // The chainage to stake is optional: without a valid one the projection below is given an
    // empty distance.
    const bool bHasChainage = oStakeChainage.IsChainageValid() && IsChainageValid(oStakeChainage);
    const ValueC oStakeDistance = bHasChainage ? spCentreline->GetDistance(oStakeChainage) : ValueC();

    const KSN::ProjectionPtrC spFoot = ProjectOnCentreline(*spCentreline, oStakeDistance);
    m_spProjectionInfo = spFoot->GetInfo();
    const ValueC oOffsetDirection = ComputeOffsetDirection(oStakeDistance, spFoot->GetDirection(ALN_Horizontal));
    oModel.SetLine(MVI_OffDirLin, MakeCut(spFoot->GetBasePt(), oOffsetDirection));
    // Cuts along the offset line stored just above, so that line has to be in the model by now.
    // WarnLineExtensions in turn looks up its nodes in these sections.
    UpdateCrossSections(*spCentreline, spCentreline->GetChainage(spFoot->GetDistance2D()));

    if (ActiveSettings().GetItemBool(RoadConfigModelC::MI_bExtendLine))
        WarnLineExtensions(*spCentreline, *spFoot);
    // Comes after the question, whose answer the line has stored by then as its accepted
    // extensions.
    spCentreline->ConfirmExtensions(*spFoot);
    // A foot without a plan position must not yield a chainage, and both WriteFoot and the
    // difference below start from this distance.
    if (!spFoot->GetBasePt().HasPlanPosition())
        spFoot->GetPosition().oDistance.SetEmpty();

    WriteFoot(oModel, *spCentreline, *spFoot, oPosition);
    // Positive while the stake lies ahead: 120 to stake and a foot at 115 give 5.
    oModel.SetDouble(MVI_DelSta, oStakeDistance - spFoot->GetDistance2D());

    CheckWorkingCorridor(*spFoot);
    if (ActiveWizard().GetProj2ndLine())
        ProjectOnSecondLine();
    else
        ForgetSecondLine();
    if (oPosition.HasPlanPosition()) {
        CheckNamedItems();
        // The shift is taken at the measured chainage that WriteFoot has just stored, not at the
        // chainage to stake.
        ShowMessageOnce(ComputeShiftAtChainage(oModel.GetChainage(MVI_ActSta)));
    }
    return true;
}

bool SetoutMethodI::IsStakeLineAtAnAngle(const ValueC& oStakeDistance) const
{
    const SetoutModelC& oModel = *GetSetoutModel();
    return oStakeDistance.IsValid() && IsRoadStakeMethod(GetMethodId()) && IsSingleLineMethod(GetMethodId()) &&
           oModel.GetBool(MVI_ApplyDefOff) && oModel.GetBool(MVI_ApplyDefOffAngToCtl);
}

// Projects directly unless the stake line is at an angle and its direction is known. No crossing
// gives an empty result rather than null, because the caller dereferences it without a test.
KSN::ProjectionPtrC SetoutMethodI::ProjectOnCentreline(const RoadStringlineC& oCentreline,
                                                       const ValueC& oStakeDistance) const
{
    const GMP::Point3DC oPosition = GetSetoutModel()->GetPoint(MVI_ActPnt);
    const ValueC oStakeDirection = GetSetoutModel()->GetDouble(MVI_OffDir);
    if (!IsStakeLineAtAnAngle(oStakeDistance) || !oStakeDirection.IsValid())
        return oCentreline.Project(oPosition, oStakeDistance);

    // The foot is where a parallel to the stake line meets the centreline, and the offset counts along that parallel.
    const IntersectionsT aspCrossings = oCentreline.Intersect(MakeCut(oPosition, oStakeDirection));
    const auto spCrossing = ReduceToBestProjectionResult(GetProjectResultCollection(aspCrossings), oStakeDistance);
    if (!spCrossing)
        return GMP::MakeCounted<KSN::Project3DResultC>();
    GMP::Point3DC oAboveCrossing = spCrossing->GetBasePt();
    // The crossing takes the height of the position, so that the second projection compares the
    // measured height with the centreline.
    oAboveCrossing.SetZ(oPosition.GetZ());
    const KSN::ProjectionPtrC spFoot = oCentreline.Project(oAboveCrossing, spCrossing->GetDistance2D());
    // The point just projected lies on the centreline, so its own offset would be about zero; the
    // offset along the parallel is put in its place.
    spFoot->GetValues(ALN_Horizontal).oOffset = spCrossing->GetOffset(ALN_Horizontal);
    return spFoot;
}

// Normally the offset line is a quarter turn from the tangent, and the angle item is cleared so
// that no value remains from an earlier stake at an angle. Otherwise the line takes the stake's
// direction, and the item gets the angle between the stake's tangent and the way from the position
// to the stake's base.
ValueC SetoutMethodI::ComputeOffsetDirection(const ValueC& oStakeDistance, const ValueC& oTangent)
{
    SetoutModelC& oModel = *GetSetoutModel();
    if (!IsStakeLineAtAnAngle(oStakeDistance)) {
        oModel.SetItemEmpty(MVI_ActOffAngToCtl);
        return oTangent - MAT::HALF_PI;
    }

    const ValueC oStakeTangent = oModel.GetDouble(MVI_DefTngDir);
    const GMP::Point3DC oStakeBase = oModel.GetPoint(MVI_OffDirPnt);
    if (!oStakeTangent.IsValid() || oStakeBase.IsEmpty())
        return {};
    const double dToBase = oModel.GetPoint(MVI_ActPnt).GetDirectionTo(oStakeBase);
    oModel.SetDouble(MVI_ActOffAngToCtl, MAT::AngleDifference(oStakeTangent.GetDbl(), dToBase));
    return oModel.GetDouble(MVI_OffDir);
}

void SetoutMethodI::UpdateCrossSections(const RoadStringlineC& oCentreline, const ChainageC& oChainage)
{
    const ObjectWizardModelC& oWizard = ActiveWizard();
    CrossSectionsT& aspSections = GetSetoutModel()->GetCrossSectionCollection();
    const GMP::LineC oCut = GetSetoutModel()->GetLine(MVI_OffDirLin);
    if (!IsIndividualMethod(GetMethodId())) {
        oWizard.ComputeSections(aspSections, oCut, oChainage, ActiveSettings().GetMapFlag());
        return;
    }

    // Individual methods get a single section, built from the cuts of the centreline and the
    // second line; it replaces the sections of the previous position.
    aspSections = {GMP::MakeCounted<CrossSectionC>()};
    aspSections.front()->AddNode(oCentreline.Cut(oCut));
    const RoadStringlinePtrC spSecond = oWizard.GetProj2ndLine() ? oWizard.GetSelectedLine(LINE_2nd) : nullptr;
    // A second line that is the centreline itself would add the same cut twice.
    if (spSecond && spSecond != &oCentreline)
        aspSections.front()->AddNode(spSecond->Cut(oCut));
}

void SetoutMethodI::ForgetSecondLine()
{
    // Else a point measured after the second line was given up would be stored against it.
    GetSetoutModel()->SetItemsEmpty(
        {MVI_Nam2ndLin, MVI_ActSta2ndLin, MVI_ActHos2ndLin, MVI_ActVos2ndLin, MVI_ActPnt2ndLin});
}

void SetoutMethodI::ProjectOnSecondLine()
{
    SetoutModelC& oModel = *GetSetoutModel();
    const GMP::Point3DC oPosition = oModel.GetPoint(MVI_ActPnt);
    const RoadStringlinePtrC spLine = ActiveWizard().GetSelectedLine(LINE_2nd);
    // Only the measured values are cleared here. The name item stays, unlike in ForgetSecondLine,
    // because the second line is still switched on.
    if (!spLine || !oPosition.HasPlanPosition()) {
        oModel.SetItemsEmpty({MVI_ActSta2ndLin, MVI_ActHos2ndLin, MVI_ActVos2ndLin, MVI_ActPnt2ndLin});
        return;
    }

    const KSN::ProjectionPtrC spFoot = spLine->Project(oPosition);
    spLine->ConfirmExtensions(*spFoot);
    oModel.SetStr(MVI_Nam2ndLin, spLine->GetName());
    oModel.SetChainage(MVI_ActSta2ndLin, spLine->GetChainage(spFoot->GetDistance2D()));
    // What remains after the defined offset: 3.2 measured against 3.0 defined gives 0.2. The
    // height difference below works the same way.
    oModel.SetDouble(MVI_ActHos2ndLin, spFoot->GetOffset(ALN_Horizontal) - oModel.GetDouble(MVI_DefHos2ndLin));
    oModel.SetDouble(MVI_ActVos2ndLin,
                     oPosition.GetZ() - spFoot->GetBasePt().GetZ() - oModel.GetDouble(MVI_DefVos2ndLin));
    oModel.SetPoint(MVI_ActPnt2ndLin, spFoot->GetBasePt());
}

// Gives an empty chainage when there is no line, no position, or a foot with any extension status.
// An extension accepted earlier makes no difference here.
ChainageC SetoutMethodI::ProjectCurrentPosition() const
{
    const RoadStringlinePtrC spCentreline = ActiveCentreline();
    GMP::Point3DC oPosition;
    if (!spCentreline || !VERIFY(ActiveRoadModel()) || !ActiveRoadModel()->GetCurrentPosition(oPosition))
        return {};
    const KSN::ProjectionPtrC spFoot = spCentreline->Project(oPosition);
    if (spFoot->GetExtStatus(ALN_Horizontal) != KSN::EXT_None)
        return {};
    return spCentreline->GetChainage(spFoot->GetDistance2D());
}

namespace {

/// Beyond the ends of a line there is nothing to refer to, as when staking, unless the surveyor took its extension.
void KeepWhereLineIs(const RoadStringlineC& oLine, KSN::Project3DResultC& oFoot)
{
    // An accepted extension counts only for the end it was given for: with EXT_End accepted, a
    // foot before the start is still off the line.
    const auto IsOnLine = [&](KSN::AlignmentE eAlignment) {
        return oFoot.GetExtStatus(eAlignment) == KSN::EXT_None ||
               oFoot.GetExtStatus(eAlignment) == oLine.GetAcceptedExtStatus(eAlignment);
    };
    const bool bInPlan = IsOnLine(ALN_Horizontal);
    if (!bInPlan)
        oFoot.DropValues(ALN_Horizontal);
    // The profile is tied to a place in plan, so losing the plan values costs the vertical ones
    // too.
    if (!bInPlan || !IsOnLine(ALN_Vertical))
        oFoot.DropValues(ALN_Vertical);
}

} // namespace

// Writes to the model passed in, not to the one from GetSetoutModel. The point itself is stored
// even if there is no centreline.
void SetoutMethodI::ComputeCentrelineData(const GMP::Point3DC& oPoint, SetoutModelC& oModel) const
{
    oModel.SetPoint(MVI_ActPntPrj, oPoint);
    oModel.SetPoint(MVI_ActPnt, oPoint);
    const RoadStringlinePtrC spCentreline = ActiveCentreline();
    if (!VERIFY(spCentreline))
        return;

    const KSN::ProjectionPtrC spFoot = spCentreline->Project(oPoint);
    WriteFoot(oModel, *spCentreline, *spFoot, oPoint);
    const GMP::LineC oCut = MakeCut(spFoot->GetBasePt(), spFoot->GetDirection(ALN_Horizontal) - MAT::HALF_PI);
    oModel.SetLine(MVI_OffDirLin, oCut);
    // Reads the chainage that WriteFoot stored in the same model, so it cannot move above that
    // call.
    ActiveWizard().ComputeSections(oModel.GetCrossSectionCollection(), oCut, oModel.GetChainage(MVI_ActSta), false);

    // Without such a line an empty projection is written below, so no values of an earlier point
    // remain.
    const RoadStringlinePtrC spLine = ActiveWizard().GetSelectedLine(LINE_Mid);
    const KSN::ProjectionPtrC spOnLine = spLine ? spLine->Project(oPoint) : GMP::MakeCounted<KSN::Project3DResultC>();
    if (spLine)
        KeepWhereLineIs(*spLine, *spOnLine);
    oModel.SetDouble(MVI_StlActHosPntRef, spOnLine->GetOffset(ALN_Horizontal));
    oModel.SetDouble(MVI_StlActVosPntRef, spOnLine->GetOffset(ALN_Vertical));
    oModel.SetCoordinates(MVI_DesEst, MVI_DesNor, MVI_DesHgt, spOnLine->GetBasePt());
}

} // namespace KVX
