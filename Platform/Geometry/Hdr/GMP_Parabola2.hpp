#pragma once

#include "GMP_Segment.hpp"

namespace GMP {

/// The vertical curve of a profile: a parabola with an upright axis, running towards greater x. Grades are ratios.
/// GetLength measures along the curve; designs state GetHorizontalLength.
class Parabola2C : public SegmentC {
public:
    /// Tangent to the legs before and after the PVI, half of the length on each side; it may be longer than the legs.
    /// Length 0 gives a point at the PVI.
    StatusE Create(const Point3DC& oBefore, const Point3DC& oPvi, const Point3DC& oAfter, double dHorizontalLength);
    /// Both points hold. Of the grades their difference holds, so a rounded height tilts both alike.
    StatusE Create(const Point3DC& oFrom, const Point3DC& oTo, double dStartGrade, double dEndGrade);
    /// Between the points with the parameter K, the horizontal length over the change of grade: negative on a
    /// crest. An infinite or undefined K is a straight grade; K = 0 is refused.
    StatusE Create(const Point3DC& oFrom, const Point3DC& oTo, double dK);

    /// The parameter K, horizontal length over the change of grade, negative on a crest; undefined on a straight
    /// grade and on an empty parabola.
    double GetK() const;
    double GetStartGrade() const { return m_dStartGrade; }
    double GetEndGrade() const { return m_dEndGrade; }

    double GetHorizontalLength() const { return GetToPoint().GetX() - GetFromPoint().GetX(); }
    /// The PVI.
    Point3DC GetPIPoint() const override;

    GeometryTypeE GetGeometryType() const override { return GT_Parabola2Segment; }
    SegmentDataC GetData() const override;
    SegmentPtrC Clone() const override;
    bool IsEmpty() const override;
    void SetEmpty() override;
    double GetLength() const override;
    PoseC GetLocalPose(double dDistance) const override;
    std::optional<double> FindDistanceAtX(double dX, ExtensionE eExtension) const override;
    /// Straight from the run, without going through the length along the curve.
    std::optional<PoseC> FindPoseAtX(double dX, ExtensionE eExtension) const override;

protected:
    bool Restore(const SegmentDataC& oData) override;
    /// Follows the end points.
    StatusE Refit();
    void FindExtendedFeet(double dX, double dY, std::vector<double>& adDistances) const override;

private:
    double GetGradeChange() const;
    double GetLengthTo(double dRun) const;
    /// The pose at a run from the start, taken from the start.
    PoseC GetPoseAtRun(double dRun) const;

    double m_dStartGrade = GetNullValue();
    double m_dEndGrade = GetNullValue();
};

} // namespace GMP
