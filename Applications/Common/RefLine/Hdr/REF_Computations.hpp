#pragma once

#include "GMP_TerrainModel.hpp"
#include "KSN_Loader.hpp"
#include "REF_LineGeometry.hpp"
#include "REF_Model.hpp"

namespace REF {

/// Loads a reference line, a line or area of the data job, by its id.
class ReflineLoaderC : public KSN::LoaderC {
public:
    using KSN::LoaderC::LoadStringline;
    /// Null when the job has no line or area of that id, or its geometry cannot be computed with.
    KSN::StringlinePtrC LoadStringline(const ODM::DbDatabaseC& oJob, std::uint32_t ulLineId);
};

/// Heights of the terrain model that the platform designates, chosen with the jobs. The model is read from the job
/// once, at the first height asked for.
class DtmHeightsC {
public:
    /// False outside the model, or without one.
    bool GetHeight(const GMP::Point3DC& oPlace, double& dHeight);

private:
    bool m_bLoaded = false;
    GMP::RefCountPtrC<GMP::TerrainModelC> m_spModel;
};

/// The chainage of distance 0: the line's start chainage, and in a segment task that of the segment's start.
double GetLineStartChainage(const RefLineModelC& oModel);
double DistAlongToChainage(const RefLineModelC& oModel, double dDistAlong);
double ChainageToDistAlong(const RefLineModelC& oModel, double dChainage);

/// Brings a controller's references up to date with the model: the whole line of MI_LINE_INDEX, and the active
/// reference, which in a segment task is that segment alone and else the whole line. With the caches the line is
/// loaded only when its id changes, and the segment made only when line, task or segment change; without them,
/// on every call.
void UpdateReferenceGeometry(const RefLineModelC& oModel, KSN::StringlinePtrC& spActive, KSN::StringlinePtrC& spLine,
                             std::uint32_t* pulLineId = nullptr, int* peTask = nullptr, unsigned* punSegment = nullptr);
/// A line of the one segment; null beyond the line's segments.
KSN::StringlinePtrC MakeSegmentStringline(KSN::StringlinePtrC spLine, unsigned unSegment);

/// The ends of the line (or of the segment) as the surveyor sees them, and an arc's centre and radius.
struct LineEndPointsC {
    double dStartNorth = 0.0, dStartEast = 0.0, dStartHeight = 0.0;
    StringC strStartPointId;
    double dEndNorth = 0.0, dEndEast = 0.0, dEndHeight = 0.0;
    StringC strEndPointId;
    double dCentreNorth = 0.0, dCentreEast = 0.0, dCentreHeight = 0.0;
    StringC strCentrePointId;
    double dRadius = 0.0;
};
/// Fills the record only for a line of one element, or in a segment task; the centre and radius only for an arc.
void GetLineEndPoints(const RefLineModelC& oModel, const KSN::StringlinePtrC& spLine, LineEndPointsC& oRecord);
/// The id of the data job's point that a vertex of the line stands on; empty for none.
StringC GetDataJobPointId(const RefLineModelC& oModel, const GMP::Point3DC& oVertex);
/// The point's own height, or else the line's at the point's perpendicular foot; undefined where there is none.
double GetPointOrLineHeight(const GMP::Point3DC& oPoint, const KSN::StringlinePtrC& spLine);

} // namespace REF
