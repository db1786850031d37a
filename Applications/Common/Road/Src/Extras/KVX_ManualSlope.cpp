/*
 * Defines a slope by hand through its hinge, direction and ratios for cut and fill. The dialog
 * proposes values from the setout model, writes them back in UpdateModel, and the controller
 * switches the manual slope on and recomputes when it is left with EC_KEY_CONT. The current slope
 * uses the same dialog, but first has the method take over the slope at the measured position, and
 * restores the replaced values if the user does not confirm. A SelectElementModelC holds the cross
 * slopes a hinge can follow and is shared by the dialog and the controller that selects them.
 */
#include "Extras/KVX_ManualSlope.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_DefineTexts.hpp"
#include "KVX_ExtrasTexts.hpp"
#include "KVX_MethodTexts.hpp"
#include "KVX_Routines.hpp"
#include "Methods/KVX_SetoutSlope.hpp"
#include "Select/KVX_SelectElementController.hpp"
#include "Select/KVX_SelectElementModel.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {
namespace {

constexpr int SET_HINGE_TYPE = 14;
constexpr int MSG_HINGE_OFF_DTM = 6606;

class ManualSlopeDlgC : public GUI::DialogC {
public:
    /// The current slope proposes its own direction; a manual slope in place of the design's proposes the design's.
    ManualSlopeDlgC(SelectElementModelC& oElements, bool bProposeDesignSide)
        : DialogC(GetPanelInfoTitle(DLG_CurrentSlope)), m_oElements(oElements), m_bProposeDesignSide(bProposeDesignSide)
    {
    }

    /// Lists the cross slopes that the hinge can follow.
    void FillSlopeLines()
    {
        const ListItemCollectionC* poList = m_oElements.GetItemCollection(LIST_XSlope);
        if (!VERIFY(poList))
            return;
        // The items are created and selected before the list is read, so that the loop below sees
        // the current ones.
        m_oElements.CreateLineItems(LIST_XSlope);
        m_oElements.SelectItem(LIST_XSlope);

        GUI::ComboLineCtrlC& oLine = *GetLine(ID_LeftLine);
        oLine.RemoveAllItems();
        // The id of an entry is its index in the full collection, not its row. If the second of
        // three items is not selectable, the entries get the ids 0 and 2, which OnSlopeLineChanged
        // can hand straight back to the collection.
        for (std::size_t i = 0; i < poList->GetItems().size(); ++i)
            if (poList->IsSelectable(i))
                oLine.AddItem(poList->GetItems()[i].m_strName, static_cast<int>(i));
        // This tests whether an index was found, not its value, so the first item with index 0 is
        // selected too.
        if (const auto iSelected = poList->GetIndexForUniqueIdentity(m_oElements.GetSelectedLineId(LINE_LftXSlope)))
            oLine.SetSelectedId(static_cast<int>(*iSelected));
        // The right line is not chosen by the user; it is read from the wizard and shown as it
        // stands there, or as empty text when there is none.
        const RoadStringlinePtrC spRight = ActiveWizard().GetSelectedLine(LINE_RgtXSlope);
        GetLine(ID_RightLine)->SetString(spRight ? spRight->GetName() : StringC());
    }

protected:
    void CreateCtrls() override
    {
        AddOutput(IC_String, P_KVX_DEF_HINGE_LINE).SetString(m_oModel.GetStr(MVI_NamHng));
        // A hinge still on its line starts at 0, whatever offset an earlier definition left. The
        // value is shown with the scale factor applied, which UpdateModel removes again.
        AddLine(ID_Offset, IC_Distance, P_KVX_DEF_HINGE_OFFSET)
            .SetValue(m_bHingeOnLine ? 0.0 : ApplyScaleFactor(m_oModel.GetDouble(MVI_DefHosHng)).GetOr(0.0));
        AddHingeTypes();
        AddLine(ID_Height, IC_Distance, P_KVX_DEF_HINGE_HEIGHT).Required();
        AddTerrainModels();
        AddChoice(ID_LeftLine, P_KVX_DEF_LEFT_LINE)
            .Required()
            .OnChange([this] { OnSlopeLineChanged(); })
            .GetComboBoxInputCtrl()
            ->SetRequestsList();
        AddOutput(ID_RightLine, IC_String, P_KVX_DEF_RIGHT_LINE);
        AddChoice(ID_Direction, P_KVX_DEF_DIRECTION,
                  {{P_KVX_LEFT_TOK, DIRECTION_LEFT}, {P_KVX_RIGHT_TOK, DIRECTION_RIGHT}})
            .SetSelectedId(GetProposedDirection());
        AddLine(ID_Cut, IC_Slope, P_KVX_DEF_CUT_RATIO)
            .Range(STEEPEST_SLOPE_RATIO, FLATTEST_SLOPE_RATIO)
            .SetValue(GetRatio(MVI_DefRatCut));
        AddLine(ID_Fill, IC_Slope, P_KVX_DEF_FILL_RATIO)
            .Range(STEEPEST_SLOPE_RATIO, FLATTEST_SLOPE_RATIO)
            .SetValue(GetRatio(MVI_DefRatFil));
        // Must come last, because it changes the height, terrain and slope lines created above.
        ShowHingeType();
    }

    /// A ratio taken from the position is not typed, and may be level with the hinge.
    GUI::CheckResultC CheckCtrls() override
    {
        // The general check goes first, and its refusal is passed on with the line it names.
        if (const GUI::CheckResultC oCheck = DialogC::CheckCtrls(); !oCheck.IsGood())
            return oCheck;
        // Both ratios are compared in their reduced form, the one UpdateModel stores. An undefined
        // ratio counts as 0 here and passes.
        for (const auto& [nId, oLabel] :
             {std::pair(ID_Cut, P_KVX_DEF_CUT_RATIO), std::pair(ID_Fill, P_KVX_DEF_FILL_RATIO)})
            if (GUI::ComboLineCtrlC& oLine = *GetLine(nId);
                ReduceToAcuteAngle(oLine.GetValue()).GetOr(0.0) > FLATTEST_SLOPE_RATIO) {
                GUI::ShowError(UTL::Format(M_KVX_EX_SLOPE_TOO_FLAT, StringC(oLabel)));
                return {CHECK_Refused, &oLine};
            }
        return {};
    }

    void UpdateModel() override
    {
        const int nType = GetHingeType();
        m_oModel.SetLong(MVI_SlpHngTyp, nType);
        if (nType == SLOPEHT_RELATIVE_TO_DTM)
            StoreTerrainModel();
        // A held hinge keeps both height items untouched. An absolute type sets MVI_DefHgtHng; the
        // others set the difference, so 0.25 relative to the line goes to MVI_DefVosHng and the
        // absolute height stays as it was.
        if (nType != SLOPEHT_HOLDHINGE)
            m_oModel.SetDouble(nType == SLOPEHT_ABSOLUTE ? MVI_DefHgtHng : MVI_DefVosHng,
                               GetLine(ID_Height)->GetValue());
        m_oModel.SetDouble(MVI_DefHosHng, RemoveScaleFactor(GetLine(ID_Offset)->GetValue()));
        m_oModel.SetLong(MVI_DefSlpDir, GetLine(ID_Direction)->GetSelectedId());
        m_oModel.SetDouble(MVI_DefRatCut, ReduceToAcuteAngle(GetLine(ID_Cut)->GetValue()));
        m_oModel.SetDouble(MVI_DefRatFil, ReduceToAcuteAngle(GetLine(ID_Fill)->GetValue()));
    }

private:
    enum : int { ID_Offset = 2, ID_Type, ID_Height, ID_Dtm, ID_Direction, ID_Cut, ID_Fill, ID_LeftLine, ID_RightLine };

    int GetHingeType() { return GetLine(ID_Type)->GetSelectedId(); }

    /// Until a measurement has found the design slope, the model does not know to which side it runs.
    int GetProposedDirection() const
    {
        const auto* poMethod = dynamic_cast<const SlopeSetoutMethodC*>(ActiveMethod());
        if (const std::optional<int> oDesign = poMethod ? poMethod->GetDesignDirection() : std::nullopt;
            m_bProposeDesignSide && oDesign)
            return *oDesign;
        return m_oModel.GetLong(MVI_DefSlpDir);
    }
    double GetRatio(int nItemId) const
    {
        // An undefined ratio is replaced by the default, so the line starts with a usable slope.
        return ReduceToAcuteAngle(m_oModel.GetDouble(nItemId)).GetOr(DEFAULT_SLOPE_RATIO);
    }

    void AddHingeTypes()
    {
        const bool bManualMethod = GetMethodKind(ActiveMethodId()) == KIND_ManualSlope;
        GUI::ComboLineCtrlC& oLine = AddChoice(ID_Type, P_KVX_DEF_HINGE_TYPE,
                                               {{V_KVX_MANUAL_SLOPE_ABSOLUTE_TOK, SLOPEHT_ABSOLUTE},
                                                {V_KVX_MANUAL_SLOPE_RELATIVE_TO_LINE_TOK, SLOPEHT_RELATIVE_TO_LINE}});
        // The types offered depend on the data at hand: following a cross slope needs a list of
        // them and a middle line that is not from the data job, and a height relative to terrain
        // needs a terrain job. Holding the hinge is left to methods other than the manual slope.
        if (!ActiveWizard().GetSelectedLineId(LINE_Mid).IsEqual(SD_DataJob) && m_oElements.HasListType(LIST_XSlope))
            oLine.AddItem(V_KVX_MANUAL_SLOPE_RELATIVE_SURFACE_GRADE_TOK, SLOPEHT_RELATIVE_SELECTED_SLOPE);
        if (JobSelectionInfoC::Instance()->GetDTMJobDatabase())
            oLine.AddItem(V_KVX_MANUAL_SLOPE_RELATIVE_TO_DTM_TOK, SLOPEHT_RELATIVE_TO_DTM);
        if (!bManualMethod)
            oLine.AddItem(V_KVX_MANUAL_SLOPE_HOLDHINGE_TOK, SLOPEHT_HOLDHINGE);

        // The proposed type is settled in this order: a hinge still on its line is relative to
        // that line, a manual slope method with a defined hinge keeps its type, and otherwise the
        // type used last is read from the archive. An archive with another version number is
        // ignored.
        CPI::ConfigSetArchiveC oArchive(ROAD_TEXTS, SET_HINGE_TYPE);
        if (m_bHingeOnLine)
            oLine.SetSelectedId(SLOPEHT_RELATIVE_TO_LINE);
        else if (bManualMethod && m_oModel.GetBool(MVI_ApplyDefHng))
            oLine.SetSelectedId(m_oModel.GetLong(MVI_SlpHngTyp));
        else if (oArchive.Load() && oArchive.GetVersionNumber() == KVX_CNF_VERSION_NR)
            oLine.SetSelectedId(oArchive.ReadShort());
        // Attached after the proposal, so that selecting a type above does not write it to the
        // archive as if the user had chosen it.
        oLine.OnChange([this] { OnHingeTypeChanged(); });
    }

    void AddTerrainModels()
    {
        ObjectWizardModelC& oWizard = ActiveWizard();
        if (JobSelectionInfoC::Instance()->GetDTMJobDatabase())
            oWizard.GetDTMFromDb();
        // With fewer than two models there is nothing to choose, so the line is read-only.
        GUI::ComboLineCtrlC& oLine = AddChoice(ID_Dtm, P_KVX_DEF_DTM).ReadOnly(oWizard.GetDTMCount() < 2);
        for (std::size_t i = 0; i < oWizard.GetDTMCount(); ++i)
            oLine.AddItem(oWizard.GetDTMName(i), static_cast<int>(i));
        oLine.SetSelectedId(static_cast<int>(oWizard.GetSelectedDTMIndex()));
    }

    void OnHingeTypeChanged()
    {
        // The type is remembered as soon as it changes, not on confirmation, so it is proposed
        // again even if the dialog is cancelled.
        CPI::ConfigSetArchiveC oArchive(ROAD_TEXTS, SET_HINGE_TYPE, KVX_CNF_VERSION_NR);
        oArchive.Write(GetHingeType());
        VERIFY(oArchive.Store());
        ShowHingeType();
    }

    void ShowHingeType()
    {
        const int nType = GetHingeType();
        const bool bAbsolute = nType == SLOPEHT_ABSOLUTE || nType == SLOPEHT_HOLDHINGE;
        GUI::ComboLineCtrlC& oHeight = *GetLine(ID_Height);
        oHeight.SetLabel(bAbsolute ? P_KVX_DEF_HINGE_HEIGHT : P_KVX_DEF_HINGE_HEIGHT_DIFF);
        // A change of type replaces what was typed, since the same number means something else:
        // 102.35 as a height would be absurd as a difference.
        oHeight.SetValue(GetShownHeight(nType));
        // A held hinge still shows its absolute height, but neither height nor offset can be
        // edited.
        for (const int nId : {ID_Offset, ID_Height})
            FindCtrl(nId)->SetSwitchedOff(nType == SLOPEHT_HOLDHINGE);
        FindCtrl(ID_Dtm)->SetVisible(nType == SLOPEHT_RELATIVE_TO_DTM);
        for (const int nId : {ID_LeftLine, ID_RightLine})
            FindCtrl(nId)->SetVisible(nType == SLOPEHT_RELATIVE_SELECTED_SLOPE);
        if (nType == SLOPEHT_RELATIVE_SELECTED_SLOPE)
            FillSlopeLines();
    }

    /// A hinge that has not been moved lies on its line, whatever heights a definition left behind. Where the line has
    /// no height, there is none to propose.
    double GetShownHeight(int nType) const
    {
        const bool bAbsolute = nType == SLOPEHT_ABSOLUTE || nType == SLOPEHT_HOLDHINGE;
        if (m_bHingeOnLine && bAbsolute) {
            // Height comes from the hinge's node in the current section. With no usable node the
            // line stays undefined, and as it is required the user has to type a height.
            const CrossSectionNodePtrC spNode = FindHingeNode();
            return IsNodeUsable(spNode.get(), true) ? spNode->GetBasePt().GetZ() : UNDEFINED;
        }
        if (m_bHingeOnLine && nType == SLOPEHT_RELATIVE_TO_LINE)
            return 0.0;
        // A missing difference is proposed as 0, but a missing absolute height stays undefined,
        // because 0 would pass for a real height.
        return bAbsolute ? m_oModel.GetDouble(MVI_DefHgtHng).GetDbl() : m_oModel.GetDouble(MVI_DefVosHng).GetOr(0.0);
    }

    CrossSectionNodePtrC FindHingeNode() const
    {
        // Gives null without a current section or method line; callers hand the result to
        // IsNodeUsable before they read from it.
        const CrossSectionPtrC spSection = m_oModel.GetCurrentCrossSection();
        const RoadStringlinePtrC spHinge = ActiveWizard().GetMethodLine();
        return spSection && spHinge ? spSection->FindNode(spHinge->GetIdentity()) : nullptr;
    }

    void OnSlopeLineChanged()
    {
        // The selection goes through the shared model, and the refill then shows the right line
        // that belongs to it.
        m_oElements.SelectItemAt(LIST_XSlope, static_cast<std::size_t>(GetLine(ID_LeftLine)->GetSelectedId()));
        FillSlopeLines();
    }

    void StoreTerrainModel()
    {
        ObjectWizardModelC& oWizard = ActiveWizard();
        // The chosen model is stored before the hinge is looked up, so the choice holds even where
        // the section has no usable node.
        oWizard.SetSelectedDTM(static_cast<std::size_t>(GetLine(ID_Dtm)->GetSelectedId()));

        const CrossSectionNodePtrC spNode = FindHingeNode();
        if (!IsNodeUsable(spNode.get(), false))
            return;
        const bool bOff = !SetoutMethodI::ComputeDtmHeight(spNode->GetBasePt(), oWizard.GetSelectedDTMIndex());
        // The error appears once per stretch off the terrain: confirming twice off it shows one
        // message, and a hinge found on the terrain in between arms it again. It does not stop the
        // dialog from storing its values.
        if (bOff && !m_oModel.GetWarningShown())
            GUI::ShowError(M_KVX_OFF_TERRAIN_TOK, MSG_HINGE_OFF_DTM);
        m_oModel.SetWarningShown(bOff);
    }

    SetoutModelC& m_oModel = *ActiveSetoutModel();
    // Belongs to the controller, which must keep it alive as long as the dialog.
    SelectElementModelC& m_oElements;
    const bool m_bProposeDesignSide;
    // Fixed when the dialog opens, so switching MVI_ApplyDefHng on later does not alter it. The
    // initialiser reads m_oModel, which therefore has to be declared before it.
    const bool m_bHingeOnLine =
        GetMethodKind(ActiveMethodId()) == KIND_ManualSlope && !m_oModel.GetBool(MVI_ApplyDefHng);
};

} // namespace

void ManualSlopeControllerC::OnActivate()
{
    // The element model must be in place before the dialog, which receives a reference to it.
    VERIFY(SetModel(new SelectElementModelC));
    MakeDialog<ManualSlopeDlgC>(DLG_CurrentSlope, *GetModelAs<SelectElementModelC>(), ProposesTheDesignSide());
    SetKey(FK_F1, GUI::K_OK_TOK);
    SetKey(FK_F2, GUI::K_CONF_TOK,
           [this] { VERIFY(RunController(CTL_ID_CONFIGURATION, ActiveConfig().CreateConfigurationController())); });
}

void ManualSlopeControllerC::OnCtrlEvent(GUI::DialogC& /*oDialog*/, int nEvent, int /*nCtrlId*/)
{
    SelectElementModelC& oElements = *GetModelAs<SelectElementModelC>();
    // The selection controller works on the same element model, so its result is there for the
    // dialog when it closes.
    if (nEvent == CE_ListRequested && VERIFY(oElements.SetActiveListType(LIST_XSlope)))
        VERIFY(RunController(CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE,
                             std::make_unique<SelectElementTabbedControllerC>(oElements)));
}

void ManualSlopeControllerC::OnControllerClosed(int nId, int /*nExitCode*/)
{
    // The configuration controller also ends here but does not touch the list of slopes.
    if (nId != CTL_ID_SELECT_LFT_LINE_RELATIVE_SLOPE)
        return;
    // The exit code is not considered: the items are created anew and the list refilled even after
    // a cancelled selection.
    GetModelAs<SelectElementModelC>()->CreateItemsAtChainage(false);
    GetDialog<ManualSlopeDlgC>(DLG_CurrentSlope)->FillSlopeLines();
}

void ManualSlopeControllerC::OnLeave(int nExitCode)
{
    if (nExitCode != EC_KEY_CONT)
        return;
    // Both switches go on only after confirmation, and before the recomputation that has to take
    // them into account. ResetSlopeToDesign later clears MVI_ApplyManSlp alone.
    for (const int nItemId : {MVI_ApplyDefHng, MVI_ApplyManSlp})
        ActiveSetoutModel()->SetBool(nItemId, true);
    RecomputeActiveMethod();
}

void CurrentSlopeControllerC::OnActivate()
{
    // Values left from an earlier activation are dropped, so that OnLeave cannot restore them if
    // the method is not a slope method this time.
    m_oReplaced.reset();
    if (auto* poMethod = dynamic_cast<SlopeSetoutMethodC*>(ActiveMethod())) {
        const SetoutModelC& oModel = *ActiveSetoutModel();
        // The values must be saved before TakeCurrentSlope runs. They are assigned by position, so
        // their order has to match the members of SlopeInUseC.
        m_oReplaced = SlopeInUseC{oModel.GetLong(MVI_DefSlpDir), oModel.GetDouble(MVI_DesRatSlp),
                                  oModel.GetDouble(MVI_DefRatCut), oModel.GetDouble(MVI_DefRatFil)};
        poMethod->TakeCurrentSlope();
    }
    // The dialog is built last, as it reads its proposals from the model on creation.
    ManualSlopeControllerC::OnActivate();
}

void CurrentSlopeControllerC::OnLeave(int nExitCode)
{
    ManualSlopeControllerC::OnLeave(nExitCode);
    // A confirmed slope is kept. Otherwise the values from before OnActivate go back into the
    // model, provided any were saved.
    if (nExitCode == EC_KEY_CONT || !m_oReplaced)
        return;
    SetoutModelC& oModel = *ActiveSetoutModel();
    oModel.SetLong(MVI_DefSlpDir, m_oReplaced->nDirection);
    oModel.SetDouble(MVI_DesRatSlp, m_oReplaced->oDesignRatio);
    oModel.SetDouble(MVI_DefRatCut, m_oReplaced->oCutRatio);
    oModel.SetDouble(MVI_DefRatFil, m_oReplaced->oFillRatio);
    m_oReplaced.reset();
}

} // namespace KVX
