/*
 * Names the vertices of cross sections, links them from one section to the next, and groups the
 * sections of all layers by chainage for the writers. LinkVertices takes one layer at a time,
 * sorts its sections by chainage, names the vertices of each and then compares it with the one
 * before, since most links are found by equal names. It stores the links of a pair in the later
 * section. Vertices are expected from left to right, with negative offsets left of the centre.
 */
#include "Model/CNV_CrossSection.hpp"

#include "CNV_Progress.hpp"
#include "IO_StreamWriter.hpp"
#include "UTL_Format.hpp"
#include "UTL_Undefined.hpp"

#include <numeric>

namespace CNV {
namespace {

using VerticesT = std::vector<CrVertex>;

// Strictly inside the tolerance. CountLeft takes an offset of exactly minus the tolerance as left,
// so no vertex is both.
bool IsCentre(const CrVertex& oVertex)
{
    return std::abs(oVertex.GetOffset()) < SECTION_TOLERANCE;
}

/// The first vertex that is not left of the centre; the count if all are.
std::size_t CountLeft(const VerticesT& aoVertices)
{
    // Counts the leading run, so the vertices must be in order of offset: -3, -1, 0, 2 gives 2.
    const auto IsLeft = [](const CrVertex& oVertex) { return oVertex.GetOffset() <= -SECTION_TOLERANCE; };
    return std::ranges::find_if_not(aoVertices, IsLeft) - aoVertices.begin();
}

void AppendName(StringC& strList, const CrVertex& oVertex)
{
    if (!strList.IsEmpty())
        strList += ',';
    strList += oVertex.GetName();
}

// The number goes up only for vertices without a name, in the direction of the iterators. Reverse
// iterators thus count the left side outwards: in layer 2 the unnamed vertex nearest the centre
// becomes L1:2, the next L2:2.
template <class IteratorT>
void NameUnnamed(IteratorT itFirst, IteratorT itEnd, char cSide, int nLayer)
{
    for (int nCount = 0; itFirst != itEnd; ++itFirst) {
        if (itFirst->GetName().IsEmpty())
            itFirst->SetName(cSide + std::to_string(++nCount) + ':' + std::to_string(nLayer));
    }
}

/// The letters count from the centre to the left end, then on to the right end.
void MakeNamesUnique(VerticesT& aoVertices)
{
    constexpr int PREFIX_LENGTH = 13;
    constexpr std::size_t LETTERS = 26;
    // Needs at least one vertex, or size() - 1 would wrap round. If all are left of the centre,
    // the last one takes its place.
    const std::size_t ulCentre = std::min(CountLeft(aoVertices), aoVertices.size() - 1);
    std::vector<std::size_t> aulOrder(aoVertices.size());
    std::iota(aulOrder.begin(), aulOrder.end(), 0);
    // With five vertices and the centre at index 2 the order becomes 2, 1, 0, 3, 4.
    std::reverse(aulOrder.begin(), aulOrder.begin() + static_cast<std::ptrdiff_t>(ulCentre) + 1);

    // These counts are not lowered on renaming, so every holder of a shared name gets a new one,
    // the first included.
    std::unordered_map<StringC, int> oUses;
    for (const CrVertex& oVertex : aoVertices)
        ++oUses[oVertex.GetName()];

    // Counted by prefix, as different long names can be cut to the same one.
    std::unordered_map<StringC, std::size_t> oNextLetter;
    for (const std::size_t i : aulOrder) {
        CrVertex& oVertex = aoVertices[i];
        if (oUses[oVertex.GetName()] == 1)
            continue;
        // Three vertices named KERB at -3, 0 and 3 become KERB!lB, KERB!cA and KERB!rC.
        const StringC strPrefix = oVertex.GetName().Left(PREFIX_LENGTH);
        const char cSide = IsCentre(oVertex) ? 'c' : oVertex.GetOffset() < 0.0 ? 'l' : 'r';
        // Goes on to the next letter while the name is taken, as another vertex may already be
        // called KERB!cA.
        do {
            const std::size_t ulLetter = oNextLetter[strPrefix]++;
            // After Z come the numbers from 27 on.
            const std::string strMark =
                ulLetter < LETTERS ? std::string(1, static_cast<char>('A' + ulLetter)) : std::to_string(ulLetter + 1);
            oVertex.SetName(UTL::Format("%s!%c%s", strPrefix, cSide, strMark));
        } while (!oUses.emplace(oVertex.GetName(), 1).second);
    }
}

/// Connects one section to the one before.
class PairLinkerC {
public:
    PairLinkerC(const CrSection& oPrevious, CrSection& oNext)
        : m_aoFrom(oPrevious.aoVertices), m_aoTo(oNext.aoVertices), m_oConnections(oNext.oConnections),
          m_abGoesOn(m_aoFrom.size()), m_abReached(m_aoTo.size())
    {
    }

    /// Takes which vertices of the earlier section are reached from the one before it, and gives that of the later.
    std::vector<bool> Link(const std::vector<bool>& abReachedBefore)
    {
        // Links from an earlier run must not mix with the new ones.
        m_oConnections = {};
        // Names go first, because the ends are joined only where names have left them unreached.
        LinkNames();
        if (!m_aoFrom.empty() && !m_aoTo.empty()) {
            const std::size_t ulLast = m_aoTo.size() - 1;
            TryConnectEnds(0, 0, std::min<std::size_t>(1, ulLast));
            TryConnectEnds(m_aoFrom.size() - 1, ulLast, ulLast > 0 ? ulLast - 1 : 0);
        }
        // The later section lists the vertices of the earlier one that have no link on either
        // side. abReachedBefore needs one entry for each vertex of the earlier section.
        for (std::size_t i = 0; i < m_aoFrom.size(); ++i) {
            if (!abReachedBefore[i] && !m_abGoesOn[i])
                AppendName(m_oConnections.strContinue, m_aoFrom[i]);
        }
        return m_abReached;
    }

private:
    void LinkNames()
    {
        std::unordered_map<std::string_view, std::size_t> oIndexes;
        for (std::size_t i = 0; i < m_aoFrom.size(); ++i)
            oIndexes.emplace(m_aoFrom[i].GetName().Utf8(), i);
        for (std::size_t i = 0; i < m_aoTo.size(); ++i) {
            if (const auto it = oIndexes.find(m_aoTo[i].GetName().Utf8()); it != oIndexes.end())
                Connect(it->second, i);
        }
    }

    // Joins the outermost vertices of two sections although their names differ, unless the new end
    // or its inner neighbour is already reached. Where EL at -5 and CL at 0 are followed by X at
    // -8, Y at -6 and CL at 0, EL goes to X.
    void TryConnectEnds(std::size_t ulFrom, std::size_t ulTo, std::size_t ulInner)
    {
        const bool bSameSide = (m_aoFrom[ulFrom].GetOffset() < 0.0) == (m_aoTo[ulTo].GetOffset() < 0.0);
        if (bSameSide && !m_abReached[ulTo] && !m_abReached[ulInner])
            Connect(ulFrom, ulTo);
    }

    // The first link from a vertex goes into strInterpolate, further ones into strLink. Both lists
    // hold pairs, the earlier name before the later.
    void Connect(std::size_t ulFrom, std::size_t ulTo)
    {
        StringC& strList = m_abGoesOn[ulFrom] ? m_oConnections.strLink : m_oConnections.strInterpolate;
        AppendName(strList, m_aoFrom[ulFrom]);
        AppendName(strList, m_aoTo[ulTo]);
        m_abGoesOn[ulFrom] = m_abReached[ulTo] = true;
    }

    const VerticesT& m_aoFrom;
    const VerticesT& m_aoTo;
    CrConnectionSet& m_oConnections;
    std::vector<bool> m_abGoesOn;
    std::vector<bool> m_abReached;
};

bool LinkLayer(std::vector<CrSection>& aoSections, int nLayer, ProgressI& oProgress)
{
    // Neighbours in the vector are linked, so they must be neighbours on the road. Sections at
    // equal chainage keep their order.
    std::ranges::stable_sort(aoSections, {}, &CrSection::dChainage);
    ProgressCounterC oCounter(oProgress, aoSections.size());
    // Nothing leads to the first section, so none of its vertices counts as reached. The layer
    // must have a section for front() to be valid.
    std::vector<bool> abReached(aoSections.front().aoVertices.size());
    for (std::size_t i = 0; i < aoSections.size(); ++i) {
        aoSections[i].NameVertices(nLayer);
        if (i > 0)
            abReached = PairLinkerC(aoSections[i - 1], aoSections[i]).Link(abReached);
        if (!oCounter.Increment())
            return false;
    }
    return true;
}

} // namespace

CrVertex::CrVertex(const StringC& strName, double dOffset, double dHeight) : m_dOffset(dOffset), m_dHeight(dHeight)
{
    if (!strName.IsEmpty())
        SetName(strName);
}

void CrVertex::SetName(const StringC& strName)
{
    std::string strBytes = strName.Trimmed().Utf8();
    // Commas separate names in the written lists, so a name must not hold one. The unsigned type
    // keeps UTF-8 bytes from 128 up from comparing as less than a space.
    std::ranges::replace_if(
        strBytes, [](unsigned char c) { return c == ',' || c < ' '; }, '_');
    m_strName = std::move(strBytes);
}

bool CrConnectionSet::HasConnections() const
{
    // A set stated by the file counts even if its lists are empty.
    return bStatedByFile || !strInterpolate.IsEmpty() || !strLink.IsEmpty() || !strContinue.IsEmpty();
}

double CrSection::GetCentreHeight() const
{
    if (aoVertices.empty())
        return UNDEFINED;
    const std::size_t ulCentre = CountLeft(aoVertices);
    // The last vertex is then the nearest to the centre.
    if (ulCentre == aoVertices.size())
        return aoVertices.back().GetHeight();
    const CrVertex& oRight = aoVertices[ulCentre];
    if (ulCentre == 0 || IsCentre(oRight))
        return oRight.GetHeight();
    const CrVertex& oLeft = aoVertices[ulCentre - 1];
    // Between -2 at height 10 and 3 at height 15 the fraction is 2 / 5, which gives 12. The
    // divisor is above zero, as the two vertices lie on different sides of the centre.
    return std::lerp(oLeft.GetHeight(), oRight.GetHeight(),
                     -oLeft.GetOffset() / (oRight.GetOffset() - oLeft.GetOffset()));
}

void CrSection::NameVertices(int nLayer)
{
    if (aoVertices.empty())
        return;
    const auto itCentre = aoVertices.begin() + static_cast<std::ptrdiff_t>(CountLeft(aoVertices));
    const auto itRight = std::find_if_not(itCentre, aoVertices.end(), IsCentre);
    NameUnnamed(std::make_reverse_iterator(itCentre), aoVertices.rend(), 'L', nLayer);
    NameUnnamed(itCentre, itRight, 'C', nLayer);
    NameUnnamed(itRight, aoVertices.end(), 'R', nLayer);
    // Comes last, because a generated name such as L1:2 may also have been given to another
    // vertex.
    MakeNamesUnique(aoVertices);
}

StringC CrSection::GetPointList() const
{
    std::string strList;
    for (const CrVertex& oVertex : aoVertices) {
        for (const double dValue : {oVertex.GetOffset(), oVertex.GetHeight()}) {
            IO::AppendNumber(strList, dValue);
            strList += ' ';
        }
    }
    return strList;
}

StringC CrSection::GetVertexNames() const
{
    std::string strNames;
    for (const CrVertex& oVertex : aoVertices)
        strNames.append(oVertex.GetName().Utf8()).push_back(',');
    // Cuts the last comma. Without vertices the length wraps round to npos, and the result is
    // empty.
    return strNames.substr(0, strNames.size() - 1);
}

void CrLayerCollection::AddCrossSection(CrSection oSection, const StringC& strLayer)
{
    const auto it = std::ranges::find(m_aoLayers, strLayer, &CrLayer::strName);
    CrLayer& oLayer = it == m_aoLayers.end() ? m_aoLayers.emplace_back(CrLayer{strLayer}) : *it;
    oLayer.aoSections.push_back(std::move(oSection));
}

void CrLayerCollection::AddCrossSectionLayer(CrLayer oLayer)
{
    // LinkLayer relies on layers having at least one section. A layer whose name is already
    // present is added beside the other, not merged as in AddCrossSection.
    if (!oLayer.aoSections.empty())
        m_aoLayers.push_back(std::move(oLayer));
}

bool CrLayerCollection::Remove(const StringC& strLayer)
{
    return std::erase_if(m_aoLayers, [&](const CrLayer& oLayer) { return oLayer.strName == strLayer; }) > 0;
}

bool CrLayerCollection::IsLinked() const
{
    // The second section is the first that LinkVertices can give links to. A layer with one
    // section therefore counts as not linked.
    return !IsEmpty() && m_aoLayers[0].aoSections.size() > 1 &&
           m_aoLayers[0].aoSections[1].oConnections.HasConnections();
}

void CrLayerCollection::LinkVertices(ProgressI& oProgress)
{
    oProgress.SetStatus(PS_LinkingVertices);
    int nLayer = 0;
    for (CrLayer& oLayer : m_aoLayers) {
        if (!LinkLayer(oLayer.aoSections, ++nLayer, oProgress))
            return;
    }
}

// The result points into oLayers, so it is valid only while those layers and sections stay in
// place.
std::vector<CrStation> GetStations(const CrLayerCollection& oLayers)
{
    using SurfaceC = CrStation::SurfaceC;
    std::vector<SurfaceC> aoSurfaces;
    for (const CrLayer& oLayer : oLayers.GetLayers()) {
        for (const CrSection& oSection : oLayer.aoSections)
            aoSurfaces.push_back({&oLayer, &oSection});
    }
    std::ranges::stable_sort(aoSurfaces, {}, [](const SurfaceC& o) { return o.poSection->dChainage; });

    std::vector<CrStation> aoStations;
    for (const SurfaceC& oSurface : aoSurfaces) {
        const double dChainage = oSurface.poSection->dChainage;
        // Measured from the first section of the station, so small steps do not add up. With a
        // tolerance of t, the chainages 0, 0.6t and 1.2t give two stations.
        if (aoStations.empty() || dChainage - aoStations.back().dChainage >= SECTION_TOLERANCE)
            aoStations.push_back({dChainage, {}});
        aoStations.back().aoSurfaces.push_back(oSurface);
    }
    // Sorts by the address of the layer, highest first, so layers stored one after the other come
    // out last to first.
    for (CrStation& oStation : aoStations)
        std::ranges::stable_sort(oStation.aoSurfaces, std::greater(), &SurfaceC::poLayer);
    return aoStations;
}

} // namespace CNV
