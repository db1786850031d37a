/*
 * Fills the stake menu, the check menu and the menu of extras for road setout. The first two walk
 * the same table, so they show the same names in the same order; the check menu then adds the
 * terrain entry, which has no row because it has no stake counterpart. The extras depend on the
 * method id twice: it selects the stake or the check lists, and its kind selects the list among
 * them.
 */
#include "Methods/KVX_RoadMenuConfig.hpp"

#include "KVX_Build.hpp"
#include "KVX_Ids.hpp"
#include "KVX_MethodTexts.hpp"
#include "Methods/KVX_MethodPictures.hpp"

namespace KVX {
namespace {

/// In the order of both menus.
constexpr struct {
    // Shared by the stake and the check entry of a row.
    UTL::TextC oName;
    // Also the key for the entry's picture, as is nCheckId.
    int nStakeId;
    UTL::TextC oStakeHint;
    int nCheckId;
    UTL::TextC oCheckHint;
} METHODS[] = {
    // clang-format off
    {L_KVX_STRINGLINE_TOK,   SO_StakeStringline,       V_KVX_STAKE_STRINGLINE_HINT,   SO_CheckStringline,       V_KVX_CHECK_STRINGLINE_HINT},
    {L_KVX_LOCAL_LINE_TOK,   SO_StakeIndivStringline,  V_KVX_STAKE_LOCAL_LINE_HINT,   SO_CheckIndivStringline,  V_KVX_CHECK_LOCAL_LINE_HINT},
    {L_KVX_XSLOPE_TOK,       SO_StakeXSlope,           V_KVX_STAKE_XSLOPE_HINT,       SO_CheckXSlope,           V_KVX_CHECK_XSLOPE_HINT},
    {L_KVX_MANUAL_SLOPE_TOK, SO_StakeManualSlope,      V_KVX_STAKE_MANUAL_SLOPE_HINT, SO_CheckManualSlope,      V_KVX_CHECK_MANUAL_SLOPE_HINT},
    {L_KVX_LOCAL_SLOPE_TOK,  SO_StakeIndivManualSlope, V_KVX_STAKE_LOCAL_SLOPE_HINT,  SO_CheckIndivManualSlope, V_KVX_CHECK_LOCAL_SLOPE_HINT},
    {L_KVX_SLOPE_TOK,        SO_StakeSlope,            V_KVX_STAKE_SLOPE_HINT,        SO_CheckSlope,            V_KVX_CHECK_SLOPE_HINT},
    {L_KVX_CROWN_TOK,        SO_StakeCrown,            V_KVX_STAKE_CROWN_HINT,        SO_CheckCrown,            V_KVX_CHECK_CROWN_HINT},
    {L_KVX_LAYER_TOK,        SO_StakeLayer,            V_KVX_STAKE_LAYER_HINT,        SO_CheckLayer,            V_KVX_CHECK_LAYER_HINT},
    // clang-format on
};

// The order in a list is the order in the menu. A kind without a case of its own gets the default
// list, so a new kind needs a case only if it differs.
std::vector<ExtraT> ListStakeExtras(MethodKindT eKind)
{
    switch (eKind) {
    case KIND_Stringline:
        return {EXTRA_DtmHeights,   EXTRA_EqualiseChainage, EXTRA_CurrentAngleToAlign,
                EXTRA_Intersection, EXTRA_IndividualPoint,  EXTRA_AdditionalLayerInfo,
                EXTRA_Cogo,         EXTRA_BoxSetout,        EXTRA_ReinitialiseSearch};
    case KIND_Slope:
    case KIND_ManualSlope:
        return {EXTRA_EqualiseChainage,   EXTRA_CurrentSlope,       EXTRA_ManualSlope,    EXTRA_ResetSlopeToDesign,
                EXTRA_ReferencePeg,       EXTRA_SurfaceRefPeg,      EXTRA_ReferenceShift, EXTRA_AdditionalLayerInfo,
                EXTRA_ReinitialiseSearch, EXTRA_CurrentAngleToAlign};
    case KIND_XSlope:
        return {EXTRA_DtmHeights, EXTRA_EqualiseChainage, EXTRA_ReferenceShift, EXTRA_AdditionalLayerInfo,
                EXTRA_ReinitialiseSearch};
    default: return {EXTRA_DtmHeights, EXTRA_EqualiseChainage, EXTRA_AdditionalLayerInfo, EXTRA_ReinitialiseSearch};
    }
}

// EXTRA_EqualiseChainage, which each stake list has, is in none of these.
std::vector<ExtraT> ListCheckExtras(MethodKindT eKind)
{
    switch (eKind) {
    case KIND_Stringline: return {EXTRA_DtmHeights, EXTRA_AdditionalLayerInfo, EXTRA_Cogo, EXTRA_ReinitialiseSearch};
    case KIND_Slope:
    case KIND_ManualSlope:
        return {EXTRA_ManualSlope,    EXTRA_CurrentSlope,        EXTRA_ResetSlopeToDesign,
                EXTRA_ReferenceShift, EXTRA_AdditionalLayerInfo, EXTRA_ReinitialiseSearch};
    case KIND_XSlope:
        return {EXTRA_DtmHeights, EXTRA_ReferenceShift, EXTRA_AdditionalLayerInfo, EXTRA_ReinitialiseSearch};
    // The only list here without EXTRA_ReinitialiseSearch.
    case KIND_Dtm: return {EXTRA_DtmHeights};
    default: return {EXTRA_DtmHeights, EXTRA_AdditionalLayerInfo, EXTRA_ReinitialiseSearch};
    }
}

} // namespace

RoadStakeMenuConfigC::RoadStakeMenuConfigC()
{
    for (const auto& oMethod : METHODS)
        AddItem({oMethod.nStakeId, oMethod.oName, oMethod.oStakeHint, GetMethodPicture(oMethod.nStakeId)});
}

RoadCheckMenuConfigC::RoadCheckMenuConfigC()
{
    for (const auto& oMethod : METHODS)
        AddItem({oMethod.nCheckId, oMethod.oName, oMethod.oCheckHint, GetMethodPicture(oMethod.nCheckId)});
    AddItem({SO_CheckDTM, L_KVX_DTM_TOK, V_KVX_CHECK_DTM_HINT, GetMethodPicture(SO_CheckDTM)});
}

RoadExtraMenuConfigC::RoadExtraMenuConfigC(int nMethodId)
{
    const MethodKindT eKind = GetMethodKind(nMethodId);
    // Both branches return a vector by value, and the loop keeps that temporary alive until it
    // ends.
    for (const ExtraT eExtra : IsRoadStakeMethod(nMethodId) ? ListStakeExtras(eKind) : ListCheckExtras(eKind))
        AddItem({CMD_ID_DO_NOTHING + eExtra});
}

} // namespace KVX
