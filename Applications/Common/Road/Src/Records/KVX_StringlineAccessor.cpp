/*
 * Fills the stringline header and points records with sample values, after the base classes have
 * set the fields that all such records share.
 */
#include "Records/KVX_StringlineAccessor.hpp"

namespace KVX {

void DbStringlineHeaderAccessorC::SetDefaultValues()
{
    DbHeaderAccessorC::SetDefaultValues();
    SetStringlineName("MyStringline");
    SetStringlineTask("MyStringline");
}

void DbStringlinePointsAccessorC::SetDefaultValues()
{
    DbPointsAccessorC::SetDefaultValues();
    WriteEach(SAMPLE_LENGTH, HDiffStrline, OffsetStrline);
    SetStrlineName("MyStringline");
}

} // namespace KVX
