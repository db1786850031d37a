/*
 * Builds a job, exports it to a LandXML file, reads that file with libxml2 and compares XPath
 * results with expected text. The Add methods fill m_oJob, and a test may also change m_oSettings;
 * Export then writes the file and keeps the parsed document, from which Get and Expect read until
 * the next Export replaces it. TryExport writes without parsing, so after it Get still answers
 * from the document before.
 */
#pragma once

#include "CPI_File.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "ODM_Feature.hpp"
#include "Run/EXP_Export.hpp"
#include "TST_Folders.hpp"
#include "UTL_Units.hpp"
#include "XML_Constants.hpp"

#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/xpathInternals.h>

/// Exports the job "J", and reads the file with a parser that has nothing to do with the writer.
/// In paths, "l:" is LandXML's namespace and "m:" the maker's.
class ExportFixtureC : public testing::Test {
protected:
    using ExpectationsT = std::vector<std::pair<std::string, std::string>>;

    static ODM::DbDatabaseC MakeJob(const StringC& strName, ODM::DbJobC::SubKindT eKind = ODM::DbJobC::JSK_Survey)
    {
        return ODM::DbDatabaseC(QAF::CreateJob(CPI::MD_Local, {strName, eKind}));
    }

    static SDI::PositionC AtDegrees(double dLatitude, double dLongitude, double dHeight)
    {
        return SDI::PositionC::FromGeodetic(UTL::DegreesToRadians(dLatitude), UTL::DegreesToRadians(dLongitude),
                                            dHeight);
    }

    ODM::PointRefC AddPoint(const StringC& strName, double dEast, double dNorth, double dHeight = UNDEFINED,
                            ODM::PointClassT eClass = ODM::PC_Control) const
    {
        return m_oJob.Add(ODM::DbPointC{strName, SDI::PositionC::FromEastNorth(dEast, dNorth, dHeight), eClass});
    }

    ODM::FeatureRefC AddFeature(const StringC& strName, const GMP::GeometryBaseC& oGeometry) const
    {
        return m_oJob.Add(ODM::DbFeatureC{{strName}, oGeometry.CloneGeometry()});
    }

    // Taking the progress as an rvalue lets a test pass a temporary or leave it out, while
    // EXP::Export still gets an object with a name.
    EXP::ReportC TryExport(EXP::ProgressC&& oProgress = {}) const
    {
        return EXP::Export({m_oJob.GetInfo(), m_strPath, m_oSettings}, oProgress);
    }

    /// The file must be well-formed, namespaces included.
    EXP::ReportC Export()
    {
        const EXP::ReportC oReport = TryExport();
        EXPECT_EQ(oReport.eResult, EXP::R_Done) << oReport.strReason;
        // libxml2 remembers its last error, so one left by earlier reading would fail this file. A
        // namespace error can still leave a document behind, which is why both are looked at
        // below.
        xmlResetLastError();
        m_poDocument.reset(xmlReadFile(m_strPath.c_str(), nullptr, 0));
        EXPECT_TRUE(m_poDocument && !xmlGetLastError()) << GetFileText();
        return oReport;
    }

    std::string GetFileText() const { return CPI::ReadFile(m_strPath).value_or("no file"); }

    // string() gives the text of the first node that matches, and an empty text if none does. An
    // empty result therefore does not tell a missing attribute from an empty one; count() does.
    std::string Get(const std::string& strPath) const
    {
        if (!m_poDocument)
            return "no document";
        const std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> poContext(
            xmlXPathNewContext(m_poDocument.get()), xmlXPathFreeContext);
        // Taken from the root element, since the namespace differs between LandXML's versions.
        xmlXPathRegisterNs(poContext.get(), BAD_CAST "l", xmlDocGetRootElement(m_poDocument.get())->ns->href);
        xmlXPathRegisterNs(poContext.get(), BAD_CAST "m", BAD_CAST XML::MAKER_SCHEMA.szNamespace);
        const std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> poResult(
            xmlXPathEvalExpression(BAD_CAST("string(" + strPath + ")").c_str(), poContext.get()), xmlXPathFreeObject);
        return poResult ? reinterpret_cast<const char*>(poResult->stringval) : "bad path";
    }

    void Expect(const ExpectationsT& aExpectations) const
    {
        for (const auto& [strPath, strValue] : aExpectations)
            EXPECT_EQ(Get(strPath), strValue) << strPath;
    }

    static std::string Property(const std::string& strFeature, const std::string& strLabel)
    {
        return "//l:Feature[@code='" + strFeature + "']/l:Property[@label='" + strLabel + "']/@value";
    }

    // Declared before the job, so it is set up first and goes last.
    TST::DataDirectoryC m_oData;
    ODM::DbDatabaseC m_oJob = MakeJob("J");
    EXP::SettingsC m_oSettings;
    StringC m_strPath = CPI::JoinPath(CPI::Sensor()->GetPath(CPI::MD_Card, CPI::ftUserAscii), "Site5.xml");

private:
    std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> m_poDocument{nullptr, xmlFreeDoc};
};
