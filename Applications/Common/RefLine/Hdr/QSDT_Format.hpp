#pragma once

#include "UTL_String.hpp"

#include <cstdint>

/// The staked data of a reference line as files: the texts of stations and distances, the records read from the job
/// and the writer of the XML document and the CSV table.
namespace QSDT {

/// Length units of the export.
enum LengthUnitT { LU_Metre = 1, LU_IntFoot = 2, LU_UsFoot = 3, LU_UsMile = 4 };

/// Stations and distances, held in metres, as the export writes them: in the output unit, with a fixed number of
/// decimals, and stations in one of five notations (0 "1234.568", 1 "1 234.568", 2 "1+234.568", 3 "12+34.568",
/// 4 "12.3+45.678"). A value that is not finite gives the empty text: the caller writes its placeholder.
class DistanceFormatC;

/// The format of the surveyor's display settings (unit of distance, its decimals) with a station notation.
DistanceFormatC MakeDisplayFormat(int nNotation);

class DistanceFormatC {
public:
    /// Unit 4, the US survey mile, formats in US survey feet; an unknown unit in metres.
    DistanceFormatC(int nNotation = 0, int nUnit = LU_Metre, std::uint8_t nDecimals = 3);
    virtual ~DistanceFormatC() = default;
    DistanceFormatC(const DistanceFormatC&) = default;
    DistanceFormatC& operator=(const DistanceFormatC&) = default;

    /// The magnitude is rounded half up before it is split, so 999.9996 in notation 2 is 1+000.000; the sign comes
    /// from the value before rounding. An unknown notation gives the empty text.
    StringC FormatStation(double dMetres) const;
    /// Signed, "%.*f".
    StringC FormatDistance(double dMetres) const;
    /// "Meter (m)", "Int Ft (fi)" or "US Ft (ft)".
    const StringC& GetUnitName() const { return m_strUnitName; }
    double GetFactor() const { return m_dFactor; }

private:
    int m_nNotation;
    std::uint8_t m_nDecimals;
    double m_dFactor = 1.0;
    StringC m_strUnitName;
};

/// What a length in unit nFrom is multiplied by to give it in unit nTo. The foot factors are the rounded ones that
/// files of this kind have always used: 3.280839895 and 3.28083333333 feet per metre. 0 for an unknown unit.
double GetConversionFactor(int nFrom, int nTo);

/// A Modified Julian Date (days since 17 November 1858, 00:00) as calendar date and time of day.
void MjdToDateTime(double dMjd, int& nYear, int& nMonth, int& nDay, int& nHour, int& nMinute, int& nSecond,
                   double& dFraction);
/// "dd.mm.yy", the year in full up to 2000 and less 2000 after it.
StringC FormatDate(double dMjd);
/// "hh:mm:ss", the seconds cut.
StringC FormatTime(double dMjd);

} // namespace QSDT
