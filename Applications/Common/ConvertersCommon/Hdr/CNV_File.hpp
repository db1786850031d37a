#pragma once

#include "CPI_File.hpp"

namespace CNV {

/// A design file, open for as long as this object lives and read in whole lines of any length, without CR or LF.
class FileC {
public:
    /// Throws ErrorC if the file cannot be opened.
    explicit FileC(const StringC& strPath);

    /// Nothing at the end; throws ErrorC if the read fails. The view is good until the next call.
    std::optional<std::string_view> ReadLine();
    void Rewind() { m_oReader.Rewind(); }

    std::uint64_t GetPosition() const { return m_oReader.GetPosition(); }
    std::uint64_t GetSize() const { return m_oReader.GetSize(); }

private:
    CPI::LineReaderC m_oReader;
};

} // namespace CNV
