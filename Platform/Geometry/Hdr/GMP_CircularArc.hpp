#pragma once

#include "GMP_Segment.hpp"

namespace GMP {

/// An arc of up to a full circle. It is evaluated from its start tangent, never through the centre, so a radius of
/// 100 km costs no digits. Points that define no arc answer GMP_NoArc.
class CircularArcC : public SegmentC {
public:
    /// Through three points.
    StatusE Create(const Point3DC& oFrom, const Point3DC& oOnArc, const Point3DC& oTo);
    /// The shorter arc, up to a half circle. The radius's sign is ignored.
    StatusE Create(const Point3DC& oFrom, const Point3DC& oTo, double dRadius, bool bClockwise);
    /// About a centre from which the ends are equally far within the tolerance. Start = end is a full circle.
    StatusE Create(const Point3DC& oFrom, const Point3DC& oTo, const Point3DC& oCentre, bool bClockwise,
                   double dTolerance);
    /// Tangent to the legs before and after the corner. The arc may be longer than the legs. Legs in one straight
    /// line give an arc of length 0 at the corner.
    StatusE CreateFromLegs(const Point3DC& oBefore, const Point3DC& oCorner, const Point3DC& oAfter, double dRadius);
    /// A vertical curve: a sag where the grade rises, else a crest.
    StatusE CreateInProfile(const Point3DC& oFrom, const Point3DC& oTo, double dRadius, bool bSag);

    /// Positive clockwise.
    double GetRadius() const { return m_dRadius; }
    bool IsClockwise() const { return m_dRadius > 0.0; }
    Point3DC GetCentre() const;
    /// Never negative.
    double GetCentralAngle() const;
    ArcDefinitionE GetDefinition() const { return m_eDefinition; }
    const Point3DC& GetThirdPoint() const { return m_oThird; }

    GeometryTypeE GetGeometryType() const override { return GT_CircularArcSegment; }
    SegmentDataC GetData() const override;
    SegmentPtrC Clone() const override;
    bool IsEmpty() const override;
    void SetEmpty() override;
    StatusE SetSpatialReference(const SpatialReferencePtrC& spReference) override;
    double GetLength() const override;
    double GetStartRadius() const override { return m_dRadius; }
    double GetEndRadius() const override { return m_dRadius; }
    Point3DC GetPIPoint() const override;
    PoseC GetLocalPose(double dDistance) const override;
    double GetLocalDirection(double dDistance) const override;
    std::optional<double> FindDistanceAtX(double dX, ExtensionE eExtension) const override;
    /// The centre has no foot.
    void FindFeet(double dX, double dY, std::vector<double>& adDistances) const override;
    void FindCrossings(double dX, double dY, double dDirection, std::vector<double>& adDistances) const override;

protected:
    bool Restore(const SegmentDataC& oData) override;
    StatusE ConvertTo(const SpatialReferencePtrC& spTarget) override;
    void FindExtendedFeet(double dX, double dY, std::vector<double>& adDistances) const override;

private:
    void SpanChord(double dRadius, double dCentralAngle);
    void Define(ArcDefinitionE eDefinition, const Point3DC& oThird);
    /// Distances on the whole circle, within half a turn of the arc's middle.
    std::vector<double> FindCircleFeet(double dX, double dY) const;
    std::vector<double> FindCircleCrossings(double dX, double dY, double dDirection) const;
    double AroundMiddle(double dDistance) const;

    double m_dDirection = GetNullValue();
    double m_dLength = GetNullValue();
    double m_dRadius = GetNullValue();
    ArcDefinitionE m_eDefinition = AD_None;
    Point3DC m_oThird;
};

} // namespace GMP
