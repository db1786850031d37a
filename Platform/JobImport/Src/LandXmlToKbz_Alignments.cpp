/*
 * Turns the alignments of a LandXML source into stringlines of a design, with plan, profile,
 * station equations and display settings. AddAlignments walks the source and calls AddAlignment,
 * which either refuses an alignment with a warning or returns the index of its new stringline.
 * That index then ties the display and, for roads and tunnels, the section layers to the line.
 * Problems go to the log of the shared context, and the walk goes on with the next alignment.
 */
#include "LandXmlToKbz_Design.hpp"
#include "LandXmlToKbz_Plan.hpp"
#include "LandXmlToKbz_Profile.hpp"

#include <charconv>

namespace LandXmlToKbz {
namespace {

/// The continuous chainage and the shown one differ by the jumps so far, so either of staInternal and staBack will do.
std::vector<ODM::DbStationEquationC> ReadEquations(const ContextC& oContext, const ElementC& oAlignment,
                                                   const StringC& strSubject)
{
    const auto GetInternal = [&](const ElementC* poEquation) {
        return oContext.oSource.GetLength(*poEquation, "staInternal");
    };
    // Sorting needs a staInternal on every equation, as an undefined value has no place in an
    // order. If one lacks it, the order of the file stands.
    ElementsT apoElements = GetChildren(oAlignment, "StaEquation");
    if (std::ranges::none_of(apoElements, UTL::IsUndefined, GetInternal))
        std::ranges::stable_sort(apoElements, {}, GetInternal);

    std::vector<ODM::DbStationEquationC> aoEquations;
    // The sum of ahead minus back over the equations kept so far. With staInternal 100 and
    // staAhead 200 the first back is 100 and the sum becomes 100; a second equation at staInternal
    // 150 then has its back at 250.
    double dJumps = 0.0;
    for (const ElementC* poElement : apoElements) {
        const double dAhead = oContext.oSource.GetLength(*poElement, "staAhead");
        const double dInternal = GetInternal(poElement);
        const double dBack =
            IsUndefined(dInternal) ? oContext.oSource.GetLength(*poElement, "staBack") : dInternal + dJumps;
        // One test covers both values, because a sum with an undefined part is undefined. An
        // equation skipped here adds nothing to dJumps, so later backs are computed as if it did
        // not exist.
        if (IsUndefined(dAhead + dBack) || GetWord(*poElement, "staIncrement") == "decreasing") {
            oContext.oLog.Warn(strSubject, "a station equation is left out: it is incomplete or counts down.");
            continue;
        }
        dJumps += dAhead - dBack;
        // A number in "desc" is kept if it fits 16 bits with sign. Otherwise the equation gets its
        // place among those kept: "40000" on the first one gives 1.
        const std::optional<long long> onStated = UTL::ParseInteger(GetWord(*poElement, "desc").Utf8());
        const auto nNumber =
            onStated && std::in_range<std::int16_t>(*onStated) ? *onStated : std::ssize(aoEquations) + 1;
        aoEquations.push_back({ODM::ToStation(dAhead), ODM::ToStation(dBack), static_cast<int>(nNumber)});
    }
    return aoEquations;
}

// Whatever is missing or not understood keeps the default of DbDisplayC, so a bad attribute does
// not cost the others.
ODM::DbDisplayC ReadDisplay(const ElementC& oAttributes)
{
    // The position in this list is cast to StyleT, so the order must stay that of the enumeration.
    static constexpr std::array STYLES{"Solid", "Dash", "Dot", "DashDot", "DashDotDot"};
    constexpr double WIDEST = 100.0;
    ODM::DbDisplayC oDisplay;
    const std::string strColour = GetWord(oAttributes, "lineColor").Utf8();
    // std::from_chars does not accept the prefix "0x", hence the two characters skipped.
    // "0xFF8000" gives 16744448; text without hexadecimal digits leaves the colour unchanged.
    if (strColour.starts_with("0x"))
        std::from_chars(strColour.data() + 2, strColour.data() + strColour.size(), oDisplay.nColour, 16);
    const auto itStyle = std::find(STYLES.begin(), STYLES.end(), GetWord(oAttributes, "lineStyle").Utf8());
    if (itStyle != STYLES.end())
        oDisplay.eStyle = static_cast<ODM::DbDisplayC::StyleT>(itStyle - STYLES.begin());
    const double dWidth = GetNumber(oAttributes, "lineWidth");
    // The range is checked before the cast, which drops the fraction: 2.7 becomes 2.
    if (dWidth >= 0.0 && dWidth <= WIDEST)
        oDisplay.nWidth = static_cast<int>(dWidth);
    return oDisplay;
}

void NameWhatIsLeftOut(const ContextC& oContext, const ElementC& oAlignment, const StringC& strSubject)
{
    static const std::set<std::string_view> KNOWN{"CoordGeom", "Profile", "StaEquation",
                                                  "Feature",   "Start",   "AlignPIs"};
    // Remembers the names already warned of, so that ten elements of one kind give one line in the
    // log. The insertion stands last in the condition, so converted elements never enter the set.
    std::set<std::string_view> oNamed;
    for (const XML::DocObjectRefT& rChild : oAlignment.GetChildren()) {
        const std::string_view strName = rChild->GetLocalName();
        const bool bUsedSections = strName == "CrossSects" && oContext.eKind != ConverterI::CK_Rail;
        if (!KNOWN.contains(strName) && !bUsedSections && oNamed.insert(strName).second)
            oContext.oLog.Warn(strSubject, "its %s is not converted.", strName);
    }
}

/// A start that is given and cannot be read ("", "inf", "12,5", "1e15") would put every chainage of the line off by it.
bool HasUnreadableStart(const ContextC& oContext, const ElementC& oAlignment, const StringC& strSubject)
{
    // A missing staStart is no reason to refuse the line; one that is present but unreadable is.
    if (!oAlignment.GetAttribute("staStart") || !IsUndefined(oContext.oSource.GetLength(oAlignment, "staStart")))
        return false;
    const StringC strStart = GetWord(oAlignment, "staStart");
    oContext.oLog.Warn(strSubject, "its staStart \"%s\" %s, so it is left out.", strStart,
                       DescribeRefusedNumber(strStart.Utf8()));
    return true;
}

/// Our exports tell the lines of one name apart as "name@id", and give the plain name as "oID".
StringC GetStoredName(const ElementC& oAlignment)
{
    const StringC strName = GetWord(oAlignment, "name");
    const StringC strPlain = GetWord(oAlignment, "oID");
    // With oID "CL", the name "CL@7" is stored as "CL", while "CLX@7" stays whole because the "@"
    // must follow directly.
    return !strPlain.IsEmpty() && strName.StartsWith(strPlain + "@") ? strPlain : strName;
}

/// Gives its index, unless it has no geometry or no start that can be read.
std::optional<std::size_t> AddAlignment(const ContextC& oContext, const ElementC& oAlignment, DesignC& oDesign)
{
    StringC strName = GetStoredName(oAlignment);
    if (strName.IsEmpty())
        strName = UTL::Format("Alignment %d", oDesign.aoStringlines.size() + 1);
    const StringC strSubject = DescribeAlignment(strName);
    if (HasUnreadableStart(oContext, oAlignment, strSubject))
        return std::nullopt;
    // Built with a profile in mind; only a line that has none is copied into a plain polyline.
    const auto spLine = GMP::MakeCounted<GMP::Polyline3DC>();
    PlanBuilderC oBuilder(oContext, strSubject, *spLine, false);
    oBuilder.CountChainageFrom(oContext.oSource.GetLength(oAlignment, "staStart"));
    for (const ElementC* poCoordGeom : GetChildren(oAlignment, "CoordGeom"))
        oBuilder.Add(*poCoordGeom);
    // This has to come before the profile is built, which takes the first part station and so
    // needs at least one part.
    if (spLine->IsEmpty()) {
        oContext.oLog.Warn(strSubject, "it has no geometry and is left out.");
        return std::nullopt;
    }
    if (LeaveOutBeyondJobRange(oContext, strSubject, *spLine))
        return std::nullopt;

    GMP::GeometryPtrC spGeometry = spLine;
    BuildProfile(oContext, oAlignment, strSubject, oBuilder.GetPartStations().front(), oBuilder.GetEnd(),
                 spLine->GetVerticalAlignment());
    if (spLine->GetVerticalAlignment().IsEmpty()) {
        const auto spPlan = GMP::MakeCounted<GMP::Polyline2DC>();
        for (const auto& spPath : spLine->GetPaths())
            spPlan->AddPath(*spPath);
        spGeometry = spPlan;
    }

    // The design is first touched here, after the last reason to refuse, so a refused alignment
    // leaves no half-filled stringline behind.
    const std::size_t ulLine = oDesign.AddStringline(strName, spGeometry, oBuilder.GetPartStations());
    oDesign.aoStringlines[ulLine].bIsAlignment = true;
    const StringC strInFile = GetWord(oAlignment, "name");
    // The reference keeps the name as the file has it, including any "@id" that GetStoredName
    // removed.
    oDesign.aoStringlines[ulLine].strReference = strInFile.IsEmpty() ? strName : strInFile;
    oDesign.aoStringlines[ulLine].oStationing.aoEquations = ReadEquations(oContext, oAlignment, strSubject);
    NameWhatIsLeftOut(oContext, oAlignment, strSubject);
    return ulLine;
}

} // namespace

void AddAlignments(const ContextC& oContext, DesignC& oDesign)
{
    // If maker entries share a name, emplace keeps the first.
    std::map<StringC, const ElementC*> oMakerAlignments;
    for (const XML::DocObjectRefT& rMaker : oContext.oSource.arMakerAlignments)
        oMakerAlignments.emplace(GetWord(*rMaker, "name"), rMaker.get());

    // Layers list their lines by name, so a second alignment of one name could belong to none of them.
    std::set<StringC> oTaken;
    for (const XML::DocObjectRefT& rAlignment : oContext.oSource.arAlignments) {
        const StringC strName = GetWord(*rAlignment, "name");
        // Names are compared as the file gives them, so "CL@7" and "CL@8" both pass. Alignments
        // without a name are never taken for duplicates.
        if (!strName.IsEmpty() && oTaken.contains(strName)) {
            oContext.oLog.Warn(DescribeAlignment(strName), "a second alignment of this name is left out.");
            continue;
        }
        const std::optional<std::size_t> oulLine = AddAlignment(oContext, *rAlignment, oDesign);
        if (!oulLine)
            continue;
        // Taken only after success: if the first "CL" was refused, a second "CL" still gets its
        // chance.
        oTaken.insert(strName);
        // A maker entry is handed out once. A second unnamed alignment therefore gets null, as
        // does a name without an entry, for which operator[] inserts a null pointer.
        const ElementC* poMaker = std::exchange(oMakerAlignments[GetWord(*rAlignment, "name")], nullptr);
        if (const ElementC* poDisplay = poMaker ? FindChild(*poMaker, "DisplayAttributes") : nullptr)
            oDesign.aoStringlines[*oulLine].oFeature.oDisplay = ReadDisplay(*poDisplay);
        if (oContext.eKind == ConverterI::CK_Road)
            AddSectionLayers(oContext, *rAlignment, poMaker, *oulLine, oDesign);
        else if (oContext.eKind == ConverterI::CK_Tunnel)
            AddTunnelLayers(oContext, *rAlignment, poMaker, *oulLine, oDesign);
    }
}

} // namespace LandXmlToKbz
