/*
 * Holds the typed fields that work against a single line adds to the shared header and point
 * records.
 */
#pragma once

#include "Records/KVX_HeaderAccessor.hpp"
#include "Records/KVX_PointsAccessor.hpp"

namespace KVX {

/// The stringline that was worked on.
class DbStringlineHeaderAccessorC : public DbHeaderAccessorC {
public:
    using DbHeaderAccessorC::DbHeaderAccessorC;

    ODM_TABLE("KVXStringlineHeader");
    void SetDefaultValues() override;

    ODM_FIELD(Text, StringlineName, "_StringlineName");
    ODM_FIELD(Text, StringlineTask, "_StringlineTask");
};

/// A stored point against a stringline.
class DbStringlinePointsAccessorC : public DbPointsAccessorC {
public:
    using DbPointsAccessorC::DbPointsAccessorC;

    ODM_TABLE("KVXStringlinePoints");
    void SetDefaultValues() override;

    ODM_FIELD(Length, HDiffStrline, "_HDiffStrline");
    ODM_FIELD(Length, OffsetStrline, "_OffsetStrline");
    // The header stores its line name as _StringlineName, so the two records need different field
    // names for it. WriteValid leaves the field alone when the text is empty.
    ODM_FIELD(Text, StrlineName, "_StrlineName");
};

} // namespace KVX
