/*
 * Stakes out a point relative to one selected stringline. PlaceDesignPoint goes from the settings
 * to a point: it cuts the line with the stake line, then adds the shifts and the stake offsets.
 * ApplyDefinedPoint goes the other way and turns defined coordinates into a chainage and an offset
 * in the model. ComputeMeasuredPoint compares the measured point with the line and stores the
 * differences and the stake position. In all three, MVI_ApplyTogHos makes the horizontal offset
 * change sides instead of carrying a fixed sign.
 */
#include "Methods/KVX_SetoutStringline.hpp"

#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"
#include "MAT_Angle.hpp"
#include "Methods/KVX_MethodModels.hpp"

namespace KVX {

StringlineSetoutMethodC::StringlineSetoutMethodC(int nMethodId) : RoadSetoutMethodI(nMethodId, new StringlineModelC) {}

ResultT StringlineSetoutMethodC::PlaceDesignPoint(bool bNewChainage, StakeLineT eKind)
{
    const RoadStringlinePtrC spLine = ActiveWizard().GetSelectedLine(LINE_Mid);
    if (!spLine)
        return KVX_Missing;
    const std::optional<StakeLineC> oStakeLine = LayStakeLine(bNewChainage, eKind);
    if (!oStakeLine) {
        ClearDesignPoint();
        return KVX_NoResult;
    }
    const std::optional<SectionPointC> oOnLine = Cut(*spLine, *oStakeLine, MVI_ErrNamLin1, false);
    if (!oOnLine)
        return KVX_LineNotUsable;

    ShiftStakeLine(*oStakeLine);
    const bool bMirrored = IsOn(MVI_ApplyTogHos) && !IsOn(MVI_ActSidPntRef);
    // With the toggle on and MVI_ActSidPntRef off, the offset counts to the other side. For a line
    // at 5.00, a shift of 0.10 and an offset of 0.50, the point lands at 4.60, otherwise at 5.60.
    // The shift keeps its sign in both cases.
    const ValueC oAside = bMirrored ? -Get(MVI_DefHosStkRef) : Get(MVI_DefHosStkRef);
    SetDesignPoint(oStakeLine->At(oOnLine->oOffset + Get(MVI_DefShfHos) + oAside),
                   oOnLine->oHeight + Get(MVI_DefShfVos) + Get(MVI_DefVosStkRef));
    return KVX_OK;
}

ResultT StringlineSetoutMethodC::ApplyDefinedPoint()
{
    const RoadStringlinePtrC spCentreline = ActiveCentreline();
    const RoadStringlinePtrC spLine = ActiveWizard().GetSelectedLine(LINE_Mid);
    if (!spCentreline || !spLine)
        return KVX_Missing;

    SetoutModelC& oModel = *GetSetoutModel();
    const KSN::ProjectionPtrC spFoot = spCentreline->Project(oModel.GetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt));
    if (spFoot->GetExtStatus(KSN::ALN_Horizontal) != KSN::EXT_None)
        return KVX_NoResult;
    // The stringline is cut on the same normal to the centreline on which the point lies, so that
    // the two offsets can be subtracted: a point at 7.50 and a line at 5.00 give 2.50.
    const GMP::LineC oNormal(spFoot->GetBasePt(), spFoot->GetDirection(KSN::ALN_Horizontal).GetDbl() - MAT::HALF_PI,
                             1.0);
    const ValueC oAside =
        spFoot->GetOffset(KSN::ALN_Horizontal) - SectionPointC::Of(spLine->Cut(oNormal).get()).oOffset;
    // The model has not been written to yet, so a failure here leaves the earlier chainage and
    // offset in place.
    if (!oAside.IsValid())
        return KVX_NoResult;

    oModel.SetChainage(MVI_DefSta, spCentreline->GetChainage(spFoot->GetDistance2D()));
    oModel.SetBool(MVI_ApplyDefOff, true);
    // With the toggle on, PlaceDesignPoint takes the side from MVI_ActSidPntRef, so just the size
    // is stored: -2.50 becomes 2.50.
    Set(MVI_DefHosStkRef, IsOn(MVI_ApplyTogHos) ? oAside.Abs() : oAside);
    Announce({MVI_DefSta, MVI_DefHosStkRef, MVI_ApplyDefOff});
    return KVX_OK;
}

void StringlineSetoutMethodC::CheckNamedItems()
{
    CheckLines({ActiveWizard().GetSelectedLine(LINE_Mid)}, false);
}

void StringlineSetoutMethodC::ComputeMeasuredPoint()
{
    const RoadStringlinePtrC spLine = ActiveWizard().GetSelectedLine(LINE_Mid);
    const CrossSectionNodePtrC spNode = FindNode(spLine);
    const auto IsUsable = [&](bool bWithHeight) { return spNode && IsNodeUsable(spNode.get(), *spLine, bWithHeight); };
    // Offset and height are tested separately, so a node without a usable height can still give
    // its offset.
    const SectionPointC oLine{IsUsable(false) ? spNode->GetOffset() + Get(MVI_DefShfHos) : ValueC(),
                              IsUsable(true) ? spNode->GetHeight() + Get(MVI_DefShfVos) : ValueC()};

    ValueC oAside = Get(MVI_DefHosStkRef);
    // A point exactly on the line takes the minus sign, as the test is for more than zero.
    if (const ValueC oFromLine = GetMeasured().oOffset - oLine.oOffset; IsOn(MVI_ApplyTogHos) && oFromLine.IsValid()) {
        FollowSide(oFromLine > 0.0);
        oAside = oFromLine > 0.0 ? oAside : -oAside;
    }

    Set(MVI_DesHosStlRef, oLine.oOffset);
    Set(MVI_DesHgtStlRef, oLine.oHeight);
    Set(MVI_DesVosStlRef, oLine.oHeight - Get(MVI_ActHgtCtl));
    // Builds on MVI_DesVosStlRef, which must be set first: a line at 101.20 over a control height
    // of 100.00 gives 1.20, and an offset of 0.30 makes it 1.50.
    Set(MVI_DesVosPntCtl, Get(MVI_DesVosStlRef) + Get(MVI_DefVosStkRef));
    SetDifferences(MVI_StlActHosPntRef, MVI_StlActVosPntRef, oLine);
    SetStakeOffset(oLine.oOffset + oAside);
    SetStakeHeight(oLine.oHeight);

    const GMP::LineC oAcross = GetSetoutModel()->GetLine(MVI_OffDirLin);
    const GMP::Point3DC oOnLine = KSN::GetPointAt(oAcross.GetFromPoint(), oAcross.GetStartDirection(), oLine.oOffset);
    Set(MVI_DesEst, oOnLine.GetX());
    Set(MVI_DesNor, oOnLine.GetY());
    Set(MVI_DesHgt, oLine.oHeight);
}

} // namespace KVX
