/*
 * Turns a typed sequence of point IDs, such as 1.2(3)4-9, into the segments of m_oPolyline. Parse
 * resets the results, ReadStart settles the first point and join, and ReadNext then takes one ID
 * per turn, while a CursorC carries the unread text, the point reached and the pending join. Each
 * join ends in AddStraight or AddArc, which check the points through CheckPoints, add the segment
 * and move m_oLast. The first failure stops the parse, with its text in m_oMessage and the
 * segments added so far still in m_oPolyline.
 */
#include "DDN_Sequence.hpp"

#include "DDN_Store.hpp"
#include "DDN_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"

#include <string>

namespace DDN {
namespace {

// The place of a character here is the kind of join, compared with the JOIN_ values: '.' is 0, '('
// is 1 and '-' is 2. Reordering the string without those values would swap the joins.
constexpr std::string_view SEPARATORS = ".(-";

/// The first separator of the text: its place and which one, or npos.
std::pair<std::size_t, std::size_t> FindSeparator(const std::string& strText)
{
    const std::size_t ulAt = strText.find_first_of(SEPARATORS);
    return {ulAt, ulAt == std::string::npos ? std::string::npos : SEPARATORS.find(strText[ulAt])};
}

} // namespace

SequenceResultT PointSequenceC::Fail(SequenceResultT eResult, const UTL::TextC& oText, const StringC& strParameter,
                                     int nNumber)
{
    m_oMessage = {oText, strParameter, nNumber};
    return eResult;
}

SequenceResultT PointSequenceC::Find(const StringC& strId, ODM::PointRefC& oPoint)
{
    // Assigned before the test, so oPoint is empty after a failure, whatever it held.
    oPoint = m_fnLookup(strId);
    return oPoint ? SEQ_Ok : Fail(SEQ_PointNotFound, M_POINT_NOT_FOUND, strId);
}

SequenceResultT PointSequenceC::Refuse(int nCheck)
{
    switch (nCheck) {
    case PCK_Good: return SEQ_Ok;
    case PCK_SamePoint: return Fail(SEQ_SegmentRefused, STO::M_SO_SAME_POINT, {}, MSG_SamePoint);
    case PCK_TooClose:
        return Fail(SEQ_SegmentRefused, STO::M_SO_POINTS_TOO_CLOSE, UTL::FormatDistance(LEAST_DISTANCE), MSG_TooClose);
    case PCK_InARow: return Fail(SEQ_SegmentRefused, STO::M_SO_NO_ARC);
    // PCK_Missing and PCK_Unusable both land here.
    default: return Fail(SEQ_SegmentRefused, M_POINT_UNUSABLE, {}, MSG_PointUnusable);
    }
}

SequenceResultT PointSequenceC::AddStraight(const ODM::PointRefC& oFrom, const ODM::PointRefC& oTo)
{
    if (const int nCheck = CheckPoints({oFrom, oTo}); nCheck != PCK_Good)
        return Refuse(nCheck);
    GMP::LineC oLine;
    if (!BuildLine(LM_TwoPoints, {.oStart = oFrom, .oEnd = oTo}, oLine))
        return Fail(SEQ_SegmentRefused, M_NOT_BUILT);
    m_oPolyline.AddSegment(oLine);
    m_oLast = oTo;
    return SEQ_Ok;
}

SequenceResultT PointSequenceC::AddArc(const ODM::PointRefC& oFrom, const ODM::PointRefC& oMiddle,
                                       const ODM::PointRefC& oTo)
{
    // The three points are checked together, so an arc back to its own start, as in 2(3)2, is
    // refused as PCK_SamePoint.
    if (const int nCheck = CheckPoints({oFrom, oMiddle, oTo}); nCheck != PCK_Good)
        return Refuse(nCheck);
    GMP::CircularArcC oArc;
    if (!BuildArc(AM_ThreePoints, {.oStart = oFrom, .oEnd = oTo, .oSecond = oMiddle}, oArc))
        return Fail(SEQ_SegmentRefused, M_NOT_BUILT);
    m_oPolyline.AddSegment(oArc);
    m_oLast = oTo;
    return SEQ_Ok;
}

// Walks from strFrom to strTo one ID at a time: 5-8 adds straights from 5 to 6, 6 to 7 and 7 to 8.
// Each ID between must exist in the job, or the run stops there and keeps its earlier segments.
SequenceResultT PointSequenceC::AddRun(const StringC& strFrom, ODM::PointRefC oFrom, const StringC& strTo,
                                       const ODM::PointRefC& oTo)
{
    // The loop ends on equal strings, so leading zeros must be refused: counting up from 5 reaches
    // 8 but never 08.
    if (!IsPlainNumber(strFrom) || !IsPlainNumber(strTo))
        return Fail(SEQ_BadRun, M_RUN_NOT_NUMBERS);
    // Without this, 5-5 would skip the loop and pass as a success that added nothing.
    if (strFrom == strTo)
        return Fail(SEQ_BadRun, M_RUN_ONE_POINT);
    const bool bUp = IsAscending(strFrom, strTo);
    for (StringC strId = strFrom; strId != strTo;) {
        if (!(bUp ? IncrementId(strId) : DecrementId(strId)))
            return Fail(SEQ_BadRun, M_RUN_NOT_NUMBERS);
        // The end point is already known, so only the IDs between are looked up.
        ODM::PointRefC oNext = oTo;
        if (strId != strTo)
            if (const SequenceResultT eResult = Find(strId, oNext); eResult != SEQ_Ok)
                return eResult;
        if (const SequenceResultT eResult = AddStraight(oFrom, oNext); eResult != SEQ_Ok)
            return eResult;
        oFrom = oNext;
    }
    return SEQ_Ok;
}

// If oStart is set, the sequence continues from it, and strStartId is the ID from which a leading
// run counts. If it is empty, the text must name its own first point.
SequenceResultT PointSequenceC::Parse(const StringC& strText, const ODM::PointRefC& oStart, const StringC& strStartId)
{
    m_oPolyline.SetEmpty();
    m_oLast = oStart;
    m_oMessage = {};
    CursorC oCursor;
    oCursor.strRest = strText.Utf8();
    if (oCursor.strRest.empty())
        return Fail(SEQ_Empty, M_SEQUENCE_EMPTY);
    if (const SequenceResultT eResult = ReadStart(oCursor, oStart, strStartId); eResult != SEQ_Ok)
        return eResult;
    // ReadNext either shortens the text or fails, so the loop ends.
    while (!oCursor.strRest.empty())
        if (const SequenceResultT eResult = ReadNext(oCursor); eResult != SEQ_Ok)
            return eResult;
    return SEQ_Ok;
}

SequenceResultT PointSequenceC::ReadStart(CursorC& oCursor, const ODM::PointRefC& oStart, const StringC& strStartId)
{
    std::string& strRest = oCursor.strRest;
    if (oStart) {
        oCursor.oPoint = oStart;
        oCursor.strId = strStartId;
        // A leading separator chooses the join from oStart: .5 is a straight, (3)4 an arc and -9 a
        // run. Without one, ulJoin keeps the value CursorC gave it.
        if (SEPARATORS.find(strRest.front()) != std::string_view::npos) {
            oCursor.ulJoin = SEPARATORS.find(strRest.front());
            strRest.erase(0, 1);
        }
        // A separator alone adds nothing, and must not pass for an extension.
        if (strRest.empty())
            return Fail(SEQ_TooShort, M_SEQUENCE_SHORT);
    } else {
        const auto [ulAt, ulKind] = FindSeparator(strRest);
        if (ulAt == std::string::npos || ulAt == 0)
            return Fail(SEQ_TooShort, M_SEQUENCE_SHORT);
        oCursor.strId = strRest.substr(0, ulAt);
        // FindSeparator does not look for ')', so a stray one would otherwise become part of an
        // ID.
        if (oCursor.strId.Contains(")"))
            return Fail(SEQ_Syntax, M_SEQUENCE_SYNTAX);
        if (const SequenceResultT eResult = Find(oCursor.strId, oCursor.oPoint); eResult != SEQ_Ok)
            return eResult;
        strRest.erase(0, ulAt + 1);
        if (strRest.empty())
            return Fail(SEQ_TooShort, M_SEQUENCE_SHORT);
        oCursor.ulJoin = ulKind;
    }
    return oCursor.ulJoin == JOIN_Arc ? ReadMiddle(oCursor) : SEQ_Ok;
}

// Runs once '(' has been removed: for 2(3)4 the rest is 3)4, which sets oMiddle to point 3 and
// leaves 4 for ReadNext.
SequenceResultT PointSequenceC::ReadMiddle(CursorC& oCursor)
{
    std::string& strRest = oCursor.strRest;
    const std::size_t ulClose = strRest.find(')');
    if (ulClose == std::string::npos || ulClose == 0)
        return Fail(SEQ_Syntax, M_SEQUENCE_SYNTAX);
    if (const SequenceResultT eResult = Find(strRest.substr(0, ulClose), oCursor.oMiddle); eResult != SEQ_Ok)
        return eResult;
    strRest.erase(0, ulClose + 1);
    return strRest.empty() ? Fail(SEQ_TooShort, M_SEQUENCE_SHORT) : SEQ_Ok;
}

SequenceResultT PointSequenceC::ReadNext(CursorC& oCursor)
{
    std::string& strRest = oCursor.strRest;
    const auto [ulAt, ulKind] = FindSeparator(strRest);
    StringC strNextId;
    if (ulAt == std::string::npos) {
        strNextId = strRest;
        strRest.clear();
    } else if (ulAt == 0) {
        return Fail(SEQ_Syntax, M_SEQUENCE_SYNTAX);
    } else {
        strNextId = strRest.substr(0, ulAt);
        strRest.erase(0, ulAt + 1);
        if (strRest.empty())
            return Fail(SEQ_Syntax, M_SEQUENCE_SYNTAX);
    }
    if (strNextId.Contains(")"))
        return Fail(SEQ_Syntax, M_SEQUENCE_SYNTAX);
    ODM::PointRefC oNext;
    if (const SequenceResultT eResult = Find(strNextId, oNext); eResult != SEQ_Ok)
        return eResult;
    // Must come before the cursor moves on, because the join still needs the previous point, ID
    // and kind.
    if (const SequenceResultT eResult = AddJoin(oCursor, strNextId, oNext); eResult != SEQ_Ok)
        return eResult;
    oCursor.oPoint = oNext;
    oCursor.strId = strNextId;
    // At the end of the text ulKind is npos, but then strRest is empty and Parse reads no further.
    oCursor.ulJoin = ulKind;
    return oCursor.ulJoin == JOIN_Arc ? ReadMiddle(oCursor) : SEQ_Ok;
}

SequenceResultT PointSequenceC::AddJoin(const CursorC& oCursor, const StringC& strNextId, const ODM::PointRefC& oNext)
{
    if (oCursor.ulJoin == JOIN_Straight)
        return AddStraight(oCursor.oPoint, oNext);
    if (oCursor.ulJoin == JOIN_Arc)
        return AddArc(oCursor.oPoint, oCursor.oMiddle, oNext);
    return AddRun(oCursor.strId, oCursor.oPoint, strNextId, oNext);
}

// Gives each number a single spelling: 0 and 70 pass, 07 does not.
bool IsPlainNumber(const StringC& strId)
{
    const std::string& strDigits = strId.Utf8();
    return !strDigits.empty() && std::ranges::all_of(strDigits, [](char c) { return c >= '0' && c <= '9'; }) &&
           (strDigits.size() == 1 || strDigits.front() != '0');
}

// Works on the digits as text, so a long ID cannot overflow. Trailing nines turn to zeros and the
// digit before them goes up: 199 gives 200, while 999 gains a digit and gives 1000.
bool IncrementId(StringC& strId)
{
    if (!IsPlainNumber(strId))
        return false;
    std::string strDigits = strId.Utf8();
    auto itDigit = strDigits.rbegin();
    for (; itDigit != strDigits.rend() && *itDigit == '9'; ++itDigit)
        *itDigit = '0';
    if (itDigit == strDigits.rend())
        strDigits.insert(strDigits.begin(), '1');
    else
        ++*itDigit;
    strId = strDigits;
    return true;
}

bool DecrementId(StringC& strId)
{
    if (!IsPlainNumber(strId) || strId == "0")
        return false;
    std::string strDigits = strId.Utf8();
    auto itDigit = strDigits.rbegin();
    // Needs no end test: 0 was refused above and a plain number has no leading zero, so some digit
    // is not '0'.
    for (; *itDigit == '0'; ++itDigit)
        *itDigit = '9';
    --*itDigit;
    // 100 has become 099 by now, and the zero in front must go to keep the number plain.
    if (strDigits.size() > 1 && strDigits.front() == '0')
        strDigits.erase(strDigits.begin());
    strId = strDigits;
    return true;
}

// Both must be plain numbers. The longer one is then the larger, so 9 comes before 10, which a
// comparison as text alone would reverse.
bool IsAscending(const StringC& strFrom, const StringC& strTo)
{
    const std::string& strA = strFrom.Utf8();
    const std::string& strB = strTo.Utf8();
    return strA.size() != strB.size() ? strA.size() < strB.size() : strA <= strB;
}

} // namespace DDN
