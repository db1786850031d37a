/*
 * Creates the factories of the extras commands from one table, which gives each command its id,
 * its text, the condition under which a method offers it, and the kind of factory to build. Two
 * tests apply independently: the condition answers IsAvailable for the active method, and
 * ExtraMenuExecTesterC judges whether the command can run now. Tools open a controller, while
 * actions run one of the plain functions here on the active model, method or layer. The
 * intersection command does one or the other, depending on how many crossings it finds.
 */
#include "Extras/KVX_ExtrasCommands.hpp"

#include "Cogo/KVX_CogoRoadRailController.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "Extras/KVX_BoxSetout.hpp"
#include "Extras/KVX_DtmHeightsEntry.hpp"
#include "Extras/KVX_ManualSlope.hpp"
#include "Extras/KVX_ReferenceShift.hpp"
#include "Extras/KVX_RoadDataManagement.hpp"
#include "Extras/KVX_SurfaceRefPeg.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_Build.hpp"
#include "KVX_ExtrasTexts.hpp"
#include "Map/KVX_EdgeMapControllers.hpp"
#include "Map/KVX_IntersectionMapController.hpp"
#include "Methods/KVX_SetoutStringline.hpp"
#include "ODM_Application.hpp"
#include "Shell/KVX_JobComboLine.hpp"

#include <algorithm>

namespace KVX {
namespace {

constexpr int MSG_NO_INTERSECTION = 5504;

void ReinitialiseSearch()
{
    // The cache is cleared first, so that the recomputation does not start from values of the
    // earlier search.
    ActiveMethod()->ClearCachedValues();
    RecomputeActiveMethod();
    GUI::ShowStatus(M_KVX_EX_SEARCHED_AGAIN);
}

void EqualiseChainage()
{
    if (const RoadLayerPtrC spLayer = ActiveLayer(); VERIFY(spLayer))
        spLayer->EqualiseChainage();
}

void ResetSlopeToDesign()
{
    // Only the switch goes off. The manual direction and ratios stay in the model, where a later
    // manual slope can propose them.
    ActiveSetoutModel()->SetBool(MVI_ApplyManSlp, false);
    RecomputeActiveMethod();
}

void PlaceReferencePeg()
{
    SetoutModelC& oModel = *ActiveSetoutModel();
    // From here on IsPlacingPeg holds for the methods that offer this command, which blocks the
    // commands that change the slope.
    oModel.SetBool(MVI_ApplyPeg, true);
    oModel.SetDouble(MVI_DefHgtPeg, oModel.GetDouble(MVI_ActHgt));
    // The peg's offset is the measured one plus the configured reference offset: 4.20 measured and
    // 0.50 configured give 4.70. ExtraMenuExecTesterC has already required a valid height and
    // offset.
    oModel.SetDouble(MVI_DefHosPeg, oModel.GetDouble(MVI_ActHosPntCth) + ActiveWizard().GetSlopeOptions().m_dRefOffset);
}

void CurrentAngleToAlign()
{
    SetoutModelC& oModel = *ActiveSetoutModel();
    const ValueC oAngle = oModel.GetDouble(MVI_ActOffAngToCtl);
    // The command can be enabled before anything is measured, as the tester looks at the design
    // values only. The user is then told to measure, and the model stays unchanged.
    if (!oAngle.IsValid())
        return GUI::ShowInformation(M_KVX_EX_MEASURE_FIRST);
    oModel.SetDouble(MVI_DefOffAngToCtl, oAngle);
    oModel.GetNotifier().Notify(MVI_DefOffAngToCtl, 0);
    // The design point depends on the angle, so it is computed anew before the method works out
    // its results from it.
    ActiveMethod()->ComputeDesignPoint(false);
    RecomputeActiveMethod();
}

// Which methods offer a command

template <MethodKindT... KINDS>
bool IsKind()
{
    // True when the active method is of one of the listed kinds. Each instantiation is a plain
    // function without arguments and so fits ConditionT in the table.
    return ((GetMethodKind(ActiveMethodId()) == KINDS) || ...);
}

bool IsAlways()
{
    return true;
}

bool IsNoSlope()
{
    return !IsSlopeMethod(ActiveMethodId());
}

bool IsStaking()
{
    return ActiveMethodId() != SO_None && !IsChecking();
}

bool IsStakingLine()
{
    return IsKind<KIND_Stringline>() && IsRoadStakeMethod(ActiveMethodId());
}

bool HasLayer()
{
    // Methods for individual points are left out even when their kind is a known one.
    return !IsKind<KIND_Other>() && !IsIndividualMethod(ActiveMethodId());
}

bool IsSlopeMarkedBy(std::initializer_list<int> anSlopeMethods)
{
    if (!IsSlopeMethod(ActiveMethodId()))
        return false;
    const SlopeOptionsC& oOptions = ActiveWizard().GetSlopeOptions();
    // With the advanced slope off, the marking method may still hold an old choice; it must not
    // count then.
    return oOptions.m_bApplyAdvSlope && std::ranges::count(anSlopeMethods, oOptions.m_nSlopeMethod) != 0;
}

bool UsesReferencePeg()
{
    return IsSlopeMarkedBy({SLOPEMETHOD_ReferencePeg, SLOPEMETHOD_TravellerPlumb, SLOPEMETHOD_TravellerSquare});
}

bool UsesSurfacePeg()
{
    return IsRoadStakeMethod(ActiveMethodId()) && IsSlopeMarkedBy({SLOPEMETHOD_SurfacePeg});
}

using ConditionT = bool (*)();

// Adds the offer condition to any factory that is built from an id and a text. The condition is
// asked anew at each IsAvailable call, so the same factory follows a change of the active method
// without being rebuilt.
template <class BaseT>
class OfferedFactoryC : public BaseT {
public:
    OfferedFactoryC(int nId, const UTL::TextC& oText, ConditionT fnOffered) : BaseT(nId, oText), m_fnOffered(fnOffered)
    {
    }

    bool IsAvailable() const override { return m_fnOffered(); }

private:
    ConditionT m_fnOffered;
};

template <class ControllerT>
using ToolFactoryC = OfferedFactoryC<QAF::ControllerCommandFactoryC<ControllerT, ExtraMenuExecTesterC>>;

// The function is part of the type, so actions are built from the same three arguments as tools
// and fit the same table.
template <void (*FUNCTION)()>
using ActionFactoryC = OfferedFactoryC<QAF::FunctionCommandFactoryC<FUNCTION, ExtraMenuExecTesterC>>;

class StakeIntersectionPointFactoryC : public ToolFactoryC<IntersectionMapControllerC> {
public:
    using OfferedFactoryC::OfferedFactoryC;

    /// Only a choice among several crossings needs the map: a single one is staked here and now.
    bool IsExecutable() override
    {
        // The command is offered for stringline methods, so the cast is expected to succeed; if it
        // does not, the command is simply not executable.
        auto* poMethod = dynamic_cast<StringlineSetoutMethodC*>(ActiveMethod());
        if (!VERIFY(poMethod))
            return false;

        // More than a query: the crossings are computed here, and a single one is staked, so each
        // call can change the model.
        const ResultT eResult = poMethod->ComputeIntersectionPoints();
        if (eResult == KVX_NoResult)
            GUI::ShowError(M_KVX_EX_NO_INTERSECTION, MSG_NO_INTERSECTION);
        else if (eResult == KVX_UnsupportedGeometry)
            GUI::ShowError(M_KVX_EX_SECOND_LINE_CURVED);
        // Failures other than the two reported above end here without a message.
        if (eResult != KVX_OK)
            return false;

        SetoutModelC& oModel = *poMethod->GetSetoutModel();
        const std::size_t nCount = oModel.GetIntersectResults(MVI_ActIntRes).size();
        // The single crossing has index 0, which is set before the method is told to stake it.
        if (nCount == 1) {
            oModel.SetLong(MVI_ActIntIdx, 0);
            poMethod->StakeIntersectionPoint();
        }
        // With one crossing the work is done and false keeps the map closed; with three, for
        // example, the map opens for the choice. Zero also gives false.
        return nCount > 1;
    }
};

class RoadJobLineC : public JobComboLineC {
public:
    // The constructor without arguments fixes the application and the label, so that the line can
    // be given to ComboLineFactoryC as a type.
    RoadJobLineC() : JobComboLineC(ODM::DbApplicationC::AT_Corvane, P_KVX_ROAD_JOB_TOK) {}
};

// Returns the common interface, which gives every instantiation the same signature. That lets one
// column of the table hold makers of different factories.
template <class FactoryT>
std::unique_ptr<QAF::CommandFactoryI> MakeFactory(int nId, const UTL::TextC& oText, ConditionT fnOffered)
{
    return std::make_unique<FactoryT>(nId, oText, fnOffered);
}

// A new command needs a row here and a case in ExtraMenuExecTesterC::CanExecute, whose default
// refuses unknown ids. The order of the rows does not set the order in the menu, which follows the
// method's menu configuration.
constexpr struct {
    ExtraT eExtra;
    UTL::TextC oText;
    ConditionT fnOffered;
    // The type is taken from one instantiation but stands for all of them.
    decltype(&MakeFactory<StakeIntersectionPointFactoryC>) fnMake;
} COMMANDS[] = {
    // clang-format off
    {EXTRA_DtmHeights,          L_KVX_EX_DTM_HEIGHTS,     IsNoSlope,                                 MakeFactory<ToolFactoryC<DtmHeightsEntryControllerC>>},
    {EXTRA_ManualSlope,         L_KVX_EX_MANUAL_SLOPE,    IsKind<KIND_Slope>,                        MakeFactory<ToolFactoryC<ManualSlopeControllerC>>},
    {EXTRA_CurrentSlope,        L_KVX_EX_CURRENT_SLOPE,   IsKind<KIND_Slope, KIND_ManualSlope>,      MakeFactory<ToolFactoryC<CurrentSlopeControllerC>>},
    {EXTRA_ResetSlopeToDesign,  L_KVX_EX_RESET_SLOPE,     IsKind<KIND_Slope>,                        MakeFactory<ActionFactoryC<ResetSlopeToDesign>>},
    {EXTRA_SurfaceRefPeg,       L_KVX_EX_SURFACE_PEG,     UsesSurfacePeg,                            MakeFactory<ToolFactoryC<PlaceSurfaceRefPegSlopeControllerC>>},
    {EXTRA_ReferencePeg,        L_KVX_EX_REFERENCE_PEG,   UsesReferencePeg,                          MakeFactory<ActionFactoryC<PlaceReferencePeg>>},
    {EXTRA_IndividualPoint,     L_KVX_EX_JOB_POINT,       IsAlways,                                  MakeFactory<ToolFactoryC<RoadDataManagementControllerC>>},
    {EXTRA_EqualiseChainage,    L_KVX_EX_EQUALISE,        IsStaking,                                 MakeFactory<ActionFactoryC<EqualiseChainage>>},
    {EXTRA_ReinitialiseSearch,  L_KVX_EX_NEW_SEARCH,      IsAlways,                                  MakeFactory<ActionFactoryC<ReinitialiseSearch>>},
    {EXTRA_ReferenceShift,      L_KVX_EX_REFERENCE_SHIFT, IsKind<KIND_Slope, KIND_XSlope>,           MakeFactory<ToolFactoryC<ReferenceShiftControllerC>>},
    {EXTRA_AdditionalLayerInfo, L_KVX_EX_LAYER_VIEW,      HasLayer,                                  MakeFactory<ToolFactoryC<AdditionalLayerInfoMapControllerC>>},
    {EXTRA_BoxSetout,           L_KVX_EX_BOX,             IsStakingLine,                             MakeFactory<ToolFactoryC<BoxSetoutControllerC>>},
    {EXTRA_CurrentAngleToAlign, L_KVX_EX_CURRENT_ANGLE,   IsKind<KIND_Stringline, KIND_ManualSlope>, MakeFactory<ActionFactoryC<CurrentAngleToAlign>>},
    {EXTRA_Intersection,        L_KVX_EX_INTERSECTION,    IsKind<KIND_Stringline>,                   MakeFactory<StakeIntersectionPointFactoryC>},
    {EXTRA_Cogo,                L_KVX_EX_COGO_ROAD,       IsAlways,                                  MakeFactory<ToolFactoryC<CogoRoadRailControllerC>>},
    // clang-format on
};

} // namespace

ExtrasCommandsC::ExtrasCommandsC()
    : m_poRoadJobLine(std::make_unique<QAF::ComboLineFactoryC<RoadJobLineC>>(QAF::SMC_TYP_RoadJob, P_KVX_ROAD_JOB_TOK))
{
    for (const auto& oCommand : COMMANDS)
        m_apoFactories.push_back(
            oCommand.fnMake(CMD_ID_DO_NOTHING + oCommand.eExtra, oCommand.oText, oCommand.fnOffered));
    // Rail shares its controller with the road entry in the table but has an id outside the ExtraT
    // scheme, so it is added on its own.
    m_apoFactories.push_back(
        MakeFactory<ToolFactoryC<CogoRoadRailControllerC>>(CMD_ID_COGO_RAIL, L_KVX_EX_COGO_RAIL, IsAlways));
}

ExtrasCommandsC::~ExtrasCommandsC() = default;

} // namespace KVX
