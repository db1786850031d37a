/*
 * Runs the application as a chain of controllers: a task is chosen, a design file is named or
 * selected, and the menu then opens the editors for the parts of the design. Each controller
 * reports its end to OnControllerClosed, which passes the exit code to a handler that decides what
 * is shown next. The model is shared by them all, and its design state tells which editor is at
 * work. A fault found in the conversion leads through OnMenuEntry to the matching editor and, once
 * that closes, back to the conversion.
 */
#include "KVE_Application.hpp"

#include "GMP_TransitionCurve.hpp"
#include "GUI_FrontEnd.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "KVE_FileList.hpp"
#include "KVE_FileScreens.hpp"
#include "KVE_HzAlignment.hpp"
#include "KVE_PIEditor.hpp"
#include "KVE_Screens.hpp"
#include "KVE_TemplateScreens.hpp"
#include "KVE_Texts.hpp"
#include "KVE_VtAlignment.hpp"
#include "KVE_XMLManager.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace KVE {

MenuC::MenuC(KVEditorModelC& oModel, KVEditorApplicationC& oApplication)
    : MenuDialogC(StringC(T_MENU)), m_oModel(oModel), m_oApplication(oApplication)
{
    SetModel(&oModel);
    SetHelpId(HLP_Menu);
    FillEntries();
}

// Can be called repeatedly, because it empties the menu first. ShowMenu and OnShow rely on this to
// follow a change of the design kind.
void MenuC::FillEntries()
{
    RemoveAllItems();
    // Design kind 2 leaves out templates and assignments and gives the conversion another label;
    // the remaining entries are the same for each kind.
    const bool bBlossDesign = m_oModel.GetConfigModel()->m_nDesignKind == 2;
    const struct {
        const UTL::TextC& oText;
        int nEntry;
        bool bOffered;
    } aEntries[] = {
        {L_HORIZONTAL, ENT_Horizontal, true},
        {L_VERTICAL, ENT_Vertical, true},
        {L_TEMPLATES, ENT_Templates, !bBlossDesign},
        {L_ASSIGNMENTS, ENT_Assignments, !bBlossDesign},
        {L_EQUATIONS, ENT_Equations, true},
        {bBlossDesign ? T_CONVERSION_RAIL : L_CONVERSION, ENT_Conversion, true},
    };
    for (const auto& oEntry : aEntries)
        if (oEntry.bOffered && KVEditorApplicationC::HasEditor(oEntry.nEntry))
            AddItem(oEntry.oText, oEntry.nEntry);
}

void MenuC::OnShow()
{
    m_oModel.EnsureCenterLine();
    FillEntries();
}

bool MenuC::OnKey(const GUI::InputC& oInput)
{
    // Closing with EC_KEY_ESC makes OnDialogClosed go back one step, whereas EC_KEY_QUIT would end
    // the application.
    if (oInput.eKind != GUI::InputC::IK_Back)
        return false;
    Close(EC_KEY_ESC);
    return true;
}

void MenuC::OnMenuChoice(int nId)
{
    m_oApplication.OnMenuEntry(nId);
}

KVEditorApplicationC::KVEditorApplicationC() : ApplicationC(APPLICATION), m_pKVEModel(new KVEditorModelC)
{
    auto* poConfig = new ConfigModelC;
    // The configuration must be loaded and in the model before the menu is created, because the
    // constructor of MenuC already reads the design kind from it.
    poConfig->Load();
    m_pKVEModel->SetConfigModel(poConfig);
    SetModel(m_pKVEModel.get());
    m_poMenu = AddDialog(DLG_Menu, std::make_unique<MenuC>(*m_pKVEModel, *this));
    m_oModelLink.Attach(m_pKVEModel->GetNotifier());
    SetKey(FK_ShiftF2, GUI::K_CONF_TOK,
           [this] { ActivateNew(CTL_Config, [this] { return std::make_unique<ConfigControllerC>(*m_pKVEModel); }); });
    XMLManagerC::Instance()->SetModel(m_pKVEModel.get());
}

// The XML manager was given a plain pointer to the model, so it is destroyed here, while the model
// member still exists.
KVEditorApplicationC::~KVEditorApplicationC()
{
    m_pKVEModel->m_pCenterLine.reset();
    m_pKVEModel->m_poFileListIter = nullptr;
    XMLManagerC::DestroyInstance();
}

// Makes the controller only if none is registered under the id, and otherwise shows the existing
// one with its state. Callers that need a fresh one remove the old one first, as OnTasksClosed
// does. The factory runs before this returns, so it may capture locals by reference.
bool KVEditorApplicationC::ActivateNew(int nId, const std::function<std::unique_ptr<GUI::ControllerC>()>& fnMake)
{
    if (GetController(nId) == nullptr && AddController(nId, fnMake()) == nullptr)
        return false;
    return SetActiveController(nId);
}

void KVEditorApplicationC::OnActivate()
{
    ActivateNew(CTL_Tasks, [this] { return std::make_unique<TasksControllerC>(*m_pKVEModel); });
}

void KVEditorApplicationC::ShowMenu()
{
    m_pKVEModel->EnsureCenterLine();
    // The kind of design may have changed since the menu was last on show.
    m_poMenu->FillEntries();
    SetActiveDialog(DLG_Menu);
}

void KVEditorApplicationC::StoreConfiguration()
{
    ConfigModelC& oConfig = *m_pKVEModel->GetConfigModel();
    if (const FileListIteratorC* poList = m_pKVEModel->m_poFileListIter) {
        // Compared before the assignments below, since afterwards the old values are gone and the
        // change could not be noticed.
        if (poList->GetMemoryDevice() != oConfig.m_lMemoryDevice || poList->GetElementStr() != oConfig.m_strRoadFile)
            oConfig.SetModified();
        oConfig.m_lMemoryDevice = poList->GetMemoryDevice();
        // An empty list has no selected file, so the road file remembered earlier is kept.
        if (!poList->IsEmpty())
            oConfig.m_strRoadFile = poList->GetElementStr();
    }
    oConfig.StoreIfModified();
}

void KVEditorApplicationC::OnLeave(int /*nExitCode*/)
{
    StoreConfiguration();
}

// Reads the design file that the XML manager currently names. False leaves the caller on the
// screen where the file was chosen; a missing name is reported in the status.
bool KVEditorApplicationC::OpenDesign()
{
    ConfigModelC& oConfig = *m_pKVEModel->GetConfigModel();
    if (!oConfig.m_oMeasJobHelper.IsOpen())
        oConfig.m_oMeasJobHelper.Open(QAF::JobHelperC::JUT_MeasJob);
    if (XMLManagerC::Instance()->GetFileName().IsEmpty()) {
        GUI::ShowStatus(M_NO_FILE);
        return false;
    }
    if (!XMLManagerC::Instance()->ReadDocument())
        return false;
    // Needs the design that ReadDocument has just loaded, so it is skipped when reading fails.
    m_pKVEModel->CheckStationEquations();
    return true;
}

void KVEditorApplicationC::OnDialogClosed(int nId, int nExitCode)
{
    if (!VERIFY(nId == DLG_Menu))
        return;
    if (nExitCode == EC_KEY_QUIT) {
        StoreConfiguration();
        Close(EC_KEY_QUIT);
        return;
    }
    // Leaving the menu returns to where the design was chosen: the file selection for task 2, the
    // task list otherwise. The id here and the type made in the factory depend on the same test
    // and must be changed together.
    ActivateNew(m_pKVEModel->GetConfigModel()->m_nTask == 2 ? CTL_RoadFileSelection : CTL_Tasks, [this] {
        return m_pKVEModel->GetConfigModel()->m_nTask == 2
                   ? std::unique_ptr<GUI::ControllerC>(std::make_unique<RoadFileSelectionControllerC>(*m_pKVEModel))
                   : std::unique_ptr<GUI::ControllerC>(std::make_unique<TasksControllerC>(*m_pKVEModel));
    });
}

void KVEditorApplicationC::OnEquationsRequest(int nCode, int /*nValue*/)
{
    if (nCode != KVEditorModelC::EV_EquationsRequest)
        return;
    ActivateNew(CTL_Equations, [this] { return std::make_unique<EquationControllerC>(*m_pKVEModel); });
}

// Makes the working copy for editing by intersection points, or returns null if the copy fails or
// contains an element that this way of editing does not accept. The centre line must exist;
// OnMenuEntry ensures it beforehand.
std::unique_ptr<QPX::QpxReference2DC> KVEditorApplicationC::CopyForIntersections(bool bHorizontal) const
{
    const KVEditorModelC& oModel = *m_pKVEModel;
    auto poCopy = std::make_unique<QPX::QpxReference2DC>(QPX::RK_Polyline2D, !bHorizontal);
    const QPX::QpxReference2DC* poSource = bHorizontal
                                               ? static_cast<const QPX::QpxReference2DC*>(oModel.m_pCenterLine.get())
                                               : oModel.m_pCenterLine->GetVerticalAlignment();
    if (poCopy->CopyReference(poSource, !bHorizontal) != 0)
        return nullptr;
    for (std::uint16_t usIndex = 0; usIndex < poCopy->GetSegmentCount(); ++usIndex) {
        const GMP::SegmentC& oSegment = *poCopy->GetSegment(usIndex);
        const auto eType = oSegment.GetGeometryType();
        bool bRefused = false;
        // In a horizontal alignment just the partial Bloss curves are refused; complete ones and
        // other types pass. The type test comes first because the static_cast to the transition
        // curve is valid for such a segment alone.
        if (bHorizontal && eType == GMP::GeometryBaseC::GT_BlossSegment) {
            const auto eSubType = static_cast<const GMP::TransitionCurveC&>(oSegment).GetSpiralSubType();
            bRefused =
                eSubType == GMP::TransitionCurveC::ST_PartialEntry || eSubType == GMP::TransitionCurveC::ST_PartialExit;
        } else if (!bHorizontal) {
            // A vertical alignment may hold lines, circular arcs and second-degree parabolas; any
            // other type is refused.
            bRefused = eType != GMP::GeometryBaseC::GT_LineSegment &&
                       eType != GMP::GeometryBaseC::GT_CircularArcSegment &&
                       eType != GMP::GeometryBaseC::GT_Parabola2Segment;
        }
        // The first refused element ends the check, so the user sees one warning however many
        // there are.
        if (bRefused) {
            GUI::ShowWarning(StringC(bHorizontal ? M_PI_BLOSS : M_PVI_KIND), bHorizontal ? MSG_PIBloss : MSG_PVIKind);
            return nullptr;
        }
    }
    return poCopy;
}

// Opens the horizontal or vertical editor. When it returns false, OnMenuEntry discards the
// alignment copy and puts the design state back to the menu, so nothing is undone here.
bool KVEditorApplicationC::OpenAlignment(int nEntry)
{
    KVEditorModelC& oModel = *m_pKVEModel;
    const ConfigModelC& oConfig = *oModel.GetConfigModel();
    const bool bHorizontal = nEntry == MenuC::ENT_Horizontal;
    // Set before the editor starts, because the alignment dialog takes its titles from the design
    // state and the controller its tangency settings.
    oModel.m_eDesignState = bHorizontal ? KVEditorModelC::DES_Horizontal : KVEditorModelC::DES_Vertical;
    if (GetController(CTL_Alignment) != nullptr) {
        VERIFY(false);
        RemoveController(CTL_Alignment);
    }
    const bool bByIntersections = bHorizontal ? oConfig.m_bHorizontalByPI : oConfig.m_bVerticalByPVI;
    if (bByIntersections) {
        VERIFY(0 == oModel.m_pAlignmentCopy);
        std::unique_ptr<QPX::QpxReference2DC> poCopy = CopyForIntersections(bHorizontal);
        if (!poCopy)
            return false;
        // Stored in the model before the editor is created, so that the copy is already there when
        // the intersection editor starts.
        oModel.m_pAlignmentCopy = std::move(poCopy);
    }
    std::unique_ptr<GUI::ControllerC> poEditor = CreateEditor(nEntry, bByIntersections);
    if (!poEditor)
        return false;
    AddController(CTL_Alignment, std::move(poEditor));
    SetActiveController(CTL_Alignment);
    return true;
}

void KVEditorApplicationC::OnMenuEntry(int nEntry)
{
    if (!m_bMenuReady)
        return;
    // Blocks a second choice while an editor is being opened; the flag is set again at the end,
    // whether or not the opening succeeded.
    m_bMenuReady = false;
    KVEditorModelC& oModel = *m_pKVEModel;
    oModel.EnsureCenterLine();
    bool bOpened = true;
    switch (nEntry) {
    case MenuC::ENT_Horizontal:
    case MenuC::ENT_Vertical: bOpened = OpenAlignment(nEntry); break;
    case MenuC::ENT_Templates:
    // Both entries share one path and differ in controller id and design state.
    case MenuC::ENT_Assignments: {
        const int nId = nEntry == MenuC::ENT_Templates ? CTL_Templates : CTL_CrossSections;
        oModel.m_eDesignState =
            nEntry == MenuC::ENT_Templates ? KVEditorModelC::DES_Templates : KVEditorModelC::DES_CrossSections;
        bOpened = ActivateNew(nId, [&] { return CreateEditor(nEntry, false); });
        break;
    }
    case MenuC::ENT_Equations:
        oModel.m_eDesignState = KVEditorModelC::DES_Equations;
        ActivateNew(CTL_Equations, [this] { return std::make_unique<EquationControllerC>(*m_pKVEModel); });
        break;
    case MenuC::ENT_Conversion:
        oModel.m_eDesignState = KVEditorModelC::DES_Conversion;
        ActivateNew(CTL_Conversion, [this] { return std::make_unique<ConversionControllerC>(*m_pKVEModel); });
        break;
    default: break;
    }
    // Without this a refused alignment would leave the state of an editor that is not open.
    if (!bOpened) {
        oModel.m_pAlignmentCopy.reset();
        oModel.m_eDesignState = KVEditorModelC::DES_Menu;
    }
    m_bMenuReady = true;
}

void KVEditorApplicationC::StartImport()
{
    ActivateNew(CTL_Import, [this] { return std::make_unique<ImportControllerC>(*m_pKVEModel); });
}

void KVEditorApplicationC::TakeImportedReference()
{
    auto* poImport = GetController<ImportControllerC>(CTL_Import);
    KVEditorModelC& oModel = *m_pKVEModel;
    const QPX::QpxReference2DC* poReference = poImport ? poImport->GetImportedReference() : nullptr;
    // The outcome is told over the menu, where the design now stands.
    std::function<void()> fnTell;
    if (poReference != nullptr) {
        ConfigModelC& oConfig = *oModel.GetConfigModel();
        // The configuration is marked as modified only for a different job, so importing from the
        // same one again causes no needless write.
        if (oConfig.m_nImportValue1 != poImport->GetChosenJob()) {
            oConfig.m_nImportValue1 = poImport->GetChosenJob();
            oConfig.SetModified();
        }
        StoreConfiguration();
        // Copied now, because the message is shown after the import controller, which supplied the
        // reference, has been removed.
        const StringC strName = poReference->GetReferenceName();
        QPX::QpxReference3DC& oCenterLine = oModel.EnsureCenterLine();
        // Failure is assumed first. The success message replaces it only when both the import and
        // the saving have worked; with no reference at all, nothing is told.
        fnTell = [strName] { GUI::ShowError(UTL::Format(M_NOT_IMPORTED, strName), MSG_NotImported); };
        if (oCenterLine.ImportIntoCenterLine(poReference) != 0) {
            VERIFY(false);
        } else {
            if (oModel.m_bEmptyDesign && !oCenterLine.IsDesignEmpty(false))
                oModel.m_bEmptyDesign = false;
            // The model keeps its own start chainages, which have to follow the imported centre
            // line.
            oModel.m_dHzStartChainage = oCenterLine.GetStartChainage();
            oModel.m_dVtStartChainage = oCenterLine.GetVerticalStartChainage();
            if (XMLManagerC::Instance()->SaveDesign())
                fnTell = [strName] { GUI::ShowInformation(UTL::Format(M_IMPORTED, strName), MSG_Imported); };
        }
    }
    RemoveController(CTL_Import);
    ShowMenu();
    if (fnTell)
        fnTell();
}

// Leads from the chosen task to the next screen: task 2 opens an existing road file, the others go
// to the project screen to name a new design. Any exit other than continue ends the application.
void KVEditorApplicationC::OnTasksClosed(int nExitCode)
{
    KVEditorModelC& oModel = *m_pKVEModel;
    ConfigModelC& oConfig = *oModel.GetConfigModel();
    if (nExitCode != EC_KEY_CONT) {
        StoreConfiguration();
        Close(EC_KEY_ESC);
        return;
    }
    oConfig.StoreIfModified();
    if (oConfig.m_nTask == 2) {
        oModel.m_bEmptyDesign = false;
        // Removed first because ActivateNew would otherwise show the old selection again; the
        // project screen below is renewed for the same reason.
        RemoveController(CTL_RoadFileSelection);
        ActivateNew(CTL_RoadFileSelection,
                    [this] { return std::make_unique<RoadFileSelectionControllerC>(*m_pKVEModel); });
        return;
    }
    oModel.m_bEmptyDesign = true;
    RemoveController(CTL_Project);
    ActivateNew(CTL_Project, [this] { return std::make_unique<ProjectControllerC>(*m_pKVEModel); });
    // Over the screen where the file is named, not over an empty one.
    if (oConfig.m_nTask == 3)
        GUI::ShowInformation(StringC(M_TASK_IMPORT), MSG_ImportTask);
}

void KVEditorApplicationC::OnProjectClosed(int nExitCode)
{
    KVEditorModelC& oModel = *m_pKVEModel;
    if (nExitCode != EC_KEY_CONT) {
        oModel.m_bEmptyDesign = false;
        SetActiveController(CTL_Tasks);
        return;
    }
    // On failure the project screen stays open, so the user can correct the entry.
    if (!OpenDesign()) {
        SetActiveController(CTL_Project);
        return;
    }
    // A new design stays empty until something is put into it.
    oModel.m_bEmptyDesign = true;
    // Task 3 goes on to the import, which ends in the menu as well; the other tasks reach the menu
    // directly.
    if (oModel.GetConfigModel()->m_nTask == 3)
        StartImport();
    else
        ShowMenu();
    StoreConfiguration();
}

void KVEditorApplicationC::OnRoadFileClosed(int nExitCode)
{
    KVEditorModelC& oModel = *m_pKVEModel;
    ConfigModelC& oConfig = *oModel.GetConfigModel();
    if (nExitCode != EC_KEY_CONT) {
        // Reads the selected file through the model's list iterator, so it runs before the
        // selection is removed.
        StoreConfiguration();
        RemoveController(CTL_RoadFileSelection);
        SetActiveController(CTL_Tasks);
        return;
    }
    if (!OpenDesign()) {
        SetActiveController(CTL_RoadFileSelection);
        return;
    }
    // A design with Bloss elements is switched to kind 2 unless its kind is already 1 or 2. Kind
    // 0, for instance, becomes 2, while 1 stays even if such elements are present. This has to
    // precede ShowMenu, which builds the entries from the kind.
    if (oConfig.m_nDesignKind != 2 && oConfig.m_nDesignKind != 1 && oModel.m_pCenterLine &&
        oModel.m_pCenterLine->HasBlossElement()) {
        GUI::ShowInformation(StringC(M_BLOSS_KIND), MSG_BlossKind);
        oConfig.m_nDesignKind = 2;
        oConfig.SetModified();
    }
    ShowMenu();
}

// After a successful conversion the user returns to the tasks. If an edit was requested instead,
// the editor for the faulty part is opened.
void KVEditorApplicationC::OnConversionClosed(int nExitCode)
{
    KVEditorModelC& oModel = *m_pKVEModel;
    RemoveController(CTL_Conversion);
    oModel.m_eDesignState = KVEditorModelC::DES_Menu;
    if (nExitCode != EC_KEY_CONT)
        return;
    if (!oModel.m_vCheckError.bEditRequested) {
        SetActiveController(CTL_Tasks);
        return;
    }
    VERIFY(oModel.m_vCheckError.bCheckFailed);
    // Has two readers: the alignment controller repeats its check on entry to lead to the fault,
    // and OnDesignEditorClosed returns to the conversion afterwards. It must therefore be set
    // before OnMenuEntry.
    oModel.m_bRecheck = true;
    switch (oModel.m_vCheckError.nSubject) {
    case CheckErrorC::SUB_Vertical: OnMenuEntry(MenuC::ENT_Vertical); break;
    case CheckErrorC::SUB_Horizontal: OnMenuEntry(MenuC::ENT_Horizontal); break;
    default: OnMenuEntry(MenuC::ENT_Assignments); break;
    }
}

void KVEditorApplicationC::OnDesignEditorClosed(int nId)
{
    KVEditorModelC& oModel = *m_pKVEModel;
    if (nId == CTL_Alignment) {
        oModel.m_pAlignmentCopy.reset();
        RemoveController(CTL_Alignment);
        oModel.m_eDesignState = KVEditorModelC::DES_Menu;
        // The elements page insists on finding no iterator registered when it is constructed, so
        // the next alignment editor depends on this being null.
        oModel.m_poSegmentListIter = nullptr;
    } else {
        RemoveController(CTL_CrossSections);
        oModel.m_eDesignState = KVEditorModelC::DES_Menu;
    }
    // An editor can close while OnMenuEntry is still opening it. The flag would then be false and
    // the conversion entry below would be ignored.
    m_bMenuReady = true;
    if (oModel.m_bRecheck)
        OnMenuEntry(MenuC::ENT_Conversion);
}

void KVEditorApplicationC::OnControllerClosed(int nId, int nExitCode)
{
    KVEditorModelC& oModel = *m_pKVEModel;
    // Quit is handled ahead of the switch, so it ends the application from any controller after
    // storing the configuration.
    if (nExitCode == EC_KEY_QUIT) {
        StoreConfiguration();
        Close(EC_KEY_QUIT);
        return;
    }
    switch (nId) {
    case CTL_Tasks: OnTasksClosed(nExitCode); return;
    case CTL_Project: OnProjectClosed(nExitCode); return;
    case CTL_RoadFileSelection: OnRoadFileClosed(nExitCode); return;
    case CTL_Import:
        if (nExitCode == EC_KEY_CONT) {
            TakeImportedReference();
        } else {
            RemoveController(CTL_Import);
            ShowMenu();
            // The design file was made before the line was asked for: say so, rather than open an empty design.
            const XMLManagerC& oManager = *XMLManagerC::Instance();
            GUI::ShowInformation(UTL::Format(M_NOTHING_IMPORTED, oManager.GetFileTitle(oManager.GetFileName())),
                                 MSG_NothingImported);
        }
        return;
    case CTL_Alignment:
    case CTL_CrossSections: OnDesignEditorClosed(nId); return;
    case CTL_Templates:
        RemoveController(CTL_Templates);
        oModel.m_eDesignState = KVEditorModelC::DES_Menu;
        return;
    case CTL_Equations:
        RemoveController(CTL_Equations);
        // The equations can also be opened on request from within another editor. The state then
        // belongs to that editor and must not fall back to the menu.
        if (oModel.m_eDesignState == KVEditorModelC::DES_Equations)
            oModel.m_eDesignState = KVEditorModelC::DES_Menu;
        return;
    case CTL_Conversion: OnConversionClosed(nExitCode); return;
    default: return;
    }
}

} // namespace KVE

// The editors of the menu that the vertical alignment and the templates supply.
namespace KVE {

// The menu leaves out entries for which this returns false, so a new entry has to be added here as
// well as in FillEntries and OnMenuEntry.
bool KVEditorApplicationC::HasEditor(int nEntry)
{
    switch (nEntry) {
    case MenuC::ENT_Horizontal:
    case MenuC::ENT_Vertical:
    case MenuC::ENT_Templates:
    case MenuC::ENT_Assignments:
    case MenuC::ENT_Equations:
    case MenuC::ENT_Conversion: return true;
    default: return false;
    }
}

// Returns null for an entry it does not build, such as equations and conversion, whose controllers
// OnMenuEntry makes itself.
std::unique_ptr<GUI::ControllerC> KVEditorApplicationC::CreateEditor(int nEntry, bool bByIntersections)
{
    if (nEntry == MenuC::ENT_Horizontal && !bByIntersections)
        return std::make_unique<HzAlignmentControllerC>(*m_pKVEModel);
    if (nEntry == MenuC::ENT_Templates)
        return std::make_unique<TemplatesControllerC>(*m_pKVEModel);
    if (nEntry == MenuC::ENT_Assignments)
        return std::make_unique<XSectionsControllerC>(*m_pKVEModel);
    if (nEntry == MenuC::ENT_Vertical && !bByIntersections)
        return std::make_unique<VtAlignmentControllerC>(*m_pKVEModel);
    // One controller serves both alignments by intersection points. It is not told which one here;
    // the design state set by OpenAlignment holds that.
    if ((nEntry == MenuC::ENT_Horizontal || nEntry == MenuC::ENT_Vertical) && bByIntersections)
        return std::make_unique<PIAlignmentControllerC>(*m_pKVEModel);
    return {};
}

} // namespace KVE
