#pragma once

namespace QPX {

class QpxModelC;

/// One for the whole process: told of every confirmed edit of a reference, and keeps the kind of transition curve
/// that the last element list met (1 clothoid, 2 cubic parabola; 1 at first). Nothing reads the kind back yet.
class QpxDataManagerC {
public:
    enum TransitionCurveE { TC_Clothoid = 1, TC_CubicParabola = 2 };

    static QpxDataManagerC& Instance();

    QpxDataManagerC(const QpxDataManagerC&) = delete;
    QpxDataManagerC& operator=(const QpxDataManagerC&) = delete;

    /// False, after an assertion, without a model; it changes nothing.
    bool NotifyModelChanged(const QpxModelC* poModel);
    void SetTransitionCurveType(int eType) { m_eTransitionCurveType = eType; }
    int GetTransitionCurveType() const { return m_eTransitionCurveType; }

private:
    QpxDataManagerC() = default;

    int m_eTransitionCurveType = TC_Clothoid;
};

} // namespace QPX
