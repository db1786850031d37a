#pragma once

#include "Data/KVX_Layer.hpp"
#include "ODM_Database.hpp"
#include "Shell/KVX_SelectScope.hpp"

namespace KVX {

class PanelInfoViewEditC;

/// That of the configuration whose jobs are being managed.
const PanelInfoViewEditC& GetViewEditPanelInfo();

/// A road job opened for viewing and editing, and the place in it that the surveyor has chosen. Its layers are its
/// own, apart from those of any work in hand. Lengths are grid lengths.
class ViewEditDataModelC : public GUI::ModelC {
public:
    /// A job that cannot be read gives a message, and no layers.
    explicit ViewEditDataModelC(const ODM::DbDatabaseInfoC& oInfo);

    /// Reads the layers anew, and stays on the selected one.
    void LoadLayers();

    const StringC& GetJobName() const { return m_strJobName; }
    const ODM::DbDatabaseC& GetJob() const { return m_oJob; }
    const KSN::CollectionC<RoadLayerPtrC>& GetLayers() const { return m_aspLayers; }
    std::size_t GetSelectedLayerIndex() const { return m_iSelectedLayer; }
    /// Goes to the start of its centreline.
    void SelectLayer(std::size_t iIndex);
    // Null if there is none.
    RoadLayerPtrC GetSelectedLayer() const { return m_aspLayers.GetItem(m_iSelectedLayer); }
    /// The line whose chainages are entered and shown: the layer's chainage line, which on a track may be a line of
    /// its own beside the track's centre line. Null if there is none, or it is empty.
    RoadStringlinePtrC GetCentreline() const;
    /// Of the centreline; empty throughout without one.
    KSN::ChainageInfoC GetChainageInfo() const;

    const ChainageC& GetChainage() const { return m_oChainage; }
    /// One that is empty or off the centreline becomes its start.
    void SetChainage(const ChainageC& oChainage);
    const ValueC& GetIncrement() const { return m_oIncrement; }
    void SetIncrement(const ValueC& oIncrement) { m_oIncrement = oIncrement; }

    // With the scale factor, about the start of the centreline
    double ToShown(const ChainageC& oStored) const;
    ChainageC FromShown(double dShown) const;

private:
    StringC m_strJobName;
    ODM::DbDatabaseC m_oJob;
    KSN::CollectionC<RoadLayerPtrC> m_aspLayers;
    std::size_t m_iSelectedLayer = 0;
    ChainageC m_oChainage;
    ValueC m_oIncrement;
};

/// Chooses a layer and a chainage of a road job, and leads on to viewing or editing it.
class ViewEditDataControllerC : public SelectScopeControllerC {
public:
    explicit ViewEditDataControllerC(const ODM::DbDatabaseInfoC& oInfo);

    /// False, with nothing changed, if no layer has that name.
    bool SetLayer(const StringC& strName);
    /// To the foot of a point on the centreline, if it has one.
    void SetPosition(const GMP::Point3DC& oPoint);
    /// The line that viewing opens on, in place of the centreline.
    void SetStringline(KSN::UniqueIdT ulLineId) { m_ulFirstLine = ulLineId; }

protected:
    RoadStringlinePtrC GetCentreline() const override { return GetData().GetCentreline(); }
    void OnScopeSelected(const ChainageC& oChainage) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    ViewEditDataModelC& GetData() const { return *GetModelAs<ViewEditDataModelC>(); }
    bool CheckData(bool bNeedsCentreline) const;
    void OnEditData();
    void OnViewData();

    KSN::UniqueIdT m_ulFirstLine = 0;
};

} // namespace KVX
