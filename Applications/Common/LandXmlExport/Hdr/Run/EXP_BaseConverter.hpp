#pragma once

#include "Run/EXP_BaseWriter.hpp"

namespace EXP {

/// Walks a job for one part of a file. A subclass puts the sections in order and has each record written.
class BaseConverterC : public BaseWriterC {
public:
    using BaseWriterC::BaseWriterC;
    virtual ~BaseConverterC() = default;

    /// Throws `FailureC` and `ODM::DbErrorC`.
    virtual void Convert() = 0;

protected:
    using FeaturesT = ODM::SelectionC<ODM::FeatureRefC>;

    bool Wants(DataKindT eKind) const { return GetSettings().HasDataKinds(eKind); }

    FeaturesT SelectLines() const;
    FeaturesT SelectAreas() const;
    /// Each stringline of a road or track once, however many layers hold it; of a tunnel, its axis alone.
    KSN::StringlineCollectionC SelectAlignments() const;
    bool IsTunnel() const { return m_oRun.GetJobInfo().eSubKind == ODM::DbJobC::JSK_Corvane_Tunnel; }

    /// Writes each record, with the checks before it and the progress after it.
    template <class Records, class Write>
    void ForEach(const Records& oRecords, Write fnWrite) const
    {
        for (const auto& oRecord : oRecords) {
            m_oRun.CheckContinue();
            fnWrite(oRecord);
            m_oRun.AddRecord();
        }
    }

    /// The name, "_" and a number that counts the surveys of this part of the file from 0.
    StringC NameNextSurvey(const StringC& strName);
    StringC NameNextSurvey() { return NameNextSurvey(m_oRun.GetJobInfo().strName); }

private:
    unsigned m_uiSurveyCounter = 0;
};

} // namespace EXP
