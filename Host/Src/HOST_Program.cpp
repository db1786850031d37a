/*
 * Carries one run from the data directory to the end of the desktop loop, for commands or for a
 * window. Both ways claim the directory and then enter RunPlatform, which sets up settings,
 * sensor, platform and desktop, shows the home menu and runs the loop. Shutdown is left to the
 * destructors: first the desktop guard, then the platform, then the settings, and last the
 * directory held by the caller. A run of commands may pass through RunPlatform several times, on
 * the same runner and under the same directory lock.
 */
#include "HOST_Program.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "GUI_Config.hpp"
#include "GUI_Desktop.hpp"
#include "GUI_Message.hpp"
#include "HOST_DataDirectory.hpp"
#include "HOST_HomeMenu.hpp"
#include "HOST_Texts.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "SDI_SimulatedSite.hpp"
#include "SDI_SystemState.hpp"
#include "UTL_EventQueue.hpp"

#include <dlfcn.h>
#include <iostream>

namespace HOST {
namespace {

/// The library stays loaded for good, as the toolkit cannot be taken out of a process again.
WindowModuleI& LoadWindowModule()
{
    void* pLibrary = dlopen(LoaderC::GetLibraryPath("FieldstakeWindow").c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* pEntry = pLibrary ? dlsym(pLibrary, "GetWindowModule") : nullptr;
    // One test covers both calls, since a library that did not load leaves pEntry null; dlerror
    // then describes whichever call failed.
    if (!pEntry)
        throw std::runtime_error(UTL::Format(M_LIBRARY_UNUSABLE, "FieldstakeWindow", dlerror()).Utf8());
    return *reinterpret_cast<decltype(&GetWindowModule)>(pEntry)();
}

/// The settings archive, and what is kept in it from one run to the next.
class SettingsC {
public:
    // The archive has to be open before anything is loaded from it. A false result is only
    // remembered, because the warning needs a running desktop.
    SettingsC() : m_bSound(CPI::ConfigSetArchiveC::OpenArchive(DataDirectoryC::GetArchivePath()))
    {
        GUI::ConfigC::Load();
        SDI::SimulatedSiteC::Instance().Load();
    }

    ~SettingsC()
    {
        // The site is stored while the archive is still open.
        SDI::SimulatedSiteC::Instance().Store();
        CPI::ConfigSetArchiveC::CloseArchive();
    }

    bool WereDamaged() const { return !m_bSound; }

private:
    bool m_bSound;
};

/// The desktop with its front end. However the loop ends, applications go before their libraries do.
class DesktopGuardC {
public:
    // The guard keeps references only, so the front end and the loader have to outlive it.
    DesktopGuardC(GUI::FrontEndI& oFrontEnd, LoaderC& oLoader) : m_oLoader(oLoader)
    {
        GUI::DesktopC::Instance().SetFrontEnd(&oFrontEnd);
    }

    ~DesktopGuardC()
    {
        // The order matters: the front end is detached, the applications are shut down, and events
        // already due are run while library code is still mapped. Only then may the libraries go.
        GUI::DesktopC::Instance().SetFrontEnd(nullptr);
        GUI::DesktopC::Instance().Shutdown();
        UTL::EventQueueC::RunDue();
        m_oLoader.CloseAll();
    }

private:
    LoaderC& m_oLoader;
};

} // namespace

StringC ProgramC::GetDataPath() const
{
    return m_oOptions.strDataDirectory.empty() ? DataDirectoryC::GetDefaultPath() : m_oOptions.strDataDirectory;
}

ExitStatusT ProgramC::RunCommands(std::unique_ptr<LineSourceI> poSource)
{
    const DataDirectoryC oData(GetDataPath());
    ScriptRunnerC oRunner(*this, std::move(poSource));
    oRunner.GetReader().SetVariable("DATA", CPI::Sensor()->GetDataDirectory());
    for (const std::string& strAssignment : m_oOptions.aAssignments)
        oRunner.GetReader().Assign(strAssignment);
    for (const std::string& strList : m_oOptions.aAssertionLists)
        oRunner.ReadExpectedAssertions(strList);
    // The body runs at least once. A restart in the script tears the platform down completely and
    // builds it anew, while the runner lives on outside it.
    do {
        RunPlatform(oRunner, [](const StringC& strWarning) { std::cerr << "fieldstake: " << strWarning << "\n"; });
    } while (oRunner.ResumeAfterRestart());
    return oRunner.Finish();
}

void ProgramC::RunWindow()
{
    constexpr int CLOCK_REFRESH_MS = 10000;
    const DataDirectoryC oData(GetDataPath());
    // The action is empty on purpose: a timer falling due every 10 seconds keeps the loop turning,
    // so the minutes in the header do not stand still.
    UTL::TimerC oClockRefresh([] {});
    oClockRefresh.Start(CLOCK_REFRESH_MS, CLOCK_REFRESH_MS);
    RunPlatform(*LoadWindowModule().OpenWindow(m_oSurroundings),
                [](const StringC& strWarning) { GUI::ShowWarning(strWarning); });
}

void ProgramC::RunPlatform(GUI::FrontEndI& oFrontEnd, void (*fnWarn)(const StringC&))
{
    // The order of these locals is also the order of shutdown in reverse: the desktop guard must
    // go before the platform, and the platform before the settings archive closes.
    const SettingsC oSettings;
    SDI::SystemStateC::Instance().SetActiveMeasSys(m_oOptions.bGnss ? SDI::MS_Gnss : SDI::MS_Tps);
    const QAF::PlatformC oPlatform(&m_oLoader);
    const DesktopGuardC oDesktop(oFrontEnd, m_oLoader);
    GUI::StartApplication(std::make_unique<HomeMenuC>(m_oLoader));
    // Warnings wait until the home menu is there, since in a window fnWarn shows them on the
    // desktop.
    if (oSettings.WereDamaged())
        fnWarn(M_ARCHIVE_DAMAGED);
    if (const StringC strProblem = QAF::AppSystemInfoC::Instance()->DescribeStartProblem(); !strProblem.IsEmpty())
        fnWarn(strProblem);
    // exchange leaves 0 behind, which stands for no application, so a second pass after a restart
    // does not start it again.
    if (const int nNumber = std::exchange(m_oOptions.nStartNumber, 0))
        StartApplication(nNumber);
    GUI::DesktopC::Instance().Run();
}

void ProgramC::StartApplication(int nNumber)
{
    if (!IsAtHome())
        throw std::runtime_error("applications start from the home menu, and this is not it");
    // The platform's commands share the numbers with the applications and are tried first.
    for (QAF::CommandFactoryI* poEntry : QAF::GetHomeEntries()) {
        if (poEntry->GetId() == nNumber) {
            poEntry->Execute();
            return;
        }
    }
    // Start is used, not the loader's StartApplication, so that a failure reaches the caller as an
    // exception instead of a message on the screen.
    m_oLoader.Start(nNumber);
}

bool ProgramC::IsAtHome() const
{
    // The home menu is the first application on the desktop, so a count of 1 means that nothing
    // lies above it.
    return GUI::DesktopC::Instance().GetApplicationCount() == 1;
}

StringC ProgramC::GetMeasurementJobPath() const
{
    return QAF::GetMeasJob().GetInfo().strPath;
}

void ProgramC::SaveShot(const GUI::ScreenC& oScreen, bool bWithSite, const StringC& strPath)
{
    // The window library is loaded here as well, so a run of commands needs it only once it takes
    // a picture.
    if (!LoadWindowModule().SaveShot(oScreen, m_oSurroundings, bWithSite, strPath.Utf8()))
        throw std::runtime_error(UTL::Format("cannot write %s", strPath).Utf8());
}

} // namespace HOST
