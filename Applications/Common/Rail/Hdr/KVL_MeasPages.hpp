#pragma once

#include "Measure/KVX_GeneralMeasDialog.hpp"
#include "Measure/KVX_OffsetsMeasDialog.hpp"
#include "Measure/KVX_StakeMeasDialog.hpp"

namespace GUI {
class TabbedControllerC;
}

namespace KVL {

/// The first page of rail measuring. With entered cant it takes the cant of each rail and the height of the lower
/// one in place of the manual height; check track compares with a measured cant.
class RailGeneralMeasDialogDlgC : public KVX::GeneralMeasDialogC {
public:
    enum : int {
        LID_CantNote = LID_ManualHeight + 1,
        LID_LowerRailHeight,
        LID_LeftCant,
        LID_RightCant,
        LID_UseMeasuredCant,
        LID_MeasuredCant,
    };

    RailGeneralMeasDialogDlgC();

protected:
    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void OnConfigChanged(int nCode, int nValue) override;
    void UpdateFromModel() override;

private:
    /// The mode that the lines were made for.
    int m_nMode;
    /// The pole's own label, which a plumb pole keeps.
    StringC m_strPlumbLabel;
};

/// The offsets page of rail measuring, with the pendulum. The offsets are keyed in, or taken from a fix point of the
/// rail job together with the line of the track that it refers to; keying them in again brings back the line that
/// was selected when the page was entered.
class RailOffsetsMeasDialogC : public KVX::OffsetsMeasDialogC {
public:
    enum : int {
        LID_UsePendulum = LID_2ndLineHeightOffset + 1,
        LID_PendulumLength,
        LID_OffsetSource,
        LID_FixPoint,
    };
    enum OffsetSourceT { OS_Manual = 0, OS_FixPoint = 1 };

    RailOffsetsMeasDialogC();

protected:
    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void OnSetoutModelChanged(int nCode, int nValue) override;
    void UpdateCtrlStates() override;
    void UpdateFromModel() override;
    void OnShow() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    /// The offsets and the line of the fix point on show; nothing if there is none.
    // Each tells whether it selected another rail; the caller computes the point to stake again.
    bool ApplyFixPoint();
    bool RestoreRememberedRail();
    bool SelectRail(int nRail);

    /// The line of the track when the page was last entered.
    int m_nRememberedRail;
};

/// The bull's-eye of stake track, with the chainage and the offset.
class StakeOutDlgC : public KVX::StakeMeasDialogC {
public:
    StakeOutDlgC();

protected:
    int GetLineId(int nPosition) const override;
};

/// What the rail measuring controllers of both sensors do alike. Each answers whether it dealt with the matter.
namespace RailMeasuring {

/// The rail's pages; null leaves the road's.
std::unique_ptr<GUI::DialogC> CreatePage(int nPageId);
/// 12052 for stake track, 12051 for check track.
int GetApplicationCode();
/// Follows the rail settings that were changed, after the road's own handling.
void OnConfigEvent(GUI::TabbedControllerC& oController);
/// The notice that the pole stands square to the track.
void ShowPoleNotice();
/// The same as the screen opens, once the setting has been changed to it.
void ShowPoleNoticeOnOpening();
/// After the extras menu chose the second rail head.
void OnExtrasClosed(GUI::TabbedControllerC& oController, int nExitCode);
/// Back ends the measurement of the second rail head and keeps the screen.
bool EndsSecondPoint(GUI::TabbedControllerC& oController);
/// The second rail head is stored: the measurement of cant is done.
void EndSecondPointAfterStore(GUI::TabbedControllerC& oController);
/// False where the track counts chainages along its own centre line, which the road steps.
bool StepChainage(GUI::TabbedControllerC& oController, bool bForward);

} // namespace RailMeasuring

} // namespace KVL
