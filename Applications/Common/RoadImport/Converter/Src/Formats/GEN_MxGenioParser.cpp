/*
 * Reads a GENIO file line by line into one layer of alignments. Format and angle unit lines count
 * wherever they stand, but strings are passed over until a model name has made the layer. Each
 * string header then hands the same open file to StringlineReaderC, which takes the records that
 * follow. The layer is filled at the end, also when the progress counter stops the loop early.
 */
#include "Formats/GEN_MxGenioParser.hpp"

#include "CNV_Error.hpp"
#include "Formats/GEN_StringlineReader.hpp"
#include "UTL_Scanner.hpp"

namespace GEN {
namespace {

constexpr std::string_view MODEL = "GENIO ";
constexpr std::string_view FORMAT = "001";
constexpr std::string_view ANGLE_UNIT = "017";
constexpr std::string_view STRING = "080";

void ReadAngleUnit(std::string_view strLine, CNV::JobPropertiesC& oProperties)
{
    using UnitT = std::pair<std::string_view, CNV::AngularUnitE>;
    static constexpr UnitT UNITS[] = {
        {"NORM", CNV::UA_Radian}, {"RADI", CNV::UA_Radian}, {"GRAD", CNV::UA_Gon}, {"DEGR", CNV::UA_DecimalDegrees}};
    // Other than two fields, or a unit that is not in the table, leaves the angular unit as it
    // was.
    const std::vector<std::string_view> astrFields = UTL::SplitFields(strLine, ", ");
    if (astrFields.size() != 2)
        return;
    if (const auto it = std::ranges::find(UNITS, astrFields[1], &UnitT::first); it != std::end(UNITS))
        oProperties.eAngularUnit = it->second;
}

/// Null for a string that is not to be imported, or cannot be.
CNV::AlignmentPtrC ReadString(StringlineReaderC& oReader, const CNV::FileC& oFile, std::string_view strHeader,
                              std::unordered_set<StringC>& oLabels)
{
    // Read even for a string that is then skipped, since its field count carries over. From
    // "080,MC10,7=3" this passes "MC10,7=3"; the caller has checked that the line is long enough.
    const StringC strLabel = oReader.ReadHeader(strHeader.substr(STRING.size() + 1));
    if (strLabel.StartsWith("*"))
        return {};
    // Labels are cut to four characters, so "MC10A" and "MC10B" clash and end the import. Only
    // strings that were read are noted, so a label may return after a failure.
    if (oLabels.contains(strLabel))
        throw CNV::ErrorC(CNV::ErrorC::EC_DuplicateName, strLabel);

    const auto spLine = GMP::MakeCounted<CNV::AlignmentElmC>(strLabel);
    if (strLabel.IsEmpty() || !oReader.ReadString(*spLine)) {
        // The label is tested first: without one ReadString was not called, and HasSaidWhy would
        // still speak of an earlier string.
        if (strLabel.IsEmpty() || !oReader.HasSaidWhy())
            CNV::LogBadData(oFile.GetPosition());
        return {};
    }
    oLabels.insert(strLabel);
    return spLine;
}

void FillLayer(CNV::LayerElmC& oLayer, const CNV::AlignmentCollectionT& aspLines)
{
    constexpr int MASTER_LABEL_LENGTH = 4;
    for (const CNV::AlignmentPtrC& spLine : aspLines) {
        oLayer.AddAlignment(spLine);
        if (spLine->GetName().StartsWith("MC") && spLine->GetName().GetLength() == MASTER_LABEL_LENGTH)
            oLayer.AddCenterlineCandidate(spLine);
    }
    oLayer.SetCenterline(oLayer.GetFirstAlignment());
    oLayer.SetActive(!aspLines.empty());
}

} // namespace

void MxGenioParserC::Read(CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress)
{
    oProperties.eAngularUnit = CNV::UA_NotSet;
    CNV::FileC oFile(GetFileName());
    CNV::ProgressCounterC oCounter(oProgress, oFile.GetSize());
    StringlineReaderC oReader(oFile, oProperties.eLinearUnit);
    std::unordered_set<StringC> oLabels;
    for (auto oLine = oFile.ReadLine(); oLine && oCounter.SetPosition(oFile.GetPosition()); oLine = oFile.ReadLine()) {
        if (oLine->starts_with(FORMAT)) {
            oReader.SetFormat(*oLine);
        } else if (oLine->starts_with(ANGLE_UNIT)) {
            ReadAngleUnit(*oLine, oProperties);
        } else if (Layers().empty()) {
            ReadModelName(*oLine, oProperties);
        } else if (oLine->starts_with(STRING) && oLine->size() > STRING.size() + 2) {
            if (const CNV::AlignmentPtrC spLine = ReadString(oReader, oFile, *oLine, oLabels))
                Alignments().push_back(spLine);
        }
    }
    if (!Layers().empty())
        FillLayer(Layers().front(), Alignments());
}

void MxGenioParserC::ReadModelName(std::string_view strLine, CNV::JobPropertiesC& oProperties)
{
    constexpr int NAME_LENGTH = 30;
    if (!strLine.starts_with(MODEL))
        return;
    // Trimmed before the cut so that leading blanks do not use up the length, and again because
    // the cut can leave a blank at the end.
    const StringC strName =
        StringC::FromUtf8OrLatin1(strLine.substr(MODEL.size())).Trimmed().Left(NAME_LENGTH).Trimmed();
    if (strName.IsEmpty())
        return;
    oProperties.strName = strName;
    Layers().emplace_back(strName);
}

} // namespace GEN
