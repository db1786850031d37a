/*
 * Reads an alignment's cross sections, grouped by surface and sorted by chainage, and decides
 * which vertices of two neighbouring sections belong together. ReadSections passes each CrossSect
 * to a reader, which merges the pieces of a surface, takes names and connections from the maker's
 * data where there are any, and then completes the names. Connect works on the finished sections:
 * stated connections come first, then names, then the order or place of the points. Data that
 * contradict themselves are logged and end the work with an exception, whereas unreadable points
 * are only left out.
 */
#include "LandXmlToKbz_Sections.hpp"

namespace LandXmlToKbz {
namespace {

using PairsT = std::vector<std::pair<std::size_t, std::size_t>>;

// How far the chainage of a maker's section may differ from that of the cross section it belongs
// to.
constexpr double SAME_STATION = 0.0001;
constexpr double ON_CENTRE = 0.0001;

[[noreturn]] void FailWithConflict(LogC& oLog, const StringC& strSubject, double dStation, const StringC& strReason)
{
    // The log tells which section is at fault and why; the exception carries only the general
    // message. As this never returns, callers can rely on the condition they have just checked.
    oLog.Warn(strSubject, "the section at %.3f %s.", dStation, strReason);
    throw std::runtime_error(SECTION_CONFLICTS);
}

// The values also serve as indexes into SIDE_LETTERS, so both must keep the same order.
enum SideE { SIDE_Left, SIDE_Centre, SIDE_Right };
constexpr const char* SIDE_LETTERS[] = {"L", "C", "R"};

SideE GetSide(const SectionVertexC& oVertex)
{
    return std::abs(oVertex.dOffset) < ON_CENTRE ? SIDE_Centre : oVertex.dOffset < 0.0 ? SIDE_Left : SIDE_Right;
}

/// The indexes of one side's vertices, from the centre outwards.
std::vector<std::size_t> GetOutwards(const SectionC& oSection, SideE eSide)
{
    const std::vector<SectionVertexC>& aoVertices = oSection.aoVertices;
    std::vector<std::size_t> aulIndexes;
    for (std::size_t i = 0; i < aoVertices.size(); ++i) {
        if (GetSide(aoVertices[i]) == eSide)
            aulIndexes.push_back(i);
    }
    // Makes the left side a mirror of the right where offsets are equal. Points listed from left
    // to right at -5, -5 and -2 come out as 2, 1, 0; without the reversal the stable sort would
    // give 2, 0, 1.
    if (eSide == SIDE_Left)
        std::ranges::reverse(aulIndexes); // for the order of those that lie above each other
    std::ranges::stable_sort(aulIndexes, {}, [&](std::size_t i) { return std::abs(aoVertices[i].dOffset); });
    return aulIndexes;
}

/// A vertex without a name is called after its place, "L2"; one whose name is repeated becomes "Edge L1".
void CompleteNames(SectionC& oSection)
{
    // Uses are counted over the whole section before any name changes, so every bearer of a
    // repeated name gets a suffix, the first one included.
    std::map<StringC, int> oUses;
    for (const SectionVertexC& oVertex : oSection.aoVertices)
        ++oUses[oVertex.strName];
    for (const SideE eSide : {SIDE_Left, SIDE_Centre, SIDE_Right}) {
        std::map<StringC, int> oSeen;
        for (const std::size_t i : GetOutwards(oSection, eSide)) {
            StringC& strName = oSection.aoVertices[i].strName;
            // The number counts vertices of the same name on one side, from the centre outwards.
            // "Edge" at -3, -5 and 3 becomes "Edge L1", "Edge L2" and "Edge R1"; two nameless
            // vertices on the left become "L1" and "L2".
            if (strName.IsEmpty() || oUses[strName] > 1)
                strName = UTL::Format("%s %s%d", strName, SIDE_LETTERS[eSide], ++oSeen[strName]).Trimmed();
        }
    }
}

/// The maker's data stand in an element of their own or in a Feature.
const ElementC* FindEitherForm(const ElementC& oParent, const char* szElement, const char* szCode)
{
    const ElementC* poElement = FindChild(oParent, szElement);
    return poElement ? poElement : FindFeature(oParent, szCode);
}

// Collects the sections of one alignment. The maker's sections are indexed on construction, Add is
// called for each CrossSect, and Finish comes last, because it moves the surfaces out.
class SectionReaderC {
public:
    SectionReaderC(const ContextC& oContext, const ElementC* poMaker, const StringC& strSubject)
        : m_oContext(oContext), m_strSubject(strSubject)
    {
        for (const ElementC* poSection : poMaker ? GetChildren(*poMaker, "CrossSect") : ElementsT()) {
            const double dStation = oContext.oSource.GetLength(*poSection, "sta");
            if (!IsUndefined(dStation))
                m_oMakerSections.emplace(dStation, poSection);
        }
    }

    void Add(const ElementC& oCrossSect)
    {
        const double dStation = m_oContext.oSource.GetLength(oCrossSect, "sta");
        if (IsUndefined(dStation))
            return m_oContext.oLog.Warn(m_strSubject, "a cross section without a chainage is left out.");
        for (const ElementC* poDesign : GetChildren(oCrossSect, "DesignCrossSectSurf")) {
            // The same design usually recurs in section after section, so it is named only once.
            if (m_oNamedDesigns.insert(Describe(*poDesign)).second)
                m_oContext.oLog.Warn(m_strSubject, "the %s is not converted.", Describe(*poDesign));
        }

        // A surface with a hole comes in several pieces.
        std::map<std::size_t, SectionC> oSections;
        for (const ElementC* poSurface : GetChildren(oCrossSect, "CrossSectSurf")) {
            SectionC& oSection = oSections[GetSurfaceIndex(GetWord(*poSurface, "name"))];
            oSection.dStation = dStation;
            AddPiece(*poSurface, oSection);
        }
        for (auto& [ulSurface, oSection] : oSections) {
            // Must wait until all pieces are in, or a name repeated in another piece would go
            // unnoticed. It does not touch bNamed, which therefore tells only of names that the
            // file gives.
            CompleteNames(oSection);
            // A section whose points could not be read is added without vertices. Connect joins
            // nothing to it, so the lines break there instead of bridging it.
            m_aoSurfaces[ulSurface].aoSections.push_back(std::move(oSection));
        }
    }

    std::vector<SectionSurfaceC> Finish()
    {
        // Sections are joined to their neighbours in this order, whatever order the file has them
        // in. Those of equal chainage stay as they were read.
        for (SectionSurfaceC& oSurface : m_aoSurfaces)
            std::ranges::stable_sort(oSurface.aoSections, {}, &SectionC::dStation);
        return std::move(m_aoSurfaces);
    }

private:
    std::size_t GetSurfaceIndex(const StringC& strName)
    {
        // The size before the insertion is the index that the new surface is about to get.
        // Surfaces without a name all share one entry.
        const auto [it, bNew] = m_oSurfaceIndexes.try_emplace(strName, m_aoSurfaces.size());
        if (bNew)
            m_aoSurfaces.push_back({strName.IsEmpty() ? StringC("Surface") : strName});
        return it->second;
    }

    /// The element that holds the surface's names and connections: its twin in the maker's block, or itself.
    const ElementC& FindVertexData(const ElementC& oSurface, double dStation) const
    {
        // Searches a range instead of one key, since the two chainages are read separately and may
        // differ slightly.
        const auto itEnd = m_oMakerSections.upper_bound(dStation + SAME_STATION);
        for (auto it = m_oMakerSections.lower_bound(dStation - SAME_STATION); it != itEnd; ++it) {
            for (const ElementC* poTwin : GetChildren(*it->second, "CrossSectSurf")) {
                if (GetWord(*poTwin, "name") == GetWord(oSurface, "name"))
                    return *poTwin;
            }
        }
        return oSurface;
    }

    void AddPiece(const ElementC& oSurface, SectionC& oSection) const
    {
        std::vector<double> adValues;
        for (const ElementC* poList : GetChildren(oSurface, "PntList2D"))
            std::ranges::copy(m_oContext.oSource.GetLengths(*poList), std::back_inserter(adValues));
        // Offsets and heights alternate, so an odd count would shift every later pair; the whole
        // piece is dropped rather than guessed at.
        if (adValues.size() % 2 != 0 || std::ranges::any_of(adValues, UTL::IsUndefined))
            return m_oContext.oLog.Warn(m_strSubject, "the points of the %s at %.3f cannot be read and are left out.",
                                        Describe(oSurface), oSection.dStation);

        const ElementC& oData = FindVertexData(oSurface, oSection.dStation);
        const ElementC* poNames = FindEitherForm(oData, "KVXVertexName", "KVX Vertex Name");
        std::vector<StringC> astrNames = poNames ? SplitNames(poNames->GetText()) : std::vector<StringC>();
        const std::size_t ulCount = adValues.size() / 2;
        // Drops surplus empty names at the end only: "A", "B", "C" and an empty one fit three
        // points, while an empty name further forward keeps its place.
        while (astrNames.size() > ulCount && astrNames.back().IsEmpty())
            astrNames.pop_back();
        if (!astrNames.empty() && astrNames.size() != ulCount)
            FailWithConflict(m_oContext.oLog, m_strSubject, oSection.dStation, "has not one name for each point");
        // One real name in any piece is enough. An empty list counts as all empty and so leaves
        // the flag as it is.
        oSection.bNamed |= !std::ranges::all_of(astrNames, &StringC::IsEmpty);
        astrNames.resize(ulCount);
        for (std::size_t i = 0; i < ulCount; ++i)
            oSection.aoVertices.push_back({astrNames[i], adValues[2 * i], adValues[2 * i + 1]});

        if (const ElementC* poConnections = FindEitherForm(oData, "KVXVertexConnections", "KVX Vertex Connections")) {
            // Set even if both lists turn out empty: Connect then goes by the connections alone
            // and joins nothing, instead of falling back on names.
            if (!oSection.oConnections)
                oSection.oConnections.emplace();
            AddConnections(FindEitherForm(*poConnections, "KVXVertexInterpolate", "KVX Vertex Interpolate"), oSection);
            AddConnections(FindEitherForm(*poConnections, "KVXVertexLink", "KVX Vertex Link"), oSection);
        }
    }

    void AddConnections(const ElementC* poList, SectionC& oSection) const
    {
        const std::vector<StringC> astrNames = poList ? SplitNames(poList->GetText()) : std::vector<StringC>();
        if (astrNames.size() % 2 != 0)
            FailWithConflict(m_oContext.oLog, m_strSubject, oSection.dStation, "has half a connection");
        // Names come in pairs, from the section before to this one: A, B, C, D joins A to B and C
        // to D.
        for (std::size_t i = 0; i < astrNames.size(); i += 2)
            oSection.oConnections->emplace_back(astrNames[i], astrNames[i + 1]);
    }

    const ContextC& m_oContext;
    StringC m_strSubject;
    // Keyed by chainage; several sections may share one.
    std::multimap<double, const ElementC*> m_oMakerSections;
    std::vector<SectionSurfaceC> m_aoSurfaces;
    std::map<StringC, std::size_t> m_oSurfaceIndexes;
    std::set<StringC> m_oNamedDesigns;
};

/// The vertices by name, in the order of their names; of two of one name, the first.
class NameIndexC {
public:
    explicit NameIndexC(const SectionC& oSection)
    {
        // Entries point at the names inside the section, so the section must outlive the index and
        // its vertices must not change meanwhile.
        for (std::size_t i = 0; i < oSection.aoVertices.size(); ++i)
            m_aoEntries.push_back({&oSection.aoVertices[i].strName, i});
        // The sort has to be stable: unique keeps the first of equal entries, which is then the
        // vertex that comes first in the section.
        std::ranges::stable_sort(m_aoEntries,
                                 [](const EntryC& oA, const EntryC& oB) { return *oA.pstrName < *oB.pstrName; });
        const auto oRepeated = std::ranges::unique(
            m_aoEntries, [](const EntryC& oA, const EntryC& oB) { return *oA.pstrName == *oB.pstrName; });
        m_aoEntries.erase(oRepeated.begin(), oRepeated.end());
    }

    std::optional<std::size_t> Find(const StringC& strName) const
    {
        // Relies on the order that the constructor made with the same comparison.
        const auto it =
            std::ranges::lower_bound(m_aoEntries, strName, std::less<>(),
                                     [](const EntryC& oEntry) -> const StringC& { return *oEntry.pstrName; });
        if (it == m_aoEntries.end() || *it->pstrName != strName)
            return std::nullopt;
        return it->ulIndex;
    }

    template <class VisitT>
    void ForEach(VisitT fnVisit) const
    {
        for (const EntryC& oEntry : m_aoEntries)
            fnVisit(*oEntry.pstrName, oEntry.ulIndex);
    }

private:
    struct EntryC {
        const StringC* pstrName;
        std::size_t ulIndex;
    };

    std::vector<EntryC> m_aoEntries;
};

PairsT ConnectInOrder(const SectionC& oFrom, const SectionC& oTo)
{
    const auto RunsRight = [](const SectionC& o) {
        return o.aoVertices.front().dOffset <= o.aoVertices.back().dOffset;
    };
    const std::size_t ulCount = oFrom.aoVertices.size();
    PairsT aoPairs;
    // Both sections must have the same, non-zero number of vertices, which Connect has checked. If
    // one is listed from left to right and the other from right to left, the indexes are mirrored:
    // of three, 0 goes to 2, 1 to 1 and 2 to 0.
    for (std::size_t i = 0; i < ulCount; ++i)
        aoPairs.emplace_back(i, RunsRight(oFrom) == RunsRight(oTo) ? i : ulCount - 1 - i);
    return aoPairs;
}

/// Side by side from the centre outwards; what one section has more runs into the outermost vertex of the other.
PairsT ConnectFromCentre(const SectionC& oFrom, const SectionC& oTo)
{
    PairsT aoPairs;
    for (const SideE eSide : {SIDE_Left, SIDE_Centre, SIDE_Right}) {
        const std::vector<std::size_t> aulFrom = GetOutwards(oFrom, eSide);
        const std::vector<std::size_t> aulTo = GetOutwards(oTo, eSide);
        // A side that one section lacks has no vertex to run into, so its points get no connection
        // here.
        if (aulFrom.empty() || aulTo.empty())
            continue;
        // With three points on the left in the first section and two in the second, L1 goes to L1,
        // L2 to L2 and L3 to L2 as well. The other way round, L2 forks to L2 and L3.
        for (std::size_t i = 0; i < std::max(aulFrom.size(), aulTo.size()); ++i)
            aoPairs.emplace_back(aulFrom[std::min(i, aulFrom.size() - 1)], aulTo[std::min(i, aulTo.size() - 1)]);
    }
    return aoPairs;
}

} // namespace

std::vector<SectionSurfaceC> ReadSections(const ContextC& oContext, const ElementC& oAlignment, const ElementC* poMaker,
                                          const StringC& strSubject)
{
    // One reader takes the sections of all groups, so a surface goes on from one CrossSects
    // element to the next.
    SectionReaderC oReader(oContext, poMaker, strSubject);
    for (const ElementC* poGroup : GetChildren(oAlignment, "CrossSects")) {
        for (const ElementC* poSection : GetChildren(*poGroup, "CrossSect"))
            oReader.Add(*poSection);
    }
    return oReader.Finish();
}

PairsT Connect(const SectionC& oFrom, const SectionC& oTo, const StringC& strSubject, LogC& oLog)
{
    if (oFrom.aoVertices.empty() || oTo.aoVertices.empty())
        return {};
    // Only the connections of the later section count, as they state how it is reached from the
    // one before. Names are used only if both sections bring some.
    if (!oTo.oConnections && !(oFrom.bNamed && oTo.bNamed)) {
        if (oFrom.aoVertices.size() == oTo.aoVertices.size())
            return ConnectInOrder(oFrom, oTo);
        oLog.Warn(strSubject,
                  "the sections at %.3f and %.3f differ in their number of points and have no names; "
                  "they are joined from the centre outwards.",
                  oFrom.dStation, oTo.dStation);
        return ConnectFromCentre(oFrom, oTo);
    }

    const NameIndexC oFromIndexes(oFrom);
    const NameIndexC oToIndexes(oTo);
    PairsT aoPairs;
    if (!oTo.oConnections) {
        // Pairs come in the order of the names. A vertex whose name is absent from the other
        // section stays unjoined, while nameless ones meet through the names made from their
        // place.
        oFromIndexes.ForEach([&](const StringC& strName, std::size_t ulFrom) {
            if (const std::optional<std::size_t> oulTo = oToIndexes.Find(strName))
                aoPairs.emplace_back(ulFrom, *oulTo);
        });
        return aoPairs;
    }
    // The order of the list is kept, and it matters: where several connections leave one vertex,
    // the first carries the line on and the others become branches.
    for (const auto& [strFrom, strTo] : *oTo.oConnections) {
        const std::optional<std::size_t> oulFrom = oFromIndexes.Find(strFrom);
        const std::optional<std::size_t> oulTo = oToIndexes.Find(strTo);
        if (!oulFrom || !oulTo)
            FailWithConflict(oLog, strSubject, oTo.dStation,
                             "joins \"" + strFrom + "\" to \"" + strTo + "\", but one of them is not there");
        aoPairs.emplace_back(*oulFrom, *oulTo);
    }
    return aoPairs;
}

} // namespace LandXmlToKbz
