#pragma once

#include "GUI_Dialog.hpp"
#include "ODM_Application.hpp"
#include "Settings/QAF_AppConfigModel.hpp"

namespace QAF {

/// The last page of a configuration, titled `TT_LOG_TOK`: whether the application writes a log file, and which.
class AppConfigLogPageC : public GUI::DialogC {
public:
    explicit AppConfigLogPageC(AppConfigModelC* poModel);

protected:
    void CreateCtrls() override;
    void UpdateFromModel() override;
    void UpdateModel() override;

private:
    void ShowDependentLines();

    GUI::CheckBoxCtrlC* m_poSwitch = nullptr;
    GUI::ComboLineCtrlC* m_poFile = nullptr;
    GUI::ComboLineCtrlC* m_poFormat = nullptr;
};

/// For a measuring screen that is left. Notes the model's items on the application record, in the table "ConfigLog".
/// If the log is on, it also appends the record's points that it has not logged yet to the log file, which lies in the
/// Log folder of the job's device. A failure is shown. A null or deleted record does nothing.
///
/// A format file is a `*.frt` in the Convert folder of the default device. Its text is written for each point, with
/// {id}, {east}, {north}, {height}, {code}, {date} and {time} replaced.
bool LogConfiguration(const AppConfigModelC& oModel, const ODM::ApplicationRefC& oRecord);

} // namespace QAF
