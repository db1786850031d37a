#pragma once

#include "Jobs/QAF_FileLine.hpp"
#include "Points/QAF_DMPointFilterSetting.hpp"
#include "SAE_ConfigModel.hpp"

namespace SAE {

/// What is exported, and where to.
struct ExportModelC {
    ConfigModelC oConfig;
    ODM::DbDatabaseInfoC oJob;
    StringC strFileName;

    // These are remembered.
    CPI::DeviceT eDevice = CPI::MD_Local;
    QAF::ExportFolderT eDirectory = QAF::EF_Data;
    QAF::DMPointFilterSettingC oFilter;

    void LoadSettings();
    bool StoreSettings() const;

    /// The folder need not exist yet.
    StringC GetOutputPath() const;
};

} // namespace SAE
