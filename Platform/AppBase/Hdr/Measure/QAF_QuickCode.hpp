#pragma once

#include "ODM_Code.hpp"

#include <vector>

namespace QAF {

class SurveyModelC;

/// A code of the measurement job that a quick code chose, as the survey model holds it until it is acted on.
struct QuickCodeC {
    /// What choosing the code asks for. A point or line code is given to the next point, which is then measured; a
    /// free code is recorded by itself.
    enum KindT { QK_PointCode = 2, QK_LineCode = 3, QK_FreeCode = 4 };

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

    /// What has been typed of a quick code not yet complete.
    const StringC& GetTyped() const { return m_strTyped; }

private:
    std::vector<const ODM::DbCodeC*> Match(const StringC& strTyped) const;
    void Complete(const ODM::DbCodeC& oCode);

    SurveyModelC& m_oModel;
    std::vector<ODM::DbCodeC> m_aoCodes;
    StringC m_strTyped;
    bool m_bActive = false;
};

} // namespace QAF
