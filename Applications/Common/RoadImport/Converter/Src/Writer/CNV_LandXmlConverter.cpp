/*
 * Writes a LandXML file in which the maker's own extension follows the standard content. Both
 * parts are written in one pass over the elements, so the extension goes to a temporary file that
 * Finish appends to the main one. Begin opens both files and must come before Convert, which ends
 * by releasing them whether it succeeds, is cancelled or throws. A further Convert therefore needs
 * a new Begin.
 */
#include "Writer/CNV_LandXmlConverter.hpp"

#include "CNV_LogTexts.hpp"
#include "UTL_Log.hpp"
#include "UTL_Verify.hpp"
#include "Writer/CNV_LandXmlElements.hpp"
#include "XML_Constants.hpp"

namespace CNV {
namespace {

using AttributesT = std::initializer_list<std::pair<const char*, StringC>>;

// Leaves the element open, so the caller can add more attributes or children and has to end it.
void Start(IO::XmlStreamWriterC& oWriter, const char* szTag, AttributesT aoAttributes = {})
{
    oWriter.StartElement(szTag);
    for (const auto& [szName, strValue] : aoAttributes)
        oWriter.AddAttribute(szName, strValue);
}

void WriteUnits(IO::XmlStreamWriterC& oWriter, UTL::FileLengthUnitT eUnit)
{
    const auto eFileUnit = static_cast<UTL::FileLengthUnitT>(eUnit);
    const bool bMetric = UTL::IsMetric(eFileUnit);
    Start(oWriter, "Units");
    // Only the linear unit is taken from the job. The others follow from whether it is metric.
    Start(oWriter, bMetric ? "Metric" : "Imperial",
          {{"linearUnit", UTL::GetLandXmlUnitName(eFileUnit)},
           {"areaUnit", bMetric ? "squareMeter" : "squareFoot"},
           {"volumeUnit", bMetric ? "cubicMeter" : "cubicYard"},
           {"temperatureUnit", bMetric ? "celsius" : "fahrenheit"},
           {"pressureUnit", bMetric ? "HPA" : "inHG"}});
    oWriter.EndElement();
    oWriter.EndElement();
}

// The LandXML element stays open at the end, as the alignments and the extension go inside it.
void WriteHeader(IO::XmlStreamWriterC& oWriter, const JobPropertiesC& oProperties)
{
    Start(oWriter, "LandXML",
          {{"xmlns", XML::LANDXML_1_2.szNamespace},
           {"xmlns:xsi", XML::SCHEMA_INSTANCE_NAMESPACE},
           {"xsi:schemaLocation", XML::LANDXML_1_2.szLocation},
           {"version", XML::LANDXML_1_2.szVersion},
           {"date", "2005-01-01"},
           {"time", "01:01:01"}});
    Start(oWriter, "Application",
          {{"name", "CorvaneConverters"},
           {"manufacturer", XML::MAKER_NAME},
           {"manufacturerURL", XML::MAKER_URL},
           {"version", IMPORTER_VERSION}});
    Start(oWriter, "Author", {{"createdBy", oProperties.strAuthor}});
    oWriter.EndElement();
    oWriter.EndElement();

    Start(oWriter, "Project", {{"name", oProperties.strName}});
    if (!oProperties.strDescription.IsEmpty())
        oWriter.AddAttribute("desc", oProperties.strDescription);
    oWriter.EndElement();
    WriteUnits(oWriter, oProperties.eLinearUnit);
}

} // namespace

LandXmlConverterC::~LandXmlConverterC()
{
    // Removes the temporary file if Begin was called but Convert was not.
    Release();
}

void LandXmlConverterC::Begin(const StringC& strPath, const JobPropertiesC& oProperties)
{
    // Must come before the path is replaced, or the temporary file of an earlier Begin could no
    // longer be found.
    Release();
    WriteHeader(m_oWriter.emplace(strPath), oProperties);
    m_strPathOlx = strPath + "_oltmp";
    // The xsi prefix is declared in the root of the main file, so this part is complete only once
    // it stands inside that root.
    Start(m_oWriterOlx.emplace(m_strPathOlx), XML::MAKER_ROOT,
          {{"xmlns", XML::MAKER_SCHEMA.szNamespace},
           {"xsi:schemaLocation", XML::MAKER_SCHEMA.szLocation},
           {"xmlns:landxml", XML::LANDXML_1_2.szNamespace}});
}

void LandXmlConverterC::Convert(ParserC& oParser, ProgressI& oProgress)
{
    if (!VERIFY(m_oWriter && m_oWriterOlx))
        return;
    m_bIsFirstLayer = true;
    SetCount(0);
    try {
        Start(*m_oWriter, "Alignments", {{"name", "Alignments"}});
        Start(*m_oWriterOlx, "Alignments", {{"name", "Alignments"}});
        // A cancelled run skips Finish, so the extension is not appended.
        if (VisitElements(oParser, *this, oProgress))
            Finish();
    } catch (...) {
        Release();
        throw;
    }
    Release();
}

void LandXmlConverterC::Finish()
{
    // The temporary file has to be complete before it is copied. Closing is relied on to end the
    // elements still open there, among them the list of layers.
    m_oWriterOlx->Close();
    // Ends Alignments, so that the extension becomes its sibling under LandXML.
    m_oWriter->EndElement();
    m_oWriter->AppendFile(m_strPathOlx);
    m_oWriter->Close();
}

void LandXmlConverterC::Release()
{
    // The writer is present exactly while there may be a temporary file, so a second call does
    // nothing.
    if (m_oWriterOlx)
        CPI::RemoveFile(m_strPathOlx);
    m_oWriterOlx.reset();
    m_oWriter.reset();
}

void LandXmlConverterC::VisitAlignment(const AlignmentElmC& oAlignment)
{
    UTL::Log::Instance().Info(UTL::Format(LOG_ALIGNMENT_WRITTEN, oAlignment.GetName()));
    const double dLength = oAlignment.GetLength();
    // Written this way round, the test also catches a length that is not a number. Such an
    // alignment appears in neither file and is not counted.
    if (oAlignment.StationCollection().empty() || !(dLength > 0.0))
        return UTL::Log::Instance().Warning(LOG_NO_GEOMETRY);

    Start(*m_oWriter, "Alignment", {{"name", oAlignment.GetName()}});
    m_oWriter->AddAttribute("staStart", oAlignment.StationCollection().front().dChainage);
    m_oWriter->AddAttribute("length", dLength);
    // The same name in both files ties the vertex names and links of the extension to the
    // geometry.
    Start(*m_oWriterOlx, "Alignment", {{"name", oAlignment.GetName()}});
    WritePlan(*m_oWriter, oAlignment);
    WriteProfile(*m_oWriter, oAlignment.GetVerticalAlignment(), oAlignment.GetName());
    WriteCrossSections(*m_oWriter, *m_oWriterOlx, oAlignment.CrossSections());
    m_oWriter->EndElement();
    m_oWriterOlx->EndElement();
    SetCount(GetCount() + 1);
}

void LandXmlConverterC::VisitLayer(const LayerElmC& oLayer)
{
    UTL::Log::Instance().Info(UTL::Format(LOG_LAYER_WRITTEN, oLayer.GetName()));
    // Opened inside Alignments and not ended here, as later layers go into it too. This relies on
    // the parser giving all alignments before the first layer.
    if (std::exchange(m_bIsFirstLayer, false))
        m_oWriterOlx->StartElement("KVXStringLineLayers");
    WriteLayerElement(*m_oWriterOlx, oLayer);
}

} // namespace CNV
