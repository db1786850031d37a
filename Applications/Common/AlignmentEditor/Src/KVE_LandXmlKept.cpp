// What a design file holds beside the editor's alignment, and how a save puts it back around the editor's document.

#include "KVE_LandXml.hpp"
#include "XML_Controller.hpp"

#include <algorithm>
#include <array>

namespace KVE {
namespace {

using NodeT = XML::DocObjectRefT;

/// Processing it reads its whole branch into memory. Indentation between children is not kept.
class BranchC : public XML::DocObjectC {
public:
    BranchC() { KeepChildren(); }

protected:
    void OnElementEnd() override
    {
        if (!GetChildren().empty() && GetText().Trimmed().IsEmpty())
            SetText({});
    }
};

/// What the editor writes itself at the top of a file.
constexpr std::array<std::string_view, 4> HEADER = {"Application", "Project", "Units", "TarquilTemplates"};
/// What the editor writes of its alignment.
constexpr std::array<std::string_view, 4> EDITED_PARTS = {"CoordGeom", "Profile", "StaEquation", "CrossSects"};
constexpr std::array<std::string_view, 2> EDITED_ATTRIBUTES = {"length", "staStart"};

bool IsOneOf(std::string_view strName, const auto& astrNames)
{
    return std::ranges::find(astrNames, strName) != astrNames.end();
}

/// The way from the root to the alignment that the editor reads: the first "Alignment" of an "Alignments", in the
/// order of the file. Without one, to the first "Alignments" of the root, which the editor's own replaces.
std::vector<const XML::DocObjectC*> FindEdited(const XML::DocObjectC& oRoot)
{
    std::vector<const XML::DocObjectC*> apoPath{&oRoot};
    const auto fnSearch = [&apoPath](const auto& fnSelf, const XML::DocObjectC& oParent) -> bool {
        for (const NodeT& rChild : oParent.GetChildren()) {
            apoPath.push_back(rChild.get());
            if (rChild->GetLocalName() == "Alignment" && oParent.GetLocalName() == "Alignments")
                return true;
            if (fnSelf(fnSelf, *rChild))
                return true;
            apoPath.pop_back();
        }
        return false;
    };
    if (fnSearch(fnSearch, oRoot))
        return apoPath;
    for (const NodeT& rChild : oRoot.GetChildren())
        if (rChild->GetLocalName() == "Alignments")
            return {&oRoot, rChild.get()};
    return apoPath;
}

bool HasOnlyEditedParts(const XML::DocObjectC& oAlignment)
{
    for (const XML::AttributeC& oAttribute : oAlignment.GetAttributes())
        if (!IsOneOf(oAttribute.strName.Utf8(), EDITED_ATTRIBUTES))
            return false;
    for (const NodeT& rChild : oAlignment.GetChildren()) {
        if (!IsOneOf(rChild->GetLocalName(), EDITED_PARTS))
            return false;
        if (rChild->GetLocalName() == "Profile")
            for (const NodeT& rPart : rChild->GetChildren())
                if (rPart->GetLocalName() != "ProfAlign")
                    return false;
    }
    return true;
}

/// True when a save of the editor's document alone loses nothing of the file.
bool HoldsOnlyTheEditors(const XML::DocObjectC& oRoot)
{
    const std::vector<const XML::DocObjectC*> apoPath = FindEdited(oRoot);
    const XML::DocObjectC* poAlignments = apoPath.size() > 1 ? apoPath[1] : nullptr;
    for (const NodeT& rChild : oRoot.GetChildren())
        if (!IsOneOf(rChild->GetLocalName(), HEADER) && rChild.get() != poAlignments)
            return false;
    if (poAlignments == nullptr)
        return true;
    if (apoPath.size() > 3 || !poAlignments->GetAttributes().empty())
        return false;
    const XML::DocObjectC* poAlignment = apoPath.size() == 3 ? apoPath[2] : nullptr;
    for (const NodeT& rChild : poAlignments->GetChildren())
        if (rChild.get() != poAlignment)
            return false;
    return poAlignment == nullptr || HasOnlyEditedParts(*poAlignment);
}

/// The element without its children.
NodeT CopyElement(const XML::DocObjectC& oElement)
{
    NodeT rCopy(new XML::DocObjectC(oElement.GetTag()));
    if (const StringC* pstrName = oElement.GetName())
        rCopy->SetName(*pstrName);
    for (const XML::AttributeC& oAttribute : oElement.GetAttributes())
        rCopy->SetAttribute(oAttribute.strName, oAttribute.strValue);
    rCopy->SetText(oElement.GetText());
    return rCopy;
}

/// What the file gave an element and the editor's element lacks.
void AddMissingAttributes(const XML::DocObjectC& oFrom, XML::DocObjectC& oTo)
{
    for (const XML::AttributeC& oAttribute : oFrom.GetAttributes())
        if (oTo.GetAttribute(oAttribute.strName.Utf8()) == nullptr)
            oTo.SetAttribute(oAttribute.strName, oAttribute.strValue);
}

NodeT FindChild(const XML::DocObjectC& oParent, std::string_view strName)
{
    for (const NodeT& rChild : oParent.GetChildren())
        if (rChild->GetLocalName() == strName)
            return rChild;
    return {};
}

/// The editor's alignment with the file's other attributes and parts; a profile of the ground stays with the profile.
void KeepAlignmentParts(const XML::DocObjectC& oFrom, XML::DocObjectC& oTo, bool bOmitProfile)
{
    AddMissingAttributes(oFrom, oTo);
    std::vector<NodeT> arProfileParts;
    for (const NodeT& rChild : oFrom.GetChildren()) {
        if (!IsOneOf(rChild->GetLocalName(), EDITED_PARTS))
            oTo.AddChild(rChild);
        else if (rChild->GetLocalName() == "Profile")
            for (const NodeT& rPart : rChild->GetChildren())
                if (rPart->GetLocalName() != "ProfAlign")
                    arProfileParts.push_back(rPart);
    }
    if (arProfileParts.empty() || bOmitProfile)
        return;
    NodeT rProfile = FindChild(oTo, "Profile");
    if (!rProfile) {
        rProfile = new XML::DocObjectC("Profile");
        oTo.AddChild(rProfile);
    }
    for (const NodeT& rPart : arProfileParts)
        rProfile->AddChild(rPart);
}

/// The editor's "Alignments" in place of the file's, keeping the file's other alignments and layers in their order.
NodeT MergeAlignments(const XML::DocObjectC& oFrom, const XML::DocObjectC* poEditedAlignment, const NodeT& rNew,
                      bool bOmitProfile)
{
    const NodeT rMerged = CopyElement(*rNew);
    AddMissingAttributes(oFrom, *rMerged);
    const NodeT rNewAlignment = rNew->GetChildren().empty() ? NodeT() : rNew->GetChildren().front();
    if (rNewAlignment && poEditedAlignment != nullptr)
        KeepAlignmentParts(*poEditedAlignment, *rNewAlignment, bOmitProfile);
    if (rNewAlignment && poEditedAlignment == nullptr)
        rMerged->AddChild(rNewAlignment);
    for (const NodeT& rChild : oFrom.GetChildren()) {
        if (rChild.get() != poEditedAlignment)
            rMerged->AddChild(rChild);
        else if (rNewAlignment)
            rMerged->AddChild(rNewAlignment);
    }
    return rMerged;
}

/// A copy of the way down to the file's "Alignments", with the editor's in its place.
NodeT MergeAlong(const std::vector<const XML::DocObjectC*>& apoPath, std::size_t ulDepth, const NodeT& rNewAlignments,
                 bool bOmitProfile)
{
    const XML::DocObjectC& oElement = *apoPath[ulDepth];
    if (ulDepth + 1 == apoPath.size() || apoPath[ulDepth + 1]->GetLocalName() == "Alignment")
        return MergeAlignments(oElement, ulDepth + 1 < apoPath.size() ? apoPath[ulDepth + 1] : nullptr, rNewAlignments,
                               bOmitProfile);
    const NodeT rCopy = CopyElement(oElement);
    for (const NodeT& rChild : oElement.GetChildren())
        rCopy->AddChild(rChild.get() == apoPath[ulDepth + 1]
                            ? MergeAlong(apoPath, ulDepth + 1, rNewAlignments, bOmitProfile)
                            : rChild);
    return rCopy;
}

} // namespace

KeptDesignC ReadKeptDesign(const StringC& strPath, double dMetresPerUnit)
{
    XML::ControllerC oController(strPath);
    oController.SetDefaultCreator(XML::Create<BranchC>);
    const NodeT rRoot = oController.GetRoot();
    rRoot->Process();
    if (HoldsOnlyTheEditors(*rRoot))
        return {};
    return {rRoot, dMetresPerUnit};
}

XML::DocObjectRefT MergeKeptDesign(const KeptDesignC& oKept, const XML::DocObjectRefT& rDocument, bool bOmitProfile)
{
    if (!oKept.rRoot)
        return rDocument;
    const XML::DocObjectC& oFile = *oKept.rRoot;
    const std::vector<const XML::DocObjectC*> apoPath = FindEdited(oFile);
    const NodeT rMerged = CopyElement(*rDocument);
    AddMissingAttributes(oFile, *rMerged);
    NodeT rNewAlignments;
    const NodeT rUnits = FindChild(oFile, "Units");
    for (const NodeT& rChild : rDocument->GetChildren()) {
        if (rChild->GetLocalName() == "Alignments")
            rNewAlignments = rChild;
        else if (rChild->GetLocalName() == "Units" && rUnits)
            rMerged->AddChild(rUnits);
        else
            rMerged->AddChild(rChild);
    }
    const XML::DocObjectC* poFileAlignments = apoPath.size() > 1 ? apoPath[1] : nullptr;
    for (const NodeT& rChild : oFile.GetChildren()) {
        if (rChild.get() == poFileAlignments)
            rMerged->AddChild(MergeAlong(apoPath, 1, rNewAlignments, bOmitProfile));
        else if (!IsOneOf(rChild->GetLocalName(), HEADER))
            rMerged->AddChild(rChild);
    }
    if (poFileAlignments == nullptr && rNewAlignments)
        rMerged->AddChild(rNewAlignments);
    return rMerged;
}

} // namespace KVE
