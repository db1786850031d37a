/*
 * Reads a text file of cross sections into one layer, with chainages, offsets and heights turned
 * into metres. ReadSectionFile feeds the lines one by one to a small state machine, which collects
 * the left and right vertices and joins them when the section ends. Lines that don't fit the
 * current place are skipped rather than reported. A file that cannot be opened or read ends the
 * import with the exception from FileC.
 */
#include "CNV_File.hpp"
#include "CNV_LogTexts.hpp"
#include "Formats/CAR_Files.hpp"
#include "Model/CNV_Parser.hpp"
#include "UTL_Log.hpp"
#include "UTL_Scanner.hpp"

namespace CAR {
namespace {

/// Takes a file line by line. A section is "STATION", its chainage, "L", the left vertices, "R" and the right vertices;
/// a vertex is an offset without sign, a height and perhaps a name.
class CarlsonSectionFile {
public:
    CarlsonSectionFile(CNV::CrLayer& oLayer, double dFactor) : m_oLayer(oLayer), m_dFactor(dFactor) {}

    void Take(std::string_view strLine)
    {
        // Just trailing blanks are cut, so a marker with blanks before it is not recognised. For a
        // line of blanks the search gives npos, and adding 1 wraps to 0, which leaves an empty
        // line.
        strLine = strLine.substr(0, strLine.find_last_not_of(" \t") + 1);
        if (strLine == "STATION") {
            FinishSection();
            m_ePlace = PL_Chainage;
        } else if (m_ePlace == PL_Chainage) {
            const std::optional<double> oChainage = UTL::ScanNumber(strLine);
            m_dChainage = oChainage.value_or(0.0) * m_dFactor;
            // Without a readable chainage the section has no place, so its lines are ignored up to
            // the next "STATION".
            m_ePlace = oChainage ? PL_BetweenSides : PL_Outside;
        } else if (m_ePlace != PL_Outside && (strLine == "L" || strLine == "R")) {
            // AddVertex runs as part of this condition. A line that is no vertex ends the side:
            // after the left one "R" may still follow, after the right one the section takes no
            // more vertices.
            m_ePlace = strLine == "L" ? PL_Left : PL_Right;
        } else if ((m_ePlace == PL_Left || m_ePlace == PL_Right) && !AddVertex(strLine)) {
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
        // Nothing is stored for a section without vertices, which also covers the call at the
        // first "STATION".
        if (!oSection.aoVertices.empty())
            m_oLayer.aoSections.push_back(std::move(oSection));
        m_oShortNames.clear();
    }

private:
    enum PlaceE { PL_Outside, PL_Chainage, PL_BetweenSides, PL_Left, PL_Right };

    bool AddVertex(std::string_view strLine)
    {
        UTL::ScannerC oScanner(strLine);
        const std::optional<double> oOffset = oScanner.Number();
        const std::optional<double> oHeight = oScanner.Number();
        if (!oHeight)
            return false;
        const StringC strName = CNV::MakeShortName(m_oShortNames, StringC::FromUtf8OrLatin1(oScanner.Rest()));
        // The file gives offsets without sign, so the left ones are negated here: at a factor of
        // 0.01, offset 500 and height 10000 become -5 and 100.
        if (m_ePlace == PL_Left)
            m_aoLeft.emplace_back(strName, -*oOffset * m_dFactor, *oHeight * m_dFactor);
        else
            m_aoRight.emplace_back(strName, *oOffset * m_dFactor, *oHeight * m_dFactor);
        return true;
    }

    // Filled in place, so the layer must outlive this object.
    CNV::CrLayer& m_oLayer;
    double m_dFactor;
    PlaceE m_ePlace = PL_Outside;
    double m_dChainage = 0.0;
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
        oSections.Take(*oLine);
        // Cancelling gives an empty layer without a name, and the sections read so far are
        // dropped.
        if (!oCounter.SetPosition(oFile.GetPosition()))
            return {};
    }
    // No "STATION" follows the last section, so without this call it would be lost.
    oSections.FinishSection();
    UTL::Log::Instance().Info(UTL::Format(CNV::LOG_SECTION_COUNT, oLayer.aoSections.size()));
    return oLayer;
}

} // namespace CAR
