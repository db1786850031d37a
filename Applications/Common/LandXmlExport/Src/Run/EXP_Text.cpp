/*
 * Turns times, database values, colours, line styles and annotations into the text the export
 * writes. FindName is the shared lookup from a number to its fixed name, with a fallback where
 * none fits. Times pass through CheckDateTime before they are formatted.
 */
#include "Run/EXP_Text.hpp"

#include "Run/EXP_Units.hpp"
#include "UTL_Format.hpp"

#include <optional>
#include <utility>

namespace EXP {
namespace {

// Zero, negative times, NaN and times from the limit on all fail the test and become 2 January
// 1970. The upper limit keeps the year within the four digits of the format.
UTL::DateTimeC CheckDateTime(UTL::TimeStampT dTime)
{
    constexpr UTL::TimeStampT YEAR_10000 = 2973484.0;
    return dTime > 0.0 && dTime < YEAR_10000 ? UTL::DateTimeC::FromTimeStamp(dTime) : UTL::DateTimeC{1970, 1, 2};
}

} // namespace

StringC FormatDateTime(UTL::TimeStampT dTime)
{
    // Imported points share their time, and a file holds a million of them: the last text is kept.
    thread_local std::optional<std::pair<UTL::TimeStampT, StringC>> s_oLast;
    if (!s_oLast || s_oLast->first != dTime) {
        const UTL::DateTimeC oTime = CheckDateTime(dTime);
        s_oLast.emplace(dTime, UTL::Format("%04d-%02d-%02dT%02d:%02d:%02d", oTime.nYear, oTime.nMonth, oTime.nDay,
                                           oTime.nHour, oTime.nMinute, oTime.nSecond));
    }
    return s_oLast->second;
}

StringC FormatDate(UTL::TimeStampT dTime)
{
    const UTL::DateTimeC oTime = CheckDateTime(dTime);
    return UTL::Format("%04d-%02d-%02d", oTime.nYear, oTime.nMonth, oTime.nDay);
}

StringC FormatTime(UTL::TimeStampT dTime)
{
    const UTL::DateTimeC oTime = CheckDateTime(dTime);
    return UTL::Format("%02d:%02d:%02d", oTime.nHour, oTime.nMinute, oTime.nSecond);
}

std::optional<StringC> FormatDbValue(const ODM::DbValueC& oValue)
{
    switch (oValue.GetType()) {
    case ODM::VT_Int8:
    // An 8-bit value is taken as a character code, so 65 gives "A" and not "65".
    case ODM::VT_UInt8: return StringC::FromCharacter(static_cast<std::uint8_t>(oValue.ToInteger()));
    case ODM::VT_Int16:
    case ODM::VT_UInt16:
    case ODM::VT_Int32:
    case ODM::VT_UInt32:
    case ODM::VT_Bool: return std::to_string(oValue.ToInteger());
    case ODM::VT_Float:
    // NK_Plain is not converted, so default units will do.
    case ODM::VT_Double: return UnitsC().FormatNumber(oValue.ToDouble(), NK_Plain);
    case ODM::VT_Text:
    case ODM::VT_NarrowText: return oValue.ToText();
    default: return std::nullopt;
    }
}

// nDigits is the least width: 255 with 6 digits gives 0x0000FF, and a longer number is not cut.
StringC FormatColour(std::uint32_t nColour, int nDigits)
{
    return UTL::Format("0x%0*X", nDigits, nColour);
}

const char* GetLineStyleName(int nStyle)
{
    using enum ODM::DbDisplayC::StyleT;
    return FindName(
        nStyle, {{LS_Dash, "Dash"}, {LS_Dot, "Dot"}, {LS_DashDot, "DashDot"}, {LS_DashDotDot, "DashDotDot"}}, "Solid");
}

NamedTextsT ListAnnotations(const ODM::DbTechnicalPointGenResultAccessorC& oNotes)
{
    NamedTextsT aAnnotations;
    // Names count from 1 and keep their place: if only indexes 0 and 2 are set, annotation1 and
    // annotation3 result.
    for (int i = 0; i < ODM::DbTechnicalPointGenResultAccessorC::ANNOTATION_COUNT; ++i)
        if (const std::optional<StringC> strText = oNotes.GetPointAnnotation(i))
            aAnnotations.emplace_back(UTL::Format("annotation%d", i + 1), *strText);
    return aAnnotations;
}

// The first match wins. The list itself ends with the call, so the names have to outlive it, as
// string literals do.
const char* FindName(int nValue, std::initializer_list<NameC> aoNames, const char* szOtherwise)
{
    const auto itName = std::ranges::find(aoNames, nValue, &NameC::nValue);
    return itName == aoNames.end() ? szOtherwise : itName->szName;
}

} // namespace EXP
