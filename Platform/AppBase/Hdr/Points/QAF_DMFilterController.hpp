#pragma once

#include "GUI_Controller.hpp"
#include "Points/QAF_DMPointFilterSetting.hpp"

namespace QAF {

/// Edits a point filter, which must outlive it and changes only on OK.
class DMFilterControllerC : public GUI::ControllerC {
public:
    /// With a job, the centre point of a radius filter must be in it.
    explicit DMFilterControllerC(DMPointFilterSettingC& oSetting, const ODM::DbDatabaseC& oJob = {});
};

} // namespace QAF
