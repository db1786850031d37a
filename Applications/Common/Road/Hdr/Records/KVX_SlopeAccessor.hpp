/*
 * Maps the header and the points of slope work to stored fields. The header names the second line,
 * the hinge and the task; a point repeats all three, so it can be understood without its header.
 * Values pass through the checks of DbRoadAccessorC, where the point record's GetFieldUse decides
 * which fields take part.
 */
#pragma once

#include "Records/KVX_HeaderAccessor.hpp"
#include "Records/KVX_PointsAccessor.hpp"

namespace KVX {

/// The lines of the slope that was worked on.
class DbSlopeHeaderAccessorC : public DbHeaderAccessorC {
public:
    using DbHeaderAccessorC::DbHeaderAccessorC;

    ODM_TABLE("KVXSlopeHeader");
    void SetDefaultValues() override;

    // A C++ name cannot start with a digit, so the member spells out what the stored name writes
    // as 2nd.
    ODM_FIELD(Text, SecondLineName, "_2ndLineName");
    ODM_FIELD(Text, HingeName, "_HingeName");
    ODM_FIELD(Text, SlopeTask, "_SlopeTask");
};

/// A stored point against a slope. It holds no design point, since that moves with the pole.
class DbSlopePointsAccessorC : public DbPointsAccessorC {
public:
    using DbPointsAccessorC::DbPointsAccessorC;

    ODM_TABLE("KVXSlopePoints");
    void SetDefaultValues() override;

    ODM_FIELD(Text, SecondLineName, "_2ndLineName");
    ODM_FIELD(Angle, CurrentRatio, "_CurrentRatio");
    ODM_FIELD(Length, HDiff2ndLine, "_HDiff2ndLine");
    ODM_FIELD(Length, HDiffSlope, "_HDiffSlope");
    ODM_FIELD(Length, HingeHDiff, "_HingeHDiff");
    ODM_FIELD(Text, HingeName, "_HingeName");
    ODM_FIELD(Length, HingeOffset, "_HingeOffset");
    ODM_FIELD(Length, OffsetSlope, "_OffsetSlope");
    ODM_FIELD(Length, SlopeDist2Hinge, "_SlopeDist2Hinge");
    ODM_FIELD(Text, SlopeTask, "_SlopeTask");
    ODM_FIELD(Angle, SlopeRatio, "_SlopeRatio");
    ODM_FIELD(Length, SquareOffset, "_SquareOffset");
    ODM_FIELD(Length, TravelerHeights, "_TravelerHeights");
    ODM_FIELD(Length, Offset2ndLine, "_Offset2ndLine");
    ODM_FIELD(Length, DefHngAbsOff, "_DefHngAbsOff");
    ODM_FIELD(Length, DefHngAbsHgt, "_DefHngAbsHgt");
    ODM_FIELD(Length, DefHngRelHgt, "_DefHngRelHgt");
    ODM_FIELD(Text, SlpMan, "_SlpMan");
    ODM_FIELD(UInt8, SlopeType, "_SlopeType");
    // The stored name has no leading underscore, unlike the others here. It must match what jobs
    // hold, so keep it as it is; the task record has a RefOffset too, but stores it as _RefOffset.
    ODM_FIELD(Length, RefOffset, "dRefOffset");

protected:
    FieldUseT GetFieldUse(std::string_view strField) const override;
};

} // namespace KVX
