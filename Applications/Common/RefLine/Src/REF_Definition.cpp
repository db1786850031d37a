/*
 * Provides the pages on which the user sets up work along a reference line: job, shifts, slope,
 * segment and grid. The controllers share one RefLineModelC, held by reference, which must outlive
 * them. Their constructors add the model items they need and bind dialog lines to them; F1 then
 * commits the input and closes with EC_KEY_CONT, while a failed commit keeps the page open. Slope
 * values and grid modes are also kept in configuration sets, whose fields are read back in the
 * order in which they were written. The segment page differs in that it works on its own list and
 * choice and passes them to the model on OK and on leaving.
 */
#include "REF_Definition.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "CVT_Converter.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_JobComboLine.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KSN_Loader.hpp"
#include "Map/QAF_GraphicsLayer.hpp"
#include "Map/QAF_JobLayers.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "ODM_Feature.hpp"
#include "QPX_Texts.hpp"
#include "REF_Application.hpp"
#include "REF_Computations.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_Texts.hpp"
#include "REF_Utilities.hpp"
#include "SDI_SystemState.hpp"
#include "Settings/QAF_AppConfigController.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <cmath>
#include <numbers>

namespace REF {

namespace {

using M = RefLineModelC;

// Must differ from the numbers GetGridConfigSet returns (4 and 5), because all of these sets are
// stored under the same application.
constexpr int SLOPE_CONFIG_SET = 9;
constexpr std::uint32_t STATIC_CONFIG_VERSION = 1;

// Gives false when the model has no configuration or one of another type, as the cast yields null
// in both cases.
bool IsChainageUsed(const RefLineModelC& oModel)
{
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(oModel.GetConfigModel());
    return poConfig && poConfig->IsChainageUsed();
}

/// Binds a line to a model item, both ways.
template <class LineT>
LineT& BindItem(LineT& oLine, RefLineModelC& oModel, int nItem)
{
    // The item number is captured by value, as callers pass loop variables, but the model by
    // reference, so the model has to live as long as the line.
    oLine.Bind([&oModel, nItem] { return oModel.GetItem(nItem); },
               [&oModel, nItem](const GUI::ItemValueC& oValue) { VERIFY(oModel.SetItemVal(nItem, oValue)); });
    return oLine;
}

// Items the model already has are skipped, so several pages can ask for the same item and a value
// entered earlier survives.
void AddItems(RefLineModelC& oModel, std::initializer_list<std::pair<int, GUI::GModelC::ValueTypeT>> aItems)
{
    for (const auto& [nItem, eType] : aItems)
        if (!oModel.HasItem(nItem))
            VERIFY(oModel.AddItem(nItem, eType));
}

} // namespace

// The configuration controller is created on the first call for a parent and found again by its id
// afterwards. If the application is not a RefLineApplC, nothing is opened.
void OpenConfiguration(GUI::ControllerC& oParent)
{
    auto* poApp = dynamic_cast<RefLineApplC*>(oParent.GetApplication());
    if (!VERIFY(poApp != nullptr))
        return;
    if (!oParent.GetController(CTL_Config))
        VERIFY(oParent.AddController(CTL_Config, poApp->CreateConfigController()));
    VERIFY(oParent.SetActiveController(CTL_Config));
}

// The job

class SelectJobControllerC::JobDialogC : public GUI::DialogC {
public:
    enum { ID_DataJob = 1, ID_UseDtm = 2, ID_DtmJob = 3, ID_DtmLayer = 4 };

    explicit JobDialogC(RefLineModelC& oModel) : DialogC(StringC(TT_SELECT_JOB)), m_oModel(oModel)
    {
        SetHelpId(HLP_Job);
    }

    // The check box may be missing, for instance before CreateCtrls has run; that counts as not
    // used.
    bool IsDtmUsed() { return GetCheckBox(ID_UseDtm) && GetCheckBox(ID_UseDtm)->IsChecked(); }

    /// The name of the terrain model on show; empty without one.
    StringC GetDtmName()
    {
        GUI::ComboLineCtrlC* poLayer = GetLine(ID_DtmLayer);
        return poLayer && poLayer->GetSelectedIndex() >= 0 ? poLayer->GetString() : StringC();
    }

    /// The terrain models of the DTM job, by name, on the designated one.
    void UpdateDtmLayers()
    {
        // Refills the list from the DTM job. Names are gathered inside the job read, and the
        // control is filled once the read is over. Without an open DTM job, or without terrain
        // models in it, the list stays empty and nothing is selected, which GetDtmName reports as
        // an empty name.
        GUI::ComboLineCtrlC* poLayer = GetLine(ID_DtmLayer);
        if (!poLayer)
            return;
        poLayer->RemoveAllItems();
        const QAF::AppSystemInfoC& oSystem = *QAF::AppSystemInfoC::Instance();
        const ODM::DbDatabaseC oJob = oSystem.GetJobDatabase(QAF::AppSystemInfoC::JM_DtmJob);
        std::vector<StringC> astrNames;
        if (oJob)
            QAF::ReadFromJob([&] {
                for (const ODM::FeatureRefC oDtm : ODM::SelectFeatures(oJob, {.eRole = ODM::FR_TerrainModel}))
                    astrNames.push_back(oDtm.GetName());
            });
        for (const StringC& strName : astrNames)
            poLayer->AddItem(strName);
        if (!astrNames.empty()) {
            const StringC strCurrent = oSystem.GetDtmName();
            // The first entry is taken when no name matches the designated one. Case is ignored:
            // with Road and Site in the list and SITE designated, index 1 is selected.
            int nIndex = 0;
            for (std::size_t i = 0; i < astrNames.size(); ++i)
                if (astrNames[i].EqualsNoCase(strCurrent))
                    nIndex = static_cast<int>(i);
            poLayer->SetSelectedIndex(nIndex);
        }
        // With fewer than two names there is nothing to choose.
        poLayer->ReadOnly(astrNames.size() < 2);
    }

protected:
    void CreateCtrls() override
    {
        QAF::AddStockLine(*this, QAF::SMC_TYP_DataJob, nullptr, ID_DataJob);
        AddSpacer();
        // The box is filled from the model, but its setter does nothing, so Commit does not carry
        // the tick over. OnF1Pressed reads it through IsDtmUsed and sets the model itself.
        AddCheckBox(ID_UseDtm, P_USE_DTM)
            .Bind([this] { return GUI::ItemValueC(m_oModel.IsUseDtm()); }, [](const GUI::ItemValueC&) {});
        QAF::AddStockLine(*this, QAF::SMC_TYP_DtmJob, nullptr, ID_DtmJob).Indent();
        AddChoice(ID_DtmLayer, P_DTM_LAYER).Indent();
    }

    void UpdateFromModel() override
    {
        UpdateDtmLayers();
        OnUseDtmChanged();
    }

    // Choosing another DTM job brings other terrain models, so the list has to be read again.
    void OnCtrlEvent(int nEvent, int nCtrlId) override
    {
        if (!GUI::IsValueChange(nEvent))
            return;
        if (nCtrlId == ID_UseDtm)
            OnUseDtmChanged();
        else if (nCtrlId == ID_DtmJob)
            UpdateDtmLayers();
    }

private:
    // Works from the tick on show, not from the model, which learns of it on F1. Refilling the
    // list also puts the selection back on the designated terrain model.
    void OnUseDtmChanged()
    {
        const bool bUse = IsDtmUsed();
        for (const int nId : {ID_DtmJob, ID_DtmLayer})
            if (GUI::ComboLineCtrlC* poLine = GetLine(nId))
                poLine->SetSwitchedOff(!bUse);
        UpdateDtmLayers();
    }

    RefLineModelC& m_oModel;
};

SelectJobControllerC::SelectJobControllerC(RefLineModelC& oModel) : m_oModel(oModel)
{
    SetTitle(oModel.GetApplKind() == M::AK_Stake ? TT_STAKE_TO_LINE : TT_MEASURE_TO_LINE);
    m_poDialog = AddDialog(CTL_SELECT_JOB, std::make_unique<JobDialogC>(oModel), true);
    SetKey(FK_F1, GUI::K_CONT_TOK);
    SetKey(FK_ShiftF2, K_CONFIG, [this] { OpenConfiguration(*this); });
    SetKey(FK_ShiftF6, K_QUIT, [this] { Close(EC_KEY_QUIT); });
}

// Passes at once when no DTM is wanted. Otherwise the job is tested before the terrain model,
// since the second message quotes the job's name. A false result means the user has already been
// told why.
bool SelectJobControllerC::CheckDtmJob() const
{
    if (!m_poDialog->IsDtmUsed())
        return true;
    const ODM::DbDatabaseC oDtmJob = QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_DtmJob);
    if (!oDtmJob) {
        GUI::ShowError(M_NO_DTM_JOB, MSG_NoDtmJob);
        return false;
    }
    // Without a terrain model every design height would stay empty, and staking would not say why.
    if (m_poDialog->GetDtmName().IsEmpty()) {
        GUI::ShowError(UTL::Format(M_NO_TERRAIN_MODEL, oDtmJob.GetName()), MSG_NoTerrainModel);
        return false;
    }
    return true;
}

// Takes over the chosen jobs. The platform's terrain model, the new job context and the reset of
// the line follow only after both checks have passed; a failed check returns without closing, so
// the user can choose again.
void SelectJobControllerC::OnF1Pressed()
{
    if (!m_poDialog->Commit())
        return;
    m_oModel.GetJobContext().Close();
    const bool bUseDtm = m_poDialog->IsDtmUsed();
    m_oModel.SetUseDtm(bUseDtm);
    // Without DTM use the name is empty, and storing it clears a layer left from an earlier
    // choice.
    const StringC strDtm = bUseDtm ? m_poDialog->GetDtmName() : StringC();
    VERIFY(m_oModel.SetItemVal(M::MI_DTM_LAYER, strDtm));
    if (!CheckDtmJob() || !CheckCoordinateSystem())
        return;
    // The chosen model is the one whose heights the computations take.
    if (bUseDtm && !strDtm.IsEmpty())
        QAF::AppSystemInfoC::Instance()->SetDtmName(strDtm);
    QAF::JobHelperC oJob;
    oJob.AttachDatabase(QAF::GetDataJob());
    m_oModel.SetJobContext(oJob);
    m_oModel.GetQpxModel().SetDatabase(QAF::GetDataJob());
    // Settings are written only if they changed and a controller is found under CTL_Config, which
    // OpenConfiguration adds on first use.
    if (auto* poConfig = dynamic_cast<QAF::AppConfigModelC*>(m_oModel.GetConfigModel());
        poConfig && poConfig->IsChanged())
        if (auto* poController = GetController<QAF::AppConfigControllerC>(CTL_Config))
            VERIFY(poController->StoreConfigData());
    // The line is chosen again in the job.
    VERIFY(m_oModel.SetItemVal(M::MI_LINE_INDEX, std::int64_t{0}));
    // The name is emptied together with the index, whose value 0 means no line: ListSegments
    // returns nothing for it and the segment page closes again.
    VERIFY(m_oModel.SetItemVal(M::MI_LINE_NAME, StringC()));
    Close(EC_KEY_CONT);
}

// Compares the data job's coordinate system with the active one and shows a message before
// returning false. With GNSS both must be present and local. With any measuring system, a job that
// has its own system must match the active name, ignoring case: Site1 and SITE1 agree, Site1 and
// Site2 do not.
bool CheckCoordinateSystem()
{
    CVT::CoordinateSystemC oJobSystem;
    // Tells a job that could not be read from one that was read and has no system; oJobSystem
    // looks the same in both cases.
    bool bRead = false;
    const ODM::DbDatabaseC oJob = QAF::GetDataJob();
    if (oJob)
        bRead = QAF::ReadFromJob([&] { oJobSystem = oJob.GetCoordinateSystem(); });
    const CVT::CoordinateSystemC& oActive = CVT::GetActiveSystem();
    // Type and name are both tested, so a system merely named like WGS84 counts as global too.
    const auto IsGlobal = [](const CVT::CoordinateSystemC& oSystem) {
        const StringC strName(oSystem.strName);
        return oSystem.eType == CVT::CST_Wgs84 || strName.EqualsNoCase(StringC(QPX::V_WGS84));
    };
    // No system can show itself in three ways: IsNone, an empty name, or the name the texts use
    // for none.
    const auto IsMissing = [](const CVT::CoordinateSystemC& oSystem) {
        const StringC strName(oSystem.strName);
        return oSystem.IsNone() || strName.IsEmpty() || strName.EqualsNoCase(StringC(QPX::V_NONE));
    };
    // The message names the job whose system is not local, and what it has instead.
    const auto Describe = [&](const CVT::CoordinateSystemC& oSystem) {
        return IsMissing(oSystem) ? StringC(V_NO_SYSTEM) : UTL::Format(V_GLOBAL_SYSTEM, StringC(oSystem.strName));
    };
    if (SDI::SystemStateC::Instance().GetActiveMeasSys() == SDI::MS_Gnss) {
        if (!bRead || IsGlobal(oJobSystem) || IsMissing(oJobSystem)) {
            GUI::ShowError(UTL::Format(M_NO_LOCAL_SYSTEM, oJob ? oJob.GetName() : StringC(), Describe(oJobSystem)),
                           MSG_NoLocalSystem);
            return false;
        }
        // The job's own system has passed by now, so this message names the measurement job and
        // describes the active system instead.
        if (IsGlobal(oActive) || IsMissing(oActive)) {
            const ODM::DbDatabaseC oMeasJob = QAF::GetMeasJob();
            GUI::ShowError(
                UTL::Format(M_GLOBAL_SYSTEM_IN_USE, oMeasJob ? oMeasJob.GetName() : StringC(), Describe(oActive)),
                MSG_NoLocalSystem);
            return false;
        }
    }
    // A job without a system of its own takes the one in use.
    const StringC strJob(oJobSystem.strName);
    const StringC strActive(oActive.strName);
    // With GNSS a missing job system has already led to a return, so the exemption matters for the
    // other measuring systems.
    if (bRead && !IsMissing(oJobSystem) && !strJob.EqualsNoCase(strActive)) {
        GUI::ShowError(UTL::Format(M_OTHER_COORD_SYSTEM, strJob, strActive), MSG_OtherCoordSystem);
        return false;
    }
    return true;
}

// The shifts

DefineShiftsControllerC::DefineShiftsControllerC(RefLineModelC& oModel) : m_oModel(oModel)
{
    SetTitle(TT_SHIFTS);
    AddItems(
        oModel,
        {{M::MI_APPLY_SHIFTS, M::VT_Boolean}, {M::MI_LEFTRIGHT_SHIFT, M::VT_Real}, {M::MI_VERTICAL_SHIFT, M::VT_Real}});
    m_poDialog = &MakeDialog(1, TT_SHIFTS);
    m_poDialog->SetHelpId(HLP_Shifts);
    auto& oApply = m_poDialog->AddCheckBox(M::MI_APPLY_SHIFTS, P_APPLY_SHIFTS);
    // The switch goes through SetApplyShifts, not through BindItem and SetItemVal like the two
    // shift values below.
    oApply.Bind([this] { return GUI::ItemValueC(m_oModel.GetItemBool(M::MI_APPLY_SHIFTS)); },
                [this](const GUI::ItemValueC& oValue) { m_oModel.SetApplyShifts(oValue.GetOr(false)); });
    m_poDialog->AddSpacer();
    for (const auto& [nItem, oLabel] :
         {std::pair{int(M::MI_LEFTRIGHT_SHIFT), P_SHIFT_ACROSS}, std::pair{int(M::MI_VERTICAL_SHIFT), P_SHIFT_HEIGHT}})
        BindItem(m_poDialog->AddLine(nItem, IC_Distance, oLabel).Range(-1000.0, 1000.0).Indent(), m_oModel, nItem);
    oApply.OnChange([this] { ShowApplied(); });
    SetKey(FK_F1, GUI::K_OK_TOK);
}

// Empty shifts become 0.0 before the refresh, so the lines show a number; shifts already entered
// are kept.
void DefineShiftsControllerC::OnResume()
{
    for (const int nItem : {M::MI_LEFTRIGHT_SHIFT, M::MI_VERTICAL_SHIFT})
        if (m_oModel.GetItem(nItem).IsEmpty())
            VERIFY(m_oModel.SetItemVal(nItem, 0.0));
    m_poDialog->Refresh();
    ShowApplied();
}

// Follows the tick on show, so the lines switch as soon as the box is touched and not only after
// the commit.
void DefineShiftsControllerC::ShowApplied()
{
    // The shifts keep their values while they are not applied.
    const bool bOn = m_poDialog->GetCheckBox(M::MI_APPLY_SHIFTS)->IsChecked();
    for (const int nItem : {M::MI_LEFTRIGHT_SHIFT, M::MI_VERTICAL_SHIFT})
        m_poDialog->GetLine(nItem)->SetSwitchedOff(!bOn);
}

void DefineShiftsControllerC::OnF1Pressed()
{
    if (m_poDialog->Commit())
        Close(EC_KEY_CONT);
}

// The model is bound when the controller is first made. Later calls for the same parent reopen
// that controller and do not use oModel again.
void OpenShifts(GUI::ControllerC& oParent, RefLineModelC& oModel)
{
    if (!oParent.GetController(CTLR_Shifts))
        VERIFY(oParent.AddController(CTLR_Shifts, std::make_unique<DefineShiftsControllerC>(oModel)));
    VERIFY(oParent.SetActiveController(CTLR_Shifts));
}

// The slope

DefRefSlopePageControllerC::DefRefSlopePageControllerC(RefLineModelC& oModel) : m_oModel(oModel)
{
    SetTitle(TT_SLOPE);
    // The items must exist before the lines below are bound to them. LoadStaticData adds the same
    // ones, and AddItems lets that happen twice.
    AddItems(oModel, {{M::MI_SLOPE_RATIO_DEFINED, M::VT_Real},
                      {M::MI_SLOPE_HINGE_HZ_OFFSET, M::VT_Real},
                      {M::MI_SLOPE_HINGE_VT_OFFSET, M::VT_Real}});
    m_poDialog = &MakeDialog(1, TT_SLOPE);
    m_poDialog->SetHelpId(HLP_Slope);
    m_poDialog->AddOutput(M::MI_LINE_NAME, IC_String, P_LINE).Bind([this] {
        return m_oModel.GetItem(M::MI_LINE_NAME);
    });
    m_poDialog->AddSpacer();
    m_poDialog
        ->AddChoice(1, P_SLOPE_TYPE,
                    {{StringC(V_SLOPE_TYPE_0), 0},
                     {StringC(V_SLOPE_TYPE_1), 1},
                     {StringC(V_SLOPE_TYPE_2), 2},
                     {StringC(V_SLOPE_TYPE_3), 3}})
        .Bind([this] { return GUI::ItemValueC(m_oModel.GetSlopeType()); },
              [this](const GUI::ItemValueC& oValue) {
                  // Only a different type marks the model as changed, so confirming the page
                  // without an edit leaves the flag alone. An empty choice counts as type 0.
                  const int nType = oValue.GetOr(0);
                  if (nType != m_oModel.GetSlopeType()) {
                      m_oModel.SetSlopeType(nType);
                      m_oModel.SetChanged();
                  }
              });
    // Writes a value and marks the model as changed only if it differs from the stored one by more
    // than IsZero tolerates. An empty item enters the comparison as UNDEFINED. The bindings below
    // copy this lambda because they live on after the constructor's locals are gone.
    const auto fnStoreIfChanged = [this](int nItem, double dValue) {
        if (IsZero(dValue - m_oModel.GetItem(nItem).GetOr(UNDEFINED)))
            return;
        VERIFY(m_oModel.SetItemVal(nItem, dValue));
        m_oModel.SetChanged();
    };
    // The slope is kept as its angle from the vertical, as the surveyor's grade shows it.
    m_poDialog->AddLine(M::MI_SLOPE_RATIO_DEFINED, IC_Slope, P_SLOPE)
        .Range(0.0, 0.5 * std::numbers::pi)
        .Required()
        .Bind([this] { return m_oModel.GetItem(M::MI_SLOPE_RATIO_DEFINED); },
              [fnStoreIfChanged](const GUI::ItemValueC& oValue) {
                  // An empty slope is skipped and the old angle stays, whereas the hinge offsets
                  // below turn an empty value into 0.0.
                  if (!oValue.IsEmpty())
                      fnStoreIfChanged(M::MI_SLOPE_RATIO_DEFINED, oValue.GetOr(0.0));
              });
    m_poDialog->AddSpacer();
    for (const auto& [nItem, oLabel] : {std::pair{int(M::MI_SLOPE_HINGE_HZ_OFFSET), P_HINGE_OFFSET},
                                        std::pair{int(M::MI_SLOPE_HINGE_VT_OFFSET), P_HINGE_HEIGHT}})
        m_poDialog->AddLine(nItem, IC_Distance, oLabel)
            .Range(-2000000.0, 2000000.0)
            .Required()
            .Bind([this, nItem] { return m_oModel.GetItem(nItem); },
                  [fnStoreIfChanged, nItem](const GUI::ItemValueC& oValue) {
                      fnStoreIfChanged(nItem, oValue.GetOr(0.0));
                  });
    SetKey(FK_F1, GUI::K_OK_TOK);
    SetKey(FK_ShiftF2, K_CONFIG, [this] { OpenConfiguration(*this); });
}

// Stored values are loaded before OnResume refreshes the dialog, so the page opens with the last
// slope.
void DefRefSlopePageControllerC::OnInitialize()
{
    VERIFY(LoadStaticData(m_oModel));
}

void DefRefSlopePageControllerC::OnResume()
{
    m_poDialog->Refresh();
}

// The commit must come first: it moves the input into the model, and StoreStaticData writes what
// the model holds.
void DefRefSlopePageControllerC::OnF1Pressed()
{
    if (!m_poDialog->Commit())
        return;
    StoreStaticData(m_oModel);
    Close(EC_KEY_CONT);
}

// Fills the slope type, ratio and hinge offsets from the configuration set. It adds the items
// itself, so the model need not have been through the constructor above. If nothing can be loaded,
// type 0, an angle of a quarter pi (45 degrees) and a hinge without offsets apply, and the result
// is still true.
bool DefRefSlopePageControllerC::LoadStaticData(RefLineModelC& oModel)
{
    AddItems(oModel, {{M::MI_SLOPE_RATIO_DEFINED, M::VT_Real},
                      {M::MI_SLOPE_HINGE_HZ_OFFSET, M::VT_Real},
                      {M::MI_SLOPE_HINGE_VT_OFFSET, M::VT_Real}});
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SLOPE_CONFIG_SET);
    if (!oArchive.Load()) {
        oModel.SetSlopeType(0);
        VERIFY(oModel.SetItemVal(M::MI_SLOPE_RATIO_DEFINED, 0.25 * std::numbers::pi));
        VERIFY(oModel.SetItemVal(M::MI_SLOPE_HINGE_HZ_OFFSET, 0.0));
        VERIFY(oModel.SetItemVal(M::MI_SLOPE_HINGE_VT_OFFSET, 0.0));
        return true;
    }
    // The value is dropped, but it has to be read: StoreStaticData writes a bool first, and
    // skipping it would shift all the reads that follow.
    oArchive.ReadBool();
    oModel.SetSlopeType(oArchive.ReadShort());
    // A stored value that is not a finite number keeps the default.
    const auto fnRead = [&](int nItem, double dDefault) {
        const double dValue = oArchive.ReadDouble(dDefault);
        VERIFY(oModel.SetItemVal(nItem, std::isfinite(dValue) ? dValue : dDefault));
    };
    fnRead(M::MI_SLOPE_RATIO_DEFINED, 0.25 * std::numbers::pi);
    fnRead(M::MI_SLOPE_HINGE_HZ_OFFSET, 0.0);
    fnRead(M::MI_SLOPE_HINGE_VT_OFFSET, 0.0);
    return true;
}

// The order of bool, short and three doubles is what LoadStaticData expects, so a change here
// needs the same change there. Empty items are stored as 0.0.
bool DefRefSlopePageControllerC::StoreStaticData(const RefLineModelC& oModel)
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SLOPE_CONFIG_SET, STATIC_CONFIG_VERSION);
    oArchive.WriteBool(false);
    oArchive.WriteShort(static_cast<std::int16_t>(oModel.GetSlopeType()));
    for (const int nItem : {M::MI_SLOPE_RATIO_DEFINED, M::MI_SLOPE_HINGE_HZ_OFFSET, M::MI_SLOPE_HINGE_VT_OFFSET})
        oArchive.WriteDouble(oModel.GetItem(nItem).GetOr(0.0));
    return oArchive.Store();
}

// The segment

std::vector<SelectSegmentControllerC::SegmentC> SelectSegmentControllerC::ListSegments(const RefLineModelC& oModel,
                                                                                       bool bReversed)
{
    // Numbers the segments of the current line from 1 in the requested direction. The list is
    // empty when no line is chosen, the job is closed or the line cannot be loaded, and callers
    // have to allow for that.
    std::vector<SegmentC> aoSegments;
    const auto ulLineId = static_cast<std::uint32_t>(oModel.GetItem(M::MI_LINE_INDEX).GetOr(0));
    if (ulLineId == 0 || !oModel.GetDataJob().IsOpen())
        return aoSegments;
    // Declared outside the read, so the loaded line is still held once the read is over.
    KSN::StringlinePtrC spLine;
    QAF::ReadFromJob([&] { spLine = ReflineLoaderC().LoadStringline(oModel.GetDataJob(), ulLineId); });
    if (!spLine)
        return aoSegments;
    // Elements without a segment are left out, and Redraw relies on that when it dereferences
    // spSegment. Those with a status other than EXT_None are left out as well.
    for (const KSN::ElementC& oElement : spLine->GetElements(KSN::ALN_Horizontal))
        if (oElement.spSegment && oElement.eStatus == KSN::EXT_None)
            aoSegments.push_back({0, oElement.dStart, oElement.dLength,
                                  static_cast<int>(oElement.spSegment->GetGeometryType()), oElement.spSegment});
    const double dLength = spLine->GetLength();
    // Turning the line round reverses the order and measures each start from the other end. On a
    // line of 100 with segments 0 to 30 and 30 to 100, the second comes first with start 100 - (30
    // + 70) = 0, and the first follows with 100 - (0 + 30) = 70. The geometry in spSegment is not
    // turned.
    if (bReversed) {
        std::reverse(aoSegments.begin(), aoSegments.end());
        for (SegmentC& oSegment : aoSegments)
            oSegment.dStartDist = dLength - (oSegment.dStartDist + oSegment.dLength);
    }
    for (std::size_t i = 0; i < aoSegments.size(); ++i)
        aoSegments[i].unNumber = static_cast<unsigned>(i + 1);
    return aoSegments;
}

// Shows the controller's list and chosen number and keeps no copy of either. A new number goes to
// the controller, whose ShowSegment then brings this page and the map up to date together.
class SelectSegmentControllerC::SegmentDialogC : public GUI::DialogC {
public:
    enum { ID_Line = 1, ID_Number = 2, ID_Type = 3, ID_Length = 4, ID_StartChainage = 6, ID_StartDistance = 5 };

    explicit SegmentDialogC(SelectSegmentControllerC& oController) : m_oController(oController)
    {
        SetHelpId(HLP_Segment);
    }

protected:
    void CreateCtrls() override
    {
        AddOutput(ID_Line, IC_String, P_LINE);
        AddLine(ID_Number, IC_Integer, P_SEGMENT_NUMBER).Required().OnChange([this] {
            const double dNumber = GetLine(ID_Number)->GetValueOr(0.0);
            // Numbers outside the list, or an empty field read as 0.0, leave the current choice as
            // it is.
            if (dNumber >= 1.0 && dNumber <= static_cast<double>(m_oController.m_aoSegments.size())) {
                m_oController.m_unNumber = static_cast<unsigned>(dNumber);
                m_oController.ShowSegment();
            }
        });
        AddOutput(ID_Type, IC_String, P_SEGMENT_TYPE);
        AddSpacer();
        AddOutput(ID_Length, IC_Distance, P_LENGTH);
        AddOutput(ID_StartChainage, IC_Chainage, P_START_CHAINAGE);
        AddOutput(ID_StartDistance, IC_Distance, P_START_DISTANCE);
    }

    void UpdateFromModel() override
    {
        const SelectSegmentControllerC& oCtl = m_oController;
        GetLine(ID_Line)->SetString(oCtl.m_oModel.GetItem(M::MI_LINE_NAME).GetOr(StringC()));
        // The upper limit is at least 1, so an empty list gives the range 1 to 1 and not one that
        // ends before it starts.
        GetLine(ID_Number)->Range(1.0, std::max<double>(1.0, static_cast<double>(oCtl.m_aoSegments.size())));
        // The chosen number counts from 1 and the list from 0. Without a valid choice the pointer
        // is null and the fields below are left undefined.
        const SegmentC* poSegment = oCtl.m_unNumber >= 1 && oCtl.m_unNumber <= oCtl.m_aoSegments.size()
                                        ? &oCtl.m_aoSegments[oCtl.m_unNumber - 1]
                                        : nullptr;
        GetLine(ID_Number)->SetValue(poSegment ? static_cast<double>(oCtl.m_unNumber) : UNDEFINED);
        StringC strType;
        // Geometry other than a straight or a circular arc is shown by its type number.
        if (poSegment)
            strType = poSegment->eGeometryType == GMP::GeometryBaseC::GT_LineSegment ? StringC(V_STRAIGHT)
                      : poSegment->eGeometryType == GMP::GeometryBaseC::GT_CircularArcSegment
                          ? StringC(V_ARC)
                          : UTL::Format("%d", poSegment->eGeometryType);
        GetLine(ID_Type)->SetString(strType);
        GetLine(ID_Length)->SetValue(poSegment ? poSegment->dLength : UNDEFINED);
        const double dStart = oCtl.m_oModel.GetItem(M::MI_LINE_START_CHAINAGE).GetOr(0.0);
        // Chainage is the line's start chainage plus the distance to the segment: 1000 and 30 give
        // 1030. A line without a start chainage counts from 0.
        GetLine(ID_StartChainage)->SetValue(poSegment ? dStart + poSegment->dStartDist : UNDEFINED);
        GetLine(ID_StartDistance)->SetValue(poSegment ? poSegment->dStartDist : UNDEFINED);
        const bool bChainage = IsChainageUsed(oCtl.m_oModel);
        // One of the two start fields is switched off at any time, depending on whether chainage
        // is in use.
        GetLine(ID_StartChainage)->SetSwitchedOff(!bChainage);
        GetLine(ID_StartDistance)->SetSwitchedOff(bChainage);
    }

private:
    SelectSegmentControllerC& m_oController;
};

/// The line's segments drawn and numbered; tapping one chooses it.
class SelectSegmentControllerC::MapDialogC : public QAF::MapDialogC {
public:
    explicit MapDialogC(SelectSegmentControllerC& oController) : m_oController(oController)
    {
        SetHelpId(HLP_Segment);
        // The job around the line, for orientation; only the segments can be picked.
        if (const ODM::DbDatabaseC& oJob = oController.m_oModel.GetDataJob(); oJob.IsOpen()) {
            m_apoJobLayers = {
                &MakeLayer<QAF::DbPointLayerC>(LAYER_Points, oJob), &MakeLayer<QAF::DbLineLayerC>(LAYER_Lines, oJob),
                &MakeLayer<QAF::DbAreaLayerC>(LAYER_Areas, oJob), &MakeLayer<QAF::CadLayerC>(LAYER_Cad, oJob)};
            // Job elements must not be selectable, or a tap near the line could pick one of them
            // in place of a segment.
            for (QAF::LayerC* poLayer : m_apoJobLayers)
                poLayer->SetSelectable(false);
        }
        m_poLayer = &MakeLayer<QAF::GraphicsLayerC>(LAYER_Segments);
        m_poLayer->SetSelectable(true);
        m_oMapObserver.Attach(GetMapSubject());
        AddContextMenuItem(QAF::MakeCommand([this] { m_oController.Reverse(); }), StringC(K_REVERSE), CM_Reverse);
    }

    /// Draws the segments anew, with the chosen one selected.
    void Redraw()
    {
        // The layer is emptied first, as the numbers and arrows of the old list no longer hold
        // after a reversal.
        m_poLayer->Clear();
        // The curves keep their original geometry when the line is reversed, so the arrow moves to
        // the other end to show the direction.
        const GUI::CapT eArrow = m_oController.m_bReversed ? GUI::CAP_FromPoint : GUI::CAP_ToPoint;
        for (const SegmentC& oSegment : m_oController.m_aoSegments)
            m_poLayer->AddCurve(static_cast<int>(oSegment.unNumber), QAF::MC_Fix, *oSegment.spSegment,
                                {.eCap = eArrow, .nWidth = 2}, UTL::Format("%u", oSegment.unNumber));
        // Elements are selected by position from 0, while their ids are the segment numbers from
        // 1: segment 3 is element 2.
        if (m_oController.m_unNumber >= 1)
            m_poLayer->SelectElement(static_cast<int>(m_oController.m_unNumber) - 1);
        ShowName();
        // The view takes in the segments, not the whole job.
        for (QAF::LayerC* poLayer : m_apoJobLayers)
            poLayer->SetVisible(false);
        FitView();
        for (QAF::LayerC* poLayer : m_apoJobLayers)
            poLayer->SetVisible(true);
    }

protected:
    void CreateCtrls() override
    {
        QAF::MapDialogC::CreateCtrls();
        AddOutput(ID_Name, IC_String, P_LINE);
    }
    void OnShow() override
    {
        QAF::MapDialogC::OnShow();
        ShowName();
    }

private:
    // The name line may not exist yet when Redraw calls this, so OnShow calls it again.
    void ShowName()
    {
        if (GUI::ComboLineCtrlC* poName = GetLine(ID_Name))
            poName->SetString(m_oController.m_oModel.GetItem(M::MI_LINE_NAME).GetOr(StringC("----")));
    }

    static constexpr int LAYER_Points = 1;
    static constexpr int LAYER_Lines = 2;
    static constexpr int LAYER_Areas = 4;
    static constexpr int LAYER_Segments = 8;
    static constexpr int LAYER_Cad = 32;
    static constexpr int CM_Reverse = 100;
    static constexpr int ID_Name = 3;

    void OnMapEvent(int nCode)
    {
        if (nCode != ME_Selected)
            return;
        // Only the first selected item counts. Its id is the segment number given in Redraw, and 0
        // stands for no item.
        const QAF::MapItemPtrC spItem = m_poLayer->GetSelection().GetItem(0);
        const auto lId = spItem ? spItem->GetId() : 0;
        if (lId >= 1 && static_cast<std::size_t>(lId) <= m_oController.m_aoSegments.size()) {
            m_oController.m_unNumber = static_cast<unsigned>(lId);
            m_oController.ShowSegment();
        } else if (m_oController.m_unNumber >= 1) {
            // A tap beside the segments leaves the chosen one, marked as OK takes it.
            m_poLayer->SelectElement(static_cast<int>(m_oController.m_unNumber) - 1);
        }
    }

    SelectSegmentControllerC& m_oController;
    // Stays empty when the job was not open at construction, and the loops in Redraw then do
    // nothing.
    std::vector<QAF::LayerC*> m_apoJobLayers;
    QAF::GraphicsLayerC* m_poLayer = nullptr;
    OBS::ObserverC m_oMapObserver{[this](int nCode, int) { OnMapEvent(nCode); }};
};

SelectSegmentControllerC::SelectSegmentControllerC(RefLineModelC& oModel) : m_oModel(oModel)
{
    SetTitle(TT_SELECT_SEGMENT);
    // The order matters: SetKeys and OnPageChanged take page 1 to be the map.
    m_poSegmentPage = AddPage(std::make_unique<SegmentDialogC>(*this), TT_SEGMENT);
    m_poMapPage = AddPage(std::make_unique<MapDialogC>(*this), TT_MAP);
    SetKey(FK_F1, GUI::K_OK_TOK);
    SetKey(FK_F4, K_SEGMENT_MINUS, [this] { Step(-1); });
    SetKey(FK_F5, K_SEGMENT_PLUS, [this] { Step(+1); });
    SetKey(FK_ShiftF2, K_CONFIG, [this] { OpenConfiguration(*this); });
    SetKeys();
}

// F3 reverses the line on the map and opens the shifts on the segment page, so it must be set
// again on each page change.
void SelectSegmentControllerC::SetKeys()
{
    if (GetActivePage() == 1)
        SetKey(FK_F3, K_REVERSE, [this] { Reverse(); });
    else
        SetKey(FK_F3, K_SHIFTS, [this] { OpenShifts(*this, m_oModel); });
}

// Starts afresh from the model. Without a chosen line, or when no segments come back, the page
// closes with EC_KEY_ESC, so the code after the checks can count on at least one segment.
void SelectSegmentControllerC::OnActivate()
{
    if (m_oModel.GetItem(M::MI_LINE_INDEX).GetOr(0) == 0) {
        Close(EC_KEY_ESC);
        return;
    }
    // The direction is read first because the list, its numbers and its start distances depend on
    // it.
    m_bReversed = m_oModel.IsLineReversed();
    m_aoSegments = ListSegments(m_oModel, m_bReversed);
    if (m_aoSegments.empty()) {
        GUI::ShowError(M_LINE_NOT_LOADED, MSG_LineNotLoaded);
        Close(EC_KEY_ESC);
        return;
    }
    // A missing or zero index becomes 1, and so does one beyond the list, such as 5 kept from a
    // longer line when this one has 3 segments.
    m_unNumber = static_cast<unsigned>(std::max(1, m_oModel.GetItemInt(M::MI_SEGMENT_INDEX)));
    if (m_unNumber > m_aoSegments.size())
        m_unNumber = 1;
    ShowSegment();
}

void SelectSegmentControllerC::ShowSegment()
{
    m_poSegmentPage->Refresh();
    m_poMapPage->Redraw();
}

void SelectSegmentControllerC::Step(int nStep)
{
    // Signed arithmetic lets a step back from segment 1 give 0, which is then refused; an unsigned
    // number would wrap round to a huge one. The ends do not run into each other.
    const long nNext = static_cast<long>(m_unNumber) + nStep;
    if (nNext < 1 || nNext > static_cast<long>(m_aoSegments.size()))
        return;
    m_unNumber = static_cast<unsigned>(nNext);
    ShowSegment();
}

void SelectSegmentControllerC::Reverse()
{
    // The same element keeps the choice: its number counts from the other end now.
    const auto unCount = static_cast<unsigned>(m_aoSegments.size());
    m_bReversed = !m_bReversed;
    m_aoSegments = ListSegments(m_oModel, m_bReversed);
    // With 5 segments, number 2 becomes 5 + 1 - 2 = 4, and a second reversal brings it back to 2.
    if (m_unNumber >= 1 && m_unNumber <= unCount)
        m_unNumber = unCount + 1 - m_unNumber;
    ShowSegment();
}

void SelectSegmentControllerC::OnPageChanged(int /*nNewIndex*/, int /*nOldIndex*/)
{
    SetKeys();
    if (GetActivePage() == 1)
        GUI::ShowStatus(M_PICK_SEGMENT);
}

// Writes the chosen segment's position and length to the model, in the direction on show. The
// index itself is written by OnLeave, which recognises OK by the exit code EC_KEY_CONT given here.
void SelectSegmentControllerC::OnF1Pressed()
{
    if (m_unNumber < 1 || m_unNumber > m_aoSegments.size())
        return;
    const SegmentC& oSegment = m_aoSegments[m_unNumber - 1];
    AddItems(
        m_oModel,
        {{M::MI_SEGMENT_START_DIST, M::VT_Real}, {M::MI_SEGMENT_ITEM, M::VT_Real}, {M::MI_SEGMENT_LENGTH, M::VT_Real}});
    // With chainage 1000 at the start of the line and a segment that begins 30 along it, the
    // defined chainage is 1030.
    VERIFY(m_oModel.SetItemVal(M::MI_DEFINED_CHAINAGE,
                               m_oModel.GetItem(M::MI_LINE_START_CHAINAGE).GetOr(0.0) + oSegment.dStartDist));
    VERIFY(m_oModel.SetItemVal(M::MI_SEGMENT_START_DIST, oSegment.dStartDist));
    VERIFY(m_oModel.SetItemEmpty(M::MI_SEGMENT_ITEM));
    VERIFY(m_oModel.SetItemVal(M::MI_SEGMENT_LENGTH, oSegment.dLength));
    VERIFY(m_oModel.SetItemVal(M::MI_DEFINED_DIST_ALONG_LINE, 0.0));
    Close(EC_KEY_CONT);
}

void SelectSegmentControllerC::OnLeave(int nExitCode)
{
    // Direction and count reach the model also on back; the segment only on OK.
    m_oModel.SetLineReversed(m_bReversed);
    VERIFY(m_oModel.SetItemVal(M::MI_NUMBER_OF_SEGMENTS, static_cast<std::int64_t>(m_aoSegments.size())));
    if (nExitCode == EC_KEY_CONT)
        VERIFY(m_oModel.SetItemVal(M::MI_SEGMENT_INDEX, static_cast<std::int64_t>(m_unNumber)));
}

// The configuration may have switched chainage on or off, which decides which start field is
// active.
void SelectSegmentControllerC::OnControllerClosed(int nId, int /*nExitCode*/)
{
    if (nId == CTL_Config)
        m_poSegmentPage->Refresh();
}

// The grid

int GetGridConfigSet()
{
    // GNSS and the other measuring systems keep their grid modes in separate sets. Loading and
    // storing both ask here, so the system active at that moment decides which set is used.
    return SDI::SystemStateC::Instance().GetActiveMeasSys() == SDI::MS_Gnss ? 5 : 4;
}

DefGridControllerC::DefGridControllerC(RefLineModelC& oModel) : m_oModel(oModel)
{
    SetTitle(TT_GRID);
    AddItems(oModel, {{M::MI_GRID_ALONG_BEGIN, M::VT_Real},
                      {M::MI_GRID_INCREMENT_ALONG, M::VT_Real},
                      {M::MI_GRID_INCREMENT_ACROSS, M::VT_Real},
                      {M::MI_GRID_NEXT_LINE_MODE, M::VT_Short},
                      {M::MI_GRID_POINTID_MODE, M::VT_Short}});
    // The spacings start at 10 whenever the controller is made, since the configuration set holds
    // only the two modes.
    VERIFY(oModel.SetItemVal(M::MI_GRID_INCREMENT_ACROSS, 10.0));
    VERIFY(oModel.SetItemVal(M::MI_GRID_INCREMENT_ALONG, 10.0));
    // Needs the mode items added above, and has to come before BuildLines so that the choices show
    // the loaded modes.
    LoadGridConfig(oModel);
    m_poDialog = &MakeDialog(1, TT_GRID);
    m_poDialog->SetHelpId(HLP_Grid);
    SetKey(FK_F1, GUI::K_CONT_TOK);
    SetKey(FK_ShiftF2, K_CONFIG, [this] { OpenConfiguration(*this); });
    BuildLines();
}

// Rebuilds all lines because the start line is of a different kind with and without chainage. The
// new lines are filled from the model, so input not yet committed is lost.
void DefGridControllerC::BuildLines()
{
    m_poDialog->DeleteAllCtrls();
    // Must be set before AddStartLine, which chooses its line by it; later it shows whether the
    // lines still fit the configuration.
    m_bChainage = IsChainageUsed(m_oModel);
    AddStartLine();
    AddSpacingLines();
    m_poDialog->AddSpacer();
    AddModeChoices();
    m_poDialog->Refresh();
}

// Ignores values that are not finite and those equal to the stored one. A real change also sets
// the model's changed flag, which OnF1Pressed needs in order to store.
void DefGridControllerC::SetIfChanged(int nItem, double dValue)
{
    if (!std::isfinite(dValue) || IsEqual(dValue, m_oModel.GetItem(nItem).GetOr(UNDEFINED)))
        return;
    VERIFY(m_oModel.SetItemVal(nItem, dValue));
    m_oModel.SetChanged();
}

void DefGridControllerC::AddStartLine()
{
    // The model keeps the grid start as a distance along the line in both cases. With chainage in
    // use, only the display and the input are converted.
    if (!m_bChainage) {
        m_poDialog->AddLine(1, IC_Distance, P_GRID_START)
            .Range(-1000000.0, 1000000.0)
            .Required()
            .Bind([this] { return m_oModel.GetItem(M::MI_GRID_ALONG_BEGIN); },
                  [this](const GUI::ItemValueC& oValue) {
                      if (!oValue.IsEmpty())
                          SetIfChanged(M::MI_GRID_ALONG_BEGIN, oValue.GetOr(0.0));
                  });
        return;
    }
    m_poDialog->AddLine(1, IC_Chainage, P_GRID_START_CHAINAGE)
        .Range(-1000000000.0, 1000000000.0)
        .Required()
        .Bind(
            [this] {
                const GUI::ItemValueC oBegin = m_oModel.GetItem(M::MI_GRID_ALONG_BEGIN);
                // An empty start is passed on as empty, because converting it would show the
                // chainage of distance 0 as if it had been entered.
                return oBegin.IsEmpty() ? oBegin : GUI::ItemValueC(DistAlongToChainage(m_oModel, oBegin.GetOr(0.0)));
            },
            [this](const GUI::ItemValueC& oValue) {
                if (!oValue.IsEmpty())
                    SetIfChanged(M::MI_GRID_ALONG_BEGIN, ChainageToDistAlong(m_oModel, oValue.GetOr(0.0)));
            });
    m_poDialog->AddSpacer();
}

void DefGridControllerC::AddSpacingLines()
{
    m_poDialog->AddText(StringC(P_GRID_SPACING));
    for (const auto& [nItem, oLabel, dMax] : {std::tuple{int(M::MI_GRID_INCREMENT_ACROSS), P_GRID_ACROSS, 1000000.0},
                                              std::tuple{int(M::MI_GRID_INCREMENT_ALONG), P_GRID_ALONG, 1000.0}})
        m_poDialog->AddLine(nItem, IC_Distance, oLabel)
            .Range(-dMax, dMax)
            .Required()
            .Indent()
            .Bind([this, nItem] { return m_oModel.GetItem(nItem); },
                  [this, nItem](const GUI::ItemValueC& oValue) {
                      if (!oValue.IsEmpty())
                          SetIfChanged(nItem, oValue.GetOr(0.0));
                  });
}

void DefGridControllerC::AddModeChoices()
{
    // Binds a choice to a mode item by the value of its entry, not by its place in the list; the
    // first entry for the next row, for example, has the value 1.
    const auto fnBindMode = [this](GUI::ComboLineCtrlC& oLine, int nItem) {
        oLine.Bind([this, nItem] { return GUI::ItemValueC(m_oModel.GetItemInt(nItem)); },
                   [this, nItem](const GUI::ItemValueC& oValue) {
                       const int nMode = oValue.GetOr(0);
                       if (nMode == m_oModel.GetItemInt(nItem))
                           return;
                       VERIFY(m_oModel.SetItemVal(nItem, nMode));
                       m_oModel.SetChanged();
                   });
    };
    fnBindMode(m_poDialog->AddChoice(M::MI_GRID_NEXT_LINE_MODE, P_GRID_NEXT_ROW,
                                     {{StringC(V_GRID_FROM_START), 1}, {StringC(V_GRID_SERPENTINE), 0}}),
               M::MI_GRID_NEXT_LINE_MODE);
    m_poDialog->AddSpacer();
    fnBindMode(m_poDialog->AddChoice(M::MI_GRID_POINTID_MODE, P_GRID_POINT_IDS,
                                     {{StringC(V_GRID_ID_POSITION), 0}, {StringC(V_GRID_ID_RUNNING), 1}}),
               M::MI_GRID_POINTID_MODE);
}

// Compares the way the lines were built with the present setting and rebuilds only on a
// difference.
void DefGridControllerC::OnResume()
{
    if (m_bChainage != IsChainageUsed(m_oModel))
        BuildLines();
    m_poDialog->Refresh();
}

void DefGridControllerC::OnControllerClosed(int nId, int /*nExitCode*/)
{
    if (nId == CTL_Config && m_bChainage != IsChainageUsed(m_oModel))
        BuildLines();
}

void DefGridControllerC::OnF1Pressed()
{
    if (!m_poDialog->Commit())
        return;
    // The flag belongs to the shared model and the slope page sets it too, so it can be up without
    // an edit here; storing then writes the current modes again.
    if (m_oModel.IsChanged()) {
        m_oModel.SetChanged(false);
        StoreGridConfig(m_oModel);
    }
    Close(EC_KEY_CONT);
}

// Reads the row mode and then the point ID mode, in the order StoreGridConfig writes them. Without
// a stored set both are 0, which are the serpentine and position entries, and the result is still
// true.
bool DefGridControllerC::LoadGridConfig(RefLineModelC& oModel)
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, GetGridConfigSet());
    const bool bLoaded = oArchive.Load();
    const int nLineMode = bLoaded ? oArchive.ReadShort() : 0;
    const int nIdMode = bLoaded ? oArchive.ReadShort() : 0;
    VERIFY(oModel.SetItemVal(M::MI_GRID_NEXT_LINE_MODE, nLineMode));
    VERIFY(oModel.SetItemVal(M::MI_GRID_POINTID_MODE, nIdMode));
    return true;
}

// Writes only the two modes; the grid start and the spacings live on in the model alone.
bool DefGridControllerC::StoreGridConfig(const RefLineModelC& oModel)
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, GetGridConfigSet(), STATIC_CONFIG_VERSION);
    oArchive.WriteShort(static_cast<std::int16_t>(oModel.GetItemInt(M::MI_GRID_NEXT_LINE_MODE)));
    oArchive.WriteShort(static_cast<std::int16_t>(oModel.GetItemInt(M::MI_GRID_POINTID_MODE)));
    return oArchive.Store();
}

} // namespace REF
