#pragma once

#include "GUI_Controller.hpp"

#include <cstdint>
#include <optional>

namespace KVX {

/// Saves the definition in hand under a name. It closes with OK only once the task is in the job.
class SaveTaskControllerC : public GUI::ControllerC {
public:
    /// Editing rewrites the current task; otherwise the task is a new one, or replaces its namesake.
    explicit SaveTaskControllerC(bool bEdit);

    void OnF1Pressed() override;

private:
    /// The task to write over, 0 for a new one; nothing if the name cannot be used.
    std::optional<std::uint32_t> CheckTaskName() const;
    bool StoreTask(std::uint32_t ulTaskId) const;

    bool m_bEdit;
    StringC m_strName;
    StringC m_strDescription1;
    StringC m_strDescription2;
    StringC m_strCreator;
};

} // namespace KVX
