#pragma once

#include "LandXmlToKbz_Source.hpp"

namespace LandXmlToKbz {

struct SectionVertexC {
    StringC strName;
    double dOffset = 0.0;
    double dHeight = 0.0;
};

/// One surface at one chainage.
struct SectionC {
    double dStation = 0.0;
    std::vector<SectionVertexC> aoVertices;
    bool bNamed = false; ///< by the file
    /// "From" in the section before and "to" in this one, those that carry a line on first. Empty if not stated.
    std::optional<std::vector<std::pair<StringC, StringC>>> oConnections;
};

struct SectionSurfaceC {
    StringC strName;
    std::vector<SectionC> aoSections; ///< by rising chainage
};

/// The surfaces of an alignment's cross sections. Every vertex gets a name that is unique in its section.
/// Throws SECTION_CONFLICTS where the names do not match the points. The warnings name the alignment as strSubject.
std::vector<SectionSurfaceC> ReadSections(const ContextC& oContext, const ElementC& oAlignment, const ElementC* poMaker,
                                          const StringC& strSubject);

/// Pairs of indexes, from the one section into the next. Throws SECTION_CONFLICTS for a name that is not there.
std::vector<std::pair<std::size_t, std::size_t>> Connect(const SectionC& oFrom, const SectionC& oTo,
                                                         const StringC& strSubject, LogC& oLog);

} // namespace LandXmlToKbz
