#include "HOST_WindowModule.hpp"

#include "HOST_Window.hpp"

#include <QApplication>

#include <clocale>
#include <cstdio>

namespace HOST {
namespace {

/// The toolkit has no other way to say that it cannot reach the display, and would abort.
void OnStartMessage(QtMsgType eType, const QMessageLogContext&, const QString&)
{
    if (eType != QtFatalMsg)
        return;
    std::fputs("fieldstake: cannot open the display; --console works without one\n", stderr);
    std::_Exit(EXIT_FAILURE);
}

/// The toolkit stays until the process ends: the order in which libraries are torn down is not ours to choose.
void StartToolkit(bool bOffscreen)
{
    static char s_szName[] = "fieldstake";
    static char* s_pszArguments[] = {s_szName, nullptr};
    static int s_nArguments = 1;
    if (QApplication::instance())
        return;
    if (bOffscreen)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(OnStartMessage);
    new QApplication(s_nArguments, s_pszArguments);
    qInstallMessageHandler(nullptr);
    std::setlocale(LC_NUMERIC, "C");
}

class WindowModuleC : public WindowModuleI {
public:
    std::unique_ptr<GUI::FrontEndI> OpenWindow(SurroundingsI& oSurroundings) override
    {
        StartToolkit(false);
        return std::make_unique<WindowC>(oSurroundings);
    }

    bool SaveShot(const GUI::ScreenC& oScreen, SurroundingsI& oSurroundings, bool bWithSite,
                  const std::string& strPath) override
    {
        StartToolkit(true);
        DisplayC oDisplay(oSurroundings);
        oDisplay.GetState().bSiteShown = bWithSite;
        oDisplay.Show(oScreen);
        QImage oImage(oDisplay.GetSize(), QImage::Format_RGB32);
        oImage.fill(FRAME_DARK);
        QPainter oPainter(&oImage);
        oDisplay.Paint(oPainter);
        return oImage.save(ToQt(strPath), "PNG");
    }
};

} // namespace
} // namespace HOST

HOST::WindowModuleI* GetWindowModule()
{
    static HOST::WindowModuleC s_oModule;
    return &s_oModule;
}
