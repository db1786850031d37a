#pragma once

#include "GMP_Geometry.hpp"
#include "ODM_Accessor.hpp"
#include "ODM_Code.hpp"

namespace ODM {

/// Follows from a feature's geometry. Planes and terrain models have none.
enum ShapeT { SH_None = 0, SH_Polyline2D = 4, SH_Polyline3D = 5, SH_Area2D = 6, SH_Area3D = 7 };

/// Masks of shapes, each `1 << shape`.
inline constexpr std::uint32_t SHAPES_POLYLINE_2D = 0x10;
inline constexpr std::uint32_t SHAPES_LINES = 0x30;
inline constexpr std::uint32_t SHAPES_AREA_2D = 0x40;
inline constexpr std::uint32_t SHAPES_AREAS = 0xC0;

/// What the writer of a feature meant it for.
enum RoleT {
    FR_Plain = 0,
    FR_ReferenceLine = 4,
    FR_ReferenceArc = 5,
    FR_Plane = 6,
    FR_TerrainModel = 7,
    FR_CadEntity = 8
};

enum FeatureFlagT : std::uint32_t { FF_Deleted = 1, FF_NotExported = 0x80 };

struct DbDisplayC {
    enum StyleT { LS_Solid, LS_Dash, LS_Dot, LS_DashDot, LS_DashDotDot };

    std::uint32_t nColour = 0; ///< 0xRRGGBB
    StyleT eStyle = LS_Solid;
    int nWidth = 1;

    bool operator==(const DbDisplayC&) const = default;
};

/// All of a feature that is cheap to read.
struct FeatureSummaryC {
    StringC strName; ///< need not be unique
    RoleT eRole = FR_Plain;
    std::uint32_t nFlags = 0;
    double dCreationTime = 0; ///< 0 is stored as now, like the change time
    double dChangeTime = 0;
    double dStartTime = 0; ///< of measuring it; 0 is none
    double dEndTime = 0;
    DbDisplayC oDisplay;
};

/// A line, area, plane or terrain model, detached from any job.
struct DbFeatureC : FeatureSummaryC {
    using RefT = FeatureRefC;

    static constexpr int MAX_FEATURE_ID_SIZE = 16; ///< for typed names; the store cuts nothing

    /// A terrain model may still be filled after it was handed over: it is stored as it is at the commit.
    GMP::GeometryPtrC spGeometry;
    CodeSetT aoCodes;
    /// Accessors attach to it. Storing replaces the records of the tables that it holds.
    DbGenericResultC oRecords;

    ShapeT GetShape() const;
};

/// Deleting it also takes it out of its layers.
class FeatureRefC : public RecordRefC<DbFeatureC, RK_Feature> {
public:
    using RecordRefC::RecordRefC;

    FeatureSummaryC GetSummary() const;
    /// Leaves geometry, codes and generic records alone.
    void SetSummary(const FeatureSummaryC& oSummary) const;
    StringC GetName() const { return GetSummary().strName; }
    RoleT GetRole() const { return GetSummary().eRole; }
    ShapeT GetShape() const;
    void SetName(const StringC& strName) const;
    void SetFlags(std::uint32_t nSet, std::uint32_t nClear = 0) const;

    /// Read anew at each call, so keep it. Null if the feature has none, or none that is a `Geometry`.
    GMP::GeometryPtrC GetGeometry() const;
    template <class Geometry>
    GMP::RefCountPtrC<Geometry> GetGeometry() const
    {
        return GMP::DynamicCast<Geometry>(GetGeometry());
    }
    /// Also sets the change time.
    void SetGeometry(const GMP::GeometryPtrC& spGeometry) const;
};

/// Every criterion that is set must hold.
struct FeatureFilterC {
    std::optional<std::uint32_t> nShapeMask;
    std::optional<RoleT> eRole;
    std::optional<StringC> strName;
    std::uint32_t nExcludedFlags = 0;
};

enum FeatureOrderT { FO_OldestFirst, FO_NewestFirst, FO_Name };

/// For example `SelectFeatures(oJob, {.nShapeMask = SHAPES_LINES}, FO_Name)`.
SelectionC<FeatureRefC> SelectFeatures(const DbDatabaseC& oJob, const FeatureFilterC& oFilter = {},
                                       FeatureOrderT eOrder = FO_OldestFirst);
/// The oldest of that name, ignoring case, or null.
FeatureRefC FindFeature(const DbDatabaseC& oJob, const StringC& strName, std::optional<RoleT> eRole = {});

/// Keeps lines and areas on their job points.
class FeatureManagerC {
public:
    /// The geometry with each vertex where its job point now lies in the grid; the job is not changed. A vertex whose
    /// point is gone stays, and so does a segment that cannot be rebuilt.
    static GMP::GeometryPtrC GetCurrentGeometry(const FeatureRefC& oFeature);
};

} // namespace ODM
