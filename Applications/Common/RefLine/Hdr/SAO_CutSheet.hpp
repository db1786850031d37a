#pragma once

#include "GMP_Geometry.hpp"
#include "GUI_Tabs.hpp"
#include "ODM_Feature.hpp"
#include "SAO_StakedPoints.hpp"

#include <functional>

namespace GUI {
class MultiTextValueCtrlC;
}

namespace QAF {
class GraphicsLayerC;
class MapDialogC;
} // namespace QAF

namespace REF {
class RefLineModelC;
}

namespace SAO {

/// The map page of staked points: the jobs' points and lines, the reference line, the other staked points in grey,
/// the chosen point with its normal to the line, and its chainage, offset and cut or fill below. F4 and F5 move to
/// the previous and the next point; what that means is the owner's.
class SaoLineMapControllerC : public GUI::ControllerC {
public:
    enum { DLG_Map = 2 };
    enum NavigationT { NAV_Previous = 1, NAV_Next = 2 };
    enum LayerT {
        LID_DbPoint = 1,
        LID_DbLine = 2,
        LID_DbArea = 3,
        LID_Cad = 6,
        LID_Terrain = 7,
        LID_Line = 8,
        LID_Point = 9,
        LID_BackPoints = 10,
        LID_DbPointMeasJob = 11
    };

    SaoLineMapControllerC(REF::RefLineModelC& oModel, bool bShowCutFill);

    void SetNavigation(std::function<void(int)> fnNavigate) { m_fnNavigate = std::move(fnNavigate); }
    /// F4 and F5 are offered only where there is a point to step to.
    void EnableNavigation(bool bPrevious, bool bNext);
    /// Moves the view onto the point when it lies outside; the scale stays.
    void BringIntoView(const GMP::Point3DC& oPoint);

    /// The reference line as a thick curve.
    void ShowLine(const ODM::FeatureRefC& oLine);
    void AddBackPoint(const GMP::Point3DC& oPoint);
    void ClearBackPoints();
    /// A peg at the point and a dashed normal to its base point on the line, unless they coincide. Either may be empty.
    void ShowDesignPoint(const GMP::Point3DC& oPoint, const GMP::Point3DC& oBasePoint);
    /// The cut or fill is a stored height difference of the running application; without one the value is empty.
    void ShowValues(double dChainage, double dOffset, bool bCutFill, double dCutFill);

    QAF::MapDialogC& GetMap() const { return *m_poMap; }

protected:
    void OnActivate() override;

private:
    enum { TSE_Chainage = 1, TSE_Offset = 2, TSE_CutFill = 3 };

    REF::RefLineModelC& m_oModel;
    bool m_bShowCutFill;
    QAF::MapDialogC* m_poMap = nullptr;
    QAF::GraphicsLayerC* m_poLineLayer = nullptr;
    QAF::GraphicsLayerC* m_poPointLayer = nullptr;
    QAF::GraphicsLayerC* m_poBackPointsLayer = nullptr;
    GUI::MultiTextValueCtrlC* m_poValues = nullptr;
    std::function<void(int)> m_fnNavigate;
};

/// The page of the list: F3 shows the results of the chosen point, F4 exports the points, and F1 leaves the cut
/// sheet.
class SaoCutSheetListControllerC : public GUI::ControllerC {
public:
    enum { CSC_Dialog = 1, CSC_Results = 1, CSC_Export = 2 };

    SaoCutSheetListControllerC(REF::RefLineModelC& oModel, SaoStakedPointsListIterPtrC poList);

    /// With bReload the points are read anew from the job.
    void UpdateList(bool bReload);
    void SetList(SaoStakedPointsListIterPtrC poList);
    /// Called when the surveyor chooses another row.
    void SetOnSelected(std::function<void()> fnSelected) { m_fnSelected = std::move(fnSelected); }
    SaoStakedPointsListCtrlC& GetListCtrl() const { return *m_poListCtrl; }

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId) override;

private:
    void SetKeys();
    std::function<void()> m_fnSelected;

    REF::RefLineModelC& m_oModel;
    SaoStakedPointsListIterPtrC m_poList;
    SaoStakedPointsListCtrlC* m_poListCtrl = nullptr;
};

/// The points measured or staked against the line of the model, by chainage, in a list and on a map, which share the
/// chosen point. Its title names the kind of place that a staked point was. It reads the points afresh whenever it
/// opens, and holds them in the stake-results model while it is open.
class SaoCutSheetTabbedControllerC : public GUI::TabbedControllerC {
public:
    explicit SaoCutSheetTabbedControllerC(REF::RefLineModelC& oModel);

    /// Reads the points of the list anew, or only shows them again.
    void UpdateList(bool bReload);
    void UpdateTitle();
    /// The chosen point on the map, with its values.
    void UpdateCurrentPoint();
    void BringCurrentIntoView();
    /// Every point of the list in grey on the map.
    void FillMapPoints();

    SaoStakedPointsListIteratorC& GetList() const { return *m_poList; }
    SaoCutSheetListControllerC& GetListPage() const { return *m_poListPage; }
    SaoLineMapControllerC& GetMapPage() const { return *m_poMapPage; }

protected:
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
    void OnPageChanged(int nNewIndex, int nOldIndex) override;

private:
    void Navigate(int nCode);

    REF::RefLineModelC& m_oModel;
    SaoStakedPointsListIterPtrC m_poList;
    SaoCutSheetListControllerC* m_poListPage = nullptr;
    SaoLineMapControllerC* m_poMapPage = nullptr;
};

/// Opens the cut sheet of the model's line on top of the screen: made on first use and kept under the id.
void OpenCutSheet(GUI::ControllerC& oParent, int nId, REF::RefLineModelC& oModel);

} // namespace SAO
