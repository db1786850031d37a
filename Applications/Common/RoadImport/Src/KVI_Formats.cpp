/*
 * Describes each design format by one row of a constant table and creates the parser that belongs
 * to it. A caller finds the row with GetFormat and calls its fnCreateParser with the model.
 * Formats that need only the design file share one template; the others have a function that hands
 * over further files or settings before it returns the parser.
 */
#include "KVI_Formats.hpp"

#include "Formats/CAR_CarlsonParser.hpp"
#include "Formats/DXF_DxfParser.hpp"
#include "Formats/GEN_MxGenioParser.hpp"
#include "Formats/RGM_RoadGmParser.hpp"
#include "KVI_Texts.hpp"
#include "LandXml/TER_TerramodelParser.hpp"

namespace KVI {
namespace {

using ParserPtrT = std::unique_ptr<CNV::ParserC>;

// ParserT must derive from CNV::ParserC and be constructible from the file name alone.
template <class ParserT>
ParserPtrT CreateParser(const ImporterModelC& oModel)
{
    return std::make_unique<ParserT>(oModel.strFile);
}

ParserPtrT CreateDxfParser(const ImporterModelC& oModel)
{
    auto poParser = std::make_unique<DXF::DxfParserC>(oModel.strFile);
    poParser->SetNamePrefix(oModel.oConfig.strDxfLineText);
    return poParser;
}

ParserPtrT CreateTerramodelParser(const ImporterModelC& oModel)
{
    auto poParser = std::make_unique<TER::TerramodelParser>(oModel.strFile);
    poParser->SetCrossSectionFile(oModel.strFileSection);
    // Handed over even when no file was chosen; an empty name stands for none.
    return poParser;
}

ParserPtrT CreateCarlsonParser(const ImporterModelC& oModel)
{
    auto poParser = std::make_unique<CAR::CarlsonParser>(oModel.strFile);
    poParser->SetProfileFile(oModel.strFileVt);
    poParser->SetCrossSectionFile(oModel.strFileSection);
    return poParser;
}

// The order matters twice: it is the order of the offer, and the first row is also the fallback of
// GetFormat. Fields that a row leaves out keep their defaults, so Terramodel and Carlson have
// NP_None and are imported straight after reading. The initialisers must follow the order of the
// members in FormatC.
constexpr FormatC FORMATS[] = {
    {.eType = IT_Dxf,
     .oName = V_DXF,
     .oFileLabel = P_DESIGN_FILE,
     .oDesign = {T_DXF_FILES, "*.dxf"},
     .oSettingsTitle = T_DXF_SETTINGS,
     .bOffersRail = true,
     .eNextPage = NP_Layers,
     .fnCreateParser = CreateDxfParser},
    {.eType = IT_LandXml,
     .oName = V_LANDXML,
     .oFileLabel = P_DESIGN_FILE,
     .oDesign = {T_LANDXML_FILES, "*.xml"},
     .bOffersRail = true,
     .eNextPage = NP_Layers,
     .fnCreateParser = CreateParser<LXML::XmlParserC>},
    {.eType = IT_MxGenio,
     .oName = V_GENIO,
     .oFileLabel = P_DESIGN_FILE,
     .oDesign = {T_GENIO_FILES, "*.*"},
     .oSettingsTitle = T_GENIO_SETTINGS,
     .bOffersRail = true,
     .eNextPage = NP_Stringlines,
     .fnCreateParser = CreateParser<GEN::MxGenioParserC>},
    {.eType = IT_Terramodel,
     .oName = V_TERRAMODEL,
     .oFileLabel = P_DESIGN_FILE,
     .oDesign = {T_LANDXML_FILES, "*.xml"},
     .oSections = {T_TERRAMODEL_SECTION_FILES, "*.txt"},
     .fnCreateParser = CreateTerramodelParser},
    {.eType = IT_Carlson,
     .oName = V_CARLSON,
     .oFileLabel = P_CENTERLINE_FILE,
     .oDesign = {T_CARLSON_FILES, "*.cl"},
     .oProfile = {T_CARLSON_PROFILE_FILES, "*.pro"},
     .oSections = {T_CARLSON_SECTION_FILES, "*.sct"},
     .oSettingsTitle = T_CARLSON_SETTINGS,
     .fnCreateParser = CreateCarlsonParser},
    {.eType = IT_RoadGm,
     .oName = V_ROADGM,
     .oFileLabel = P_DESIGN_FILE,
     .oDesign = {T_ROADGM_FILES, "*.xml"},
     .eNextPage = NP_Layers,
     .fnCreateParser = CreateParser<RGM::RoadGmParserC>},
};

} // namespace

std::span<const FormatC> GetFormats()
{
    return FORMATS;
}

const FormatC& GetFormat(ImporterTypeE eType)
{
    const auto it = std::ranges::find(FORMATS, eType, &FormatC::eType);
    // A stored number such as 7 matches no row, so the result is the first one, DXF.
    return it == std::end(FORMATS) ? FORMATS[0] : *it;
}

} // namespace KVI
