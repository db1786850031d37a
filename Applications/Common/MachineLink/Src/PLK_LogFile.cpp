#include "PLK_LogFile.hpp"

#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "UTL_Clock.hpp"

#include <cstdio>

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

void LogFileSinkC::Write(const char* /*szFile*/, int /*nLine*/, UTL::TraceLevelT /*eLevel*/, const StringC& strText)
{
    const StringC strPath = GetPath();
    if (strPath.IsEmpty())
        return;
    // Opened for each line: the file can be read, downloaded or deleted between two of them.
    std::FILE* pFile = std::fopen(strPath.c_str(), "a");
    if (!pFile)
        return;
    const UTL::DateTimeC oNow = UTL::DateTimeC::FromTimeStamp(UTL::ClockC::Now());
    std::fprintf(pFile, "%02d:%02d:%02d.%03d %s", oNow.nHour, oNow.nMinute, oNow.nSecond, oNow.nMillisecond,
                 strText.c_str());
    if (!strText.EndsWith("\n"))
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
