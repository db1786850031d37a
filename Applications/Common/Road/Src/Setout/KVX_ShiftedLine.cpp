/*
 * Describes a point A relative to the line from B through C, with offsets as the horizontal and
 * heights as the vertical axis.
 */
#include "Setout/KVX_ShiftedLine.hpp"

#include "MAT_Angle.hpp"
#include "UTL_Units.hpp"

namespace KVX {

// B and C need different offsets, as the gradient divides by their difference.
ShiftedLineC::ShiftedLineC(const ValueC& oOffsetB, const ValueC& oHeightB, const ValueC& oOffsetC,
                           const ValueC& oHeightC, const ValueC& oOffsetA, const ValueC& oHeightA)
    : m_dHeightB(oHeightB.GetDbl()), m_dGradient((oHeightC - oHeightB).GetDbl() / (oOffsetC - oOffsetB).GetDbl()),
      m_dRunToA((oOffsetA - oOffsetB).GetDbl()), m_dRiseToA((oHeightA - oHeightB).GetDbl())
{
}

ValueC ShiftedLineC::GetLineAngle() const
{
    return MAT::HALF_PI - std::atan(m_dGradient);
}

ValueC ShiftedLineC::GetSlopeAngleDeg() const
{
    return UTL::RadiansToDegrees(std::atan(m_dGradient));
}

ValueC ShiftedLineC::GetSlopeAngleGon() const
{
    return UTL::RadiansToGon(std::atan(m_dGradient));
}

// Positive above the line: at gradient 0.75, a run of 4.0 and a rise of 5.0 give 5.0 * 0.8 - 4.0 *
// 0.6 = 1.6.
ValueC ShiftedLineC::GetPerpendicularDistance() const
{
    const double dAngle = std::atan(m_dGradient);
    return m_dRiseToA * std::cos(dAngle) - m_dRunToA * std::sin(dAngle);
}

ValueC ShiftedLineC::GetAlongDistance() const
{
    const double dAngle = std::atan(m_dGradient);
    return m_dRunToA * std::cos(dAngle) + m_dRiseToA * std::sin(dAngle);
}

// Negative if A's offset is greater than B's: a run of 4.0 at gradient 0.75 gives -5.0.
ValueC ShiftedLineC::GetSlopeDistance() const
{
    return -m_dRunToA * std::hypot(1.0, m_dGradient);
}

} // namespace KVX
