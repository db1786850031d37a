/*
 * Fills the slope header and points records with sample values over their base defaults, and
 * switches off the design point's coordinates and heights for points.
 */
#include "Records/KVX_SlopeAccessor.hpp"

namespace KVX {

void DbSlopeHeaderAccessorC::SetDefaultValues()
{
    DbHeaderAccessorC::SetDefaultValues();
    SetSecondLineName("2ndStringline");
    SetHingeName("MyHingeStringline");
    SetSlopeTask("MySlope");
}

void DbSlopePointsAccessorC::SetDefaultValues()
{
    DbPointsAccessorC::SetDefaultValues();
    SetSecondLineName("2ndStringLine");
    SetCurrentRatio(SAMPLE_FLOW_RATIO);
    SetHingeName("MyHingeStringline");
    SetSlopeTask("MySlope");
    // Written with floating-point operands to give 0.5; integers would divide to 0.
    SetSlopeRatio(1.0 / 2.0);
    SetTravelerHeights(1.0);
    SetDefHngAbsHgt(SAMPLE_HEIGHT);
    SetSlpMan("Design");
    SetSlopeType(1);
    WriteEach(1.234, DefHngAbsOff, DefHngRelHgt);
    WriteEach(SAMPLE_LENGTH, HDiff2ndLine, HDiffSlope, HingeHDiff, HingeOffset, OffsetSlope, SlopeDist2Hinge,
              SquareOffset, Offset2ndLine);
}

DbRoadAccessorC::FieldUseT DbSlopePointsAccessorC::GetFieldUse(std::string_view strField) const
{
    // The base defaults name these four fields as well; as FU_Off they are turned down by
    // AcceptsWrite without failing its VERIFY.
    const bool bDesignPoint = strField == DesignPtEasting.szName || strField == DesPtNorthing.szName ||
                              strField == DesPtOrtHeight.szName || strField == DesPtEllHeight.szName;
    return bDesignPoint ? FU_Off : FU_Used;
}

} // namespace KVX
