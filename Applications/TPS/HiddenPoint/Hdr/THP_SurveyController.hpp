#pragma once

#include "GUI_Tabs.hpp"
#include "THP_Measurement.hpp"

namespace THP {

/// Measures the reflectors one after the other, stores each as an auxiliary point, and checks it against the rod.
///
/// It closes with `EC_Next` after the last one, with `EC_StartAgain` if all three are rejected, or with `EC_Configure`.
class HptSurveyControllerC : public GUI::TabbedControllerC, private THPMeasurementC {
public:
    explicit HptSurveyControllerC(THPModelC& oModel);

protected:
    void OnEnter() override;
    bool CanClose(bool bAsked) override;
    void OnLeave(int /*nExitCode*/) override { DeactivateMeasurement(); }
    void OnPageChanged(int /*nNewIndex*/, int /*nOldIndex*/) override { SetSideKeys(); }
    void OnDialogClosed(int nId, int nExitCode) override;

    void SetMeasKeys(int nState) override;
    bool MayMeasureDistance() override;
    void OnMeasUpdate(TPI::MeasHandleT nHandle) override;
    bool CanStore() override;
    bool Store() override;
    void OnTargetPointMeasFinished(MeasStatusT eStatus) override;

private:
    enum VerdictT { VERDICT_Accept, VERDICT_MeasureAgain, VERDICT_StartAgain };

    void SetSideKeys();
    void AskForReflector(int nUpdatesToPrompt);
    void StoreHeldDistance();
    VerdictT JudgeReflector() const;
    void GoOnToNextReflector();

    /// The prompt waits so that it does not push aside the news that a point was stored, or, at the start, what the
    /// application said on opening.
    int m_nUpdatesToPrompt = 0;
};

} // namespace THP
