/*
 * Creates the road setout methods and hands them to the container, one object for each id. Related
 * ids share a class, and the id passed to the constructor tells the objects apart. The ids in the
 * stake and check menus each have their object here, so a new menu row needs one too.
 */
#include "Methods/KVX_RoadSetoutMethodContainer.hpp"

#include "Methods/KVX_SetoutSlope.hpp"
#include "Methods/KVX_SetoutStringline.hpp"
#include "Methods/KVX_SetoutSurfaces.hpp"

namespace KVX {
namespace {

template <class MethodT>
void AddMethods(SetoutMethodContainerC& oContainer, std::initializer_list<int> anMethodIds)
{
    for (const int nMethodId : anMethodIds)
        oContainer.AddSetoutMethod(std::make_unique<MethodT>(nMethodId));
}

} // namespace

RoadSetoutMethodContainerC::RoadSetoutMethodContainerC()
{
    AddMethods<StringlineSetoutMethodC>(
        *this, {SO_StakeStringline, SO_CheckStringline, SO_StakeIndivStringline, SO_CheckIndivStringline});
    AddMethods<XSlopeSetoutMethodC>(*this, {SO_StakeXSlope, SO_CheckXSlope});
    AddMethods<SlopeSetoutMethodC>(*this, {SO_StakeSlope, SO_CheckSlope});
    AddMethods<ManualSlopeSetoutMethodC>(
        *this, {SO_StakeManualSlope, SO_CheckManualSlope, SO_StakeIndivManualSlope, SO_CheckIndivManualSlope});
    AddMethods<CrownSetoutMethodC>(*this, {SO_StakeCrown, SO_CheckCrown});
    AddMethods<LayerSetoutMethodC>(*this, {SO_StakeLayer, SO_CheckLayer});
    // Added directly, as its constructor takes no id.
    AddSetoutMethod(std::make_unique<CheckDTMSetoutMethodC>());
}

} // namespace KVX
