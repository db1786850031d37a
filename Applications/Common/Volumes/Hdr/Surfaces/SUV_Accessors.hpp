#pragma once

#include "ODM_Point.hpp"

/// The records of surfaces and volumes. Other programs read these tables and fields by name.
namespace SUV {

/// The numbers of the application records: one for each surface, and one for each volume that was computed.
enum RecordTypeT { RT_SurfaceScan = 10037, RT_Surface = 16003, RT_Volume = 16004 };

/// On the record of a surface or a volume.
class SurfaceAppSettingsAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    void SetDefaultValues() override;

    ODM_TABLE("SurfaceAppSettingsAccessorC");
    ODM_FIELD(Text, DTMJobName, "_S_V_DTMJobName");
    ODM_FIELD(Int32, DTMJobDevice, "_S_V_DTMJobDev");
    ODM_FIELD(Text, SurfacePointCode, "_S_V_SurfPtCode");
    ODM_FIELD(Text, BoundaryPointCode, "_S_V_BndPtCode");
};

class SurfaceAppResultsAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    void SetDefaultValues() override;

    ODM_TABLE("SurfaceAppResultsAccessorC");
    ODM_FIELD(Text, DTMEngineVersion, "_S_V_EngineVer");
    ODM_FIELD(Text, SurfaceName, "_S_V_SurfaceName");
    ODM_FIELD(UInt32, NoTotalPoints, "_S_V_TotalPts");
    ODM_FIELD(UInt32, NoSurfacePoints, "_S_V_SurfacePts");
    ODM_FIELD(UInt32, NoBoundaryPoints, "_S_V_BoundaryPts");
    ODM_FIELD(Text, LastAddedPointID, "_S_V_LastPtID");
    ODM_FIELD(Time, LastAddedPointDateTime, "_S_V_LastPtTime");
    ODM_FIELD(Bool, TriangulationValid, "_S_V_DTMIsValid");
    ODM_FIELD(UInt32, NoTriangles, "_S_V_NoTriangles");
    ODM_FIELD(Double, Area2D, "_S_V_Area2D");
    ODM_FIELD(Double, Area3D, "_S_V_Area3D");
    ODM_FIELD(Double, Perimeter2D, "_S_V_Perimeter2D");
    ODM_FIELD(Double, Perimeter3D, "_S_V_Perimeter3D");
    ODM_FIELD(Double, LongestTriangleSide2D, "_S_V_LongSide2D");
    ODM_FIELD(Double, LongestTriangleSide3D, "_S_V_LongSide3D");
    ODM_FIELD(Double, EastMin, "_S_V_MinEast");
    ODM_FIELD(Double, EastMax, "_S_V_MaxEast");
    ODM_FIELD(Double, NorthMin, "_S_V_MinNorth");
    ODM_FIELD(Double, NorthMax, "_S_V_MaxNorth");
    ODM_FIELD(Double, ElevationMin, "_S_V_MinElev");
    ODM_FIELD(Double, ElevationMax, "_S_V_MaxElev");
    ODM_FIELD(Double, VolumeToZeroHeight, "_S_V_VolToZeroHt");
    // The ends of the boundary name job points, although its links name their results.
    ODM_FIELD(Point, FirstBoundaryPoint, "_S_V_FirstBndPt");
    ODM_FIELD(Point, LastBoundaryPoint, "_S_V_LastBndPt");
};

/// On the result of a boundary point: its neighbours' results, 0 at the ends. The two references stay empty.
class BoundaryPointResultsAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    void SetDefaultValues() override;

    ODM_TABLE("BoundaryPointResultsAccessorC");
    ODM_FIELD(Point, NextPoint, "_S_V_NextPt");
    ODM_FIELD(Point, PreviousPoint, "_S_V_PrevPt");
    ODM_FIELD(UInt32, NextPointResultUniqueId, "_S_V_NextPtRes");
    ODM_FIELD(UInt32, PreviousPointResultUniqueId, "_S_V_PrevPtRes");
};

/// The second surface and the areas of cut and fill keep their defaults.
class VolumeAppResultsAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    void SetDefaultValues() override;

    ODM_TABLE("VolumeAppResultsAccessorC");
    ODM_FIELD(Text, DTMEngineVersion, "_S_V_EngineVer");
    ODM_FIELD(Text, Method, "_S_V_Method");
    ODM_FIELD(Text, SurfaceName1, "_S_V_Surface1");
    ODM_FIELD(Text, SurfaceName2, "_S_V_Surface2");
    ODM_FIELD(Text, RefPointID, "_S_V_RefPointID");
    ODM_FIELD(Double, ReferenceHeight, "_S_V_RefHeight");
    ODM_FIELD(Double, VolumeCut, "_S_V_VolumeCut");
    ODM_FIELD(Double, VolumeFill, "_S_V_VolumeFill");
    ODM_FIELD(Double, VolumeTotal, "_S_V_VolumeTotal");
    ODM_FIELD(Double, Area2DCut, "_S_V_Area2DCut");
    ODM_FIELD(Double, Area2DFill, "_S_V_Area2DFill");
    ODM_FIELD(Double, Area2DTotal, "_S_V_Area2DTotal");
    ODM_FIELD(Double, Area3DCut, "_S_V_Area3DCut");
    ODM_FIELD(Double, Area3DFill, "_S_V_Area3DFill");
    ODM_FIELD(Double, Area3DTotal, "_S_V_Area3DTotal");
    ODM_FIELD(Double, Perimeter2D, "_S_V_Perimeter2D");
    ODM_FIELD(Double, Perimeter3D, "_S_V_Perimeter3D");
    ODM_FIELD(Double, AverageThickness, "_S_V_AvgThicknes"); // Field names have at most 16 characters.
};

/// Adds the record of a surface or a volume, with the job's name and device. Throws `ODM::DbErrorC`.
ODM::ApplicationRefC AddRecord(const ODM::DbDatabaseC& oJob, RecordTypeT eType, const StringC& strVersion);

} // namespace SUV
