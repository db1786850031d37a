#pragma once

#include "CNV_ProgressDialog.hpp"
#include "LandXmlToKbz_Converter.hpp"

namespace KVI {

/// Shows one phase of an import. Reading and converting can be cancelled; writing the job cannot.
class ProgressDialogC : public CNV::ProgressDialogC, public LandXmlToKbz::ConverterI::ProgressI {
public:
    explicit ProgressDialogC(CNV::StatusE ePhase);

    void SetStatus(CNV::StatusE eStatus) override;

    /// What the job's converter announces: it then reads and stores that many things.
    void SetStepCount(int nCount) { m_nEvents = 2 * nCount; }
    void Start(LandXmlToKbz::ConverterI::KindE /*eKind*/) override { m_nDone = 0; }
    void Step(LandXmlToKbz::ConverterI::EventE eEvent, int nValue) override;

private:
    int m_nEvents = 0;
    int m_nDone = 0;
};

} // namespace KVI
