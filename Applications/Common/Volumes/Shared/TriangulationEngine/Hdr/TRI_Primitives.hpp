#pragma once

#include <cstdint>
#include <optional>

/// The triangulation engine. X is east, Y north, Z height; everything works in plan unless its name ends in 3D.
namespace TRI {

/// The step to which coordinates and reference heights are rounded, and the band of the inexact predicates.
constexpr double EPSILON_1D = 0.0001;
/// The largest coordinate or reference height: its whole steps of EPSILON_1D stay below 2^53, where doubles still
/// hold them exactly, so that it keeps its tenth of a millimetre.
constexpr double MAX_COORDINATE = 1e11;

/// To the nearest multiple of the step, halves away from zero. A step that is not positive raises EK_InvalidArgument.
double Round(double dValue, double dStep = EPSILON_1D);

/// A point whose coordinates are multiples of EPSILON_1D, so that positions compare exactly.
class NodeC {
public:
    /// Coordinates that are not finite, or beyond MAX_COORDINATE, raise EK_InvalidArgument. The tag is the caller's
    /// own.
    NodeC(double dX, double dY, double dZ, std::int64_t lTag = 0);

    double GetX() const { return EPSILON_1D * m_dStepsX; }
    double GetY() const { return EPSILON_1D * m_dStepsY; }
    double GetZ() const { return m_dZ; }
    std::int64_t GetTag() const { return m_lTag; }

    /// The position as whole numbers of EPSILON_1D: differences of these are exact.
    double GetStepsX() const { return m_dStepsX; }
    double GetStepsY() const { return m_dStepsY; }

    /// Both comparisons ignore the height. The order is by X, then Y.
    bool operator==(const NodeC& oOther) const
    {
        return m_dStepsX == oOther.m_dStepsX && m_dStepsY == oOther.m_dStepsY;
    }
    bool operator<(const NodeC& oOther) const
    {
        return m_dStepsX != oOther.m_dStepsX ? m_dStepsX < oOther.m_dStepsX : m_dStepsY < oOther.m_dStepsY;
    }

private:
    double m_dStepsX;
    double m_dStepsY;
    double m_dZ;
    std::int64_t m_lTag;
};

/// Twice the signed area: positive when A, B, C turn counter-clockwise.
double Orient2D(const NodeC& oA, const NodeC& oB, const NodeC& oC);
/// Positive when P is left of the line from A to B.
double SignedDistance2D(const NodeC& oA, const NodeC& oB, const NodeC& oP);
double Distance2D(const NodeC& oA, const NodeC& oB);
double Distance3D(const NodeC& oA, const NodeC& oB);

/// A directed segment between two nodes that differ in plan (else EK_InvalidFeature). Its tests have a band of
/// EPSILON_1D.
class LineC {
public:
    /// Where a point lies.
    enum RelativePosition { LRP_Left, LRP_Right, LRP_On, LRP_OnStart, LRP_OnEnd, LRP_OnAfter, LRP_OnBefore };

    /// How another line meets this one.
    enum Intersection {
        LLI_NoIntersection,
        LLI_SingleIntersection, ///< a proper crossing
        LLI_MultiIntersection,  ///< a collinear overlap
        LLI_Connected,          ///< one shared end
        LLI_TouchesTo,          ///< an end of this line lies inside the other
        LLI_TouchedBy,          ///< an end of the other lies inside this one
        LLI_Identical,          ///< the same ends, in either direction
    };

    LineC(const NodeC& oN1, const NodeC& oN2);

    const NodeC& GetN1() const { return m_oN1; }
    const NodeC& GetN2() const { return m_oN2; }

    RelativePosition Side2D(const NodeC& oPoint) const;
    Intersection Intersect2D(const LineC& oOther) const;
    /// The point at a height; none on a level line, or beyond the ends unless extrapolating.
    std::optional<NodeC> IntersectHorizontalPlane(double dHeight, bool bExtrapolate = false) const;

private:
    NodeC m_oN1;
    NodeC m_oN2;
};

/// The circle through three nodes. Its centre is rounded like a node; it has none when C is within EPSILON_1D of the
/// line through A and B.
class CircC {
public:
    enum PointPosition { CP_NoCircle = -1, CP_Inside, CP_On, CP_Outside };

    CircC(const NodeC& oA, const NodeC& oB, const NodeC& oC);

    /// Points within EPSILON_1D of the circle are on it.
    PointPosition Position(const NodeC& oPoint) const;

private:
    // All in steps of EPSILON_1D; the centre is relative to the origin, node A.
    double m_dOriginX;
    double m_dOriginY;
    double m_dCentreX = 0.0;
    double m_dCentreY = 0.0;
    std::optional<double> m_oRadius;
};

} // namespace TRI
