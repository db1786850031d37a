/*
 * Describes the stored header and point records for work on the surface of a layer, as typed
 * fields on top of those that the shared records give. The point record also has its own say,
 * through GetFieldUse, in which fields take part.
 */
#pragma once

#include "Records/KVX_HeaderAccessor.hpp"
#include "Records/KVX_PointsAccessor.hpp"

namespace KVX {

/// The layer task that was worked on.
class DbLayerHeaderAccessorC : public DbHeaderAccessorC {
public:
    using DbHeaderAccessorC::DbHeaderAccessorC;

    ODM_TABLE("KVXLayerHeader");
    void SetDefaultValues() override;

    ODM_FIELD(Text, LayerTask, "_LayerTask");
    ODM_FIELD(Text, LStrlineName, "_LStrlineName");
    ODM_FIELD(Text, RStrlineName, "_RStrlineName");
};

/// A stored point against the surface of a layer.
class DbLayerPointsAccessorC : public DbPointsAccessorC {
public:
    using DbPointsAccessorC::DbPointsAccessorC;

    ODM_TABLE("KVXLayerPoints");
    void SetDefaultValues() override;

    ODM_FIELD(Text, LStrlineName, "_LStrlineName");
    ODM_FIELD(Text, RStrlineName, "_RStrlineName");
    ODM_FIELD(Length, HDiffLStrline, "_HDiffLStrline");
    ODM_FIELD(Length, HDiffRStrline, "_HDiffRStrline");
    ODM_FIELD(Length, LayerHeightDiff, "_LayerHeightDiff");
    ODM_FIELD(Length, OffsetFromLayer, "_OffsetFromLayer");
    ODM_FIELD(Length, OffsetLStrline, "_OffsetLStrline");
    ODM_FIELD(Length, OffsetRStrline, "_OffsetRStrline");
    ODM_FIELD(Length, SquareOffset, "_SquareOffset");
    ODM_FIELD(Angle, XSlopeRatio, "_XSlopeRatio");

protected:
    // Read and Write ask this at run time, so a field that is switched off still compiles: it
    // reads as missing, and its value is not stored. It also works through a reference to a base
    // class, since it is virtual.
    FieldUseT GetFieldUse(std::string_view strField) const override;
};

} // namespace KVX
