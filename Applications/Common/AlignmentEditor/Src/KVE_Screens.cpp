/*
 * Holds the screens around the alignment editor: station equations and their edition, conversion
 * to a job, settings, and the import of a line from a job. The first three work through the shared
 * KVEditorModelC and its config, while the import reads the config and keeps its result in its own
 * QPX model. Equation changes are made in the list held by XMLManagerC, saved at once and undone
 * if saving fails. The equation list also serves as a picker: outside the DES_Equations state it
 * shows the candidates of a chainage line and hands the chosen one back to that line.
 */
#include "KVE_Screens.hpp"

#include "CTT_Compare.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_DatabaseList.hpp"
#include "Jobs/QAF_FileLine.hpp"
#include "KVE_ElementPage.hpp"
#include "KVE_PITexts.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "QPX_Model.hpp"
#include "QPX_ReferenceSelection.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

namespace KVE {
namespace {

enum ColumnE { COL_Back, COL_Ahead, COL_Internal };

constexpr int MAX_ROWS = 200;
// Limits both the name typed for the job and the name proposed from the design title.
constexpr int JOB_NAME_LENGTH = 16;

StringC Chainage(double dValue)
{
    return UTL::FormatValue(UTL::Q_Chainage, dValue);
}

// Table of back and ahead stations. The internal chainage gets a column only in the picker, where
// it helps to tell the candidates apart.
class EquationListCtrlC : public GUI::ListDynCtrlC {
public:
    explicit EquationListCtrlC(UTL::RefPtrC<EquationListIteratorC> poIterator, bool bPicker)
        : ListDynCtrlC(std::move(poIterator))
    {
        AddCol(C_BACK, COL_Back, GUI::AL_RIGHT);
        AddCol(C_AHEAD, COL_Ahead, GUI::AL_RIGHT);
        if (bPicker)
            AddCol(C_MEANS, COL_Internal, GUI::AL_RIGHT);
    }

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override
    {
        // The cast by reference throws std::bad_cast for another iterator type, so this control
        // must be built on an EquationListIteratorC.
        const EquationRowDataC* poRow = dynamic_cast<EquationListIteratorC&>(oIterator).GetRowData();
        if (!VERIFY(poRow != nullptr))
            return;
        oRow.SetItemText(COL_Back, poRow->m_strBack);
        oRow.SetItemText(COL_Ahead, poRow->m_strAhead);
        oRow.SetItemText(COL_Internal, poRow->m_strInternal);
    }
};

} // namespace

EquationListIteratorC::EquationListIteratorC(KVEditorModelC& oModel) : m_oModel(oModel)
{
    // The model knows one equation iterator at a time, so an earlier one has to be gone before the
    // next is built.
    VERIFY(oModel.m_poEquationListIter == nullptr);
    oModel.m_poEquationListIter = this;
    Refresh(true);
}

EquationListIteratorC::~EquationListIteratorC()
{
    // The entry is cleared only if it is still this iterator, so that the destruction of an older
    // one does not unregister a newer one.
    if (m_oModel.m_poEquationListIter == this)
        m_oModel.m_poEquationListIter = nullptr;
}

// Both conditions count: once the model's combo line is cleared, the same iterator stops being a
// picker and a refresh would read the equation list instead of the candidates.
bool EquationListIteratorC::IsPicker() const
{
    return m_oModel.m_eDesignState != KVEditorModelC::DES_Equations && m_oModel.m_pChainageComboLine != nullptr;
}

// The back station's text stands for the row's name; Refresh uses it to find the selected row
// again.
StringC EquationListIteratorC::GetElementStr() const
{
    const EquationRowDataC* poRow = GetRowData();
    return poRow != nullptr ? poRow->m_strBack : StringC();
}

bool EquationListIteratorC::Refresh(bool /*bReload*/)
{
    // Read before ClearRows, because the row that holds the text is gone afterwards.
    const StringC strSelected = GetElementStr();
    ClearRows();
    const auto fnAdd = [&](const StationEquationC& oEquation, bool bBefore) {
        auto poRow = std::make_unique<EquationRowDataC>();
        poRow->m_dBack = oEquation.dBack;
        poRow->m_dAhead = oEquation.dAhead;
        poRow->m_dInternal = oEquation.dInternal;
        poRow->m_strBack = bBefore ? StringC(V_BEFORE_EQUATIONS) : Chainage(oEquation.dBack);
        poRow->m_strAhead = Chainage(oEquation.dAhead);
        poRow->m_strInternal = Chainage(oEquation.dInternal);
        m_vecRowData.push_back(std::move(poRow));
    };
    // A candidate whose back and ahead are equal is shown with V_BEFORE_EQUATIONS in place of a
    // back station. Rows of the normal list pass false and show their real back station. A missing
    // equation list leaves the table empty.
    if (IsPicker()) {
        for (const StationEquationC& oZone : m_oModel.m_pChainageComboLine->GetCandidates())
            fnAdd(oZone, oZone.dBack == oZone.dAhead);
    } else if (const StationEquationListT* paList = XMLManagerC::Instance()->GetEquationList(false)) {
        for (const StationEquationC& oEquation : GetEquationsInRange(*paList, -ALL_STATIONS, ALL_STATIONS))
            fnAdd(oEquation, false);
    }
    // Reaching 200 rows trips this check, but no row is dropped here.
    VERIFY(m_vecRowData.size() < MAX_ROWS);
    // The first row is the starting position; the search then moves from it to the row selected
    // before the refresh.
    MoveTo(0);
    if (!strSelected.IsEmpty())
        Search(strSelected);
    return true;
}

EquationControllerC::EquationControllerC(KVEditorModelC& oModel) : m_oModel(oModel)
{
    SetModel(&oModel);
}

// The iterator and the table are built on the first activation and reused later, while the rows
// and keys are set up again each time. The title, the columns and the confirming key therefore
// stay as the first activation chose them.
void EquationControllerC::OnActivate()
{
    const bool bPicker = m_oModel.m_eDesignState != KVEditorModelC::DES_Equations;
    if (bPicker)
        VERIFY(0 != m_oModel.m_pChainageComboLine);
    if (!m_poIterator)
        m_poIterator = new EquationListIteratorC(m_oModel);
    m_poIterator->Refresh(true);
    if (m_poList == nullptr) {
        m_poList = &MakeDialog<GUI::TableDialogC>(DLG_Main, StringC(bPicker ? T_PICK_ZONE : T_EQUATIONS));
        m_poList->SetHelpId(HLP_Equations);
        // Confirming a row stands for F1, the choice, in the picker and for F3, the edition, in
        // the normal list.
        m_poList->SetListCtrl(std::make_unique<EquationListCtrlC>(m_poIterator, m_poIterator->IsPicker()))
            ->ConfirmWithKey(bPicker ? FK_F1 : FK_F3);
    }
    SetKey(FK_F1, K_CONT);
    if (bPicker) {
        // Candidates can be chosen but not created, edited or deleted, so the picker leaves before
        // these keys get their labels.
        for (const int nKey : {FK_F2, FK_F3, FK_F4})
            MaskKey(nKey);
        return;
    }
    SetKey(FK_F2, K_NEW);
    SetKey(FK_F3, K_EDIT_ELEMENT);
    SetKey(FK_F4, K_DELETE);
    UpdateKeys();
}

// Edition and deletion need a row. This has to run after each refresh that may empty or fill the
// list.
void EquationControllerC::UpdateKeys()
{
    EnableKey(FK_F3, !m_poIterator->IsEmpty());
    EnableKey(FK_F4, !m_poIterator->IsEmpty());
}

void EquationControllerC::OnF1Pressed()
{
    if (m_poIterator && m_poIterator->IsPicker() && !m_poIterator->IsEmpty()) {
        ChainageComboLineC* poLine = m_oModel.m_pChainageComboLine;
        // Cleared before the candidate is selected and the screen closes: OnLeave takes a line
        // still set here for a choice not made and would clear its candidates. The local pointer
        // keeps the line reachable for the selection.
        m_oModel.m_pChainageComboLine = nullptr;
        poLine->SelectCandidate(static_cast<std::size_t>(m_poIterator->GetSelectedId()));
    }
    Close(EC_KEY_CONT);
}

void EquationControllerC::OnLeave(int /*nExitCode*/)
{
    // A zone not chosen leaves the line as it was before the typing.
    if (m_oModel.m_pChainageComboLine != nullptr && m_oModel.m_eDesignState != KVEditorModelC::DES_Equations) {
        m_oModel.m_pChainageComboLine->ClearCandidates();
        m_oModel.m_pChainageComboLine = nullptr;
    }
}

void EquationControllerC::OnF2Pressed()
{
    OpenEdition(true);
}

void EquationControllerC::OnF3Pressed()
{
    if (m_poIterator->GetRowData() != nullptr)
        OpenEdition(false);
}

void EquationControllerC::OpenEdition(bool bNew)
{
    // The selected id goes along for a new equation too, but the edition uses it only when it
    // edits an existing one.
    RunController(CTL_Edition,
                  std::make_unique<EquationEditionControllerC>(m_oModel, bNew, m_poIterator->GetSelectedId()));
}

void EquationControllerC::OnF4Pressed()
{
    const EquationRowDataC* poRow = m_poIterator->GetRowData();
    if (poRow == nullptr)
        return;
    if (GUI::ShowMessage(GUI::MK_Question, MSG_DeleteEquation,
                         UTL::Format(M_DELETE_EQUATION, poRow->m_strBack, poRow->m_strAhead),
                         GUI::MB_YesNo) != GUI::MB_Yes)
        return;
    StationEquationListT* paList = XMLManagerC::Instance()->GetEquationList(false);
    if (!VERIFY(paList != nullptr))
        return;
    // The whole list is copied before the removal, so that a failed save can put it back and the
    // list in memory again matches what was there before.
    const StationEquationListT aBefore = *paList;
    // The selected id serves as an index into the equation list, so the rows have to keep the
    // order of that list.
    RemoveEquation(*paList, static_cast<std::size_t>(m_poIterator->GetSelectedId()));
    if (!XMLManagerC::Instance()->SaveDesign()) {
        *paList = aBefore;
        GUI::ShowError(UTL::Format(M_NOT_WRITTEN, XMLManagerC::Instance()->GetFileName()), MSG_NotWritten);
        return;
    }
    m_poIterator->Refresh(true);
    UpdateKeys();
}

void EquationControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // An edition left in another way than with EC_KEY_CONT has stored no equation, so the rows are
    // still right.
    if (nId != CTL_Edition || nExitCode != EC_KEY_CONT)
        return;
    m_poIterator->Refresh(true);
    UpdateKeys();
}

// Tells whether an equation can stand beside the others and warns if not. nSkippedIndex names the
// equation being edited, which must not be compared with itself; -1 matches no index, so a new
// equation is compared with all. Without a list there is nothing to overlap.
bool EquationControllerC::CheckEquation(double dBack, double dAhead, int nSkippedIndex)
{
    if (CTT::IsEqual(dBack, dAhead)) {
        GUI::ShowWarning(StringC(M_EQUAL_STATIONS), MSG_EqualStations);
        return false;
    }
    const StationEquationListT* paList = XMLManagerC::Instance()->GetEquationList(false);
    if (paList == nullptr)
        return true;
    const StationEquationListT aAll = GetEquationsInRange(*paList, -ALL_STATIONS, ALL_STATIONS);
    for (std::size_t ulIndex = 0; ulIndex < aAll.size(); ++ulIndex) {
        if (static_cast<int>(ulIndex) == nSkippedIndex)
            continue;
        const StationEquationC& oOther = aAll[ulIndex];
        bool bConflict = false;
        // Two equations conflict if they share a back station, or if the one with the larger back
        // station starts at or before the ahead station of the other. Beside 1000 to 1050, a new
        // back station of 1040 is refused since 1040 <= 1050, and 1060 passes. A new 900 to 1010
        // is refused as well, since 1000 <= 1010, while 900 to 950 passes.
        if (CTT::IsEqual(oOther.dBack, dBack))
            bConflict = true;
        else if (!CTT::IsLessEqual(oOther.dBack, dBack))
            bConflict = CTT::IsLessEqual(oOther.dBack, dAhead);
        else
            bConflict = CTT::IsLessEqual(dBack, oOther.dAhead);
        if (bConflict) {
            GUI::ShowWarning(StringC(M_OVERLAP), MSG_Overlap);
            return false;
        }
    }
    return true;
}

EquationEditionControllerC::EquationEditionControllerC(KVEditorModelC& oModel, bool bNew, int nIndex)
    : m_oModel(oModel), m_bNew(bNew), m_nIndex(nIndex)
{
    SetModel(&oModel);
    SetKey(FK_F1, K_CONT);
    GUI::DialogC& oDialog = MakeDialog(DLG_Main, StringC(bNew ? T_NEW_EQUATION : T_EDIT_EQUATION));
    oDialog.SetHelpId(HLP_Equation);
    m_poBack = &oDialog.AddLine(GUI::IC_Chainage, P_BACK).Required();
    m_poAhead = &oDialog.AddLine(GUI::IC_Chainage, P_AHEAD).Required();
    if (bNew)
        return;
    const StationEquationListT* paList = XMLManagerC::Instance()->GetEquationList(false);
    // An index outside the list leaves both lines empty; being required, they then have to be
    // filled before F1 accepts them.
    if (paList != nullptr && nIndex >= 0 && static_cast<std::size_t>(nIndex) < paList->size()) {
        m_poBack->SetValue((*paList)[static_cast<std::size_t>(nIndex)].dBack);
        m_poAhead->SetValue((*paList)[static_cast<std::size_t>(nIndex)].dAhead);
    }
}

void EquationEditionControllerC::OnF1Pressed()
{
    GUI::DialogC* poDialog = GetDialog(DLG_Main);
    // Both lines are required: an empty one is refused, never stored as 0.
    if (!poDialog->Check())
        return;
    const double dBack = m_poBack->GetValue();
    const double dAhead = m_poAhead->GetValue();
    // A new equation passes -1 to be compared with all others, an edited one passes its own index
    // to be left out.
    if (!EquationControllerC::CheckEquation(dBack, dAhead, m_bNew ? -1 : m_nIndex))
        return;
    XMLManagerC& oManager = *XMLManagerC::Instance();
    // This is a reference to the manager's own list: the change below acts on it directly, and
    // aBefore is what undoes it if the file cannot be written.
    StationEquationListT& aList = *oManager.GetEquationList(true);
    const StationEquationListT aBefore = aList;
    if (m_bNew)
        AddEquation(aList, dBack, dAhead);
    else
        ReplaceEquation(aList, static_cast<std::size_t>(m_nIndex), dBack, dAhead);
    m_oModel.m_bEmptyDesign = false;
    if (!oManager.SaveDesign()) {
        aList = aBefore;
        GUI::ShowError(UTL::Format(M_NOT_WRITTEN, oManager.GetFileName()), MSG_NotWritten);
        return;
    }
    Close(EC_KEY_CONT);
}

ConversionControllerC::ConversionControllerC(KVEditorModelC& oModel) : m_oModel(oModel)
{
    SetModel(&oModel);
}

void ConversionControllerC::OnActivate()
{
    SetKey(FK_F1, K_CONT);
    ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    const XMLManagerC& oManager = *XMLManagerC::Instance();
    // A rail design gets its own title and job prompt, and the content with templates is not
    // offered for it.
    const bool bRail = oConfig.m_nDesignKind == 2;
    GUI::DialogC& oDialog = MakeDialog(DLG_Main, StringC(bRail ? T_CONVERSION_RAIL : T_CONVERSION));
    oDialog.SetHelpId(HLP_Conversion);
    const StringC strTitle = oManager.GetFileTitle(oManager.GetFileName());
    oDialog.AddOutput(GUI::IC_String, P_DESIGN_TITLE).SetString(strTitle);
    oDialog.AddSpacer();
    m_poDevice = &oDialog.Add<QAF::MemoryDeviceCtrlC>(GUI::NO_ID, StringC(P_JOB_DEVICE));
    m_poDevice->SetSelectedMemDevice(oConfig.m_lJobMemoryDevice);
    m_poJob = &oDialog.AddLine(GUI::IC_String, bRail ? P_RAIL_JOB : P_ROAD_JOB).MaxChars(JOB_NAME_LENGTH);
    // Proposes the start of the design title as job name: of a title with 20 characters the first
    // 16 are taken.
    m_poJob->SetString(strTitle.Left(JOB_NAME_LENGTH));
    oDialog.AddSpacer();
    std::vector<GUI::ChoiceC> aContents = {{StringC(V_ALIGNMENTS), ConfigModelC::CC_Alignments},
                                           {StringC(V_HORIZONTAL_ONLY), ConfigModelC::CC_Horizontal}};
    if (!bRail)
        aContents.push_back({StringC(V_WITH_TEMPLATES), ConfigModelC::CC_WithTemplates});
    m_poContent = &oDialog.AddChoice(P_CONTENT, aContents);
    m_poContent->SetSelectedId(oConfig.m_nConvContent);
}

// OnF1Pressed reads the lines that OnActivate creates, so the dialog has to exist before a recheck
// comes through here.
void ConversionControllerC::OnEnter()
{
    // Back from an element that failed a check: the conversion runs again by itself.
    if (m_oModel.m_bRecheck)
        OnF1Pressed();
}

void ConversionControllerC::Store()
{
    ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    // Trimmed, so that a name of blanks alone counts as empty in the test that follows in
    // OnF1Pressed.
    oConfig.m_oJobInfo.strName = m_poJob->GetString().Trimmed();
    oConfig.m_lJobMemoryDevice = m_poDevice->GetSelectedMemDevice();
    // With nothing selected, the content chosen earlier is kept instead of being overwritten with
    // NO_ID.
    if (m_poContent->GetSelectedId() != GUI::NO_ID)
        oConfig.m_nConvContent = m_poContent->GetSelectedId();
    oConfig.SetModified();
}

// Stores the input first, since the conversion has no arguments and the name is checked in the
// config. An empty name skips the file name check and goes on to ConvertToRoadJob. If the
// conversion fails and no edition was requested, the dialog stays open for another try.
void ConversionControllerC::OnF1Pressed()
{
    Store();
    const ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    // The job's name is typed: it names a file of the device and nothing else.
    if (!oConfig.m_oJobInfo.strName.IsEmpty() && !QAF::CheckFileName(oConfig.m_oJobInfo.strName, m_poJob->GetLabel())) {
        GetDialog(DLG_Main)->SetFocus(m_poJob);
        return;
    }
    if (m_oModel.ConvertToRoadJob()) {
        if (GUI::ShowMessage(GUI::MK_Question, MSG_JobCreated, UTL::Format(M_JOB_CREATED, oConfig.m_oJobInfo.strName),
                             GUI::MB_YesNo) == GUI::MB_No) {
            Close(EC_KEY_QUIT);
            return;
        }
        // Success and a wish to edit a faulty element both close with EC_KEY_CONT. This flag tells
        // them apart, so one left over from an earlier failed check must not survive a success.
        m_oModel.m_vCheckError.bEditRequested = false;
        Close(EC_KEY_CONT);
        return;
    }
    if (m_oModel.m_vCheckError.bEditRequested) {
        VERIFY(m_oModel.m_vCheckError.bCheckFailed);
        Close(EC_KEY_CONT);
    }
}

// Builds the quality and advanced pages once; the values come later, from Fill. The pages are
// moved into the controller, and the member pointers go on referring to the lines inside them.
ConfigControllerC::ConfigControllerC(KVEditorModelC& oModel) : m_oModel(oModel)
{
    SetModel(&oModel);
    auto poQuality = std::make_unique<GUI::DialogC>();
    poQuality->SetHelpId(HLP_Quality);
    m_poHzCheck = &poQuality->AddCheckBox(P_HZ_CHECK);
    m_poHzTolerance = &poQuality->AddLine(GUI::IC_Angle, P_HZ_TOLERANCE).Range(0.0, ConfigModelC::MAX_TOLERANCE);
    poQuality->AddSpacer();
    m_poVtCheck = &poQuality->AddCheckBox(P_VT_CHECK);
    m_poVtTolerance = &poQuality->AddLine(GUI::IC_Angle, P_VT_TOLERANCE).Range(0.0, ConfigModelC::MAX_TOLERANCE);
    poQuality->AddSpacer();
    m_poConfirm = &poQuality->AddCheckBox(P_CONFIRM);
    // A tolerance can be edited only while its check is ticked.
    m_poHzCheck->OnChange([this] { m_poHzTolerance->ReadOnly(!m_poHzCheck->IsChecked()); });
    m_poVtCheck->OnChange([this] { m_poVtTolerance->ReadOnly(!m_poVtCheck->IsChecked()); });
    AddPage(std::move(poQuality), T_QUALITY);
    auto poAdvanced = std::make_unique<GUI::DialogC>();
    poAdvanced->SetHelpId(HLP_Advanced);
    m_poGrade = &poAdvanced->AddChoice(
        P_GRADE_FORMAT, {{StringC(V_RATIO), ConfigModelC::GF_Ratio}, {StringC(V_PERCENT), ConfigModelC::GF_Percent}});
    m_poByPVI = &poAdvanced->AddCheckBox(P_BY_PVI);
    m_poByPI = &poAdvanced->AddCheckBox(P_BY_PI);
    m_poKValues = &poAdvanced->AddChoice(P_K_VALUES, {{StringC(V_K_AS_HELD), 1}, {StringC(V_K_PER_PERCENT), 2}});
    AddPage(std::move(poAdvanced), T_ADVANCED);
    GetTabbedDialog()->SetTitle(T_SETTINGS);
}

void ConfigControllerC::OnActivate()
{
    SetKey(FK_F1, K_CONT);
    SetKey(FK_ShiftF5, K_DEFAULTS);
    MaskKey(FK_ShiftF2);
    Fill();
}

// Copies the config into the lines, on each activation and after a reset to defaults. Input not
// yet stored is overwritten by it.
void ConfigControllerC::Fill()
{
    const ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    m_poHzCheck->SetChecked(oConfig.HorizontalCheck());
    m_poVtCheck->SetChecked(oConfig.VerticalCheck());
    m_poHzTolerance->SetValue(oConfig.m_dHzTangentTol);
    m_poVtTolerance->SetValue(oConfig.m_dVtTangentTol);
    // Set here as well, so that the state of the tolerances does not depend on whether SetChecked
    // calls the change handlers.
    m_poHzTolerance->ReadOnly(!m_poHzCheck->IsChecked());
    m_poVtTolerance->ReadOnly(!m_poVtCheck->IsChecked());
    m_poConfirm->SetChecked(oConfig.m_bConfirmElement);
    m_poGrade->SetSelectedId(oConfig.m_nGradeFormat);
    m_poByPVI->SetChecked(oConfig.m_bVerticalByPVI);
    m_poByPI->SetChecked(oConfig.m_bHorizontalByPI);
    m_poKValues->SetSelectedId(oConfig.m_nKValueUnit);
    // The way of editing cannot change while an alignment is open.
    const bool bEditing = m_oModel.m_eDesignState == KVEditorModelC::DES_Horizontal ||
                          m_oModel.m_eDesignState == KVEditorModelC::DES_Vertical;
    m_poByPVI->SetCtrlState(bEditing ? GUI::CS_Disabled : GUI::CS_ReadWrite);
    m_poByPI->SetCtrlState(bEditing ? GUI::CS_Disabled : GUI::CS_ReadWrite);
}

void ConfigControllerC::Store()
{
    ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    const bool bHz = m_poHzCheck->IsChecked();
    const bool bVt = m_poVtCheck->IsChecked();
    // The two ticks are folded into one mode: horizontal ticked and vertical not gives
    // CM_Horizontal, neither gives CM_None.
    oConfig.m_nCheckMode = bHz && bVt ? ConfigModelC::CM_Both
                           : bHz      ? ConfigModelC::CM_Horizontal
                           : bVt      ? ConfigModelC::CM_Vertical
                                      : ConfigModelC::CM_None;
    // An empty line keeps the tolerance held so far, so that no value is read from a line without
    // one.
    if (!m_poHzTolerance->IsEmpty())
        oConfig.m_dHzTangentTol = m_poHzTolerance->GetValue();
    if (!m_poVtTolerance->IsEmpty())
        oConfig.m_dVtTangentTol = m_poVtTolerance->GetValue();
    oConfig.m_bConfirmElement = m_poConfirm->IsChecked();
    // The event goes out only on a real change, and after the new value is set, so that an
    // observer reading the config finds the new format.
    if (m_poGrade->GetSelectedId() != oConfig.m_nGradeFormat) {
        oConfig.m_nGradeFormat = m_poGrade->GetSelectedId();
        oConfig.GetChangeSubject().Notify(ConfigModelC::EV_GradeFormat);
    }
    oConfig.m_bVerticalByPVI = m_poByPVI->IsChecked();
    oConfig.m_bHorizontalByPI = m_poByPI->IsChecked();
    if (m_poKValues->GetSelectedId() != oConfig.m_nKValueUnit) {
        oConfig.m_nKValueUnit = m_poKValues->GetSelectedId();
        // The unit of the K values is announced with the grade format's event. If both settings
        // change, that event is sent twice.
        oConfig.GetChangeSubject().Notify(ConfigModelC::EV_GradeFormat);
    }
    oConfig.SetModified();
}

void ConfigControllerC::OnF1Pressed()
{
    // Both pages are checked before anything is stored, so a refused value leaves the config
    // untouched.
    if (!GetTabbedDialog()->Check())
        return;
    Store();
    m_oModel.GetConfigModel()->StoreIfModified();
    Close(EC_KEY_CONT);
}

void ConfigControllerC::OnShiftF5Pressed()
{
    // The defaults go into the config itself and are then shown; they do not wait for F1.
    m_oModel.GetConfigModel()->SetDefaultValues();
    Fill();
}

ImportControllerC::ImportControllerC(KVEditorModelC& oModel) : m_poQpxModel(new QPX::QpxModelC)
{
    SetModel(&oModel);
    const ConfigModelC& oConfig = *oModel.GetConfigModel();
    // A default-constructed database stands for no open measurement job.
    m_oMeasJob = oConfig.m_oMeasJobHelper.IsOpen() ? oConfig.m_oMeasJobHelper.GetDatabase() : ODM::DbDatabaseC();
    m_poQpxModel->SetDatabase(m_oMeasJob);
    m_poQpxModel->m_strControlJobCoordSys = oConfig.m_astrImportTexts[0];
    m_poQpxModel->m_bExcludeAreas = true;
    // The lines of a site often lie in its data job: with two jobs open, the surveyor says which.
    const ODM::DbDatabaseC oDataJob = QAF::GetDataJob();
    // Without a second, different job there is nothing to choose. m_poJob then stays null, and the
    // other methods read this null as "no choice dialog".
    if (!oDataJob.IsOpen() || (m_oMeasJob.IsOpen() && oDataJob == m_oMeasJob))
        return;
    m_oDataJob = oDataJob;
    GUI::DialogC& oDialog = MakeDialog(DLG_Main, StringC(T_LINE_FROM_JOB));
    oDialog.SetHelpId(HLP_Tasks);
    std::vector<GUI::ChoiceC> aJobs;
    if (m_oMeasJob.IsOpen())
        aJobs.push_back({UTL::Format(V_MEAS_JOB, m_oMeasJob.GetName()), JOB_Measurement});
    aJobs.push_back({UTL::Format(V_DATA_JOB, m_oDataJob.GetName()), JOB_Data});
    m_poJob = &oDialog.AddChoice(P_LINE_JOB, aJobs);
    // The job that the last line came from.
    if (oConfig.m_nImportValue1 == JOB_Data)
        m_poJob->SetSelectedId(JOB_Data);
}

// Without the choice dialog the answer is JOB_Measurement, the job whose database the constructor
// gave to the model.
int ImportControllerC::GetChosenJob() const
{
    return m_poJob != nullptr ? m_poJob->GetSelectedId() : JOB_Measurement;
}

ImportControllerC::~ImportControllerC() = default;

void ImportControllerC::OnActivate()
{
    SetKey(FK_F1, K_CONT);
    // Without a choice of job, the lines appear at once; otherwise F1 leads to them.
    if (m_poJob == nullptr)
        ShowLines();
}

void ImportControllerC::OnF1Pressed()
{
    if (m_poJob == nullptr)
        return;
    // The database has to be set before ShowLines, which builds the selection on this model.
    m_poQpxModel->SetDatabase(m_poJob->GetSelectedId() == JOB_Data ? m_oDataJob : m_oMeasJob);
    ShowLines();
}

void ImportControllerC::ShowLines()
{
    // The selection of an earlier choice is removed first, because the new one takes the same id
    // 0.
    RemoveController(0);
    AddController(0, std::make_unique<QPX::QpxReferenceSelectionControllerC>(m_poQpxModel));
    SetActiveController(0);
}

void ImportControllerC::OnControllerClosed(int /*nId*/, int nExitCode)
{
    // Worked out anew at each closing, so going back discards an earlier take. EC_KEY_CONT without
    // a geometry does not count as taken and closes this controller with EC_KEY_ESC.
    m_bTaken = nExitCode == EC_KEY_CONT && m_poQpxModel->GetReferenceGeometry() != nullptr;
    // Back from the lines of one job leads to the choice of the job.
    if (nExitCode == EC_KEY_ESC && m_poJob != nullptr)
        return;
    Close(nExitCode == EC_KEY_QUIT ? EC_KEY_QUIT : m_bTaken ? EC_KEY_CONT : EC_KEY_ESC);
}

// Null until a line has been taken, and also when the geometry taken is not a 2D reference. The
// pointer comes straight from the QPX model, without a copy.
const QPX::QpxReference2DC* ImportControllerC::GetImportedReference() const
{
    return m_bTaken ? dynamic_cast<const QPX::QpxReference2DC*>(m_poQpxModel->GetReferenceGeometry()) : nullptr;
}

} // namespace KVE
