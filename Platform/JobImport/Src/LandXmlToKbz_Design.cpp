/*
 * Builds the design for one kind of job and holds the helpers that append stringlines and layers
 * to it. BuildDesign runs only the steps of the kind asked for and throws when they leave nothing
 * to store, so a design that it returns has content.
 */
#include "LandXmlToKbz_Design.hpp"

namespace LandXmlToKbz {

std::size_t DesignC::AddStringline(const StringC& strName, const GMP::GeometryPtrC& spGeometry,
                                   std::vector<double> adPartStations)
{
    DesignLineC& oLine = aoStringlines.emplace_back();
    oLine.oFeature.strName = strName;
    oLine.oFeature.spGeometry = spGeometry;
    // Taken before the next line moves the vector away. There must be at least one station, as
    // front() of an empty vector is undefined.
    oLine.oStationing.nStartStation = ODM::ToStation(adPartStations.front());
    oLine.oStationing.adPartStations = std::move(adPartStations);
    return aoStringlines.size() - 1;
}

DesignLayerC& DesignC::AddLayer(const StringC& strName, std::size_t ulCentreline, std::uint32_t ulFurtherFlags)
{
    return aoLayers.emplace_back(
        DesignLayerC{{strName}, {{ulCentreline, ODM::DbLayerLineC::LF_Centreline | ulFurtherFlags}}});
}

DesignC BuildDesign(const ContextC& oContext)
{
    DesignC oDesign;
    if (oContext.eKind == ConverterI::CK_PointsAndLines) {
        AddPointsAndLines(oContext, oDesign);
        if (oDesign.ulPoints == 0 && oDesign.aoLines.empty() && oDesign.aoAreas.empty())
            throw std::runtime_error("The file holds no usable point, line or area.");
    } else if (oContext.eKind == ConverterI::CK_Terrain) {
        AddTerrainModels(oContext, oDesign);
        if (oDesign.aoTerrainModels.empty())
            throw std::runtime_error("The file holds no usable surface.");
    } else {
        // Alignments come first because layers refer to stringlines by their index.
        AddAlignments(oContext, oDesign);
        if (oDesign.aoStringlines.empty())
            throw std::runtime_error("The file holds no usable alignment.");
        AddLayers(oContext, oDesign);
    }
    return oDesign;
}

} // namespace LandXmlToKbz
