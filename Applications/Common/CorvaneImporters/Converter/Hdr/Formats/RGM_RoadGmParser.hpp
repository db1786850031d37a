#pragma once

#include "Model/CNV_Parser.hpp"

namespace RGM {

/// Reads the alignments of a RoadGM file, then its cross sections. Each build form gives a cross-section layer; without
/// any, one layer named after the route holds all alignments.
class RoadGmParserC : public CNV::ParserC {
public:
    using ParserC::ParserC;

    /// Drops the cross sections of the layers that are switched off.
    void First() override;

private:
    void Read(CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress) override;
    void ReadDocument(CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress);
    void CreateDefaultLayer(const StringC& strName);
};

} // namespace RGM
