// A tunnel's profiles, from the maker's block and from plain cross sections.
#include "GMP_Line.hpp"
#include "LandXmlToKbz_Axis.hpp"
#include "LandXmlToKbz_Plan.hpp"
#include "LandXmlToKbz_Sections.hpp"

namespace LandXmlToKbz {
namespace {

using AccessorC = ODM::DbTunnelLayerAccessorC;

// An absent group gives an empty list, so callers loop over the result without a test of their
// own.
ElementsT GetGrandchildren(const ElementC& oParent, std::string_view strGroup, std::string_view strName)
{
    const ElementC* poGroup = FindChild(oParent, strGroup);
    return poGroup ? GetChildren(*poGroup, strName) : ElementsT();
}

// Both sources end in AddProfile, which makes each cross section a stringline with a single
// station on the axis and enters it in a layer. Layers are found by name through GetLayer, so a
// section surface named like a layer of the maker's block joins that layer and shares its profile
// type and rotations. The builder holds references to the context and the design and must not
// outlive them.
class TunnelBuilderC {
public:
    TunnelBuilderC(const ContextC& oContext, StringC strSubject, std::size_t ulAxis, DesignC& oDesign)
        : m_oContext(oContext), m_strSubject(std::move(strSubject)), m_ulAxis(ulAxis), m_oDesign(oDesign)
    {
    }

    void AddProfiles(const ElementC& oProfiles)
    {
        // Declared layers come first: they keep the block's order in the design and exist even if
        // no profile follows.
        for (const ElementC* poLayer : GetGrandchildren(oProfiles, "KVXTunnelLayers", "KVXTunnelLayer"))
            AddLayer(*poLayer, oProfiles);
        for (const ElementC* poProfile : GetChildren(oProfiles, "TunnelProfile")) {
            for (const ElementC* poLayer : GetChildren(*poProfile, "TunnelProfileLayer")) {
                // Each shape becomes a profile of its own, with the layer name from its parent and
                // the chainage from its grandparent.
                for (const ElementC* poShape : GetChildren(*poLayer, "TunnelCoordGeom"))
                    AddShape(*poShape, GetWord(*poLayer, "name"), m_oContext.oSource.GetLength(*poProfile, "sta"));
            }
        }
    }

    void AddSections(const std::vector<SectionSurfaceC>& aoSurfaces)
    {
        const AxisC oAxis(m_oDesign.aoStringlines[m_ulAxis]);
        for (const SectionSurfaceC& oSurface : aoSurfaces) {
            for (const SectionC& oSection : oSurface.aoSections) {
                const double dAxisHeight = oAxis.GetHeight(oSection.dStation);
                GMP::Polyline2DC oShape;
                // Heights become relative to the axis: a vertex at 103.2 over an axis at 100.0 is
                // stored as 3.2, its offset unchanged. Without an axis height, or with fewer than
                // two vertices, the loop adds nothing, and AddProfile reports the empty shape.
                for (std::size_t i = 1; i < oSection.aoVertices.size() && !IsUndefined(dAxisHeight); ++i) {
                    const SectionVertexC& oFrom = oSection.aoVertices[i - 1];
                    const SectionVertexC& oTo = oSection.aoVertices[i];
                    oShape.AddSegment(GMP::LineC({oFrom.dOffset, oFrom.dHeight - dAxisHeight},
                                                 {oTo.dOffset, oTo.dHeight - dAxisHeight}));
                }
                AddProfile({}, oSurface.strName, oSection.dStation, oShape);
            }
        }
    }

private:
    DesignLayerC& GetLayer(const StringC& strName)
    {
        // The size is taken before the layer is added, so it is the index the new layer will get:
        // with three layers present, 3. This holds only while AddLayer appends exactly one. The
        // map starts empty, so layers that the design already had are not found here.
        const auto [it, bNew] = m_oLayers.try_emplace(strName, m_oDesign.aoLayers.size());
        if (bNew)
            m_oDesign.AddLayer(strName, m_ulAxis).onProfileType = AccessorC::PT_Vertical;
        return m_oDesign.aoLayers[it->second];
    }

    void AddLayer(const ElementC& oElement, const ElementC& oProfiles)
    {
        DesignLayerC& oLayer = GetLayer(GetWord(oElement, "name"));
        const StringC strType = GetWord(oElement, "profileType");
        if (strType == "perpendicular")
            oLayer.onProfileType = AccessorC::PT_Perpendicular;
        else if (strType == "horizontal")
            oLayer.onProfileType = AccessorC::PT_Horizontal;
        else if (strType != "vertical" && !strType.IsEmpty())
            m_oContext.oLog.Warn(Describe(oElement), "the profile type \"%s\" is unknown; vertical is assumed.",
                                 strType);

        // XML Schema allows both "true" and "1" for a boolean.
        oLayer.obRotate = GetWord(oElement, "rotate") == "true" || GetWord(oElement, "rotate") == "1";
        for (const ElementC* poTable : GetGrandchildren(oProfiles, "KVXTunnelRotations", "KVXTunnelRotationTable")) {
            if (GetWord(*poTable, "name") == GetWord(oElement, "rotationTable"))
                AddRotations(*poTable, oLayer);
        }
    }

    void AddRotations(const ElementC& oTable, DesignLayerC& oLayer) const
    {
        const SourceC& oSource = m_oContext.oSource;
        for (const ElementC* poRotation : GetChildren(oTable, "KVXTunnelRotation")) {
            // An absent offset means 0, but one that is present goes through GetLength, so an
            // unreadable value is not mistaken for 0.
            const auto GetOffset = [&](const char* szName) {
                return poRotation->GetAttribute(szName) ? oSource.GetLength(*poRotation, szName) : 0.0;
            };
            const ODM::DbRoadSuperElevationC o{{},
                                               oSource.GetLength(*poRotation, "staStart"),
                                               oSource.GetAngle(*poRotation, "Rotation"),
                                               GetOffset("RotateOffsetHz"),
                                               GetOffset("RotateOffsetVt")};
            // One undefined term makes the sum undefined, so a single test covers all four values.
            // Only the bad row is dropped; the rest of the table still counts.
            if (IsUndefined(o.dStation + o.dAngle + o.dCentreOffset + o.dCentreHeight))
                m_oContext.oLog.Warn(Describe(oTable), "a rotation cannot be read and is left out.");
            else
                oLayer.aoRotations.push_back(o);
        }
    }

    /// Its points are written like those of a plan: the height first, then the offset.
    void AddShape(const ElementC& oElement, const StringC& strLayer, double dStation)
    {
        GMP::Polyline2DC oShape;
        PlanBuilderC(m_oContext, Describe(oElement), oShape, false).Add(oElement);
        AddProfile(GetWord(oElement, "name"), strLayer, dStation, oShape);
    }

    void AddProfile(StringC strName, const StringC& strLayer, double dStation, const GMP::Polyline2DC& oShape)
    {
        // This test comes first because the next message prints the chainage. Both come before
        // GetLayer, so a rejected profile creates no layer.
        if (IsUndefined(dStation))
            return m_oContext.oLog.Warn(m_strSubject, "a profile without a chainage is left out.");
        if (oShape.IsEmpty())
            return m_oContext.oLog.Warn(
                m_strSubject, "the profile at %.3f is left out: it has no shape, or the axis no height there.",
                dStation);

        // Profiles are interpolated element by element, each a straight or an arc.
        const auto spProfile = GMP::MakeCounted<GMP::Polyline2DC>();
        for (const GMP::SegmentPtrC& spSegment : oShape.GetSegments()) {
            // A multipoint curve would count as one element; split up, one with four pieces gives
            // four straights. Other segments are taken over whole.
            if (const auto spMultipoint = GMP::DynamicCast<GMP::MultipointCurveC>(spSegment))
                std::ranges::for_each(spMultipoint->GetPieces(),
                                      [&](const GMP::LineC& o) { spProfile->AddSegment(o); });
            else
                spProfile->AddSegment(*spSegment);
        }
        // Sections arrive without a name: surface "Lining" at 120.5 gives "Lining 120.500".
        if (strName.IsEmpty())
            strName = UTL::Format("%s %.3f", strLayer, dStation);
        const std::size_t ulLine = m_oDesign.AddStringline(strName, spProfile, {dStation});
        // With its station, this ties the line to the axis. KSN::LoaderC marks a line so assigned
        // in a job as a tunnel profile, which lies in offset and height rather than in plan.
        m_oDesign.aoStringlines[ulLine].oulAxis = m_ulAxis;
        GetLayer(strLayer).aoMembers.push_back({ulLine, 0});
    }

    const ContextC& m_oContext;
    StringC m_strSubject;
    std::size_t m_ulAxis;
    DesignC& m_oDesign;
    // From layer name to index in the design's aoLayers. An index stays right when the list grows,
    // where a pointer might not.
    std::map<StringC, std::size_t> m_oLayers;
};

} // namespace

// The axis must already be in the design at ulAxis. Without a maker's block only the cross
// sections are read; with one, both sources are added, and a profile from one does not replace a
// profile from the other at the same chainage.
void AddTunnelLayers(const ContextC& oContext, const ElementC& oAlignment, const ElementC* poMaker, std::size_t ulAxis,
                     DesignC& oDesign)
{
    const StringC strSubject = DescribeAlignment(oDesign.aoStringlines[ulAxis].oFeature.strName);
    TunnelBuilderC oBuilder(oContext, strSubject, ulAxis, oDesign);
    const ElementC* poProfiles = poMaker ? FindChild(*poMaker, "TunnelProfiles") : nullptr;
    if (poProfiles)
        oBuilder.AddProfiles(*poProfiles);
    oBuilder.AddSections(ReadSections(oContext, oAlignment, poMaker, strSubject));
}

} // namespace LandXmlToKbz
