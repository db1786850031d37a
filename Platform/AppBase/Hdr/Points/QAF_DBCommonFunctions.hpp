#pragma once

#include "GMP_Geometry.hpp"
#include "ODM_Point.hpp"

namespace QAF {

/// Everyday operations on job points. None throws: a database error is shown, and counts as failure.
class DBCommonFunctionsC {
public:
    enum DeleteResultT { OD_DeleteSuccess, OD_DeleteFailed };

    /// The grid point of a position, x east and y north. False, with the point left alone, where there is none.
    static bool MapPosition2GeoPoint(const SDI::PositionC& oPosition, GMP::Point3DC& oPoint);
    /// The same for a job point, in the grid of its own job.
    static bool MapTechPoint2GeoPoint(const ODM::PointRefC& oJobPoint, GMP::Point3DC& oPoint);

    /// Null if the job is closed or has no such point.
    static ODM::PointRefC FindPoint(const ODM::DbDatabaseC& oJob, const StringC& strId);
    /// Null on failure.
    static ODM::PointRefC CopyTechPoint(const ODM::PointRefC& oPoint, const ODM::DbDatabaseC& oTarget,
                                        const StringC& strId);

    /// Flags the point as deleted, so that the stations, lines and results that refer to it stay whole. Deleting an
    /// average deletes the measurements that it is made of.
    static DeleteResultT DeletePoint(const ODM::PointRefC& oPoint);
    /// Asks the surveyor first. True if the point is gone.
    static bool AskAndDeletePoint(const ODM::PointRefC& oPoint);
};

} // namespace QAF
