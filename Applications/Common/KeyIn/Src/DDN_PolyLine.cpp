/*
 * Runs the keying in of a polyline, either segment by segment or as a sequence of point ids.
 * PolyLineMethodControllerC is the hub: it starts each child screen and decides from the child's
 * id and exit code what follows. On the segment path, the choice of method leads to a line or arc
 * screen and back to the choice until the polyline is finished. On the sequence path, one page
 * parses the text into the model's polyline, a second previews it, and F1 stores it. The children
 * pass their results through the shared model, where m_bContinueFeature tells whether a feature is
 * being continued.
 */
#include "DDN_PolyLine.hpp"

#include "DDN_Line.hpp"
#include "DDN_MapViews.hpp"
#include "DDN_Pictures.hpp"
#include "DDN_Store.hpp"
#include "DDN_Texts.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QAF_Texts.hpp"
#include "Settings/QAF_DisplaySettings.hpp"
#include "Start/QAF_Commands.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace DDN {
namespace {

constexpr int DLG_Methods = 1;
// Lines and arcs share one list. Entries below 4 are line methods with their own numbers; from 4
// on, arc method n stands at entry n + 3, so entry 5 is arc method 2.
constexpr int FIRST_ARC_ENTRY = 4;
constexpr int ID_Sequence = 2;

/// The line's id shows while a line is extended.
DMDataNewModelC& SettleSequenceFlow(DMDataNewModelC& oModel)
{
    // Must run before the LineIdC member is built, since its constructor reads this flag to choose
    // between a fixed and a generated id. That is why the tab controller calls this function
    // inside its initialiser list.
    oModel.m_bContinueFeature = oModel.m_eMode == MODE_Extend;
    return oModel;
}

} // namespace

PolyLineMethodControllerC::PolyLineMethodControllerC(DMDataNewModelC& oModel, bool bPolylineStart)
    : m_oModel(oModel), m_bPolylineStart(bPolylineStart)
{
    SetTitle(T_NEW_POLYLINE);
    SetKey(FK_F1, GUI::K_OK_TOK);
    // Without the method list m_poMethods stays null, which OnActivate takes as the order to go
    // straight to the segments and OnF1Pressed as nothing to confirm.
    if (bPolylineStart)
        return;
    m_poMethods = &MakeDialog<GUI::BitmapTextSelectDialogC>(DLG_Methods, T_METHOD, T_METHOD);
    m_poMethods->SetHelpId(HELP_Polyline);
    m_poMethods->AddItem(V_BY_SEGMENTS, I_BY_SEGMENTS, PM_Segments, GetPolylinePicture(PM_Segments),
                         GetMethodBackground());
    m_poMethods->AddItem(V_BY_SEQUENCE, I_BY_SEQUENCE, PM_Sequence, GetPolylinePicture(PM_Sequence),
                         GetMethodBackground());
}

void PolyLineMethodControllerC::OnActivate()
{
    if (m_poMethods) {
        m_poMethods->SetSelectedId(m_oModel.m_nPolylineMethod);
        return;
    }
    m_oModel.m_nPolylineMethod = PM_Segments;
    m_oModel.m_bContinueFeature = false;
    Run(CTL_SegmentMethod);
}

void PolyLineMethodControllerC::OnF1Pressed()
{
    if (!m_poMethods)
        return;
    m_oModel.m_nPolylineMethod = m_poMethods->GetSelectedId();
    if (m_oModel.m_nPolylineMethod == PM_Sequence) {
        Run(CTL_Sequence);
        return;
    }
    // A new polyline begins without a predecessor. In the other modes the flag is left as the
    // caller set it.
    if (m_oModel.m_eMode == MODE_Polyline)
        m_oModel.m_bContinueFeature = false;
    Run(CTL_SegmentMethod);
}

void PolyLineMethodControllerC::Run(ChildT eChild)
{
    std::unique_ptr<GUI::ControllerC> poChild;
    if (eChild == CTL_SegmentMethod)
        poChild = std::make_unique<SegmentMethodControllerC>(m_oModel);
    else if (eChild == CTL_Sequence)
        poChild = std::make_unique<PolyLineAstovalTabControllerC>(m_oModel);
    else if (eChild == CTL_Line)
        poChild = std::make_unique<LineNewTabControllerC>(m_oModel);
    else
        poChild = std::make_unique<ArcNewTabControllerC>(m_oModel);
    VERIFY(RunController(eChild, std::move(poChild)));
}

// Quit is passed on at once from any child. A line or arc screen that ends with EC_KEY_CONT closes
// the whole flow, and any other code leads back to the segment choice. The choice itself leads on
// to the line or arc screen when confirmed.
void PolyLineMethodControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nExitCode == EC_KEY_QUIT) {
        Close(EC_KEY_QUIT);
        return;
    }
    if (nId == CTL_Line || nId == CTL_Arc) {
        // The finished screen is removed first, so that the next segment of the same kind gets a
        // new controller built from the current model.
        RemoveController(nId);
        if (nExitCode == EC_KEY_CONT)
            Close(EC_KEY_CONT);
        else
            Run(CTL_SegmentMethod);
    } else if (nId == CTL_SegmentMethod && nExitCode == EC_KEY_CONT) {
        // SegmentMethodControllerC writes the kind to the model before it closes, so the value is
        // current here.
        Run(m_oModel.m_nSegmentKind == SK_Line ? CTL_Line : CTL_Arc);
    } else if (nId == CTL_SegmentMethod && (m_oModel.m_bContinueFeature || m_bPolylineStart)) {
        // Back after a stored segment finishes the polyline; under 12302 it ends the work.
        m_oModel.m_bContinueFeature = false;
        Close(EC_KEY_CONT);
    } else if (nId == CTL_Sequence && nExitCode == EC_KEY_CONT) {
        Close(EC_KEY_CONT);
    }
}

void PolyLineMethodControllerC::OnLeave(int /*nExitCode*/)
{
    for (const ChildT eChild : {CTL_SegmentMethod, CTL_Sequence, CTL_Line, CTL_Arc})
        RemoveController(eChild);
}

SegmentMethodControllerC::SegmentMethodControllerC(DMDataNewModelC& oModel)
    : m_oModel(oModel),
      m_oMethods(MakeDialog<GUI::BitmapTextSelectDialogC>(DLG_Methods, T_NEXT_SEGMENT, T_NEXT_SEGMENT))
{
    SetTitle(T_SEGMENT);
    m_oMethods.SetHelpId(HELP_Polyline);
    AddLineMethods(m_oMethods, 1, true);
    AddArcMethods(m_oMethods, FIRST_ARC_ENTRY, true);
    // The reverse of the split in OnF1Pressed: arc method 1 selects entry 1 + 4 - 1 = 4.
    m_oMethods.SetSelectedId(oModel.m_nSegmentKind == SK_Line ? oModel.m_nLineMethod
                                                              : oModel.m_nArcMethod + FIRST_ARC_ENTRY - 1);
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void SegmentMethodControllerC::OnF1Pressed()
{
    const int nEntry = m_oMethods.GetSelectedId();
    if (nEntry < FIRST_ARC_ENTRY) {
        m_oModel.m_nSegmentKind = SK_Line;
        m_oModel.m_nLineMethod = nEntry;
    } else {
        m_oModel.m_nSegmentKind = SK_Arc;
        m_oModel.m_nArcMethod = nEntry - FIRST_ARC_ENTRY + 1;
    }
    Close(EC_KEY_CONT);
}

bool SegmentMethodControllerC::CanClose(bool bAsked)
{
    // The question is put only if the close is to be asked about, a feature is being continued and
    // the mode is not MODE_Extend. The tests stand before Ask so that no message appears in the
    // other cases.
    return !bAsked || !m_oModel.m_bContinueFeature || m_oModel.m_eMode == MODE_Extend ||
           GUI::Ask(M_FINISH_POLYLINE, MSG_FinishPolyline);
}

PolyLineAstovalPageDlg::PolyLineAstovalPageDlg(DMDataNewModelC& oModel, LineIdC& oLineId)
    : m_oModel(oModel), m_oLineId(oLineId)
{
}

void PolyLineAstovalPageDlg::CreateCtrls()
{
    // The id must stay the first control, because CheckInput sets the focus to the front of the
    // list when the id is refused.
    m_oLineId.AddLine(*this);
    m_poSequenceCtrl = &AddLine(ID_Sequence, GUI::IC_String, P_SEQUENCE).MayBeEmpty().Bind(m_strSequence);
    if (m_oModel.m_eMode == MODE_Extend)
        m_poStartCtrl = &AddOutput(IC_String, P_START_POINT);
    m_poLengthCtrl = &AddOutput(IC_Distance, P_LENGTH);
    SetInfoText(I_SEQUENCE);
}

void PolyLineAstovalPageDlg::OnShow()
{
    // Drops the polyline of an earlier entry. The text may still be in its field, but CheckInput
    // parses it again before a store.
    m_oModel.m_oKeyedPolyline.SetEmpty();
    if (!m_poStartCtrl)
        return;
    // Cleared before the read, so that a failed read or a last point without an id leaves the
    // field empty and not with an older id.
    m_strStartId.Clear();
    QAF::ReadFromJob([&] {
        if (const auto strId = GetPointId(m_oModel.m_oLastPoint))
            m_strStartId = *strId;
    });
    m_poStartCtrl->SetString(m_strStartId);
}

void PolyLineAstovalPageDlg::OnCtrlEvent(int nEvent, int nCtrlId)
{
    // Brings the typed text into m_strSequence, which Parse reads; the other way round, Parse
    // would work on the previous text.
    Store();
    if (GUI::IsValueChange(nEvent) && nCtrlId == ID_Sequence)
        Parse();
}

void PolyLineAstovalPageDlg::OnFocusChanged(int nCtrlId)
{
    if (nCtrlId == ID_Sequence) {
        // The exchange sets the key once on entering the field, and its counterpart below removes
        // it once on leaving.
        if (!std::exchange(m_bSettingsKeyShown, true))
            SetKey(FK_ShiftF2, GUI::K_CONF_TOK, [this] {
                m_bSettingsUsed = true;
                VERIFY(QAF::CommandFactoryContainerC::Instance()->ExecuteCommand(QAF::CMD_CONF_DSP_AUDIO_TXT_ID));
            });
        return;
    }
    if (std::exchange(m_bSettingsKeyShown, false))
        RemoveKey(FK_ShiftF2);
    // Once the settings command has been used, the next move of the focus to another control is
    // turned back to the sequence. The flag is cleared in the same step, so a later move goes
    // through.
    if (std::exchange(m_bSettingsUsed, false))
        SetFocus(m_poSequenceCtrl);
}

// Reads the sequence into the model's polyline and shows its length, or a warning. It serves both
// each change of the text and the check before storing.
bool PolyLineAstovalPageDlg::Parse()
{
    const ODM::DbDatabaseC& oJob = m_oModel.GetDataJob();
    PointSequenceC oSequence([&oJob](const StringC& strId) { return ODM::FindPoint(oJob, strId); });
    const bool bExtend = m_oModel.m_eMode == MODE_Extend;
    SequenceResultT eResult = SEQ_SegmentRefused;
    GUI::BusyGuardC oBusy;
    // If the job cannot be read, the model's polyline and the displayed length stay as they were.
    // When extending, the parser also gets the last point and its id; otherwise it gets an empty
    // reference.
    if (!QAF::ReadFromJob([&] {
            eResult = oSequence.Parse(m_strSequence.Trimmed(), bExtend ? m_oModel.m_oLastPoint : ODM::PointRefC(),
                                      m_strStartId);
        }))
        return false;
    // Taken over before the result is tested, so after a refused sequence the preview shows what
    // the parser holds and not the polyline of the earlier text.
    m_oModel.m_oKeyedPolyline = oSequence.GetPolyline();
    if (eResult == SEQ_Ok) {
        m_poLengthCtrl->SetValue(oSequence.GetPolyline().GetLength());
        return true;
    }
    // No length stands for a polyline that was not read.
    m_poLengthCtrl->SetEmpty();
    const SequenceMessageC& oMessage = oSequence.GetMessage();
    const StringC strText =
        oMessage.strParameter.IsEmpty() ? StringC(oMessage.oText) : UTL::Format(oMessage.oText, oMessage.strParameter);
    GUI::ShowWarning(strText, oMessage.nNumber);
    return false;
}

bool PolyLineAstovalPageDlg::CheckInput()
{
    if (!m_oLineId.Check()) {
        SetFocus(GetCtrls().front());
        return false;
    }
    // Parsed anew even if the text has not changed, because OnShow may have emptied the polyline
    // since.
    if (Parse())
        return true;
    SetFocus(m_poSequenceCtrl);
    return false;
}

PolyLineAstovalTabControllerC::PolyLineAstovalTabControllerC(DMDataNewModelC& oModel)
    : m_oModel(oModel), m_oLineId(SettleSequenceFlow(oModel))
{
    SetTitle(T_POINT_SEQUENCE);
    SetKey(FK_F1, QAF::K_STORE_TOK);
    m_poPage = AddPage(std::make_unique<PolyLineAstovalPageDlg>(oModel, m_oLineId), TT_INPUT);
    m_poPage->SetHelpId(HELP_Polyline);
    AddPage(std::make_unique<AstovalMapViewControllerC>(oModel), TT_PREVIEW);
    m_oLineId.SetToggleKey(*this);
}

void PolyLineAstovalTabControllerC::OnF1Pressed()
{
    // A refused input or a failed store leaves the screen open with its entries, and the flag and
    // last id untouched.
    if (!StoreKeyedPolyline())
        return;
    ShowStoredMessage(m_oModel.m_strLastId, SKD_Line);
    m_oModel.m_bContinueFeature = false;
    Close(EC_KEY_CONT);
}

bool PolyLineAstovalTabControllerC::StoreKeyedPolyline()
{
    // The input page comes to the front first, since F1 also works from the preview and CheckInput
    // sets the focus on a control of that page. Commit precedes the check, which reads the
    // committed values.
    SetActivePage(0);
    if (!Commit() || !m_poPage->CheckInput())
        return false;
    // Fetched after CheckInput, which has just filled the polyline.
    const std::vector<GMP::SegmentPtrC> aspSegments = m_oModel.m_oKeyedPolyline.GetSegments();
    const bool bExtend = m_oModel.m_eMode == MODE_Extend;
    const StringC strId = m_oLineId.GetId();
    GUI::BusyGuardC oBusy;
    // The result is false if the job cannot be written or AppendToLine refuses; either way nothing
    // below is marked as stored.
    const bool bStored = QAF::WriteToJob([&] {
        if (bExtend)
            return AppendToLine(aspSegments, m_oModel.m_oExtendedLine);
        StoreNewLine(strId, aspSegments, m_oModel.GetDataJob());
        return true;
    });
    if (!bStored)
        return false;
    // When extending, the last id keeps the name of the extended line, which the message then
    // shows. For a new line the id was read before the store, because MarkStored moves the model
    // on to the next one.
    if (!bExtend) {
        m_oModel.m_strLastId = strId;
        m_oLineId.MarkStored();
    }
    return true;
}

} // namespace DDN
