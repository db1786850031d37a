/*
 * Takes a road design from file to job in steps that a test can check one by one: Open makes the
 * parser, Parse fills the shared alignments and layers, and Convert writes them out through the
 * parser's own converter. WriteJob stands apart and turns a given file into job data.
 */
#pragma once

#include "CNV_Error.hpp"
#include "Formats/CAR_CarlsonParser.hpp"
#include "Formats/DXF_DxfParser.hpp"
#include "Formats/GEN_MxGenioParser.hpp"
#include "Formats/RGM_RoadGmParser.hpp"
#include "LandXml/TER_TerramodelParser.hpp"
#include "LandXmlToKbz_Converter.hpp"

namespace TST {

/// One import of a road design, without screens. Whoever includes this links RoadConverter, ImportCommon and
/// JobImport.
struct DesignImportC {
    template <class ParserT>
    ParserT& Open(const StringC& strPath)
    {
        // A second Open starts with empty collections, and its new parser ends the life of the one
        // returned before.
        aspAlignments.clear();
        aoLayers.clear();
        poParser = std::make_unique<ParserT>(strPath);
        poParser->SetCollections(aspAlignments, aoLayers);
        return static_cast<ParserT&>(*poParser);
    }

    // Open must have come first, as poParser is null until then.
    void Parse() { poParser->Parse(oProperties, *poProgress); }

    /// Gives the number of alignments written.
    int Convert(const StringC& strPath)
    {
        // A copy, so a design read in feet is written in metres while oProperties keeps its feet.
        CNV::JobPropertiesC oInMetres = oProperties;
        oInMetres.eLinearUnit = UTL::FLU_Metre;
        const std::unique_ptr<CNV::ConverterC> poConverter = poParser->CreateConverter();
        poConverter->Begin(strPath, oInMetres);
        poConverter->Convert(*poParser, *poProgress);
        return poConverter->GetCount();
    }

    /// Gives the number of warnings.
    static int WriteJob(const StringC& strPath, const ODM::DbDatabaseC& oJob)
    {
        const auto poConverter = LandXmlToKbz::CreateConverter();
        poConverter->SetInputFile(strPath);
        poConverter->SetTargetJob(oJob);
        poConverter->RunConversion();
        return poConverter->GetWarningCount();
    }

    CNV::JobPropertiesC oProperties{.eLinearUnit = UTL::FLU_Metre, .eJobType = CNV::J_Road};
    CNV::AlignmentCollectionT aspAlignments;
    CNV::LayerCollectionT aoLayers;
    std::unique_ptr<CNV::ParserC> poParser;
    CNV::ProgressC oUnwatched;
    // A test may point this at its own object, which must outlive Parse and Convert.
    CNV::ProgressI* poProgress = &oUnwatched;
};

} // namespace TST
