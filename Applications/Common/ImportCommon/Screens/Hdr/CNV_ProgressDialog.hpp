#pragma once

#include "CNV_Progress.hpp"
#include "GUI_Message.hpp"

namespace CNV {

/// The progress dialog that a reader drives, with Cancel unless the caller leaves it out. What each phase is called
/// is the application's own.
class ProgressDialogC : public GUI::ProgressDialogC, public ProgressI {
public:
    using GUI::ProgressDialogC::ProgressDialogC;

    void SetProgress(float fPercent) override { SetPercent(static_cast<int>(fPercent)); }
    bool IsCancelled() override { return WasCancelled(); }
};

} // namespace CNV
