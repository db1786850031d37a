/*
 * Declares the stored header and point records for the plane between two lines. A point has height
 * differences and offsets for the left line, the right line and the reference, and it repeats the
 * names and the task of the header.
 */
#pragma once

#include "Records/KVX_HeaderAccessor.hpp"
#include "Records/KVX_PointsAccessor.hpp"

namespace KVX {

/// The lines of the cross slope that was worked on.
class DbXSlopeHeaderAccessorC : public DbHeaderAccessorC {
public:
    using DbHeaderAccessorC::DbHeaderAccessorC;

    ODM_TABLE("KVXXSlopeHeader");
    void SetDefaultValues() override;

    ODM_FIELD(Text, LStrlineName, "_LStrlineName");
    ODM_FIELD(Text, RStrlineName, "_RStrlineName");
    ODM_FIELD(Text, XSlopeTask, "_XSlopeTask");
};

/// A stored point against a cross slope.
class DbXSlopePointsAccessorC : public DbPointsAccessorC {
public:
    using DbPointsAccessorC::DbPointsAccessorC;

    ODM_TABLE("KVXXSlopePoints");
    void SetDefaultValues() override;

    // The reference is one of the two lines, so this value and OffsetRfStrline need RefStrlineName
    // to tell which side they belong to.
    ODM_FIELD(Length, HDiffRefStrline, "_HDiffRefStrline");
    ODM_FIELD(Length, HDiffRStrline, "_HDiffRStrline");
    ODM_FIELD(Length, HDiffLStrline, "_HDiffLStrline");
    ODM_FIELD(Length, HDiffXSlope, "_HDiffXSlope");
    ODM_FIELD(Length, OffsetXSlope, "_OffsetXSlope");
    ODM_FIELD(Text, RefStrlineName, "_RefStrlineName"); ///< Its side, not its name.
    ODM_FIELD(Text, XSlopeTask, "_XSlopeTask");
    // An angle field, as in the layer's points, whereas the crown's ratios are length fields. Code
    // that serves both must not assume one field type.
    ODM_FIELD(Angle, XSlopeRatio, "_XSlopeRatio");
    ODM_FIELD(Length, XSlopeWidth, "_XSlopeWidth");
    ODM_FIELD(Text, LStrlineName, "_LStrlineName");
    ODM_FIELD(Length, OffsetLStrline, "_OffsetLStrline");
    ODM_FIELD(Length, OffsetRStrline, "_OffsetRStrline");
    ODM_FIELD(Length, OffsetRfStrline, "_OffsetRfStrline");
    ODM_FIELD(Text, RtStrlineName, "_RtStrlineName");
    ODM_FIELD(Length, SquareOffset, "_SquareOffset");
    ODM_FIELD(Length, XSlopeHgtDiff, "_XSlopeHgtDiff");
};

} // namespace KVX
