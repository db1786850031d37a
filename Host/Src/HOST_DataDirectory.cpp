/*
 * Claims the data directory for one process and keeps the log in it. The constructor makes the
 * directory known to the sensor, locks it and registers the object as a log sink; the destructor
 * takes back the sink before it gives up the lock. The archive and the log are located through the
 * sensor, so their paths are right only once a DataDirectoryC has been built.
 */
#include "HOST_DataDirectory.hpp"

#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace HOST {
namespace {

// 1,048,576 bytes. The size is compared only when the log is opened, so one long run can grow past
// it.
constexpr std::uint64_t LARGEST_LOG = 1 << 20;

StringC GetOwnFile(const char* szName)
{
    return CPI::JoinPath(CPI::Sensor()->GetDataDirectory(), szName);
}

} // namespace

// The directory itself is opened, as flock needs no file of its own. O_CLOEXEC keeps the
// descriptor out of programs started from here, which could otherwise hold the lock longer than
// this one.
DataDirectoryC::DataDirectoryC(const StringC& strPath)
{
    if (!CPI::Sensor()->SetDataDirectory(strPath) || (m_nLock = open(strPath.c_str(), O_RDONLY | O_CLOEXEC)) < 0)
        throw std::runtime_error(UTL::Format("cannot write to the data directory %s", strPath).Utf8());
    // The lock goes with the process, however that ends.
    if (flock(m_nLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run after a throwing constructor, so the descriptor is closed
        // here.
        close(m_nLock);
        throw std::runtime_error(UTL::Format("another Fieldstake is using the data directory %s", strPath).Utf8());
    }
    UTL::LogManagementC::AddSink(*this);
}

DataDirectoryC::~DataDirectoryC()
{
    UTL::LogManagementC::RemoveSink(*this);
    close(m_nLock);
}

StringC DataDirectoryC::GetDefaultPath()
{
    const StringC strDataHome = std::getenv("XDG_DATA_HOME");
    return CPI::JoinPath(strDataHome.IsEmpty() ? CPI::JoinPath(std::getenv("HOME"), ".local/share") : strDataHome,
                         "fieldstake");
}

StringC DataDirectoryC::GetArchivePath()
{
    return GetOwnFile("settings.db");
}

void DataDirectoryC::Write(const char* szFile, int nLine, UTL::TraceLevelT, const StringC& strText)
{
    // The file is opened with the first message, so a run without messages leaves the log alone.
    if (!m_oLog.is_open()) {
        const StringC strPath = GetOwnFile("fieldstake.log");
        if (CPI::GetFileInfo(strPath).value_or(CPI::FileInfoC()).ulSize > LARGEST_LOG)
            CPI::RenameFile(strPath, strPath + ".old");
        m_oLog.open(strPath.Utf8(), std::ios::app);
    }
    const auto oNow = UTL::DateTimeC::FromTimeStamp(UTL::ClockC::Now());
    m_oLog << UTL::Format("%04d-%02d-%02d %02d:%02d:%02d %s:%d %s", oNow.nYear, oNow.nMonth, oNow.nDay, oNow.nHour,
                          oNow.nMinute, oNow.nSecond, szFile, nLine, strText.Trimmed())
           << std::endl;
}

} // namespace HOST
