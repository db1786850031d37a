#pragma once

#include "KVX_Values.hpp"

namespace KVX {

/// A measured point against a straight design line in the cross section. All three points are (offset, height): the
/// line's first end B and second end C, and the point A.
///
/// A result is empty where an input is. A level or vertical line gives infinite values where it must.
class ShiftedLineC {
public:
    ShiftedLineC() = default;
    ShiftedLineC(const ValueC& oOffsetB, const ValueC& oHeightB, const ValueC& oOffsetC, const ValueC& oHeightC,
                 const ValueC& oOffsetA, const ValueC& oHeightA);

    /// The rise for each unit to the right, and its inverse.
    ValueC GetGradient() const { return m_dGradient; }
    ValueC GetInverseGradient() const { return 1.0 / m_dGradient; }
    /// From the upward vertical to the line as it runs to the right: π/2 is level.
    ValueC GetLineAngle() const;
    ValueC GetSlopeAngleDeg() const;
    ValueC GetSlopeAngleGon() const;
    ValueC GetGradientPercent() const { return 100.0 * m_dGradient; }

    /// The line's height at the point's offset.
    ValueC GetLineHeight() const { return m_dHeightB + m_dRunToA * m_dGradient; }
    // From the point to the line, straight up and straight across
    ValueC GetHeightDifference() const { return m_dRunToA * m_dGradient - m_dRiseToA; }
    ValueC GetOffsetDifference() const { return m_dRiseToA / m_dGradient - m_dRunToA; }

    /// Positive above the line.
    ValueC GetPerpendicularDistance() const;
    /// From B to the point's foot, positive to the right.
    ValueC GetAlongDistance() const;
    /// Along the line from the point's offset to B, positive to the right.
    ValueC GetSlopeDistance() const;

private:
    double m_dHeightB = UNDEFINED;
    double m_dGradient = UNDEFINED;
    double m_dRunToA = UNDEFINED;
    double m_dRiseToA = UNDEFINED;
};

} // namespace KVX
