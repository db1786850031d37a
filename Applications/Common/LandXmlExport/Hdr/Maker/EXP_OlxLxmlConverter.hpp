#pragma once

#include "Run/EXP_BaseConverter.hpp"

namespace EXP {

/// Writes the maker's block: what LandXML cannot carry. It refers to the LandXML before it by names and ids, and
/// repeats no geometry of lines and alignments.
class OlxLxmlConverterC : public BaseConverterC {
public:
    using BaseConverterC::BaseConverterC;

    void Convert() override;

private:
    void ExportTpsSurveys();
    void ExportGnssSurveys();
    void ExportFreeCodes() const;
    void ExportRoadLayers() const;
};

} // namespace EXP
