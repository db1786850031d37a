#pragma once

#include "GMP_Segment.hpp"

namespace GMP {

/// Where two lines meet. The point has the height of the first line.
struct LineIntersectionC {
    Point3DC oPoint;
    double dDistance = 0.0;      ///< along the line that was asked
    double dOtherDistance = 0.0; ///< along the other
};

/// A straight segment. Length 0 is legal; such a line has a direction only if it was made from one.
class LineC : public SegmentC {
public:
    LineC() = default;
    /// As Create; the line is empty if that fails.
    LineC(const Point3DC& oFrom, const Point3DC& oTo) { Create(oFrom, oTo); }
    LineC(const Point3DC& oFrom, double dDirection, double dLength) { Create(oFrom, dDirection, dLength); }

    StatusE Create(const Point3DC& oFrom, const Point3DC& oTo);
    /// The length is horizontal and the line rises by length × tan(elevation). A negative length runs backwards.
    StatusE Create(const Point3DC& oFrom, double dDirection, double dLength, double dElevation = 0.0);

    double GetDirection() const { return m_dDirection; }
    /// None for parallel lines, nor, without extension, where they meet beyond an end of either.
    std::optional<LineIntersectionC> Intersect(const LineC& oOther, ExtensionE eExtension = eExtendNone) const;

    GeometryTypeE GetGeometryType() const override { return GT_LineSegment; }
    SegmentDataC GetData() const override;
    SegmentPtrC Clone() const override;
    void SetEmpty() override;
    double GetLength() const override;
    PoseC GetLocalPose(double dDistance) const override;
    std::optional<double> FindDistanceAtX(double dX, ExtensionE eExtension) const override;
    void FindFeet(double dX, double dY, std::vector<double>& adDistances) const override;
    void FindCrossings(double dX, double dY, double dDirection, std::vector<double>& adDistances) const override;

protected:
    bool Restore(const SegmentDataC& oData) override;
    /// Follows the end points.
    StatusE Refit();
    StatusE ConvertTo(const SpatialReferencePtrC& spTarget) override;

private:
    void Aim(double dDirection);

    double m_dDirection = GetNullValue();
    double m_dCos = GetNullValue();
    double m_dSin = GetNullValue();
    double m_dLength = 0.0;
};

/// Straight pieces from the start through the inner points to the end, each point with a height of its own.
class MultipointCurveC : public SegmentC {
public:
    StatusE Create(const Point3DC& oFrom, const std::vector<Point3DC>& aoInner, const Point3DC& oTo);

    /// Counts the inner points only.
    std::size_t GetPointCount() const { return m_aoInner.size(); }
    const std::vector<Point3DC>& GetPoints() const { return m_aoInner; }
    /// The straight pieces from start to end, without those of length 0.
    std::vector<LineC> GetPieces() const;

    GeometryTypeE GetGeometryType() const override { return GT_MultipointCurveSegment; }
    SegmentDataC GetData() const override;
    SegmentPtrC Clone() const override;
    void SetEmpty() override;
    ExtentC GetExtent() const override;
    StatusE SetSpatialReference(const SpatialReferencePtrC& spReference) override;
    double GetLength() const override;
    std::vector<StrokeT> Flatten(double dTolerance) const override;
    PoseC GetLocalPose(double dDistance) const override;
    double GetHeight(double dDistance) const override;
    void FindFeet(double dX, double dY, std::vector<double>& adDistances) const override;
    void FindCrossings(double dX, double dY, double dDirection, std::vector<double>& adDistances) const override;

protected:
    bool Restore(const SegmentDataC& oData) override;
    StatusE ConvertTo(const SpatialReferencePtrC& spTarget) override;

private:
    const Point3DC& GetVertex(std::size_t ulIndex) const;
    /// The piece at a distance; the distance becomes that within the piece.
    LineC FindPiece(double& dDistance) const;

    std::vector<Point3DC> m_aoInner;
};

} // namespace GMP
