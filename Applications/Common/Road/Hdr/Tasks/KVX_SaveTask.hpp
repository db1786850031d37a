#pragma once

#include "GUI_Controller.hpp"

#include <cstdint>
#include <optional>

namespace KVX {

/// Saves the definition in hand under a name. It closes with OK only once the task is in the job.
class SaveTaskControllerC : public GUI::ControllerC {
public:
    /// Without a task, the definition in hand becomes a new task or replaces its namesake. With one, that task is
    /// renamed or described anew: it is loaded only as the edit is stored, so that back leaves the definition alone.
    explicit SaveTaskControllerC(std::uint32_t ulEditedTask = 0);

    void OnF1Pressed() override;

private:
    /// The task to write over, 0 for a new one; nothing if the name cannot be used.
    std::optional<std::uint32_t> CheckTaskName() const;
    bool LoadEditedTask() const;
    bool StoreTask(std::uint32_t ulTaskId) const;

    std::uint32_t m_ulEditedTask;
    StringC m_strName;
    StringC m_strDescription1;
    StringC m_strDescription2;
    StringC m_strCreator;
};

} // namespace KVX
