/*
 * Keeps one log for the program, made on first use, that writes time-stamped lines and counts them
 * by severity. The counts and the first error are kept even while no file is open; only the
 * writing is skipped then. Failures of a conversion are turned into a message that is also
 * returned, so that the caller can show it.
 */
#include "UTL_Log.hpp"

#include "CNV_Error.hpp"
#include "CNV_JobProperties.hpp"
#include "CNV_Texts.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Quantity.hpp"

namespace UTL {
namespace {

std::optional<Log> s_oInstance;

const char* GetUnitName(std::span<const char* const> aszNames, std::size_t ulUnit)
{
    // Units count from 1: in a table of 8 names, 1 gives the first, 8 the last, and 0 or 9 a
    // question mark.
    return ulUnit >= 1 && ulUnit <= aszNames.size() ? aszNames[ulUnit - 1] : "?";
}

} // namespace

Log& Log::Instance()
{
    return s_oInstance ? *s_oInstance : s_oInstance.emplace();
}

void Log::DestroyInstance()
{
    // References taken from Instance end here; the next call of Instance makes a new log.
    s_oInstance.reset();
}

Log::~Log()
{
    Close();
}

void Log::Close()
{
    // The pointer is cleared with the closing, so a second Close, as from the destructor, does
    // nothing.
    if (m_pFile)
        std::fclose(std::exchange(m_pFile, nullptr));
}

bool Log::Open(const StringC& strPath)
{
    Close();
    m_nErrors = m_nWarnings = m_nInfos = 0;
    m_strFirstError.Clear();
    // An existing file is emptied. The counts start anew even if the opening fails.
    m_pFile = std::fopen(strPath.c_str(), "w");
    return m_pFile != nullptr;
}

void Log::Flush()
{
    if (m_pFile)
        std::fflush(m_pFile);
}

void Log::Info(const StringC& strText)
{
    ++m_nInfos;
    Write("[INFO] " + strText);
}

void Log::Warning(const StringC& strText)
{
    ++m_nWarnings;
    Write("[WARNING] " + strText);
}

void Log::Error(const StringC& strText)
{
    // Only the first error is kept, since later ones are often its consequences.
    if (m_nErrors++ == 0)
        m_strFirstError = strText;
    Write("[ERROR] " + strText);
}

void Log::Write(const StringC& strText)
{
    if (m_pFile)
        std::fprintf(m_pFile, "[%s] %s\n", FormatTime(ClockC::Now()).c_str(), strText.c_str());
}

StringC Log::LogError(const CNV::ErrorC& oError)
{
    switch (oError.GetCode()) {
    case CNV::ErrorC::EC_General: return LogFailure(oError.GetText());
    case CNV::ErrorC::EC_BadData:
        if (oError.GetExplanation().IsEmpty())
            return Format(CNV::M_BAD_DATA, oError.GetText());
        Error(oError.GetExplanation());
        return oError.GetExplanation();
    case CNV::ErrorC::EC_DuplicateName: {
        const StringC strMessage = Format(CNV::M_DUPLICATE_NAME, oError.GetText());
        Error(strMessage);
        return strMessage;
    }
    default: return CNV::M_CONVERSION_ERROR;
    }
}

StringC Log::LogException(const std::exception& oException)
{
    return LogFailure(oException.what());
}

StringC Log::LogFailure(const StringC& strDetail)
{
    StringC strMessage = CNV::M_CONVERSION_ERROR;
    // The detail follows the general sentence after a space; without one, no space is left at the
    // end.
    if (!strDetail.IsEmpty())
        strMessage += " " + strDetail;
    Error(strMessage);
    return strMessage;
}

void Log::LogJobProperties(const CNV::JobPropertiesC& oProperties)
{
    // The order has to match the values of the unit enumerations, less one.
    static constexpr const char* LINEAR_UNITS[] = {"mm", "cm", "m", "km", "fti", "fts", "in", "mi"};
    static constexpr const char* ANGULAR_UNITS[] = {"rad", "Gon", "Degrees (decimal)", "Degrees (sexagesimal)"};
    Info(Format(CNV::LOG_PROJECT, oProperties.strName));
    Info(Format(CNV::LOG_DESCRIPTION, oProperties.strDescription));
    Info(Format(CNV::LOG_AUTHOR, oProperties.strAuthor));
    Info(Format(CNV::LOG_LINEAR_UNIT, GetUnitName(LINEAR_UNITS, oProperties.eLinearUnit)));
    Info(Format(CNV::LOG_ANGULAR_UNIT, GetUnitName(ANGULAR_UNITS, oProperties.eAngularUnit)));
}

} // namespace UTL
