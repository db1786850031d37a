#include "CNV_File.hpp"
#include "CNV_LogTexts.hpp"
#include "Formats/CAR_Files.hpp"
#include "Model/CNV_Parser.hpp"
#include "UTL_Log.hpp"
#include "UTL_Scanner.hpp"

namespace CAR {
namespace {

/// The first word of a line, and the rest.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view strLine)
{
    strLine.remove_prefix(std::min(strLine.find_first_not_of(" \t"), strLine.size()));
    const std::size_t ulEnd = std::min(strLine.find_first_of(" \t"), strLine.size());
    return {strLine.substr(0, ulEnd), strLine.substr(ulEnd)};
}

/// Takes a file line by line. A section is "STATION", its chainage, "L", the left vertices, "R" and the right vertices;
/// a vertex is an offset without sign, a height and perhaps a name. A line that is no vertex ends a side, unless it
/// begins with a number: then it is a vertex with a bad value, and its section is left out.
class CarlsonSectionFile {
public:
    CarlsonSectionFile(CNV::CrLayer& oLayer, double dFactor) : m_oLayer(oLayer), m_dFactor(dFactor) {}

    void Take(std::string_view strLine, int nLine)
    {
        strLine = strLine.substr(0, strLine.find_last_not_of(" \t") + 1);
        if (strLine == "STATION") {
            FinishSection();
            m_ePlace = PL_Chainage;
        } else if (m_ePlace == PL_Chainage) {
            const std::optional<double> oChainage = UTL::ScanWholeNumber(strLine);
            m_dChainage = oChainage.value_or(0.0) * m_dFactor;
            m_ePlace = oChainage ? PL_BetweenSides : PL_Outside;
            if (!oChainage)
                LogLeftOut(UTL::Format(CNV::M_NOT_A_NUMBER, nLine, StringC::FromUtf8OrLatin1(strLine)),
                           CNV::LOG_SECTION_AT_UNKNOWN);
        } else if (m_ePlace != PL_Outside && (strLine == "L" || strLine == "R")) {
            m_ePlace = strLine == "L" ? PL_Left : PL_Right;
        } else if ((m_ePlace == PL_Left || m_ePlace == PL_Right) && !AddVertex(strLine, nLine)) {
            m_ePlace = m_ePlace == PL_Left ? PL_BetweenSides : PL_Outside;
        }
    }

    void FinishSection()
    {
        // A section runs from left to right, even where the file lists its left side from the centre outwards.
        if (!m_aoLeft.empty() && m_aoLeft.front().GetOffset() > m_aoLeft.back().GetOffset())
            std::ranges::reverse(m_aoLeft);
        CNV::CrSection oSection{m_dChainage, std::exchange(m_aoLeft, {})};
        std::ranges::move(std::exchange(m_aoRight, {}), std::back_inserter(oSection.aoVertices));
        if (!m_strBadValue.IsEmpty())
            LogLeftOut(std::exchange(m_strBadValue, {}), UTL::Format(CNV::LOG_SECTION_AT, m_dChainage / m_dFactor));
        else if (!oSection.aoVertices.empty())
            m_oLayer.aoSections.push_back(std::move(oSection));
        m_oShortNames.clear();
    }

private:
    enum PlaceE { PL_Outside, PL_Chainage, PL_BetweenSides, PL_Left, PL_Right };

    static void LogLeftOut(const StringC& strBadValue, const StringC& strSection)
    {
        UTL::Log::Instance().Error(UTL::Format(CNV::M_ENTITY_LEFT_OUT, strBadValue, strSection));
    }

    /// False if the line is no vertex; true for a vertex with a bad value, which is noted.
    bool AddVertex(std::string_view strLine, int nLine)
    {
        UTL::ScannerC oScanner(strLine);
        const std::optional<double> oOffset = oScanner.Number();
        const std::optional<double> oHeight = oOffset ? oScanner.Number() : std::nullopt;
        if (!oHeight || !oScanner.IsAtWordEnd()) {
            const auto [strOffset, strRest] = SplitWord(strLine);
            if (!CNV::IsNumberWord(strOffset))
                return false;
            if (m_strBadValue.IsEmpty())
                m_strBadValue = UTL::Format(CNV::M_NOT_A_NUMBER, nLine,
                                            StringC::FromUtf8OrLatin1(oOffset ? SplitWord(strRest).first : strOffset));
            return true;
        }
        const StringC strName = CNV::MakeShortName(m_oShortNames, StringC::FromUtf8OrLatin1(oScanner.Rest()));
        if (m_ePlace == PL_Left)
            m_aoLeft.emplace_back(strName, -*oOffset * m_dFactor, *oHeight * m_dFactor);
        else
            m_aoRight.emplace_back(strName, *oOffset * m_dFactor, *oHeight * m_dFactor);
        return true;
    }

    CNV::CrLayer& m_oLayer;
    double m_dFactor;
    PlaceE m_ePlace = PL_Outside;
    double m_dChainage = 0.0;
    StringC m_strBadValue;
    std::vector<CNV::CrVertex> m_aoLeft;
    std::vector<CNV::CrVertex> m_aoRight;
    CNV::NameTableT m_oShortNames;
};

} // namespace

CNV::CrLayer ReadSectionFile(const StringC& strPath, UTL::FileLengthUnitT eUnit, CNV::ProgressI& oProgress)
{
    CNV::LogInputFile(strPath);
    CNV::FileC oFile(strPath);
    CNV::ProgressCounterC oCounter(oProgress, oFile.GetSize());
    oProgress.SetStatus(CNV::PS_ReadingSections);

    CNV::CrLayer oLayer{CNV::GetNameFromPath(strPath)};
    CarlsonSectionFile oSections(oLayer, CNV::LinearUnitFactor(eUnit));
    while (const std::optional<std::string_view> oLine = oFile.ReadLine()) {
        oSections.Take(*oLine, oFile.GetLineNumber());
        if (!oCounter.SetPosition(oFile.GetPosition()))
            return {};
    }
    oSections.FinishSection();
    UTL::Log::Instance().Info(UTL::Format(CNV::LOG_SECTION_COUNT, oLayer.aoSections.size()));
    return oLayer;
}

} // namespace CAR
