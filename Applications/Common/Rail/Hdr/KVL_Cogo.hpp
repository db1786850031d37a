#pragma once

#include "Cogo/KVX_CogoUtils.hpp"

namespace KVL {

/// The COGO tool's lines for the rail values of a point.
class CogoRailUtilsC : public KVX::CogoUtilsC {
public:
    std::unique_ptr<GUI::ComboLineCtrlC> CreateInfoCtrl(int nItemId) const override;
};

/// Stores a COGO point with its rail values.
class CogoRailPointStorerC : public KVX::CogoPointStorerC {
public:
    std::unique_ptr<KVX::DbPointsAccessorC> CreatePointsAccessor(const ODM::DbRefC& oResult) const override;
    /// The rail fields, apart from the cant, the design values and the settings.
    void StoreExtra(KVX::DbPointsAccessorC& oRecord, const KVX::PointInfoC& oInfo) const override;
};

} // namespace KVL
