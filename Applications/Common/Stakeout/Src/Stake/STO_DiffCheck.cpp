#include "Stake/STO_DiffCheck.hpp"

#include "GUI_Gui.hpp"
#include "Measure/QAF_MeasSys.hpp"

namespace STO {
namespace {

void AddDifference(GUI::DialogC& oDialog, const UTL::TextC& oLabel, double dValue, bool bOutOfLimit = false)
{
    const StringC strLabel = bOutOfLimit ? UTL::Format("%s (%s)", oLabel, V_SO_OVER_LIMIT) : StringC(oLabel);
    oDialog.AddOutput(GUI::IC_Distance, strLabel).Value(dValue).SetAlert(bOutOfLimit);
}

void AddPlanDifferences(GUI::DialogC& oDialog, const StakeoutModelC& oModel,
                        const DiffCheckControllerC::PolarLinesC& oPolarLines)
{
    const DeltasC& oDeltas = oModel.GetDeltas();
    AddDifference(oDialog, P_SO_DIFF_2D, oDeltas.dPlanDistance, oDeltas.IsPosOutOfLimit(oModel.GetSettings()));
    AddDifference(oDialog, P_SO_DIFF_3D, oDeltas.dSpatialDistance);
    if (oModel.GetSettings().eStakeMode == SM_Polar) {
        oDialog.AddOutput(oPolarLines.eDirectionKind, oPolarLines.oDirectionLabel).Value(oDeltas.dDirection);
        AddDifference(oDialog, oPolarLines.oDistanceLabel, oDeltas.dDistance);
    } else {
        AddDifference(oDialog, oDeltas.dInOut >= 0.0 ? P_SO_GO_FORWARD : P_SO_GO_BACK, std::abs(oDeltas.dInOut));
        AddDifference(oDialog, oDeltas.dLeftRight <= 0.0 ? P_SO_GO_LEFT : P_SO_GO_RIGHT, std::abs(oDeltas.dLeftRight));
    }
}

} // namespace

DiffCheckControllerC::DiffCheckControllerC(StakeoutModelC& oModel, const PolarLinesC& oPolarLines)
{
    QAF::SurveyModelC& oSurvey = oModel.GetSurveyModel();
    const DeltasC& oDeltas = oModel.GetDeltas();
    GUI::DialogC& oDialog = MakeDialog(0, T_SO_DIFF_CHECK);
    oDialog.SetInfoText(I_SO_DIFF_CHECK);
    oDialog.AddOutput(IC_String, P_SO_POINT_ID).Value(oModel.GetData().strStakePtId);
    oDialog.AddLine(IC_String, P_SO_STORE_ID)
        .MaxChars(ODM::DbPointC::MAX_ID_SIZE)
        .Required()
        .Bind([&oSurvey] { return oSurvey.GetPointId(); },
              [&oSurvey](const GUI::ItemValueC& oId) { oSurvey.SetPointId(oId.GetOr(StringC())); });
    oDialog.AddSpacer();
    AddDifference(oDialog, oDeltas.dHeight < 0.0 ? P_SO_CUT : P_SO_FILL, std::abs(oDeltas.dHeight),
                  oDeltas.IsHeightOutOfLimit(oModel.GetSettings()));
    if (!oModel.IsDtmOnly())
        AddPlanDifferences(oDialog, oModel, oPolarLines);

    SetKey(FK_F1, K_SO_BACK, [this] { Close(EC_Back); });
    SetKey(FK_F3, K_SO_STORE, [this] {
        if (Commit())
            Close(EC_Store);
    });
    SetKey(FK_F4, K_SO_SKIP, [this] { Close(EC_Skip); });
    AddActivateListener(std::make_unique<QAF::LockActiveMeasSysC>());
}

} // namespace STO
