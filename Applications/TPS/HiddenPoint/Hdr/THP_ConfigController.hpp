#pragma once

#include "Settings/QAF_DisplayMask.hpp"
#include "THP_ConfigModel.hpp"

namespace THP {

enum RodMessageT {
    MSG_R3NotBetween = 5304,
    MSG_RodIncomplete = 5305,
    MSG_RodTooShort = 5310,
    MSG_NoTolerance = 5311,
};

constexpr double MAX_LENGTH = 100.0;

/// The page for the rod. The model changes only on OK, and only to a rod that can be.
class ConfigDialogC : public GUI::DialogC {
public:
    explicit ConfigDialogC(ConfigModelC& oConfig);

    /// The next showing keeps what is typed, as after a look at the version page.
    void KeepEntriesOnce() { m_bKeepEntries = true; }

protected:
    void CreateCtrls() override;
    void UpdateFromModel() override;
    GUI::CheckResultC CheckCtrls() override;
    void UpdateModel() override;
    void OnCtrlEvent(int /*nEvent*/, int /*nCtrlId*/) override { ShowDependents(); }

private:
    SettingsC ReadRodValues() const;
    void ShowDependents();

    ConfigModelC& m_oConfig;
    QAF::DisplayMaskCtrlC* m_poDisplayMsk = nullptr;
    GUI::ComboLineCtrlC* m_poMeasTolerance = nullptr;
    GUI::ComboLineCtrlC* m_poDelAuxPt = nullptr;
    GUI::ComboLineCtrlC* m_poNoReflector = nullptr;
    GUI::ComboLineCtrlC* m_poAutoPosition = nullptr;
    GUI::ComboLineCtrlC* m_poRodLength = nullptr;
    GUI::ComboLineCtrlC* m_poDistR1R2 = nullptr;
    GUI::ComboLineCtrlC* m_poDistR1R3 = nullptr;
    bool m_bKeepEntries = false;
};

/// Closes with `EC_Next` for the version page.
class ConfigControllerC : public GUI::ControllerC {
public:
    explicit ConfigControllerC(ConfigModelC& oConfig);
};

class VersionAboutControllerC : public GUI::ControllerC {
public:
    explicit VersionAboutControllerC(const ConfigModelC& oConfig);
};

} // namespace THP
