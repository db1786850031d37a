#pragma once

#include "Points/QAF_DMPointFilterSetting.hpp"
#include "SAE_ConfigModel.hpp"

namespace SAE {

enum DirectoryT : int { E2DD_Data, E2DD_Root, E2DD_Job };

/// What is exported, and where to.
struct ExportModelC {
    ConfigModelC oConfig;
    ODM::DbDatabaseInfoC oJob;
    StringC strFileName;

    // These are remembered.
    CPI::DeviceT eDevice = CPI::MD_Local;
    DirectoryT eDirectory = E2DD_Data;
    QAF::DMPointFilterSettingC oFilter;

    void LoadSettings();
    bool StoreSettings() const;

    /// The folder need not exist yet.
    StringC GetOutputPath() const;
};

} // namespace SAE
