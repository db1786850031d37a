#pragma once

#include "Map/QAF_MapDialog.hpp"
#include "Reference/STO_ManageReferenceModel.hpp"

namespace STO {

/// The map page of a reference: its points are picked in turn, and the curve that they give is shown.
class RefLineMapViewControllerC : public GUI::ControllerC {
public:
    explicit RefLineMapViewControllerC(ManageReferenceNewEditModelC& oModel);

    /// Fixed points cannot be picked, and no tap is asked for.
    void SetPointsFixed(bool bFixed);
    bool ArePointsFixed() const { return m_bPointsFixed; }

protected:
    /// The points that a tap sets, in the order of picking: those that the input needs, unless some are given.
    virtual std::vector<ManageReferenceNewEditModelC::PointT> GetPickablePoints() const;

    /// Whether the points of the measurement job are shown beside those of the reference's job. They cannot be picked.
    virtual bool ShowMeasuredPoints() const { return false; }

    void OnInitialize() override;
    void OnEnter() override;
    void OnControllerClosed(int /*nId*/, int /*nExitCode*/) override { UpdateGraphics(); }
    virtual void OnMapSelection(int nEvent, int nValue);

private:
    void UpdateGraphics();
    void OpenPointEditor();
    void EnableEditKey();

    ManageReferenceNewEditModelC& m_oModel;
    QAF::MapDialogC& m_oMap;
    QAF::DbPointLayerC* m_poSurveyPointLayer;
    QAF::GraphicsLayerC* m_poGraphicsLayer;
    bool m_bPointsFixed = false;
    OBS::ObserverC m_oMapObserver{this, &RefLineMapViewControllerC::OnMapSelection};
};

} // namespace STO
