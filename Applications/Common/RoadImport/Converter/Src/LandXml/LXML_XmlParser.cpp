/*
 * Turns a LandXML document into alignments and layers to choose from, and later turns the choices
 * into changes to a copy of the same file. Read fills the lists; Convert then has QueueChanges
 * compare their names and active flags with what the file held, and lets the bag write the copy.
 * The queued functions hold references to the parser's document, alignments and layers, so these
 * must stay in place until the copy is written.
 */
#include "LandXml/LXML_XmlParser.hpp"

#include "CNV_LogTexts.hpp"
#include "LandXml/LXML_Document.hpp"
#include "LandXml/LXML_ModificationBag.hpp"
#include "UTL_Log.hpp"
#include "UTL_Verify.hpp"
#include "Writer/CNV_LandXmlElements.hpp"

namespace LXML {
namespace {

using CNV::AlignmentPtrC;
using CNV::LayerElmC;
using LinesT = std::unordered_map<StringC, AlignmentPtrC>;

// Resolves the line names of one LayerData to alignments. It keeps only references, so the data
// and the map must outlive it.
class LayerBuilderC {
public:
    LayerBuilderC(const LayerData& oData, const LinesT& oLines) : m_oData(oData), m_oLines(oLines) {}

    LayerElmC Build(bool bRail) const
    {
        LayerElmC oLayer(m_oData.strName);
        oLayer.SetRailLayer(bRail);
        oLayer.SetSorted(m_oData.bSorted);
        // The order of the names matters for a rail layer, where they fill roles one after the
        // other; otherwise they are simply members, and a missing one is left out.
        for (const StringC& strName : m_oData.astrIncluded) {
            if (bRail)
                GiveRailRole(oLayer, strName);
            else if (const AlignmentPtrC spLine = Find(strName))
                oLayer.AddAlignment(spLine);
        }
        for (const StringC& strName : m_oData.astrExcluded) {
            if (const AlignmentPtrC spLine = Find(strName))
                oLayer.AddExcluded(spLine);
        }
        // Without this test a layer that names no centreline would log a missing line.
        if (!m_oData.strCentreline.IsEmpty())
            oLayer.SetCenterline(Find(m_oData.strCentreline));
        return oLayer;
    }

private:
    AlignmentPtrC Find(const StringC& strName) const
    {
        if (const auto it = m_oLines.find(strName); it != m_oLines.end())
            return it->second;
        UTL::Log::Instance().Warning(UTL::Format(CNV::LOG_MISSING_LINE, m_oData.strName, strName));
        return {};
    }

    /// A missing line still holds its place, as the order tells the left rail from the right.
    void GiveRailRole(LayerElmC& oLayer, const StringC& strName) const
    {
        // Build sets the centreline itself; here it would use up the place of a rail.
        if (strName == m_oData.strCentreline)
            return;
        AlignmentPtrC spLine = Find(strName);
        if (!spLine)
            spLine = GMP::MakeCounted<CNV::AlignmentElmC>(strName);
        // A line both included and excluded carries the chainage and never becomes a rail. With C
        // as centreline, K excluded and C, L, K, R included, L becomes the left rail, K the
        // chainage centreline and R the right rail. Further lines get no role.
        if (std::ranges::find(m_oData.astrExcluded, strName) != m_oData.astrExcluded.end()) {
            if (!oLayer.GetChainageCenterline())
                oLayer.SetChainageCenterline(spLine);
        } else if (!oLayer.GetRailLeft()) {
            oLayer.SetRailLeft(spLine);
        } else if (!oLayer.GetRailRight()) {
            oLayer.SetRailRight(spLine);
        }
    }

    const LayerData& m_oData;
    const LinesT& m_oLines;
};

} // namespace

XmlParserC::XmlParserC(StringC strPath) : ParserC(std::move(strPath)), m_poDocument(std::make_unique<DocumentC>()) {}

// Defined here, where DocumentC is a complete type, as the unique_ptr needs to delete it.
XmlParserC::~XmlParserC() = default;

std::unique_ptr<CNV::ConverterC> XmlParserC::CreateConverter() const
{
    return std::make_unique<XmlConverterC>();
}

const DocumentC& XmlParserC::GetDocument() const
{
    return *m_poDocument;
}

void XmlParserC::Read(CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress)
{
    *m_poDocument = ReadDocument(GetFileName(), oProperties, oProgress);
    // CreateDefaultLayer takes the first alignment, so an empty list must not get that far.
    if (m_poDocument->aoAlignments.empty())
        return;

    for (const AlignmentSourceC& oSource : m_poDocument->aoAlignments)
        Alignments().push_back(oSource.spAlignment);
    // This may rename the alignments that the document shares; strXmlName keeps the name in the
    // file, by which QueueChanges finds the element again.
    CNV::GiveUsableNames(Alignments());
    AddLayers(oProperties.eJobType);
}

void XmlParserC::AddLayers(CNV::JobTypeE eJobType)
{
    LinesT oLines;
    std::unordered_set<StringC> oLayerNames;
    for (const AlignmentSourceC& oSource : m_poDocument->aoAlignments) {
        // Layers refer to lines by their names in the file, not by the usable ones given since. If
        // two names are equal once trimmed, the first keeps the entry.
        oLines.emplace(oSource.strXmlName.Trimmed(), oSource.spAlignment);
        for (const CNV::CrLayer& oSurface : oSource.spAlignment->CrossSections().GetLayers()) {
            UTL::Log::Instance().Info(UTL::Format(CNV::LOG_SURFACE_READ, oSurface.strName));
            AddCrossSectionLayer(oSurface.strName);
            oLayerNames.insert(oSurface.strName);
        }
    }
    for (const LayerData& oData : m_poDocument->aoLayers) {
        UTL::Log::Instance().Info(UTL::Format(CNV::LOG_LAYER_READ, oData.strName));
        // Surfaces have claimed their names above, so a layer named like a surface, or like an
        // earlier layer, is not added.
        if (oLayerNames.insert(oData.strName).second)
            Layers().push_back(LayerBuilderC(oData, oLines).Build(eJobType == CNV::J_Rail));
    }
    if (Layers().empty())
        CreateDefaultLayer(eJobType);
}

void XmlParserC::CreateDefaultLayer(CNV::JobTypeE eJobType)
{
    LayerElmC& oLayer = Layers().emplace_back("0");
    oLayer.SetRailLayer(eJobType == CNV::J_Rail);
    for (const AlignmentPtrC& spLine : Alignments())
        oLayer.AddAlignment(spLine);
    oLayer.SetCenterline(Alignments().front());
}

int XmlParserC::QueueChanges(ModificationBagC& oBag)
{
    QueueSectionChanges(oBag);
    QueueLayerChanges(oBag);
    // The log says that only the first of a name is read; so only that one reaches the job.
    for (const std::int64_t lPosition : m_poDocument->alRepeatedAlignments)
        oBag.AddRemove(lPosition);
    for (const AlignmentSourceC& oSource : m_poDocument->aoAlignments) {
        // Both changes go by the name in the file, as the current one may differ from it. An
        // alignment read as " A " and now called "A" therefore counts as renamed.
        if (!oSource.spAlignment->IsActive())
            oBag.RemoveElements("Alignment", oSource.strXmlName);
        else if (oSource.spAlignment->GetName() != oSource.strXmlName)
            oBag.RenameElements("Alignment", oSource.strXmlName, oSource.spAlignment->GetName());
    }
    return CNV::CountActive(Alignments());
}

void XmlParserC::QueueSectionChanges(ModificationBagC& oBag)
{
    RemoveInactiveSections();
    for (const LayerElmC& oLayer : Layers()) {
        if (oLayer.IsCrossSectionLayer() && !oLayer.IsActive())
            oBag.RemoveElements("CrossSectSurf", oLayer.GetName());
    }
    if (m_poDocument->bIsOlvaneFile)
        return;
    for (const AlignmentSourceC& oSource : m_poDocument->aoAlignments) {
        // Sections that the file already links are copied as they stand; the others are linked
        // here and written anew.
        if (oSource.bLinked || oSource.spAlignment->CrossSections().IsEmpty())
            continue;
        // A progress of its own, as the caller passes none to this step.
        CNV::ProgressC oUnwatched;
        oSource.spAlignment->CrossSections().LinkVertices(oUnwatched);
        QueueCrossSections(oBag, oSource);
    }
}

// However many section elements the alignment had, one new element takes the place of the first;
// without any, it is added to the alignment.
void XmlParserC::QueueCrossSections(ModificationBagC& oBag, const AlignmentSourceC& oSource)
{
    oBag.AddInPlaceOf(oSource.alCrossSects, oSource.lPosition, [&oSource](IO::XmlStreamWriterC& oWriter) {
        CNV::WritePlainCrossSections(oWriter, oSource.spAlignment->CrossSections());
    });
}

/// A layer that the file has as an element stays one; all others become features.
void XmlParserC::QueueLayerChanges(ModificationBagC& oBag) const
{
    // The pointers go into Layers(), which must not grow or shrink before the bag is written.
    std::unordered_map<StringC, const LayerElmC*> oLayers;
    for (const LayerElmC& oLayer : Layers()) {
        if (!oLayer.IsCrossSectionLayer())
            oLayers.emplace(oLayer.GetName(), &oLayer);
    }
    if (oLayers.empty())
        return;

    std::unordered_set<const LayerElmC*> oAsElements;
    for (const LayerData& oData : m_poDocument->aoLayers) {
        const auto it = oLayers.find(oData.strName);
        if (!oData.oElementPosition || it == oLayers.end())
            continue;
        const LayerElmC* poLayer = it->second;
        // The active test comes first, so that an inactive layer never enters oAsElements. Of two
        // elements with one name, the first is replaced and the second removed, or the layer would
        // be written twice.
        if (poLayer->IsActive() && oAsElements.insert(poLayer).second)
            oBag.AddReplace(*oData.oElementPosition,
                            [poLayer](IO::XmlStreamWriterC& oWriter) { CNV::WriteLayerElement(oWriter, *poLayer); });
        else
            oBag.AddRemove(*oData.oElementPosition);
    }

    std::vector<const LayerElmC*> apoFeatures;
    for (const LayerElmC& oLayer : Layers()) {
        if (oLayer.IsActive() && !oLayer.IsCrossSectionLayer() && !oAsElements.contains(&oLayer))
            apoFeatures.push_back(&oLayer);
    }
    // The old features go, and the new ones come to a place that no other change can take away.
    for (const std::int64_t lPosition : m_poDocument->alLayerFeatures)
        oBag.AddRemove(lPosition);
    // The list is captured by value because it is gone when the function runs; the layers it
    // points to are still the parser's.
    if (!apoFeatures.empty() && !m_poDocument->alAlignmentGroups.empty())
        oBag.AddChildElement(m_poDocument->alAlignmentGroups.front(), [apoFeatures](IO::XmlStreamWriterC& oWriter) {
            CNV::WriteLayerFeatures(oWriter, apoFeatures);
        });
}

void XmlConverterC::Convert(CNV::ParserC& oParser, CNV::ProgressI& oProgress)
{
    auto* pXmlParser = dynamic_cast<XmlParserC*>(&oParser);
    if (!VERIFY(nullptr != pXmlParser))
        return;
    // The bag must read the file that the parser read, since the queued positions are valid only
    // there.
    ModificationBagC oBag(oParser.GetFileName());
    SetCount(pXmlParser->QueueChanges(oBag));
    oBag.Write(m_strPath, oProgress);
}

} // namespace LXML
