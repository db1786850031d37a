#pragma once

#include "KVE_StartPoint.hpp"

namespace KVE {

/// Where the horizontal alignment begins: its start chainage and start point. A moved start takes the elements
/// along, or only the start of the first element, as the surveyor chooses; a changed chainage shifts the profile so
/// that it keeps its chainages. A failed move changes nothing.
class HzStartPointControllerC : public StartPointControllerC {
public:
    explicit HzStartPointControllerC(KVEditorModelC& oModel) : StartPointControllerC(oModel) {}

protected:
    void OnActivate() override;
    bool Apply() override;
    void RestoreSaved() override;
    bool TakePosition(const GMP::Point3DC& oPosition) override;

private:
    void Show();

    GUI::ComboLineCtrlC* m_poNorth = nullptr;
    GUI::ComboLineCtrlC* m_poEast = nullptr;
    GMP::Point3DC m_oSavedStart;
};

} // namespace KVE
