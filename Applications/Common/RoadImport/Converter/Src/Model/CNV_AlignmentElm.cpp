/*
 * Builds an alignment's height profile from cross sections, finds its stations, and searches,
 * counts, sorts and names lists of alignments. CreateVerticalFromCrossSections gathers a point of
 * chainage and height from the sections, and AddProfilePoints cuts these into runs with and
 * without heights.
 */
#include "Model/CNV_AlignmentElm.hpp"

#include "CNV_Progress.hpp"
#include "GMP_Line.hpp"

namespace CNV {

bool AlignmentElmC::IsNullHeight(double dHeight)
{
    // The negated comparison makes NaN count as no height, which a plain "less than" would not.
    return !(std::abs(dHeight - NULL_HEIGHT) >= 0.00001);
}

void AlignmentElmC::SetEmpty()
{
    Polyline3DC::SetEmpty();
    m_aoStations.clear();
}

// Needs the stations in ascending order of nPath. With stations at 2, 5 and 9, asking for 6 lands
// on 9, which does not match, so a default StationC comes back.
StationC AlignmentElmC::FindStation(int nPath) const
{
    const auto it = std::ranges::lower_bound(m_aoStations, nPath, {}, &StationC::nPath);
    return it != m_aoStations.end() && it->nPath == nPath ? *it : StationC{};
}

// Heights 10, 11, null, null, 12 give three segments: two points, a gap and a single point.
void AlignmentElmC::AddProfilePoints(const std::vector<GMP::Point3DC>& aoPoints)
{
    for (auto itFirst = aoPoints.begin(); itFirst != aoPoints.end();) {
        const bool bNull = IsNullHeight(itFirst->GetY());
        const auto itEnd = std::find_if(itFirst, aoPoints.end(),
                                        [&](const GMP::Point3DC& o) { return IsNullHeight(o.GetY()) != bNull; });
        const GMP::Point3DC& oLast = *(itEnd - 1);
        // A run without heights is kept too: it tells the gap from a grade between two runs.
        GMP::MultipointCurveC oRun;
        // A gap keeps only its two ends, set to exactly NULL_HEIGHT. In a run of one point,
        // std::min keeps the range of inner points empty instead of letting it start past its end.
        if (bNull)
            oRun.Create({itFirst->GetX(), NULL_HEIGHT}, {}, {oLast.GetX(), NULL_HEIGHT});
        else
            oRun.Create(*itFirst, {std::min(itFirst + 1, itEnd - 1), itEnd - 1}, oLast);
        GetVerticalAlignment().AddSegment(oRun);
        itFirst = itEnd;
    }
}

void AlignmentElmC::CreateVerticalFromCrossSections(const CrLayer& oLayer, ProgressI& oProgress)
{
    // Emptied first, so a cancel or fewer than two usable sections leaves no profile, not the old
    // one.
    GetVerticalAlignment().SetEmpty();
    oProgress.SetStatus(PS_BuildingProfile);
    ProgressCounterC oCounter(oProgress, oLayer.aoSections.size());
    std::vector<GMP::Point3DC> aoPoints;
    for (const CrSection& oSection : oLayer.aoSections) {
        if (!oSection.aoVertices.empty())
            aoPoints.emplace_back(oSection.dChainage, oSection.GetCentreHeight());
        if (!oCounter.Increment())
            return;
    }
    if (aoPoints.size() > 1)
        AddProfilePoints(aoPoints);
}

AlignmentPtrC FindAlignment(const StringC& strName, const AlignmentCollectionT& aspAlignments)
{
    const int nIndex = FindAlignmentIndex(strName, aspAlignments);
    return nIndex < 0 ? nullptr : aspAlignments[nIndex];
}

int FindAlignmentIndex(const StringC& strName, const AlignmentCollectionT& aspAlignments)
{
    const auto it = std::ranges::find(aspAlignments, strName, &ElementC::GetName);
    return it == aspAlignments.end() ? -1 : static_cast<int>(it - aspAlignments.begin());
}

int CountActive(const AlignmentCollectionT& aspAlignments)
{
    return static_cast<int>(std::ranges::count_if(aspAlignments, &ElementC::IsActive));
}

void SortByName(AlignmentCollectionT& aspAlignments)
{
    std::ranges::stable_sort(aspAlignments, {}, &ElementC::GetName);
}

void GiveUsableNames(const AlignmentCollectionT& aspAlignments)
{
    std::unordered_map<StringC, int> oTaken;
    std::vector<std::pair<AlignmentPtrC, StringC>> aoToRename;
    for (const AlignmentPtrC& spLine : aspAlignments) {
        const StringC strUsable = spLine->GetName().Trimmed().Replaced(",", "_");
        // The emplace stands last so that only a line already bearing a usable name claims it in
        // this pass.
        if (strUsable.IsEmpty() || strUsable != spLine->GetName() || !oTaken.emplace(strUsable, 1).second)
            aoToRename.emplace_back(spLine, strUsable.IsEmpty() ? "Alignment" : strUsable);
    }
    for (const auto& [spLine, strUsable] : aoToRename) {
        spLine->SetName(strUsable);
        // With "A,1" before "A_1", the second keeps its name and the first becomes "A_1 2". The
        // value in oTaken is the last number tried for that name, so the next clash goes on from
        // 3.
        while (!oTaken.emplace(spLine->GetName(), 1).second)
            spLine->SetName(strUsable + " " + std::to_string(++oTaken[strUsable]));
    }
}

} // namespace CNV
