#pragma once

#include "GUI_Tabs.hpp"
#include "Measure/QAF_CodePage.hpp"
#include "THP_Measurement.hpp"

namespace THP {

/// The hidden point, and the measurement that would have reached it.
class HptResultPageDialogC : public GUI::DialogC {
public:
    explicit HptResultPageDialogC(THPModelC& oModel) : m_oModel(oModel) {}

protected:
    void UpdateFromModel() override;

private:
    THPModelC& m_oModel;
};

/// Shows the hidden point and stores it, with its code and its record, all or nothing.
///
/// After storing it closes with `EC_KEY_CONT` to finish, or with `EC_Next` for another hidden point.
class HptResultControllerC : public GUI::TabbedControllerC, private THPMeasurementC {
public:
    explicit HptResultControllerC(THPModelC& oModel);

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

    bool CanStore() override;
    bool Store() override;
    void ReportAveraging() override;

private:
    void StoreCodeAndPoint(int nExitCode);
    void WriteRecord() const;
    void SetPageKeys();
    void ShowAverage();

    HptResultPageDialogC* m_poResultPage;
    QAF::CodeControllerConfigC m_oCodeControllerConfig;
    /// Set while the average of the point just stored is on show.
    std::optional<int> m_oExitAfterAverage;
};

} // namespace THP
