#pragma once

#include "IO_StreamWriter.hpp"
#include "Model/CNV_Parser.hpp"

namespace CNV {

/// Writes the element model as LandXML 1.2, followed by a block in the maker's flavour with what LandXML cannot say:
/// layers, and the names and connections of section vertices. Values are metres, but "Units" names the unit of the job
/// properties: set that to metres first.
class LandXmlConverterC : public ConverterC, private ElementVisitorI {
public:
    ~LandXmlConverterC() override;

    void Begin(const StringC& strPath, const JobPropertiesC& oProperties) override;
    void Convert(ParserC& oParser, ProgressI& oProgress) override;

private:
    void VisitAlignment(const AlignmentElmC& oAlignment) override;
    void VisitLayer(const LayerElmC& oLayer) override;
    void Finish();
    void Release();

    std::optional<IO::XmlStreamWriterC> m_oWriter;
    /// The maker's block grows beside the main file, and is appended to it at the end.
    std::optional<IO::XmlStreamWriterC> m_oWriterOlx;
    StringC m_strPathOlx;
    bool m_bIsFirstLayer = true;
};

} // namespace CNV
