/*
 * Puts the starting values into records of the reference plane's tables. Every method writes
 * through its own accessor, either with a named setter or with Write over a list of fields that
 * share one value. The methods do not depend on each other and read nothing back. A field added to
 * one of these tables gets its starting value here only if it is added to the method as well.
 */
#include "REP_Tables.hpp"

#include "UTL_Undefined.hpp"

namespace REP {

void PlaneSettingsAccessorC::SetDefaultValues()
{
    SetPositiveSidePointRef({});
    SetCoordType(1);
    SetOriginLocalX(0.0);
    SetOriginLocalZ(0.0);
    SetOffsetDefKind(0);
    SetOffsetPointRef({});
}

void PlaneDefPntsAccessorC::SetDefaultValues()
{
    SetXCoordinate(0.0);
    SetYCoordinate(0.0);
    SetZCoordinate(0.0);
    // The flags are stored as the words Yes and No, not as bool, so code that tests them must
    // compare with exactly these spellings.
    SetUseFlag(StringC("Yes"));
    SetOutOfLimit(StringC("No"));
    SetDeltaDFromPlane(0.0);
}

void ApplSettingsAccessorC::SetDefaultValues()
{
    SetTaskName(StringC());
    SetStationX(0.0);
    SetStationY(0.0);
    SetStationZ(0.0);
    SetPlaneId(StringC());
    SetDeltaDLimit(0.0);
    // A plane of three points, and a surface, have no statistics: the figures are undefined until a plane gives them.
    SetDeltaDMax(UTL::UNDEFINED);
    SetStdDev(UTL::UNDEFINED);
    // Zero is a true count, unlike the two figures above, where 0.0 would read as a perfect fit.
    SetNoOfPoints(0);
    SetOriginPntId(StringC());
    SetOriginX(0.0);
    SetOriginY(0.0);
    SetOriginZ(0.0);
    SetOffsetPntRef({});
    SetOffsetValue(0.0);
}

void MeasurePntsResultAccessorC::SetDefaultValues()
{
    SetDeltaDFromPlane(0.0);
    SetDeltaHtFromPlane(0.0);
    SetXCoordinate(0.0);
    SetYCoordinate(0.0);
    SetZCoordinate(0.0);
}

void ScanningInfoAccessorC::SetDefaultValues()
{
    // The pointers in a braced list must all have the same type, so a field of another type needs
    // a loop or a setter of its own.
    for (const auto* poField : {&GridHzX, &GridUpZ, &SpacingDistHz, &SpacingDistV, &SpacingDistRange, &Perimeter1X,
                                &Perimeter1Y, &Perimeter1Z, &Perimeter1E, &Perimeter1N, &Perimeter1H, &Perimeter2X,
                                &Perimeter2Y, &Perimeter2Z, &Perimeter2E, &Perimeter2N, &Perimeter2H})
        Write(*poField, 0.0);
    for (const auto* poField : {&SpacingHzAngle, &SpacingVAngle, &Perimeter1HzAngle, &Perimeter1VAngle,
                                &Perimeter2HzAngle, &Perimeter2VAngle})
        Write(*poField, 0.0);
}

void PolygonPerimeterPntAccessorC::SetDefaultValues()
{
    SetPerimeterPntCounter(0);
    for (const auto* poField : {&PerimeterX, &PerimeterY, &PerimeterZ, &PerimeterE, &PerimeterN, &PerimeterH})
        Write(*poField, 0.0);
    SetPerimeterHzAngle(0.0);
    SetPerimeterVAngle(0.0);
}

void ScanningPntsResultAccessorC::SetDefaultValues()
{
    SetCounter(0);
    for (const auto* poField : {&DeltaDFromPlane, &DeltaHtFromPlane, &XCoordinate, &YCoordinate, &ZCoordinate})
        Write(*poField, 0.0);
}

} // namespace REP
