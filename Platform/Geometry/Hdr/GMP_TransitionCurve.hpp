#pragma once

#include "GMP_Segment.hpp"

namespace GMP {

/// A curve whose radius changes from its start to its end, turning one way throughout. An undefined, infinite or zero
/// radius is a straight end; radii go in by magnitude and come back signed. Positions hold 1e-9 m. Equal radii, a
/// length of 0 or less and a curve that winds up more than a few turns are refused.
class TransitionCurveC : public SegmentC {
public:
    enum SpiralSubTypeE { ST_None = 0, ST_FullEntry = 1, ST_FullExit = 2, ST_PartialEntry = 3, ST_PartialExit = 4 };
    /// What designs are granted between the chord of a transition and the distance of its end points.
    static constexpr double FIT_TOLERANCE = 0.005;

    StatusE Create(const Point3DC& oFrom, double dDirection, double dStartRadius, double dEndRadius, double dLength,
                   bool bClockwise);
    /// Turns the curve onto the chord between the points; GMP_Misfit if its own chord differs by more than the
    /// tolerance. Both points are kept as given.
    StatusE Create(const Point3DC& oFrom, const Point3DC& oTo, double dStartRadius, double dEndRadius, double dLength,
                   bool bClockwise, double dTolerance = FIT_TOLERANCE);

    bool IsClockwise() const { return m_dStartRadius > 0.0 || m_dEndRadius > 0.0; }
    SpiralSubTypeE GetSpiralSubType() const;

    SegmentDataC GetData() const override;
    bool IsEmpty() const override;
    void SetEmpty() override;
    double GetLength() const override { return m_dLength; }
    double GetStartRadius() const override { return m_dStartRadius; }
    double GetEndRadius() const override { return m_dEndRadius; }
    PoseC GetLocalPose(double dDistance) const final;
    double GetLocalDirection(double dDistance) const final;

protected:
    /// The pose within the curve if it started at the origin along +x.
    virtual PoseC GetShape(double dDistance) const = 0;
    /// Its direction alone, the same as the pose's.
    virtual double GetShapeDirection(double dDistance) const { return GetShape(dDistance).dDirection; }
    double GetStartCurvature() const;
    double GetEndCurvature() const;

    bool Restore(const SegmentDataC& oData) override;

private:
    bool SetShape(double dStartRadius, double dEndRadius, double dLength, bool bClockwise);
    /// Returns by how much the chords differ.
    double TurnOntoChord();
    /// The direction at the start, wrapped, and its unit vector with it.
    void SetDirection(double dDirection);

    double m_dDirection = GetNullValue();
    double m_dStartCos = GetNullValue();
    double m_dStartSin = GetNullValue();
    double m_dLength = 0.0;
    double m_dStartRadius = GetNullValue();
    double m_dEndRadius = GetNullValue();
};

/// Curvature changes linearly with length.
class ClothoidC : public TransitionCurveC {
public:
    GeometryTypeE GetGeometryType() const override { return GT_ClothoidSegment; }
    SegmentPtrC Clone() const override;

protected:
    PoseC GetShape(double dDistance) const override;
    double GetShapeDirection(double dDistance) const override;
};

/// Curvature changes as 3t² − 2t³ over the length.
class BlossC : public TransitionCurveC {
public:
    GeometryTypeE GetGeometryType() const override { return GT_BlossSegment; }
    SegmentPtrC Clone() const override;

protected:
    PoseC GetShape(double dDistance) const override;
};

/// The cubic parabola y = x³ / (6 R L) on the tangent of its straight end, with L measured along the curve. A partial
/// one adds x² / (2 R₀) for the radius at its flatter end. Its radii are the nominal ones of that formula.
class Parabola3C : public TransitionCurveC {
public:
    GeometryTypeE GetGeometryType() const override { return GT_Parabola3Segment; }
    SegmentPtrC Clone() const override;

protected:
    PoseC GetShape(double dDistance) const override;
};

} // namespace GMP
