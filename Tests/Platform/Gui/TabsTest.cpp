/*
 * Probe pages write their hooks to a log, and the tests compare it as one string, so the order of
 * calls is part of what is checked. The constructor opens a frame with three pages and keeps the
 * opening log in m_strStart. From there Tap, Press and Back move between pages or close the frame,
 * and the ids 10, 20 and 30 tell the pages apart wherever they stand in the row.
 */
#include "ScreenFixture.hpp"

namespace {

using namespace GUI;

/// A frame "F" with the dialog A, the controller B with its dialog BD, and the dialog C.
class TabsTest : public ScreenFixtureC {
protected:
    TabsTest()
    {
        m_oSecond.MakeDialog<ProbeDialogC>(0, "BD");
        m_oFrame.AddPage(std::make_unique<ProbeDialogC>("C"), "Third", 30);
        m_poApp->SetActiveController(1);
        m_strStart = Settle();
    }

    static std::string Tap(int nIndex) { return Send({.eKind = InputC::IK_Page, .nIndex = nIndex}); }

    // The order of these members matters: the frame must exist before the two pages are added to
    // it, and members are initialised as declared.
    ProbeTabbedC& m_oFrame = *m_poApp->AddController(1, std::make_unique<ProbeTabbedC>("F"));
    ProbeDialogC& m_oFirst = *m_oFrame.AddPage(std::make_unique<ProbeDialogC>("A"), "First", 10);
    ProbeControllerC& m_oSecond = *m_oFrame.AddPage(std::make_unique<ProbeControllerC>("B"), "Second", 20);
    std::string m_strStart;
};

TEST_F(TabsTest, PagesAreLeftAndEnteredAndAllThatWereShownGetTheExitCode)
{
    EXPECT_EQ(m_strStart, "App.Suspend F.Init F.Activate F.Enter B.Init A.Create A.Show A.Fill F.Resume");
    EXPECT_EQ(Press(FK_F6), "A.Store A.Close:-2 B.Activate BD.Create B.Enter BD.Show BD.Fill B.Resume");
    // A tab change closes a dialog with -2 but keeps it: coming back, A is shown and filled
    // without a second A.Create.
    EXPECT_EQ(Tap(0), "BD.Store BD.Close:-2 B.Leave:-2 A.Show A.Fill");
    EXPECT_EQ(Tap(1), "A.Store A.Close:-2 B.Enter BD.Show BD.Fill B.Resume");
    EXPECT_EQ(Back(), "F.Ask:1 B.Ask:1 A.Close:2 BD.Close:2 B.Leave:2 F.Leave:2 App.Closed:1:2 App.Resume");
}

TEST_F(TabsTest, APageThatFailsItsCheckStays)
{
    m_oFirst.AddLine(IC_Distance, "Length").Required();
    EXPECT_EQ(Tap(2), "");
    EXPECT_FALSE(m_oFrame.Close(EC_KEY_CONT));
    EXPECT_EQ(m_oFrame.GetActivePageId(), 10);
    Type(0, "2");
    Tap(2);
    EXPECT_EQ(m_oFrame.GetActivePageId(), 30);
}

TEST_F(TabsTest, APageClosesItsFrameInsideTheCallUnlessTheFrameRefuses)
{
    Tap(1);
    m_oFrame.m_bMayClose = false;
    // The frame is asked and refuses, so the page stays open.
    EXPECT_FALSE(m_oSecond.Close(EC_KEY_CONT, true));
    EXPECT_EQ(Settle(), "F.Ask:1");

    m_oFrame.m_bMayClose = true;
    EXPECT_TRUE(m_oSecond.Close(EC_KEY_CONT));
    EXPECT_EQ(HookLogC::Take(),
              "F.Ask:0 B.Ask:0 BD.Store A.Close:1 BD.Close:1 B.Leave:1 F.Leave:1 App.Closed:1:1 App.Resume");
}

TEST_F(TabsTest, AChildOfAPageCoversTheFrameAndItsKeys)
{
    m_oFrame.SetKey(FK_F3, "Frame");
    Tap(1);
    EXPECT_EQ(Screen().oKeys[FK_F3].strLabel, "Frame");
    RunChild(m_oSecond, 1, "K");
    EXPECT_TRUE(Screen().oTabs.empty());
    EXPECT_EQ(Screen().oKeys[FK_F3].strLabel, "");
    EXPECT_EQ(Back(), "K.Ask:1 K.Leave:2 B.Closed:1:2 F.Resume B.Resume");
}

TEST_F(TabsTest, PagesChangeWhileOnShowEvenFromTheirOwnKey)
{
    TabbedDialogC& oTabs = *m_oFrame.GetTabbedDialog();
    EXPECT_EQ(oTabs.AddPage(std::make_unique<DialogC>(), "Again", 20), nullptr);
    oTabs.InsertPage(0, std::make_unique<DialogC>(), "Before", 5);
    EXPECT_EQ(oTabs.GetActivePageId(), 10);
    EXPECT_EQ(m_oFrame.GetDialog(10), &m_oFirst);

    m_oFirst.SetKey(FK_F2, "Swap", [&] { oTabs.ReplacePage(1, std::make_unique<ProbeDialogC>("N"), "New", 10); });
    // ~A comes last: the replaced page outlives the handler of its own key.
    EXPECT_EQ(Press(FK_F2), "A.Close:-2 N.Create N.Show N.Fill ~A");
    // With "Before" at 0, index 1 is the new page on show; its removal brings up the next one, BD.
    oTabs.RemovePage(1);
    EXPECT_EQ(Screen().strTitle, "BD");
    EXPECT_EQ(Screen().oTabs, (std::vector<std::string>{"Before", "Second", "Third"}));
}

} // namespace
