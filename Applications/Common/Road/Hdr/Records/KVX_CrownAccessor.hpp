/*
 * Gives typed access to the two stored records of crown work: a header with the lines and the
 * task, and a record for a measured point. Reads and writes go through the templates of
 * DbRoadAccessorC, which ask the virtual GetFieldUse about a field first. Neither class here
 * overrides it, nor do the shared header and point records, so the inherited fields all stay in
 * use.
 */
#pragma once

#include "Records/KVX_HeaderAccessor.hpp"
#include "Records/KVX_PointsAccessor.hpp"

namespace KVX {

/// The lines of the crown that was worked on.
class DbCrownHeaderAccessorC : public DbHeaderAccessorC {
public:
    using DbHeaderAccessorC::DbHeaderAccessorC;

    ODM_TABLE("KVXCrownHeader");
    void SetDefaultValues() override;

    ODM_FIELD(Text, LStrlineName, "_LStrlineName");
    ODM_FIELD(Text, RStrlineName, "_RStrlineName");
    ODM_FIELD(Text, MStrlineName, "_MStrlineName");
    ODM_FIELD(Text, CrownTask, "_CrownTask");
};

/// A stored point against a crown.
class DbCrownPointsAccessorC : public DbPointsAccessorC {
public:
    using DbPointsAccessorC::DbPointsAccessorC;

    ODM_TABLE("KVXCrownPoints");
    void SetDefaultValues() override;

    ODM_FIELD(Text, ActXSlope, "_ActXSlope");
    ODM_FIELD(Text, LStrlineName, "_LStrlineName");
    ODM_FIELD(Text, RStrlineName, "_RStrlineName");
    ODM_FIELD(Text, MStrlineName, "_MStrlineName");
    ODM_FIELD(Length, HDiffLStrline, "_HDiffLStrline");
    ODM_FIELD(Length, HDiffRStrline, "_HDiffRStrline");
    ODM_FIELD(Length, HDiffMStrline, "_HDiffMStrline");
    ODM_FIELD(Length, HeightDiffCrown, "_HeightDiffCrown");
    ODM_FIELD(Length, LXSlopeHDiff, "_LXSlopeHDiff");
    ODM_FIELD(Length, LXSlopeWidth, "_LXSlopeWidth");
    ODM_FIELD(Length, RXSlopeHDiff, "_RXSlopeHDiff");
    ODM_FIELD(Length, RXSlopeWidth, "_RXSlopeWidth");
    ODM_FIELD(Length, OffsetLStrline, "_OffsetLStrline");
    ODM_FIELD(Length, OffsetRStrline, "_OffsetRStrline");
    ODM_FIELD(Length, OffsetMStrline, "_OffsetMStrline");
    ODM_FIELD(Length, DeltaHeightLeft, "_DeltaHeightLeft");
    ODM_FIELD(Length, DeltaHeightRght, "_DeltaHeightRght");

    // Angles from the vertical, though jobs mark them as lengths
    ODM_FIELD(Length, ActXSlopeRatio, "_ActXSlopeRatio");
    // Counted from the vertical, a level slope is pi/2, and one that rises by 3 % is pi/2 -
    // atan(0.03), about 1.5408 rad. A steeper slope thus has the smaller value, and zero would
    // mean a vertical face.
    ODM_FIELD(Length, LXSlopeRatio, "_LXSlopeRatio");
    ODM_FIELD(Length, RXSlopeRatio, "_RXSlopeRatio");
};

} // namespace KVX
