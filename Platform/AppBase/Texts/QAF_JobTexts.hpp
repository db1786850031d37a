/*
 * Holds the texts for listing, opening, copying and deleting jobs and for describing a job's
 * coordinate system. Some carry a number under UTL::TextC::PLATFORM besides their English words,
 * the others have the words alone. Several messages quote a key or build on another text, so such
 * wordings have to change together.
 */
#pragma once

#include "QAF_Texts.hpp"

namespace QAF {

constexpr UTL::TextC T_JOBS{"Jobs"};
constexpr UTL::TextC T_SURVEY_JOBS{"Jobs (%s)"};
constexpr UTL::TextC T_DTM_JOBS{"DTM jobs (%s)"};
constexpr UTL::TextC T_ROAD_JOBS{"Road jobs (%s)"};
constexpr UTL::TextC T_RAIL_JOBS{"Rail jobs (%s)"};
constexpr UTL::TextC T_TUNNEL_JOBS{"Tunnel jobs (%s)"};
constexpr UTL::TextC T_NEW_JOB{"New job"};
constexpr UTL::TextC T_EDIT_JOB{UTL::TextC::PLATFORM, 8697, "Edit job"};
constexpr UTL::TextC T_DTM_SURFACES{"DTM surfaces"};

constexpr UTL::TextC P_MEAS_JOB{"Measurement job"};
constexpr UTL::TextC P_DATA_JOB{UTL::TextC::PLATFORM, 5086, "Data job"};
constexpr UTL::TextC P_DTM_JOB{"DTM job"};
constexpr UTL::TextC P_ROAD_JOB{"Road job"};
constexpr UTL::TextC P_RAIL_JOB{"Rail job"};
constexpr UTL::TextC P_TUNNEL_JOB{"Tunnel job"};
constexpr UTL::TextC P_DESCRIPTION_2{"Description, line 2"};

constexpr UTL::TextC V_DEFAULT_JOB{"Default"};
constexpr UTL::TextC M_JOB_NOT_OPENED{"The job %s cannot be opened."};
constexpr UTL::TextC L_UNREADABLE_JOB{"%s (cannot be opened)"};
constexpr UTL::TextC L_DAMAGED_JOB{"%s (damaged)"};
// The first placeholder fills a line of its own and must name the job that "Its file" refers to,
// as a filled M_JOB_NOT_OPENED does; the second is the job that receives the new points.
constexpr UTL::TextC M_MEAS_JOB_UNREADABLE{"%s\nIts file stays on the device, marked in the list of jobs. Until you "
                                           "choose a job there, new points go into %s."};
// Takes the job and then the kind of damage. The words "Copy out" are those of K_COPY_OUT, by
// which the user finds the key.
constexpr UTL::TextC M_JOB_DAMAGED{
    "The job %s is damaged (%s). It is open for reading only: Copy out in the list of jobs makes a new job of what can "
    "still be read."};
constexpr UTL::TextC K_COPY_OUT{"Copy out"};
// The leading space belongs to the suffix: "Site" becomes "Site copy".
constexpr UTL::TextC V_COPY_SUFFIX{" copy"};
// Takes the count, the source and the new job: 120, "Site" and "Site copy" give "120 rows of Site
// were copied into the new job Site copy."
constexpr UTL::TextC M_COPIED_OUT{"%d rows of %s were copied into the new job %s."};
constexpr UTL::TextC M_MEAS_JOB_IN_USE{"This is the measurement job. Choose another one before deleting it."};
constexpr UTL::TextC M_ASK_DELETE_JOB{UTL::TextC::PLATFORM, 6563, "Delete the job \"%s\" with all its data?"};
constexpr UTL::TextC M_ASK_DELETE_JOB_AND_FILES{
    UTL::TextC::PLATFORM, 6564, "Delete the job \"%s\" with all its data, and the files in its folder %s?"};
constexpr UTL::TextC M_NO_JOB_ON_DEVICE{"There is no job on this device. Create one, or go to another device."};

// In UTM the zone fixes the central meridian at 6 × zone - 183 degrees, so zone 32 has 9° east,
// and the hemisphere fixes the false northing: 0 m in the north, 10,000,000 m in the south. A
// transverse Mercator system of one's own needs these values given.
constexpr UTL::TextC P_UTM_ZONE{"Zone"};
constexpr UTL::TextC P_HEMISPHERE{"Hemisphere"};
constexpr UTL::TextC P_CENTRAL_MERIDIAN{"Central meridian"};
constexpr UTL::TextC P_ORIGIN_LATITUDE{"Latitude of origin"};
constexpr UTL::TextC P_PROJECTION_SCALE{"Scale factor"};
constexpr UTL::TextC P_FALSE_EASTING{"False easting"};
constexpr UTL::TextC P_FALSE_NORTHING{"False northing"};
constexpr UTL::TextC V_LOCAL_GRID{"Local grid"};
constexpr UTL::TextC V_UTM{"UTM"};
constexpr UTL::TextC V_TRANSVERSE_MERCATOR{"Transverse Mercator"};
constexpr UTL::TextC V_NORTHERN{"North"};
constexpr UTL::TextC V_SOUTHERN{"South"};
constexpr UTL::TextC M_ASK_CHANGE_SYSTEM{
    "The grid coordinates of the GNSS points in this job will change. Use the new coordinate system?"};

} // namespace QAF
