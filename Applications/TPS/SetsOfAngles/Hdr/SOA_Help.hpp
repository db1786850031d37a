#pragma once

namespace SOA {

/// The sections of the guide that the help key opens on each screen.
enum HelpT {
    HELP_PointsSelection = 408,
    HELP_Configuration = 409,
    HELP_Tolerances = 410,
    HELP_StoredPointLists = 411,
    HELP_PointListGeneral = 412,
    HELP_PointListPoints = 413,
    HELP_LearnTargets = 414,
    HELP_DisplayMask = 415,
    HELP_NumberOfSets = 416,
    HELP_Survey = 417,
    HELP_Results = 418,
    HELP_SetResults = 419,
    HELP_TargetResults = 420,
    HELP_Map = 421,
    HELP_MonitoringTimer = 422,
    HELP_ComputePoints = 543,
    HELP_Log = 605,
};

} // namespace SOA
