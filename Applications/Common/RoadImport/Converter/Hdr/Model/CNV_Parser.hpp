#pragma once

#include "CNV_JobProperties.hpp"
#include "CNV_Progress.hpp"
#include "Model/CNV_LayerElm.hpp"

#include <map>
#include <memory>

namespace CNV {

class ConverterC;

/// The reader of one design. It opens nothing before Parse.
///
///     GEN::MxGenioParserC oParser(strPath);
///     oParser.SetCollections(aspAlignments, aoLayers);
///     oParser.Parse(oProperties, oProgress);
///     // the surveyor's choices go into the collections
///     const auto poConverter = oParser.CreateConverter();
///     poConverter->Begin(strTemporaryFile, oProperties);
///     poConverter->Convert(oParser, oProgress);
class ParserC {
public:
    explicit ParserC(StringC strPath) : m_strPath(std::move(strPath)) {}
    virtual ~ParserC() = default;

    /// The caller's, empty until Parse fills them, and in use until the conversion has ended.
    void SetCollections(AlignmentCollectionT& aspAlignments, LayerCollectionT& aoLayers);
    /// Formats that state no unit are read in the properties' linear unit. Throws ErrorC. After that, or a cancel, the
    /// collections hold only a part of the design.
    void Parse(JobPropertiesC& oProperties, ProgressI& oProgress);

    const StringC& GetFileName() const { return m_strPath; }
    /// The alignments that were read; 0 if the file holds no design of this format.
    int GetCount() const { return m_nCount; }
    bool HasCrossSections() const { return !m_oSurfaces.empty(); }
    /// A file of cross sections was named beside the design, and gave none.
    bool IsSectionFileEmpty() const { return m_bSectionFileEmpty; }

    /// The one that suits the format.
    virtual std::unique_ptr<ConverterC> CreateConverter() const;

    /// Takes in the surveyor's choices, and goes before the first element.
    void First();
    /// All alignments, then the layers; null at the end. Cross-section layers are part of their alignments.
    const ElementC* Next();
    /// Of the elements delivered.
    float GetPercent() const;

protected:
    virtual void Read(JobPropertiesC& oProperties, ProgressI& oProgress) = 0;

    AlignmentCollectionT& Alignments() const { return *m_pAlgs; }
    LayerCollectionT& Layers() const { return *m_pLayers; }
    /// Once for each name.
    void AddCrossSectionLayer(const StringC& strName);
    void ClearLayers();
    void SetSectionFileEmpty(bool bEmpty) { m_bSectionFileEmpty = bEmpty; }
    /// Takes the surfaces that the surveyor has switched off out of all alignments.
    void RemoveInactiveSections();

private:
    StringC m_strPath;
    AlignmentCollectionT* m_pAlgs = nullptr;
    LayerCollectionT* m_pLayers = nullptr;
    std::unordered_set<StringC> m_oSurfaces;
    std::size_t m_ulPosition = 0;
    int m_nCount = 0;
    bool m_bSectionFileEmpty = false;
};

/// Writes the design, as the surveyor left it, into the LandXML file from which the job is made.
/// Begin and Convert throw IO::IOException or ErrorC. A conversion that fails or is cancelled leaves no file.
class ConverterC {
public:
    virtual ~ConverterC() = default;

    virtual void Begin(const StringC& strPath, const JobPropertiesC& oProperties) = 0;
    virtual void Convert(ParserC& oParser, ProgressI& oProgress) = 0;
    /// The alignments that were written.
    int GetCount() const { return m_nCount; }

protected:
    void SetCount(int nCount) { m_nCount = nCount; }

private:
    int m_nCount = 0;
};

/// Hands each active element to the visitor; false if the surveyor cancelled.
bool VisitElements(ParserC& oParser, ElementVisitorI& oVisitor, ProgressI& oProgress);

void LogInputFile(const StringC& strPath);
void LogBadData(std::uint64_t ulPosition);
/// The name that a design takes from its file.
StringC GetNameFromPath(const StringC& strPath);

/// Also "nan", "inf" and numbers too large for a design: a line that begins with one was meant to hold values.
bool IsNumberWord(std::string_view strWord);

/// How often each beginning of a long name has occurred.
using NameTableT = std::map<StringC, int>;
/// A name of more than 13 characters becomes its first 11 with "~A", the next that begins alike gets "~B", and so on.
StringC MakeShortName(NameTableT& oTable, const StringC& strName);

} // namespace CNV
