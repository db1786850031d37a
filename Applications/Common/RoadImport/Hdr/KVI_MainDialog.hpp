/*
 * Declares the form on which the surveyor picks format, files and job. The format and job type
 * handlers work on the same model that GetJobLine reads, so the job line in force follows the
 * model and is not stored separately.
 */
#pragma once

#include "Jobs/QAF_FileChooser.hpp"
#include "Jobs/QAF_JobComboLine.hpp"
#include "KVI_ImporterModel.hpp"

namespace KVI {

/// Which files of which format go into which job. The format and the kind of job reach the model at once.
class MainDialogC : public GUI::DialogC {
public:
    // Keeps only a reference, so the model must outlive the dialog.
    explicit MainDialogC(ImporterModelC& oModel) : m_oModel(oModel) {}

    void PrepareNextImport();

protected:
    void CreateCtrls() override;
    GUI::CheckResultC CheckCtrls() override;
    void UpdateModel() override;

private:
    QAF::JobComboLineC& AddJobLine(QAF::AppSystemInfoC::JobModeT eMode, const StringC& strLabel);
    // Dereferences without a check, so both job lines must exist before the first call.
    QAF::JobComboLineC& GetJobLine() const { return m_oModel.IsRailJob() ? *m_pclJobRail : *m_pclJobRoad; }
    void OnImporterTypeChanged();
    void OnJobTypeChanged();
    void OnServiceKey();
    GUI::CheckResultC CheckFiles() const;
    bool CheckJob() const;

    ImporterModelC& m_oModel;
    GUI::ComboLineCtrlC* m_pclImporterType = nullptr;
    QAF::FileChooserLineC* m_pclFile = nullptr;
    QAF::FileChooserLineC* m_pclFileVt = nullptr;
    QAF::FileChooserLineC* m_pclFileSection = nullptr;
    GUI::ComboLineCtrlC* m_pclJobType = nullptr;
    QAF::JobComboLineC* m_pclJobRoad = nullptr;
    QAF::JobComboLineC* m_pclJobRail = nullptr;
    int m_nServiceKeyPresses = 0;
};

} // namespace KVI
