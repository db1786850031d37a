/*
 * Reads, writes and selects the features of a job. A feature's summary and its geometry lie in
 * separate tables, and each write notes a feature change for that id. Geometry is stored as bytes
 * together with its shape, so that a selection can filter by shape without loading it. Terrain
 * models are the exception: they are handed to the job file as deferred geometry, and reading gets
 * them back from there.
 */
#include "ODM_Feature.hpp"

#include "GMP_Storage.hpp"
#include "ODM_Conditions.hpp"
#include "ODM_Records.hpp"
#include "UTL_Format.hpp"

namespace ODM {

namespace {

ShapeT GetShapeOf(const GMP::GeometryPtrC& spGeometry)
{
    const int nType = spGeometry ? spGeometry->GetGeometryType() : GMP::GeometryC::GT_Unknown;
    // The cast relies on the shape values matching the geometry types from SH_Polyline2D to
    // SH_Area3D. A type outside that range, or no geometry, gives SH_None.
    return nType >= SH_Polyline2D && nType <= SH_Area3D ? static_cast<ShapeT>(nType) : SH_None;
}

const char* GetOrderSql(FeatureOrderT eOrder)
{
    if (eOrder == FO_Name)
        return "ORDER BY name_key, id";
    return eOrder == FO_NewestFirst ? "ORDER BY id DESC" : "ORDER BY id";
}

} // namespace

void WriteGeometry(const DbRefC& oFeature, const GMP::GeometryPtrC& spGeometry)
{
    constexpr const char* REPLACE = "REPLACE INTO geometries VALUES (?, ?, ?)";

    JobFileC& oFile = FileOf(oFeature);
    const bool bTerrain = spGeometry && spGeometry->GetGeometryType() == GMP::GeometryC::GT_TerrainModel;
    // Without a geometry, or with a terrain model, the row is still written, with SH_None and no
    // data. GetShape and GetGeometry take a missing row for a missing feature.
    if (spGeometry && !bTerrain)
        oFile.Execute(REPLACE, oFeature, GetShapeOf(spGeometry), BlobC{GMP::Save(*spGeometry)});
    else
        oFile.Execute(REPLACE, oFeature, SH_None, std::nullopt);
    // Called for other geometries too, with null, so that the file is told when a feature no
    // longer has a terrain model.
    oFile.DeferGeometry(oFeature.GetUniqueId(), bTerrain ? spGeometry : nullptr);
    oFile.NoteChange(DbDatabaseC::EV_FeaturesChanged, oFeature.GetUniqueId());
}

ShapeT DbFeatureC::GetShape() const
{
    return GetShapeOf(spGeometry);
}

FeatureSummaryC FeatureRefC::GetSummary() const
{
    FeatureSummaryC oSummary;
    ReadRow(*this, RK_Feature, [&](ColumnsC& oColumns) { Map(oColumns, oSummary); });
    return oSummary;
}

void FeatureRefC::SetSummary(const FeatureSummaryC& oSummary) const
{
    Transact([&] {
        // Map serves reading and writing alike and needs a summary that it may change, hence the
        // mutable copy.
        UpdateRow(*this, RK_Feature, [oCopy = oSummary](ColumnsC& oColumns) mutable { Map(oColumns, oCopy); });
        GetFile()->NoteChange(DbDatabaseC::EV_FeaturesChanged, GetUniqueId());
    });
}

ShapeT FeatureRefC::GetShape() const
{
    const auto eShape = FileOf(*this).Query("SELECT shape FROM geometries WHERE feature_id = ?", *this).First<ShapeT>();
    if (!eShape)
        ThrowNotFound();
    return *eShape;
}

void FeatureRefC::SetName(const StringC& strName) const
{
    // SetSummary writes the whole summary, so the current one is read first to keep the other
    // fields.
    FeatureSummaryC oSummary = GetSummary();
    oSummary.strName = strName;
    SetSummary(oSummary);
}

void FeatureRefC::SetFlags(std::uint32_t nSet, std::uint32_t nClear) const
{
    FeatureSummaryC oSummary = GetSummary();
    // Clearing comes before setting, so a bit in both masks ends up set. Flags 6 with 2 to clear
    // and 1 to set become 4, then 5.
    oSummary.nFlags = (oSummary.nFlags & ~nClear) | nSet;
    SetSummary(oSummary);
}

GMP::GeometryPtrC FeatureRefC::GetGeometry() const
{
    const auto strBytes =
        FileOf(*this).Query("SELECT data FROM geometries WHERE feature_id = ?", *this).First<std::string>();
    if (!strBytes)
        ThrowNotFound();
    // Empty data is no damage: WriteGeometry leaves it so for a terrain model or for no geometry
    // at all.
    if (strBytes->empty())
        return GetFile()->GetDeferredGeometry(GetUniqueId());

    GMP::GeometryPtrC spGeometry = GMP::Load(*strBytes);
    if (!spGeometry)
        throw DbErrorC(DbErrorC::DE_Damaged, UTL::Format("The geometry of \"%s\" is damaged.", GetName()).Utf8());
    return spGeometry;
}

void FeatureRefC::SetGeometry(const GMP::GeometryPtrC& spGeometry) const
{
    FeatureSummaryC oSummary = GetSummary();
    oSummary.dChangeTime = UTL::ClockC::Now();
    // One transaction holds both writes, so the new change time is not kept without the new
    // geometry.
    Transact([&] {
        SetSummary(oSummary);
        WriteGeometry(*this, spGeometry);
    });
}

SelectionC<FeatureRefC> SelectFeatures(const DbDatabaseC& oJob, const FeatureFilterC& oFilter, FeatureOrderT eOrder)
{
    ConditionsC oWhere;
    // The mask has one bit per shape value: shape 2 passes a mask of 4, but not one of 3. A mask
    // of 0 selects nothing, while an absent mask leaves shapes untested. In SQLite, unlike C++, &
    // binds tighter than the comparison.
    if (oFilter.nShapeMask)
        oWhere.Add("EXISTS (SELECT 1 FROM geometries WHERE feature_id = id AND shape <> ? AND (1 << shape) & ? <> 0)",
                   SH_None, *oFilter.nShapeMask);
    if (oFilter.eRole)
        oWhere.Add("role = ?", *oFilter.eRole);
    if (oFilter.strName)
        oWhere.Add("name_key = ?", MakeNameKey(*oFilter.strName));
    oWhere.Add("flags & ? = 0", oFilter.nExcludedFlags);
    return {oJob.GetFile(), oWhere.Query(*oJob.GetFile(), "SELECT id FROM features", GetOrderSql(eOrder)).All()};
}

FeatureRefC FindFeature(const DbDatabaseC& oJob, const StringC& strName, std::optional<RoleT> eRole)
{
    // Without a role, a feature of any role matches.
    return SelectFeatures(oJob, {.eRole = eRole, .strName = strName, .nExcludedFlags = FF_Deleted}).GetFirst();
}

} // namespace ODM
