#pragma once

#include "DDN_Model.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "Reference/STO_RefLineMapView.hpp"

namespace DDN {

/// The map tab of a line or an arc. Points are picked in turn; a segment that continues a line keeps its start.
class LineNewMapViewControllerC : public STO::RefLineMapViewControllerC {
public:
    LineNewMapViewControllerC(STO::ManageReferenceNewEditModelC& oExchange, bool bContinueFeature);

protected:
    std::vector<STO::ManageReferenceNewEditModelC::PointT> GetPickablePoints() const override;

private:
    bool m_bContinueFeature;
};

/// The map tab of extend line: a tap on a line chooses it.
class ExtendMapViewControllerC : public GUI::ControllerC {
public:
    explicit ExtendMapViewControllerC(DMDataNewModelC& oModel);

protected:
    void OnEnter() override;

private:
    void OnMapSelection(int nEvent, int nValue);

    DMDataNewModelC& m_oModel;
    QAF::MapDialogC& m_oMap;
    QAF::DbLineLayerC* m_poLines;
    OBS::ObserverC m_oMapObserver{this, &ExtendMapViewControllerC::OnMapSelection};
};

/// The map tab of the point sequence: the polyline read so far, and the view fitted to it.
class AstovalMapViewControllerC : public GUI::ControllerC {
public:
    explicit AstovalMapViewControllerC(DMDataNewModelC& oModel);

protected:
    void OnEnter() override;

private:
    DMDataNewModelC& m_oModel;
    QAF::MapDialogC& m_oMap;
    QAF::GraphicsLayerC* m_poGraphics;
};

} // namespace DDN
