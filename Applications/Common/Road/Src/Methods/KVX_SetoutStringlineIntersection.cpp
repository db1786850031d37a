/*
 * Finds where the selected stringline crosses a second one and stakes out a chosen crossing.
 * ComputeIntersectionPoints collects the crossings, sorts them, drops duplicates and leaves the
 * list in MVI_ActIntRes. StakeIntersectionPoint later takes the entry at MVI_ActIntIdx from that
 * list, so the computation has to come first. ApplyIntersectionPoint turns the crossing into a
 * chainage, an angle and an offset along the second line, and then has PlaceDesignPoint set the
 * point from them. If the two lines differ in height there, ChooseIntersectionHeight asks which
 * height counts.
 */
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Codes.hpp"
#include "GUI_Message.hpp"
#include "KVX_Active.hpp"
#include "KVX_MethodTexts.hpp"
#include "KVX_Routines.hpp"
#include "MAT_Angle.hpp"
#include "Methods/KVX_SetoutStringline.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

using KSN::ALN_Horizontal;

// Serves both as the smallest distance between two separate crossings and as the tolerance at the
// ends of a piece.
constexpr double SAME_CROSSING = 1e-4;
constexpr double SAME_HEIGHT = 0.001;

/// Nothing if any part of the line is curved.
std::optional<std::vector<GMP::LineC>> GetStraightPieces(const RoadStringlineC& oLine)
{
    // Pieces keep the order of the line. A line without segments gives an empty list, which is not
    // the same as the empty optional returned for a curve.
    std::vector<GMP::LineC> aoPieces;
    for (const GMP::SegmentPtrC& spSegment : oLine.GetGeometry()->GetSegments()) {
        if (const auto* poStraight = dynamic_cast<const GMP::LineC*>(spSegment.get()))
            aoPieces.push_back(*poStraight);
        else if (const auto* poChain = dynamic_cast<const GMP::MultipointCurveC*>(spSegment.get()))
            std::ranges::copy(poChain->GetPieces(), std::back_inserter(aoPieces));
        else
            return std::nullopt;
    }
    return aoPieces;
}

double GetDistance(const KSN::IntersectionPtrC& spCrossing)
{
    return spCrossing->GetDistance2D().GetDbl();
}

} // namespace

ResultT StringlineSetoutMethodC::ComputeIntersectionPoints()
{
    const RoadStringlinePtrC spLine = ActiveWizard().GetSelectedLine(LINE_Mid);
    const RoadStringlinePtrC spSecond = ActiveWizard().GetSelectedLine(LINE_2nd);
    if (!spLine || !spSecond)
        return KVX_Missing;
    // Cleared before the checks that follow, so that crossings of an earlier pair of lines cannot
    // be picked after one of them fails.
    GetSetoutModel()->SetItemEmpty(MVI_ActIntRes);
    if (spLine->GetIdentity() == spSecond->GetIdentity() || spSecond->IsEmpty())
        return KVX_NoResult;
    const auto aoPieces = GetStraightPieces(*spSecond);
    if (!aoPieces)
        return KVX_UnsupportedGeometry;

    IntersectionsT aspFound;
    for (const GMP::LineC& oPiece : *aoPieces)
        IntersectSegment(*spLine, oPiece, aspFound);
    // The next loop compares neighbours, so it needs this order. Being stable, the sort keeps
    // crossings at equal distances in the order of the pieces, and the earlier piece then supplies
    // the direction.
    std::ranges::stable_sort(aspFound, {}, GetDistance);

    IntersectionsT aspDistinct;
    // A crossing at the joint of two pieces can be found on both. Each one is measured against the
    // last one kept, not the last one found: of 12.00000, 12.00006 and 12.00012 the second is
    // dropped and the third stays.
    for (const KSN::IntersectionPtrC& spCrossing : aspFound)
        if (aspDistinct.empty() || GetDistance(spCrossing) - GetDistance(aspDistinct.back()) >= SAME_CROSSING)
            aspDistinct.push_back(spCrossing);
    GetSetoutModel()->SetIntersectResults(MVI_ActIntRes, aspDistinct);
    return aspDistinct.empty() ? KVX_NoResult : KVX_OK;
}

void StringlineSetoutMethodC::IntersectSegment(const RoadStringlineC& oLine, const GMP::LineC& oSegment,
                                               IntersectionsT& aspResults) const
{
    if (!oSegment.IsValid())
        return;
    const double dDirection = oSegment.GetStartDirection();
    // The piece is moved sideways by the second line's offset and keeps its direction and length.
    const GMP::Point3DC oStart = KSN::GetPointAt(oSegment.GetFromPoint(), dDirection, 0.0, Get(MVI_DefHos2ndLin));
    for (const KSN::IntersectionPtrC& spCrossing : oLine.Intersect({oStart, dDirection, oSegment.GetLength()})) {
        const ValueC oAlong = spCrossing->GetCutDistance();
        // Drops crossings on an extension of the line or beyond the ends of the piece. A piece of
        // length 10 accepts distances from -0.0001 to 10.0001, so that rounding does not lose a
        // crossing at a joint.
        if (spCrossing->GetExtStatus(ALN_Horizontal) != KSN::EXT_None || oAlong < -SAME_CROSSING ||
            oAlong > oSegment.GetLength() + SAME_CROSSING)
            continue;
        // ApplyIntersectionPoint reads this direction back as that of the second line, for which
        // it needs the piece and not the line that was cut.
        spCrossing->GetValues(ALN_Horizontal).oDirection = dDirection;
        aspResults.push_back(spCrossing);
    }
}

void StringlineSetoutMethodC::StakeIntersectionPoint()
{
    const SetoutModelC& oModel = *GetSetoutModel();
    const KSN::IntersectionPtrC spCrossing =
        oModel.GetIntersectResults(MVI_ActIntRes).GetItem(oModel.GetLong(MVI_ActIntIdx));
    if (VERIFY(spCrossing) && !ApplyIntersectionPoint(*spCrossing))
        ShowChainageRange();
}

// Returns false just when the second line's direction through the crossing gives no usable point
// on the centreline. A failure of PlaceDesignPoint still returns true, but then nothing is
// announced or recomputed.
bool StringlineSetoutMethodC::ApplyIntersectionPoint(const KSN::Intersect3DResultC& oCrossing)
{
    const RoadStringlinePtrC spCentreline = ActiveCentreline();
    const RoadStringlinePtrC spSecond = ActiveWizard().GetSelectedLine(LINE_2nd);
    const double dDirection = oCrossing.GetDirection(ALN_Horizontal).GetDbl();
    const CrossSectionNodePtrC spOnCentreline = spCentreline->Cut({oCrossing.GetBasePt(), dDirection, 1.0});
    if (!IsNodeUsable(spOnCentreline.get(), false))
        return false;

    // After an earlier intersection the offset counts along that one's line.
    const ValueC oSquareOffset =
        Get(MVI_DefHosStkRef) * (IsSkew() ? std::sin(Get(MVI_DefOffAngToCtl).Abs().GetDbl()) : 1.0);
    const double dTangent = spOnCentreline->GetCrossing().GetDirection(ALN_Horizontal).GetDbl();
    const double dAngle = MAT::AngleDifference(dTangent, dDirection);
    const ValueC oAlong = oSquareOffset / std::sin(std::abs(dAngle));

    // The height is the second line's where the peg goes: that far along it, on the side to which the offset counts,
    // the right of the centreline, whichever way the line was drawn.
    const double dToRight = dAngle < 0.0 ? dDirection + MAT::PI : dDirection;
    const GMP::Point3DC oPeg = KSN::GetPointAt(oCrossing.GetBasePt(), dToRight, oAlong);
    // Cuts square to the second line, because the crossing may lie beside that line by
    // MVI_DefHos2ndLin.
    const CrossSectionNodePtrC spOnSecond = spSecond->Cut({oPeg, dDirection - MAT::HALF_PI, 1.0});
    const bool bOwnHeight = oCrossing.GetExtStatus(KSN::ALN_Vertical) == KSN::EXT_None;
    ChooseIntersectionHeight(bOwnHeight ? oCrossing.GetBasePt().GetZ() : UNDEFINED,
                             spOnSecond ? spOnSecond->GetHeight() : ValueC());

    SetoutModelC& oModel = *GetSetoutModel();
    oModel.SetBool(MVI_ApplyDefOff, true);
    oModel.SetBool(MVI_ApplyDefOffAngToCtl, true);
    Set(MVI_DefOffAngToCtl, dAngle);
    Set(MVI_DefHosStkRef, oAlong);
    oModel.SetChainage(MVI_DefSta, spCentreline->GetChainage(spOnCentreline->GetDistance2D()));
    // Reads the offset, angle and chainage just stored, so it has to follow them.
    if (PlaceDesignPoint(true, SL_AsDefinedUnasked) == KVX_OK) {
        oModel.SetChainage(MVI_DefStaPrv, oModel.GetChainage(MVI_DefSta));
        Announce({MVI_DefSta, MVI_ApplyDefOff, MVI_DefHosStkRef, MVI_ApplyDefOffAngToCtl, MVI_DefOffAngToCtl});
        ExecuteCommand(SMC_Recompute);
    }
    return true;
}

void StringlineSetoutMethodC::ChooseIntersectionHeight(const ValueC& oOwn, const ValueC& oSecond) const
{
    // Without a height on the second line, or with one within the tolerance, there is nothing to
    // ask. A missing own height does lead to the question, then without the mean as a choice.
    if (!oSecond.IsValid() || (oOwn - oSecond).Abs() <= SAME_HEIGHT)
        return;

    enum { KEY_SECOND = GUI::FK_F1, KEY_MEAN = GUI::FK_F4, KEY_OWN = GUI::FK_F6 };
    GUI::MessageDialogC oQuestion(GUI::MK_Question, 0,
                                  oOwn.IsValid()
                                      ? UTL::Format(M_KVX_HEIGHTS_DIFFER_TOK, K_KVX_SECOND_HEIGHT, K_KVX_MEAN_HEIGHT)
                                      : UTL::Format(M_KVX_ONLY_SECOND_HEIGHT_TOK, K_KVX_SECOND_HEIGHT));
    oQuestion.SetKey(KEY_SECOND, K_KVX_SECOND_HEIGHT).SetKey(KEY_OWN, K_KVX_OWN_HEIGHT);
    if (oOwn.IsValid())
        oQuestion.SetKey(KEY_MEAN, K_KVX_MEAN_HEIGHT);

    const int nKey = oQuestion.Run();
    // With 100.00 as own height and 100.40 on the second line, KEY_SECOND gives 100.40, KEY_MEAN
    // gives 100.20, and KEY_OWN turns the manual height off and leaves its value as it was.
    GetSetoutModel()->SetBool(MVI_DefUseManualHeight, nKey != KEY_OWN);
    if (nKey != KEY_OWN) {
        Set(MVI_DefManualHeight, nKey == KEY_MEAN ? (oOwn + oSecond) / 2.0 : oSecond);
        Set(MVI_DefHgt, Get(MVI_DefManualHeight) + Get(MVI_DefVosStkRef));
    }
    Announce({MVI_DefUseManualHeight, MVI_DefManualHeight});
}

} // namespace KVX
