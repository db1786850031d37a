#pragma once

#include "Model/CNV_Parser.hpp"

namespace LXML {

class ModificationBagC;
struct AlignmentSourceC;
struct DocumentC;

/// Reads what the surveyor can choose from in a LandXML file, plain or in the maker's flavour: the alignments in plan,
/// their section surfaces, and the layers. A file without any gets the layer "0". Sections stay in the file's unit.
class XmlParserC : public CNV::ParserC {
public:
    explicit XmlParserC(StringC strPath);
    ~XmlParserC() override;

    std::unique_ptr<CNV::ConverterC> CreateConverter() const override;
    /// Turns the surveyor's choices into changes of the file. Gives the number of alignments that stay.
    virtual int QueueChanges(ModificationBagC& oBag);

protected:
    void Read(CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress) override;
    virtual void CreateDefaultLayer(CNV::JobTypeE eJobType);
    /// It keeps the order of the file, whatever became of the collections.
    const DocumentC& GetDocument() const;
    static void QueueCrossSections(ModificationBagC& oBag, const AlignmentSourceC& oSource);

private:
    void AddLayers(CNV::JobTypeE eJobType);
    void QueueSectionChanges(ModificationBagC& oBag);
    void QueueLayerChanges(ModificationBagC& oBag) const;

    std::unique_ptr<DocumentC> m_poDocument;
};

/// Writes a copy of an XmlParserC's file that differs only in what the surveyor changed.
class XmlConverterC : public CNV::ConverterC {
public:
    void Begin(const StringC& strPath, const CNV::JobPropertiesC& /*oProperties*/) override { m_strPath = strPath; }
    void Convert(CNV::ParserC& oParser, CNV::ProgressI& oProgress) override;

private:
    StringC m_strPath;
};

} // namespace LXML
