#pragma once

#include "DXF_DxfReader.hpp"
#include "Model/CNV_Parser.hpp"

namespace DXF {

/// Reads each polyline of a drawing as a numbered stringline, in its layer if the layer table lists that, else in the
/// layer "0". It chooses no centrelines.
class DxfParserC : public CNV::ParserC, private DxfProcessorI {
public:
    using ParserC::ParserC;

    void SetNamePrefix(const StringC& strPrefix) { m_strPrefix = strPrefix; }

private:
    void Read(CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress) override;
    /// Polylines and the layer table: what else the drawing holds the reader names as passed over.
    bool AcceptEntity(EntityKindE eKind) override
    {
        return eKind == EK_Polyline || eKind == EK_LwPolyline || eKind == EK_Vertex || eKind == EK_SeqEnd ||
               eKind == EK_Layer;
    }
    void ProcessPolyline(const PolylineC& oPolyline) override;
    void ProcessLayer(const StringC& strName) override;
    CNV::LayerElmC& FindOrAddLayer(const StringC& strName);

    StringC m_strPrefix;
    std::unordered_map<StringC, std::size_t> m_oLayerIndexes;
};

} // namespace DXF
