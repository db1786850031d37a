/*
 * Fills the DTM header and points records with sample values on top of their base defaults, and
 * says which inherited fields such a record does not use.
 */
#include "Records/KVX_DTMPointsAccessor.hpp"

namespace KVX {

void DbDTMHeaderAccessorC::SetDefaultValues()
{
    DbHeaderAccessorC::SetDefaultValues();
    SetDTMJobName("MyDTMJob");
    SetDTMTask("DTMTask");
}

DbRoadAccessorC::FieldUseT DbDTMHeaderAccessorC::GetFieldUse(std::string_view strField) const
{
    // AcceptsWrite answers false for an FU_Off field without failing its VERIFY.
    return strField == RoadJobName.szName ? FU_Off : FU_Used;
}

void DbDTMPointsAccessorC::SetDefaultValues()
{
    DbPointsAccessorC::SetDefaultValues();
    SetDTMHeight(SAMPLE_HEIGHT);
    SetDTMHeightDiff(SAMPLE_LENGTH);
    SetDTMName("MyDTM");
    SetFlowDirection(SAMPLE_DIRECTION);
    SetFlowRatio(SAMPLE_FLOW_RATIO);
}

DbRoadAccessorC::FieldUseT DbDTMPointsAccessorC::GetFieldUse(std::string_view strField) const
{
    return IsAlignmentField(strField) ? FU_Forbidden : FU_Used;
}

} // namespace KVX
