/*
 * Turns the points staked or measured against a line into a cut sheet file, as XML for a style
 * sheet or as CSV for a table. Both kinds go through Write, which gathers the whole text in
 * m_strBytes and hands it to the file writer only when it is complete. The body writers load a
 * line's points, read its feature for the name and the stations, and then read and write point by
 * point. A database transaction must be current when the writer is made and again when it writes.
 */
#include "QSDT_CutSheetWriter.hpp"

#include "CPI_File.hpp"
#include "ODM_Transaction.hpp"
#include "SAO_Texts.hpp"
#include "StringHelper.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"
#include "XML_Constants.hpp"

#include <utility>

namespace QSDT {
namespace {

using P = StakedPointDataC;

/// An element's start tag: "<Name a="1" b="2">".
StringC StartTag(const char* szName, std::initializer_list<std::pair<const char*, StringC>> aAttributes)
{
    StringC strTag = UTL::Format("<%s", szName);
    // Values go in as they are, so the caller escapes a text that may hold markup characters.
    for (const auto& [szAttribute, strValue] : aAttributes)
        strTag += UTL::Format(" %s=\"%s\"", szAttribute, strValue);
    strTag += ">";
    return strTag;
}

StringC EndTag(const char* szName)
{
    return UTL::Format("</%s>", szName);
}

// Copies the stretches between the finds and puts strTo in place of each find. The search goes on
// behind the find in the source text, so inserted text is not searched again. strFrom must not be
// empty: an empty pattern is found at once at the same place and the loop would not end.
StringC ReplaceAll(const StringC& strText, const StringC& strFrom, const StringC& strTo)
{
    std::string strResult;
    const std::string& strBytes = strText.Utf8();
    const std::string& strPattern = strFrom.Utf8();
    std::size_t nStart = 0;
    for (std::size_t nFound = strBytes.find(strPattern); nFound != std::string::npos;
         nFound = strBytes.find(strPattern, nStart)) {
        strResult.append(strBytes, nStart, nFound - nStart);
        strResult += strTo.Utf8();
        nStart = nFound + strPattern.size();
    }
    strResult.append(strBytes, nStart);
    return StringC(strResult);
}

} // namespace

CutSheetWriterC::CutSheetWriterC(const ODM::DbDatabaseC& oControlJob, const ODM::DbDatabaseC& oMeasJob,
                                 ODM::FeatureRefC oLine, const DistanceFormatC& oFormat,
                                 const QAF::AppVersionC& oVersion, int nApplication)
    : m_oControlJob(oControlJob), m_oMeasJob(oMeasJob), m_oFormat(oFormat), m_oVersion(oVersion),
      m_nApplication(nApplication)
{
    if (VERIFY(ODM::DbTransactionC::Current() != nullptr))
        m_apLines.push_back(std::make_unique<StakedLineC>(std::move(oLine), oFormat));
}

// The ampersand goes first; done later, it would escape the ampersands that the other two
// replacements bring in. A<B & "C" becomes A&lt;B &amp; &quot;C&quot;. Attribute values stand in
// double quotes here, so an apostrophe can stay as it is.
StringC CutSheetWriterC::EscapeXml(const StringC& strText)
{
    return ReplaceAll(ReplaceAll(ReplaceAll(strText, "&", "&amp;"), "\"", "&quot;"), "<", "&lt;");
}

// A value with a comma, a quote or a line break is put in quotes and its own quotes are doubled:
// 5" pipe becomes "5"" pipe". Other values go in unquoted.
StringC CutSheetWriterC::JoinCsv(const std::vector<StringC>& astrValues)
{
    StringC strLine;
    for (std::size_t i = 0; i < astrValues.size(); ++i) {
        if (i > 0)
            strLine += ", ";
        const std::string& strValue = astrValues[i].Utf8();
        if (strValue.find_first_of(",\"\r\n") == std::string::npos)
            strLine += astrValues[i];
        else
            strLine += "\"" + ReplaceAll(astrValues[i], "\"", "\"\"") + "\"";
    }
    return strLine;
}

bool CutSheetWriterC::WriteXmlFile(const StringC& strPath)
{
    return Write(strPath, true);
}

bool CutSheetWriterC::WriteCsvFile(const StringC& strPath)
{
    return Write(strPath, false);
}

// The error text and the device-full mark are cleared first, so that after a failure they tell of
// this attempt and not of an earlier one. Without a transaction the result is false with no error
// text.
bool CutSheetWriterC::Write(const StringC& strPath, bool bXml)
{
    m_strError.Clear();
    m_bDeviceFull = false;
    if (!VERIFY(ODM::DbTransactionC::Current() != nullptr))
        return false;
    m_strBytes.clear();
    if (bXml)
        WriteXmlBody();
    else
        WriteCsvBody();
    // The path is used whole: it is the one that was checked.
    CPI::FileWriterC oFile(strPath);
    // Commit is reached only when all bytes were written.
    if (oFile.Write(m_strBytes) && oFile.Commit())
        return true;
    m_strError = oFile.GetErrorText();
    m_bDeviceFull = oFile.IsDeviceFull();
    return false;
}

void CutSheetWriterC::WriteLine(const StringC& strLine)
{
    m_strBytes += StringHelperC(strLine).GetNarrow();
    m_strBytes += '\n';
}

// Points are loaded once per line, so a second export from the same writer uses those already
// there. The check matters because StakedLineC::LoadPoints appends to its list: loading twice
// would list each point twice.
void CutSheetWriterC::LoadPoints(StakedLineC& oLine)
{
    if (!oLine.IsLoaded())
        oLine.LoadPoints(m_oControlJob, m_oMeasJob, m_nApplication);
}

// Without a line, or with the control job closed, no text is produced at all. ReadFeature has to
// run before the start tag, whose name, stations and length it fills. A line without points still
// gets its element here, unlike in the CSV.
void CutSheetWriterC::WriteXmlBody()
{
    if (m_apLines.empty() || !m_oControlJob.IsOpen())
        return;
    WriteXmlHeading();
    for (const auto& poLine : m_apLines) {
        LoadPoints(*poLine);
        poLine->ReadFeature();
        WriteLine(StartTag("StakedPoints", {{"lineName", EscapeXml(poLine->GetLineName())},
                                            {"startStation", poLine->GetStartStation()},
                                            {"endStation", poLine->GetEndStation()},
                                            {"lineLength", poLine->GetLineLength()}}));
        for (const auto& poPoint : poLine->GetPoints())
            WriteXmlPoint(*poPoint);
        WriteLine(EndTag("StakedPoints"));
    }
    // Closes the root element that WriteXmlHeading left open.
    WriteLine(EndTag("VendarStakedData"));
}

// Writes everything that comes before the lines and leaves the root element open for them. The
// version has two digits for the minor number: major 5 and minor 3 give V5.03.
void CutSheetWriterC::WriteXmlHeading()
{
    WriteLine("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>");
    WriteLine("<?xml-stylesheet type=\"text/xsl\" href=\"xsl\\CutSheet.xsl\"?>");
    WriteLine("<VendarStakedData>");
    WriteLine(StartTag("Units", {{"linearUnit", EscapeXml(m_oFormat.GetUnitName())}}));
    WriteLine(EndTag("Units"));
    WriteLine(StartTag("Application", {{"name", "Line Stakeout"},
                                       {"desc", "Export Staked data to XML."},
                                       {"manufacturer", XML::MAKER_NAME},
                                       {"version", UTL::Format("V%d.%02d", std::uint16_t(m_oVersion.nMajor),
                                                               std::uint16_t(m_oVersion.nMinor))},
                                       {"manufacturerURL", XML::MAKER_URL}}));
    WriteLine(EndTag("Application"));
    JobInfoC oJob;
    oJob.Read(m_oControlJob);
    WriteLine(StartTag("JobData", {{"name", EscapeXml(oJob.GetName())},
                                   {"creator", EscapeXml(oJob.GetCreator())},
                                   {"creationDate", oJob.GetDate()},
                                   {"creationTime", oJob.GetTime()}}));
    WriteLine("<JobDescription>");
    WriteLine(EscapeXml(oJob.GetDescription()));
    WriteLine("</JobDescription>");
    WriteLine(EndTag("JobData"));
}

// The point is read first, since the texts below are those that Read puts together. T gives a text
// as it stands, E gives it escaped for an attribute.
void CutSheetWriterC::WriteXmlPoint(StakedPointDataC& oPoint)
{
    oPoint.Read(m_nApplication);
    const auto T = [&oPoint](int nText) { return oPoint.GetText(nText); };
    const auto E = [&oPoint](int nText) { return EscapeXml(oPoint.GetText(nText)); };
    WriteLine(
        StartTag("StakedPoint",
                 {{"name", E(P::PT_PointName)}, {"code", E(P::PT_Code)}, {"description", E(P::PT_CodeDescription)}}));
    // An element that carries its data in attributes alone; the start and the end tag take a line
    // each.
    const auto fnElement = [this](const char* szName,
                                  std::initializer_list<std::pair<const char*, StringC>> aAttributes) {
        WriteLine(StartTag(szName, aAttributes));
        WriteLine(EndTag(szName));
    };
    fnElement("PointData", {{"annotation1", E(P::PT_Annotation1)},
                            {"annotation2", E(P::PT_Annotation2)},
                            {"date", T(P::PT_Date)},
                            {"time", T(P::PT_Time)},
                            {"CQ3D", T(P::PT_CQ3D)},
                            {"instrumentGroup", T(P::PT_InstrumentGroup)},
                            {"horizontalPointType", T(P::PT_HzPointType)},
                            {"verticalPointType", T(P::PT_VtPointType)},
                            {"verticalShift", T(P::PT_VerticalShift)}});
    fnElement("DesignPosition", {{"north", T(P::PT_DesignNorth)},
                                 {"east", T(P::PT_DesignEast)},
                                 {"orthometricElevation", T(P::PT_DesignOrthoHt)},
                                 {"ellipsoidElevation", T(P::PT_DesignEllipHt)}});
    fnElement("MeasuredPosition", {{"north", T(P::PT_MeasNorth)},
                                   {"east", T(P::PT_MeasEast)},
                                   {"orthometricElevation", T(P::PT_MeasOrthoHt)},
                                   {"ellipsoidElevation", T(P::PT_MeasEllipHt)}});
    fnElement("DeltaPosition", {{"north", T(P::PT_DeltaNorth)},
                                {"east", T(P::PT_DeltaEast)},
                                {"elevation", T(P::PT_DeltaHt)},
                                {"cutOrFill", T(P::PT_CutFill)}});
    fnElement("DesignStation", {{"station", T(P::PT_DesignStation)}, {"offset", T(P::PT_DesignOffset)}});
    fnElement("MeasuredStation", {{"station", T(P::PT_MeasStation)}, {"offset", T(P::PT_MeasOffset)}});
    fnElement("DeltaStation", {{"station", T(P::PT_DeltaStation)}, {"offset", T(P::PT_DeltaOffset)}});
    WriteLine(EndTag("StakedPoint"));
}

// The titles must stand in the order in which WriteCsvPoint writes its values: the PT_ texts by
// number, then the line's name.
void CutSheetWriterC::WriteCsvHeader()
{
    std::vector<StringC> astrTitles;
    for (const UTL::TextC& oTitle : SAO::CSV_TITLES)
        astrTitles.emplace_back(oTitle);
    WriteLine(JoinCsv(astrTitles));
}

// The title row is written even if no line has points. A line without points is passed over before
// its feature is read.
void CutSheetWriterC::WriteCsvBody()
{
    if (m_apLines.empty() || !m_oControlJob.IsOpen())
        return;
    WriteCsvHeader();
    for (const auto& poLine : m_apLines) {
        LoadPoints(*poLine);
        if (poLine->GetPoints().empty())
            continue;
        poLine->ReadFeature();
        for (const auto& poPoint : poLine->GetPoints())
            WriteCsvPoint(*poPoint, poLine->GetLineName());
    }
}

// The numbers of the PT_ texts are the column order, so a text added in the middle moves the
// columns behind it and needs its title at the same place. A point that cannot be read gets no
// row.
void CutSheetWriterC::WriteCsvPoint(StakedPointDataC& oPoint, const StringC& strLineName)
{
    if (!VERIFY(oPoint.Read(m_nApplication)))
        return;
    std::vector<StringC> astrValues;
    for (int nText = 0; nText < P::PT_Count; ++nText)
        astrValues.push_back(oPoint.GetText(nText));
    astrValues.push_back(strLineName);
    WriteLine(JoinCsv(astrValues));
}

} // namespace QSDT
