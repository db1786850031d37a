/*
 * Shows how far the measured point lies from the staked one and lets the user store it, skip it or
 * go back. The constructor builds the whole dialog from the model's deltas, with plan differences
 * either polar or as forward and sideways moves. The keys only close the page with an exit code,
 * so acting on the choice is left to the caller.
 */
#include "Stake/STO_DiffCheck.hpp"

#include "GUI_Gui.hpp"
#include "Measure/QAF_Guidance.hpp"
#include "Measure/QAF_MeasSys.hpp"

namespace STO {
namespace {

constexpr int DLG_Differences = 0;

void AddDifference(GUI::DialogC& oDialog, const UTL::TextC& oLabel, double dValue, bool bOutOfLimit = false,
                   GUI::InputKindT eKind = GUI::IC_Distance)
{
    // A value over its limit is marked twice, by a note in the label and by the alert state.
    const StringC strLabel = bOutOfLimit ? UTL::Format("%s (%s)", oLabel, V_SO_OVER_LIMIT) : StringC(oLabel);
    oDialog.AddOutput(eKind, strLabel).Value(dValue).SetAlert(bOutOfLimit);
}

/// As its size under the word of its side, or with its sign where it has no word for the negative side. What shows as
/// zero goes under the positive word, or under the negative one where that is the line's caption at rest.
void AddSidedDifference(GUI::DialogC& oDialog, double dValue, GUI::InputKindT eKind, UTL::QuantityT eQuantity,
                        const UTL::TextC& oPositive, const UTL::TextC& oNegative, bool bZeroIsNegative = false)
{
    // With bZeroIsNegative the negated value is tested: 0 is not shown negative, so the negative
    // word is used, while 0.25 becomes -0.25 and gets the positive word. Without it, a tiny
    // negative value that shows as zero stays under the positive word.
    const bool bNegative =
        bZeroIsNegative ? !QAF::IsShownNegative(eQuantity, -dValue) : QAF::IsShownNegative(eQuantity, dValue);
    // Here the sign is the only hint of the side, so the value must not be made absolute.
    if (oNegative.IsNone())
        AddDifference(oDialog, oPositive, dValue, false, eKind);
    else if (bNegative)
        AddDifference(oDialog, oNegative, std::abs(dValue), false, eKind);
    else
        AddDifference(oDialog, oPositive, std::abs(dValue), false, eKind);
}

void AddPlanDifferences(GUI::DialogC& oDialog, const StakeoutModelC& oModel,
                        const DiffCheckControllerC::PolarLinesC& oPolarLines)
{
    const DeltasC& oDeltas = oModel.GetDeltas();
    AddDifference(oDialog, P_SO_DIFF_2D, oDeltas.dPlanDistance, oDeltas.IsPosOutOfLimit(oModel.GetSettings()));
    AddDifference(oDialog, P_SO_DIFF_3D, oDeltas.dSpatialDistance);
    if (oModel.GetSettings().eStakeMode == SM_Polar) {
        AddSidedDifference(oDialog, oDeltas.dDirection, oPolarLines.eDirectionKind, UTL::Q_Angle,
                           oPolarLines.oDirectionLabel, oPolarLines.oDirectionNegative);
        // The polar captions come from the caller through PolarLinesC, and either negative word
        // may be missing.
        AddSidedDifference(oDialog, oDeltas.dDistance, GUI::IC_Distance, UTL::Q_Distance, oPolarLines.oDistanceLabel,
                           oPolarLines.oDistanceNegative);
    } else {
        AddSidedDifference(oDialog, oDeltas.dInOut, GUI::IC_Distance, UTL::Q_Distance, P_SO_GO_FORWARD, P_SO_GO_BACK);
        // The last argument puts a difference of zero under the left caption.
        AddSidedDifference(oDialog, oDeltas.dLeftRight, GUI::IC_Distance, UTL::Q_Distance, P_SO_GO_RIGHT, P_SO_GO_LEFT,
                           true);
    }
}

} // namespace

DiffCheckControllerC::DiffCheckControllerC(StakeoutModelC& oModel, const PolarLinesC& oPolarLines)
{
    QAF::SurveyModelC& oSurvey = oModel.GetSurveyModel();
    const DeltasC& oDeltas = oModel.GetDeltas();
    GUI::DialogC& oDialog = MakeDialog(DLG_Differences, T_SO_DIFF_CHECK);
    oDialog.SetInfoText(I_SO_DIFF_CHECK);
    oDialog.AddOutput(IC_String, P_SO_POINT_ID).Value(oModel.GetData().strStakePtId);
    oDialog.AddLine(IC_String, P_SO_STORE_ID)
        .MaxChars(ODM::DbPointC::MAX_ID_SIZE)
        .Required()
        .Bind([&oSurvey] { return oSurvey.GetPointId(); },
              [&oSurvey](const GUI::ItemValueC& oId) { oSurvey.SetPointId(oId.GetOr(StringC())); });
    oDialog.AddSpacer();
    // The word replaces the sign: -0.12 shows as a cut of 0.12 and +0.12 as a fill of 0.12. An
    // undefined height takes the neutral label.
    const UTL::TextC& oHeightLabel = IsUndefined(oDeltas.dHeight)                             ? P_SO_CUT_OR_FILL_TOK
                                     : QAF::IsShownNegative(UTL::Q_Distance, oDeltas.dHeight) ? P_SO_CUT
                                                                                              : P_SO_FILL;
    AddDifference(oDialog, oHeightLabel, std::abs(oDeltas.dHeight), oDeltas.IsHeightOutOfLimit(oModel.GetSettings()));
    // Staking a DTM alone compares heights only, so there are no plan differences to show.
    if (!oModel.IsDtmOnly())
        AddPlanDifferences(oDialog, oModel, oPolarLines);

    SetKey(FK_F1, K_SO_BACK, [this] { Close(EC_Back); });
    SetKey(FK_F3, K_SO_STORE, [this] {
        // Storing needs a valid point id, so a failed commit keeps the page open. Back and skip
        // close without committing.
        if (Commit())
            Close(EC_Store);
    });
    SetKey(FK_F4, K_SO_SKIP, [this] { Close(EC_Skip); });
    AddActivateListener(std::make_unique<QAF::LockActiveMeasSysC>());
}

} // namespace STO
