/*
 * Supplies the plain cogo helpers that SetoutMethodI hands out: read-only info lines, and the
 * accessor through which the values of a result are written.
 */
#include "Cogo/KVX_CogoUtils.hpp"

#include "Lines/KVX_InfoLines.hpp"
#include "Setout/KVX_SetoutMethod.hpp"

namespace KVX {

CogoUtilsC::~CogoUtilsC() = default;

std::unique_ptr<GUI::ComboLineCtrlC> CogoUtilsC::CreateInfoCtrl(int nItemId) const
{
    // The measuring line is made only to borrow its input kind and label, and is dropped again on
    // return. An id without a line gives null.
    const std::unique_ptr<GUI::ComboLineCtrlC> poMeasuringLine = CreateInfoLine(nItemId);
    if (!poMeasuringLine)
        return nullptr;
    auto poLine = std::make_unique<GUI::ComboLineCtrlC>(poMeasuringLine->GetInputKind(), poMeasuringLine->GetLabel());
    poLine->ReadOnly();
    return poLine;
}

CogoPointStorerC::~CogoPointStorerC() = default;

std::unique_ptr<DbPointsAccessorC> CogoPointStorerC::CreatePointsAccessor(const ODM::DbRefC& oResult) const
{
    return std::make_unique<DbPointsAccessorC>(oResult);
}

std::unique_ptr<CogoUtilsC> SetoutMethodI::CreateCogoUtils() const
{
    return std::make_unique<CogoUtilsC>();
}

std::unique_ptr<CogoPointStorerC> SetoutMethodI::CreateCogoPointStorer() const
{
    return std::make_unique<CogoPointStorerC>();
}

} // namespace KVX
