#pragma once

#include "CPI_File.hpp"
#include "GUI_Codes.hpp"
#include "OBS_Observer.hpp"
#include "UTL_String.hpp"

#include <map>
#include <optional>

namespace GUI {

class DesktopC;

/// Decides the look only.
enum MessageKindT { MK_Error = 0, MK_Warning = 1, MK_Question = 2, MK_Information = 3 };

/// A set of buttons is a sum of these, and the answer is one of them.
enum MessageButtonT : int {
    MB_Ok = 2,
    MB_Yes = 4,
    MB_No = 8,
    MB_Continue = 16,
    MB_Cancel = 32,
    MB_YesNo = MB_Yes | MB_No,
    MB_OkCancel = MB_Ok | MB_Cancel,
    MB_ContinueCancel = MB_Continue | MB_Cancel
};

/// A message that waits for its answer, at any depth; timers and sensor events keep coming meanwhile. The back key
/// gives the declining answer: Cancel, else No, else the only button. So does a program without a screen.
///
///     const int nKey = MessageDialogC(MK_Question, 6613, strText).SetKey(FK_F1, K_FIRST).SetKey(FK_F6, K_ABORT).Run();
class MessageDialogC {
public:
    MessageDialogC(MessageKindT eKind, int nNumber, const StringC& strText, int nButtons = MB_Ok);

    /// With keys of its own, F1 to F6, the message has no buttons and answers the position; back answers the last.
    MessageDialogC& SetKey(int nPosition, const StringC& strLabel);
    /// The answer that Enter gives; at first, that of the leftmost key.
    MessageDialogC& SetDefault(int nAnswer);
    /// The answer that back gives.
    MessageDialogC& SetDeclining(int nAnswer);
    /// After that many seconds the message gives the answer of Enter by itself. 0 does not wait: the text goes to the
    /// message line. A negative time waits for the surveyor, as at first.
    MessageDialogC& SetTimeOut(int nSeconds);

    int Run();
    /// Ends a message that is running with this answer, as the program may when what it waits for has come.
    void Answer(int nAnswer) { m_oAnswer = nAnswer; }

private:
    friend class DesktopC;

    struct AnswerC {
        StringC strLabel;
        int nAnswer;
    };

    int GetDefaultKey() const;
    int GetDecliningAnswer() const;

    MessageKindT m_eKind;
    int m_nNumber;
    StringC m_strText;
    std::map<int, AnswerC> m_oKeys;
    bool m_bOwnKeys = false;
    std::optional<int> m_oDefault;
    std::optional<int> m_oDeclining;
    std::optional<int> m_oAnswer;
    int m_nTimeOut = -1;
};

/// What a message that waits for its answer says, for whoever passes the controller's messages on.
struct ShownMessageC {
    MessageKindT eKind = MK_Information;
    int nNumber = 0;
    StringC strText;
};

/// Raises `EV_MessageShown` each time a message begins to wait for its answer; `GetShownMessage` then tells which.
enum : int { EV_MessageShown = 1 };
const OBS::SubjectC& GetMessageSubject();
/// The innermost message that waits; empty when none does.
std::optional<ShownMessageC> GetShownMessage();

int ShowMessage(MessageKindT eKind, int nNumber, const StringC& strText, int nButtons = MB_Ok);
void ShowError(const StringC& strText, int nNumber = 0);
void ShowWarning(const StringC& strText, int nNumber = 0);
void ShowInformation(const StringC& strText, int nNumber = 0);
/// True for yes.
bool Ask(const StringC& strQuestion, int nNumber = 0);

/// What is wrong with a name that is no file name, for the line of that label.
StringC DescribeFileNameFault(CPI::FileNameFaultE eFault, const StringC& strLabel);

// The ready-made messages 65, 66 and 67.
void ShowNameExists(const StringC& strName);
void ShowNameEmpty(const StringC& strWhat);
bool AskDelete(const StringC& strName);

/// Puts a text in the message line until the surveyor's next input, and repaints. It does not wait.
void ShowStatus(const StringC& strText);

/// Shows a text file, and returns when the surveyor has closed it.
void ShowTextFile(const StringC& strPath);
/// The guide at the section of the screen in front, as the help key opens it: for a key that offers help.
void ShowHelp();

/// Marks the screen as busy while it lives. Guards nest.
class BusyGuardC {
public:
    BusyGuardC();
    ~BusyGuardC();
    BusyGuardC(const BusyGuardC&) = delete;
    BusyGuardC& operator=(const BusyGuardC&) = delete;
};

/// Reports long work from inside a handler: it repaints and takes Cancel, and lets nothing else run.
///
/// It appears at its first update, and goes with Hide, with its destruction or when control is back in the loop.
class ProgressDialogC {
public:
    explicit ProgressDialogC(const StringC& strTitle = {}, bool bCancellable = true);
    virtual ~ProgressDialogC();
    ProgressDialogC(const ProgressDialogC&) = delete;
    ProgressDialogC& operator=(const ProgressDialogC&) = delete;

    void SetTitle(const StringC& strTitle) { m_strTitle = strTitle; }
    /// Also forgets an earlier Cancel.
    void EnableCancel(bool bCancellable);

    // The updates. One that changes nothing costs next to nothing.
    void SetText(const StringC& strText);
    void SetPercent(int nPercent);
    void SetFraction(double dDone, double dTotal);

    /// Cheap. Once true it stays so until Hide.
    bool WasCancelled();
    /// The dialog can be used again afterwards.
    void Hide();

private:
    friend class DesktopC;

    void Update(bool bChanged);

    StringC m_strTitle;
    StringC m_strText;
    int m_nPercent = -1;
    bool m_bCancellable;
    bool m_bCancelled = false;
};

} // namespace GUI
