#pragma once

#include "Model/CNV_Parser.hpp"

namespace RGM {

/// Reads the alignments of a RoadGM file, then its cross sections. Each build form gives a cross-section layer; without
/// any, one layer named after the route holds all alignments.
class RoadGmParserC : public CNV::ParserC {
public:
    using ParserC::ParserC;

private:
    void Read(CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress) override;
    void CreateDefaultLayer(const StringC& strName);
};

} // namespace RGM
