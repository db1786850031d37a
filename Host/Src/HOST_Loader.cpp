/*
 * Finds applications in the table, opens their shared libraries and calls their start functions.
 * Open keeps each handle in m_aOpen, and CloseAll is what empties that list. Start throws on
 * failure, for callers that handle it themselves, while StartApplication turns the same failure
 * into a message on the screen. Libraries stay open until no application but the home menu is left
 * and the event queue has drained, because queued events may still lead into their code.
 */
#include "HOST_Loader.hpp"

#include "CPI_File.hpp"
#include "GUI_Desktop.hpp"
#include "GUI_Message.hpp"
#include "HOST_Texts.hpp"
#include "SDI_SystemState.hpp"
#include "UTL_EventQueue.hpp"
#include "UTL_Sound.hpp"
#include "UTL_Trace.hpp"

#include <dlfcn.h>
#include <filesystem>

namespace HOST {
namespace {

template <class... ArgumentsT>
[[noreturn]] void Refuse(const UTL::TextC& oReason, const ArgumentsT&... aArguments)
{
    throw std::runtime_error(UTL::Format(oReason, aArguments...).Utf8());
}

bool ServesActiveSensor(const ApplicationEntryC& oEntry)
{
    // Names the one value that does not fit: with GNSS active that is TPS_ONLY, otherwise
    // GNSS_ONLY. BOTH_SENSORS equals neither and always passes.
    return oEntry.eSensors != (SDI::SystemStateC::Instance().IsActive(SDI::MS_Gnss) ? TPS_ONLY : GNSS_ONLY);
}

} // namespace

LoaderC::LoaderC(ApplicationTableT aTable) : m_aTable(std::move(aTable))
{
    m_oDesktopObserver.Attach(GUI::DesktopC::Instance().GetSubject());
}

LoaderC::~LoaderC()
{
    CloseAll();
}

StringC LoaderC::GetLibraryPath(const StringC& strLibrary)
{
    // Relative to the program, and worked out once: /opt/demo/bin/fieldstake gives /opt/demo/lib,
    // and Palmvir becomes libPalmvir.so in it.
    static const std::filesystem::path s_oFolder =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "lib";
    return CPI::JoinPath(s_oFolder.string(), "lib" + strLibrary + ".so");
}

bool LoaderC::IsBuilt(const ApplicationEntryC& oEntry)
{
    // GetLibraryPath is the projection, so FileExists sees full paths. One missing library hides
    // the whole application.
    return std::ranges::all_of(oEntry.aLibraries, CPI::FileExists, GetLibraryPath);
}

std::vector<const ApplicationEntryC*> LoaderC::GetAvailable() const
{
    std::vector<const ApplicationEntryC*> aEntries;
    for (const ApplicationEntryC& oEntry : m_aTable)
        if (ServesActiveSensor(oEntry) && IsBuilt(oEntry))
            aEntries.push_back(&oEntry);
    return aEntries;
}

const ApplicationEntryC& LoaderC::Find(int nNumber) const
{
    for (const ApplicationEntryC& oEntry : m_aTable)
        if (oEntry.nNumber == nNumber && ServesActiveSensor(oEntry))
            return oEntry;
    // No row serves the active sensor, so the number is looked up again regardless of sensor, just
    // to choose the message. 10090 with GNSS active gives "Sets of angles works with the total
    // station only."
    const auto itOther = std::ranges::find(m_aTable, nNumber, &ApplicationEntryC::nNumber);
    if (itOther == m_aTable.end())
        Refuse(M_NO_SUCH_APPLICATION, nNumber);
    Refuse(itOther->eSensors == TPS_ONLY ? M_NEEDS_TPS : M_NEEDS_GNSS, itOther->strTitle);
}

void* LoaderC::Open(const StringC& strLibrary)
{
    // A library is listed once however many applications share it, which matches the single
    // dlclose in CloseAll.
    if (const auto itOpen = std::ranges::find(m_aOpen, strLibrary, &LibraryC::strName); itOpen != m_aOpen.end())
        return itOpen->pHandle;
    const StringC strPath = GetLibraryPath(strLibrary);
    if (!CPI::FileExists(strPath))
        Refuse(M_LIBRARY_MISSING, strPath);
    // RTLD_LOCAL keeps the library's symbols from resolving those of libraries opened later.
    void* pHandle = dlopen(strPath.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!pHandle)
        Refuse(M_LIBRARY_UNUSABLE, strLibrary, dlerror());
    m_aOpen.push_back({strLibrary, pHandle});
    return pHandle;
}

bool LoaderC::Start(int nNumber)
{
    const ApplicationEntryC& oEntry = Find(nNumber);
    // All libraries are opened before the start function is sought. For 10005 these are Palmvir,
    // Palmvira and Palmviro, and Start10005 is then taken from Palmvir, whose open handle the
    // second Open returns.
    for (const StringC& strLibrary : oEntry.aLibraries)
        Open(strLibrary);
    const StringC& strStartLibrary =
        oEntry.strStartLibrary.IsEmpty() ? oEntry.aLibraries.back() : oEntry.strStartLibrary;
    void* pStart = dlsym(Open(strStartLibrary), UTL::Format("Start%d", nNumber).c_str());
    if (!pStart)
        Refuse(M_LIBRARY_UNUSABLE, strStartLibrary, dlerror());
    return reinterpret_cast<int (*)(int, int)>(pStart)(0, 0) != 0;
}

bool LoaderC::StartApplication(int nNumber)
{
    // A number outside the table gives false without a message. The failures below also give
    // false, but are shown first.
    if (std::ranges::count(m_aTable, nNumber, &ApplicationEntryC::nNumber) == 0)
        return false;
    try {
        return Start(nNumber);
    } catch (const std::runtime_error& oError) {
        GUI::ShowError(oError.what());
        return false;
    }
}

// Opens the libraries of each available row that lists the controller. A failure is only traced,
// and it ends the search, since the try block surrounds both loops.
void LoaderC::LoadController(int nId)
{
    try {
        for (const ApplicationEntryC* poEntry : GetAvailable())
            if (std::ranges::count(poEntry->aControllers, nId) > 0)
                for (const StringC& strLibrary : poEntry->aLibraries)
                    Open(strLibrary);
    } catch (const std::runtime_error& oError) {
        TRACE_ERROR("%s\n", oError.what());
    }
}

bool LoaderC::IsOpen(const StringC& strLibrary) const
{
    // The system is asked, not our list: a library that cannot be unloaded would keep its statics.
    void* pHandle = dlopen(GetLibraryPath(strLibrary).c_str(), RTLD_LAZY | RTLD_NOLOAD);
    // RTLD_NOLOAD loads nothing, but success still adds a reference, which dlclose gives back.
    return pHandle && dlclose(pHandle) == 0;
}

void LoaderC::CloseWhenIdle()
{
    // At the end of the queue, behind whatever the application has left there.
    UTL::EventQueueC::Cancel(this);
    // The event is tagged with this, by which Cancel finds it; a new request thus replaces the
    // waiting one.
    UTL::EventQueueC::Post(
        [this] {
            // The home menu counts as one application, so more than one means that another is
            // still running.
            if (GUI::DesktopC::Instance().GetApplicationCount() > 1 || m_aOpen.empty())
                return;
            // Other events are still waiting, so the check goes to the back of the queue again.
            if (UTL::EventQueueC::HasPostedEvents())
                return CloseWhenIdle();
            CloseAll();
        },
        this);
}

void LoaderC::CloseAll()
{
    UTL::EventQueueC::Cancel(this);
    UTL::SoundC::StopAll();
    // Closes in reverse order of opening and drops each entry after its handle.
    for (; !m_aOpen.empty(); m_aOpen.pop_back())
        dlclose(m_aOpen.back().pHandle);
}

} // namespace HOST
