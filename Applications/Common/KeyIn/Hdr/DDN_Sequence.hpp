#pragma once

#include "DDN_Model.hpp"
#include "DDN_Texts.hpp"
#include "UTL_Text.hpp"

#include <functional>
#include <string>

namespace DDN {

/// The outcome of reading a point sequence.
enum SequenceResultT {
    SEQ_Ok = 0,
    SEQ_Empty = 1,
    SEQ_PointNotFound = 2,
    SEQ_Syntax = 3,
    SEQ_TooShort = 4,
    SEQ_BadRun = 5,
    SEQ_SegmentRefused = 6
};

/// What went wrong, for the surveyor: a text with its parameter, if any.
struct SequenceMessageC {
    UTL::TextC oText;
    StringC strParameter;
    int nNumber = MSG_Sequence;
};

/// A typed sequence of point ids, read into a polyline of the job's points. "." joins two points by a straight, "("
/// opens the middle point of an arc through it to the next point, closed by ")", and "-" runs through every plain
/// number between two: 5-8 is 5.6.7.8, 8-5 the same backwards. Ids that hold one of these characters cannot be used.
///
/// When a line is extended, the sequence begins at the start point: ".4", "4" and "(4)5" all go on from there, and
/// "4(5)6" runs straight to 4 and then as an arc through 5 to 6.
class PointSequenceC {
public:
    /// The job's point of an id, or null.
    using LookupT = std::function<ODM::PointRefC(const StringC&)>;

    explicit PointSequenceC(LookupT fnLookup) : m_fnLookup(std::move(fnLookup)) {}

    /// Reads the text afresh. The polyline keeps the segments read before a failure. May throw `ODM::DbErrorC`.
    SequenceResultT Parse(const StringC& strText, const ODM::PointRefC& oStart = {}, const StringC& strStartId = {});

    const GMP::Polyline2DC& GetPolyline() const { return m_oPolyline; }
    const SequenceMessageC& GetMessage() const { return m_oMessage; }
    /// The point at the end of the polyline.
    const ODM::PointRefC& GetLastPoint() const { return m_oLast; }

private:
    enum JoinT { JOIN_Straight, JOIN_Arc, JOIN_Run, JOIN_None };

    SequenceResultT Fail(SequenceResultT eResult, const UTL::TextC& oText, const StringC& strParameter = {},
                         int nNumber = MSG_Sequence);
    SequenceResultT Find(const StringC& strId, ODM::PointRefC& oPoint);
    SequenceResultT AddStraight(const ODM::PointRefC& oFrom, const ODM::PointRefC& oTo);
    SequenceResultT AddArc(const ODM::PointRefC& oFrom, const ODM::PointRefC& oMiddle, const ODM::PointRefC& oTo);
    SequenceResultT AddRun(const StringC& strFrom, ODM::PointRefC oFrom, const StringC& strTo,
                           const ODM::PointRefC& oTo);
    SequenceResultT Refuse(int nCheck);

    /// Where the reading of a text stands: what is left of it, the last point and its id, how it joins the next,
    /// and the middle point of an arc.
    struct CursorC {
        std::string strRest;
        ODM::PointRefC oPoint;
        StringC strId;
        std::size_t ulJoin = JOIN_Straight;
        ODM::PointRefC oMiddle;
    };
    /// The first point, or the start given, and how it joins the next.
    SequenceResultT ReadStart(CursorC& oCursor, const ODM::PointRefC& oStart, const StringC& strStartId);
    /// The middle point of an arc, up to its closing bracket.
    SequenceResultT ReadMiddle(CursorC& oCursor);
    /// The next point, joined to the last.
    SequenceResultT ReadNext(CursorC& oCursor);
    SequenceResultT AddJoin(const CursorC& oCursor, const StringC& strNextId, const ODM::PointRefC& oNext);

    LookupT m_fnLookup;
    GMP::Polyline2DC m_oPolyline;
    SequenceMessageC m_oMessage;
    ODM::PointRefC m_oLast;
};

/// Every character is a digit, and a number of several digits does not begin with 0.
bool IsPlainNumber(const StringC& strId);
/// The next and the previous whole number, as text. False where there is none, as below 0.
bool IncrementId(StringC& strId);
bool DecrementId(StringC& strId);
/// Whether a run from the first number to the second counts up.
bool IsAscending(const StringC& strFrom, const StringC& strTo);

} // namespace DDN
