/*
 * Describes each application that the host can start, as rows that LoaderC searches and the home
 * menu lists. A row gives the number, the sensors it serves, the title, the menu group, the
 * picture and the libraries, then optionally the library with the start function and the ids of
 * its controllers. LoaderC offers a row only while its sensor is active and all its libraries are
 * on disk. On a start it opens the libraries in the order listed here, then calls the function
 * named "Start" plus the number.
 */
#include "HOST_ApplicationTable.hpp"

#include "HOST_Texts.hpp"

namespace HOST {

// A number may stand in two rows if they serve different sensors: 10011 opens Tavorin for the
// total station and Tavoric for GNSS. Without a start library the last one listed is taken, so
// 12301 looks for Start12301 in Astoval. 10005 has to name Palmvir, because its start function is
// not sought in Palmviro, the last of its three. Controller ids count only while their row is
// available: 3001 opens Jorvanel with the total station active, and nothing here with GNSS. Within
// a menu group, applications appear in the order of these rows.
ApplicationTableT GetProductTable()
{
    // clang-format off
    return {
        {12301, BOTH_SENSORS, T_KEY_IN,         MG_Job,      RSC::PIC_KeyIn,                  {"Palmvir", "Astoval"}},
        {12302, BOTH_SENSORS, T_KEY_IN_POLYLINE, MG_Job,     RSC::PIC_KeyInPolyline,          {"Palmvir", "Astoval"}},

        {12100, TPS_ONLY,     T_CROSS_SECTIONS, MG_Survey,   RSC::PIC_CrossSection,          {"Mirrodan"}},
        {10090, TPS_ONLY,     T_SETS_OF_ANGLES, MG_Survey,   RSC::PIC_SetsOfAngles,          {"Orvensk"}},
        {10160, TPS_ONLY,     T_HIDDEN_POINT,   MG_Survey,   RSC::PIC_HiddenPoint,           {"Ulmerak"}},
        {10140, TPS_ONLY,     T_MACHINE_GUIDANCE, MG_Survey, RSC::PIC_MachineGuidance,       {"Pellock"}},
        {10142, TPS_ONLY,     T_GNSS_AND_TPS,   MG_Survey,   RSC::PIC_CombinedOperation,     {"Zephkor"}},
        {10011, TPS_ONLY,     T_MEASURE_TO_LINE, MG_Survey,  RSC::PIC_RefLineMeasure,        {"Tavorin"}, "Tavorin"},
        {10011, GNSS_ONLY,    T_MEASURE_TO_LINE, MG_Survey,  RSC::PIC_RefLineMeasure,        {"Tavoric"}, "Tavoric"},
        {10012, TPS_ONLY,     T_STAKE_TO_LINE,  MG_Stakeout, RSC::PIC_RefLineStake,          {"Tavorin"}, "Tavorin"},
        {10012, GNSS_ONLY,    T_STAKE_TO_LINE,  MG_Stakeout, RSC::PIC_RefLineStake,          {"Tavoric"}, "Tavoric"},
        {10035, TPS_ONLY,     T_REFERENCE_PLANE, MG_Survey,  RSC::PIC_RefPlane,              {"Jorvanel"}, "Jorvanel", {3001}},
        {10035, GNSS_ONLY,    T_REFERENCE_PLANE, MG_Survey,  RSC::PIC_RefPlane,              {"Jorvanec"}},
        {16002, BOTH_SENSORS, T_VOLUMES,        MG_Survey,   RSC::PIC_Volumes,               {"Glemdar"}},
        {10120, BOTH_SENSORS, T_ALIGNMENT_EDITOR, MG_Job,    RSC::PIC_AlignmentEditor,       {"Fiorant"}},

        {10005, BOTH_SENSORS, T_STAKE_POINTS,   MG_Stakeout, RSC::PIC_StakePoints,           {"Palmvir", "Palmvira", "Palmviro"}, "Palmvir", {1001, 1002}},
        {10006, BOTH_SENSORS, T_STAKE_DTM,      MG_Stakeout, RSC::PIC_StakeTerrain,          {"Palmvir", "Palmvira", "Palmviro"}, "Palmvir"},
        {10007, BOTH_SENSORS, T_POINTS_AND_DTM, MG_Stakeout, RSC::PIC_StakeTerrainAndPoints, {"Palmvir", "Palmvira", "Palmviro"}, "Palmvir"},
        {10051, TPS_ONLY,     T_STAKE_ROAD,     MG_Stakeout, RSC::PIC_RoadStake,             {"Perrovin"}},
        {10051, GNSS_ONLY,    T_STAKE_ROAD,     MG_Stakeout, RSC::PIC_RoadStake,             {"Wenlocar"}},
        {10052, TPS_ONLY,     T_CHECK_ROAD,     MG_Stakeout, RSC::PIC_RoadCheck,             {"Perrovin"}},
        {10052, GNSS_ONLY,    T_CHECK_ROAD,     MG_Stakeout, RSC::PIC_RoadCheck,             {"Wenlocar"}},
        {10053, TPS_ONLY,     T_STAKE_RAIL,     MG_Stakeout, RSC::PIC_RailStake,             {"Selvanic", "Rennaval"}},
        {10053, GNSS_ONLY,    T_STAKE_RAIL,     MG_Stakeout, RSC::PIC_RailStake,             {"Duravel", "Rennavor"}},
        {10054, TPS_ONLY,     T_CHECK_RAIL,     MG_Stakeout, RSC::PIC_RailCheck,             {"Selvanic", "Rennaval"}},
        {10054, GNSS_ONLY,    T_CHECK_RAIL,     MG_Stakeout, RSC::PIC_RailCheck,             {"Duravel", "Rennavor"}},
        {10055, TPS_ONLY,     T_STAKE_TUNNEL,   MG_Stakeout, RSC::PIC_TunnelStake,           {"Harnoval", "Quistral"}, "Quistral"},
        {10056, TPS_ONLY,     T_CHECK_TUNNEL,   MG_Stakeout, RSC::PIC_TunnelCheck,           {"Harnoval", "Quistral"}, "Quistral"},

        {14001, BOTH_SENSORS, T_IMPORT_ROAD,    MG_Exchange, RSC::PIC_ImportRoad,            {"Belmoric"}},
        {14002, BOTH_SENSORS, T_IMPORT_DTM,     MG_Exchange, RSC::PIC_ImportTerrain,         {"Keldros"}},
        {14003, BOTH_SENSORS, T_IMPORT_LANDXML, MG_Exchange, RSC::PIC_ImportXml,             {"Cassimel"}},
        {14052, BOTH_SENSORS, T_EXPORT_LANDXML, MG_Exchange, RSC::PIC_ExportXml,             {"Cassimor"}},
        {14055, BOTH_SENSORS, T_EXPORT_ASCII,   MG_Exchange, RSC::PIC_ExportAscii,           {"Noctaris"}},
        {14056, BOTH_SENSORS, T_EXPORT_CUSTOM,  MG_Exchange, RSC::PIC_ExportStyleSheet,      {"Cassimor"}},
    };
    // clang-format on
}

} // namespace HOST
