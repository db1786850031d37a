#pragma once

#include "Run/EXP_BaseConverter.hpp"

namespace EXP {

/// Writes a whole LandXML document, with the maker's block as the root's last child if the settings ask for it.
class LxmlConverterC : public BaseConverterC {
public:
    using BaseConverterC::BaseConverterC;

    void Convert() override;

private:
    std::size_t CountRecords() const;
    void ExportSurveyJob();
    void ExportPoints() const;
    int ExportFeatures(const char* szCollection, const FeaturesT& oFeatures) const;
    void ExportInstrumentSetups();
    void ExportSurvey();
    void ExportFreeCodes();
    void ExportRoadJob() const;
    void WriteTagSurvey(const StringC& strName) const;
};

} // namespace EXP
