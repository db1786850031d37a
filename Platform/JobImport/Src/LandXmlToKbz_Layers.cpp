// The layers that a file declares, and those that a file without any gets.
#include "LandXmlToKbz_Design.hpp"

namespace LandXmlToKbz {
namespace {

using FlagsC = ODM::DbLayerLineC;

constexpr const char* DEFAULT_LAYER = "0";

// Both ways of writing a layer are read into this, so the builder need not know which one the file
// used.
struct DeclarationC {
    ODM::DbLayerC oLayer;
    StringC strCentreline;
    std::vector<StringC> astrIncluded;
    std::vector<StringC> astrExcluded;

    bool Excludes(const StringC& strName) const
    {
        return std::ranges::find(astrExcluded, strName) != astrExcluded.end();
    }
};

// A missing "sorted" leaves the layer unsorted here, whereas a "sorted" property of the other form
// counts as yes unless it says NO.
DeclarationC ReadElementForm(const ElementC& oElement)
{
    const StringC strSorted = GetWord(oElement, "sorted");
    return {{GetWord(oElement, "name"), strSorted.EqualsNoCase("true") || strSorted == "1"},
            GetWord(oElement, "centreLine"),
            SplitNames(GetWord(oElement, "inclStringlines")),
            SplitNames(GetWord(oElement, "excluded"))};
}

DeclarationC ReadFeatureForm(const ElementC& oFeature)
{
    DeclarationC oDeclaration;
    oDeclaration.astrIncluded = SplitNames(oFeature.GetText());
    // Labels are compared in lower case. Each "excluded" property adds one whole name, which is
    // not split as the attribute of the other form is; for the name and the centreline the last
    // property wins.
    for (const ElementC* poProperty : GetChildren(oFeature, "Property")) {
        const StringC strLabel = GetWord(*poProperty, "label").ToLower();
        const StringC strValue = GetWord(*poProperty, "value");
        if (strLabel == "name")
            oDeclaration.oLayer.strName = strValue;
        else if (strLabel == "centerline" || strLabel == "centreline")
            oDeclaration.strCentreline = strValue;
        else if (strLabel == "sorted")
            oDeclaration.oLayer.bSorted = !strValue.EqualsNoCase("NO");
        else if (strLabel == "excluded")
            oDeclaration.astrExcluded.push_back(strValue);
    }
    return oDeclaration;
}

/// Each name once, in the order included, excluded, centreline.
std::vector<StringC> GetMemberNames(const DeclarationC& oDeclaration)
{
    // The first mention of a name decides its place: A and B included, B and C excluded and A as
    // centreline give A, B, C.
    std::vector<StringC> astrNames;
    std::set<StringC> oSeen{""};
    for (const auto& astrList : {oDeclaration.astrIncluded, oDeclaration.astrExcluded, {oDeclaration.strCentreline}})
        std::ranges::copy_if(astrList, std::back_inserter(astrNames),
                             [&](const StringC& str) { return oSeen.insert(str).second; });
    return astrNames;
}

// Works on the design in place. The stringlines must be complete before it is built, because layer
// members are indexes into them. AddDeclared comes first, since the other two public methods look
// for lines that no layer has taken by then.
class LayerBuilderC {
public:
    LayerBuilderC(const ContextC& oContext, DesignC& oDesign) : m_oContext(oContext), m_oDesign(oDesign)
    {
        // Layers name their lines by reference, not by feature name. Where two alignments share a
        // reference, emplace keeps the first.
        for (std::size_t i = 0; i < oDesign.aoStringlines.size(); ++i) {
            if (oDesign.aoStringlines[i].bIsAlignment)
                m_oAlignments.emplace(oDesign.aoStringlines[i].strReference, i);
        }
    }

    /// False if none of its lines is there.
    bool AddDeclared(const DeclarationC& oDeclaration)
    {
        const StringC strSubject = "Layer \"" + oDeclaration.oLayer.strName + "\"";
        // The name is claimed even if none of the layer's lines turns out to exist, so a later
        // layer of that name is refused all the same.
        if (!m_oDeclared.insert(oDeclaration.oLayer.strName).second) {
            m_oContext.oLog.Warn(strSubject, "a second layer of this name is left out.");
            return false;
        }
        const std::vector<DesignLayerC::MemberC> aoMembers = GetMembers(oDeclaration, strSubject);
        const auto itMade = std::ranges::find(m_oDesign.aoLayers, oDeclaration.oLayer.strName,
                                              [](const DesignLayerC& o) { return o.oLayer.strName; });
        if (itMade != m_oDesign.aoLayers.end()) {
            // The layer was made from cross sections, which also gave it its centreline.
            for (const DesignLayerC::MemberC& oMember : aoMembers)
                itMade->aoMembers.push_back({oMember.ulLine, oMember.ulFlags & ~FlagsC::LF_Centreline});
        } else if (aoMembers.empty()) {
            m_oContext.oLog.Warn(strSubject, "it has no lines and is left out.");
        } else {
            m_oDesign.aoLayers.push_back({oDeclaration.oLayer, aoMembers});
        }
        // Also true when the lines went into a layer that was there before.
        return !aoMembers.empty();
    }

    /// The alignments of a road share a layer, with the first as its centreline. In a rail or tunnel layer a further
    /// line would be taken for a chainage line or a profile, so there each gets its own.
    void AddDefault()
    {
        // The pointer stays valid because a road calls AddLayer at most once here, and nothing
        // else is added to the list of layers in between.
        DesignLayerC* poShared = nullptr;
        for (const std::size_t ulLine : GetLooseAlignments()) {
            if (m_oContext.eKind != ConverterI::CK_Road)
                m_oDesign.AddLayer(m_oDesign.aoStringlines[ulLine].oFeature.strName, ulLine);
            else if (poShared)
                poShared->aoMembers.push_back({ulLine, 0});
            else
                poShared = &m_oDesign.AddLayer(DEFAULT_LAYER, ulLine);
        }
    }

    void NameLooseAlignments() const
    {
        for (const std::size_t ulLine : GetLooseAlignments())
            m_oContext.oLog.Warn("Alignment \"" + m_oDesign.aoStringlines[ulLine].oFeature.strName + "\"",
                                 "it is in no layer.");
    }

private:
    /// A rail layer does not state its roles: its rails are the two lines that are not excluded.
    std::vector<DesignLayerC::MemberC> GetMembers(const DeclarationC& oDeclaration, const StringC& strSubject) const
    {
        constexpr int RAILS_PER_TRACK = 2;
        std::vector<DesignLayerC::MemberC> aoMembers;
        // Counts rails that were found. The test for a missing line comes first, so a misspelt
        // name does not use up one of the two places.
        int nRails = 0;
        for (const StringC& strName : GetMemberNames(oDeclaration)) {
            // In a rail layer with centreline C, excluded X and included L and R, C is marked as
            // the centreline, X as not used, and L and R, left without a flag, become the rails. A
            // name that is both centreline and excluded carries both flags and is no rail.
            std::uint32_t ulFlags = 0;
            if (strName == oDeclaration.strCentreline)
                ulFlags |= FlagsC::LF_Centreline;
            if (oDeclaration.Excludes(strName))
                ulFlags |= FlagsC::LF_NotUsed;
            const bool bRail = m_oContext.eKind == ConverterI::CK_Rail && ulFlags == 0;

            const auto it = m_oAlignments.find(strName);
            if (it == m_oAlignments.end())
                m_oContext.oLog.Warn(strSubject, "its line \"%s\" is not in the design.", strName);
            else if (bRail && ++nRails > RAILS_PER_TRACK)
                m_oContext.oLog.Warn(strSubject, "its line \"%s\" would be a third rail and is left out.", strName);
            else
                aoMembers.push_back({it->second, bRail ? FlagsC::LF_Rail : ulFlags});
        }
        return aoMembers;
    }

    // Starts from the index of every stringline and strikes out those that a layer holds. The set
    // gives the rest in ascending order, which is what makes the first one the centreline of the
    // shared road layer.
    std::set<std::size_t> GetLooseAlignments() const
    {
        std::set<std::size_t> oLoose;
        for (std::size_t i = 0; i < m_oDesign.aoStringlines.size(); ++i)
            oLoose.insert(i);
        for (const DesignLayerC& oLayer : m_oDesign.aoLayers) {
            for (const DesignLayerC::MemberC& oMember : oLayer.aoMembers)
                oLoose.erase(oMember.ulLine);
        }
        return oLoose;
    }

    const ContextC& m_oContext;
    DesignC& m_oDesign;
    std::map<StringC, std::size_t> m_oAlignments;
    std::set<StringC> m_oDeclared;
};

} // namespace

void AddLayers(const ContextC& oContext, DesignC& oDesign)
{
    LayerBuilderC oBuilder(oContext, oDesign);
    // Set once any declared layer has found a line, and not reset by a later one that fails.
    bool bDeclared = false;
    for (const XML::DocObjectRefT& rLayer : oContext.oSource.arLayers) {
        const DeclarationC oDeclaration =
            rLayer->GetLocalName() == "Feature" ? ReadFeatureForm(*rLayer) : ReadElementForm(*rLayer);
        // Declarations for a tunnel are named in the log but do not count, so its lines still get
        // the default layers.
        if (oContext.eKind == ConverterI::CK_Tunnel)
            oContext.oLog.Warn("Layer \"" + oDeclaration.oLayer.strName + "\"",
                               "a tunnel has no layers of stringlines.");
        else
            bDeclared |= oBuilder.AddDeclared(oDeclaration);
    }
    // With a usable declaration the file's own grouping holds, and lines outside it are merely
    // named; default layers are made when no declaration worked.
    if (bDeclared)
        oBuilder.NameLooseAlignments();
    else
        oBuilder.AddDefault();
}

} // namespace LandXmlToKbz
