#include "LandXml/TER_TerramodelParser.hpp"

#include "CNV_File.hpp"
#include "CNV_LogTexts.hpp"
#include "LandXml/LXML_Document.hpp"
#include "LandXml/LXML_ModificationBag.hpp"
#include "Model/CNV_Parser.hpp"
#include "UTL_Log.hpp"
#include "UTL_Scanner.hpp"
#include "Writer/CNV_LandXmlElements.hpp"

namespace TER {
namespace {

bool IsSame(double dFirst, double dSecond)
{
    return std::abs(dFirst - dSecond) <= CNV::SECTION_TOLERANCE;
}

/// Of two names for one point, that nearer to the centre holds.
void AddVertex(CNV::CrSection& oSection, const CNV::CrVertex& oVertex)
{
    std::vector<CNV::CrVertex>& aoVertices = oSection.aoVertices;
    if (aoVertices.empty() || !IsSame(aoVertices.back().GetOffset(), oVertex.GetOffset()) ||
        !IsSame(aoVertices.back().GetHeight(), oVertex.GetHeight()))
        return aoVertices.push_back(oVertex);
    UTL::Log::Instance().Info(CNV::LOG_POINT_REPEATED);
    if (oVertex.GetOffset() < 0.0)
        aoVertices.back().SetName(oVertex.GetName());
}

/// A line that begins with a number, "nan" or "inf" among them; a heading does not.
bool IsMeantAsVertex(std::string_view strLine)
{
    const std::vector<std::string_view> astrWords = UTL::SplitFields(strLine, " \t\r");
    return !astrWords.empty() && CNV::IsNumberWord(astrWords.front());
}

/// A line that begins with a number and is no point of a section.
struct BadLineC {
    int nLine = 0;
    StringC strText;
    std::optional<double> oChainage;
};

/// The section of a bad line's chainage is left out, a point short; a line whose chainage no section has, or cannot be
/// told, is passed over.
void LeaveOutBadSections(CNV::CrLayer& oLayer, const std::vector<BadLineC>& aoBadLines)
{
    for (const BadLineC& oBad : aoBadLines) {
        const StringC strLine = UTL::Format(CNV::LOG_NO_VERTEX, oBad.nLine, oBad.strText);
        const auto itSection = std::ranges::find_if(oLayer.aoSections, [&](const CNV::CrSection& oSection) {
            return oBad.oChainage && IsSame(*oBad.oChainage, oSection.dChainage);
        });
        if (itSection == oLayer.aoSections.end()) {
            UTL::Log::Instance().Error(UTL::Format(CNV::LOG_LINE_PASSED_OVER, strLine));
            continue;
        }
        UTL::Log::Instance().Error(
            UTL::Format(CNV::M_ENTITY_LEFT_OUT, strLine, UTL::Format(CNV::LOG_SECTION_AT, itSection->dChainage)));
        oLayer.aoSections.erase(itSection);
    }
}

/// The values are not scaled: they go into the copy of a design in the same unit.
CNV::CrLayer ReadSectionFile(const StringC& strPath, CNV::ProgressI& oProgress)
{
    CNV::LogInputFile(strPath);
    CNV::FileC oFile(strPath);
    CNV::ProgressCounterC oCounter(oProgress, oFile.GetSize());
    oProgress.SetStatus(CNV::PS_ReadingSections);

    CNV::CrLayer oLayer{CNV::GetNameFromPath(strPath)};
    CNV::NameTableT oShortNames;
    std::vector<BadLineC> aoBadLines;
    while (const std::optional<std::string_view> oLine = oFile.ReadLine()) {
        UTL::ScannerC oScanner(*oLine);
        const std::optional<double> oChainage = oScanner.Number();
        const std::optional<double> oOffset = oScanner.Number();
        std::optional<double> oHeight = oScanner.Number();
        if (!oScanner.IsAtWordEnd())
            oHeight.reset();
        if (!oHeight) {
            if (IsMeantAsVertex(*oLine))
                aoBadLines.push_back({oFile.GetLineNumber(), StringC::FromUtf8OrLatin1(*oLine).Trimmed(), oChainage});
            continue;
        }
        if (oLayer.aoSections.empty() || !IsSame(oLayer.aoSections.back().dChainage, *oChainage)) {
            if (!oCounter.SetPosition(oFile.GetPosition()))
                return {};
            oLayer.aoSections.push_back({*oChainage});
            oShortNames.clear();
        }
        const StringC strName = StringC::FromUtf8OrLatin1(oScanner.Rest()).Trimmed();
        AddVertex(oLayer.aoSections.back(), {CNV::MakeShortName(oShortNames, strName), *oOffset, *oHeight});
    }
    LeaveOutBadSections(oLayer, aoBadLines);
    UTL::Log::Instance().Info(UTL::Format(CNV::LOG_SECTION_COUNT, oLayer.aoSections.size()));
    return oLayer;
}

} // namespace

void TerramodelParser::Read(CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress)
{
    XmlParserC::Read(oProperties, oProgress);
    if (Alignments().empty() || m_strSectionFile.IsEmpty())
        return;

    CNV::CrLayerCollection& oSections = Alignments().front()->CrossSections();
    CNV::CrLayer oRead = ReadSectionFile(m_strSectionFile, oProgress);
    SetSectionFileEmpty(oRead.aoSections.empty());
    oSections.AddCrossSectionLayer(std::move(oRead));
    oSections.LinkVertices(oProgress);
    ClearLayers();
    if (!oSections.IsEmpty())
        AddCrossSectionLayer(oSections.GetLayers().front().strName);
}

int TerramodelParser::QueueChanges(LXML::ModificationBagC& oBag)
{
    const LXML::DocumentC& oDocument = GetDocument();
    if (oDocument.aoAlignments.empty())
        return 0;
    for (const LXML::AlignmentSourceC& oOther : std::span(oDocument.aoAlignments).subspan(1))
        oBag.RemoveElements("Alignment", oOther.strXmlName);
    for (const std::int64_t lPosition : oDocument.alRepeatedAlignments)
        oBag.AddRemove(lPosition);
    // The design is the first alignment with the sections beside it: the layers that the file itself holds name
    // lines that are left out, and no page offers them.
    for (const LXML::LayerData& oLayer : oDocument.aoLayers) {
        if (oLayer.oElementPosition)
            oBag.AddRemove(*oLayer.oElementPosition);
    }
    for (const std::int64_t lPosition : oDocument.alLayerFeatures)
        oBag.AddRemove(lPosition);

    const LXML::AlignmentSourceC& oFirst = oDocument.aoAlignments.front();
    CNV::AlignmentElmC& oAlignment = *oFirst.spAlignment;
    if (oAlignment.CrossSections().IsEmpty())
        return 1;
    // The design's own profile holds; only an alignment without one gets its heights from the sections.
    if (!oFirst.bHasDesignProfile)
        QueueProfileFromSections(oBag, oFirst);
    if (!m_strSectionFile.IsEmpty())
        QueueCrossSections(oBag, oFirst);
    return 1;
}

void TerramodelParser::QueueProfileFromSections(LXML::ModificationBagC& oBag, const LXML::AlignmentSourceC& oFirst)
{
    CNV::AlignmentElmC& oAlignment = *oFirst.spAlignment;
    CNV::ProgressC oUnwatched;
    oAlignment.CreateVerticalFromCrossSections(oAlignment.CrossSections().GetLayers().front(), oUnwatched);
    if (!oAlignment.GetVerticalAlignment().IsEmpty())
        oBag.AddInPlaceOf(oFirst.alProfiles, oFirst.lPosition, [&oAlignment](IO::XmlStreamWriterC& oWriter) {
            CNV::WriteProfile(oWriter, oAlignment.GetVerticalAlignment(), oAlignment.GetName());
        });
}

} // namespace TER
