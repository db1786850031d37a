/*
 * Fills the layer header and points records with sample values over their base defaults, and
 * switches off one inherited points field.
 */
#include "Records/KVX_LayerAccessor.hpp"

namespace KVX {

void DbLayerHeaderAccessorC::SetDefaultValues()
{
    DbHeaderAccessorC::SetDefaultValues();
    SetLayerTask("LayerTask");
    SetLStrlineName("MyLeftStringline");
    SetRStrlineName("MyRightStringline");
}

void DbLayerPointsAccessorC::SetDefaultValues()
{
    DbPointsAccessorC::SetDefaultValues();
    SetLStrlineName("MyLeftStringline");
    SetRStrlineName("MyRightStringline");
    SetXSlopeRatio(SAMPLE_GRADE);
    WriteEach(SAMPLE_LENGTH, HDiffLStrline, HDiffRStrline, LayerHeightDiff, OffsetFromLayer, OffsetLStrline,
              OffsetRStrline, SquareOffset);
}

DbRoadAccessorC::FieldUseT DbLayerPointsAccessorC::GetFieldUse(std::string_view strField) const
{
    // With FU_Off, AcceptsWrite quietly answers false for the chainage increment; every other
    // field stays in use.
    return strField == ChainageInc.szName ? FU_Off : FU_Used;
}

} // namespace KVX
