#pragma once

#include "Data/KVX_ObjectWizardModel.hpp"
#include "Data/KVX_RoadLoader.hpp"
#include "KVL_Layer.hpp"

namespace KVL {

/// The road's object wizard model, with the line of the track that the work is on: that line is the one the road's
/// machinery stakes along.
class TaskObjectWizardModelC : public KVX::ObjectWizardModelC {
public:
    void Reset(ResetKindT eKind) override;

    /// RailLayerC::TrackLineT.
    int GetSelectedRail() const { return m_nSelectedRail; }
    /// Keeps the value also where the layer has no such line; then the line to stake along stays as it was.
    void SetSelectedRail(int nRail);
    /// Null where the selected layer has no such line.
    KVX::RoadStringlinePtrC GetSelectedRailLine() const;

    StringC GetTaskCode(int nMethodId) const override;
    StringC GetTaskTypeText() const override;

protected:
    std::unique_ptr<KVX::DbRoadTaskAccessorC> CreateTaskAccessor() const override;
    void WriteTaskExtension(KVX::DbRoadTaskAccessorC& oRecord) override;
    void ReadTaskExtension(const KVX::DbRoadTaskAccessorC& oRecord) override;
    void UpdateTaskExtension(KVX::DbRoadTaskAccessorC& oRecord) override { WriteTaskExtension(oRecord); }

private:
    int m_nSelectedRail = RailLayerC::TRACK_CentreLine;
};

/// Model 23, or null.
TaskObjectWizardModelC* GetRailWizard();

/// Makes the layers of a rail job, and finds each one's track.
class RailLoaderC : public KVX::RoadLoaderC {
public:
    KSN::LayerPtrC CreateLayer() const override;

protected:
    /// The track centre line, once the layer is analysed; none if the layer has no centre line.
    KVX::ElementIdentityC GetCentrelineIdentity(const KSN::LayerC& oLayer) const override;
};

} // namespace KVL
