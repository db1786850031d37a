#pragma once

#include "GUI_Tabs.hpp"

namespace KVX {

/// The frame of the measuring screen.
class RoadTabbedDialogC : public GUI::TabbedDialogC {
public:
    /// On the dialog's subject: the surveyor has pressed the trigger, which measures or else stores.
    static constexpr int EV_Trigger = 0;

    void NextPage();
    /// With a total station this first times the computation.
    void PreviousPage();

    void OnF5Pressed() override { PreviousPage(); }
    void OnF6Pressed() override { NextPage(); }

protected:
    bool OnKey(const GUI::InputC& oInput) override;
};

/// Computes for a hundred positions around the current one and shows how long that took. The measured position and
/// its values are the same afterwards.
void RunTimingSelfTest();

} // namespace KVX
