#pragma once

#include <iomanip>
#include <sstream>
#include <string>

namespace QPX {

/// A 16-character word: index, three information characters, unit code, then the value padded with filler zeros.
inline std::string Word(int nIndex, const std::string& strValue, char cUnit = '0', std::size_t ulWidth = 16)
{
    const std::string strSign = strValue.front() == '-' || strValue.front() == '+' ? "" : "+";
    std::string strDigits = strSign + strValue;
    const std::size_t ulRoom = ulWidth - 7;
    if (strDigits.size() < ulRoom)
        strDigits.insert(1, ulRoom - strDigits.size(), '0');
    std::ostringstream oWord;
    oWord << std::setw(2) << std::setfill('0') << nIndex << "000" << cUnit << strDigits << ' ';
    return oWord.str();
}

inline std::string Record(long lChainage, long lX, long lY, const std::string& strKind, long lValue = 0,
                          char cUnit = '0')
{
    return Word(11, std::to_string(lChainage), cUnit) + Word(71, strKind, cUnit) +
           Word(72, std::to_string(lValue), cUnit) + Word(73, "0", cUnit) + Word(81, std::to_string(lX), cUnit) +
           Word(82, std::to_string(lY), cUnit) + "\r\n";
}

inline const std::string ALIGNMENT_HEADER = Word(41, "SOUTH") + Word(42, "HZALIGNM") + Word(43, "STACOORD") + "\n";

/// From chainage 100: north from (0, 0) to (0, 100), then clockwise with radius 50 to (50, 150); in millimetres.
inline const std::string LINE_AND_ARC = ALIGNMENT_HEADER + Record(100000, 0, 0, "STRAIGHT") +
                                        Record(200000, 0, 100000, "CURVE", 50000) +
                                        Record(278540, 50000, 150000, "EOP");

/// A crest from 100 at H 10 to 200 at H 9.5, K −2000.
inline const std::string CREST = Word(41, "P") + Word(42, "VALIGNM") + Word(43, "STACOORD") + "\n" +
                                 Word(11, "100000") + Word(83, "10000") + Word(71, "PARABOLA") + Word(72, "-2000000") +
                                 "\n" + Word(11, "200000") + Word(83, "9500") + Word(71, "EOP") + "\n";

} // namespace QPX
