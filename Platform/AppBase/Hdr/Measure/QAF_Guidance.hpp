#pragma once

#include "GMP_Polycurve.hpp"
#include "SDI_TpsData.hpp"
#include "UTL_Quantity.hpp"

#include <optional>

namespace QAF {

/// The way from the measured position to the design point: design minus measured. What is not known is undefined.
struct StakeDifferencesC {
    /// Total station: the angle to turn, within ±π. GNSS: the direction to walk, clockwise from the orientation.
    double dDirection = UNDEFINED;
    /// Total station: the difference of the horizontal distances from the station. GNSS: the distance to walk.
    double dDistance = UNDEFINED;
    double dHeight = UNDEFINED; ///< Negative is cut.
    double dEast = UNDEFINED;
    double dNorth = UNDEFINED;
    double dInOut = UNDEFINED;     ///< Positive ahead, along the orientation.
    double dLeftRight = UNDEFINED; ///< Positive to the right.
    double dPlanDistance = UNDEFINED;
    double dSpatialDistance = UNDEFINED;
};

/// Whether a signed difference, which the screen shows as its size, goes under its negative word ("Cut", "Left",
/// "Nearer"). What prints as zero has no side, whatever sign rounding has left it, and neither has an undefined one.
bool IsShownNegative(UTL::QuantityT eQuantity, double dValue);

/// What a bull's-eye knows, and the differences that follow from it. It needs no screen.
///
/// Points are in the grid, or are converted to it; an empty point takes back what was given before.
class GuidanceC {
public:
    /// What lies ahead, at the top of the picture.
    enum OrientationT {
        OR_FromStation = 0,
        OR_ToStation = 1,
        OR_North = 2,
        OR_Instrument = 3, ///< Where the telescope points.
        OR_Point = 4,      ///< North while the point is missing.
        OR_Alignment = 5,
        OR_Arrow = 6, ///< The direction of walking.
        OR_Sun = 7,
        OR_LastPoint = 8 ///< The point stored last: a point to face, north until there is one.
    };
    enum ToleranceFigureT { TF_None = 0, TF_Circle = 1, TF_Box = 2 };

    virtual ~GuidanceC() = default;

    void SetDesignPoint(const GMP::Point3DC& oPoint) { m_oDesign = oPoint; }
    void SetDesignPoint(const SDI::PositionC& oPoint);
    void SetMeasuredPosition(const GMP::Point3DC& oPoint);
    void SetMeasuredPosition(const SDI::PositionC& oPoint);

    void SetOrientation(OrientationT eOrientation) { m_eOrientation = eOrientation; }
    OrientationT GetOrientation() const { return m_eOrientation; }
    void SetOrientationPoint(const GMP::Point3DC& oPoint, const StringC& strName);
    void SetOrientationPoint(const SDI::PositionC& oPoint, const StringC& strName);
    const StringC& GetOrientationName() const { return m_strOrientationName; }
    /// Whether the orientation faces north for want of its point.
    bool LacksOrientationPoint() const;
    /// A segment or a polyline, which is copied. False, and no alignment, for an empty one.
    bool SetAlignment(const GMP::CurveC& oCurve);
    /// Takes the sun's direction at a place, now.
    void SetSunPosition(const SDI::PositionC& oPosition);
    /// Turns the picture, and with it in/out and left/right, by half a turn.
    void SetReverseView(bool bReverse) { m_bReverseView = bReverse; }
    /// Under `OR_Alignment` these replace the computed in/out and left/right; either may be undefined.
    void SetAlignmentDifferences(double dAlong, double dAcross) { m_oAlignmentDifferences = {dAlong, dAcross}; }

    /// A circle takes its radius; a box its half sizes along and across the orientation.
    void SetToleranceFigure(ToleranceFigureT eFigure, double dFirst = 0.0, double dSecond = 0.0);
    /// What the box is tested against, in place of in/out and left/right.
    void SetBoxDifferences(double dAlong, double dAcross) { m_oBoxDifferences = {dAlong, dAcross}; }
    /// The band in which the height difference is good; the bounds may come in either order.
    void SetHeightLimits(bool bOn, double dUpper = 0.0, double dLower = 0.0);

    /// Prints direction and distance in place of in/out and left/right.
    void SetPolar(bool bPolar) { m_bPolar = bPolar; }
    bool IsPolar() const { return m_bPolar; }
    /// Whether the arrow gives way to rings for the last half metre. On at first.
    void SetNearestHalfMetre(bool bOn) { m_bNearestHalfMetre = bOn; }

    StakeDifferencesC GetDifferences() const;
    /// The bearing that lies ahead; undefined while its reference is missing.
    double GetOrientationBearing() const;
    /// Both are false without a tolerance. A difference that equals its limit is within it.
    bool IsInPlanTolerance() const;
    bool IsInHeightTolerance() const;

protected:
    /// Where a total station stands and the bearing that it sights.
    struct SightC {
        GMP::Point3DC oStation;
        double dBearing = UNDEFINED;
    };

    /// Nothing for GNSS.
    virtual std::optional<SightC> GetSight() const { return std::nullopt; }

private:
    friend class BullsEyePainterC;

    struct AlongAcrossC {
        double dAlong = 0.0;
        double dAcross = 0.0;
    };

    double GetReferenceBearing() const;
    double GetBearingFromStation() const;
    double GetAlignmentBearing() const;

    GMP::Point3DC m_oDesign;
    GMP::Point3DC m_oMeasured;

    OrientationT m_eOrientation = OR_North;
    GMP::Point3DC m_oOrientationPoint;
    StringC m_strOrientationName;
    std::vector<GMP::SegmentPtrC> m_aspAlignment;
    double m_dSunBearing = UNDEFINED;
    GMP::Point3DC m_oLastStep;
    double m_dWalkingBearing = 0.0;
    bool m_bReverseView = false;
    std::optional<AlongAcrossC> m_oAlignmentDifferences;

    ToleranceFigureT m_eFigure = TF_None;
    AlongAcrossC m_oFigureSize;
    std::optional<AlongAcrossC> m_oBoxDifferences;
    bool m_bHeightLimits = false;
    double m_dHeightUpper = 0.0;
    double m_dHeightLower = 0.0;

    bool m_bPolar = false;
    bool m_bNearestHalfMetre = true;
};

} // namespace QAF
