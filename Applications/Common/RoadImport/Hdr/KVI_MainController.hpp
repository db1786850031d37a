#pragma once

#include "GUI_Application.hpp"
#include "KVI_ImporterModel.hpp"

namespace KVI {

/// The importer's hub: it chooses files and job, runs an import, and is back when that has ended.
class MainControllerC : public GUI::ControllerC {
public:
    MainControllerC();

protected:
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void OnContinue();

    ImporterModelC m_oModel;
};

class ImportersApplicationC : public GUI::SingleControllerAppC {
public:
    ImportersApplicationC() : SingleControllerAppC(std::make_unique<MainControllerC>()) {}
};

} // namespace KVI
