/*
 * Scripted input drives messages, dialogs and pages here, and the tests compare what comes back.
 * Inputs put into m_aInputs serve calls that wait for an answer, so they are set before the call,
 * whereas Send, Press, Type and Back deliver an event at once. Outcomes are read from return
 * values, from the picture that Screen() gives, from the pictures collected in m_aPresented, and
 * from the hook log that Send, Back and Settle hand back as text.
 */
#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "ScreenFixture.hpp"

namespace {

using namespace GUI;

using ScreenTest = ScreenFixtureC;

TEST_F(ScreenTest, AMessageAnswersItsKeyAndBackDeclines)
{
    // Each row holds the button set, the answer to F1 and the answer to Back.
    const std::tuple<int, int, int> aCases[] = {{MB_Ok, MB_Ok, MB_Ok},
                                                {MB_YesNo, MB_Yes, MB_No},
                                                {MB_OkCancel, MB_Ok, MB_Cancel},
                                                {MB_ContinueCancel, MB_Continue, MB_Cancel}};
    for (const auto& [nButtons, nAgreeing, nDeclining] : aCases) {
        // F3 means nothing to these button sets, so the first message must pass over it and take
        // F1; Back is then left for the second message.
        m_aInputs = {Key(FK_F3), Key(FK_F1), {InputC::IK_Back}};
        EXPECT_EQ(ShowMessage(MK_Question, 1, "?", nButtons), nAgreeing);
        EXPECT_EQ(ShowMessage(MK_Question, 1, "?", nButtons), nDeclining);
    }

    MessageDialogC oOwnKeys(MK_Question, 2, "?");
    // Enter answers with the default, F4. Back answers with F6 although no call here names F6 as
    // the declining key.
    oOwnKeys.SetKey(FK_F1, "First").SetKey(FK_F4, "List").SetKey(FK_F6, "Abort").SetDefault(FK_F4);
    m_aInputs = {{InputC::IK_Enter}, {InputC::IK_Back}};
    EXPECT_EQ(oOwnKeys.Run(), FK_F4);
    EXPECT_EQ(oOwnKeys.Run(), FK_F6);
    EXPECT_EQ(Settle(), "");
}

TEST_F(ScreenTest, MessagesNestAndTheEndOfTheProgramDeclinesThemAll)
{
    bool bInner = false;
    // The posted call runs once the outer message works through the event queue. Inner therefore
    // opens on top, is presented first and takes the F1; Outer is left with Back.
    UTL::EventQueueC::Post([&] { bInner = Ask("Inner"); });
    m_aInputs = {Key(FK_F1), {InputC::IK_Back}};
    EXPECT_FALSE(Ask("Outer"));
    EXPECT_TRUE(bInner);
    EXPECT_EQ(m_aPresented.at(0).oMessage->strText, "Inner");
    EXPECT_EQ(m_aPresented.at(1).oMessage->strText, "Outer");

    m_poApp->m_bMayClose = false;
    // Quit makes the first Ask false, so || goes on to the second, which must be declined too
    // although no input is left.
    m_poApp->SetKey(FK_F1, "Go", [] { EXPECT_FALSE(Ask("First") || Ask("Second")); });
    m_aInputs = {Key(FK_F1), {InputC::IK_Quit}};
    Desktop().Run();
    EXPECT_EQ(HookLogC::Take(), "App.Leave:3 ~App");
}

TEST_F(ScreenTest, ProgressRepaintsOnlyForChangesAndRunsNothingElse)
{
    // Fails the test if the progress dialog runs the event queue. The tag "this" lets the last
    // line withdraw the event before it can run elsewhere.
    UTL::EventQueueC::Post([] { ADD_FAILURE(); }, this);
    ProgressDialogC oProgress("Import");
    // Integer division turns the thousand calls into the ten fractions 0/10 to 9/10, hence ten
    // pictures.
    for (int n = 0; n < 1000; ++n)
        oProgress.SetFraction(n / 100, 10);
    EXPECT_EQ(m_aPresented.size(), 10U);
    EXPECT_FALSE(oProgress.WasCancelled());

    m_bCancelPressed = true;
    EXPECT_TRUE(oProgress.WasCancelled());
    m_bCancelPressed = false;
    EXPECT_TRUE(oProgress.WasCancelled());
    oProgress.Hide();
    EXPECT_FALSE(oProgress.WasCancelled());
    EXPECT_FALSE(Screen().oProgress);
    UTL::EventQueueC::Cancel(this);
}

TEST_F(ScreenTest, BoundLinesAreWrittenOnOkAndNeverOnBack)
{
    double dLength = 1.0;
    ProbeControllerC& oChild = AddChild(*m_poApp, 1, "C");
    oChild.GetDialog(0)->AddLine(IC_Distance, "Length").Bind(dLength);
    oChild.SetKey(FK_F1, K_OK_TOK);
    m_poApp->SetActiveController(1);
    Type(0, "2.5");
    Back();
    EXPECT_EQ(dLength, 1.0);

    m_poApp->SetActiveController(1);
    EXPECT_EQ(Screen().oControls[0].strValue, "1.000");
    Type(0, "2.5");
    // The child covers the typed but unsaved text, and Back closes the child alone; the text must
    // still be there for F1 to write.
    RunChild(oChild, 1, "Cover");
    Back();
    Press(FK_F1);
    EXPECT_EQ(dLength, 2.5);
}

TEST_F(ScreenTest, ALineOffThePageKeepsItsValueAndOnlyEditableOnesTakeInput)
{
    ComboLineCtrlC& oRoad = m_poPage->AddLine(1, IC_String, "Road").Value("A7");
    BaseCtrlC* poRail = m_poPage->OwnCtrl(std::make_unique<CheckBoxCtrlC>("Rail"), 1);
    EXPECT_FALSE(m_poPage->PlaceCtrl(poRail));
    EXPECT_TRUE(m_poPage->ReplaceCtrl(&oRoad, poRail));
    EXPECT_TRUE(m_poPage->ReplaceCtrl(poRail, &oRoad));
    EXPECT_EQ(Screen().oControls.at(0).strValue, "A7");

    oRoad.SetSwitchedOff(true);
    // Making the line writable must not undo its being switched off, so the input is refused.
    oRoad.SetCtrlState(CS_ReadWrite);
    EXPECT_FALSE(Desktop().Deliver({.eKind = InputC::IK_SetValue, .nHandle = 0, .strText = "B"}));
    oRoad.SetSwitchedOff(false);
    oRoad.FileName();
    // Stands ready for a message that the refused file name may raise.
    m_aInputs = {Key(FK_F1)};
    Type(0, "../B");
    EXPECT_EQ(oRoad.GetString(), "A7");
}

TEST_F(ScreenTest, TheListOfABoxChangesItOnlyOnOk)
{
    const std::vector<StringC> astrNames{"a", "b", "c"};
    ComboLineCtrlC& oLine = m_poPage->AddLine(IC_ComboBoxDyn, "Job").OnChange([] { HookLogC::Add("changed"); });
    oLine.GetComboBoxDynInputCtrl()->SetIterator(new VectorListIteratorC<StringC>(astrNames, std::identity()));

    Send({InputC::IK_Open, 0});
    Send({InputC::IK_SelectRow, 0, 2});
    EXPECT_EQ(Back(), "App.Resume");
    EXPECT_EQ(oLine.GetString(), "a");
    Send({InputC::IK_Open, 0});
    EXPECT_EQ(Send({InputC::IK_ConfirmRow, 0, 1}), "changed App.Resume");
    EXPECT_EQ(oLine.GetString(), "b");
}

TEST_F(ScreenTest, WhatCannotBeReadSpoilsOnlyItsOwnPlaceOnTheScreen)
{
    struct BrokenCtrlC : DrawCtrlC {
        void Draw(CanvasC&) override { throw std::runtime_error("damaged"); }
    };
    const std::vector<StringC> astrNames{"a", "b"};
    const auto fnName = [](const StringC& strName) {
        return strName == "a" ? throw std::runtime_error("damaged") : strName;
    };
    m_poPage->Add<BrokenCtrlC>(1);
    m_poPage->Add<ListDynCtrlC>(2, new VectorListIteratorC<StringC>(astrNames, fnName));

    const ScreenC oScreen = Screen();
    EXPECT_TRUE(oScreen.oControls.at(0).strLabel.ends_with("damaged"));
    // Rows are read when fetched, so the failure for "a" disables that row and leaves "b"
    // readable.
    const std::vector<ScreenRowC> aoRows = oScreen.oControls.at(1).oList.fnFetchRows(0, 2);
    EXPECT_FALSE(aoRows.at(0).bEnabled);
    EXPECT_EQ(aoRows.at(1).oCells[0], "b");
}

TEST_F(ScreenTest, AFileIsShownUntilItIsClosed)
{
    const StringC strPath = CPI::JoinPath(CPI::Sensor()->GetPath(CPI::MD_Local, CPI::ftLogs), "import.log");
    ASSERT_TRUE(CPI::WriteFile(strPath, "first\r\nsecond\r\n"));
    // DisplayFile returns when the file is closed, so the Back has to be waiting already.
    m_aInputs = {{InputC::IK_Back}};
    CPI::Sensor()->DisplayFile(strPath);
    EXPECT_EQ(m_aPresented.back().oControls.at(1).strLabel, "second");
    EXPECT_EQ(Settle(), "App.Suspend App.Resume");
}

} // namespace
