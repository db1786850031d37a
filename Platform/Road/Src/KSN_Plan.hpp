#pragma once

#include "KSN_Course.hpp"

namespace KSN {

/// The horizontal alignment of a line, with a tree over its pieces for projecting and cutting. It always looks at the
/// extensions too; whether their places count is the stringline's affair.
class PlanC : public CourseC {
public:
    /// Where a path's station lies before the end of the path before it, the chainage jumps back.
    struct JumpC {
        double dDistance;
        double dChange;
    };

    /// The part stations are one for each path, or none.
    PlanC(const GMP::PolycurveC& oCurve, const std::vector<double>& adPartStations);

    const std::vector<JumpC>& GetJumps() const { return m_aoJumps; }
    /// A profile of straights through the heights of the vertices.
    GMP::Polyline2DC GetVertexProfile() const;

    PlaceC Locate(double dDistance, const ElementC* poPreferred = nullptr, std::size_t ulGuess = NO_GUESS) const;
    /// Both are in order along the line.
    std::vector<PlaceC> FindFeet(double dX, double dY) const;
    std::vector<PlaceC> FindCrossings(double dX, double dY, double dDirection) const;

private:
    /// A pose with its unit tangent.
    struct EndC {
        GMP::PoseC oPose;
        double dCos = 0.0;
        double dSin = 0.0;

        explicit EndC(const GMP::PoseC& oAt);
        double GetAhead(double dX, double dY) const { return (dX - oPose.dX) * dCos + (dY - oPose.dY) * dSin; }
        double GetLeft(double dX, double dY) const { return (dY - oPose.dY) * dCos - (dX - oPose.dX) * dSin; }
        /// How far ahead the tangent meets a straight; undefined if they are parallel.
        double GetAheadTo(const EndC& oStraight) const;
    };

    /// A circle around a run of pieces and the joint before each, and the fan that holds all their tangents: what a
    /// search tests.
    struct ReachC {
        double dX = 0.0;
        double dY = 0.0;
        double dRadius = 0.0;
        double dMiddleCos = 0.0;
        double dMiddleSin = 0.0;
        double dHalfFanCos = 0.0;
        double dHalfFanSin = 0.0;

        bool MayHoldFoot(double dPointX, double dPointY) const;
    };

    /// A reach while the tree is built, with the directions that bound its fan.
    struct NodeC {
        ReachC oReach;
        double dLowDirection = 0.0;
        double dHighDirection = 0.0;

        static NodeC Join(const NodeC& oFirst, const NodeC& oSecond);
        void SpreadFan();
    };

    /// The reaches of a node's two halves, side by side, since a search tests both, and where the second half's
    /// node is.
    struct alignas(64) HalvesC {
        ReachC oFirst;
        ReachC oSecond;
        std::size_t ulSecond = 0;
    };

    void AddPath(const GMP::PathC& oPath, std::size_t ulPath, double dStart);
    std::vector<NodeC> MakeLeaves() const;
    /// A node of a run of pieces has the node of its first half next to it, that of its second half behind all
    /// nodes of the first half. A run of a few pieces is no node: the search tests each of them.
    NodeC BuildTree(const std::vector<NodeC>& aoLeaves, std::size_t ulFirst, std::size_t ulCount);
    /// The reach of a run of pieces joined half by half, as for a node.
    NodeC JoinRun(const std::vector<NodeC>& aoLeaves, std::size_t ulFirst, std::size_t ulCount);
    /// Visits, in order, the pieces whose reach and every enclosing reach pass the test.
    template <class TestT, class VisitT>
    void Search(const TestT& fnTest, const VisitT& fnVisit) const;
    /// Asks the processor for what a search of the node will read first.
    void Prefetch(std::size_t ulNode, std::size_t ulFirst, std::size_t ulCount) const;
    /// The same below a node whose reach has passed.
    template <class TestT, class VisitT>
    void SearchWithin(std::size_t ulNode, std::size_t ulFirst, std::size_t ulCount, const TestT& fnTest,
                      const VisitT& fnVisit) const;

    PlaceC OnPiece(std::size_t ulPiece, double dAlong) const;
    PlaceC OnPieceEnd(std::size_t ulPiece, bool bAtEnd) const;
    PlaceC OnExtension(double dDistance) const;
    /// Takes how far ahead of an end the solution on that end's tangent lies.
    template <class AheadT>
    void SearchExtensions(const AheadT& fnAhead, std::vector<PlaceC>& aoPlaces) const;
    template <class AheadT>
    bool SearchPathEnd(std::size_t ulPiece, const AheadT& fnAhead, std::vector<PlaceC>& aoPlaces) const;
    void SearchCorner(std::size_t ulPiece, double dX, double dY, std::vector<PlaceC>& aoPlaces) const;

    std::vector<JumpC> m_aoJumps;
    std::vector<EndC> m_aoStarts;
    std::vector<EndC> m_aoEnds;
    ReachC m_oRoot;
    std::vector<HalvesC> m_aoHalves;
    std::vector<ReachC> m_aoReaches; ///< of each piece
};

/// The computing part of a stringline, which never changes and so can be shared.
class AlignmentC {
public:
    PlanC oPlan;
    ProfileC oProfile;
};

} // namespace KSN
