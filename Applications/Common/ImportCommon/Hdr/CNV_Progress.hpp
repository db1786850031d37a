#pragma once

#include <cstdint>

namespace CNV {

enum StatusE {
    PS_Reading = 1,
    PS_Converting = 2,
    PS_ReadingAlignment = 3,
    PS_ReadingSections = 5,
    PS_LinkingVertices = 6,
    PS_WritingJob = 7,
    PS_BuildingProfile = 8
};

/// Whoever watches a long step. A cancel is no error: the step returns early, and its caller asks IsCancelled.
class ProgressI {
public:
    virtual ~ProgressI() = default;
    virtual void SetProgress(float fPercent) = 0;
    virtual void SetStatus(StatusE eStatus) = 0;
    /// Asked very often, as for every pair of lines of a DXF file: it must be cheap.
    virtual bool IsCancelled() = 0;
};

/// For steps that nobody watches. It only traces.
class ProgressC : public ProgressI {
public:
    void SetProgress(float fPercent) override;
    void SetStatus(StatusE eStatus) override;
    bool IsCancelled() override { return false; }
};

/// Turns positions into percentages, and passes on only those that lie more than a step above the last.
class ProgressCounterC {
public:
    ProgressCounterC(ProgressI& oProgress, std::uint64_t ulMaximum, float fStep = 5.0F)
        : m_oProgress(oProgress), m_ulMaximum(ulMaximum), m_fStep(fStep)
    {
    }

    /// Both give false once the surveyor has cancelled.
    bool SetPosition(std::uint64_t ulPosition);
    bool Increment() { return SetPosition(m_ulPosition + 1); }

private:
    ProgressI& m_oProgress;
    std::uint64_t m_ulMaximum;
    std::uint64_t m_ulPosition = 0;
    float m_fStep;
    float m_fReported = 0.0F;
};

} // namespace CNV
