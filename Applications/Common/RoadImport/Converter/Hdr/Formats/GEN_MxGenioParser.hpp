#pragma once

#include "Model/CNV_Parser.hpp"

namespace GEN {

/// Reads the strings of a GENIO file into one layer, which is named like the model. Its longest string with a label
/// "MC.." is the centreline. A string that cannot be built is logged and left out.
class MxGenioParserC : public CNV::ParserC {
public:
    using ParserC::ParserC;

private:
    void Read(CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress) override;
    void ReadModelName(std::string_view strLine, CNV::JobPropertiesC& oProperties);
};

} // namespace GEN
