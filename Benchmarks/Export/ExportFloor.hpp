#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace BEN {

/// The floor of the LandXML export of a job of imported points without a coordinate system: the same file, written
/// from the rows that the export reads, each read once for the list of points and once for the maker's block, in
/// one query each. The head of the file, which holds the time of the export, is given as the export wrote it, and so
/// is the text of a point's time. Gives the number of bytes written.
std::size_t WriteExportFloor(const std::string& strJob, const std::string& strHead, const std::string& strFile,
                             const std::function<std::string(double)>& fnFormatTime);

} // namespace BEN
