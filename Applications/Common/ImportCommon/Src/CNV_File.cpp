/*
 * Reads a text file line by line and throws where it cannot be opened or read, so that an empty
 * result from ReadLine means the end of the file and nothing else.
 */
#include "CNV_File.hpp"

#include "CNV_Error.hpp"
#include "CNV_Texts.hpp"
#include "UTL_Format.hpp"

namespace CNV {

FileC::FileC(const StringC& strPath) : m_oReader(strPath, MAX_LINE_LENGTH)
{
    if (!m_oReader.IsOpen())
        throw ErrorC(ErrorC::EC_CannotOpen, strPath);
}

std::optional<std::string_view> FileC::ReadLine()
{
    const std::optional<std::string_view> oLine = m_oReader.ReadLine();
    if (!oLine && m_oReader.IsTooLong())
        throw ErrorC::At(GetPosition(), UTL::Format(M_LINE_TOO_LONG, GetLineNumber() + 1, MAX_LINE_LENGTH / 1024));
    if (!oLine && m_oReader.HasFailed())
        throw ErrorC::At(GetPosition());
    return oLine;
}

} // namespace CNV
