/*
 * Carries a design from its file through the parser and the intermediate file into a job database,
 * then reads the job back for comparison. A test parses with Read, or with Open and Parse, may
 * then change the lines and layers that the importer holds, and calls Import. Locate and
 * GetJobLayers look into the job of the latest Import and need one first, while Line and
 * GetSections look at the parsed design and need only a parse.
 */
#pragma once

#include "CPI_File.hpp"
#include "KSN_Loader.hpp"
#include "ODM_Road.hpp"
#include "TST_DesignImport.hpp"
#include "TST_Folders.hpp"
#include "UTL_Log.hpp"

#include <gmock/gmock.h>

namespace TST {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

/// Takes a design from its file into a job, and reads that back as the road applications do.
class ImportFixture : public testing::Test, protected DesignImportC {
protected:
    // The log is shared by the whole process, so without this the counts of one test would run on
    // into the next.
    void SetUp() override { UTL::Log::DestroyInstance(); }

    static StringC Seed(const char* szName) { return GetProjectPath(StringC("Tests/Fuzz/Seeds/") + szName); }

    /// A copy of a seed with one text replaced.
    StringC Edited(const char* szName, const StringC& strOld, const StringC& strNew) const
    {
        const StringC strText = *CPI::ReadFile(Seed(szName));
        // A text that the seed lacks would leave the copy unedited, and the test would then check
        // the plain seed.
        EXPECT_TRUE(strText.Contains(strOld)) << strOld;
        return m_oFolder.Put(CPI::GetFileName(szName), strText.Replaced(strOld, strNew).Utf8());
    }

    // A parser that needs a setting before it parses, such as a section file, is opened and parsed
    // by the test itself.
    template <class ParserT>
    void Read(const StringC& strPath)
    {
        Open<ParserT>(strPath);
        Parse();
    }

    /// 0 if the read succeeds.
    int GetErrorOfParse()
    {
        try {
            Parse();
        } catch (const CNV::ErrorC& oError) {
            return oError.GetCode();
        }
        return 0;
    }

    std::string GetIntermediateFile()
    {
        // Converts anew on each call, so changes made to lines and layers since the last one show
        // up.
        Convert(m_strTemporary);
        return CPI::ReadFile(m_strTemporary).value_or("");
    }

    /// Into a new job.
    void Import(int nWarnings = 0)
    {
        // The job type is read here, so a test sets it before importing.
        const auto eKind =
            oProperties.eJobType == CNV::J_Rail ? ODM::DbJobC::JSK_Corvane_Rail : ODM::DbJobC::JSK_Corvane_Road;
        m_oJob.emplace(ODM::DbConnectionC(CPI::MD_Local).Create({"Job " + std::to_string(++m_nJobs), eKind}));
        Convert(m_strTemporary);
        EXPECT_EQ(WriteJob(m_strTemporary, *m_oJob), nWarnings) << *CPI::ReadFile(LandXmlToKbz::GetLogPath());
    }

    /// Chainage, offset and the line's height at the nearest foot of a point.
    std::vector<double> Locate(const StringC& strLine, double dEast, double dNorth) const
    {
        const ODM::FeatureRefC oLine = ODM::FindFeature(*m_oJob, strLine);
        const auto spLine = KSN::LoaderC().LoadStringline(oLine);
        std::vector<double> adPlace;
        // A point can have several feet on a bent line: the one with the smallest offset to either
        // side wins, and the first of equals. Chainage is the line's start plus the distance along
        // it, such as 304.8 + 152.4 = 457.2. Without a foot the result is empty.
        for (const KSN::ProjectionPtrC& spFoot : spLine->ProjectPointToCurve({dEast, dNorth})) {
            const double dOffset = spFoot->GetOffset(KSN::ALN_Horizontal).GetDbl();
            if (adPlace.empty() || std::abs(dOffset) < std::abs(adPlace[1]))
                adPlace = {ODM::GetStationing(oLine)->adPartStations.front() + spFoot->GetDistance2D().GetDbl(),
                           dOffset, spFoot->GetBasePt().GetZ()};
        }
        return adPlace;
    }

    static auto Is(double dChainage, double dOffset, double dHeight)
    {
        // The tolerance covers expected values rounded to three decimals, which are up to 0.0005
        // off. NAN matches NAN, the height of a line without a profile.
        const auto Near = [](double dValue) { return testing::NanSensitiveDoubleNear(dValue, 0.0006); };
        return ElementsAre(Near(dChainage), Near(dOffset), Near(dHeight));
    }

    /// "layer: line line* (line) |line|" for a plain line, the centreline, an excluded line and a rail.
    std::vector<std::string> GetJobLayers() const
    {
        std::vector<std::string> astrLayers;
        for (const ODM::LayerRefC oLayer : m_oJob->SelectAll<ODM::LayerRefC>()) {
            std::string& strLayer = astrLayers.emplace_back(oLayer.GetName().Utf8() + ":");
            for (const ODM::DbLayerLineC& oMember : oLayer.GetLines()) {
                const std::string strName = oMember.oLine.GetName().Utf8();
                // The first flag that fits decides, so a centreline that is also excluded still
                // shows as "A*".
                strLayer += " " + (oMember.nFlags & oMember.LF_Centreline ? strName + "*"
                                   : oMember.nFlags & oMember.LF_NotUsed  ? "(" + strName + ")"
                                   : oMember.nFlags & oMember.LF_Rail     ? "|" + strName + "|"
                                                                          : strName);
            }
        }
        return astrLayers;
    }

    CNV::AlignmentPtrC Line(const char* szName) const { return CNV::FindAlignment(szName, aspAlignments); }

    /// Name, offset and height of each vertex of a line's sections, section by section, as read.
    std::vector<std::vector<std::tuple<std::string, double, double>>> GetSections(const char* szLine) const
    {
        std::vector<std::vector<std::tuple<std::string, double, double>>> aaoSections;
        // Only the first surface is read, and at() throws if the line has no sections.
        for (const CNV::CrSection& oSection : Line(szLine)->CrossSections().GetLayers().at(0).aoSections) {
            auto& aoVertices = aaoSections.emplace_back();
            for (const CNV::CrVertex& oVertex : oSection.aoVertices)
                aoVertices.emplace_back(oVertex.GetName().Utf8(), oVertex.GetOffset(), oVertex.GetHeight());
        }
        return aaoSections;
    }

    DataDirectoryC m_oFolder;
    // Built from m_oFolder, which must stay declared above it.
    StringC m_strTemporary = m_oFolder.GetPath("Local/Data/KVI_temp.xml");
    std::optional<ODM::DbDatabaseC> m_oJob;
    int m_nJobs = 0;
};

} // namespace TST
