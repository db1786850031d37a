#pragma once

#include "QPX_Reference.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace QPX {

/// What went wrong while reading a QSR file; each value is the number of its message.
enum QsrErrorE {
    QSR_OK = 0,
    QSR_Geometry = 8131,   ///< the elements do not make segments
    QSR_Unreadable = 8133, ///< the file cannot be read
    QSR_Header = 8134,     ///< the first line is not the expected header
    QSR_Record = 8135,     ///< a record lacks a word, or has a bad value or unit code
    QSR_Range = 8136       ///< a record's position or height lies beyond a job's range
};

/// The lines of a QSR file and the words within them. A line ends at CR, LF or CR LF; byte 26 is dropped. Words are
/// 16 characters wide, or 24 behind a leading `*`, and are found only at their starts: two index digits, three
/// characters of information, a unit code, then the value up to the next blank or the line's end.
class QpxQsrRoadFileC {
public:
    /// Reads the whole file; false if it cannot be read.
    bool Open(const StringC& strPath);
    /// Takes the bytes of a file as if it had been opened under that path.
    void Take(std::string strBytes, const StringC& strPath);
    const StringC& GetPath() const { return m_strPath; }
    /// The file name without its folder.
    StringC GetFileName() const;
    /// The next line without its end; none at the end of the file.
    std::optional<std::string> ReadLine();

    /// The word of that index: its start in the line, if both index digits lie inside the line.
    static std::optional<std::size_t> FindWord(std::string_view strLine, int nIndex);
    /// The sign and the characters after it, up to the next blank.
    static std::optional<std::string> GetWordValue(std::string_view strLine, int nIndex);
    /// The value without its leading `+` and `0` characters.
    static std::optional<std::string> GetWordText(std::string_view strLine, int nIndex);
    /// The value as a signed whole number; none if it is not one or does not fit 64 bits.
    static std::optional<std::int64_t> GetWordLong(std::string_view strLine, int nIndex);
    /// The value over the divisor of the line's unit code; none if there is no valid unit code.
    static std::optional<double> GetWordDouble(std::string_view strLine, int nIndex);
    /// The unit code of the first of the words 81, 82, 83, 35 and 36 that the line holds, else '.'.
    static char GetUnitCode(std::string_view strLine);
    /// The divisor and the factor to metres of a unit code; none for an invalid one.
    static std::optional<std::pair<double, double>> GetUnitScale(char cUnitCode);

private:
    StringC m_strPath;
    std::string m_strBytes;
    std::size_t m_ulNext = 0;
};

/// The outcome of a read: the error's message number and the file name that its message names.
struct QsrResultC {
    QsrErrorE eError = QSR_OK;
    StringC strArgument;

    bool IsOK() const { return eError == QSR_OK; }
};

/// A horizontal alignment: straights, arcs and clothoids between the points of its records. A positive radius turns
/// clockwise.
class QpxQsrAlignmentFileC : public QpxQsrRoadFileC {
public:
    /// Into an empty reference: its name, start chainage and segments. Segments read before a failure stay.
    QsrResultC Read(QpxReference2DC& oReference, const StringC& strPath);
    /// The same for the file already opened or taken.
    QsrResultC ReadOpened(QpxReference2DC& oReference);
};

/// A vertical profile: grades, arcs and parabolas over the chainage. A negative radius is clockwise, a crest.
class QpxQsrProfileFileC : public QpxQsrRoadFileC {
public:
    /// Into an empty vertical alignment, whose x runs from the horizontal start chainage.
    QsrResultC Read(QpxReference2DC& oProfile, const StringC& strPath, double dStartChainage);
    QsrResultC ReadOpened(QpxReference2DC& oProfile, double dStartChainage);
};

} // namespace QPX
