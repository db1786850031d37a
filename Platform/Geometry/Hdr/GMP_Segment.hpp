#pragma once

#include "GMP_Geometry.hpp"

#include <optional>

namespace GMP {

/// A place on a curve, with its tangent and curvature.
struct PoseC {
    double dX = 0.0;
    double dY = 0.0;
    double dDirection = 0.0; ///< continuous along the segment, so not wrapped
    double dCurvature = 0.0; ///< 1 / radius: positive clockwise, 0 on a straight
};

/// The foot of a perpendicular.
struct FootC {
    Point3DC oPoint;
    double dDistance = 0.0; ///< along the segment
    double dOffset = 0.0;   ///< of the projected point, positive to the right
};

/// How an arc was defined, which says what its third point is. Stored in jobs.
enum ArcDefinitionE {
    AD_None = 0,
    AD_Centre = 1,       ///< the centre
    AD_Radius = 2,       ///< there is none
    AD_ThreePoints = 4,  ///< a point on the arc
    AD_LegsAndRadius = 5 ///< the corner of the legs
};

/// The whole state of a segment of any type, for storing: SegmentC::FromData(oSegment.GetData()) is the same segment
/// to the last bit. What a type does not use is undefined or empty. The spatial reference is stored apart.
struct SegmentDataC {
    GeometryBaseC::GeometryTypeE eType = GeometryBaseC::GT_Unknown;
    Point3DC oFrom;
    Point3DC oTo;
    double dDirection = GetNullValue();   ///< at the start: lines, arcs, transitions
    double dLength = GetNullValue();      ///< lines, arcs, transitions
    double dStartRadius = GetNullValue(); ///< signed: arcs, transitions
    double dEndRadius = GetNullValue();   ///< signed: transitions
    double dStartGrade = GetNullValue();  ///< vertical parabolas
    double dEndGrade = GetNullValue();
    ArcDefinitionE eArcDefinition = AD_None;
    Point3DC oThird;               ///< arcs
    std::vector<Point3DC> aoInner; ///< multipoint curves
};

class SegmentC;
using SegmentPtrC = RefCountPtrC<SegmentC>;

/// One element of a line, evaluated exactly. Heights run linearly from the start to the end where both have one.
/// A Create that fails leaves the segment empty.
class SegmentC : public CurveC {
public:
    enum ProjectionKindE { eProjAlongX = 0, eProjAlongCurve = 2 };
    /// Lines, arcs and vertical parabolas extend as themselves, other segments along their end tangents.
    enum ExtensionE { eExtendNone = 0, eExtendEmbedded = 4 };

    /// Null if the type is not a segment's or the values are unusable.
    static SegmentPtrC FromData(const SegmentDataC& oData, const SpatialReferencePtrC& spReference = {});
    virtual SegmentDataC GetData() const;
    virtual SegmentPtrC Clone() const = 0;

    const Point3DC& GetFromPoint() const final { return m_oFrom; }
    const Point3DC& GetToPoint() const final { return m_oTo; }

    double GetStartDirection() const final;
    double GetEndDirection() const final;
    /// Signed; undefined where the segment is straight.
    virtual double GetStartRadius() const;
    virtual double GetEndRadius() const;
    /// Where the start and end tangents meet, without height; empty if they are parallel.
    virtual Point3DC GetPIPoint() const;

    /// The point at a distance from the start, measured along the curve or along x, and an offset square to it.
    StatusE ComputePointAlongCurve(double dDistance, double dOffset, Point3DC& oPoint,
                                   ProjectionKindE eKind = eProjAlongCurve, ExtensionE eExtension = eExtendNone) const;
    StatusE GetPointAtLength(double dDistance, Point3DC& oPoint) const;
    StatusE GetPointAtX(double dX, Point3DC& oPoint, ExtensionE eExtension = eExtendNone) const;
    /// The nearest perpendicular foot. It never clamps: there is none if every foot lies off the segment.
    std::optional<FootC> ProjectPoint(const Point3DC& oPoint, ExtensionE eExtension = eExtendNone) const;

    /// The pose at any distance, extended beyond the ends. These and the following need a valid segment.
    PoseC GetPose(double dDistance) const;
    /// The same with x and y taken from the start point, which keeps all digits.
    virtual PoseC GetLocalPose(double dDistance) const = 0;
    /// The direction of that pose alone, where a segment has it for less.
    virtual double GetLocalDirection(double dDistance) const { return GetLocalPose(dDistance).dDirection; }
    virtual double GetHeight(double dDistance) const;
    /// The distance along the segment at which it first reaches x.
    virtual std::optional<double> FindDistanceAtX(double dX, ExtensionE eExtension) const;
    /// The pose at that distance: the same as GetPose(*FindDistanceAtX(dX, eExtension)), where a graph has it for less.
    virtual std::optional<PoseC> FindPoseAtX(double dX, ExtensionE eExtension) const;
    /// Appends, in rising order, the distances of all perpendicular feet on the segment, its ends included.
    virtual void FindFeet(double dX, double dY, std::vector<double>& adDistances) const;
    /// Appends, in rising order, the distances at which an endless line meets the segment. A line that touches the
    /// segment meets it once, one that runs along it not at all.
    virtual void FindCrossings(double dX, double dY, double dDirection, std::vector<double>& adDistances) const;

    /// Shifts the segment in plan (in a profile: along and up); heights stay. Geographic segments are refused.
    StatusE Move(double dX, double dY);
    /// Turns the segment rigidly about the pivot's plan position. A positive angle turns clockwise, as a positive
    /// radius does: a difference of bearings goes in as it is, while every direction of the segment falls by the
    /// angle. A vertical parabola, whose axis stays upright, keeps its turned ends and takes the change of its turned
    /// tangents' grades; it is refused if its start no longer lies before its end. Nothing changes on a failure.
    StatusE Rotate(const Point3DC& oPivot, double dAngle);
    /// Re-creates the segment so that it leaves the new start in the direction and still ends where it ended. A line
    /// runs straight to its end and ignores the direction. An arc becomes the one tangent to the direction there;
    /// GMP_NoArc if the end lies straight ahead or behind. A vertical parabola keeps its end grade and takes the
    /// grade of the direction at the start, then fits between the ends with that change of grade; GMP_Misfit if the
    /// grades are equal, GMP_InvalidArgument if the start lies beyond the end. Transition curves and multipoint
    /// curves cannot be re-created so: GMP_InvalidArgument. Nothing changes on a failure.
    StatusE StartAt(const Point3DC& oStart, double dDirection);

    bool IsEmpty() const override;
    void SetEmpty() override;
    ExtentC GetExtent() const override;
    GeometryPtrC CloneGeometry() const final { return Clone(); }
    StatusE SetSpatialReference(const SpatialReferencePtrC& spReference) override;
    StatusE Validate() const override;
    std::vector<StrokeT> Flatten(double dTolerance) const override;

protected:
    /// Takes the type's own values after the end points were set.
    virtual bool Restore(const SegmentDataC& oData) = 0;
    /// The distances of the feet on the extended segment.
    virtual void FindExtendedFeet(double dX, double dY, std::vector<double>& adDistances) const;

    void SetEnds(const Point3DC& oFrom, const Point3DC& oTo);
    /// Empties the segment and returns the status.
    StatusE Fail(StatusE eStatus);
    /// A point in this segment's spatial reference.
    Point3DC MakePoint(double dX, double dY, double dZ = GetNullValue()) const;
    /// Converts copies of both end points; false if either fails.
    bool ConvertEnds(const SpatialReferencePtrC& spTarget, Point3DC& oFrom, Point3DC& oTo) const;

private:
    bool IsComputable() const;
    /// Takes the state of the same type, or keeps the present one and answers false.
    bool Reshape(const SegmentDataC& oData);

    Point3DC m_oFrom;
    Point3DC m_oTo;
};

} // namespace GMP
