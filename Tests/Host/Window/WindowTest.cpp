#include "GUI_Desktop.hpp"
#include "GUI_Gui.hpp"
#include "HOST_Window.hpp"
#include "TST_Folders.hpp"

#include <QtTest/QTest>
#include <gmock/gmock.h>

namespace {

using namespace HOST;

class FakeSurroundingsC : public SurroundingsI {
public:
    StatusC GetStatus() const override { return {"Site", "12:00"}; }
    SiteViewC GetSite() const override { return {{}, oPole, 0.0, {"No fault"}}; }
    void MovePole(const GridPointC& oTip) override { oPole = oTip; }
    void SetFault(int) override {}
    void ChooseSensor(bool) override {}

    GridPointC oPole{10.0, 20.0, 30.0};
};

/// Writes down what reaches it.
class FormC : public GUI::TabbedControllerC {
public:
    explicit FormC(std::vector<StringC>& aLog)
    {
        GUI::DialogC& oFirst = *AddPage(std::make_unique<GUI::DialogC>(), "First");
        GUI::DialogC& oSecond = *AddPage(std::make_unique<GUI::DialogC>(), "Second");
        for (GUI::ComboLineCtrlC* poLine : {&oFirst.AddLine(IC_Distance, "Length"), &oFirst.AddLine(IC_String, "Name"),
                                            &oSecond.AddChoice("Side", {{"Left"}, {"Centre"}, {"Right"}})})
            poLine->OnChange([&aLog, poLine] { aLog.push_back(poLine->GetString()); });
        SetKey(FK_F2, "Ask", [&aLog] {
            const int nKey = GUI::MessageDialogC(GUI::MK_Question, 1, "Which?")
                                 .SetKey(FK_F1, "A")
                                 .SetKey(FK_F4, "B")
                                 .SetKey(FK_F6, "C")
                                 .Run();
            aLog.push_back(UTL::Format("answer F%d", nKey + 1));
        });
        SetKey(FK_ShiftF2, "More", [&aLog] { aLog.emplace_back("shifted"); });
    }
};

TEST(WindowTest, MouseAndKeyboardWorkTheScreenAndAModalMessage)
{
    const TST::DataDirectoryC oData;
    FakeSurroundingsC oSurroundings;
    const std::unique_ptr<GUI::FrontEndI> poFrontEnd = GetWindowModule()->OpenWindow(oSurroundings);
    auto* poWindow = static_cast<WindowC*>(poFrontEnd.get());
    poWindow->resize(2160, 960); // Twice the nominal size, with the site.
    const auto Tap = [&](int nX, int nY) { QTest::mouseClick(poWindow, Qt::LeftButton, {}, QPoint(nX, nY) * 2); };
    const auto TapKey = [&](int nNumber) { Tap(122 * nNumber - 60, 450); };

    // Everything is typed ahead, and must still meet the right screen.
    QTest::keyClicks(poWindow, "12.5");
    QTest::keyClick(poWindow, Qt::Key_Return);
    Tap(600, 160); // "Name", and on its pad Q, W, Delete, 1, OK
    Tap(50, 265), Tap(128, 265), Tap(595, 440), Tap(50, 210), Tap(725, 440);

    TapKey(2);
    Tap(160, 66); // The message covers the tabs and the lines.
    QTest::keyClicks(poWindow, "7");
    TapKey(4);
    QTest::keyClick(poWindow, Qt::Key_F2);
    QTest::keyClick(poWindow, Qt::Key_Escape);

    Tap(770, 450), TapKey(2);
    QTest::keyClick(poWindow, Qt::Key_F2, Qt::ShiftModifier);

    Tap(160, 66), Tap(600, 112);
    QTest::keyClick(poWindow, Qt::Key_Down);
    QTest::keyClick(poWindow, Qt::Key_Return);

    Tap(1048, 318); // A step east.
    QTest::keyClick(poWindow, Qt::Key_Down, Qt::ControlModifier);
    TapKey(2);
    poWindow->close();

    std::vector<StringC> aLog;
    GUI::DesktopC::Instance().SetFrontEnd(poWindow);
    GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::make_unique<FormC>(aLog)));
    GUI::DesktopC::Instance().Run();
    GUI::DesktopC::Instance().SetFrontEnd(nullptr);

    EXPECT_THAT(aLog, testing::ElementsAre("12.500", "Q1", "answer F4", "answer F6", "shifted", "shifted", "Centre",
                                           "answer F6"));
    EXPECT_EQ(oSurroundings.oPole.dEast, 11.0);
    EXPECT_EQ(oSurroundings.oPole.dNorth, 19.0);
}

} // namespace
