/*
 * Brings up and takes down what the applications share. The constructor passes the devices' ASCII
 * folders to the converter, opens the jobs and only then publishes the host. The destructor
 * withdraws the host first and closes the jobs last, after the start request and the map points
 * are dropped.
 */
#include "Start/QAF_Platform.hpp"

#include "CVT_Converter.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Map/QAF_MapPoints.hpp"
#include "Start/QAF_StartRequest.hpp"

namespace QAF {

namespace {

ApplicationHostI* s_poHost = nullptr;

void OfferModelFolders()
{
    std::vector<std::string> astrFolders;
    for (const CPI::DeviceT eDevice : CPI::Sensor()->GetDevices())
        astrFolders.push_back(CPI::Sensor()->GetPath(eDevice, CPI::ftUserAscii).Utf8());
    CVT::SetModelFolders(std::move(astrFolders));
}

} // namespace

PlatformC::PlatformC(ApplicationHostI* poHost)
{
    OfferModelFolders();
    AppSystemInfoC::Instance()->OpenJobs();
    s_poHost = poHost;
}

PlatformC::~PlatformC()
{
    // From here on GetHost gives null, so CreateController asks for no more loading during the
    // rest of the teardown.
    s_poHost = nullptr;
    StartRequestC::Clear();
    MapPointsC::ForgetAll();
    AppSystemInfoC::Instance()->CloseJobs();
}

ApplicationHostI* PlatformC::GetHost()
{
    return s_poHost;
}

std::vector<CommandFactoryI*> GetHomeEntries()
{
    std::vector<CommandFactoryI*> apoEntries;
    // The entries come out in the order of their command numbers, and a command numbered between
    // these two joins them; one without a factory, or not available, is skipped.
    for (int nEntry = CMD_JOBS; nEntry <= CMD_INSTRUMENT; ++nEntry) {
        CommandFactoryI* poEntry = CommandFactoryContainerC::Instance()->GetFactory(nEntry);
        if (poEntry && poEntry->IsAvailable())
            apoEntries.push_back(poEntry);
    }
    return apoEntries;
}

} // namespace QAF
