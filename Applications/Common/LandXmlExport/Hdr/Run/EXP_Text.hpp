#pragma once

#include "ODM_Feature.hpp"
#include "ODM_Point.hpp"
#include "UTL_Clock.hpp"

/// How values of the job read in a file. None of these texts is escaped yet.
namespace EXP {

/// "2024-03-09T14:05:00". A time that is missing or impossible reads as 1970-01-02T00:00:00.
StringC FormatDateTime(UTL::TimeStampT dTime);
StringC FormatDate(UTL::TimeStampT dTime);
StringC FormatTime(UTL::TimeStampT dTime);

/// Nothing for a value that has no text, such as a reference.
std::optional<StringC> FormatDbValue(const ODM::DbValueC& oValue);

/// "0x" and at least so many hexadecimal digits.
StringC FormatColour(std::uint32_t nColour, int nDigits = 6);
const char* GetLineStyleName(int nStyle);

using NamedTextsT = std::vector<std::pair<StringC, StringC>>;

/// Those of "annotation1" to "annotation4" that a point has.
NamedTextsT ListAnnotations(const ODM::DbTechnicalPointGenResultAccessorC& oNotes);

/// The word for one value of an enumeration.
struct NameC {
    int nValue;
    const char* szName;
};

const char* FindName(int nValue, std::initializer_list<NameC> aoNames, const char* szOtherwise);

} // namespace EXP
