#pragma once

#include "Map/KVX_RoadBaseMapController.hpp"

namespace KVX {

/// Shows the crossings of the staked line with the second line, MVI_ActIntRes. OK stakes the chosen one.
class IntersectionMapControllerC : public RoadBaseMapControllerC {
public:
    IntersectionMapControllerC();

    void OnF1Pressed() override;

protected:
    void CreateInfoCtrls() override;
    void UpdateInfoCtrls() override;
    void InitPlotViewTypes() override { SetPlotViewTypes(PV_Plan); }
    void HighlightStringline() override;
    GMP::Point3DC GetCentrePoint() const override;
    void OnMapEvent(int nEvent, int nValue) override;
    void OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId) override;

private:
    /// Empty if the second line, produced, does not meet the centreline.
    ChainageC ComputeCentrelineChainage(const KSN::Intersect3DResultC& oCrossing) const;

    QAF::GraphicsLayerC& m_oCrossings;
    int m_iSelectedPtIndex = 0;
};

} // namespace KVX
