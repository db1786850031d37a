#pragma once

#include "Records/KVX_HeaderAccessor.hpp"
#include "Records/KVX_PointsAccessor.hpp"

namespace KVX {

/// The terrain model that was checked. It holds the job's name twice, once in a field of its own.
class DbDTMHeaderAccessorC : public DbHeaderAccessorC {
public:
    using DbHeaderAccessorC::DbHeaderAccessorC;

    ODM_TABLE("KVXDTMHeader");
    void SetDefaultValues() override;

    ODM_FIELD(Text, DTMJobName, "_DTMJobName");
    ODM_FIELD(Text, DTMTask, "_DTMTask");

protected:
    FieldUseT GetFieldUse(std::string_view strField) const override;
};

/// A stored point against a terrain model.
class DbDTMPointsAccessorC : public DbPointsAccessorC {
public:
    using DbPointsAccessorC::DbPointsAccessorC;

    ODM_TABLE("KVXDTMPoints");
    void SetDefaultValues() override;

    ODM_FIELD(Length, DTMHeight, "_DTMHeight");
    ODM_FIELD(Length, DTMHeightDiff, "_DTMHeightDiff");
    ODM_FIELD(Length, DTMDelHgt, "_DTMDelHgt");
    ODM_FIELD(Text, DTMName, "_DTMName");
    ODM_FIELD(Angle, FlowDirection, "_FlowDirection");
    ODM_FIELD(Double, FlowRatio, "_FlowRatio");

protected:
    FieldUseT GetFieldUse(std::string_view strField) const override;
};

} // namespace KVX
