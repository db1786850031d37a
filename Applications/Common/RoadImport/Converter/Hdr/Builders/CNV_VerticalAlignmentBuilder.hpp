#pragma once

#include "CNV_JobProperties.hpp"
#include "Model/CNV_AlignmentElm.hpp"

namespace CNV {

/// Builds the profile of an alignment from values in the file's unit, either from PVIs or from grade points. A null
/// height leaves a gap.
class VerticalAlignmentBuilderC {
public:
    VerticalAlignmentBuilderC(AlignmentElmC& oAlignment, UTL::FileLengthUnitT eUnit);

    /// Each of these builds the curve of the PVI before it. Where that fails it is logged, the grades meet in the PVI,
    /// and the result is false. The first and the last PVI have no curve.
    bool AddPvi(double dStation, double dHeight) { return AddPviPara(dStation, dHeight, 0.0); }
    bool AddPviPara(double dStation, double dHeight, double dLength);
    bool AddPviUnsymPara(double dStation, double dHeight, double dLengthIn, double dLengthOut);
    bool AddPviCirc(double dStation, double dHeight, double dRadius);
    /// Adds the last grade.
    void End();

    /// The point where an element begins, with the grade there. The element to the next point is straight if that has
    /// the same grade, else a parabola, or a circular curve if this one has a radius.
    bool AddGradePoint(double dChainage, double dHeight, double dGrade, double dRadius = 0.0);

private:
    struct Pvi {
        GMP::Point3DC oPoint;
        double dLengthIn = 0.0;
        double dLengthOut = 0.0;
        double dRadius = 0.0;
    };

    struct VtGradePoint {
        GMP::Point3DC oPoint;
        double dGrade;
        double dRadius;
    };

    GMP::Point3DC ToMetres(double dChainage, double dHeight) const;
    bool Add(const Pvi& oPvi);
    bool AddCorner(const GMP::Point3DC& oBefore, const Pvi& oPvi, const GMP::Point3DC& oAfter);
    void AddLineTo(const GMP::Point3DC& oPoint);

    GMP::Polyline2DC& m_oProfile;
    double m_dFactor;
    std::vector<Pvi> m_aoPvis; ///< the last two
    GMP::Point3DC m_oCurrent;
    std::optional<VtGradePoint> m_oLastVt;
};

} // namespace CNV
