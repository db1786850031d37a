/*
 * Turns road files made of fixed-width words into the segments of a plan or profile reference.
 * Open or Take puts the bytes into the base class, ReadLine moves a cursor through them, and the
 * static GetWord methods pick values out of one line by a two-digit index. Both ReadOpened methods
 * check the header first, then convert each record to metres and join it to the one before,
 * because a record gives only where its element starts. A blank line or the end of the bytes ends
 * the reading. On failure, segments added earlier stay in the reference.
 */
#include "QPX_QsrFile.hpp"

#include "CPI_File.hpp"
#include "CTT_Compare.hpp"
#include "ODM_JobRange.hpp"
#include "UTL_Verify.hpp"

#include <charconv>
#include <cmath>

namespace QPX {
namespace {

// Longest value GetWordValue returns when no space ends it sooner.
constexpr std::size_t MAX_VALUE = 51;
// This is 3937/1200, the US survey foot. The international foot (3.28084 to the metre) differs by
// about 2 parts in a million, which is about a metre on a coordinate of 500 km.
constexpr double FEET_PER_METRE = 3.28083333333;

/// One element's start as a record gives it; distances in metres.
struct RecordC {
    // An AlignmentKindE or a ProfileKindE value, depending on which reader filled the record.
    int nKind = 0;
    double dChainage = 0.0;
    // In a profile, dX is the distance from the start chainage and dY the height; dChainage is
    // then left at 0.
    double dX = 0.0;
    double dY = 0.0;
    // Word 72: a signed radius, or for a spiral its parameter A, whose sign gives only the
    // direction of the turn.
    double dValue = 0.0;
    // Word 74, the end radius, read only for CURVEIN and CURVEOUT.
    double dSecondValue = 0.0;
};

// The order must match the keyword list in the alignment's ReadOpened, since FindKind derives the
// value from the position in that list.
enum AlignmentKindE { AK_Straight, AK_Curve, AK_SpiralIn, AK_SpiralOut, AK_CurveIn, AK_CurveOut, AK_End };
// Starts after AK_End (6), so a plan kind and a profile kind never have the same number. The order
// must match the profile's keyword list.
enum ProfileKindE { PK_Straight = 7, PK_Curve, PK_Parabola, PK_End };

// Returns nFirst plus the keyword's position: with nFirst 7, PARABOLA is third in the profile list
// and gives 9, which is PK_Parabola. An unknown keyword gives nullopt, and the record is then
// refused.
std::optional<int> FindKind(const std::string& strKeyword, std::initializer_list<const char*> aszKeywords, int nFirst)
{
    int nKind = nFirst;
    for (const char* szKeyword : aszKeywords) {
        if (strKeyword == szKeyword)
            return nKind;
        ++nKind;
    }
    return std::nullopt;
}

GMP::SegmentPtrC MakeLine(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo)
{
    auto spLine = GMP::MakeCounted<GMP::LineC>();
    return spLine->Create(oFrom, oTo) == GMP::GMP_OK ? spLine : GMP::SegmentPtrC();
}

GMP::SegmentPtrC MakeArc(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double dRadius, bool bClockwise)
{
    auto spArc = GMP::MakeCounted<GMP::CircularArcC>();
    // The radius goes in without its sign; the direction of the turn travels in bClockwise alone.
    return spArc->Create(oFrom, oTo, std::abs(dRadius), bClockwise) == GMP::GMP_OK ? spArc : GMP::SegmentPtrC();
}

GMP::SegmentPtrC MakeClothoid(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo, double dStartRadius,
                              double dEndRadius, double dLength, bool bClockwise)
{
    auto spCurve = GMP::MakeCounted<GMP::ClothoidC>();
    return spCurve->Create(oFrom, oTo, dStartRadius, dEndRadius, dLength, bClockwise) == GMP::GMP_OK
               ? spCurve
               : GMP::SegmentPtrC();
}

bool Append(QpxReference2DC& oReference, const GMP::SegmentPtrC& spSegment)
{
    // AddSegment works on its own copy, so the segment may be released after the call. It also
    // returns 0 for a segment it skips for having no length, so such an element does not stop the
    // import.
    return spSegment && oReference.AddSegment(spSegment.get()) == 0;
}

// Builds the element between two records: kind, radius and direction come from the previous
// record, the current one gives only the end point and end chainage.
bool AddPlanElement(const RecordC& oPrevious, const RecordC& oCurrent, QpxReference2DC& oReference)
{
    const GMP::Point3DC oFrom(oPrevious.dX, oPrevious.dY);
    const GMP::Point3DC oTo(oCurrent.dX, oCurrent.dY);
    // A clothoid needs its length along the curve, which the two end points do not give, so it is
    // taken from the chainages.
    const double dLength = oCurrent.dChainage - oPrevious.dChainage;
    const double dRadius = oPrevious.dValue;
    // A positive or zero value turns clockwise. The profile uses the opposite sign rule.
    const bool bClockwise = CTT::IsGreaterEqual(dRadius, 0.0);
    switch (oPrevious.nKind) {
    case AK_Straight: return Append(oReference, MakeLine(oFrom, oTo));
    case AK_Curve: return Append(oReference, MakeArc(oFrom, oTo, dRadius, bClockwise));
    // The radius at the curved end follows from R = A * A / L: A = 100 and L = 50 give 200. The
    // end that joins the straight has no radius and is passed as UNDEFINED.
    case AK_SpiralIn:
        return Append(oReference,
                      MakeClothoid(oFrom, oTo, UNDEFINED, dRadius * dRadius / dLength, dLength, bClockwise));
    case AK_SpiralOut:
        return Append(oReference,
                      MakeClothoid(oFrom, oTo, dRadius * dRadius / dLength, UNDEFINED, dLength, bClockwise));
    case AK_CurveIn:
    case AK_CurveOut:
        return Append(oReference, MakeClothoid(oFrom, oTo, std::abs(dRadius), std::abs(oPrevious.dSecondValue), dLength,
                                               bClockwise));
    // Reached for AK_End: a further record after EOP makes the import fail, as nothing may start
    // from the end point.
    default: return false;
    }
}

bool AddProfileElement(const RecordC& oPrevious, const RecordC& oCurrent, QpxReference2DC& oProfile)
{
    const GMP::Point3DC oFrom(oPrevious.dX, oPrevious.dY);
    const GMP::Point3DC oTo(oCurrent.dX, oCurrent.dY);
    switch (oPrevious.nKind) {
    case PK_Straight: return Append(oProfile, MakeLine(oFrom, oTo));
    case PK_Curve:
        // A negative or zero radius is clockwise here, the reverse of the plan rule.
        return Append(oProfile, MakeArc(oFrom, oTo, oPrevious.dValue, CTT::IsLessEqual(oPrevious.dValue, 0.0)));
    case PK_Parabola: {
        auto spCurve = GMP::MakeCounted<GMP::Parabola2C>();
        return spCurve->Create(oFrom, oTo, oPrevious.dValue) == GMP::GMP_OK && Append(oProfile, spCurve);
    }
    default: return false;
    }
}

/// Reads the header's three words; false if it is not the file it should be.
bool IsHeader(const std::optional<std::string>& oLine, const char* szKind)
{
    if (!oLine)
        return false;
    const auto oKind = QpxQsrRoadFileC::GetWordText(*oLine, 42);
    const auto oCoordinates = QpxQsrRoadFileC::GetWordText(*oLine, 43);
    // Word 41, the name, only has to be present; the alignment reader relies on this when it
    // dereferences it.
    return oKind && *oKind == szKind && oCoordinates && *oCoordinates == "STACOORD" &&
           QpxQsrRoadFileC::GetWordText(*oLine, 41);
}

/// A value's scale: the divisor applied already, the factor to metres still to come.
struct ScaleC {
    double dDivisor = 1.0;
    double dFactor = 1.0;
};

// One scale serves the whole record, chainage and radii included, though it is taken from a
// coordinate or height word. No such word, or an unknown unit code, gives nullopt.
std::optional<ScaleC> GetScale(std::string_view strLine)
{
    const auto oScale = QpxQsrRoadFileC::GetUnitScale(QpxQsrRoadFileC::GetUnitCode(strLine));
    if (!oScale)
        return std::nullopt;
    return ScaleC{oScale->first, oScale->second};
}

} // namespace

bool QpxQsrRoadFileC::Open(const StringC& strPath)
{
    // The old state is dropped first, so after a failed Open there is nothing to read and no file
    // name. That is why Read reports strPath itself in this case.
    m_strPath = StringC();
    m_strBytes.clear();
    m_ulNext = 0;
    if (!VERIFY(!strPath.IsEmpty()))
        return false;
    auto oBytes = CPI::ReadFile(strPath);
    if (!oBytes)
        return false;
    m_strPath = strPath;
    m_strBytes = std::move(*oBytes);
    return true;
}

// Supplies bytes already in memory in place of Open, after which ReadOpened can be called. The
// path serves only to name the file in results.
void QpxQsrRoadFileC::Take(std::string strBytes, const StringC& strPath)
{
    m_strPath = strPath;
    m_strBytes = std::move(strBytes);
    m_ulNext = 0;
}

StringC QpxQsrRoadFileC::GetFileName() const
{
    return CPI::GetFileName(m_strPath);
}

// Accepts LF, CR LF and a lone CR as line ends. An empty string is a blank line and nullopt the
// end of the bytes; a final line end does not produce an extra blank line.
std::optional<std::string> QpxQsrRoadFileC::ReadLine()
{
    if (m_ulNext >= m_strBytes.size())
        return std::nullopt;
    std::string strLine;
    while (m_ulNext < m_strBytes.size()) {
        const char cByte = m_strBytes[m_ulNext++];
        if (cByte == '\n')
            break;
        if (cByte == '\r') {
            if (m_ulNext < m_strBytes.size() && m_strBytes[m_ulNext] == '\n')
                ++m_ulNext;
            break;
        }
        // Drops the control-Z character that old DOS text files may end with. A last line holding
        // only that character thus reads as blank and ends the records.
        if (cByte != 26)
            strLine.push_back(cByte);
    }
    return strLine;
}

// Returns the offset of the word whose first two characters are the index. Words are 16 characters
// wide, or 24 when the line opens with an asterisk, which also moves the first word to offset 1.
// The second word therefore starts at 16 or at 25.
std::optional<std::size_t> QpxQsrRoadFileC::FindWord(std::string_view strLine, int nIndex)
{
    if (strLine.empty() || nIndex < 10 || nIndex > 99)
        return std::nullopt;
    const bool bWide = strLine.front() == '*';
    const std::size_t ulWidth = bWide ? 24 : 16;
    const char cTens = static_cast<char>('0' + nIndex / 10);
    const char cUnits = static_cast<char>('0' + nIndex % 10);
    for (std::size_t ulStart = bWide ? 1 : 0; ulStart + 1 < strLine.size(); ulStart += ulWidth)
        if (strLine[ulStart] == cTens && strLine[ulStart + 1] == cUnits)
            return ulStart;
    return std::nullopt;
}

std::optional<std::string> QpxQsrRoadFileC::GetWordValue(std::string_view strLine, int nIndex)
{
    const auto oStart = FindWord(strLine, nIndex);
    if (!oStart)
        return std::nullopt;
    // The value, sign included, follows two index characters and four of information, the last of
    // which is the unit code.
    const std::size_t ulFirst = *oStart + 6;
    if (ulFirst >= strLine.size())
        return std::string();
    const std::string_view strRest = strLine.substr(ulFirst);
    return std::string(strRest.substr(0, std::min(strRest.find(' '), MAX_VALUE)));
}

std::optional<std::string> QpxQsrRoadFileC::GetWordText(std::string_view strLine, int nIndex)
{
    auto oValue = GetWordValue(strLine, nIndex);
    // Removes the sign and zero padding, so +0000EOP gives EOP. A value of nothing but zeros
    // becomes an empty string, and a text that itself starts with 0 loses that zero.
    if (oValue)
        oValue->erase(0, std::min(oValue->find_first_not_of("+0"), oValue->size()));
    return oValue;
}

std::optional<std::int64_t> QpxQsrRoadFileC::GetWordLong(std::string_view strLine, int nIndex)
{
    const auto oValue = GetWordValue(strLine, nIndex);
    if (!oValue || oValue->empty())
        return std::nullopt;
    std::string_view strDigits = *oValue;
    // std::from_chars does not accept a leading plus sign, though it does accept a minus.
    if (strDigits.front() == '+')
        strDigits.remove_prefix(1);
    std::int64_t lValue = 0;
    const auto [pEnd, eError] = std::from_chars(strDigits.data(), strDigits.data() + strDigits.size(), lValue);
    // The whole value must be digits; trailing characters refuse it instead of being cut off.
    if (eError != std::errc() || pEnd != strDigits.data() + strDigits.size() || strDigits.empty())
        return std::nullopt;
    return lValue;
}

std::optional<double> QpxQsrRoadFileC::GetWordDouble(std::string_view strLine, int nIndex)
{
    const auto oValue = GetWordValue(strLine, nIndex);
    const auto oScale = GetUnitScale(GetUnitCode(strLine));
    if (!oValue || oValue->empty() || !oScale)
        return std::nullopt;
    std::string_view strNumber = *oValue;
    if (strNumber.front() == '+')
        strNumber.remove_prefix(1);
    double dValue = 0.0;
    const auto [pEnd, eError] = std::from_chars(strNumber.data(), strNumber.data() + strNumber.size(), dValue);
    if (eError != std::errc() || pEnd != strNumber.data() + strNumber.size() || !std::isfinite(dValue))
        return std::nullopt;
    // Only the divisor is applied, so a value in feet is still in feet here and the caller must
    // multiply by dFactor. With unit code 0, +00012345 gives 12.345.
    return dValue / oScale->first;
}

char QpxQsrRoadFileC::GetUnitCode(std::string_view strLine)
{
    // The first of these words present decides, in this order. The full stop returned otherwise
    // has no entry in GetUnitScale, so the record is refused.
    for (const int nIndex : {81, 82, 83, 35, 36})
        if (const auto oStart = FindWord(strLine, nIndex))
            return *oStart + 5 < strLine.size() ? strLine[*oStart + 5] : '.';
    return '.';
}

// Gives the divisor to whole units and the factor from those to metres. Code 7 means 1/10000 foot:
// 32808 becomes 3.2808 feet, then about 1.0 metre.
std::optional<std::pair<double, double>> QpxQsrRoadFileC::GetUnitScale(char cUnitCode)
{
    switch (cUnitCode) {
    case '0': return std::pair{1000.0, 1.0};
    case '1': return std::pair{1000.0, 1.0 / FEET_PER_METRE};
    case '6': return std::pair{10000.0, 1.0};
    case '7': return std::pair{10000.0, 1.0 / FEET_PER_METRE};
    case '8': return std::pair{100000.0, 1.0};
    default: return std::nullopt;
    }
}

QsrResultC QpxQsrAlignmentFileC::Read(QpxReference2DC& oReference, const StringC& strPath)
{
    if (!VERIFY(oReference.IsEmpty()) || !VERIFY(!strPath.IsEmpty()))
        return {QSR_Unreadable, strPath};
    if (!Open(strPath))
        return {QSR_Unreadable, strPath};
    return ReadOpened(oReference);
}

QsrResultC QpxQsrAlignmentFileC::ReadOpened(QpxReference2DC& oReference)
{
    const auto oHeader = ReadLine();
    if (!IsHeader(oHeader, "HZALIGNM"))
        return {QSR_Header, GetFileName()};
    // Word 41 can be dereferenced because IsHeader has just found it.
    oReference.SetReferenceName(StringC::FromUtf8OrLatin1(*GetWordText(*oHeader, 41)));
    RecordC oPrevious;
    for (int nRecord = 0;; ++nRecord) {
        const auto oLine = ReadLine();
        if (!oLine || oLine->empty())
            return {};
        const std::string& strLine = *oLine;
        RecordC oCurrent;
        const auto oChainage = GetWordLong(strLine, 11);
        // Word 73 must be present, but its value is not used.
        const bool bHas73 = FindWord(strLine, 73).has_value();
        const auto oX = GetWordDouble(strLine, 81);
        const auto oY = GetWordDouble(strLine, 82);
        const auto oKeyword = GetWordText(strLine, 71);
        const auto oKind =
            oKeyword ? FindKind(*oKeyword, {"STRAIGHT", "CURVE", "SPIRIN", "SPIROUT", "CURVEIN", "CURVEOUT", "EOP"},
                                AK_Straight)
                     : std::nullopt;
        const bool bTwoRadii = oKind && (*oKind == AK_CurveIn || *oKind == AK_CurveOut);
        // For kinds with one radius a 0 stands in, so that the check below does not demand word
        // 74.
        const auto oEndRadius = bTwoRadii ? GetWordLong(strLine, 74) : std::optional<std::int64_t>(0);
        const auto oValue = GetWordLong(strLine, 72);
        const auto oScale = GetScale(strLine);
        if (!oChainage || !bHas73 || !oX || !oY || !oKind || !oEndRadius || !oValue || !oScale)
            return {QSR_Record, GetFileName()};
        oCurrent.nKind = *oKind;
        oCurrent.dX = *oX * oScale->dFactor;
        oCurrent.dY = *oY * oScale->dFactor;
        // GetWordLong returns the raw integer, so divisor and factor are both applied here, unlike
        // for the coordinates above.
        oCurrent.dChainage = static_cast<double>(*oChainage) / oScale->dDivisor * oScale->dFactor;
        oCurrent.dValue = static_cast<double>(*oValue) / oScale->dDivisor * oScale->dFactor;
        oCurrent.dSecondValue = static_cast<double>(*oEndRadius) / oScale->dDivisor * oScale->dFactor;
        if (!ODM::IsWithinJobRange(oCurrent.dX) || !ODM::IsWithinJobRange(oCurrent.dY))
            return {QSR_Range, GetFileName()};
        // The first record has no element behind it; it only fixes the start chainage.
        if (nRecord == 0)
            oReference.SetStartChainage(oCurrent.dChainage);
        else if (!AddPlanElement(oPrevious, oCurrent, oReference))
            return {QSR_Geometry, GetFileName()};
        oPrevious = oCurrent;
    }
}

QsrResultC QpxQsrProfileFileC::Read(QpxReference2DC& oProfile, const StringC& strPath, double dStartChainage)
{
    if (!VERIFY(oProfile.IsEmpty()) || !VERIFY(!strPath.IsEmpty()))
        return {QSR_Unreadable, strPath};
    if (!Open(strPath))
        return {QSR_Unreadable, strPath};
    return ReadOpened(oProfile, dStartChainage);
}

QsrResultC QpxQsrProfileFileC::ReadOpened(QpxReference2DC& oProfile, double dStartChainage)
{
    if (!IsHeader(ReadLine(), "VALIGNM"))
        return {QSR_Header, GetFileName()};
    RecordC oPrevious;
    for (int nRecord = 0;; ++nRecord) {
        const auto oLine = ReadLine();
        if (!oLine || oLine->empty())
            return {};
        const std::string& strLine = *oLine;
        const auto oChainage = GetWordLong(strLine, 11);
        const auto oHeight = GetWordDouble(strLine, 83);
        const auto oKeyword = GetWordText(strLine, 71);
        const auto oKind =
            oKeyword ? FindKind(*oKeyword, {"STRAIGHT", "CURVE", "PARABOLA", "EOP"}, PK_Straight) : std::nullopt;
        const bool bValued = oKind && (*oKind == PK_Curve || *oKind == PK_Parabola);
        // STRAIGHT and EOP need no word 72; a 0 stands in so that the check below passes.
        const auto oValue = bValued ? GetWordLong(strLine, 72) : std::optional<std::int64_t>(0);
        const auto oScale = GetScale(strLine);
        if (!oChainage || !oHeight || !oKind || !oValue || !oScale)
            return {QSR_Record, GetFileName()};
        RecordC oCurrent;
        oCurrent.nKind = *oKind;
        oCurrent.dY = *oHeight * oScale->dFactor;
        // Profile X counts from the plan's start: chainage 1000 with dStartChainage 900 gives 100.
        oCurrent.dX = static_cast<double>(*oChainage) / oScale->dDivisor * oScale->dFactor - dStartChainage;
        oCurrent.dValue = static_cast<double>(*oValue) / oScale->dDivisor * oScale->dFactor;
        if (!ODM::IsWithinJobRange(oCurrent.dY))
            return {QSR_Range, GetFileName()};
        // Adds the start back, so that the stored chainage is the one in the file.
        if (nRecord == 0)
            oProfile.SetStartChainage(oCurrent.dX + dStartChainage);
        else if (!AddProfileElement(oPrevious, oCurrent, oProfile))
            return {QSR_Geometry, GetFileName()};
        oPrevious = oCurrent;
    }
}

} // namespace QPX
