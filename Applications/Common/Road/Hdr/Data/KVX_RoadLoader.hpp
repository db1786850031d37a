#pragma once

#include "Data/KVX_Layer.hpp"
#include "KSN_Loader.hpp"

namespace KVX {

/// Makes the road's own layers and lines from a job. Errors of the job pass through as ODM::DbErrorC.
class RoadLoaderC : public KSN::LoaderC {
public:
    KSN::LayerPtrC LoadLayer(const ODM::LayerRefC& oLayer) override;
    KSN::StringlinePtrC LoadStringline(const ODM::FeatureRefC& oFeature) override;
    KSN::LayerPtrC CreateLayer() const override;
    KSN::StringlinePtrC CreateStringline() const override;

    /// For working without a road job: a layer whose centreline is a line of the data job, if that has one.
    RoadLayerPtrC CreateDataJobLayer(const ODM::DbDatabaseC& oDataJob);
    /// Null if the job has no line with that id.
    RoadStringlinePtrC FindDataJobStringline(const ODM::DbDatabaseC& oJob, KSN::UniqueIdT ulUniqueId);
    RoadStringlinePtrC CreateStringlineFromFeature(const ODM::FeatureRefC& oFeature);

protected:
    /// An individual method makes do with the first line where a layer has no centreline.
    virtual ElementIdentityC GetCentrelineIdentity(const KSN::LayerC& oLayer) const;
};

} // namespace KVX
