#include "GUI_Desktop.hpp"
#include "GUI_Gui.hpp"
#include "HOST_PageView.hpp"
#include "HOST_SitePanel.hpp"
#include "HOST_Window.hpp"
#include "TST_Folders.hpp"

#include <QTimer>
#include <QtTest/QTest>
#include <gmock/gmock.h>

#include <cmath>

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

/// A map that writes down what the pointer does to it.
class LoggingMapC : public GUI::DrawCtrlC {
public:
    explicit LoggingMapC(std::vector<StringC>& aLog) : DrawCtrlC(600, 300), m_aLog(aLog) {}

    void Describe(GUI::ScreenControlC& oCtrl) override
    {
        DrawCtrlC::Describe(oCtrl);
        oCtrl.oDrawing.bMap = true;
    }

    bool HandleInput(const GUI::InputC& oInput) override
    {
        switch (oInput.eKind) {
        case GUI::InputC::IK_Tap:
            m_aLog.push_back(UTL::Format("tap %.0f %.0f", oInput.oPixel.dX, oInput.oPixel.dY));
            break;
        case GUI::InputC::IK_Pan:
            m_aLog.push_back(UTL::Format("pan %.0f %.0f", oInput.oPixel.dX, oInput.oPixel.dY));
            break;
        case GUI::InputC::IK_ContextMenu: m_aLog.emplace_back("menu"); break;
        case GUI::InputC::IK_Zoom:
            // A pinch may come in several steps: they multiply.
            if (m_aLog.empty() || !m_aLog.back().StartsWith("zoom"))
                m_aLog.emplace_back("zoom"), m_dZoom = 1.0;
            m_dZoom *= oInput.dFactor;
            m_aLog.back() = UTL::Format("zoom %.2f", m_dZoom);
            break;
        default: return false;
        }
        return true;
    }

private:
    std::vector<StringC>& m_aLog;
    double m_dZoom = 1.0;
};

class MapFormC : public GUI::TabbedControllerC {
public:
    explicit MapFormC(std::vector<StringC>& aLog)
    {
        AddPage(std::make_unique<GUI::DialogC>(), "Map")->AddCtrl(std::make_unique<LoggingMapC>(aLog));
    }
};

/// On the map's canvas, which lies centred in the page, from (100, 90) to (700, 390) of the nominal screen, in a window
/// of twice the nominal size.
QPoint At(int nX, int nY)
{
    return QPoint(100 + nX, 90 + nY) * 2;
}

TEST(WindowTest, TheMapTakesTapDragWheelLongPressAndPinch)
{
    const TST::DataDirectoryC oData;
    FakeSurroundingsC oSurroundings;
    const std::unique_ptr<GUI::FrontEndI> poFrontEnd = GetWindowModule()->OpenWindow(oSurroundings);
    auto* poWindow = static_cast<WindowC*>(poFrontEnd.get());
    poWindow->resize(2160, 960); // Twice the nominal size, with the site.

    QTest::mouseClick(poWindow, Qt::LeftButton, {}, At(50, 40));
    QTest::mousePress(poWindow, Qt::LeftButton, {}, At(300, 150));
    QTest::mouseMove(poWindow, At(330, 150));
    QTest::mouseMove(poWindow, At(360, 160));
    QTest::mouseRelease(poWindow, Qt::LeftButton, {}, At(360, 160));

    QWheelEvent oWheel(At(300, 150), poWindow->mapToGlobal(At(300, 150)), {}, {0, 120}, Qt::NoButton, {},
                       Qt::NoScrollPhase, false);
    QApplication::sendEvent(poWindow, &oWheel);

    // The right button; a long press that is noticed only when the button comes up, as the program was busy; one
    // that answers while the button is down, and does not also tap when it comes up.
    QTest::mouseClick(poWindow, Qt::RightButton, {}, At(200, 100));
    QTest::mousePress(poWindow, Qt::LeftButton, {}, At(200, 100));
    QTest::qSleep(700);
    QTest::mouseRelease(poWindow, Qt::LeftButton, {}, At(200, 100));
    QTest::mousePress(poWindow, Qt::LeftButton, {}, At(200, 100));
    QTest::qWait(700);
    QTest::mouseRelease(poWindow, Qt::LeftButton, {}, At(200, 100));

    // Two fingers that move apart to twice their distance.
    const std::unique_ptr<QPointingDevice> poDevice(QTest::createTouchDevice());
    QPointingDevice* poTouch = poDevice.get();
    QTest::touchEvent(poWindow, poTouch).press(0, At(250, 150)).press(1, At(350, 150));
    for (const int nSpread : {55, 60, 70, 80, 90, 100})
        QTest::touchEvent(poWindow, poTouch).move(0, At(300 - nSpread, 150)).move(1, At(300 + nSpread, 150));
    QTest::touchEvent(poWindow, poTouch).release(0, At(200, 150)).release(1, At(400, 150));
    QTest::touchEvent(poWindow, poTouch).press(0, At(80, 60));
    QTest::touchEvent(poWindow, poTouch).release(0, At(80, 60));
    poWindow->close();

    std::vector<StringC> aLog;
    GUI::DesktopC::Instance().SetFrontEnd(poWindow);
    GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::make_unique<MapFormC>(aLog)));
    GUI::DesktopC::Instance().Run();
    GUI::DesktopC::Instance().SetFrontEnd(nullptr);

    EXPECT_THAT(aLog, testing::ElementsAre("tap 50 40", "pan 60 10", "zoom 1.25", "tap 200 100", "menu", "tap 200 100",
                                           "menu", "tap 200 100", "menu", "zoom 2.00", "tap 80 60"));
}

TEST(WindowTest, ALongPressOnTheMapAnswersBeforeTheFingerLifts)
{
    const TST::DataDirectoryC oData;
    FakeSurroundingsC oSurroundings;
    const std::unique_ptr<GUI::FrontEndI> poFrontEnd = GetWindowModule()->OpenWindow(oSurroundings);
    auto* poWindow = static_cast<WindowC*>(poFrontEnd.get());
    poWindow->resize(2160, 960);

    // This time the screen is up and waiting when the finger comes down.
    std::vector<StringC> aLog;
    QTimer::singleShot(300, poWindow, [&] { QTest::mousePress(poWindow, Qt::LeftButton, {}, At(200, 100)); });
    QTimer::singleShot(2000, poWindow, [&] {
        aLog.emplace_back("lifted");
        QTest::mouseRelease(poWindow, Qt::LeftButton, {}, At(200, 100));
        poWindow->close();
    });
    GUI::DesktopC::Instance().SetFrontEnd(poWindow);
    GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::make_unique<MapFormC>(aLog)));
    GUI::DesktopC::Instance().Run();
    GUI::DesktopC::Instance().SetFrontEnd(nullptr);

    EXPECT_THAT(aLog, testing::ElementsAre("tap 200 100", "menu", "lifted"));
}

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

/// A drawing beside the lines, as the stake page's bull's-eye stands, keeps its foot when a status comes: the status
/// goes below the lines. Across a page of lines alone it stays the whole width.
TEST(WindowTest, AStatusLeavesTheFootOfADrawingBesideTheLinesFree)
{
    const TST::DataDirectoryC oData;
    FakeSurroundingsC oSurroundings;
    const auto fnPaint = [&](bool bDrawing) {
        GUI::ScreenC oScreen{
            .strTitle = "Stake", .strStatus = "Point T stored.", .oTabs = {"Stake", "Map"}, .nActiveTab = 0};
        for (const char* szLabel : {"Point ID", "Height", "Reflector height"})
            oScreen.oControls.push_back({.eKind = GUI::ScreenControlC::CK_Edit, .strLabel = szLabel});
        if (bDrawing) {
            GUI::ScreenControlC oDrawing{.eKind = GUI::ScreenControlC::CK_Drawing,
                                         .ePlace = GUI::ScreenControlC::CP_Right};
            oDrawing.oDrawing.oCanvas = GUI::CanvasC(420, 330);
            oDrawing.oDrawing.oCanvas.DrawRect({0, 0, 420, 330}, {}, GUI::COLOUR_BLUE);
            oScreen.oControls.push_back(std::move(oDrawing));
        }
        const std::string strPath = oData.GetPath("shot.png").Utf8();
        EXPECT_TRUE(GetWindowModule()->SaveShot(oScreen, oSurroundings, false, strPath));
        return QImage(QString::fromStdString(strPath));
    };
    const QColor oStatusPaper(0xff, 0xe9, 0xc4);
    // Just above the keys, on the left below the lines and on the right at the foot of the drawing.
    const QImage oBeside = fnPaint(true);
    EXPECT_EQ(oBeside.pixelColor(40, 410), oStatusPaper);
    EXPECT_NE(oBeside.pixelColor(600, 410), oStatusPaper);
    const QImage oAlone = fnPaint(false);
    EXPECT_EQ(oAlone.pixelColor(40, 410), oStatusPaper);
    EXPECT_EQ(oAlone.pixelColor(600, 410), oStatusPaper);
}

/// A status too long for one line across the page takes two at its font: its paper reaches higher.
TEST(WindowTest, ALongStatusTakesTwoLinesAndAShortOneOne)
{
    const TST::DataDirectoryC oData;
    FakeSurroundingsC oSurroundings;
    const auto fnPaint = [&](const char* szStatus) {
        GUI::ScreenC oScreen{.strTitle = "Rod", .strStatus = szStatus};
        oScreen.oControls.push_back({.eKind = GUI::ScreenControlC::CK_Edit, .strLabel = "Rod length"});
        const std::string strPath = oData.GetPath("shot.png").Utf8();
        EXPECT_TRUE(GetWindowModule()->SaveShot(oScreen, oSurroundings, false, strPath));
        return QImage(QString::fromStdString(strPath));
    };
    const QColor oStatusPaper(0xff, 0xe9, 0xc4);
    // The keys begin at 416; one line of status lies from 386, two from 366.
    // Its text is written on it, in ink: some pixel near its start is not paper.
    const auto HasText = [&](const QImage& oImage, int nTop, int nBottom) {
        for (int nY = nTop; nY < nBottom; ++nY)
            for (int nX = 16; nX < 200; ++nX)
                if (oImage.pixelColor(nX, nY) != oStatusPaper)
                    return true;
        return false;
    };
    const QImage oShort = fnPaint("Point T stored.");
    EXPECT_EQ(oShort.pixelColor(6, 400), oStatusPaper);
    EXPECT_NE(oShort.pixelColor(6, 375), oStatusPaper);
    EXPECT_TRUE(HasText(oShort, 390, 412));
    const QImage oLong = fnPaint("R1 is farthest from the tip. The rod length runs from R1 to the tip, and the spacing "
                                 "from R1 to R2, each measured along the rod.");
    EXPECT_EQ(oLong.pixelColor(6, 400), oStatusPaper);
    EXPECT_EQ(oLong.pixelColor(6, 375), oStatusPaper);
    EXPECT_TRUE(HasText(oLong, 368, 390));
    EXPECT_TRUE(HasText(oLong, 392, 414));
}

/// A message does not cover the line in focus, which it may be about: centred it would lie over the fourth of six.
/// There is room for it below.
TEST(WindowTest, AMessageLeavesTheLineInFocusInView)
{
    const TST::DataDirectoryC oData;
    FakeSurroundingsC oSurroundings;
    GUI::ScreenC oScreen{.strTitle = "Rod"};
    for (int nLine = 0; nLine < 6; ++nLine)
        oScreen.oControls.push_back({.eKind = GUI::ScreenControlC::CK_Edit,
                                     .eAccess = GUI::ScreenControlC::CA_Editable,
                                     .bFocused = nLine == 3,
                                     .strLabel = UTL::Format("Line %d", nLine).Utf8()});
    oScreen.oMessage = GUI::ScreenMessageC{.nNumber = 5305, .strText = "Enter the rod length."};
    const std::string strPath = oData.GetPath("shot.png").Utf8();
    ASSERT_TRUE(GetWindowModule()->SaveShot(oScreen, oSurroundings, false, strPath));
    const QImage oImage(QString::fromStdString(strPath));
    // The card is paper white; the veiled page around it is not. The focused line's label, then its middle.
    const int nFocusMiddle = 46 + 4 + 3 * GUI::LINE_HEIGHT + GUI::LINE_HEIGHT / 2;
    EXPECT_NE(oImage.pixelColor(12, nFocusMiddle), PAPER);
    EXPECT_NE(oImage.pixelColor(400, nFocusMiddle), PAPER);
    // The card is still on the page.
    EXPECT_EQ(oImage.pixelColor(400, nFocusMiddle + GUI::LINE_HEIGHT), PAPER);
}

} // namespace

TEST(WindowTest, APrismsLabelOnTheSitePanelCoversNoMarkerWhereThereIsRoom)
{
    const QPointF oPrism(100, 100);
    const QRectF oMarker = Around(oPrism, 18, 18);
    const auto CoversNone = [](const QRectF& oLabel, const std::vector<QRectF>& aoTaken) {
        return std::ranges::none_of(aoTaken, [&](const QRectF& oTaken) { return oTaken.intersects(oLabel); });
    };
    // Alone it stands above right of its marker, clear of it.
    const QRectF oAlone = PlaceSiteLabel(oPrism, 30, {oMarker});
    EXPECT_GT(oAlone.left(), oPrism.x());
    EXPECT_LT(oAlone.bottom(), oPrism.y());
    // Beside it, not off somewhere: it touches the marker's corner.
    EXPECT_LE(oAlone.left() - oMarker.right(), 1.0);
    EXPECT_GE(oAlone.bottom(), oMarker.top());
    EXPECT_TRUE(CoversNone(oAlone, {oMarker}));
    // The station and the pole just right of it, as on the demonstration site: the label goes to the left.
    const std::vector<QRectF> aoCrowded{oMarker, Around({125, 108}, 28, 28), Around({122, 96}, 24, 24)};
    const QRectF oCrowded = PlaceSiteLabel(oPrism, 30, aoCrowded);
    EXPECT_TRUE(CoversNone(oCrowded, aoCrowded));
    EXPECT_LT(oCrowded.right(), oPrism.x());
    // A label placed before counts as taken too.
    const std::vector<QRectF> aoLabelled{oMarker, oCrowded, Around({125, 108}, 28, 28), Around({122, 96}, 24, 24)};
    const QRectF oSecond = PlaceSiteLabel(oPrism, 30, aoLabelled);
    EXPECT_TRUE(CoversNone(oSecond, aoLabelled));
    // With no room anywhere, above right all the same.
    EXPECT_EQ(PlaceSiteLabel(oPrism, 30, {Around(oPrism, 200, 200)}), oAlone);
}

TEST(WindowTest, ALabelFitsOnOneLineOrTwoAtItsFontOrNotAtAll)
{
    // The window brings the fonts.
    const TST::DataDirectoryC oData;
    FakeSurroundingsC oSurroundings;
    const std::unique_ptr<GUI::FrontEndI> poFrontEnd = GetWindowModule()->OpenWindow(oSurroundings);
    const QString strLabel = "Stake offset to profile";
    const FontC oFont{19, INK_SOFT};
    const double dOneLine = PainterC::GetTextWidth(strLabel, oFont);
    const double dTwoLines = 2 * PainterC::GetParagraphHeight(dOneLine, strLabel, oFont);
    EXPECT_TRUE(PainterC::FitsLabel({dOneLine + 1, dTwoLines / 2}, strLabel, oFont));
    // Too narrow for one line: two at the same font, where the row is tall enough for them.
    EXPECT_TRUE(PainterC::FitsLabel({dOneLine * 0.75, dTwoLines + 1}, strLabel, oFont));
    EXPECT_FALSE(PainterC::FitsLabel({dOneLine * 0.75, dTwoLines * 0.75}, strLabel, oFont));
    // Three lines are never taken.
    EXPECT_FALSE(PainterC::FitsLabel({dOneLine * 0.3, 10 * dTwoLines}, strLabel, oFont));
}

TEST(WindowTest, ALineLabelTooLongForItsColumnWidensItAndNoOtherDoes)
{
    const TST::DataDirectoryC oData;
    FakeSurroundingsC oSurroundings;
    const std::unique_ptr<GUI::FrontEndI> poFrontEnd = GetWindowModule()->OpenWindow(oSurroundings);
    // An upright page's row, 480 wide, of an indented line.
    const QRectF oRow(0, 0, 480, GUI::LINE_HEIGHT);
    const QRectF oInner = oRow.adjusted(16 + GUI::INDENT, 0, -14, 0);
    const FontC oFont{19, INK_SOFT};
    EXPECT_DOUBLE_EQ(GetLineFieldLeft(oRow, oInner, "Chainage", oFont), 480 * 0.44);
    const QString strLong = "Stake offset to profile at the design's own chainage";
    const double dWidened = GetLineFieldLeft(oRow, oInner, "Stake offset to profile", oFont);
    EXPECT_GT(dWidened, 480 * 0.44);
    EXPECT_TRUE(PainterC::FitsLabel({dWidened - 8 - oInner.left(), oInner.height()}, "Stake offset to profile", oFont));
    // However long the label, the field keeps two fifths of the row.
    EXPECT_DOUBLE_EQ(GetLineFieldLeft(oRow, oInner, strLong + strLong, oFont), 480 * 0.6);
}
