/*
 * Defines the texts the surface and volume application shows, and the numbers its messages appear
 * under. Most texts pair a number with an English wording, and a few have the wording alone. Where
 * a text has placeholders, callers fill them by position, so their kind and order are part of the
 * contract with the calling code. The two error tables are picked by index and must keep the order
 * of the engine's error kinds.
 */
#pragma once

#include "UTL_Text.hpp"

namespace SUV {

constexpr int APPLICATION = 16002;

// Menus
constexpr UTL::TextC TT_WELCOME{APPLICATION, 157, "Surfaces and volumes"};
constexpr UTL::TextC P_WELCOME{APPLICATION, 158, "What do you want to do?"};
constexpr UTL::TextC L_NEW_BY_MEASURING{APPLICATION, 159, "Create a surface by measuring points"};
constexpr UTL::TextC L_NEW_BY_SCANNING{APPLICATION, 176, "Create a surface by scanning"};
constexpr UTL::TextC L_NEW_FROM_JOB{APPLICATION, 160, "Create a surface from job points"};
constexpr UTL::TextC L_OPEN_SURFACE{APPLICATION, 161, "Open an existing surface"};
constexpr UTL::TextC TT_SURFACE_TASKS{APPLICATION, 165, "Surface tasks"};
// The placeholder takes the name of the surface.
constexpr UTL::TextC P_SURFACE_TASKS{APPLICATION, 171, "What next with the surface %s?"};
constexpr UTL::TextC L_MEASURE_MORE{APPLICATION, 166, "Measure more points"};
constexpr UTL::TextC L_SCAN_MORE{APPLICATION, 178, "Scan more points"};
constexpr UTL::TextC L_EDIT_SURFACE{APPLICATION, 167, "Review and edit the surface"};
constexpr UTL::TextC L_TRIANGULATE{APPLICATION, 168, "Edit the boundary and triangulate"};
constexpr UTL::TextC L_COMPUTE_VOLUME{APPLICATION, 169, "Compute the volume"};
constexpr UTL::TextC L_QUIT{APPLICATION, 170, "Quit"};
constexpr UTL::TextC M_SCAN_NEEDS_TPS{APPLICATION, 177, "Scanning needs the total station. Change the sensor first."};
constexpr UTL::TextC TT_CONFIGURATION{APPLICATION, 156, "Settings"};
constexpr UTL::TextC TT_LOG{APPLICATION, 8, "Log"};
constexpr UTL::TextC M_NO_MEMORY{APPLICATION, 82, "There is not enough memory to load the surfaces of this job."};

// Choosing a surface
constexpr UTL::TextC TT_NEW_SURFACE{APPLICATION, 174, "New surface"};
constexpr UTL::TextC TT_OPEN_SURFACE{APPLICATION, 175, "Open a surface"};
constexpr UTL::TextC P_SURFACE_NAME{APPLICATION, 10, "Surface name"};
constexpr UTL::TextC P_SURFACE_POINTS{APPLICATION, 11, "Surface points"};
constexpr UTL::TextC P_BOUNDARY_POINTS{APPLICATION, 23, "Boundary points"};
constexpr UTL::TextC P_LAST_POINT{APPLICATION, 12, "Last point added"};
constexpr UTL::TextC P_DATE{APPLICATION, 13, "Date"};
constexpr UTL::TextC P_TIME{APPLICATION, 148, "Time"};
constexpr UTL::TextC P_STATUS{APPLICATION, 162, "Status"};
constexpr UTL::TextC V_TRIANGULATED{APPLICATION, 163, "Triangulated"};
// Every stored edit of points or boundary clears the triangulation flag, so moving a single
// boundary point is enough to bring a surface back to this state.
constexpr UTL::TextC V_NOT_TRIANGULATED{APPLICATION, 164, "Needs triangulating"};
constexpr UTL::TextC K_DELETE_SURFACE{APPLICATION, 105, "Delete"};
// The promise holds because SurfaceManagerC::DeleteSurface deletes the surface's own record and
// not the points it refers to.
constexpr UTL::TextC M_ASK_DELETE_SURFACE{APPLICATION, 106, "Delete the surface %s? Its points stay in the job."};
// Shown by SurfaceC::LoadPoints if the header counts more than 500 points: 501 show it, 500 do
// not.
constexpr UTL::TextC M_READING_POINTS{APPLICATION, 102, "Reading the points of the surface..."};
// Covers both a failed read and a failed repair of what was read.
constexpr UTL::TextC M_CANNOT_LOAD{APPLICATION, 86, "The points of this surface cannot be loaded from the job."};
// The placeholder takes a list of at most five names, to which M_AND_MORE is added if there are
// more.
constexpr UTL::TextC M_POINTS_WITHOUT_POSITION{
    APPLICATION, 179,
    "These points have lost their grid position or their height: %s. Nothing is computed from them until they are "
    "mended in the job or removed from the surface."};
// The leading space is needed, because the text is joined directly to the last name: "P5" becomes
// "P5 and 2 more".
constexpr UTL::TextC M_AND_MORE{APPLICATION, 180, " and %d more"};
// Shown once the repair has been stored. The points are still in the surface, only the ring is
// gone, and loading goes on as a success.
constexpr UTL::TextC M_BOUNDARY_REPAIRED{
    APPLICATION, 155, "The stored boundary was damaged. Its points are now surface points: define the boundary again."};

// Measuring
constexpr UTL::TextC K_TO_BOUNDARY{APPLICATION, 17, "Boundary"};
constexpr UTL::TextC K_TO_SURFACE{APPLICATION, 18, "Surface"};
// Comes from the texts of the platform, not from those of this application.
constexpr UTL::TextC K_DONE{UTL::TextC::PLATFORM, 5045, "Done"};
constexpr UTL::TextC TT_MEASURE_SURFACE{APPLICATION, 19, "Measure surface points"};
constexpr UTL::TextC TT_MEASURE_BOUNDARY{APPLICATION, 20, "Measure boundary points"};
constexpr UTL::TextC M_MEASURE_SURFACE{APPLICATION, 21, "Measure the points that give the surface its shape."};
// The order matters because each new point takes its place in the ring, and the ring is what
// becomes the outline of the surface.
constexpr UTL::TextC M_MEASURE_BOUNDARY{APPLICATION, 22,
                                        "Measure the boundary points in order, going round the surface."};

// Points and boundary
constexpr UTL::TextC TT_EDIT_SURFACE{APPLICATION, 172, "Edit the surface"};
constexpr UTL::TextC TT_BOUNDARY{APPLICATION, 31, "Boundary"};
constexpr UTL::TextC TT_SUV_GENERAL_TOK{APPLICATION, 24, "General"};
constexpr UTL::TextC TT_SUV_POINTS_TOK{APPLICATION, 25, "Points"};
constexpr UTL::TextC TT_SUV_MAP_TOK{APPLICATION, 26, "Map"};
// Has a wording but no number, as have a few others below.
constexpr UTL::TextC TT_ADD_ALL{"Add all listed points"};
constexpr UTL::TextC P_SUV_POINT_ID_TOK{APPLICATION, 45, "Point ID"};
constexpr UTL::TextC P_SUV_BNDY_TOK{APPLICATION, 55, "Boundary"};
constexpr UTL::TextC P_SUV_HEIGHT_TOK{APPLICATION, 47, "Height"};
constexpr UTL::TextC P_SUV_CODE_TOK{APPLICATION, 50, "Code"};
// This and the next text are the values for the question whether a point belongs to the boundary,
// hence plain yes and no.
constexpr UTL::TextC V_BOUNDARY_POINT{APPLICATION, 56, "Yes"};
constexpr UTL::TextC V_SURFACE_POINT{APPLICATION, 57, "No"};
constexpr UTL::TextC K_ADD_ONE{APPLICATION, 73, "Add one"};
// Takes a finished text first and the number of stations second.
constexpr UTL::TextC M_STATIONS_LEFT_OUT{"%s. Stations left out: %d; add one by itself if it lies on the surface."};
// Both placeholders take formatted lengths, first the longest side, then the middle one. For sides
// of 3, 4, 5, 6 and 80 these are 80 and 5.
constexpr UTL::TextC I_LONG_SIDE{
    "The longest side, %s, is far longer than the others (half are under %s): check that every point belongs."};
constexpr UTL::TextC K_ADD_ALL{APPLICATION, 149, "Add all"};
constexpr UTL::TextC K_SWITCH_USE{APPLICATION, 33, "Boundary"};
constexpr UTL::TextC K_UP{APPLICATION, 34, "Up"};
constexpr UTL::TextC K_DOWN{APPLICATION, 35, "Down"};
constexpr UTL::TextC K_EXTRAS{APPLICATION, 107, "Extras"};
constexpr UTL::TextC K_REMOVE_ONE{APPLICATION, 150, "Remove"};
constexpr UTL::TextC K_REMOVE_ALL{APPLICATION, 151, "Remove all"};
constexpr UTL::TextC K_SUV_SURF_TOK{APPLICATION, 79, "Surface"};
constexpr UTL::TextC TT_EXTRAS{APPLICATION, 108, "Boundary extras"};
constexpr UTL::TextC L_ADD_MANY{APPLICATION, 109, "Add many points"};
constexpr UTL::TextC L_CLEAR_BOUNDARY{APPLICATION, 110, "Remove all points"};
constexpr UTL::TextC L_ORDER_BY_TIME{APPLICATION, 111, "Sort by time added"};
constexpr UTL::TextC L_ORDER_BY_DISTANCE{APPLICATION, 112, "Sort by nearest neighbour"};
constexpr UTL::TextC L_CONVEX_HULL{APPLICATION, 113, "Use the convex hull"};
constexpr UTL::TextC M_CHOOSE_MANY{APPLICATION, 90,
                                   "All points in this list will be added. Use the filter to narrow it."};
constexpr UTL::TextC M_CHOOSE_ONE{APPLICATION, 91, "Choose the point to add."};
// Takes the points done, then the total. AddSurfacePoints shows it from the second batch on, so a
// list that fits into one batch goes in without it.
constexpr UTL::TextC M_ADDING{APPLICATION, 154, "Adding points: %d of %d"};
constexpr UTL::TextC M_POINTS_ADDED{APPLICATION, 76, "%d points added"};
// A separate text for one point, because the wording above fits only other numbers.
constexpr UTL::TextC M_ONE_POINT_ADDED{"1 point added"};
constexpr UTL::TextC M_POINT_ADDED{APPLICATION, 77, "Point added"};
// Fits the case in which AddBoundaryPoints finds the point in the surface and switches its use
// instead of adding it.
constexpr UTL::TextC M_NOW_BOUNDARY_POINT{APPLICATION, 89, "The surface point is now a boundary point."};
constexpr UTL::TextC M_ALREADY_IN_SURFACE{APPLICATION, 83, "This point is in the surface already."};
// Matches the result AR_Not3D: the position lacks plan or height.
constexpr UTL::TextC M_POINT_NOT_3D{APPLICATION, 84,
                                    "This point cannot be added: a surface needs both its position and its height."};
// Matches AR_NotInGrid: the position has plan and height, but no grid coordinates can be had for
// it.
constexpr UTL::TextC M_POINT_NOT_IN_GRID{
    APPLICATION, 85, "This point cannot be added: it has no grid coordinates in the job's coordinate system."};
// Names several reasons at once, because the batch methods count skipped points without keeping
// the reason for each.
constexpr UTL::TextC M_POINTS_SKIPPED{
    APPLICATION, 87,
    "%d point(s) were not added: they are in the surface already, or lack grid coordinates or a height."};
// The two answers differ in what remains: ChangePointUse keeps the point in the surface,
// DeletePoint takes it out.
constexpr UTL::TextC M_ASK_REMOVE_BOUNDARY_POINT{
    APPLICATION, 78, "Keep this boundary point as a surface point, or remove it from the surface?"};
constexpr UTL::TextC M_ASK_REMOVE_ALL{APPLICATION, 114, "Remove all points from the surface? They stay in the job."};
// The same choice for the whole ring: SetBoundary with an empty list keeps the points,
// DeleteBoundary removes them from the surface.
constexpr UTL::TextC M_ASK_CLEAR_BOUNDARY{
    APPLICATION, 115, "Keep the boundary points as surface points, or remove them from the surface?"};
constexpr UTL::TextC M_ASK_ORDER_BY_TIME{APPLICATION, 116,
                                         "Put the boundary points in the order in which they were added?"};
constexpr UTL::TextC M_ASK_ORDER_BY_DISTANCE{
    APPLICATION, 117, "Reorder the boundary so that each point is followed by its nearest neighbour?"};
// The old ring is replaced as a whole, and its points stay as surface points unless the hull takes
// them up again. Points without a usable position do not count for the hull.
constexpr UTL::TextC M_ASK_CONVEX_HULL{APPLICATION, 118,
                                       "Replace the boundary by the convex hull, the tightest line round all points?"};
constexpr UTL::TextC M_BOUNDARY_ORDERED{APPLICATION, 96, "The boundary has been updated."};
constexpr UTL::TextC M_CANNOT_ORDER{APPLICATION, 88, "The boundary needs at least three points to be sorted."};
constexpr UTL::TextC M_BOUNDARY_TOO_SHORT{APPLICATION, 103,
                                          "A boundary needs at least three points. Add more, or remove them all."};
constexpr UTL::TextC M_BOUNDARY_CROSSES{APPLICATION, 95, "The boundary crosses itself. Put its points in order."};
// Goes with the number of nodes that the triangulation rejected, LeftOutC::nRejected.
constexpr UTL::TextC M_POINTS_REJECTED{APPLICATION, 93, "%d point(s) lie on top of others and were left out."};
// Goes with LeftOutC::nOutside, the nodes dropped when the boundary was inserted. It is counted
// apart from the rejected points.
constexpr UTL::TextC M_POINTS_OUTSIDE{APPLICATION, 94, "%d point(s) lie outside the boundary and were left out."};

// Results of a triangulation
constexpr UTL::TextC TT_RESULTS{APPLICATION, 32, "Triangulation results"};
constexpr UTL::TextC TT_SUV_SUMMARY_TOK{APPLICATION, 28, "Summary"};
constexpr UTL::TextC TT_SUV_DETAILS_TOK{APPLICATION, 29, "Details"};
constexpr UTL::TextC P_AREA{APPLICATION, 38, "Area"};
constexpr UTL::TextC P_TRIANGLES{APPLICATION, 39, "Triangles"};
constexpr UTL::TextC P_POINTS_USED{APPLICATION, 40, "Points used"};
constexpr UTL::TextC P_LOWEST{APPLICATION, 41, "Lowest height"};
constexpr UTL::TextC P_HIGHEST{APPLICATION, 42, "Highest height"};
constexpr UTL::TextC P_LONGEST_SIDE{APPLICATION, 43, "Longest side"};
constexpr UTL::TextC P_AREA_3D{APPLICATION, 44, "3D area"};
constexpr UTL::TextC K_STORE_DTM{APPLICATION, 49, "Store DTM"};
constexpr UTL::TextC K_STORE_DXF{APPLICATION, 147, "Store DXF"};
constexpr UTL::TextC TT_STORE_DTM{APPLICATION, 101, "Store as a terrain model"};
constexpr UTL::TextC P_DTM_JOB{APPLICATION, 97, "DTM job"};
constexpr UTL::TextC M_DTM_SAVED{"DTM saved"};
constexpr UTL::TextC M_DTM_NOT_SAVED{"Error saving DTM"};
constexpr UTL::TextC TT_STORE_DXF{APPLICATION, 119, "Store as a DXF file"};
constexpr UTL::TextC P_JOB{APPLICATION, 120, "Job"};
constexpr UTL::TextC P_DEVICE{APPLICATION, 173, "Device"};
constexpr UTL::TextC P_FILE_NAME{APPLICATION, 122, "File name"};
// Takes the name of the surface first and the place it was written to second.
constexpr UTL::TextC M_DXF_SAVED{APPLICATION, 124, "The surface %s has been written to %s."};
constexpr UTL::TextC M_DXF_NOT_SAVED{APPLICATION, 125,
                                     "The file %s could not be written. Check that the device is there and has room."};

// Volumes
constexpr UTL::TextC TT_COMPUTE_VOLUME{APPLICATION, 62, "Compute the volume"};
constexpr UTL::TextC P_METHOD{APPLICATION, 58, "Method"};
// VolumeC::Store writes the method's name into the volume record, so a new wording of these three
// methods also changes what later records contain.
constexpr UTL::TextC L_STOCKPILE{APPLICATION, 63, "Stockpile"};
constexpr UTL::TextC L_TO_ELEVATION{APPLICATION, 64, "Surface to height"};
// Computed exactly like the method above, from the reference height; the record additionally gets
// the ID of the point.
constexpr UTL::TextC L_TO_POINT{APPLICATION, 65, "Surface to point"};
constexpr UTL::TextC P_TO_ELEVATION{APPLICATION, 61, "To elevation"};
// With the lowest height of the surface as the reference nothing lies below it, so the cut is zero
// and the whole volume is fill.
constexpr UTL::TextC K_LOWEST{APPLICATION, 104, "Lowest"};
constexpr UTL::TextC M_NO_ELEVATION{APPLICATION, 152, "Enter the elevation to which the volume is computed."};
constexpr UTL::TextC M_NO_REFERENCE_POINT{"Choose a point that has a height."};
// Takes the point first and the limit second. The plus-minus sign is not ASCII, so the encoding of
// the file matters.
constexpr UTL::TextC M_REFERENCE_TOO_HIGH{
    "The height of %s lies beyond ±%s, where a volume is not computed to the millimetre. Choose another point."};
constexpr UTL::TextC TT_VOLUME_RESULTS{APPLICATION, 66, "Volume results"};
constexpr UTL::TextC P_FROM_SURFACE{APPLICATION, 70, "From surface"};
constexpr UTL::TextC P_VOLUME{APPLICATION, 74, "Volume"};
// Below and above refer to the reference height: VolumeC::Compute takes the cut from the part
// below it and the fill from the part above.
constexpr UTL::TextC P_CUT{APPLICATION, 68, "Cut (below)"};
constexpr UTL::TextC P_FILL{APPLICATION, 69, "Fill (above)"};
// Has no value for a surface without plan area, since the volume is divided by that area.
constexpr UTL::TextC P_THICKNESS{APPLICATION, 71, "Average thickness"};
constexpr UTL::TextC P_PERIMETER{APPLICATION, 75, "Perimeter"};

// Errors of the engine, in the order of their kinds
constexpr UTL::TextC M_ENGINE_ERROR{APPLICATION, 92, "%s (error %d)"};
// Entry n belongs to the kind EK_CrossesConstraint + n, so kind EK_CrossesConstraint + 2 shows the
// third text. A text inserted in the middle would shift all later ones to the wrong error.
constexpr UTL::TextC M_LOGICAL_ERRORS[] = {
    {APPLICATION, 126, "The boundary crosses itself."},
    {APPLICATION, 127, "This kind of triangulation cannot take a boundary."},
    {APPLICATION, 128, "Two neighbouring boundary points lie on top of each other, or one is not part of the surface."},
    {APPLICATION, 129, "A boundary line needs two different points."},
    {APPLICATION, 130, "The terrain model was not found in the job."},
    {APPLICATION, 131, "The terrain model in the job cannot be overwritten."},
    {APPLICATION, 132, "The triangulation cannot be copied."},
    {APPLICATION, 133, "A point cannot be added to an empty triangulation."},
    {APPLICATION, 134, "A point lies outside the triangulation."},
    {APPLICATION, 135, "A surface needs at least three points that do not lie on one line."},
    {APPLICATION, 136, "A coordinate or the reference height is out of range."},
    {APPLICATION, 137, "This method is not available."},
    {APPLICATION, 138, "The place lies outside the surface."},
    {APPLICATION, 139, "The surface is not wholly inside the reference surface."},
};
// Counted from EK_Degenerate in the same way. With seven entries, EK_Degenerate + 6 is the last
// kind that has a text.
constexpr UTL::TextC M_RUNTIME_ERRORS[] = {
    {APPLICATION, 140, "A triangle has no area."},
    {APPLICATION, 141, "The triangulation failed."},
    {APPLICATION, 142, "This is not a terrain model."},
    {APPLICATION, 143, "The terrain model has a hole."},
    {APPLICATION, 144, "The triangulation holds an invalid line or triangle."},
    {APPLICATION, 145, "The job could not be read."},
    {APPLICATION, 146, "The job could not be written."},
};

/// The numbers that messages are shown under.
enum MessageT {
    // The values are written out one by one, so adding or removing an entry does not renumber the
    // others. The sequence has gaps, at 6402 for example.
    MSG_NoMemory = 6401,
    // Shared by all errors of the engine; the error kind in the text tells them apart.
    MSG_EngineError = 6403,
    MSG_PointNot3D = 6404,
    MSG_AlreadyInSurface = 6405,
    MSG_PointNotInGrid = 6406,
    MSG_CannotLoad = 6407,
    MSG_PointsSkipped = 6408,
    MSG_AskOrderByTime = 6409,
    MSG_AskOrderByDistance = 6410,
    MSG_AskConvexHull = 6411,
    MSG_BoundaryOrdered = 6412,
    MSG_CannotOrder = 6413,
    MSG_AskRemoveBoundaryPoint = 6414,
    MSG_PointsRejected = 6415,
    MSG_PointsOutside = 6416,
    MSG_BoundaryCrosses = 6417,
    MSG_BoundaryTooShort = 6418,
    MSG_AskDeleteSurface = 6419,
    MSG_AskRemoveAll = 6420,
    MSG_DxfSaved = 6421,
    MSG_DxfNotSaved = 6422,
    MSG_NoReference = 6424,
    // Shown as an error although LoadPoints returns true afterwards, because the user has to
    // define the boundary again.
    MSG_BoundaryRepaired = 6426,
    MSG_ScanNeedsTps = 6427,
    // Shown as a warning: the surface is loaded and can be used with its remaining points.
    MSG_PointsWithoutPosition = 6428,
};

} // namespace SUV
