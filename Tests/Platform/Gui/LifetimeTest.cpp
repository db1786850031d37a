/*
 * Removes or replaces controllers, applications, controls and lists from within their own hooks,
 * key handlers and events. The handlers go on using the object afterwards and log what they read
 * from it, and for controllers and applications a closing ~Name in the log shows that destruction
 * came after the handler had returned. Where a message is involved, the removal is posted to the
 * event queue and runs while the message waits, so the inputs for the message are queued before
 * the key is sent.
 */
#include "ScreenFixture.hpp"

// What is removed while its own code is on the stack. These tests mean most under the sanitizers.
namespace {

using namespace GUI;

using LifetimeTest = ScreenFixtureC;

TEST_F(LifetimeTest, AChildIsReplacedInsideItsOwnCloseAndItsKeyHandlerGoesOn)
{
    ProbeControllerC& oChild = RunChild(*m_poApp, 1, "Old");
    oChild.SetKey(FK_F1, "Go", [&oChild] {
        oChild.Close(EC_KEY_CONT);
        HookLogC::Add("still:" + oChild.GetTitle().Utf8());
    });
    // Runs inside the close of Old and gives its id to New at once, while the key handler of Old
    // is still on the stack.
    m_poApp->m_oActions["Closed"] = [this] {
        m_poApp->RemoveController(1);
        m_poApp->RunController(1, std::make_unique<ProbeControllerC>("New"));
    };
    // New covers App straight away, so App does not resume in between.
    EXPECT_EQ(Press(FK_F1),
              "Old.Ask:0 Old.Leave:1 App.Closed:1:1 New.Init New.Activate New.Enter New.Resume still:Old ~Old");
}

TEST_F(LifetimeTest, AChildIsRemovedInsideAnyHookOfItsClose)
{
    for (const char* szHook : {"Ask", "Leave"}) {
        // Whichever hook removes the child, it leaves just once with code 2, and App.Closed is not
        // logged since the child is no longer there to report.
        RunChild(*m_poApp, 1, "C").m_oActions[szHook] = [this] { m_poApp->RemoveController(1); };
        EXPECT_EQ(Back(), "C.Ask:1 C.Leave:2 App.Resume ~C") << szHook;
    }
}

TEST_F(LifetimeTest, AControllerClosedAndRemovedDuringItsMessageOutlivesIt)
{
    ProbeControllerC& oChild = RunChild(*m_poApp, 1, "C");
    m_poApp->m_oActions["Closed"] = [this] { m_poApp->RemoveController(1); };
    // The posted close ends and removes the child while the question is open. The assignment then
    // still writes to the child, which is why it has to outlive the hook.
    oChild.m_oActions["Ask"] = [&] {
        UTL::EventQueueC::Post([&oChild] { oChild.Close(12); });
        oChild.m_bMayClose = Ask("Leave?");
        HookLogC::Add("answered");
    };
    // The first input answers nothing and gives the message another round; the second closes it.
    m_aInputs = {{InputC::IK_None}, {InputC::IK_Back}};
    EXPECT_EQ(Back(), "C.Ask:1 C.Leave:12 App.Closed:1:12 App.Resume answered ~C");
}

TEST_F(LifetimeTest, AnApplicationThatEndsDuringAMessageIsDestroyedAfterIt)
{
    // The title is read after the application has closed during the message; m_poApp is no longer
    // valid once the handler has returned.
    m_poApp->SetKey(FK_F1, "Go", [this] {
        UTL::EventQueueC::Post([this] { m_poApp->Close(EC_KEY_QUIT); });
        ShowInformation("Stored");
        HookLogC::Add("still:" + m_poApp->GetTitle().Utf8());
    });
    m_aInputs = {Key(FK_F1)};
    EXPECT_EQ(Press(FK_F1), "App.Ask:0 App.Leave:3 still:App ~App");
}

TEST_F(LifetimeTest, AControlIsDeletedInItsOwnEventAndItsIdIsFreeAtOnce)
{
    for (const int nEvent : {CE_EditBegins, CE_ValueEntered}) {
        m_poPage->DeleteAllCtrls();
        ComboLineCtrlC& oLine = m_poPage->AddLine(7, IC_Distance, "Old");
        oLine.OnEvent(nEvent, [&] {
            // The id must be free for the new line at once, although the old object has to stay
            // readable for the log entry below.
            m_poPage->DeleteCtrl(7);
            m_poPage->AddLine(7, IC_Angle, "New");
            HookLogC::Add("still:" + oLine.GetLabel().Utf8());
        });
        EXPECT_EQ(Type(0, "1.5"), "still:Old");
        // The text typed into the old line does not carry over to its successor, but the focus
        // does.
        EXPECT_TRUE(m_poPage->GetLine(7)->IsEmpty());
        EXPECT_TRUE(m_poPage->GetLine(7)->HasFocus());
    }
}

TEST_F(LifetimeTest, ALineRefillsItsListOrChangesItsKindInItsOwnEvent)
{
    ComboLineCtrlC& oLine = m_poPage->AddChoice("Side", {{"left"}, {"right"}, {"typed"}});
    oLine.OnChange([&oLine] {
        if (oLine.GetString() == "typed")
            return oLine.SetInputKind(IC_Distance);
        // Refills the list out of which the value was just chosen. The choice of right is gone
        // then, and the line shows none, the first of the new items.
        oLine.RemoveAllItems();
        oLine.Items({{"none"}, {"typed"}});
    });
    Type(0, "right");
    EXPECT_EQ(oLine.GetString(), "none");
    Type(0, "typed");
    EXPECT_EQ(Screen().oControls[0].eKind, ScreenControlC::CK_Edit);
}

TEST_F(LifetimeTest, AnObserverThatReattachesInsideAControlsEventIsCalledOnce)
{
    OBS::SubjectC& oSubject = m_poPage->AddCheckBox("Use").GetSubject();
    int nCalls = 0;
    OBS::ObserverC oObserver([&](int, int) {
        oObserver.Detach(oSubject);
        // The bound of 10 ends the test even if an observer attached during a notification were
        // called again in that same one. Two inputs must give two calls.
        if (++nCalls < 10)
            oObserver.Attach(oSubject);
    });
    oObserver.Attach(oSubject);
    Send({InputC::IK_SetChoice, 0, 1});
    Send({InputC::IK_SetChoice, 0, 0});
    EXPECT_EQ(nCalls, 2);
}

TEST_F(LifetimeTest, TheListOfABoxGoesWithItsLineOrItsScreen)
{
    const std::vector<StringC> astrNames{"a", "b"};
    // Three ways to lose the line behind an open list: with its controls, with its dialog and with
    // its controller.
    const std::function<void(ControllerC&)> afnEnds[] = {
        [](ControllerC& oHost) { oHost.GetDialog(0)->DeleteAllCtrls(); },
        [](ControllerC& oHost) { oHost.RemoveDialog(0); },
        [](ControllerC& oHost) { oHost.GetParent()->RemoveController(1); }};
    for (const auto& fnEnd : afnEnds) {
        ControllerC& oHost = RunChild(*m_poApp, 1, "C");
        oHost.GetDialog(0)
            ->AddLine(IC_ComboBoxDyn, "Job")
            .GetComboBoxDynInputCtrl()
            ->SetIterator(new VectorListIteratorC<StringC>(astrNames, std::identity()));
        Send({InputC::IK_Open, 0});
        ASSERT_EQ(Screen().strTitle, "Job");
        fnEnd(oHost);
        Settle();
        // The screen left behind has no controls, so the open list went along with its line.
        EXPECT_TRUE(Screen().oControls.empty());
        // After the third way the child has already gone, so this call finds nothing under the id.
        m_poApp->RemoveController(1);
    }
}

} // namespace
