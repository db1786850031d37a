#pragma once

#include "DDN_Model.hpp"
#include "GMP_CircularArc.hpp"
#include "GMP_Line.hpp"

namespace DDN {

/// Points closer than this, in plan or in height, are one place to the key-in.
inline constexpr double LEAST_DISTANCE = 0.001;

/// Why a line or arc cannot be built from its points. The first that applies is given.
enum PointCheckT { PCK_Good, PCK_Missing, PCK_SamePoint, PCK_TooClose, PCK_Unusable, PCK_InARow };

// These read the job and may throw `ODM::DbErrorC`: call them inside a transaction.

/// A job point in the job's grid, with the id of its record. Empty if it has no plan position there.
GMP::Point3DC ReadJobPoint(const ODM::PointRefC& oPoint);
/// The points that are to define one segment, in order. Where one lacks a height, none has one.
std::vector<GMP::Point3DC> ReadJobPoints(const std::vector<ODM::PointRefC>& aoPoints);
/// Whether the points can define a line (two) or an arc (three): chosen, different records, apart, and for an arc not
/// in a straight line.
PointCheckT CheckPoints(const std::vector<ODM::PointRefC>& aoPoints);

/// The straight line of a method: from the start point to the end point, or from the start point by direction,
/// horizontal distance and vertical angle or height difference. False, with the line emptied, if it cannot be built.
bool BuildLine(int nMethod, const LineValuesC& oValues, GMP::LineC& oLine);
/// The arc of a method: through the second point, or with the radius, whose sign gives the side.
bool BuildArc(int nMethod, const ArcValuesC& oValues, GMP::CircularArcC& oArc);

/// The newest points of the job, newest first; null where the job has fewer.
std::vector<ODM::PointRefC> GetFirstJobPoints(int nCount, const ODM::DbDatabaseC& oJob);
/// A computed point: control class, with or without its height.
ODM::DbPointC MakePointData(const GMP::Point3DC& oPoint, bool bWithHeight);

// These write, and must be called inside one write transaction with whatever belongs with them.

ODM::PointRefC StorePoint(const StringC& strId, ODM::DbPointC oPoint, const ODM::DbDatabaseC& oJob);
/// A new line of one segment.
ODM::FeatureRefC StoreNewLine(const StringC& strId, const std::vector<GMP::SegmentPtrC>& aspCurves,
                              const ODM::DbDatabaseC& oJob);
/// Appends the curves to the line's geometry. False if the line has none.
bool AppendToLine(const std::vector<GMP::SegmentPtrC>& aspCurves, const ODM::FeatureRefC& oLine);

/// The job point at a place: the one that the vertex was built from, or else the nearest within `LEAST_DISTANCE`.
ODM::PointRefC FindPointAt(const GMP::Point3DC& oVertex, const ODM::DbDatabaseC& oJob);

/// Whether the stored point has a height. False for a null reference.
bool HasPointHeight(const ODM::PointRefC& oPoint);
/// The point's id, if it is there and not flagged as deleted.
std::optional<StringC> GetPointId(const ODM::PointRefC& oPoint);

enum StoredKindT { SKD_Point, SKD_Line, SKD_Segment };
/// Says on the status line what was stored.
void ShowStoredMessage(const StringC& strId, StoredKindT eKind);

} // namespace DDN
