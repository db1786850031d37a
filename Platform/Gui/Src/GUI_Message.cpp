/*
 * Runs modal messages and a text viewer on the desktop, and shows status, busy and progress state
 * through it. A message is built with its keys, may be adjusted by the setters, and then Run puts
 * it on the desktop's stack and keeps the event loop going until an answer arrives. Messages may
 * nest, so the desktop's pointers and the local ShownMessages list grow and shrink together. Busy
 * guards count in the desktop, while a progress dialog enters itself there by plain pointer when
 * it updates and has to take itself off again.
 */
#include "GUI_Message.hpp"

#include "CPI_File.hpp"
#include "GUI_Desktop.hpp"
#include "GUI_Texts.hpp"
#include "UTL_EventQueue.hpp"
#include "UTL_Format.hpp"

namespace GUI {
namespace {

enum { MSG_NAME_EXISTS = 65, MSG_NAME_EMPTY = 66, MSG_ASK_DELETE = 67 };
constexpr int DLG_Text = 0;

class TextFileControllerC : public ControllerC {
public:
    TextFileControllerC(const StringC& strName, const StringC& strText)
    {
        constexpr std::size_t MOST_LINES = 2000;
        DialogC& oDialog = MakeDialog(DLG_Text, strName);
        // Returns go first, so that lines ending in CR LF split cleanly, and trimming before the
        // split keeps blank lines at the end from using up places. Of 2500 lines, 501 to 2500 are
        // shown.
        const std::vector<StringC> aLines = strText.Replaced("\r", "").Replaced("\t", "  ").Trimmed().Split('\n');
        // The outcome stands at the end of a log.
        for (const StringC& strLine : std::span(aLines).last(std::min(aLines.size(), MOST_LINES)))
            oDialog.AddText(strLine);
        SetKey(FK_F1, K_OK_TOK);
    }
};

} // namespace

MessageDialogC::MessageDialogC(MessageKindT eKind, int nNumber, const StringC& strText, int nButtons)
    : m_eKind(eKind), m_nNumber(nNumber), m_strText(strText)
{
    // What agrees starts at the left; what declines lies at the far end, out of the way of a habitual F1.
    int nPosition = FK_F1;
    for (const auto& [nButton, oLabel] : {std::pair(MB_Ok, K_OK_TOK), {MB_Yes, K_YES}, {MB_Continue, K_CONT_TOK}})
        if (nButtons & nButton)
            m_oKeys[nPosition++] = {oLabel, nButton};
    // Filled from the right: Cancel with No gives F6 and F5, while No alone takes F6.
    nPosition = FK_F6;
    for (const auto& [nButton, oLabel] : {std::pair(MB_Cancel, K_CANCEL), {MB_No, K_NO}})
        if (nButtons & nButton)
            m_oKeys[nPosition--] = {oLabel, nButton};
    if (m_oKeys.empty())
        m_oKeys[FK_F1] = {K_OK_TOK, MB_Ok};
}

MessageDialogC& MessageDialogC::SetKey(int nPosition, const StringC& strLabel)
{
    // The first own key drops the keys made from the buttons; later ones add to it. The answer is
    // the position passed in, so a key on FK_F2 answers FK_F2.
    if (!std::exchange(m_bOwnKeys, true))
        m_oKeys.clear();
    m_oKeys[std::clamp<int>(nPosition, FK_F1, FK_F6)] = {strLabel, nPosition};
    return *this;
}

MessageDialogC& MessageDialogC::SetDefault(int nAnswer)
{
    m_oDefault = nAnswer;
    return *this;
}

MessageDialogC& MessageDialogC::SetDeclining(int nAnswer)
{
    m_oDeclining = nAnswer;
    return *this;
}

MessageDialogC& MessageDialogC::SetTimeOut(int nSeconds)
{
    m_nTimeOut = nSeconds;
    return *this;
}

int MessageDialogC::GetDefaultKey() const
{
    for (const auto& [nPosition, oKey] : m_oKeys)
        if (oKey.nAnswer == m_oDefault)
            return nPosition;
    // Without a matching default the lowest key counts. There is one, since the constructor puts a
    // key in and SetKey adds one right after clearing.
    return m_oKeys.begin()->first;
}

// Unless set, this is the answer of the highest key, which for Yes and No is No on F6.
int MessageDialogC::GetDecliningAnswer() const
{
    return m_oDeclining.value_or(m_oKeys.rbegin()->second.nAnswer);
}

namespace {
/// The messages that wait, innermost last.
std::vector<ShownMessageC>& ShownMessages()
{
    static std::vector<ShownMessageC> s_aShown;
    return s_aShown;
}
} // namespace

// A time-out of 0 shows no dialog: the text goes to the status line and the default answer comes
// back at once. A positive one gives the default answer by timer, and a negative one starts no
// timer.
int MessageDialogC::Run()
{
    const int nDefaultAnswer = m_oKeys.at(GetDefaultKey()).nAnswer;
    if (m_nTimeOut == 0) {
        ShowStatus(m_strText);
        return nDefaultAnswer;
    }
    DesktopC& oDesktop = DesktopC::Instance();
    struct ShowingC {
        std::vector<MessageDialogC*>& aMessages;
        // Takes both entries off again however Run is left, also by an exception.
        ~ShowingC()
        {
            aMessages.pop_back();
            ShownMessages().pop_back();
        }
    } const oShowing{oDesktop.m_aMessages};
    oDesktop.m_aMessages.push_back(this);
    ShownMessages().push_back({m_eKind, m_nNumber, m_strText});

    // An answer left from an earlier Run would end the loop at once.
    m_oAnswer.reset();
    // Comes after both lists are filled, so that an observer can fetch the message by
    // GetShownMessage.
    GetMessageSubject().Notify(EV_MessageShown);
    UTL::TimerC oTimeOut([this, nDefaultAnswer] { m_oAnswer = nDefaultAnswer; });
    if (m_nTimeOut > 0)
        oTimeOut.Start(m_nTimeOut * 1000);
    oDesktop.RunUntil([this] { return m_oAnswer.has_value(); });
    // If the loop ends without an answer, the message counts as declined.
    return m_oAnswer.value_or(GetDecliningAnswer());
}

const OBS::SubjectC& GetMessageSubject()
{
    static const OBS::SubjectC s_oSubject;
    return s_oSubject;
}

std::optional<ShownMessageC> GetShownMessage()
{
    if (ShownMessages().empty())
        return std::nullopt;
    return ShownMessages().back();
}

int ShowMessage(MessageKindT eKind, int nNumber, const StringC& strText, int nButtons)
{
    return MessageDialogC(eKind, nNumber, strText, nButtons).Run();
}

void ShowError(const StringC& strText, int nNumber)
{
    ShowMessage(MK_Error, nNumber, strText);
}

void ShowWarning(const StringC& strText, int nNumber)
{
    ShowMessage(MK_Warning, nNumber, strText);
}

void ShowInformation(const StringC& strText, int nNumber)
{
    ShowMessage(MK_Information, nNumber, strText);
}

bool Ask(const StringC& strQuestion, int nNumber)
{
    return ShowMessage(MK_Question, nNumber, strQuestion, MB_YesNo) == MB_Yes;
}

StringC DescribeFileNameFault(CPI::FileNameFaultE eFault, const StringC& strLabel)
{
    switch (eFault) {
    case CPI::FNF_Tab: return UTL::Format(M_NAME_WITH_TAB, strLabel);
    case CPI::FNF_LineBreak: return UTL::Format(M_NAME_WITH_LINE_BREAK, strLabel);
    case CPI::FNF_Control: return UTL::Format(M_NAME_WITH_CONTROL, strLabel);
    case CPI::FNF_Folder: return UTL::Format(M_NAME_OF_FOLDER, strLabel);
    default: return UTL::Format(M_INPUT_NO_FILE_NAME, strLabel);
    }
}

void ShowNameExists(const StringC& strName)
{
    ShowError(UTL::Format(M_NAME_EXISTS, strName), MSG_NAME_EXISTS);
}

void ShowNameEmpty(const StringC& strWhat)
{
    ShowError(UTL::Format(M_NAME_EMPTY, strWhat), MSG_NAME_EMPTY);
}

bool AskDelete(const StringC& strName)
{
    return Ask(UTL::Format(M_ASK_DELETE, strName), MSG_ASK_DELETE);
}

void ShowStatus(const StringC& strText)
{
    DesktopC::Instance().m_strStatus = strText;
    DesktopC::Instance().Repaint();
}

void ShowHelp()
{
    DesktopC::Instance().ShowHelp(DesktopC::Instance().GetView());
}

void ShowTextFile(const StringC& strPath)
{
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    const std::optional<std::string> strBytes = CPI::ReadFile(strPath);
    if (!strBytes) {
        ShowError(UTL::Format(M_FILE_UNREADABLE, CPI::GetFileName(strPath)));
        return;
    }
    const StringC strText = StringC::FromUtf8OrLatin1(*strBytes).Replaced(BYTE_ORDER_MARK, "");
    auto poViewer = std::make_unique<SingleControllerAppC>(
        std::make_unique<TextFileControllerC>(CPI::GetFileName(strPath), strText));
    // Taken before the move below empties poViewer; the loop watches the viewer through it.
    ApplicationC& oViewer = *poViewer;

    DesktopC& oDesktop = DesktopC::Instance();
    // The count of busy guards is set aside while the viewer runs and put back after, so that
    // guards still open further out find their own count again.
    const int nBusy = std::exchange(oDesktop.m_nBusy, 0);
    oDesktop.Start(std::move(poViewer));
    oDesktop.RunUntil([&] { return !oViewer.IsRunning(); });
    oViewer.Close(EC_KEY_ESC);
    oDesktop.m_nBusy = nBusy;
}

BusyGuardC::BusyGuardC()
{
    // Nested guards just count; the outermost one repaints.
    if (++DesktopC::Instance().m_nBusy == 1)
        DesktopC::Instance().Repaint();
}

BusyGuardC::~BusyGuardC()
{
    --DesktopC::Instance().m_nBusy;
}

ProgressDialogC::ProgressDialogC(const StringC& strTitle, bool bCancellable)
    : m_strTitle(strTitle), m_bCancellable(bCancellable)
{
}

ProgressDialogC::~ProgressDialogC()
{
    Hide();
}

void ProgressDialogC::EnableCancel(bool bCancellable)
{
    m_bCancellable = bCancellable;
    m_bCancelled = false;
}

void ProgressDialogC::SetText(const StringC& strText)
{
    // The exchange hands back the old text, so an unchanged one repaints only if this dialog was
    // not on display.
    Update(std::exchange(m_strText, strText) != strText);
}

void ProgressDialogC::SetPercent(int nPercent)
{
    nPercent = std::min(nPercent, 100);
    Update(std::exchange(m_nPercent, nPercent) != nPercent);
}

void ProgressDialogC::SetFraction(double dDone, double dTotal)
{
    // 1 of 3 gives 33 and 5 of 4 gives 100; a total of 0 or a negative share gives -1, the value
    // that Hide sets too.
    SetPercent(dTotal > 0.0 && dDone >= 0.0 ? static_cast<int>(100.0 * std::min(dDone / dTotal, 1.0)) : -1);
}

bool ProgressDialogC::WasCancelled()
{
    const DesktopC& oDesktop = DesktopC::Instance();
    // Polls just for the dialog on display, and a cancel once seen stays until EnableCancel or
    // Hide clears it.
    if (!m_bCancelled && m_bCancellable && oDesktop.m_poProgress == this && oDesktop.m_poFrontEnd)
        m_bCancelled = oDesktop.m_poFrontEnd->PollCancel();
    return m_bCancelled;
}

void ProgressDialogC::Hide()
{
    // Another dialog may have taken the place since, and its pointer has to stay.
    if (DesktopC::Instance().m_poProgress == this)
        DesktopC::Instance().m_poProgress = nullptr;
    m_bCancelled = false;
    m_nPercent = -1;
}

void ProgressDialogC::Update(bool bChanged)
{
    // The latest dialog to update takes the display from the one before.
    if (std::exchange(DesktopC::Instance().m_poProgress, this) != this || bChanged)
        DesktopC::Instance().Repaint();
}

} // namespace GUI
