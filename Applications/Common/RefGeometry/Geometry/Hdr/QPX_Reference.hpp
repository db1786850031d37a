#pragma once

#include "GMP_Curves.hpp"
#include "ODM_Database.hpp"
#include "QPX_DesignPoint.hpp"
#include "UTL_String.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace QPX {

/// The kinds of stored geometry a reference stands for.
enum ReferenceKindE { RK_Polyline2D = 4, RK_Polyline3D = 5, RK_Area2D = 6, RK_Area3D = 7 };

/// Where consecutive segments fail to join, or where a reference fails to close.
struct QpxGapInfo {
    bool bFound = false;
    std::uint16_t usSegmentIndex = 0;
    double dWidth = 0.0;
    int nKind = 0;
};

/// The result of a comparison with stored geometry.
enum CompareResultE { CR_Same = 0, CR_Different = 1, CR_Prefix = -1 };

/// The most segments a reference takes.
inline constexpr std::size_t MAX_SEGMENTS = 65000;

/// What every reference holds besides its chain: name, start chainage, the extension lines of length 1 before the
/// start and beyond the end, the offset limits that keep offsets off arc centres, and the records of the last
/// design point and base point. Operations answer 0 on success, else 1 or a failure code of the geometry.
class QpxReferenceGeometryC {
public:
    explicit QpxReferenceGeometryC(ODM::DbDatabaseC oJob = {}) : m_oJob(std::move(oJob)) {}
    QpxReferenceGeometryC(const QpxReferenceGeometryC&) = default;
    QpxReferenceGeometryC& operator=(const QpxReferenceGeometryC&) = default;
    virtual ~QpxReferenceGeometryC() = default;

    virtual int GetKind() const = 0;
    /// Null when empty.
    virtual const GMP::Point3DC* GetStartPoint() const = 0;
    virtual const GMP::Point3DC* GetEndPoint() const = 0;
    virtual double GetLength() const = 0;
    virtual std::uint16_t GetSegmentCount() const = 0;
    /// Null when the index is out of range.
    virtual const GMP::SegmentC* GetSegment(std::uint16_t usIndex) const = 0;
    /// The segment that carries the chainage, the following one at a vertex; null outside the reference.
    virtual const GMP::SegmentC* GetSegmentAtChainage(double dChainage, std::uint16_t* pusIndex,
                                                      double* pdSegmentStartChainage) const = 0;
    /// The point at a chainage and offset, also beyond the ends; the record is GetDesignPoint.
    virtual int ComputePoint(double dChainage, double dOffset, GMP::Point3DC& oPoint) = 0;
    /// The perpendicular foot of a position; the distance along is from the reference's start. The first segment
    /// on which the offset is at most dAcceptOffset ends the search. The record is GetBasePoint.
    virtual int ProjectPoint(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double* pdAlong, double* pdOffset,
                             double dAcceptOffset) = 0;
    virtual int CompareWithPolyline(const GMP::PolycurveC* poPolyline, const ODM::DbDatabaseC& oJob) const = 0;
    virtual int CopyToPolyline(GMP::PolycurveC* poPolyline) const = 0;
    virtual GMP::SpatialReferencePtrC GetSpatialReference() const = 0;
    virtual void SetStartChainage(double dChainage) { m_dStartChainage = dChainage; }
    virtual void CreateExtensions() = 0;

    double GetStartChainage() const { return m_dStartChainage; }
    double GetEndChainage() const { return m_dStartChainage + GetLength(); }
    double GetMinOffset() const { return m_dMinOffset; }
    double GetMaxOffset() const { return m_dMaxOffset; }
    bool Is3D() const { return m_b3D; }
    bool IsPointBased() const { return m_bPointBased; }
    StringC GetReferenceName() const { return m_strName; }
    void SetReferenceName(const StringC& strName) { m_strName = strName; }
    /// 1 clothoid, 2 cubic parabola: the kind of the last such curve added.
    int GetTransitionCurveType() const { return m_eTransitionCurveType; }
    const QpxDesignPointC& GetDesignPoint() const { return m_oDesignPoint; }
    const QpxDesignPointC& GetBasePoint() const { return m_oBasePoint; }
    const GMP::LineC& GetBeginExtension() const { return m_oBeginExtension; }
    const GMP::LineC& GetEndExtension() const { return m_oEndExtension; }
    const ODM::DbDatabaseC& GetJob() const { return m_oJob; }

protected:
    GMP::LineC m_oBeginExtension;
    GMP::LineC m_oEndExtension;
    ODM::DbDatabaseC m_oJob;
    double m_dStartChainage = 0.0;
    double m_dMinOffset = -2000.0;
    double m_dMaxOffset = 2000.0;
    bool m_b3D = false;
    bool m_bNonZeroHeight = false;
    QpxDesignPointC m_oBasePoint;
    QpxDesignPointC m_oDesignPoint;
    bool m_bPointBased = false;
    StringC m_strName;
    int m_eTransitionCurveType = 1;
};

/// A horizontal alignment, or with the vertical flag a profile: x the distance from the horizontal start, y the
/// height. The chain may hold lines, arcs and transition curves in plan, lines, arcs and vertical parabolas in a
/// profile. Consecutive segments are expected to join; FindGap checks it.
class QpxReference2DC : public QpxReferenceGeometryC {
public:
    QpxReference2DC(int eKind, bool bVerticalAlignment, ODM::DbDatabaseC oJob = {});
    QpxReference2DC(const QpxReference2DC& oOther);
    QpxReference2DC& operator=(const QpxReference2DC& oOther);

    int GetKind() const override { return m_eKind; }
    const GMP::Point3DC* GetStartPoint() const override;
    const GMP::Point3DC* GetEndPoint() const override;
    double GetLength() const override;
    std::uint16_t GetSegmentCount() const override { return static_cast<std::uint16_t>(m_vecSegments.size()); }
    const GMP::SegmentC* GetSegment(std::uint16_t usIndex) const override;
    const GMP::SegmentC* GetSegmentAtChainage(double dChainage, std::uint16_t* pusIndex,
                                              double* pdSegmentStartChainage) const override;
    int ComputePoint(double dChainage, double dOffset, GMP::Point3DC& oPoint) override;
    int ProjectPoint(const GMP::Point3DC& oPosition, GMP::Point3DC& oFoot, double* pdAlong, double* pdOffset,
                     double dAcceptOffset) override;
    int CompareWithPolyline(const GMP::PolycurveC* poPolyline, const ODM::DbDatabaseC& oJob) const override;
    int CopyToPolyline(GMP::PolycurveC* poPolyline) const override;
    GMP::SpatialReferencePtrC GetSpatialReference() const override;
    void CreateExtensions() override;

    bool IsVerticalAlignment() const { return m_bVerticalAlignment; }
    virtual bool IsEmpty() const { return m_vecSegments.empty(); }
    /// Keeps kind, start chainage, vertical flag, extension lines and records.
    virtual void Clear();
    /// Source segments that were too short or had no length.
    std::uint16_t GetSkippedSegmentCount() const { return m_usSkippedSegments; }
    /// Appends a copy; a point-based reference rebuilds it on its job points.
    virtual int AddSegment(const GMP::SegmentC* poSegment);
    /// As AddSegment, but keeps the segment itself where AddSegment would keep a copy of it: for a segment that
    /// nothing else changes afterwards.
    int TakeSegment(GMP::SegmentPtrC spSegment);
    /// Clears the chain, keeping the name, and takes the source's segments, as AddSegment would take copies of
    /// them; on a refusal everything is as it was. The source is left empty.
    int TakeSegments(QpxReference2DC&& oSource);

    /// Editing. With bMoveFollowing the following segments move and turn as one piece onto the new joint;
    /// without, only the next segment is re-created to start there. Nothing changes on a failure.
    virtual int InsertSegment(const GMP::SegmentC* poSegment, std::uint16_t usIndex, bool bMoveFollowing);
    virtual int UpdateSegment(std::uint16_t usIndex, const GMP::SegmentC* poSegment, bool bMoveFollowing);
    virtual int RemoveSegment(std::uint16_t usIndex, bool bMoveFollowing);
    /// Re-creates the segment at the index to start at the point with the bearing, keeping its end.
    int AdjustSegmentStart(std::uint16_t usIndex, const GMP::Point3DC& oStart, double dBearing);
    virtual int MoveSegments(double dX, double dY, std::uint16_t usFromIndex);
    /// Turns the segments from the index on about the start of the first of them, clockwise for a positive angle.
    virtual int RotateSegments(double dAngle, std::uint16_t usFromIndex);
    /// Moves, then turns about the moved start; only when both would succeed on every segment.
    virtual int TransformSegments(double dX, double dY, double dAngle, std::uint16_t usFromIndex);
    int CanMoveSegments(double dX, double dY, std::uint16_t usFromIndex) const;
    int CanRotateSegments(double dAngle, std::uint16_t usFromIndex) const;

    /// The bearing of the tangent at a segment's start or end; 0 for a segment without one.
    double GetDirection(const GMP::SegmentC* poSegment, bool bAtStart) const;
    /// False where the segment has no radius at that end.
    virtual bool GetRadius(const GMP::SegmentC* poSegment, double* pdRadius, bool* pbClockwise, bool bAtEnd) const;
    /// Moves a design point that an offset would put on an arc's centre, or refuses it (DPE_CurveOffsetRadius).
    int CheckCurveOffset(double dOffset);

    int SetFromPolyline(const GMP::PolycurveC* poPolyline, const ODM::DbDatabaseC& oJob, bool bVertical);
    int SetFromArea(const GMP::Area2DC* poArea, const ODM::DbDatabaseC& oJob);
    void FindGap(double dTolerance, QpxGapInfo& oGap, std::uint16_t usFromIndex = 0) const;
    /// Found means not closed: a plan of fewer than two elements, a profile of none, or an end away from the start
    /// (on a profile, in height alone).
    void CheckClosure(double dTolerance, QpxGapInfo& oGap) const;
    bool HasOnlyLinesAndArcs() const;
    void CopyToPolyline2D(GMP::PolycurveC* poPolyline) const;

    // The alignment editor's edits. FOL_Keep changes the one segment alone, so that a gap may open; FOL_Adjust makes
    // the next segment start at the new joint: re-created where its kind allows, else moved and turned with all that
    // follow. Each answers 0 on success and changes nothing on a failure.
    enum FollowingE { FOL_Keep, FOL_Adjust };
    int AppendSegment(const GMP::SegmentC* poSegment);
    int InsertSegment(const GMP::SegmentC* poSegment, std::uint16_t usIndex, FollowingE eFollowing);
    int ReplaceSegment(std::uint16_t usIndex, const GMP::SegmentC* poSegment, FollowingE eFollowing);
    int RemoveSegment(std::uint16_t usIndex, FollowingE eFollowing);
    /// The first pair of consecutive segments whose directions differ by more than the tolerance: the index of the
    /// later one and the difference.
    void CheckTangency(double dTolerance, QpxGapInfo& oBreak, std::uint16_t usFromIndex = 0) const;
    /// Becomes a copy of the source's chain, name, start chainage and vertical flag, and with bTakeKind its kind.
    /// Segments shorter than 0.0001 are left out and counted.
    int CopyReference(const QpxReference2DC* poSource, bool bTakeKind);
    /// Rebuilds the first segment to start at the point in its own start direction.
    int MoveStartKeepDirection(const GMP::Point3DC& oStart);
    bool HasBlossElement() const;
    void SetKind(int eKind) { m_eKind = eKind; }

protected:
    /// Compares the chain alone with stored segments.
    int CompareSegments(const GMP::PolycurveC& oPolyline, const ODM::DbDatabaseC& oJob) const;

private:
    /// What AddSegment does once it has the segment to append.
    int AppendNew(const GMP::SegmentPtrC& spNew);
    GMP::SegmentPtrC CreateSegmentFromJobPoints(const GMP::SegmentC& oSegment) const;
    bool ReadJobPoint(const GMP::Point3DC& oVertex, GMP::Point3DC* poPosition, bool bFirst);
    int TakeSegments(const GMP::PolycurveC& oSource);
    /// Runs an edit on a copy, and only if that succeeds on this reference.
    int EditOnTrial(const std::function<int(QpxReference2DC&)>& fnEdit);
    /// Whether a segment of this kind may stand in this chain.
    bool IsAllowed(const GMP::SegmentC& oSegment) const;

    std::vector<GMP::SegmentPtrC> m_vecSegments;
    int m_eKind;
    bool m_bVerticalAlignment;
    std::uint16_t m_usSkippedSegments = 0;
};

/// A horizontal alignment with a profile of its own, whose x is measured from the horizontal start chainage.
class QpxReference3DC : public QpxReference2DC {
public:
    explicit QpxReference3DC(int eKind, ODM::DbDatabaseC oJob = {});
    QpxReference3DC(const QpxReference3DC& oOther);
    QpxReference3DC& operator=(const QpxReference3DC& oOther);

    QpxReference2DC* GetVerticalAlignment() { return m_poVerticalAlignment.get(); }
    const QpxReference2DC* GetVerticalAlignment() const { return m_poVerticalAlignment.get(); }

    /// A two-dimensional reference of kind 4 or 6 with grade lines between its segment ends where it has heights.
    int ConvertFrom2D(const QpxReference2DC* poSource);
    int SetFromPolyline3D(const GMP::Polyline3DC* poPolyline, const ODM::DbDatabaseC& oJob);
    void SetStartChainage(double dChainage) override;
    /// Where the profile begins.
    double GetVerticalStartChainage() const;
    /// The height at a chainage, x being chainage − origin; false outside the profile, with the height unchanged.
    virtual bool GetHeight(double dChainageOrigin, double dChainage, double* pdHeight) const;
    /// The vertical kind at a chainage and the profile element that begins there; DPT_Undefined outside.
    std::uint32_t GetVerticalPointType(double dChainage, const GMP::SegmentC** ppoSegment) const;
    int CopyToPolyline(GMP::PolycurveC* poPolyline) const override;
    void CopyToPolyline3D(GMP::Polyline3DC* poPolyline) const;
    int CompareWithPolyline(const GMP::PolycurveC* poPolyline, const ODM::DbDatabaseC& oJob) const override;
    /// The alignment editor's import: the plan of any reference, and the profile of a 3D one.
    int ImportIntoCenterLine(const QpxReference2DC* poSource);
    /// Without plan segments: true with bHorizontalOnly, else whether the profile is empty too.
    bool IsDesignEmpty(bool bHorizontalOnly) const;

private:
    std::unique_ptr<QpxReference2DC> m_poVerticalAlignment;
};

} // namespace QPX
