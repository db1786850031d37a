/*
 * Wraps the line reader so that a failed open or read becomes an exception, while the plain end of
 * the file stays an empty result.
 */
#include "CNV_File.hpp"

#include "CNV_Error.hpp"

namespace CNV {

FileC::FileC(const StringC& strPath) : m_oReader(strPath)
{
    if (!m_oReader.IsOpen())
        throw ErrorC(ErrorC::EC_CannotOpen, strPath);
}

std::optional<std::string_view> FileC::ReadLine()
{
    const std::optional<std::string_view> oLine = m_oReader.ReadLine();
    if (!oLine && m_oReader.HasFailed())
        throw ErrorC::At(GetPosition());
    return oLine;
}

} // namespace CNV
