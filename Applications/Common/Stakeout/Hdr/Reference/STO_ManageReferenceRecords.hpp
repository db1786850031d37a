/*
 * Defines the records that keep how a reference line or arc was built: the method, and the points
 * and values given for it. Which of the other fields count depends on the method.
 */
#pragma once

#include "ODM_Accessor.hpp"
#include "ODM_Point.hpp"

namespace STO {

// Stored as a `UInt8`, so existing numbers must not shift. A number needs the kind of reference
// beside it: 1 is two points for a line, but three points for an arc.
enum LineMethodT { RLM_Invalid, RLM_TwoPoints, RLM_AzimuthGrade, RLM_AzimuthDHeight };
enum ArcMethodT { RAM_Invalid, RAM_ThreePoints, RAM_Radius };

/// On a reference line: how it was defined.
class ManageReferenceLinesAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;

    ODM_TABLE("ReferenceLines");
    ODM_FIELD(UInt8, MethodLines, "_MethodLines");
    ODM_FIELD(Point, StartPt, "_StartPt");
    ODM_FIELD(Point, EndPt, "_EndPt");
    ODM_FIELD(Double, Azimuth, "_Azimuth");
    ODM_FIELD(Double, HDistGrid, "_HDistGrid");
    /// A zenith angle.
    ODM_FIELD(Double, Grade, "_Grade");
    ODM_FIELD(Double, DHeight, "_DHeight");
    ODM_FIELD(Double, ElevAngle, "_ElevAngle");

    void SetDefaultValues() override
    {
        SetMethodLines(RLM_Invalid);
        SetStartPt({});
        SetEndPt({});
        // Zero is only filler while the method is `RLM_Invalid`: read as a zenith angle, a `Grade`
        // of 0 would point straight up, not level.
        for (const auto& oField : {Azimuth, HDistGrid, Grade, DHeight, ElevAngle})
            Write(oField, 0.0);
    }
};

/// On a reference arc: how it was defined. Its ends and its radius are in its geometry.
class ManageReferenceArcsAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;

    ODM_TABLE("ReferenceArcs");
    ODM_FIELD(UInt8, MethodArcs, "_MethodArcs");
    ODM_FIELD(Point, SecondPt, "_SecondPt");
    ODM_FIELD(UInt8, SecondPtCS, "_SecondPtCS");
    ODM_FIELD(UInt8, SecondPtGS, "_SecondPtGS");
    ODM_FIELD(UInt8, SecondPtHK, "_SecondPtHK");
    ODM_FIELD(Double, SecondPtX, "_SecondPtX");
    ODM_FIELD(Double, SecondPtY, "_SecondPtY");
    ODM_FIELD(Double, SecondPtZ, "_SecondPtZ");

    void SetDefaultValues() override { SetMethodArcs(RAM_Invalid); }

    // Splits the position over six fields, since the coordinates can be read only with their
    // system, datum and height kind. `SecondPt` is set separately.
    void SetSecondPtCoord(const SDI::PositionC& oPosition)
    {
        SetSecondPtCS(oPosition.eSystem);
        SetSecondPtGS(oPosition.eDatum);
        SetSecondPtHK(oPosition.eHeightKind);
        SetSecondPtX(oPosition.GetX());
        SetSecondPtY(oPosition.GetY());
        SetSecondPtZ(oPosition.GetZ());
    }
};

} // namespace STO
