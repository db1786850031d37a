/*
 * Fills the cross slope header and points records with sample values, running the base defaults
 * first in both cases.
 */
#include "Records/KVX_XSlopeAccessor.hpp"

namespace KVX {

void DbXSlopeHeaderAccessorC::SetDefaultValues()
{
    DbHeaderAccessorC::SetDefaultValues();
    SetLStrlineName("MyLeftStringline");
    SetRStrlineName("MyRightStringline");
    SetXSlopeTask("MyXSlope");
}

void DbXSlopePointsAccessorC::SetDefaultValues()
{
    DbPointsAccessorC::SetDefaultValues();
    SetRefStrlineName("MyStringline");
    SetXSlopeTask("MyXSlope");
    SetXSlopeRatio(SAMPLE_GRADE);
    // The width has its own value and is therefore absent from the fields that share SAMPLE_LENGTH
    // below.
    SetXSlopeWidth(3.5);
    SetLStrlineName("MyLeftStringline");
    SetRtStrlineName("MyRightStringline");
    WriteEach(SAMPLE_LENGTH, HDiffRefStrline, HDiffRStrline, HDiffLStrline, HDiffXSlope, OffsetXSlope, OffsetLStrline,
              OffsetRStrline, SquareOffset);
}

} // namespace KVX
