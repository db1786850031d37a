#pragma once

#include "Config/STO_ConfigModel.hpp"
#include "GUI_Ctrl.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "REF_StakeoutController.hpp"
#include "Stake/STO_StakePage.hpp"

namespace REF {

/// The orientation of the guidance along the reference line, as each sensor's settings number it.
inline constexpr int TPS_ALONG_LINE = 11;
inline constexpr int GNSS_ALONG_LINE = 6;

/// The stake page of staking to the line: beside the point ID, the pole's height and the bull's-eye, the place to
/// stake as a chainage or a distance along with its offset, unless the settings lock it or a grid gives it, and the
/// design height, which the surveyor types where the settings take it from him. A typed place or height becomes the
/// target at once.
class LineStakePageC : public STO::StakePageDialogC {
public:
    LineStakePageC(STO::StakeoutControllerC& oController, RefStakeoutControllerC& oLine,
                   std::unique_ptr<QAF::BullsEyeDrawCtrlC> poBullsEye, QAF::StockLineT ePoleLine,
                   const UTL::TextC& oPoleLabel);

    /// Shows the model's place and height, and the lines that the settings ask for.
    void RefreshLineCtrls();

private:
    void OnPlaceEntered();
    void OnHeightEntered();
    /// The target anew; a place typed anew is classified first.
    void Retarget(bool bClassify = true);

    RefStakeoutControllerC& m_oLine;
    GUI::ComboLineCtrlC* m_poChainage = nullptr;
    GUI::ComboLineCtrlC* m_poDistance = nullptr;
    GUI::ComboLineCtrlC* m_poOffset = nullptr;
    GUI::ComboLineCtrlC* m_poDesignHeight = nullptr;
};

/// What staking to the line draws on the stakeout's map: the line with its direction (in a segment task the
/// segment, and a straight one's extension dashed), the normal from the pole to its foot on the line, and below the
/// map the differences along, across and in height.
class LineStakeMapC {
public:
    static constexpr int LID_RefLine = 20;
    /// The straight segment's extension, which a fit of the map leaves out: drawn 100 km each way, it would shrink
    /// the line, the target and the pole to one dot.
    static constexpr int LID_Extension = 21;

    /// Adds the read-out and the layer of the line; once, when the map is set up.
    void SetUp(QAF::MapDialogC& oMap, const RefLineModelC& oModel);
    /// Draws the line of the model anew.
    void DrawLine(const RefLineModelC& oModel);
    /// The normal and the read-out for the pole where it is now; empty where it has no foot on the line.
    void Update(const RefLineModelC& oModel, const GMP::Point3DC& oMeasured);
    /// The read-out's first line shows the chainage or the distance along, as the settings say.
    void RelabelAlong(const RefLineModelC& oModel);
    /// The line last drawn; null without one.
    const KSN::StringlinePtrC& GetLine() const { return m_spLine; }

private:
    KSN::StringlinePtrC m_spLine;
    QAF::MapDialogC* m_poMap = nullptr;
    GUI::MultiTextValueCtrlC* m_poDistCut = nullptr;
};

/// Gives the bull's-eye what staking to the line asks: along the line, or the segment, when the orientation says
/// so, with the differences along and across it in place of its own; and the zone and height band of the line's
/// checks, in place of the stakeout's own. Without a line the orientation stays the stakeout's.
void AdjustLineBullsEye(QAF::BullsEyeDrawCtrlC& oBullsEye, const RefLineModelC& oModel, const StakeoutModelC& oStake,
                        const KSN::StringlinePtrC& spAlongLine);

/// The line of the model as the map and the bull's-eye take it: in a segment task the segment alone. Null without
/// one.
KSN::StringlinePtrC GetActiveLine(const RefLineModelC& oModel);

} // namespace REF
