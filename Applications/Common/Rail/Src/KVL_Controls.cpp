/*
 * Supplies the display lines, input lines and the second rail head command that the rail measuring
 * pages use. RailCommandsC owns one factory per row of RAIL_LINES plus the command's factory, and
 * the line factories all create through CreateRailInfoLine. Output lines redraw themselves on
 * model events; input lines pass a changed value on to RecomputeTrack, which has the active method
 * compute again. The setout model is the shared state between them.
 */
#include "KVL_Controls.hpp"

#include "GUI_Message.hpp"
#include "KVL_RailSetoutModel.hpp"
#include "KVL_SetoutMethod.hpp"
#include "KVL_Texts.hpp"
#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "KVX_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace KVL {
namespace {

constexpr int MSG_LINES_NOT_AT_CHAINAGE = 6604;
/// The range of a measured cant, as the surveyor may key it in.
constexpr double MOST_MEASURED_CANT = 999.0;

struct RailLineC {
    int nItemId;
    UTL::TextC oLabel;
    GUI::InputKindT eKind;
};

/// In the order of their registration.
constexpr RailLineC RAIL_LINES[] = {
    {MVI_ActDiffHgtLowerRail, P_KVL_HT_DIFF_LOWER_RAIL_TOK, GUI::IC_Distance},
    {MVI_ActHgtLowerRail, P_KVL_DEF_HEIGHT_LOWER_RAIL_TOK, GUI::IC_Distance},
    {MVI_ActSuperElevation, P_KVL_ACT_SUPERELEVATION_TOK, GUI::IC_Distance},
    {MVI_ActSuperElvDesign, P_KVL_ACT_DESIGN_SUPER_ELV_TOK, GUI::IC_Distance},
    {MVI_ActRailOffset, P_KVL_ACT_RAIL_OFFSET_TOK, GUI::IC_Distance},
    {MVI_ActRailHtDiff, P_KVL_ACT_RAIL_HGTDIFF_TOK, GUI::IC_Distance},
    {MVI_ActCantOffset, P_KVL_ACT_CANT_OFFSET_TOK, GUI::IC_Distance},
    {MVI_ActCantHtDiff, P_KVL_ACT_CANT_HGT_DIFF_TOK, GUI::IC_Distance},
    {MVI_NameTskRail, P_KVL_RAIL_TASK_NAME_TOK, GUI::IC_String},
    {MVI_NameSelectedRail, P_KVL_RAIL_NAME_TOK, GUI::IC_String},
    {MVI_DefSuperElvDesign, P_KVL_DEF_DESIGN_SUPER_ELV_TOK, GUI::IC_Distance},
    {MVI_DefPendLength, P_KVL_PEND_LENGTH_TOK, GUI::IC_Distance},
    {MVI_DefPendHzOffset, P_KVL_DEF_PEND_DISPLACEMENT_TOK, GUI::IC_Distance},
    {MVI_ActPendHzOffset, P_KVL_ACT_PEND_DISPLACEMENT_TOK, GUI::IC_Distance},
    {MVI_DefPendAngle, P_KVL_DEF_PEND_ANGLE_TOK, GUI::IC_Angle},
    {MVI_ActPendAngle, P_KVL_ACT_PEND_ANGLE_TOK, GUI::IC_Angle},
    {MVI_ActCantDiff, P_KVL_CANT_DIFFERENCE_TOK, GUI::IC_Distance},
    {MVI_DefMeasCant, P_KVL_MEASURED_CANT_TOK, GUI::IC_Distance},
};

// The item id is a template argument, so every row gets a factory class of its own. Create looks
// the row up again by that id, which is how the line gets its input kind.
template <int ITEM_ID>
class RailLineFactoryC : public QAF::ComboLineFactoryI {
public:
    RailLineFactoryC(const UTL::TextC& oLabel) : ComboLineFactoryI(ITEM_ID, oLabel, KVX::ROAD_TEXTS) {}
    std::unique_ptr<GUI::ComboLineCtrlC> Create() const override { return CreateRailInfoLine(ITEM_ID); }
};

/// Offered while check track is active.
class SecondPointFactoryC : public QAF::FunctionCommandFactoryC<&Measure2ndPtSuperElev, QAF::DefaultExecuteTesterC> {
public:
    using FunctionCommandFactoryC::FunctionCommandFactoryC;

    bool IsAvailable() const override { return KVX::ActiveMethod() && KVX::IsChecking(); }

protected:
    std::unique_ptr<QAF::ExecuteTesterI> CreateExecuteTester() const override;
};

/// The second rail head can be measured once the first one has a height, and only once at a time.
class RailExtraMenuExecTesterC : public QAF::ExecuteTesterI {
public:
    // The tester also compares its own command id, so it answers false until CreateExecuteTester
    // has given it the id. The null checks must come first, because the model is read afterwards.
    bool CanExecute() const override
    {
        const RailSetoutModelC* poModel = ActiveRailModel();
        if (!KVX::ActiveMethod() || !poModel)
            return false;
        return GetCommandId() == CMD_ID_MEASURE_2ND_PT_SUPERELEV && KVX::IsChecking() &&
               !poModel->GetSecondPointFlag() && poModel->GetPoint(MVI_CantFirstPoint).HasHeight();
    }
};

std::unique_ptr<QAF::ExecuteTesterI> SecondPointFactoryC::CreateExecuteTester() const
{
    auto poTester = std::make_unique<RailExtraMenuExecTesterC>();
    // Without this id CanExecute would not recognise the command, and it would stay disabled.
    poTester->SetCommandId(GetId());
    return poTester;
}

// The fold runs through the indexes from left to right, so the factories are made in table order.
// RAIL_LINES has to stay constexpr, since each id is used as a template argument.
template <std::size_t... INDEXES>
void AddFactories(std::vector<std::unique_ptr<QAF::ComboLineFactoryI>>& apoLines, std::index_sequence<INDEXES...>)
{
    (apoLines.push_back(std::make_unique<RailLineFactoryC<RAIL_LINES[INDEXES].nItemId>>(RAIL_LINES[INDEXES].oLabel)),
     ...);
}

} // namespace

RailOutComboLineC::RailOutComboLineC(GUI::InputKindT eKind, const UTL::TextC& oLabel, int nItemId)
    : RoadComboLineC(eKind, oLabel, nItemId)
{
    ReadOnly();
}

// Two items depend on a switch and are emptied while it is off: the pendulum length needs
// MVI_UsePendulum, the measured cant needs MVI_UseMeasCant. The measured cant is also blank while
// the second point flag is set, or if the model is not a rail model. Other items are always drawn
// by the base class.
void RailOutComboLineC::Refresh()
{
    const auto* poModel = dynamic_cast<const RailSetoutModelC*>(&GetSetoutModel());
    bool bShown = true;
    if (GetItemId() == MVI_DefPendLength)
        bShown = GetSetoutModel().GetBool(MVI_UsePendulum);
    else if (GetItemId() == MVI_DefMeasCant)
        bShown = GetSetoutModel().GetBool(MVI_UseMeasCant) && poModel && !poModel->GetSecondPointFlag();
    if (bShown)
        RoadComboLineC::Refresh();
    else
        SetEmpty();
}

void RailOutComboLineC::OnModelChanged(int nCode, int nValue)
{
    // The two switches are listed because Refresh depends on them: turning MVI_UsePendulum off,
    // for example, has to empty the pendulum length although that value itself has not changed.
    if (nCode == GetItemId() || nCode == KVX::EV_ValuesComputed || nCode == MVI_UsePendulum || nCode == MVI_UseMeasCant)
        Refresh();
    else
        RoadComboLineC::OnModelChanged(nCode, nValue);
}

UseMeasuredCantCheckBoxC::UseMeasuredCantCheckBoxC() : RoadCheckBoxC(P_KVL_USE_MEASURED_CANT_TOK, MVI_UseMeasCant) {}

void UseMeasuredCantCheckBoxC::OnToggled()
{
    if (!VERIFY(KVX::ActiveMethod()))
        return;
    // The base class handles the toggle before the recomputation, so that the new state of the
    // switch is what the method computes with.
    RoadCheckBoxC::OnToggled();
    KVX::RecomputeActiveMethod();
}

RailInComboLineC::RailInComboLineC(const UTL::TextC& oLabel, int nItemId, double dMin, double dMax)
    : RoadInComboLineC(GUI::IC_Distance, oLabel, nItemId)
{
    Range(dMin, dMax);
    MayBeEmpty();
}

void RailInComboLineC::OnInputChanged()
{
    RoadInComboLineC::OnInputChanged();
    // The measured cant is the one input that leaves the design point alone; for any other item
    // the design point is computed again first.
    RecomputeTrack(GetItemId() != MVI_DefMeasCant);
}

void RailInComboLineC::OnModelChanged(int nCode, int nValue)
{
    RoadInComboLineC::OnModelChanged(nCode, nValue);
}

DefMeasuredCantCtrlC::DefMeasuredCantCtrlC()
    : RailInComboLineC(P_KVL_MEASURED_CANT_TOK, MVI_DefMeasCant, -MOST_MEASURED_CANT, MOST_MEASURED_CANT)
{
}

// The base class refreshes first and the state is set last, so the switch decides whether the
// field can be edited.
void DefMeasuredCantCtrlC::Refresh()
{
    RailInComboLineC::Refresh();
    SetCtrlState(GetSetoutModel().GetBool(MVI_UseMeasCant) ? CS_ReadWrite : CS_Disabled);
}

// Other events are not passed on. A change of the switch alters only whether the field can be
// edited, and the value itself is redrawn on its own event.
void DefMeasuredCantCtrlC::OnModelChanged(int nCode, int nValue)
{
    if (nCode == MVI_UseMeasCant)
        SetCtrlState(GetSetoutModel().GetBool(MVI_UseMeasCant) ? CS_ReadWrite : CS_Disabled);
    else if (nCode == GetItemId())
        RailInComboLineC::OnModelChanged(nCode, nValue);
}

// Recomputes the active method, and with bDesignPoint set also the design point beforehand. The
// design point is skipped while checking or without a valid chainage, but the final recompute runs
// in those cases too.
void RecomputeTrack(bool bDesignPoint)
{
    KVX::SetoutMethodI* poMethod = KVX::ActiveMethod();
    if (!VERIFY(poMethod))
        return;
    // The order of the conditions matters: ComputeDesignPoint does work and must be called only
    // after the cheaper tests have passed.
    if (bDesignPoint && !KVX::IsChecking() &&
        poMethod->GetSetoutModel()->GetChainage(KVX::MVI_DefSta).IsChainageValid() &&
        poMethod->ComputeDesignPoint(true) == KVX::KVX_LineNotUsable) {
        const KVX::SetoutModelC& oModel = *poMethod->GetSetoutModel();
        // The model has room for three line names, and unused ones are empty. They are removed
        // before joining, so "A", "" and "B" show as "A, B" without a stray comma.
        std::vector aNames{oModel.GetStr(KVX::MVI_ErrNamLin1), oModel.GetStr(KVX::MVI_ErrNamLin2),
                           oModel.GetStr(KVX::MVI_ErrNamLin3)};
        std::erase(aNames, StringC());
        GUI::ShowInformation(UTL::Format(KVX::M_KVX_LINES_NOT_AT_CHAINAGE_TOK, UTL::Join(aNames, ", ")),
                             MSG_LINES_NOT_AT_CHAINAGE);
    }
    // Reached also after the message about unusable lines, so the displayed values still follow
    // the input.
    poMethod->ExecuteCommand(KVX::SMC_Recompute);
}

// Gives null for an id that is not in RAIL_LINES.
std::unique_ptr<GUI::ComboLineCtrlC> CreateRailInfoLine(int nItemId)
{
    for (const RailLineC& oLine : RAIL_LINES)
        if (oLine.nItemId == nItemId)
            return std::make_unique<RailOutComboLineC>(oLine.eKind, oLine.oLabel, nItemId);
    return nullptr;
}

RailCommandsC::RailCommandsC()
    : m_poSecondPoint(
          std::make_unique<SecondPointFactoryC>(CMD_ID_MEASURE_2ND_PT_SUPERELEV, L_KVL_SECOND_CANT_POINT_TOK))
{
    // The index sequence takes its length from the table, so a new row gets its factory without a
    // change here.
    AddFactories(m_apoLines, std::make_index_sequence<std::size(RAIL_LINES)>());
}

RailCommandsC::~RailCommandsC() = default;

} // namespace KVL
