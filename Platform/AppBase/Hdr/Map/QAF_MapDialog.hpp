#pragma once

#include "GUI_Dialog.hpp"
#include "Map/QAF_GraphicsLayer.hpp"
#include "Map/QAF_JobLayers.hpp"
#include "Map/QAF_MapSettings.hpp"
#include "Map/QAF_MapToolbar.hpp"
#include "Map/QAF_MapView.hpp"

namespace QAF {

/// The stock commands of a context menu. An application's own have ids from 100.
enum MapCommandT {
    CMD_SEPARATOR = -1,
    CMD_CREATE_POINT_HERE = 1002,
    CMD_TURN_TO_HERE = 1003,
    CMD_TURN_TO_POINT = 1005,
    CMD_EDIT_POINT = 1012,
    CMD_DELETE_POINT = 1013,
    CMD_CLEAR_SELECTED_OBJECT = 1014, ///< The one selected last.
    CMD_CLEAR_SELECTED_OBJECTS = 1015,
};

/// A map with its layers, tool bar and context menu; x is east and y north in the grid. Controls that are added to it
/// form an information area below the map. Its own keys are SHIFT F2 (settings) and SHIFT F4 (fit).
///
/// It is drawn anew for every screen, so there is nothing to redraw or update. Until the surveyor or the caller
/// chooses a view, it keeps everything in sight.
///
///     auto& oMap = MakeDialog<QAF::MapDialogC>(DLG_Map);
///     oMap.MakeLayer<QAF::DbPointLayerC>(LID_Points, oJob);
///     oMap.AddStockCommands({QAF::CMD_TURN_TO_POINT, QAF::CMD_TURN_TO_HERE});
///     m_oMapObserver.Attach(oMap.GetMapSubject());
class MapDialogC : public GUI::DialogC {
public:
    using enum MapCategoryT;

    /// The help number of a map page whose application gives it none: a guide's section on its maps carries it.
    static constexpr int HELP_MAP = GUI::HelpC::FIRST_SHARED_HELP;

    enum SelectionModeT {
        MS_Single = 0,
        MS_Multiple = 1, ///< A tap toggles; the newest item is last.
    };

    /// Each mode has a view of its own.
    enum ViewModeT {
        VM_Plan = 1,
        VM_Local = 2, ///< Offset or chainage, and height: no north arrow, and heights may be exaggerated.
    };

    /// Only the surveyor raises these.
    enum EventT {
        ME_Selected = 0, ///< The value is the kind of the layer whose selection changed, or `BARE_TAP`.
        ME_Cleared = 4,  ///< By a command, or by a tap on empty ground, whose `BARE_TAP` follows.
    };
    static constexpr int BARE_TAP = 0;

    explicit MapDialogC(SelectionModeT eSelectionMode = MS_Single);
    ~MapDialogC() override;

    /// The job in which the context menu creates points; without one, the data job.
    void SetDatabase(const ODM::DbDatabaseC& oJob) { m_oJob = oJob; }
    ODM::DbDatabaseC GetDatabase() const;
    const OBS::SubjectC& GetMapSubject() const { return m_oMapSubject; }

    /// Later layers are drawn on top. Null if the id is taken.
    template <class T>
    T* AddLayer(std::unique_ptr<T> poLayer)
    {
        T* poRaw = poLayer.get();
        return AdoptLayer(std::move(poLayer)) ? poRaw : nullptr;
    }
    /// Makes a layer from its constructor's arguments, in place of any that has the id.
    template <class T, class... ArgumentsT>
    T& MakeLayer(int nId, ArgumentsT&&... aArguments)
    {
        RemoveLayer(nId);
        return *AddLayer(std::make_unique<T>(nId, std::forward<ArgumentsT>(aArguments)...));
    }
    /// Destroys the layer at once.
    bool RemoveLayer(int nId);

    int GetLayerCount() const { return static_cast<int>(m_apoLayers.size()); }
    /// Null if there is no such layer, or it is of another class.
    template <class T = LayerC>
    T* GetLayer(int nId) const
    {
        return dynamic_cast<T*>(FindLayer(nId));
    }
    /// The layers of a class, in order.
    template <class T = LayerC>
    std::vector<T*> GetLayers() const
    {
        std::vector<T*> apoLayers;
        for (const auto& poLayer : m_apoLayers) {
            if (auto* poOfClass = dynamic_cast<T*>(poLayer.get()))
                apoLayers.push_back(poOfClass);
        }
        return apoLayers;
    }
    /// Passes over a layer that does not exist.
    void ShowLayer(int nId, bool bVisible);

    /// The newest selected item of the topmost layer that can be picked on and has one; else null.
    MapItemPtrC GetSelectedItem() const;
    /// As the surveyor does it, on the layers that can be picked on: raises `ME_Cleared` if anything was selected.
    void ClearSelection();
    /// The same for the item of `GetSelectedItem` alone.
    void DeselectLast();
    /// Where the last tap fell, in map coordinates; empty before the first.
    const GMP::Point3DC& GetTapPosition() const { return m_oTap; }

    ViewModeT GetViewMode() const { return m_eViewMode; }
    void SetViewMode(ViewModeT eMode) { m_eViewMode = eMode; }
    /// In VM_Local a fit stretches the heights by 2, 5 or 10 where they would look flat; off for drawings that
    /// already carry a vertical scale of their own.
    void SetHeightsStretched(bool bStretched) { m_bHeightsStretched = bStretched; }
    const MapViewC& GetView();
    GMP::ExtentC GetViewExtents() { return GetView().GetExtent(); }
    /// Shows at least this box. False, with nothing changed, if it is empty.
    bool SetViewExtents(const GMP::ExtentC& oBox);
    /// The same with room for symbols and labels round it.
    bool FitTo(const GMP::ExtentC& oBox);
    /// Of the visible layers that count for the fit.
    GMP::ExtentC GetContentExtent() const;
    /// Fits the view to the content; the fit button calls it.
    virtual void FitView() { FitTo(GetContentExtent()); }
    bool IsInView(const GMP::Point3DC& oPoint) { return GetViewExtents().Contains(oPoint.GetX(), oPoint.GetY()); }
    /// False for a point without a plan position.
    bool CentreOn(const GMP::Point3DC& oPoint);
    /// Pixels per metre; see `MapViewC`.
    bool SetScale(double dScaleX, double dScaleY);
    /// Gives the X scale of this view mode a sign. Fitting and setting extents keep it.
    void SetMirrored(bool bMirrored);

    /// Empty where the position has no place in the grid.
    static GMP::Point3DC ToMapPoint(const SDI::PositionC& oPosition);

    bool IsAllLayers() const { return m_oSettings.bAllLayers; }

    MapToolbarC& GetToolbar() { return m_oToolbar; }
    /// A null command is a separator. An entry takes the place of an earlier one with its id.
    bool AddContextMenuItem(CommandPtrC spCommand, const StringC& strText, int nId);
    /// With their own texts.
    void AddStockCommands(std::initializer_list<MapCommandT> aeCommands);

protected:
    /// An override calls it, or `CreateLayers` itself.
    void CreateCtrls() override { CreateLayers(); }
    virtual void CreateLayers() {}
    /// `IsAllLayers` has changed.
    virtual void OnLayerSettingChanged() {}

    /// An override calls its base first.
    bool OnKey(const GUI::InputC& oInput) override;
    void Describe(GUI::ScreenC& oScreen) override;

private:
    class CtrlC;

    struct ViewStateC {
        MapViewC oView;
        bool bChosen = false;
    };

    bool AdoptLayer(std::unique_ptr<LayerC> poLayer);
    LayerC* FindLayer(int nId) const;
    /// Topmost first.
    std::vector<LayerC*> GetPickableLayers() const;
    ViewStateC& GetSizedView();
    /// The view, which from now on stays as it is put.
    MapViewC& ChooseView();
    void SetUpToolbar();
    GMP::Point3DC FindCentreTarget() const;
    void OnSettingsChanged();

    void Tap(const GMP::CoordC& oPlace);
    void Pick(LayerC& oLayer, MapIdT lKey);
    void SelectAllInView();

    SelectionModeT m_eSelectionMode;
    ODM::DbDatabaseC m_oJob;
    std::vector<std::unique_ptr<LayerC>> m_apoLayers;
    ViewModeT m_eViewMode = VM_Plan;
    bool m_bHeightsStretched = true;
    /// The height that the map and its information area share.
    double m_dRoom = GUI::CLIENT_HEIGHT;
    ViewStateC m_oPlanView;
    ViewStateC m_oLocalView;
    GMP::Point3DC m_oTap;
    MapSettingsC m_oSettings = MapSettingsC::Load();
    MapToolbarC m_oToolbar;
    MapMenuC m_oMenu;
    OBS::SubjectC m_oMapSubject;
    OBS::ObserverC m_oSettingsObserver{this, &MapDialogC::OnSettingsChanged};
};

} // namespace QAF
