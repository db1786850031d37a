// A road's cross sections become a layer of stringlines for each surface.
#include "LandXmlToKbz_OffsetLine.hpp"
#include "LandXmlToKbz_Sections.hpp"

namespace LandXmlToKbz {
namespace {

/// Vertices that are joined from section to section.
struct RunC {
    StringC strName;
    std::vector<StakeC> aoStakes;
};

StakeC GetStake(const SectionC& oSection, std::size_t ulVertex)
{
    return {oSection.dStation, oSection.aoVertices[ulVertex].dOffset, oSection.aoVertices[ulVertex].dHeight};
}

/// In the order in which they begin. Where a line forks, the branch is named after the vertex it leads to; where two
/// meet, the one connected first goes on.
std::vector<RunC> TraceRuns(const SectionSurfaceC& oSurface, const StringC& strSubject, LogC& oLog)
{
    // A run is created together with its first connection, so it has at least two stakes. Its
    // index is used instead of a reference, because the vector grows while runs are being
    // extended.
    std::vector<RunC> aoRuns;
    std::map<std::size_t, std::size_t> oArriving; // the run at each vertex of the section before
    for (std::size_t i = 0; i < oSurface.aoSections.size(); ++i) {
        const SectionC& oFrom = oSurface.aoSections[i];
        std::map<std::size_t, std::size_t> oGoingOn;
        std::set<std::size_t> oLeft;
        // The last section has nothing to connect to but still passes through the loop, so that
        // its unjoined vertices are reported too.
        if (i + 1 < oSurface.aoSections.size()) {
            const SectionC& oTo = oSurface.aoSections[i + 1];
            for (const auto& [ulFrom, ulTo] : Connect(oFrom, oTo, strSubject, oLog)) {
                // The first connection from a vertex carries the arriving run on; each later one
                // is a fork and starts a run of its own at the same stake.
                const bool bBranch = !oLeft.insert(ulFrom).second;
                const bool bNew = bBranch || !oArriving.contains(ulFrom);
                if (bNew)
                    aoRuns.push_back({(bBranch ? oTo.aoVertices[ulTo] : oFrom.aoVertices[ulFrom]).strName,
                                      {GetStake(oFrom, ulFrom)}});
                const std::size_t ulRun = bNew ? aoRuns.size() - 1 : oArriving[ulFrom];
                aoRuns[ulRun].aoStakes.push_back(GetStake(oTo, ulTo));
                // Does nothing if a run already arrived at this vertex. When 0 and 1 both lead to
                // 0, both runs get that stake, but only the first goes on from there.
                oGoingOn.emplace(ulTo, ulRun);
            }
        }
        for (std::size_t ulVertex = 0; ulVertex < oFrom.aoVertices.size(); ++ulVertex) {
            if (!oLeft.contains(ulVertex) && !oArriving.contains(ulVertex))
                oLog.Warn(strSubject, "the vertex \"%s\" at %.3f is joined to nothing and is left out.",
                          oFrom.aoVertices[ulVertex].strName, oFrom.dStation);
        }
        oArriving = std::move(oGoingOn);
    }
    return aoRuns;
}

struct StringlineC {
    StringC strName;
    OffsetLineC oLine;
    // The offset where the line begins, by which AddSurface orders the lines.
    double dFirstOffset = 0.0;
    // Where the latest run on this line ends; another run of the same name may follow from here
    // on.
    double dLastStation = 0.0;
};

/// Runs of one name that follow each other are the paths of one line.
std::vector<StringlineC> BuildStringlines(const std::vector<RunC>& aoRuns, const AxisC& oAxis)
{
    std::vector<StringlineC> aoLines;
    std::map<StringC, std::vector<std::size_t>> oLinesByName;
    for (const RunC& oRun : aoRuns) {
        std::vector<std::size_t>& aulNamesakes = oLinesByName[oRun.strName];
        // Takes the first namesake that has ended by the time this run begins. With runs of "Edge"
        // over 0 to 100, 50 to 150 and 120 to 200, the second overlaps and becomes "Edge (2)",
        // while the third continues the first line.
        auto it = std::ranges::find_if(
            aulNamesakes, [&](std::size_t i) { return aoLines[i].dLastStation <= oRun.aoStakes.front().dStation; });
        if (it == aulNamesakes.end()) {
            const StringC strSuffix = aulNamesakes.empty() ? StringC() : UTL::Format(" (%d)", aulNamesakes.size() + 1);
            // The index is noted just before the line is appended, so it is the position the line
            // is about to get.
            it = aulNamesakes.insert(it, aoLines.size());
            aoLines.push_back({oRun.strName + strSuffix, OffsetLineC(oAxis), oRun.aoStakes.front().dOffset});
        }
        // Taken only after the push_back above, which may move the lines in memory.
        StringlineC& oLine = aoLines[*it];
        for (std::size_t i = 1; i < oRun.aoStakes.size(); ++i)
            oLine.oLine.Add(oRun.aoStakes[i - 1], oRun.aoStakes[i]);
        oLine.dLastStation = oRun.aoStakes.back().dStation;
    }
    return aoLines;
}

void AddSurface(const ContextC& oContext, const SectionSurfaceC& oSurface, const AxisC& oAxis, std::size_t ulAxis,
                DesignC& oDesign)
{
    const StringC strSubject =
        UTL::Format("Surface \"%s\" of \"%s\"", oSurface.strName, oDesign.aoStringlines[ulAxis].oFeature.strName);
    // The first and last sections are the extremes, as ReadSections sorts them by chainage, and a
    // surface is never returned without a section.
    if (oSurface.aoSections.front().dStation < oAxis.GetStart() - oContext.dPlanTolerance ||
        oSurface.aoSections.back().dStation > oAxis.GetEnd() + oContext.dPlanTolerance)
        oContext.oLog.Warn(strSubject, "what lies beyond the ends of the alignment is left out.");

    // A conflict between sections throws here, before this surface has put anything into the
    // design; layers of earlier surfaces are already in it.
    const std::vector<StringlineC> aoLines = BuildStringlines(TraceRuns(oSurface, strSubject, oContext.oLog), oAxis);
    // Offsets left of the axis are negative, so rising keys run from left to right. Lines with the
    // same first offset keep the order in which they were traced.
    std::multimap<double, const StringlineC*> oLeftToRight;
    for (const StringlineC& oLine : aoLines) {
        if (!oLine.oLine.GetLine()->IsEmpty())
            oLeftToRight.emplace(oLine.dFirstOffset, &oLine);
    }
    if (oLeftToRight.empty())
        return oContext.oLog.Warn(strSubject, "its sections give no line, so it is left out.");

    // The surface has vertices of its own at the centre, which need not lie at the height of the axis.
    DesignLayerC& oLayer = oDesign.AddLayer(oSurface.strName, ulAxis, ODM::DbLayerLineC::LF_NotUsed);
    for (const auto& [dOffset, poLine] : oLeftToRight)
        oLayer.aoMembers.push_back(
            {oDesign.AddStringline(poLine->strName, poLine->oLine.GetLine(), poLine->oLine.GetPartStations()), 0});
}

} // namespace

void AddSectionLayers(const ContextC& oContext, const ElementC& oAlignment, const ElementC* poMaker, std::size_t ulAxis,
                      DesignC& oDesign)
{
    const std::vector<SectionSurfaceC> aoSurfaces =
        ReadSections(oContext, oAlignment, poMaker, DescribeAlignment(oDesign.aoStringlines[ulAxis].oFeature.strName));
    if (aoSurfaces.empty())
        return;
    // Counts every CrossSect element, including those that were left out for want of a chainage.
    // An alignment without surfaces has returned before this.
    for (const ElementC* poGroup : GetChildren(oAlignment, "CrossSects"))
        oDesign.aoStringlines[ulAxis].nCrossSections += static_cast<int>(GetChildren(*poGroup, "CrossSect").size());
    const AxisC oAxis(oDesign.aoStringlines[ulAxis]);
    for (const SectionSurfaceC& oSurface : aoSurfaces)
        AddSurface(oContext, oSurface, oAxis, ulAxis, oDesign);
}

} // namespace LandXmlToKbz
