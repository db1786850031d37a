#pragma once

#include "ODM_Point.hpp"

// The job tables of the reference plane application. Their table and field names are a storage format: keep them,
// odd spellings included. Yes/no fields hold the display texts of yes and no.

namespace REP {

/// The definition settings of a stored plane, on its feature.
class PlaneSettingsAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_TABLE("REPPlaneSettings");
    void SetDefaultValues() override;

    /// Null where the plane has no local coordinate system.
    ODM_FIELD(Point, PositiveSidePointRef, "_+SidePointRef");
    /// 0 the plane uses its local coordinate system, 1 it does not.
    ODM_FIELD(Int32, CoordType, "_CoordType", 1);
    ODM_FIELD(Point, OriginPointRef, "_OriginPointRef");
    ODM_FIELD(Length, OriginLocalX, "_OriginLocalX");
    ODM_FIELD(Length, OriginLocalZ, "_OriginLocalZ");
    /// 0 none, 1 through the offset point, 2 by the offset value.
    ODM_FIELD(Int32, OffsetDefKind, "_OffsetDefKind");
    ODM_FIELD(Point, OffsetPointRef, "_OffsetPointRef");
    ODM_FIELD(Length, OffsetVal, "_OffsetVal");
};

/// One definition point of the plane that a run used, on a point information record of the run.
class PlaneDefPntsAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_TABLE("REPPlaneDefPnts");
    void SetDefaultValues() override;

    /// In plane coordinates.
    ODM_FIELD(Length, XCoordinate, "_XCoordinate");
    ODM_FIELD(Length, YCoordinate, "_YCoordinate");
    ODM_FIELD(Length, ZCoordinate, "_ZCoordinate");
    ODM_FIELD(Length, DeltaDFromPlane, "_DeltaDFromPlane");
    ODM_FIELD(Text, UseFlag, "_UseFlag", "Yes");
    ODM_FIELD(Text, OutOfLimit, "_OutOfLimit", "No");
};

/// The settings of one measuring or scanning run, on its application record.
class ApplSettingsAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_TABLE("REPApplSettings");
    void SetDefaultValues() override;

    /// "Measure to Plane", "Scan Plane" or "Scan Surface".
    ODM_FIELD(NarrowText, TaskName, "_TaskName");
    /// The instrument station in plane coordinates; total station only.
    ODM_FIELD(Length, StationX, "_StationX");
    ODM_FIELD(Length, StationY, "_StationY");
    ODM_FIELD(Length, StationZ, "_StationZ");
    ODM_FIELD(Text, PlaneId, "_PlaneID");
    ODM_FIELD(Length, DeltaDLimit, "_DeltaDLimit");
    ODM_FIELD(Length, DeltaDMax, "_DeltaDMax");
    ODM_FIELD(Length, StdDev, "_StdDev");
    ODM_FIELD(UInt32, NoOfPoints, "_NoOfPnts");
    ODM_FIELD(Text, OriginPntId, "_OriginPntID");
    ODM_FIELD(Length, OriginX, "_OriginPntX");
    ODM_FIELD(Length, OriginY, "_OriginPntY");
    ODM_FIELD(Length, OriginZ, "_OriginPntZ");
    ODM_FIELD(Point, OffsetPntRef, "_OffsetPntRef");
    ODM_FIELD(Length, OffsetValue, "_OffsetValue");
};

/// The differences of a measured or compared point to the plane, on its point information record.
class MeasurePntsResultAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_TABLE("REPMeasurePnts");
    void SetDefaultValues() override;
    /// A difference that has no meaning, such as the height difference to a wall, stays absent.
    bool HasDefaults() const override { return false; }

    ODM_FIELD(Length, DeltaDFromPlane, "_DeltaD");
    ODM_FIELD(Length, DeltaHtFromPlane, "_DeltaHt");
    ODM_FIELD(Length, XCoordinate, "_XCoordinate");
    ODM_FIELD(Length, YCoordinate, "_YCoordinate");
    ODM_FIELD(Length, ZCoordinate, "_ZCoordinate");
};

/// What a scan run scanned, on its application record. Plane scans fill the grid and the local and job
/// coordinates of the area; surface scans the spacings and the angles.
class ScanningInfoAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_TABLE("REPScanningInfo");
    void SetDefaultValues() override;

    ODM_FIELD(Length, GridHzX, "_HzXGrid");
    ODM_FIELD(Length, GridUpZ, "_UpZGrid");
    ODM_FIELD(Length, SpacingDistHz, "_SpacingDistHz");
    ODM_FIELD(Length, SpacingDistV, "_SpacingDistV");
    ODM_FIELD(Length, SpacingDistRange, "_SpacingRange");
    ODM_FIELD(Angle, SpacingHzAngle, "_SpacingHzAngle");
    ODM_FIELD(Angle, SpacingVAngle, "_SpacingVAngle");
    ODM_FIELD(UInt32, ScannedPntsCount, "_NoPntsScanned");
    ODM_FIELD(UInt32, SkippedPntsCount, "_NoPntsSkipped");
    ODM_FIELD(Length, Perimeter1X, "_Perimeter1X");
    ODM_FIELD(Length, Perimeter1Y, "_Perimeter1Y");
    ODM_FIELD(Length, Perimeter1Z, "_Perimeter1Z");
    ODM_FIELD(Length, Perimeter1E, "_Perimeter1E");
    ODM_FIELD(Length, Perimeter1N, "_Perimeter1N");
    ODM_FIELD(Length, Perimeter1H, "_Perimeter1H");
    ODM_FIELD(Angle, Perimeter1HzAngle, "_PM1HzAngle");
    ODM_FIELD(Angle, Perimeter1VAngle, "_PM1VAngle");
    ODM_FIELD(Length, Perimeter2X, "_Perimeter2X");
    ODM_FIELD(Length, Perimeter2Y, "_Perimeter2Y");
    ODM_FIELD(Length, Perimeter2Z, "_Perimeter2Z");
    ODM_FIELD(Length, Perimeter2E, "_Perimeter2E");
    ODM_FIELD(Length, Perimeter2N, "_Perimeter2N");
    ODM_FIELD(Length, Perimeter2H, "_Perimeter2H");
    ODM_FIELD(Angle, Perimeter2HzAngle, "_PM2HzAngle");
    ODM_FIELD(Angle, Perimeter2VAngle, "_PM2VAngle");
};

/// One corner of a scan area given as a polygon, on a point information record "Polygon point" of the run.
class PolygonPerimeterPntAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_TABLE("REPPolygonPerimeterPnt");
    void SetDefaultValues() override;

    /// From 1, in the order of the area.
    ODM_FIELD(UInt32, PerimeterPntCounter, "_PeriPntCounter");
    ODM_FIELD(Length, PerimeterX, "_PeriPntX");
    ODM_FIELD(Length, PerimeterY, "_PeriPntY");
    ODM_FIELD(Length, PerimeterZ, "_PeriPntZ");
    ODM_FIELD(Length, PerimeterE, "_PeriPntE");
    ODM_FIELD(Length, PerimeterN, "_PeriPntN");
    ODM_FIELD(Length, PerimeterH, "_PeriPntH");
    ODM_FIELD(Angle, PerimeterHzAngle, "_PeriPntHzAngle");
    ODM_FIELD(Angle, PerimeterVAngle, "_PeriPntVAngle");
};

/// The differences of one scanned point of a plane scan, on the stored point's information record.
class ScanningPntsResultAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_TABLE("REPScanningRes");
    void SetDefaultValues() override;
    bool HasDefaults() const override { return false; }

    /// The text of the point information of every scanned point.
    static const char* GetPointInfoText() { return "measured"; }

    /// Points scanned plus points rejected before this one, plus 1.
    ODM_FIELD(UInt32, Counter, "_Counter");
    ODM_FIELD(Length, DeltaDFromPlane, "_DeltaD");
    ODM_FIELD(Length, DeltaHtFromPlane, "_DeltaHt");
    ODM_FIELD(Length, XCoordinate, "_XCoordinate");
    ODM_FIELD(Length, YCoordinate, "_YCoordinate");
    ODM_FIELD(Length, ZCoordinate, "_ZCoordinate");
};

} // namespace REP
