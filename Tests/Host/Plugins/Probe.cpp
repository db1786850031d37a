/*
 * Builds one two-page application and exports three start functions that run it under different
 * numbers. Its keys lead to a question, a piece of work with progress, the start of another
 * application and a failing assertion. The counters outlive the controller: building the screen
 * raises nStarts, and so does an event posted on leaving it.
 */
#include "Probe.hpp"

#include "GUI_Gui.hpp"
#include "Start/QAF_Commands.hpp"
#include "UTL_EventQueue.hpp"
#include "UTL_Verify.hpp"

namespace PROBE {

// The static is made on the first call, so an initialiser in another source file can count before
// anything else here has run.
CountersC& CountersC::Instance()
{
    static CountersC s_oInstance;
    return s_oInstance;
}

namespace {

/// A little of everything that a screen can hold.
class ProbeControllerC : public GUI::TabbedControllerC {
public:
    ProbeControllerC()
    {
        SetTitle("Probe");
        AddLines(*AddPage(std::make_unique<GUI::DialogC>(), "Lines"));
        AddList(*AddPage(std::make_unique<GUI::TableDialogC>(), "List"));
        SetKey(FK_F1, "OK");
        SetKey(FK_F2, "Ask", [this] { Ask(); });
        SetKey(FK_F3, "Work", [] { Work(); });
        SetKey(FK_F4, "Second", [] { QAF::CommandFactoryContainerC::Instance()->ExecuteCommand(APP_Second); });
        // The count starts at 0 and only rises, so this always fails. ProgramTest looks for the
        // expression's text in the error output.
        SetKey(FK_ShiftF1, "Assert", [] { VERIFY(CountersC::Instance().nStarts < 0); });
    }

protected:
    // The first event only posts the second, so the count rises after a further turn of the queue.
    void OnLeave(int) override
    {
        // This code must still be there when the event comes.
        UTL::EventQueueC::Post([] { UTL::EventQueueC::Post([] { ++CountersC::Instance().nStarts; }); });
    }

private:
    static void AddLines(GUI::DialogC& oPage)
    {
        // Raised before it is shown, so the first start displays 1.
        oPage.AddOutput(IC_Integer, "Starts").Value(++CountersC::Instance().nStarts);
        oPage.AddOutput(IC_Integer, "Extensions").Value(CountersC::Instance().nExtensions);
        oPage.AddLine(IC_String, "Name").MaxChars(4);
        oPage.AddLine(IC_Distance, "Length").Range(0.0, 100.0);
        oPage.AddChoice("Side", {{"Left"}, {"Right"}});
        oPage.AddCheckBox("Beep");
    }

    static void AddList(GUI::TableDialogC& oPage)
    {
        auto& oList = oPage.MakeList();
        oList.AddCol("Point", 0);
        oList.AddCol("Square", 1, GUI::AL_RIGHT);
        // Row 7 shows P7 and 49, under the key 7.
        for (int nRow = 1; nRow <= 100; ++nRow)
            oList.AddRow(nRow, {UTL::Format("P%d", nRow), UTL::Format("%d", nRow * nRow)});
    }

    void Ask()
    {
        // Started before the question, which waits for its answer, so that the warning can come on
        // top of it.
        m_oInterruption.Start(2000);
        GUI::ShowStatus(GUI::Ask("Go on?", 11) ? "Going on" : "Stopped");
    }

    static void Work()
    {
        GUI::ProgressDialogC oProgress("Counting");
        int nDone = 0;
        for (; nDone < 10; ++nDone) {
            oProgress.SetFraction(nDone, 10);
            // Leaving here keeps nDone at the number of completed steps: a cancel noticed in the
            // third pass gives "Counted 2."
            if (oProgress.WasCancelled())
                break;
        }
        oProgress.Hide();
        GUI::ShowStatus(UTL::Format("Counted %d.", nDone));
    }

    // A member, so the timer goes on after Ask has returned.
    UTL::TimerC m_oInterruption{[] { GUI::ShowWarning("The battery is low.", 12); }};
};

class ProbeApplicationC : public GUI::SingleControllerAppC {
public:
    ProbeApplicationC() : SingleControllerAppC(std::make_unique<ProbeControllerC>()) {}
};

} // namespace
} // namespace PROBE

// C linkage keeps the name plain, and its digit matches the application number: 1 is APP_First.
extern "C" int Start1(int, int)
{
    return QAF::RunApplication<PROBE::ProbeApplicationC>(PROBE::APP_First);
}

extern "C" int Start2(int, int)
{
    return QAF::RunApplication<PROBE::ProbeApplicationC>(PROBE::APP_Second);
}

extern "C" int Start3(int, int)
{
    return QAF::RunApplication<PROBE::ProbeApplicationC>(PROBE::APP_Extended);
}
