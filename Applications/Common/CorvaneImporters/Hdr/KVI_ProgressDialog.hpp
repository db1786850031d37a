#pragma once

#include "CNV_Progress.hpp"
#include "GUI_Message.hpp"
#include "LandXmlToKbz_Converter.hpp"

namespace KVI {

/// Shows one phase of an import. Reading and converting can be cancelled; writing the job cannot.
class ProgressDialogC : public GUI::ProgressDialogC, public CNV::ProgressI, public LandXmlToKbz::ConverterI::ProgressI {
public:
    explicit ProgressDialogC(CNV::StatusE ePhase);

    void SetProgress(float fPercent) override { SetPercent(static_cast<int>(fPercent)); }
    void SetStatus(CNV::StatusE eStatus) override;
    bool IsCancelled() override { return WasCancelled(); }

    /// What the job's converter announces: it then reads and stores that many things.
    void SetStepCount(int nCount) { m_nEvents = 2 * nCount; }
    void Start(LandXmlToKbz::ConverterI::KindE /*eKind*/) override { m_nDone = 0; }
    void Step(LandXmlToKbz::ConverterI::EventE eEvent, int nValue) override;

private:
    int m_nEvents = 0;
    int m_nDone = 0;
};

} // namespace KVI
