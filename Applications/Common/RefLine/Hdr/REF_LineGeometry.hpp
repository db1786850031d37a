#pragma once

#include "KSN_Stringline.hpp"
#include "UTL_String.hpp"
#include "UTL_Undefined.hpp"

#include <optional>

namespace REF {

/// Of the line's perpendicular feet from a point in plan, the one nearest to it; null where there is none.
KSN::ProjectionPtrC FindNearestFoot(const KSN::StringlineC& oLine, const GMP::Point3DC& oPoint);
/// The start of the line's first element and the end of its last, extensions left out; empty without elements.
void FindLineEnds(const KSN::StringlineC& oLine, GMP::Point3DC& oStart, GMP::Point3DC& oEnd);

/// A place beside the reference line, in the line's terms as the surveyor sees them.
struct LinePlaceC {
    double dAlong = UNDEFINED;      ///< in plan from the line's start, negative before it
    double dOffset = UNDEFINED;     ///< positive to the right
    double dLineHeight = UNDEFINED; ///< of the line beside the place, with the vertical shift; undefined if none
    GMP::Point3DC oPoint;           ///< the place, at the line's height
};

/// The reference line as the surveyor works with it: its direction turned round if asked, and moved to the right
/// and upwards by the shifts. Distances along are in plan, from its start as the surveyor sees it, and the line goes
/// on along its end tangents beyond its ends.
class RefLineGeometryC {
public:
    explicit RefLineGeometryC(KSN::StringlinePtrC spLine);

    void SetReversed(bool bReversed) { m_bReversed = bReversed; }
    bool IsReversed() const { return m_bReversed; }
    void SetShifts(double dRight, double dUp)
    {
        m_dRightShift = dRight;
        m_dUpShift = dUp;
    }
    double GetLength() const;

    /// The place at a distance along and an offset; empty where the line cannot be evaluated.
    std::optional<LinePlaceC> ComputePoint(double dAlong, double dOffset) const;
    /// The perpendicular foot of a position, nearest of several; empty where it has none or no plan position.
    std::optional<LinePlaceC> ProjectPoint(const GMP::Point3DC& oPosition) const;

private:
    KSN::StringlinePtrC m_spLine;
    bool m_bReversed = false;
    double m_dRightShift = 0.0;
    double m_dUpShift = 0.0;
};

/// What stakes out a defined place: along and across are defined minus measured, in the line's direction and to its
/// right; height is design minus measured, so that a positive value is fill. Undefined where a value is missing.
struct StakeDifferencesC {
    double dAlong = UNDEFINED;
    double dAcross = UNDEFINED;
    double dHeight = UNDEFINED;
};
StakeDifferencesC ComputeStakeDifferences(const LinePlaceC& oDefined, double dDesignHeight, const LinePlaceC& oFoot,
                                          double dMeasuredHeight);

/// A plane slope beside the line, hinged along it at an offset and height, that rises away from the hinge (or falls,
/// for a fill slope) by its angle from the vertical: 1 in 2 is atan(2).
struct RefSlopeC {
    double dHingeOffset = 0.0;
    double dHingeHeight = UNDEFINED;
    double dAngleFromVertical = UNDEFINED;
    bool bFalling = false;
};
/// A point against the slope: horizontal distance from the hinge, height above the slope (negative below), and the
/// distance from the hinge in space. Undefined without the heights or on a slope that has no rise.
struct SlopeValuesC {
    double dFromHinge = UNDEFINED;
    double dToSlope = UNDEFINED;
    double dSlopeDistance = UNDEFINED;
};
SlopeValuesC ComputeSlopeValues(const RefSlopeC& oSlope, double dOffset, double dHeight);

/// Points in rows along the line, each from the first distance to the last by its step, the rows from the first
/// offset to the last by theirs; a serpentine grid runs every other row backwards. A step that does not fit ends the
/// row at its last point before the end.
class GridStepperC {
public:
    GridStepperC(double dAlongFrom, double dAlongTo, double dAlongStep, double dAcrossFrom, double dAcrossTo,
                 double dAcrossStep, bool bSerpentine);

    /// False for steps that are not finite and above 0, or ends before their starts.
    bool IsValid() const;
    double GetAlong() const;
    double GetOffset() const;
    /// "+20.00/+2.00": distance along and offset, as the points are named; no blank, so that the ID stays one word in
    /// files that part their columns by blanks.
    StringC GetPointId() const;
    /// The next point of the row, or the first of the next row; false after the last point of the grid.
    bool NextPoint();
    /// The first point of the next row; false after the last row.
    bool NextRow();

private:
    int GetColumnCount() const;
    int GetRowCount() const;

    double m_dAlongFrom, m_dAlongTo, m_dAlongStep;
    double m_dAcrossFrom, m_dAcrossTo, m_dAcrossStep;
    bool m_bSerpentine;
    int m_nRow = 0;
    int m_nColumn = 0;
};

} // namespace REF
