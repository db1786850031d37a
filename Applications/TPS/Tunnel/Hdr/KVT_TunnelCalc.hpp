#pragma once

#include "GMP_Segment.hpp"
#include "KSN_Section.hpp"
#include "KVT_Ids.hpp"
#include "KVX_Values.hpp"

#include <optional>
#include <vector>

namespace KVT {

class TunnelLayerC;

/// A place on a profile against a point: how far along the profile its foot lies, and how far the point lies off it.
struct ProfilePlaceC {
    double dAlong = UNDEFINED;
    double dOffset = UNDEFINED;
    GMP::Point3DC oFoot; ///< (offset, absolute height) in the section
};

/// What a measured point is against a profile.
struct ProfileMeasureC {
    int nElement = 0; ///< from 1
    double dPercent = UNDEFINED;
    double dOffset = UNDEFINED;
    double dAlong = UNDEFINED;
    ValueC oFromTop; ///< empty if the profile has no top
    GMP::Point3DC oFoot;
};

/// Where the top of a profile lies, and how much of the profile lies before and after it.
struct ProfileTopC {
    ValueC oTop;
    ValueC oBefore;
    ValueC oAfter;
};

/// Relates points to the tunnel profile of a cross section that a tunnel layer has built: its edges are the profile's
/// elements, lines and arcs, in (offset, absolute height). Heights handed in and out are above the axis.
///
/// Signs. The geometry gives offsets positive to the right of the direction in which the profile runs, and distances
/// from the top positive towards its end. The clockwise setting negates the offsets, so that with a profile drawn
/// clockwise a point outside it has a positive offset; the counter-clockwise setting negates the distances from the
/// top instead. Elements count from 1 on screens and from 0 here; positions in an element are in percent.
///
/// Every computation answers a TunnelStatusT.
class TunnelCalcC {
public:
    /// With the direction setting and the selected layer of the active configuration.
    explicit TunnelCalcC(ValueC oRotation);
    /// The layer gives the axis height of a section.
    TunnelCalcC(ValueC oRotation, bool bClockwise, const TunnelLayerC* poLayer);

    bool IsClockwise() const { return m_bClockwise; }
    int GetAxisHeight(const KSN::SectionC& oSection, ValueC& oHeight) const;

    /// The design point at a distance along the profile and an offset from it.
    int ComputeByDistanceAlongProfile(const KSN::SectionC& oSection, double dAlong, double dOffset, double& dX,
                                      double& dH) const;
    int ComputeByElement(const KSN::SectionC& oSection, std::size_t iElement, double dPercent, double dOffset,
                         double& dX, double& dH) const;
    int ComputeByDistanceFromTop(const KSN::SectionC& oSection, double dFromTop, double dOffset, double& dX,
                                 double& dH) const;

    /// Onto the element given, if the section has it, or else onto the nearest.
    int ProjectOnProfile(const KSN::SectionC& oSection, double dX, double dH, std::optional<std::size_t> oiElement,
                         ProfilePlaceC& oPlace) const;
    /// Without a search the element nElement is used; with it, nElement is set to the one found.
    int MeasureAgainstProfile(const KSN::SectionC& oSection, double dX, double dH, bool bSearch, int& nElement,
                              ProfileMeasureC& oResult) const;
    int FindTopOfProfile(const KSN::SectionC& oSection, ProfileTopC& oTop) const;
    /// The limit that was passed, with the sign of the distance as it was entered.
    bool IsDistanceFromTopOutOfRange(const KSN::SectionC& oSection, double dFromTop, double& dMaxValue) const;
    /// The point across the rotated vertical through the axis, and along it. Needs a rotation.
    int ComputeRotatedOffsets(const KSN::SectionC& oSection, ValueC oX, ValueC oH, ValueC& oAcross,
                              ValueC& oAlong) const;
    /// The highest and lowest crossings of the (rotated) vertical through a point with the profile; the lowest is
    /// empty where it is the highest.
    int IntersectAxisLine(const KSN::SectionC& oSection, double dX, double dY, GMP::Point3DC& oHighest,
                          GMP::Point3DC& oLowest) const;
    /// Where a ray from a point above the axis meets the profile, as (offset, height above the axis).
    int IntersectRay(const KSN::SectionC& oSection, double dX, double dH, double dDirection,
                     std::vector<GMP::Point3DC>& aoPoints) const;

    /// The profile's elements; empty if an edge has no curve.
    static std::vector<GMP::SegmentPtrC> GetElements(const KSN::SectionC& oSection);
    static double GetLength(const std::vector<GMP::SegmentPtrC>& aspElements);

private:
    friend class ProfileMeasurerC;
    using ElementsT = std::vector<GMP::SegmentPtrC>;

    double GetVerticalDirection() const;
    /// `ProjectOnProfile` onto elements that are there, with the section's axis height.
    ProfilePlaceC ProjectOn(const ElementsT& aspElements, double dAxisHeight, double dX, double dH,
                            std::optional<std::size_t> oiElement = std::nullopt) const;
    int FindTop(const ElementsT& aspElements, double dAxisHeight, ProfileTopC& oTop) const;
    int IntersectVertical(const ElementsT& aspElements, double dX, double dY, GMP::Point3DC& oHighest,
                          GMP::Point3DC& oLowest) const;

    ValueC m_oRotation;
    bool m_bClockwise;
    const TunnelLayerC* m_poLayer;
};

/// Measures points against one section as `TunnelCalcC::MeasureAgainstProfile` does, for as many points as are asked:
/// the section's elements are found once, and its axis height and top at the first need. Both objects must outlive it.
class ProfileMeasurerC {
public:
    ProfileMeasurerC(const TunnelCalcC& oCalc, const KSN::SectionC& oSection);

    /// False where an edge of the section has no curve: nothing can be measured.
    bool HasElements() const { return !m_aspElements.empty(); }

    /// Without a search the element nElement is used; with it, nElement is set to the one found.
    int Measure(double dX, double dH, bool bSearch, int& nElement, ProfileMeasureC& oResult);

private:
    const ProfileTopC* GetTop();
    int LocateInElement(double dAlong, bool bSearch, int& nElement, ProfileMeasureC& oResult) const;

    const TunnelCalcC& m_oCalc;
    const KSN::SectionC& m_oSection;
    std::vector<GMP::SegmentPtrC> m_aspElements;
    std::optional<int> m_onAxisStatus;
    ValueC m_oAxisHeight;
    std::optional<bool> m_obTopFound;
    ProfileTopC m_oTop;
};

} // namespace KVT
