/*
 * Runs the reading of an input file into the caller's collections and then hands the elements out
 * one by one. SetCollections must come first, then Parse, and after that First and Next walk
 * through the alignments followed by the layers. VisitElements drives that walk for a visitor. The
 * remaining functions log, test and shorten the words and names found in input.
 */
#include "Model/CNV_Parser.hpp"

#include "CNV_LogTexts.hpp"
#include "UTL_Log.hpp"
#include "UTL_Verify.hpp"
#include "Writer/CNV_LandXmlConverter.hpp"

#include <charconv>

namespace CNV {

void ParserC::SetCollections(AlignmentCollectionT& aspAlignments, LayerCollectionT& aoLayers)
{
    // The collections stay with the caller and must outlive their use here.
    m_pAlgs = &aspAlignments;
    m_pLayers = &aoLayers;
}

void ParserC::Parse(JobPropertiesC& oProperties, ProgressI& oProgress)
{
    if (!VERIFY(m_pLayers && m_pAlgs))
        return;
    VERIFY(m_pLayers->size() == 0);
    VERIFY(m_pAlgs->size() == 0);

    LogInputFile(m_strPath);
    oProgress.SetProgress(0.0F);
    Read(oProperties, oProgress);
    // Layers are not counted.
    m_nCount = static_cast<int>(m_pAlgs->size());
    UTL::Log::Instance().Info(UTL::Format(LOG_ELEMENT_COUNT, m_nCount));
}

std::unique_ptr<ConverterC> ParserC::CreateConverter() const
{
    return std::make_unique<LandXmlConverterC>();
}

void ParserC::First()
{
    // Takes the sections of inactive layers out of the alignments themselves, so activating a
    // layer later does not bring them back.
    RemoveInactiveSections();
    m_ulPosition = 0;
}

const ElementC* ParserC::Next()
{
    if (m_ulPosition < m_pAlgs->size())
        return (*m_pAlgs)[m_ulPosition++].get();
    // One position runs through both collections: with 3 alignments, position 3 is the first
    // layer. Cross section layers are passed over, since their sections are held by the
    // alignments.
    while (m_ulPosition < m_pAlgs->size() + m_pLayers->size()) {
        const LayerElmC& oLayer = (*m_pLayers)[m_ulPosition++ - m_pAlgs->size()];
        if (!oLayer.IsCrossSectionLayer())
            return &oLayer;
    }
    return nullptr;
}

float ParserC::GetPercent() const
{
    const std::size_t ulCount = m_pAlgs->size() + m_pLayers->size();
    // The position is already past the element last given, so with 5 elements the second one gives
    // 40.
    return ulCount == 0 ? 0.0F : static_cast<float>(m_ulPosition) * 100.0F / static_cast<float>(ulCount);
}

void ParserC::AddCrossSectionLayer(const StringC& strName)
{
    // The set keeps a surface found on many alignments from making more than one layer.
    if (m_oSurfaces.insert(strName).second)
        m_pLayers->emplace_back(strName).SetCrossSectionLayer(true);
}

void ParserC::ClearLayers()
{
    m_pLayers->clear();
    // Names left here would stop AddCrossSectionLayer from making their layers again.
    m_oSurfaces.clear();
}

void ParserC::RemoveInactiveSections()
{
    for (const LayerElmC& oLayer : *m_pLayers) {
        if (oLayer.IsActive() || !oLayer.IsCrossSectionLayer())
            continue;
        for (const AlignmentPtrC& spAlignment : *m_pAlgs)
            spAlignment->CrossSections().Remove(oLayer.GetName());
    }
}

bool VisitElements(ParserC& oParser, ElementVisitorI& oVisitor, ProgressI& oProgress)
{
    constexpr int FULL = 100;
    ProgressCounterC oCounter(oProgress, FULL, 0.0F);
    oProgress.SetProgress(0.0F);
    oParser.First();
    while (const ElementC* poElement = oParser.Next()) {
        // Inactive elements are not visited but still move the progress on.
        if (poElement->IsActive())
            poElement->Accept(oVisitor);
        if (!oCounter.SetPosition(static_cast<std::uint64_t>(oParser.GetPercent())))
            return false;
    }
    return true;
}

void LogInputFile(const StringC& strPath)
{
    UTL::Log::Instance().Info(UTL::Format(LOG_INPUT_FILE, CPI::GetFileName(strPath)));
}

void LogBadData(std::uint64_t ulPosition)
{
    UTL::Log::Instance().Error(UTL::Format(LOG_BAD_DATA, ulPosition));
}

bool IsNumberWord(std::string_view strWord)
{
    double dValue = 0.0;
    // from_chars takes no leading plus, so one is stepped over. A number out of range such as
    // 1e999 still counts as a number, while 12m and an empty word do not.
    const auto [pEnd, eError] =
        std::from_chars(strWord.data() + strWord.starts_with('+'), strWord.data() + strWord.size(), dValue);
    return eError != std::errc::invalid_argument && pEnd == strWord.data() + strWord.size();
}

StringC GetNameFromPath(const StringC& strPath)
{
    constexpr int NAME_LENGTH = 16;
    return CPI::GetBaseName(strPath).Left(NAME_LENGTH);
}

StringC MakeShortName(NameTableT& oTable, const StringC& strName)
{
    constexpr int LONGEST = 13;
    constexpr int LETTERS = 26;
    if (strName.GetLength() <= LONGEST)
        return strName;

    // Where the letters come round again, linking tells the vertices apart.
    const StringC strPrefix = strName.Left(LONGEST - 2);
    const StringC strShort = UTL::Format("%s~%c", strPrefix, static_cast<char>('A' + oTable[strPrefix]++ % LETTERS));
    UTL::Log::Instance().Info(UTL::Format(LOG_NAME_SHORTENED, strName, strShort));
    return strShort;
}

} // namespace CNV
