#pragma once

#include "CPI_File.hpp"

namespace CNV {

/// A design file, open for as long as this object lives and read in whole lines without CR or LF. No line of a design
/// comes near a megabyte, so a longer one is taken for damage and never held whole.
class FileC {
public:
    static constexpr std::size_t MAX_LINE_LENGTH = 1024 * 1024;

    /// Throws ErrorC if the file cannot be opened.
    explicit FileC(const StringC& strPath);

    /// Nothing at the end; throws ErrorC if the read fails or the line is too long. The view is good until the next
    /// call.
    std::optional<std::string_view> ReadLine();
    void Rewind() { m_oReader.Rewind(); }
    /// Of the line last read, counting from 1.
    int GetLineNumber() const { return m_oReader.GetLineNumber(); }

    std::uint64_t GetPosition() const { return m_oReader.GetPosition(); }
    std::uint64_t GetSize() const { return m_oReader.GetSize(); }

private:
    CPI::LineReaderC m_oReader;
};

} // namespace CNV
