#pragma once

#include "Map/QAF_MapDialog.hpp"
#include "Screens/SUV_PointList.hpp"

namespace SUV {

/// The map page of the current surface: its points and its boundary, on top of the job.
///
/// Beside a point list, picking a point selects its row, and keys switch or remove it. Without one it is the map of a
/// result, and also shows the engine's triangles.
class SuvMapDialogC : public QAF::MapDialogC, private ModelUserC {
public:
    explicit SuvMapDialogC(SurVolModelC& oModel, UTL::RefPtrC<PointListIteratorC> poList = {});

    /// To the triangles and the boundary, if there are any.
    void FitView() override;

protected:
    void CreateLayers() override;
    void OnShow() override;

private:
    enum LayerT { LID_DbPoint = 1, LID_DbLine, LID_DbArea, LID_Lines, LID_SurfacePoints, LID_BoundaryPoints };

    /// The layer that shows the points of the list.
    QAF::DbPointLayerC& GetListLayer() const;
    void Rebuild();
    void DrawLines();
    void OnMapEvent(int nEvent, int nValue);
    void SetPointKeys(bool bSelected);

    UTL::RefPtrC<PointListIteratorC> m_poList;
    OBS::ObserverC m_oMapObserver{this, &SuvMapDialogC::OnMapEvent};
};

} // namespace SUV
