#pragma once

#include "GUI_ComboLineCtrl.hpp"
#include "Records/KVX_PointsAccessor.hpp"

namespace KVX {

class PointInfoC;

/// Makes the lines of the COGO tool's info page. A method with items of its own hands out a subclass.
class CogoUtilsC {
public:
    virtual ~CogoUtilsC();

    /// A line that is only read and follows no model; null for an item that is never shown.
    virtual std::unique_ptr<GUI::ComboLineCtrlC> CreateInfoCtrl(int nItemId) const;
};

/// Chooses and extends the record of a COGO result. A method with items of its own hands out a subclass.
class CogoPointStorerC {
public:
    virtual ~CogoPointStorerC();

    virtual std::unique_ptr<DbPointsAccessorC> CreatePointsAccessor(const ODM::DbRefC& oResult) const;
    /// After the road's own fields.
    virtual void StoreExtra(DbPointsAccessorC& /*oRecord*/, const PointInfoC& /*oInfo*/) const {}
};

/// How the COGO tool came by a result.
class CogoRoadInfoAccessorC : public ODM::DbGenericResultAccessorC {
public:
    static constexpr const char* METHOD_ALIGNMENT_INFO = "Align Info";

    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_FIELD(Text, CogoRoadMethod, "_CogoRoadMethod");

    void SetDefaultValues() override { SetCogoRoadMethod(METHOD_ALIGNMENT_INFO); }
};

} // namespace KVX
