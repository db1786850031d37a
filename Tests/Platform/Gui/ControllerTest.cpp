/*
 * Checks which hooks controllers, dialogs and applications get, and in what order, as they start,
 * cover each other and close. The tests build small trees beneath App and many compare the log
 * that Settle, Press and Back return, where App.Closed:1:2 means that child 1 closed with code 2.
 * In these logs 1 is the code of EC_KEY_CONT, 2 that of stepping back and 3 that of EC_KEY_QUIT.
 * Taking the log empties it, so hooks that ran in an earlier call appear in the next comparison if
 * nothing took them before.
 */
#include "ScreenFixture.hpp"

namespace {

using namespace GUI;

using ControllerTest = ScreenFixtureC;

TEST_F(ControllerTest, HooksRunInOrderAndAClosedChildStartsAgain)
{
    auto& oChild = *m_poApp->AddController(0, std::make_unique<ProbeControllerC>("C"));
    oChild.MakeDialog<ProbeDialogC>(1, "D");
    EXPECT_EQ(Settle(), "");

    // The hooks run inside this call, so the log is complete without a return to the loop.
    m_poApp->SetActiveController(0);
    EXPECT_EQ(HookLogC::Take(), "App.Suspend C.Init C.Activate D.Create C.Enter D.Show D.Fill C.Resume");
    EXPECT_TRUE(oChild.Close(EC_KEY_CONT));
    // The second call finds the child already closed: it reports success and logs nothing more.
    EXPECT_TRUE(oChild.Close(EC_KEY_CONT));
    EXPECT_EQ(HookLogC::Take(), "C.Ask:0 D.Store D.Close:1 C.Leave:1 App.Closed:0:1 App.Resume");
    EXPECT_EQ(m_poApp->GetActiveControllerId(), NO_ID);

    // Init and Create are not repeated for the same object, so a restart begins with Activate; the
    // dialog is shown and filled again.
    m_poApp->SetActiveController(0);
    EXPECT_EQ(Settle(), "App.Suspend C.Activate C.Enter D.Show D.Fill C.Resume");
    // Stepping back asks with 1 and does not store the dialog, unlike EC_KEY_CONT above.
    EXPECT_EQ(Back(), "C.Ask:1 D.Close:2 C.Leave:2 App.Closed:0:2 App.Resume");
}

TEST_F(ControllerTest, ARefusalOrAMissingValueKeepsTheScreen)
{
    ProbeControllerC& oChild = RunChild(*m_poApp, 1, "C");
    DialogC& oDialog = *oChild.GetDialog(0);
    oDialog.AddLine(1, IC_String, "Remark");
    oDialog.AddLine(2, IC_Distance, "Length").Required();

    EXPECT_FALSE(oChild.Close(EC_KEY_CONT));
    EXPECT_EQ(oDialog.GetFocusId(), 2);
    oChild.m_bMayClose = false;
    // The first entry comes from the refused Close above: CanClose is asked even though the
    // required line is empty.
    EXPECT_EQ(Back(), "C.Ask:0 C.Ask:1");
    oChild.m_bMayClose = true;
    // Length is still empty, but this code leaves without it, where EC_KEY_CONT could not.
    EXPECT_TRUE(oChild.Close(1006));
    EXPECT_EQ(Settle(), "C.Ask:0 C.Leave:1006 App.Closed:1:1006 App.Resume");
}

TEST_F(ControllerTest, ASiblingOnlyCovers)
{
    auto& oFirst = *m_poApp->AddController(1, std::make_unique<ProbeControllerC>("A"));
    oFirst.MakeDialog<ProbeDialogC>(0, "D");
    m_poApp->SetActiveController(1);
    RunChild(*m_poApp, 2, "B");
    // Id 1 belongs to A, which is still running, so the new controller is turned away with a null
    // pointer.
    EXPECT_EQ(m_poApp->AddController(1, std::make_unique<ControllerC>()), nullptr);

    m_poApp->SetActiveController(1);
    EXPECT_EQ(Settle(), "B.Suspend A.Resume");
    m_poApp->SetActiveController(2);
    // The first two entries come from the switch above. A resumes rather than App because it still
    // runs beneath B.
    EXPECT_EQ(Back(), "A.Suspend B.Resume B.Ask:1 B.Leave:2 App.Closed:2:2 A.Resume");
}

TEST_F(ControllerTest, TheChildSelectedLastStartsFromTheLoop)
{
    AddChild(*m_poApp, 1, "A");
    ProbeControllerC& oSecond = AddChild(*m_poApp, 2, "B");
    // B has not started yet: the call logs nothing and does not keep B from starting below.
    oSecond.Close(EC_KEY_QUIT);
    // With false the start is left to the loop, so the later choice replaces this one and A gets
    // no hook.
    m_poApp->SetActiveController(1, false);
    m_poApp->SetActiveController(2, false);
    EXPECT_EQ(HookLogC::Take(), "");
    EXPECT_EQ(Settle(), "App.Suspend B.Init B.Activate B.Enter B.Resume");
}

TEST_F(ControllerTest, AControllerMayCloseInItsConstructorOrAnyStartHook)
{
    auto poClosed = std::make_unique<ProbeControllerC>("C");
    poClosed->Close(EC_KEY_QUIT);
    m_poApp->RunController(0, std::move(poClosed));
    // A controller that is closed before it is handed over never starts; App gets the report
    // without being suspended.
    EXPECT_EQ(Settle(), "App.Closed:0:3");

    for (const char* szHook : {"Init", "Activate", "Enter", "Resume"}) {
        // Id 1 was used in the round before, but a child that no longer runs does not block it.
        ProbeControllerC& oChild = AddChild(*m_poApp, 1, "C");
        oChild.m_oActions[szHook] = [&oChild] { oChild.Close(55); };
        Settle();
        m_poApp->SetActiveController(1);
        // The closing hook must be the last of the start hooks: closing in Init gives C.Init
        // C.Ask:0 with no Activate between. What comes before differs from hook to hook, hence
        // ends_with.
        EXPECT_TRUE(Settle().ends_with(std::string(szHook) + " C.Ask:0 C.Leave:55 App.Closed:1:55 App.Resume"))
            << szHook;
    }
}

TEST_F(ControllerTest, AGuardRunsFirstAndMayKeepItsOwnerFromStarting)
{
    auto poGuard = std::make_unique<ProbeControllerC>("G");
    poGuard->MakeDialog(0);
    poGuard->SetKey(FK_F1, K_OK_TOK);
    AddChild(*m_poApp, 1, "C").AddGuardController(1, std::move(poGuard));

    m_poApp->SetActiveController(1);
    EXPECT_EQ(Settle(), "App.Suspend G.Init G.Activate G.Enter G.Resume");
    // The guard's code 2 is reported under its owner's id 1, and C has had no hook.
    EXPECT_EQ(Back(), "G.Ask:1 G.Leave:2 App.Closed:1:2 App.Resume");
    m_poApp->SetActiveController(1);
    Settle();
    EXPECT_EQ(Press(FK_F1), "G.Ask:0 G.Leave:1 C.Init C.Activate C.Enter C.Resume");
}

TEST_F(ControllerTest, ClosingAParentClosesItsChildrenFirstAndUnconfirmed)
{
    ProbeControllerC& oParent = RunChild(*m_poApp, 1, "P");
    RunChild(oParent, 1, "C");
    oParent.Close(EC_KEY_CONT);
    // P alone is asked. C leaves with 2, as if stepped back from, before P leaves with its own
    // code.
    EXPECT_EQ(Settle(), "P.Ask:0 C.Leave:2 P.Leave:1 App.Closed:1:1 App.Resume");
}

TEST_F(ControllerTest, QuitGoesOutwardsUntilOneRefuses)
{
    ProbeControllerC& oOuter = RunChild(*m_poApp, 1, "A");
    RunChild(RunChild(oOuter, 1, "B"), 1, "C");
    oOuter.m_bMayClose = false;
    Press(FK_ShiftF6);
    EXPECT_EQ(GetFrontController(), &oOuter);
    oOuter.m_bMayClose = true;
    Press(FK_ShiftF6);
    EXPECT_EQ(GetActiveApplication(), nullptr);
}

TEST_F(ControllerTest, QuitEndsWithTheControllerThatEndsItAndWhatLiesInFrontOfIt)
{
    ProbeControllerC& oOuter = RunChild(*m_poApp, 1, "A");
    ProbeControllerC& oList = RunChild(oOuter, 1, "B");
    oList.SetQuitEndsHere(true);
    RunChild(oList, 1, "C");
    Press(FK_ShiftF6);
    EXPECT_EQ(GetFrontController(), &oOuter);
    EXPECT_FALSE(oList.IsRunning());
    // Quit again, from the screen beneath, goes on outwards.
    Press(FK_ShiftF6);
    EXPECT_EQ(GetActiveApplication(), nullptr);
}

TEST_F(ControllerTest, ADialogOnTopClosesAloneAndTheLastOneTakesItsControllerAlong)
{
    ProbeControllerC& oChild = RunChild(*m_poApp, 1, "C");
    oChild.AddDialog(5, std::make_unique<ProbeDialogC>("Top"));
    // Removes the dialog inside the report of its own close; ~Top comes last in the log, so the
    // dialog lives until this hook has returned.
    oChild.m_oActions["DialogClosed"] = [&] { oChild.RemoveDialog(5); };
    oChild.SetActiveDialog(5);
    EXPECT_EQ(Back(), "Top.Create Top.Show Top.Fill Top.Close:2 C.DialogClosed:5:2 ~Top");

    // The main dialog passes its code 101 on to the controller, which is still asked before it
    // leaves.
    oChild.GetDialog(0)->Close(101);
    EXPECT_EQ(Settle(), "C.DialogClosed:0:101 C.Ask:0 C.Leave:101 App.Closed:1:101 App.Resume");
}

TEST_F(ControllerTest, AnApplicationOnTopAnnouncesItsEndFromTheLoop)
{
    OBS::ObserverC oEnd([](int nNumber, int nCode) { HookLogC::Add(UTL::Format("End:%d:%d", nNumber, nCode).Utf8()); });
    OBS::ObserverC oGone([](int, int) { HookLogC::Add("Gone"); });
    // The tool's end is announced on the subject of the application beneath it, not on its own.
    oEnd.Attach(m_poApp->GetSubject());
    oGone.Attach(Desktop().GetSubject());
    auto poTool = std::make_unique<ProbeControllerC>("T");
    ControllerC& oTool = *poTool;
    StartApplication(std::make_unique<SingleControllerAppC>(std::move(poTool), 5003));
    Settle();

    oTool.Close(EC_KEY_CONT);
    EXPECT_EQ(HookLogC::Take(), "T.Ask:0 T.Leave:1");
    // Close ran the tool's own hooks; the announcement waits for the loop, and Gone follows the
    // destruction.
    EXPECT_EQ(Settle(), "End:5003:1 App.Resume ~T Gone");
}

TEST_F(ControllerTest, TheInnermostKeyWinsAndACoveredParentPassesNoneDown)
{
    const auto Log = [](const char* szEntry) { return [szEntry] { HookLogC::Add(szEntry); }; };
    for (const int nPosition : {FK_F1, FK_F2, FK_F3, FK_F4})
        m_poApp->SetKey(nPosition, "App", Log("app"));
    ProbeControllerC& oParent = RunChild(*m_poApp, 1, "P");
    oParent.SetKey(FK_F5, "Parent", Log("parent"));
    ProbeControllerC& oChild = RunChild(oParent, 1, "C");
    // Masking hides App's F2 and puts nothing in its place, whereas the blank label on F3 still
    // brings an action of its own.
    oChild.MaskKey(FK_F2);
    oChild.SetKey(FK_F3, "", Log("blank"));
    oChild.GetDialog(0)->AddLine(IC_String, "First");
    oChild.GetDialog(0)->AddLine(IC_String, "Second").SetKey(FK_F4, "Line", Log("line"));

    EXPECT_FALSE(Desktop().PressKey(FK_F2));
    // F5 belongs to P, which C covers, while the keys of App still get through.
    EXPECT_FALSE(Desktop().PressKey(FK_F5));
    EXPECT_EQ(Press(FK_F1), "app");
    EXPECT_EQ(Press(FK_F3), "blank");
    EXPECT_EQ(Press(FK_F4), "app");
    // Moves the focus to Second, whose own F4 counts while it has the focus.
    Send({InputC::IK_Down});
    EXPECT_EQ(Press(FK_F4), "line");
}

TEST_F(ControllerTest, AGenericControllerKeepsControlsAndItemsInStep)
{
    auto& oChild = *m_poApp->AddController(1, std::make_unique<GControllerC>());
    auto* poModel = new GModelC;
    poModel->AddItem(1, GModelC::VT_Long, 20);
    oChild.SetModel(poModel);
    auto poDialog = std::make_unique<DialogC>();
    // The line and the model item are joined by their common id 1.
    const ComboLineCtrlC& oLine = poDialog->AddChoice(1, "Method", {{"a", 10}, {"b", 20}, {"c", 30}});
    oChild.AddDialog(0, std::move(poDialog), true);
    EXPECT_EQ(oLine.GetSelectedId(), 20);

    m_poApp->SetActiveController(1);
    Type(0, "c");
    EXPECT_EQ(poModel->GetItemInt(1), 30);
    // The line follows the item within the call, without a return to the loop.
    poModel->SetItemVal(1, 10);
    EXPECT_EQ(oLine.GetSelectedId(), 10);
}

} // namespace
