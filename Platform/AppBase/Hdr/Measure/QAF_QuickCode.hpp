#pragma once

#include "ODM_Code.hpp"

#include <utility>
#include <vector>

namespace QAF {

class SurveyModelC;

/// A code of the measurement job that a quick code chose, as the survey model holds it until it is acted on.
struct QuickCodeC {
    /// What choosing the code asks for. A point or line code is given to the next point, which is then measured. A
    /// free code is recorded at once, by itself (`CMD_RECORD_FREE_CODE`), or given to the next point stored through the
    /// survey model and recorded with its time stamp (`CMD_FREE_CODE_WITH_POINT`).
    enum KindT { QK_PointCode = 2, QK_LineCode = 3, QK_FreeCode = 4, QK_FreeCodeWithPoint = 5 };

    ODM::DbCodeC oCode{};
    KindT eKind = QK_PointCode;

    bool operator==(const QuickCodeC&) const = default;
};

/// Turns the characters typed on a survey page into a code of the measurement job.
///
/// The job keeps no quick code beside a code, so a code's quick code is the start of its own name: typing, without
/// regard to case, narrows the job's codes to those whose names begin with what has been typed, and a quick code is
/// complete as soon as one code is left. A code whose whole name begins a longer one (T beside TR) is completed by a
/// space after its name. Where a point, line and free code share a name, the point code wins, then the line code.
class QuickCodeProcessorC {
public:
    explicit QuickCodeProcessorC(SurveyModelC& oModel);

    /// Reads the job's codes afresh and forgets what has been typed, as each showing of the page does.
    void Activate();
    /// Activated on an open measurement job that has at least one code.
    bool IsReady() const;

    /// One typed character. True when it completes a quick code: the model then holds it, and a point or line code
    /// has become its thematic code. bGoOn is set false when the character was taken as part of a quick code, and
    /// left as it is when it begins none, so that the page may use it.
    bool OnKey(const StringC& strCharacter, bool& bGoOn);
    /// Forgets what has been typed, and clears the model's quick code.
    void Reset();
    /// What a free code that is chosen asks for: at first `QK_FreeCode`. A page whose points are stored through the
    /// survey model may ask for `QK_FreeCodeWithPoint`.
    void SetFreeCodeKind(QuickCodeC::KindT eKind) { m_eFreeCodeKind = eKind; }

    /// What has been typed of a quick code not yet complete.
    const StringC& GetTyped() const { return m_strTyped; }

private:
    std::vector<const ODM::DbCodeC*> Match(const StringC& strTyped) const;
    void Complete(const ODM::DbCodeC& oCode);

    SurveyModelC& m_oModel;
    std::vector<ODM::DbCodeC> m_aoCodes;
    StringC m_strTyped;
    QuickCodeC::KindT m_eFreeCodeKind = QuickCodeC::QK_FreeCode;
    bool m_bActive = false;
};

/// The platform's commands that record a free code, run by id like any other. Each takes the name that was put into
/// `FreeCodeContextC` for it, and fails when there is none.
enum FreeCodeCommandT {
    CMD_RECORD_FREE_CODE = 38,     ///< a free-code record of the measurement job, stamped now
    CMD_FREE_CODE_WITH_POINT = 39, ///< the survey model's free code, recorded beside its next point
};

/// What the free-code commands act on. A command takes what it was given and leaves nothing behind.
class FreeCodeContextC {
public:
    static FreeCodeContextC& Instance();

    /// For `CMD_RECORD_FREE_CODE`.
    void SetFreeCode(const StringC& strName) { m_strRecordNow = strName; }
    /// For `CMD_FREE_CODE_WITH_POINT`: the model must outlive the command.
    void SetPointFreeCode(SurveyModelC& oModel, const StringC& strName)
    {
        m_poModel = &oModel;
        m_strWithPoint = strName;
    }

    StringC TakeFreeCode() { return std::exchange(m_strRecordNow, {}); }
    StringC TakePointFreeCode(SurveyModelC*& poModel)
    {
        poModel = std::exchange(m_poModel, nullptr);
        return std::exchange(m_strWithPoint, {});
    }

private:
    StringC m_strRecordNow;
    StringC m_strWithPoint;
    SurveyModelC* m_poModel = nullptr;
};

/// Acts on a free code that a quick code chose, as a survey page does: the code's name into the context, then the
/// command of its kind. False for a kind that is no free code's, and when the command failed.
bool RunFreeCodeCommand(SurveyModelC& oModel, const QuickCodeC& oQuickCode);

} // namespace QAF
