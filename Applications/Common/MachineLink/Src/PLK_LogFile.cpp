#include "PLK_LogFile.hpp"

#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "UTL_Clock.hpp"

#include <cstdio>
#include <optional>
#include <string_view>

namespace PLK {
namespace {

/// Past this size the log keeps its latest lines only, about half as much, and says so in its first line: a link that
/// runs all day fills no card, and the latest lines, which tell what went wrong, are always there.
constexpr long LONGEST_LOG = 8L << 20;
constexpr long KEPT_LOG = LONGEST_LOG / 2;
constexpr const char* OLDER_LINES_REMOVED = "Older lines removed: the log keeps its latest 4 MB.\n";

void KeepLatestLines(const StringC& strPath)
{
    const std::optional<std::string> strLog = CPI::ReadFile(strPath);
    if (!strLog || static_cast<long>(strLog->size()) <= KEPT_LOG)
        return;
    const std::size_t nLineEnd = strLog->find('\n', strLog->size() - KEPT_LOG);
    if (nLineEnd == std::string::npos)
        return;
    CPI::WriteFile(strPath, OLDER_LINES_REMOVED + strLog->substr(nLineEnd + 1));
}

} // namespace

LogFileSinkC::LogFileSinkC(const StringC& strFileName, bool bLocalIfNoCard)
    : m_strFileName(strFileName), m_bLocalIfNoCard(bLocalIfNoCard)
{
}

StringC LogFileSinkC::GetPath() const
{
    CPI::SensorC* poSensor = CPI::Sensor();
    CPI::DeviceT eDevice = CPI::MD_Card;
    if (!poSensor->IsPresent(eDevice)) {
        if (!m_bLocalIfNoCard || !poSensor->IsPresent(CPI::MD_Local))
            return {};
        eDevice = CPI::MD_Local;
    }
    return CPI::JoinPath(poSensor->GetPath(eDevice, CPI::ftUserAscii), m_strFileName);
}

void LogFileSinkC::Write(const char* szFile, int nLine, UTL::TraceLevelT /*eLevel*/, const StringC& strText)
{
    constexpr int LONGEST_TEXT = 255;
    const StringC strPath = GetPath();
    if (strPath.IsEmpty())
        return;
    // Opened for each line: the file can be read, downloaded or deleted between two of them.
    std::FILE* pFile = std::fopen(strPath.c_str(), "a");
    if (!pFile)
        return;
    // "05.03.2027 07:04:09.03 - PLK_MachinePc.cpp (478): " and the text.
    const UTL::DateTimeC oNow = UTL::DateTimeC::FromTimeStamp(UTL::ClockC::Now());
    const std::string_view strSource = szFile ? szFile : "";
    const std::size_t nSlash = strSource.find_last_of("\\/");
    const StringC strLine = strText.Left(LONGEST_TEXT);
    std::fprintf(pFile, "%02d.%02d.%4d %02d:%02d:%02d.%02d - %.*s (%d): %s", oNow.nDay, oNow.nMonth, oNow.nYear,
                 oNow.nHour, oNow.nMinute, oNow.nSecond, oNow.nMillisecond / 10,
                 static_cast<int>(strSource.size() - (nSlash == std::string_view::npos ? 0 : nSlash + 1)),
                 strSource.data() + (nSlash == std::string_view::npos ? 0 : nSlash + 1), nLine, strLine.c_str());
    if (!strLine.EndsWith("\n"))
        std::fputc('\n', pFile);
    const long nSize = std::ftell(pFile);
    std::fclose(pFile);
    if (nSize > LONGEST_LOG)
        KeepLatestLines(strPath);
}

void LogFileSinkC::Switch(bool bOn)
{
    if (bOn == m_bOn)
        return;
    m_bOn = bOn;
    if (bOn)
        UTL::LogManagementC::AddSink(*this, UTL::TL_Detail);
    else
        UTL::LogManagementC::RemoveSink(*this);
}

} // namespace PLK
