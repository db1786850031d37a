#include "Surfaces/SUV_Accessors.hpp"

namespace SUV {

namespace {

template <class... FieldsT>
void WriteBlank(ODM::DbGenericResultAccessorC& oRecord, const FieldsT&... aoFields)
{
    (oRecord.Write(aoFields, aoFields.GetMissing()), ...);
}

} // namespace

void SurfaceAppSettingsAccessorC::SetDefaultValues()
{
    WriteBlank(*this, DTMJobName, DTMJobDevice);
}

void SurfaceAppResultsAccessorC::SetDefaultValues()
{
    WriteBlank(*this, DTMEngineVersion, SurfaceName, NoTotalPoints, NoSurfacePoints, NoBoundaryPoints, LastAddedPointID,
               LastAddedPointDateTime, TriangulationValid, NoTriangles, Area2D, Area3D, Perimeter2D, Perimeter3D,
               LongestTriangleSide2D, LongestTriangleSide3D, EastMin, EastMax, NorthMin, NorthMax, ElevationMin,
               ElevationMax, VolumeToZeroHeight, FirstBoundaryPoint, LastBoundaryPoint);
}

void BoundaryPointResultsAccessorC::SetDefaultValues()
{
    WriteBlank(*this, NextPoint, PreviousPoint, NextPointResultUniqueId, PreviousPointResultUniqueId);
}

/// The areas of cut and fill are never computed, a stockpile has no reference height and a surface without area no
/// average thickness: such fields stay absent, where a 0 would read as a figure.
void VolumeAppResultsAccessorC::SetDefaultValues()
{
    WriteBlank(*this, DTMEngineVersion, Method, SurfaceName1, SurfaceName2, RefPointID, VolumeCut, VolumeFill,
               VolumeTotal, Area2DTotal, Area3DTotal, Perimeter2D, Perimeter3D);
}

ODM::ApplicationRefC AddRecord(const ODM::DbDatabaseC& oJob, RecordTypeT eType, const StringC& strVersion)
{
    const ODM::ApplicationRefC oRecord = oJob.Add(ODM::DbApplicationC{
        .strName = "Glemdar", .eKind = ODM::DbApplicationC::AK_Tasks, .nNumber = eType, .strVersion = strVersion});
    SurfaceAppSettingsAccessorC oSettings(oRecord);
    oSettings.SetDTMJobName(oJob.GetName());
    oSettings.SetDTMJobDevice(oJob.GetInfo().eDevice);
    return oRecord;
}

} // namespace SUV
