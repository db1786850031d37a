/*
 * Supplies the sample job names, task type and layer name that the task-specific header records
 * start from before they add their own fields.
 */
#include "Records/KVX_HeaderAccessor.hpp"

namespace KVX {

void DbHeaderAccessorBaseC::SetDefaultValues()
{
    SetDTM_JobName("MyDTMJob");
    SetProjectName("MyProject");
    SetRoadJobName("MyRoadJob");
    SetTunnelJobName("MyTunnelJob");
    SetRailJobName("MyRailJob");
    SetCtrlJobName("MyCtrlJob");
}

void DbHeaderAccessorC::SetDefaultValues()
{
    DbHeaderAccessorBaseC::SetDefaultValues();
    SetTaskType("Stake Centerline");
    SetLayerName("MyLayer");
}

} // namespace KVX
