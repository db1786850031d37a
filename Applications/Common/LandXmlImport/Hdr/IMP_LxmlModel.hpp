#pragma once

#include "ODM_Database.hpp"

namespace IMP {

/// What the import remembers.
struct LxmlConfigModelC {
    CPI::DeviceT eFromDevice = CPI::Sensor()->GetDefaultDevice();
    bool bImportPoints = false;
    bool bImportAlignments = false;
    bool bImportSurfaces = false;
    ODM::DbJobC::SubKindT eAlignmentKind = ODM::DbJobC::JSK_Corvane_Road;
    CPI::DeviceT eToDevice = CPI::MD_Local;

    void LoadCfgSetData();
    bool StoreCfgSetData() const;
};

/// All that the surveyor has chosen for one run.
struct LxmlModelC : LxmlConfigModelC {
    StringC strFilePath;
    ODM::DbDatabaseInfoC oPointJob;
    ODM::DbDatabaseInfoC oAlignmentJob;
    StringC strNewJobName;
};

} // namespace IMP
