#pragma once

#include "LandXml/LXML_XmlParser.hpp"

namespace TER {

/// Keeps the first alignment of a LandXML file, and gives it the cross sections of a text file whose lines hold
/// chainage, offset, height and a name. Their centre heights give it a profile when the file has none for it.
class TerramodelParser : public LXML::XmlParserC {
public:
    using XmlParserC::XmlParserC;

    /// An empty path means none.
    void SetCrossSectionFile(const StringC& strPath) { m_strSectionFile = strPath; }
    int QueueChanges(LXML::ModificationBagC& oBag) override;

private:
    void Read(CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress) override;
    void CreateDefaultLayer(CNV::JobTypeE /*eJobType*/) override {}
    /// In place of a profile of the ground alone, if the file has one.
    static void QueueProfileFromSections(LXML::ModificationBagC& oBag, const LXML::AlignmentSourceC& oFirst);

    StringC m_strSectionFile;
};

} // namespace TER
