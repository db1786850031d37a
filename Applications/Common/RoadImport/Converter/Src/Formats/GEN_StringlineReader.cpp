#include "Formats/GEN_StringlineReader.hpp"

#include "Builders/CNV_MultipointAlignmentBuilder.hpp"
#include "Builders/CNV_VerticalAlignmentBuilder.hpp"
#include "CNV_Error.hpp"
#include "CNV_LogTexts.hpp"
#include "CNV_Texts.hpp"
#include "UTL_Log.hpp"
#include "UTL_Scanner.hpp"

namespace GEN {
namespace {

using enum GMP::GeometryBaseC::GeometryTypeE;

enum OptionE { OP_Label = 1, OP_Height = 4, OP_OriginX, OP_OriginY, OP_FieldCount, OP_EndX, OP_EndY };
enum FieldE { FD_X, FD_Y, FD_Z, FD_Chainage, FD_Bearing, FD_Radius, FD_Grade, FD_HzCode = 8, FD_VtCode };

constexpr std::size_t MAX_POINT_FIELDS = 5;
constexpr double SAME_VALUE = 0.00001;

struct FormatItemC {
    int nRepeat = 1;
    int nWidth = 0;
};

/// Such as "3F10.3" or "A4". Fields of every type are cut alike, so only the width matters.
FormatItemC ParseFormatItem(std::string_view strItem)
{
    UTL::ScannerC oScanner(strItem);
    const int nRepeat = oScanner.Integer().value_or(1);
    const std::string_view strType = oScanner.TakeAnyOf("IAXFDE");
    const int nWidth = oScanner.Integer().value_or(0);
    if (strType.empty() || nRepeat < 1 || nWidth < 0)
        throw CNV::ErrorC(CNV::ErrorC::EC_General, "Error reading format!");

    constexpr FormatItemC TEXT_WORDS{11, 4};
    if (strType == "A" && nRepeat == TEXT_WORDS.nRepeat)
        return {1, TEXT_WORDS.nRepeat * TEXT_WORDS.nWidth};
    return {nRepeat, nWidth};
}

/// An option is numbered as in "7=3", or else follows the one before it.
std::map<long long, std::string_view> ParseOptions(std::string_view strOptions)
{
    std::map<long long, std::string_view> oOptions;
    long long lNumber = 0;
    for (const std::string_view strField : UTL::SplitFields(strOptions, ",", OP_EndY)) {
        const std::size_t ulSign = strField.find('=');
        lNumber = ulSign == std::string_view::npos ? lNumber + 1 : UTL::ScannerC(strField).Integer().value_or(0);
        oOptions.emplace(lNumber, strField.substr(ulSign + 1));
    }
    return oOptions;
}

/// The element that begins at a point with this connection code, GT_Unknown at an end; nothing if it is no code.
std::optional<GMP::GeometryBaseC::GeometryTypeE> GetElementAfter(std::string_view strCode)
{
    static constexpr std::pair<std::string_view, GMP::GeometryBaseC::GeometryTypeE> CODES[] = {
        {"PBT", GT_LineSegment},       {"PB", GT_CircularArcSegment}, {"PA", GT_Unknown},
        {"TS", GT_ClothoidSegment},    {"T", GT_LineSegment},         {"PC", GT_CircularArcSegment},
        {"PR", GT_CircularArcSegment}, {"PT", GT_LineSegment},        {"CS", GT_ClothoidSegment},
        {"SC", GT_CircularArcSegment}, {"ST", GT_LineSegment},        {"SS", GT_ClothoidSegment}};
    for (const auto& [strStart, eType] : CODES) {
        if (strCode.starts_with(strStart))
            return eType;
    }
    return std::nullopt;
}

} // namespace

void StringlineReaderC::SetFormat(std::string_view strLine)
{
    const std::size_t ulOpen = strLine.find('(');
    strLine.remove_prefix(ulOpen == std::string_view::npos ? strLine.size() : ulOpen + 1);
    m_strFormat = strLine.substr(0, strLine.find(')'));
}

StringC StringlineReaderC::ReadHeader(std::string_view strOptions)
{
    constexpr int LABEL_LENGTH = 4;
    constexpr int FIELD_COUNT_MODULUS = 100;
    std::map<long long, std::string_view> oOptions = ParseOptions(strOptions);
    // An option that is given and cannot be read would move the string, or misread it: the string is left out.
    m_strBadOption.Clear();
    const auto Check = [&](OptionE eOption, bool bRead) {
        const std::string_view strOption = oOptions[eOption];
        if (!bRead && strOption.find_first_not_of(" \t\r") != std::string_view::npos && m_strBadOption.IsEmpty())
            m_strBadOption = UTL::Format(CNV::M_NOT_A_NUMBER, m_oFile.GetLineNumber(),
                                         StringC::FromUtf8OrLatin1(strOption).Trimmed());
    };
    const auto GetOption = [&](OptionE eOption) {
        const std::optional<double> oValue = UTL::ScanWholeNumber(oOptions[eOption]);
        Check(eOption, oValue.has_value());
        return oValue.value_or(0.0);
    };
    m_oOrigin = {GetOption(OP_OriginX), GetOption(OP_OriginY), GetOption(OP_Height)};
    m_oEndMarker = {GetOption(OP_EndX), GetOption(OP_EndY)};

    const std::optional<int> oFieldCount = UTL::ScanWholeInteger(oOptions[OP_FieldCount]);
    Check(OP_FieldCount, oFieldCount.has_value());
    const int nFields = oFieldCount.value_or(0) % FIELD_COUNT_MODULUS;
    if (nFields > 0)
        m_ulFieldCount = std::cmp_greater(nFields, MAX_FIELDS) ? MAX_POINT_FIELDS : nFields;
    return StringC::FromUtf8OrLatin1(oOptions[OP_Label]).Left(LABEL_LENGTH).Trimmed();
}

/// Where the items run out, the last goes on.
void StringlineReaderC::ApplyFormat()
{
    const std::vector<std::string_view> astrItems = UTL::SplitFields(m_strFormat, "/,", MAX_FIELDS + 1);
    for (std::size_t ulItem = 0, ulField = 0; ulField < m_ulFieldCount && !astrItems.empty(); ++ulItem) {
        const FormatItemC oItem = ParseFormatItem(astrItems[std::min(ulItem, astrItems.size() - 1)]);
        for (int i = 0; i < oItem.nRepeat && ulField < m_ulFieldCount; ++i)
            m_aulWidths[ulField++] = oItem.nWidth;
    }
}

/// A field without a width takes nothing of a line, so that no record of the string could ever be complete: the file
/// would be read to its end and taken for one cut short.
void StringlineReaderC::CheckWidths(const StringC& strLabel) const
{
    const auto itEnd = m_aulWidths.begin() + static_cast<std::ptrdiff_t>(m_ulFieldCount);
    const auto itNone = std::find(m_aulWidths.begin(), itEnd, 0U);
    if (itNone == itEnd)
        return;
    if (m_strFormat.find_first_not_of(" \t") == std::string::npos)
        throw CNV::ErrorC::At(m_oFile.GetPosition(), UTL::Format(CNV::M_NO_FORMAT, strLabel));
    throw CNV::ErrorC::At(m_oFile.GetPosition(),
                          UTL::Format(CNV::M_FIELD_WITHOUT_WIDTH, StringC::FromUtf8OrLatin1(m_strFormat),
                                      static_cast<int>(itNone - m_aulWidths.begin()) + 1, strLabel));
}

bool StringlineReaderC::ReadRecord()
{
    std::array<int, MAX_FIELDS> anLines{};
    for (std::size_t ulField = 0; ulField < m_ulFieldCount;) {
        std::optional<std::string_view> oLine = m_oFile.ReadLine();
        if (!oLine)
            throw CNV::ErrorC::At(m_oFile.GetPosition());
        for (; !oLine->empty() && ulField < m_ulFieldCount && m_aulWidths[ulField] > 0; ++ulField) {
            m_astrFields[ulField] = oLine->substr(0, m_aulWidths[ulField]);
            oLine->remove_prefix(m_astrFields[ulField].size());
            anLines[ulField] = m_oFile.GetLineNumber();
        }
    }
    CheckValues(anLines);
    return std::abs(GetValue(FD_X) - m_oEndMarker.dX) >= SAME_VALUE ||
           std::abs(GetValue(FD_Y) - m_oEndMarker.dY) >= SAME_VALUE;
}

/// A blank plan coordinate is as bad as text; other blank fields are 0, as they always were.
void StringlineReaderC::CheckValues(const std::array<int, MAX_FIELDS>& anLines)
{
    static constexpr FieldE POINT_FIELDS[] = {FD_X, FD_Y, FD_Z, FD_Chainage};
    static constexpr FieldE ELEMENT_FIELDS[] = {FD_Radius, FD_Grade};
    const auto Check = [&](FieldE eField) {
        std::string strField = m_astrFields[eField];
        const bool bBlank = strField.find_first_not_of(" \t") == std::string::npos;
        std::ranges::replace(strField, 'D', 'E');
        if (!m_strBadValue.IsEmpty() || (bBlank && eField > FD_Y) || (!bBlank && UTL::ScanWholeNumber(strField)))
            return;
        m_strBadValue = UTL::Format(CNV::M_NOT_A_NUMBER, anLines[eField],
                                    StringC::FromUtf8OrLatin1(m_astrFields[eField]).Trimmed());
    };
    for (const FieldE eField : POINT_FIELDS)
        if (eField < m_ulFieldCount)
            Check(eField);
    if (m_ulFieldCount >= MAX_FIELDS)
        std::ranges::for_each(ELEMENT_FIELDS, Check);
}

double StringlineReaderC::GetValue(std::size_t ulField) const
{
    if (ulField >= m_ulFieldCount)
        return 0.0;
    std::string strField = m_astrFields[ulField];
    std::ranges::replace(strField, 'D', 'E'); // the exponent of a D format
    return UTL::ScanWholeNumber(strField).value_or(0.0);
}

StringlineReaderC::SegmentPoint StringlineReaderC::GetPoint() const
{
    constexpr double NO_RADIUS = 999999.9;
    const double dX = GetValue(FD_X);
    const double dY = GetValue(FD_Y);
    const double dSign = dX < 0.0 && dY < 0.0 ? -1.0 : 1.0;
    SegmentPoint oPoint{{GT_LineSegment,
                         {dSign * (dX + m_oOrigin.dX), dSign * (dY + m_oOrigin.dY),
                          m_ulFieldCount > FD_Z ? GetValue(FD_Z) : m_oOrigin.dZ},
                         GetValue(FD_Chainage)}};
    if (m_ulFieldCount < MAX_FIELDS)
        return oPoint;

    const double dRadius = GetValue(FD_Radius);
    const auto oElement = GetElementAfter(m_astrFields[FD_HzCode]);
    oPoint.oTangent.eType = oElement.value_or(GT_Unknown);
    oPoint.oTangent.dRadius = std::abs(std::abs(dRadius) - NO_RADIUS) < SAME_VALUE ? CNV::STRAIGHT_RADIUS : dRadius;
    oPoint.dGrade = GetValue(FD_Grade);
    oPoint.bInPlan = oElement.has_value();
    oPoint.bInProfile = GetElementAfter(m_astrFields[FD_VtCode]).has_value();
    return oPoint;
}

/// A negative x followed by a negative y marks a break, and both values are meant to be positive.
std::vector<StringlineReaderC::RunT> StringlineReaderC::ReadRuns()
{
    std::vector<RunT> aoRuns(1);
    while (ReadRecord()) {
        SegmentPoint oNext = GetPoint();
        GMP::Point3DC& oPoint = oNext.oTangent.oPoint;
        if (!aoRuns.back().empty()) {
            GMP::Point3DC& oLast = aoRuns.back().back().oTangent.oPoint;
            if (oLast.GetClosestDistance(oPoint) <= GMP::POSITION_TOLERANCE)
                continue;
            if (oLast.GetX() < 0.0 && oPoint.GetY() < 0.0) {
                oLast.SetX(-oLast.GetX());
                oPoint.SetY(-oPoint.GetY());
                aoRuns.emplace_back();
            }
        }
        aoRuns.back().push_back(oNext);
    }
    std::erase_if(aoRuns, [](const RunT& oRun) { return oRun.size() < 2; });
    return aoRuns;
}

bool StringlineReaderC::ReadString(CNV::AlignmentElmC& oAlignment)
{
    ApplyFormat();
    // Set first: a string passed over unread must not look like one left out for the last string's bad value.
    m_strBadValue = m_strBadOption;
    if (m_ulFieldCount <= FD_Y && m_strBadOption.IsEmpty())
        return false;
    // Without a field to read, a record takes no line and the end marker would never come: only the header is named.
    if (m_ulFieldCount > 0)
        CheckWidths(oAlignment.GetName());
    std::vector<RunT> aoRuns = m_ulFieldCount == 0 ? std::vector<RunT>{} : ReadRuns();
    if (!m_strBadValue.IsEmpty()) {
        UTL::Log::Instance().Error(
            UTL::Format(CNV::M_ENTITY_LEFT_OUT, m_strBadValue, UTL::Format(CNV::M_STRING_NAMED, oAlignment.GetName())));
        return false;
    }
    if (aoRuns.empty()) {
        // The string is left out, as one with a bad value is; the summary names the first such reason.
        m_strBadValue = UTL::Format(CNV::LOG_TOO_FEW_POINTS, oAlignment.GetName());
        UTL::Log::Instance().Error(m_strBadValue);
        return false;
    }
    if (m_ulFieldCount > MAX_POINT_FIELDS)
        return BuildFromElements(aoRuns, oAlignment);
    BuildFromPoints(aoRuns, oAlignment);
    return true;
}

void StringlineReaderC::BuildFromPoints(std::vector<RunT>& aoRuns, CNV::AlignmentElmC& oAlignment) const
{
    // The last point may carry the mark of a break too, which the end marker then completes.
    GMP::Point3DC& oLast = aoRuns.back().back().oTangent.oPoint;
    if (GetValue(FD_X) + m_oOrigin.dX < SAME_VALUE)
        oLast.SetX(std::abs(oLast.GetX()));

    CNV::MultipointAlignmentBuilderC oBuilder(oAlignment, m_eUnit);
    for (const RunT& oRun : aoRuns) {
        std::vector<GMP::Point3DC> aoPoints;
        for (const SegmentPoint& oPoint : oRun)
            aoPoints.push_back(oPoint.oTangent.oPoint);
        oBuilder.AddRun(aoPoints);
    }
}

/// The profile goes on across breaks, and begins at the first point that has a height.
bool StringlineReaderC::BuildFromElements(const std::vector<RunT>& aoRuns, CNV::AlignmentElmC& oAlignment) const
{
    CNV::HorizontalAlignmentBuilderC oPlan(oAlignment, m_eUnit);
    CNV::VerticalAlignmentBuilderC oProfile(oAlignment, m_eUnit);
    const RunT& oFirstRun = aoRuns.front();
    const SegmentPoint& oProfileStart =
        oFirstRun[CNV::AlignmentElmC::IsNullHeight(oFirstRun[0].oTangent.oPoint.GetZ()) ? 1 : 0];
    for (const RunT& oRun : aoRuns) {
        bool bBegun = false;
        for (const SegmentPoint& oPoint : oRun) {
            const CNV::HzTangent& oTangent = oPoint.oTangent;
            if (oPoint.bInPlan && !std::exchange(bBegun, true))
                oPlan.AddFirstTangent(oTangent);
            else if (oPoint.bInPlan && !oPlan.AddTangent(oTangent))
                return false;
            if ((oPoint.bInProfile || &oPoint == &oProfileStart) &&
                !oProfile.AddGradePoint(oTangent.dChainage, oTangent.oPoint.GetZ(), oPoint.dGrade))
                return false;
        }
    }
    return !oAlignment.IsEmpty();
}

} // namespace GEN
