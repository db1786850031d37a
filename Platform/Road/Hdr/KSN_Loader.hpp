#pragma once

#include "KSN_Dtm.hpp"
#include "KSN_Layer.hpp"

namespace ODM {
class DbDatabaseC;
class FeatureRefC;
class LayerRefC;
} // namespace ODM

namespace KSN {

/// Reads layers, lines and terrain models from a job. An application derives from it to have its own classes made.
/// Errors of the job pass through as ODM::DbErrorC.
class LoaderC {
public:
    LoaderC() = default;
    LoaderC(const LoaderC&) = default;
    LoaderC& operator=(const LoaderC&) = default;
    virtual ~LoaderC();

    /// In the job's stable order; a job may have none. A line that layers share is an object of its own in each.
    LayerCollectionC LoadLayers(const ODM::DbDatabaseC& oJob);
    DtmCollectionC LoadDtms(const ODM::DbDatabaseC& oJob);

    /// A line that the job assigns to a station of an axis is marked as a tunnel profile.
    virtual LayerPtrC LoadLayer(const ODM::LayerRefC& oLayer);
    /// A stringline of a road job, or a line or area of any job: that starts at chainage 0 and follows its job points.
    /// Null if the feature is neither; empty if its geometry cannot be computed with.
    virtual StringlinePtrC LoadStringline(const ODM::FeatureRefC& oFeature);

    virtual LayerPtrC CreateLayer() const;
    virtual StringlinePtrC CreateStringline() const;
};

} // namespace KSN
