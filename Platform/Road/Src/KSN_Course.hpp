#pragma once

#include "KSN_Stringline.hpp"

#include <limits>

namespace KSN {

/// Below the 1e-6 m by which callers probe into an element, and above the rounding of distances.
inline constexpr double JOINT_TOLERANCE = 2e-7;

/// A place on a plan or a profile.
struct PlaceC {
    double dDistance = UNDEFINED;
    GMP::PoseC oPose{UNDEFINED, UNDEFINED, UNDEFINED, 0.0};
    std::size_t ulElement = 0;
    ExtStatusE eStatus = EXT_Invalid;
};

/// What plans and profiles share: elements over the distance along the line, each made of smooth pieces. Only a
/// multipoint curve has more than one.
class CourseC {
public:
    /// No piece to try first.
    static constexpr std::size_t NO_GUESS = std::numeric_limits<std::size_t>::max();

    bool IsEmpty() const { return m_aoElements.empty(); }
    double GetStart() const { return m_aoElements.front().dStart; }
    double GetEnd() const { return m_aoElements.back().GetEnd(); }
    const std::vector<ElementC>& GetElements() const { return m_aoElements; }
    /// The element of a place, or the stretch beyond the end at which it lies.
    ElementC Describe(const PlaceC& oPlace) const;

protected:
    struct PieceC {
        GMP::RefCountPtrC<const GMP::SegmentC> spSegment;
        double dStart;
        double dEnd;
        std::size_t ulElement;
        bool bGap; ///< as its element's status says, kept here since a search reads the piece anyway
    };

    /// The smooth pieces of a segment, without those of length 0.
    static std::vector<GMP::SegmentPtrC> Split(const GMP::SegmentPtrC& spSegment);

    /// Adds to the last element if that is of the same segment; a null segment makes the piece a gap.
    void AddPiece(const GMP::SegmentPtrC& spPiece, double dStart, double dEnd, const GMP::SegmentPtrC& spOwner,
                  std::size_t ulPath);
    bool IsGap(std::size_t ulPiece) const { return m_aoPieces[ulPiece].bGap; }
    /// The piece at a distance, or the outermost. Within the tolerance the design wins over a gap. `ulGuess`, a piece
    /// that may hold the distance, is tried first; the answer is the same whatever it is.
    std::size_t FindPiece(double dDistance, double dTolerance, const ElementC* poPreferred,
                          std::size_t ulGuess = NO_GUESS) const;
    ExtStatusE GetStatus(std::size_t ulPiece, double dDistance, double dTolerance) const;
    /// Once every piece is added: the index that FindPiece looks through.
    void IndexPieces();

    std::vector<ElementC> m_aoElements;
    std::vector<PieceC> m_aoPieces;

private:
    /// The first piece after a distance, as std::ranges::upper_bound on the starts gives it: the one after the guess
    /// where the guess starts at or before the distance and the next after it.
    std::size_t FindPieceAfter(double dDistance, std::size_t ulGuess) const;

    /// The course cut into equal stretches, one for each piece, and for each stretch the first piece that starts
    /// beyond its beginning: a search looks between two of them, not through the whole course.
    double m_dStretch = 0.0;
    std::vector<std::uint32_t> m_aulStretchStarts;
};

/// The heights of a line over the distance along it.
class ProfileC : public CourseC {
public:
    ProfileC() = default;
    /// Whatever runs backwards or repeats a stretch is left out.
    explicit ProfileC(const GMP::PolycurveC& oCurve);

    /// The pose is (distance, height); beyond the ends it follows the tangent, and in a gap it is undefined.
    /// `ulGuess` as for FindPiece: a line's profile has a piece for each of the plan's, so the plan's element is a
    /// good one.
    PlaceC Locate(double dDistance, double dTolerance, const ElementC* poPreferred = nullptr,
                  std::size_t ulGuess = NO_GUESS) const;
};

} // namespace KSN
