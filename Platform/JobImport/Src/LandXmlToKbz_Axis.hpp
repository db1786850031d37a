#pragma once

#include "GMP_Polycurve.hpp"
#include "LandXmlToKbz_Design.hpp"

namespace LandXmlToKbz {

/// An alignment, ready for placing things along it by chainage.
class AxisC {
public:
    /// A stretch over which plan and profile are each one smooth curve.
    struct SpanC {
        double dFrom = 0.0;
        double dTo = 0.0;
        std::size_t ulElement = 0;
    };

    explicit AxisC(const DesignLineC& oAlignment);

    double GetStart() const { return m_aoElements.front().dStart; }
    double GetEnd() const { return m_aoElements.back().GetEnd(); }

    /// In order; gaps of the plan are left out.
    std::vector<SpanC> Divide(double dFrom, double dTo) const;

    /// The plan position at an offset.
    GMP::CoordC GetPoint(const SpanC& oSpan, double dStation, double dOffset) const;
    /// The same for an end of the span: at a joint of two elements, the point where their parallels meet.
    GMP::CoordC GetEndPoint(const SpanC& oSpan, double dStation, double dOffset) const;

    /// Undefined where there is no profile.
    double GetHeight(double dStation) const;
    /// Whether the profile has no gap between the two.
    bool HasHeights(double dFrom, double dTo) const;

private:
    struct PieceC {
        GMP::SegmentPtrC spSegment;
        double dStart = 0.0;
        bool bJoinsFormer = false;

        double GetEnd() const { return dStart + spSegment->GetLength(); }
    };

    GMP::CoordC GetJoint(std::size_t ulSecond, double dOffset) const;
    const PieceC* FindGrade(double dStation) const;

    std::vector<PieceC> m_aoElements;
    std::vector<PieceC> m_aoGrades;
};

} // namespace LandXmlToKbz
