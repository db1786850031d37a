#include "HOST_WindowModule.hpp"

#include "HOST_Window.hpp"

#include <QApplication>

#include <clocale>

namespace HOST {
namespace {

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
    qputenv("QT_LOGGING_RULES", "default.warning=false;" + qgetenv("QT_LOGGING_RULES"));
    new QApplication(s_nArguments, s_pszArguments);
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
