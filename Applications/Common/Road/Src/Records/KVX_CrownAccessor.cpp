/*
 * Fills the crown header and points records with sample values; both classes let their base fill
 * the shared fields first, then add their own.
 */
#include "Records/KVX_CrownAccessor.hpp"

namespace KVX {

void DbCrownHeaderAccessorC::SetDefaultValues()
{
    DbHeaderAccessorC::SetDefaultValues();
    SetLStrlineName("MyLeftStringline");
    SetRStrlineName("MyRightStringline");
    SetMStrlineName("MyMiddleStringline");
    SetCrownTask("MyCrown");
}

void DbCrownPointsAccessorC::SetDefaultValues()
{
    DbPointsAccessorC::SetDefaultValues();
    SetActXSlope("Left");
    SetLStrlineName("MyLeftStringline");
    SetRStrlineName("MyRightStringline");
    SetMStrlineName("MyMiddleStringline");
    // Slopes take the sample grade, while height differences, offsets and widths all share the
    // sample length.
    WriteEach(SAMPLE_GRADE, ActXSlopeRatio, LXSlopeRatio, RXSlopeRatio);
    WriteEach(SAMPLE_LENGTH, HDiffLStrline, HDiffRStrline, HDiffMStrline, HeightDiffCrown, LXSlopeHDiff, LXSlopeWidth,
              RXSlopeHDiff, RXSlopeWidth, OffsetLStrline, OffsetRStrline, OffsetMStrline);
}

} // namespace KVX
