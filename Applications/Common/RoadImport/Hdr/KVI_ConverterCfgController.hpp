#pragma once

#include "GUI_Controller.hpp"

namespace KVI {

struct ImporterConfigModelC;

/// Edits the settings of the chosen format, which must have some. They reach the archive with the next import.
class ConverterCfgControllerC : public GUI::ControllerC {
public:
    explicit ConverterCfgControllerC(ImporterConfigModelC& oConfig);

    void OnF1Pressed() override;

private:
    GUI::ComboLineCtrlC* m_pclPrefix = nullptr;
};

} // namespace KVI
