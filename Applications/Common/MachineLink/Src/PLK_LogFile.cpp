#include "PLK_LogFile.hpp"

#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "UTL_Clock.hpp"

#include <cstdio>
#include <string_view>

namespace PLK {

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
    std::fclose(pFile);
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
