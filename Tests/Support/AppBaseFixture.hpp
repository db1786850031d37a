/*
 * Runs the program's desktop inside a test, on a temporary data directory and with the fixture
 * itself as front end. The helpers find keys and lines by label on a freshly built screen, deliver
 * the input and settle the desktop before they return. When a message asks for input, NextInput
 * records it and answers from m_astrAnswers, so a test fills that queue before the step that
 * raises the message.
 */
#pragma once

#include "GUI_Desktop.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "ODM_Average.hpp"
#include "Start/QAF_Platform.hpp"
#include "TST_Folders.hpp"
#include "UTL_Verify.hpp"

#include <deque>
#include <gtest/gtest.h>

/// The platform on a fresh data directory, with a surveyor who declines every message unless given an answer.
class AppBaseFixtureC : public testing::Test, private GUI::FrontEndI {
protected:
    AppBaseFixtureC() { Desktop().SetFrontEnd(this); }

    ~AppBaseFixtureC() override
    {
        // Shutdown comes first, while the platform, the data directory and this front end still
        // exist, so that assertions failing as the desktop closes are reported below too.
        Desktop().Shutdown();
        Desktop().SetFrontEnd(nullptr);
        // These settings lie outside the fixture and could otherwise carry over into the next test
        // of the same process.
        ODM::FailWrites(0);
        ODM::FailReads(0);
        for (const UTL::AssertionC& oFailed : m_oAssertions.Take())
            ADD_FAILURE() << oFailed.strFile << ':' << oFailed.nLine << ": " << oFailed.strExpression;
    }

    static GUI::DesktopC& Desktop() { return GUI::DesktopC::Instance(); }

    void Restart()
    {
        // m_oData stays, so the new platform starts on the files that the old one left.
        Desktop().Shutdown();
        m_oPlatform.reset();
        m_oPlatform.emplace();
    }

    /// It lives until it has closed.
    template <class T, class... ArgumentsT>
    static T& Start(ArgumentsT&&... aArguments)
    {
        auto poController = std::make_unique<T>(std::forward<ArgumentsT>(aArguments)...);
        T& oController = *poController;
        GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
        Desktop().Settle();
        return oController;
    }

    static GUI::DialogC& StartPage()
    {
        auto poController = std::make_unique<GUI::ControllerC>();
        // The dialog must be made before the controller is moved into the application, as
        // poController is null afterwards.
        GUI::DialogC& oPage = poController->MakeDialog(0);
        GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
        Desktop().Settle();
        return oPage;
    }

    static void StartCommand(int nId)
    {
        // ASSERT_TRUE leaves only this helper, so after a failure the calling test still goes on.
        ASSERT_TRUE(QAF::CommandFactoryContainerC::Instance()->ExecuteCommand(nId));
        Desktop().Settle();
    }

    static void Send(const GUI::InputC& oInput)
    {
        EXPECT_TRUE(Desktop().Deliver(oInput));
        Desktop().Settle();
    }

    static void Press(const std::string& strLabel)
    {
        Send({.eKind = GUI::InputC::IK_FunctionKey, .nIndex = FindKey(Desktop().BuildScreen(), strLabel)});
    }

    static void Back() { Send({GUI::InputC::IK_Back}); }

    static GUI::ScreenControlC Line(const std::string& strLabel)
    {
        // The first line with the label wins. Without one the test fails but goes on, and Set or
        // Open then sends the handle of a default control.
        for (const GUI::ScreenControlC& oCtrl : Desktop().BuildScreen().oControls)
            if (oCtrl.strLabel == strLabel)
                return oCtrl;
        ADD_FAILURE() << "no line " << strLabel << " on " << Desktop().BuildScreen().strTitle;
        return {};
    }

    static void Set(const std::string& strLabel, const std::string& strValue)
    {
        Send({.eKind = GUI::InputC::IK_SetValue, .nHandle = Line(strLabel).nHandle, .strText = strValue});
    }

    static void Open(const std::string& strLabel) { Send({GUI::InputC::IK_Open, Line(strLabel).nHandle}); }

    static void SelectRow(int nIndex)
    {
        // The list must be the first control of the screen, and front() needs at least one.
        Send({GUI::InputC::IK_SelectRow, Desktop().BuildScreen().oControls.front().nHandle, nIndex});
    }

    static ODM::PointRefC AddPoint(const StringC& strId, double dEast, double dNorth,
                                   ODM::PointClassT eClass = ODM::PC_Control, double dHeight = 10.0)
    {
        ODM::DbPointC oPoint;
        oPoint.strName = strId;
        oPoint.oPosition = SDI::PositionC::FromEastNorth(dEast, dNorth, dHeight);
        oPoint.eClass = eClass;
        // UpdateAverage needs the reference that Add returns, so it can run only once the point
        // has been added.
        const ODM::PointRefC oRef = QAF::GetMeasJob().Add(oPoint);
        if (eClass == ODM::PC_Measured)
            ODM::UpdateAverage(oRef, {});
        return oRef;
    }

    static ODM::DbDatabaseInfoC AddJob(const StringC& strName, CPI::DeviceT eDevice = CPI::MD_Local,
                                       ODM::DbJobC::SubKindT eSubKind = ODM::DbJobC::JSK_Survey)
    {
        ODM::DbJobC oJob;
        oJob.strName = strName;
        oJob.eSubKind = eSubKind;
        return QAF::CreateJob(eDevice, oJob);
    }

    /// The numbers of the messages since the last call.
    std::vector<int> TakeMessages() { return std::exchange(m_anMessages, {}); }

    /// Those that have failed since the last call, which then do not fail the test.
    std::vector<UTL::AssertionC> TakeAssertions() { return m_oAssertions.Take(); }

    TST::DataDirectoryC m_oData;
    // Declared after m_oData, so it is built once the directory exists and destroyed before that
    // is removed.
    std::optional<QAF::PlatformC> m_oPlatform{std::in_place};
    // Key labels, used up from the front, one for each message.
    std::deque<std::string> m_astrAnswers;
    std::string m_strLastMessage;
    /// The labels of the last message's keys, an empty one where it has none.
    std::vector<std::string> m_astrLastKeys;

private:
    // A missing label fails the test and gives the number of keys: with three keys 3, one past the
    // last index.
    static int FindKey(const GUI::ScreenC& oScreen, const std::string& strLabel)
    {
        const auto itKey = std::ranges::find(oScreen.oKeys, strLabel, &GUI::ScreenKeyC::strLabel);
        EXPECT_NE(itKey, oScreen.oKeys.end()) << "no key " << strLabel << " on " << oScreen.strTitle;
        return static_cast<int>(itKey - oScreen.oKeys.begin());
    }

    void Present(GUI::ScreenC /*oScreen*/) override {}
    bool PollCancel() override { return false; }

    GUI::InputC NextInput(int /*nTimeoutMs*/) override
    {
        const GUI::ScreenC oScreen = Desktop().BuildScreen();
        // value() throws where no message is up, so input may be asked for only with a message.
        m_anMessages.push_back(oScreen.oMessage.value().nNumber);
        m_strLastMessage = oScreen.oMessage->strText;
        m_astrLastKeys.clear();
        for (const GUI::ScreenKeyC& oKey : oScreen.oKeys)
            m_astrLastKeys.push_back(oKey.strLabel);
        if (m_astrAnswers.empty())
            return {GUI::InputC::IK_Back};
        const int nKey = FindKey(oScreen, m_astrAnswers.front());
        m_astrAnswers.pop_front();
        return {.eKind = GUI::InputC::IK_FunctionKey, .nIndex = nKey};
    }

    UTL::AssertionCaptureC m_oAssertions;
    std::vector<int> m_anMessages;
};
