#pragma once

#include <cstdint>

namespace KVX {

enum SourceT { SD_RoadJob, SD_DataJob, SD_MeasJob };

/// Names a line: ids are unique only within a job.
class ElementIdentityC {
public:
    ElementIdentityC() = default;
    ElementIdentityC(std::uint32_t ulUniqueId, SourceT eSource) : m_ulUniqueId(ulUniqueId), m_eSource(eSource) {}

    std::uint32_t GetUniqueId() const { return m_ulUniqueId; }
    SourceT GetSource() const { return m_eSource; }
    bool IsValid() const { return m_ulUniqueId != 0; }
    /// Whether it names a line of that source.
    bool IsEqual(SourceT eSource) const { return IsValid() && m_eSource == eSource; }
    void Reset() { *this = {}; }

    bool operator==(const ElementIdentityC&) const = default;

private:
    std::uint32_t m_ulUniqueId = 0;
    SourceT m_eSource = SD_RoadJob;
};

} // namespace KVX
