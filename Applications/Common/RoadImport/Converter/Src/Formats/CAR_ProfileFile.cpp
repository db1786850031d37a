/*
 * Reads a profile file into the vertical alignment. All records are collected first, because only
 * the last one tells whether the third values are curve words, radii or mere points. Words and
 * radii then pass through the PVI builder, while points go to the alignment directly. The record
 * that closes the list is kept out of the profile where it can be told from a real point.
 */
#include "Builders/CNV_MultipointAlignmentBuilder.hpp"
#include "Builders/CNV_VerticalAlignmentBuilder.hpp"
#include "CNV_File.hpp"
#include "CNV_LogTexts.hpp"
#include "Formats/CAR_Files.hpp"
#include "Model/CNV_Parser.hpp"
#include "UTL_Log.hpp"
#include "UTL_Scanner.hpp"

namespace CAR {
namespace {

/// The third value of the last record tells what those of the others mean.
enum VariantE { PV_Words = 0, PV_OtherWords = -2, PV_Points = -3, PV_Radii = -4, PV_OtherPoints = -5 };

constexpr double NEGLIGIBLE = 1e-6;

/// "station, elevation, word", where the word is a number, perhaps followed by a marker and a second number.
struct RecordC {
    double dStation;
    double dElevation;
    double dValue;
    std::string strMarker = {};
    std::optional<double> oSecond = {};

    // Closing records usually stand at station 0 and elevation 0, but a profile may also begin
    // there, so callers treat the first record apart.
    bool IsAtOrigin() const { return std::abs(dStation) < NEGLIGIBLE && std::abs(dElevation) < NEGLIGIBLE; }
};

std::optional<RecordC> ParseRecord(std::string_view strLine)
{
    UTL::ScannerC oScanner(strLine);
    const auto Next = [&] { return oScanner.Take(',') ? oScanner.Number() : std::nullopt; };
    const std::optional<double> oStation = oScanner.Number();
    const std::optional<double> oElevation = Next();
    if (!oStation || !oElevation || !oScanner.Take(','))
        return std::nullopt;

    const std::string_view strRest = oScanner.Rest();
    // The word ends at the first blank, and what follows it on the line is ignored.
    UTL::ScannerC oWord(strRest.substr(0, strRest.find_first_of(" \t")));
    const std::optional<double> oValue = oWord.Number();
    if (!oValue)
        return std::nullopt;
    // "40-60" and "2000R" are values with a marker; "1.2.3" is none, though it begins with "1.2" and ".3" follows.
    RecordC oRecord{*oStation, *oElevation, *oValue, std::string(oWord.TakeAnyOf("-R"))};
    // "40-60" gives 40, "-" and 60, while "2000R" gives 2000 and "R" without a second number.
    if (!oRecord.strMarker.empty())
        oRecord.oSecond = oWord.Number();
    // Leftovers reject the whole record, so a misread number does not become a curve.
    if (!oWord.Rest().empty())
        return std::nullopt;
    return oRecord;
}

/// A line that begins with a number and is no record would have been a PVI: it is named, and left out.
std::vector<RecordC> ReadRecords(const StringC& strPath)
{
    CNV::FileC oFile(strPath);
    std::vector<RecordC> aoRecords;
    while (const std::optional<std::string_view> oLine = oFile.ReadLine()) {
        if (std::optional<RecordC> oRecord = ParseRecord(*oLine)) {
            aoRecords.push_back(std::move(*oRecord));
            continue;
        }
        const std::vector<std::string_view> astrFields = UTL::SplitFields(*oLine, ", \t\r");
        // Headings and blank lines are passed over without a message.
        if (!astrFields.empty() && CNV::IsNumberWord(astrFields.front()))
            UTL::Log::Instance().Error(UTL::Format(CNV::LOG_PROFILE_LINE_LEFT_OUT, oFile.GetLineNumber(),
                                                   StringC::FromUtf8OrLatin1(*oLine).Trimmed()));
    }
    return aoRecords;
}

/// "100" is a parabola of that length, "40-60" an unsymmetric one, and "2000R" a circular curve of that radius.
void AddWords(const std::vector<RecordC>& aoRecords, CNV::VerticalAlignmentBuilderC& oBuilder)
{
    for (const RecordC& oPvi : aoRecords) {
        // A record at the origin closes the list if its value is 0 or -2, or if it is the last.
        // The first record is exempt: "0,0,0" at the top is a PVI at station 0, and the same line
        // further down is the end.
        const bool bEndWord = oPvi.dValue == 0.0 || oPvi.dValue == double{PV_OtherWords} || &oPvi == &aoRecords.back();
        if (oPvi.IsAtOrigin() && bEndWord && &oPvi != &aoRecords.front())
            break;
        if (oPvi.strMarker.empty())
            oBuilder.AddPviPara(oPvi.dStation, oPvi.dElevation, oPvi.dValue);
        else if (oPvi.strMarker == "R" && !oPvi.oSecond)
            oBuilder.AddPviCirc(oPvi.dStation, oPvi.dElevation, oPvi.dValue);
        else if (oPvi.strMarker == "-" && oPvi.oSecond)
            oBuilder.AddPviUnsymPara(oPvi.dStation, oPvi.dElevation, oPvi.dValue, *oPvi.oSecond);
    }
    // Needed after the break as well as after a full pass, or the line to the last PVI would be
    // absent.
    oBuilder.End();
}

void AddRadii(const std::vector<RecordC>& aoRecords, CNV::VerticalAlignmentBuilderC& oBuilder)
{
    for (const RecordC& oPvi : aoRecords) {
        // This value marks the end and is no radius, so it must not reach the builder. The test
        // precedes AddPviCirc, which would take its absolute value and make a curve of radius 4.
        if (std::abs(oPvi.dValue - double{PV_Radii}) < NEGLIGIBLE)
            break;
        oBuilder.AddPviCirc(oPvi.dStation, oPvi.dElevation, oPvi.dValue);
    }
    oBuilder.End();
}

void AddPoints(const std::vector<RecordC>& aoRecords, double dFactor, CNV::AlignmentElmC& oAlignment)
{
    std::vector<GMP::Point3DC> aoPoints;
    for (const RecordC& oPoint : aoRecords) {
        // Only the first record may lie at the origin. Later ones there are closing records and
        // would lead the profile back to station 0.
        if (aoPoints.empty() || !oPoint.IsAtOrigin())
            aoPoints.emplace_back(oPoint.dStation * dFactor, CNV::ScaleHeight(oPoint.dElevation, dFactor));
    }
    // One point makes no profile.
    if (aoPoints.size() > 1)
        oAlignment.AddProfilePoints(aoPoints);
}

} // namespace

void ReadProfileFile(const StringC& strPath, UTL::FileLengthUnitT eUnit, CNV::AlignmentElmC& oAlignment)
{
    CNV::LogInputFile(strPath);
    const std::vector<RecordC> aoRecords = ReadRecords(strPath);
    const auto IsVariant = [&](VariantE eVariant) {
        // Truncation lets any value between -1 and 1 count as 0, so a last word of 0.5 still means
        // PV_Words. Without records no variant matches, and back() is not called.
        return !aoRecords.empty() && std::trunc(aoRecords.back().dValue) == static_cast<double>(eVariant);
    };

    CNV::VerticalAlignmentBuilderC oBuilder(oAlignment, eUnit);
    if (IsVariant(PV_Words) || IsVariant(PV_OtherWords))
        AddWords(aoRecords, oBuilder);
    else if (IsVariant(PV_Radii))
        AddRadii(aoRecords, oBuilder);
    else if (IsVariant(PV_Points) || IsVariant(PV_OtherPoints))
        AddPoints(aoRecords, CNV::LinearUnitFactor(eUnit), oAlignment);
    // Reached for an empty file and for an unknown variant too, as neither adds anything.
    if (oAlignment.GetVerticalAlignment().IsEmpty())
        UTL::Log::Instance().Warning(CNV::LOG_NO_PROFILE);
}

} // namespace CAR
