#pragma once

#include "Config/KVX_InfoPageConfig.hpp"
#include "GUI_Dialog.hpp"

namespace KVX {

class RoadConfigModelC;

/// The Info page of the settings: the display mask, and the info lines of one method. Those are kept in the page,
/// across page changes, until the settings are confirmed.
class EditMaskDialogC : public GUI::DialogC {
public:
    EditMaskDialogC(RoadConfigModelC& oModel, InfoPageConfigC& oInfoPage);

protected:
    void UpdateFromModel() override;
    void OnClose(int nExitCode) override;

private:
    void SelectLines(const std::function<int(std::size_t nLine)>& fnGetId);

    InfoPageConfigC& m_oInfoPage;
    GUI::CheckBoxCtrlC& m_oShowMask;
    GUI::ComboLineCtrlC& m_oMask;
    std::array<GUI::ComboLineCtrlC*, InfoPageConfigC::LINE_COUNT> m_apCtrlLine{};
    bool m_bLinesFilled = false;
};

} // namespace KVX
