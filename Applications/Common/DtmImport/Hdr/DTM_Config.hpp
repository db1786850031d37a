#pragma once

#include "CNV_JobProperties.hpp"
#include "CPI_Sensor.hpp"
#include "GUI_Controller.hpp"

namespace DTM {

/// What the importer remembers.
struct ImporterConfigModelC {
    /// Any other type has no settings.
    static constexpr int TYPE_DXF = 0;

    int nImporterType = TYPE_DXF;
    CPI::DeviceT eFromDevice = CPI::MD_Local;
    CPI::DeviceT eToDevice = CPI::MD_Local;
    UTL::FileLengthUnitT eUnit = UTL::FLU_Metre;

    void LoadCfgSetData();
    bool StoreCfgSetData() const;
};

/// Edits the unit, and stores it on OK.
class ConverterCfgControllerC : public GUI::ControllerC {
public:
    explicit ConverterCfgControllerC(ImporterConfigModelC& oConfig);
};

} // namespace DTM
