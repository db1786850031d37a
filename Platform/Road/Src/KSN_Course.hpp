#pragma once

#include "KSN_Stringline.hpp"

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
    };

    /// The smooth pieces of a segment, without those of length 0.
    static std::vector<GMP::SegmentPtrC> Split(const GMP::SegmentPtrC& spSegment);

    /// Adds to the last element if that is of the same segment; a null segment makes the piece a gap.
    void AddPiece(const GMP::SegmentPtrC& spPiece, double dStart, double dEnd, const GMP::SegmentPtrC& spOwner,
                  std::size_t ulPath);
    bool IsGap(std::size_t ulPiece) const { return m_aoElements[m_aoPieces[ulPiece].ulElement].eStatus == EXT_Gap; }
    /// The piece at a distance, or the outermost. Within the tolerance the design wins over a gap.
    std::size_t FindPiece(double dDistance, double dTolerance, const ElementC* poPreferred) const;
    ExtStatusE GetStatus(std::size_t ulPiece, double dDistance, double dTolerance) const;
    /// Once every piece is added: the index that FindPiece looks through.
    void IndexPieces();

    std::vector<ElementC> m_aoElements;
    std::vector<PieceC> m_aoPieces;

private:
    /// The first piece after a distance, as std::ranges::upper_bound on the starts gives it.
    std::size_t FindPieceAfter(double dDistance) const;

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
    PlaceC Locate(double dDistance, double dTolerance, const ElementC* poPreferred = nullptr) const;
};

} // namespace KSN
