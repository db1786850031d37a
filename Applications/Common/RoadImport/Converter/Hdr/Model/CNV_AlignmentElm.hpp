#pragma once

#include "GMP_Polycurve.hpp"
#include "Model/CNV_CrossSection.hpp"
#include "Model/CNV_Element.hpp"

namespace CNV {

/// Where a path of an alignment begins.
struct StationC {
    int nPath = -1;
    double dChainage = UNDEFINED;
};

/// An alignment or stringline, in metres. Unlike that of a stored line, the x of its profile is the chainage.
class AlignmentElmC : public ElementC, public GMP::Polyline3DC {
public:
    static constexpr double NULL_HEIGHT = -999.0;
    /// An undefined height is null too.
    static bool IsNullHeight(double dHeight);

    explicit AlignmentElmC(StringC strName = {}) : ElementC(std::move(strName)) {}

    void Accept(ElementVisitorI& oVisitor) const override { oVisitor.VisitAlignment(*this); }
    /// Drops the stations with the plan.
    void SetEmpty() override;

    /// In the order of the paths.
    const std::vector<StationC>& StationCollection() const { return m_aoStations; }
    void AddStation(const StationC& oStation) { m_aoStations.push_back(oStation); }
    /// Path -1 and an undefined chainage if the path has none.
    StationC FindStation(int nPath) const;

    CrLayerCollection& CrossSections() { return m_oCrossSections; }
    const CrLayerCollection& CrossSections() const { return m_oCrossSections; }

    /// Adds straight grades through points of (chainage, height). Null heights leave a gap.
    void AddProfilePoints(const std::vector<GMP::Point3DC>& aoPoints);
    /// Replaces the profile by the centre heights of the layer's sections. One section gives none.
    void CreateVerticalFromCrossSections(const CrLayer& oLayer, ProgressI& oProgress);

private:
    std::vector<StationC> m_aoStations;
    CrLayerCollection m_oCrossSections;
};

using AlignmentPtrC = GMP::RefCountPtrC<AlignmentElmC>;
using AlignmentCollectionT = std::vector<AlignmentPtrC>;

/// The first of that name; null, or -1, if there is none.
AlignmentPtrC FindAlignment(const StringC& strName, const AlignmentCollectionT& aspAlignments);
int FindAlignmentIndex(const StringC& strName, const AlignmentCollectionT& aspAlignments);
int CountActive(const AlignmentCollectionT& aspAlignments);
void SortByName(AlignmentCollectionT& aspAlignments);
/// Layers list their lines by name, with commas between them. A name that would get lost there is changed: one that is
/// empty or repeated, or has a comma or outer blanks.
void GiveUsableNames(const AlignmentCollectionT& aspAlignments);

} // namespace CNV
