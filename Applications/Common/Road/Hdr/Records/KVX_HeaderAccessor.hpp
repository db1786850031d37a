#pragma once

#include "Records/KVX_RoadAccessor.hpp"

namespace KVX {

/// The jobs that a run of the application used. It hangs on the application record.
class DbHeaderAccessorBaseC : public DbRoadAccessorC {
public:
    using DbRoadAccessorC::DbRoadAccessorC;

    ODM_TABLE("RoadHeaderBase");
    void SetDefaultValues() override;

    ODM_FIELD(Text, DTM_JobName, "_DTM_JobName");
    ODM_FIELD(Text, ProjectName, "_ProjectName");
    ODM_FIELD(Text, RoadJobName, "_RoadJobName");
    ODM_FIELD(Text, TunnelJobName, "_TunnelJobName");
    ODM_FIELD(Text, RailJobName, "_RailJobName");
    ODM_FIELD(Text, CtrlJobName, "_CtrlJobName");
};

/// Adds the method and the layer. Each method's header record extends it.
class DbHeaderAccessorC : public DbHeaderAccessorBaseC {
public:
    using DbHeaderAccessorBaseC::DbHeaderAccessorBaseC;

    ODM_TABLE("KVXHeader");
    void SetDefaultValues() override;

    ODM_FIELD(NarrowText, TaskType, "_TaskType");
    ODM_FIELD(Text, LayerName, "_LayerName");
};

} // namespace KVX
