/*
 * Sets up the info page of a road method: its title, the items a user can choose from and the
 * lines shown by default. Item lists are put together from groups that several methods share,
 * chosen by the kind of method. Staking and checking use the same list, from which the constructor
 * drops the items that need a target when checking. The item mask is filled first, then the
 * default lines, and the loading comes last.
 */
#include "Methods/KVX_RoadInfoPageConfig.hpp"

#include "KVX_Ids.hpp"
#include "KVX_TitleTexts.hpp"
#include "Setout/KVX_SetoutItems.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

using IdsT = std::vector<int>;

IdsT Join(std::initializer_list<IdsT> aanParts)
{
    // Keeps the order of the parts, and an empty part adds nothing. That lets a list include a
    // group under a condition, with IdsT() for the other case.
    IdsT anIds;
    for (const IdsT& anPart : aanParts)
        anIds.insert(anIds.end(), anPart.begin(), anPart.end());
    return anIds;
}

UTL::TextC GetTitle(int nMethodId)
{
    // Both tables are indexed by the distance from the first method id, so their order must follow
    // that of the ids.
    constexpr UTL::TextC STAKE[] = {T_KVX_STAKE_STRINGLINE,   T_KVX_STAKE_SLOPE,      T_KVX_STAKE_XSLOPE,
                                    T_KVX_STAKE_MANUAL_SLOPE, T_KVX_STAKE_CROWN,      T_KVX_STAKE_LAYER,
                                    T_KVX_STAKE_LOCAL_LINE,   T_KVX_STAKE_LOCAL_SLOPE};
    constexpr UTL::TextC CHECK[] = {T_KVX_CHECK_STRINGLINE,   T_KVX_CHECK_SLOPE,      T_KVX_CHECK_XSLOPE,
                                    T_KVX_CHECK_MANUAL_SLOPE, T_KVX_CHECK_CROWN,      T_KVX_CHECK_LAYER,
                                    T_KVX_CHECK_DTM,          T_KVX_CHECK_LOCAL_LINE, T_KVX_CHECK_LOCAL_SLOPE};
    // The tables part after the layer: index 6 is the local line when staking but the DTM when
    // checking, which moves the local line to 7. An id that is not a stake method is taken for a
    // check method and must lie within that table.
    return IsRoadStakeMethod(nMethodId) ? STAKE[nMethodId - SO_StakeStringline] : CHECK[nMethodId - SO_CheckStringline];
}

/// Those of a stake method; its check twin offers fewer.
IdsT ListItems(int nMethodId)
{
    // The groups shared between methods; a change here reaches each list that names the group.
    const IdsT anDifferences{MVI_DelHosPntStk, MVI_DelVosPntStk};
    const IdsT anChainages{MVI_DelSta, MVI_ActSta, MVI_DefStaOut};
    const IdsT anEdge{MVI_NamStlLft, MVI_ActHosPntStlLft, MVI_ActVosPntStlLft,
                      MVI_NamStlRht, MVI_ActHosPntStlRht, MVI_ActVosPntStlRht};
    const IdsT anCentreline{MVI_ActVosPntCtl, MVI_ActHgtCtl,    MVI_ActRadCtl,
                            MVI_ActTypCtl,    MVI_ActHosPntCtl, MVI_ActTngCtl};
    const IdsT anProfile{MVI_DelStaNeaHzTng, MVI_DelStaNeaVtTng, MVI_ActSqrVosPntCtl, MVI_ActVtlLenPntCtl,
                         MVI_ActRatXslCtl};
    const IdsT anWayToPoint{MVI_ActDirPntDefPnt, MVI_ActDstPntDefPnt};
    const IdsT anPoints{MVI_DefEst, MVI_DefNor, MVI_DefHgt, MVI_ActEst, MVI_ActNor,
                        MVI_ActHgt, MVI_DesEst, MVI_DesNor, MVI_DesHgt};

    // clang-format off
    const MethodKindT eKind = GetMethodKind(nMethodId);
    switch (eKind) {
    case KIND_Stringline:
        // Only a local line gets the two items about the end of the vertical at the end of the
        // list.
        return Join({{MVI_NamTskStl}, anDifferences, anChainages,
                     {MVI_StlActHosPntRef, MVI_StlActVosPntRef, MVI_StlNamRef}, anCentreline, {MVI_ActOffAngToCtl},
                     anProfile, anWayToPoint, anPoints,
                     IsIndividualMethod(nMethodId) ? IdsT{MVI_ActHgtEndVtlPnt, MVI_DelHgtEndVtlPnt} : IdsT()});
    case KIND_XSlope:
        return Join({{MVI_NamTskXsl}, anDifferences, anChainages,
                     {MVI_XslActHosPntXsl, MVI_XslActVosPntXsl, MVI_ActXlsHgtDif}, anEdge,
                     {MVI_ActRefXsl, MVI_XslActHosPntRef, MVI_XslActVosPntRef, MVI_ActRatXsl, MVI_ActSosPnt, MVI_ActSquSlopeDist},
                     anCentreline, {MVI_ActWidXsl}, anProfile, anWayToPoint, anPoints});
    case KIND_Slope:
    case KIND_ManualSlope:
        // Design and manual slopes share one list; the manual one has the offset angle to the
        // centreline in addition.
        return Join({{MVI_NamTskSlp}, anDifferences, anChainages,
                     {MVI_ActHosPntSlp, MVI_ActVosPntSlp, MVI_ActVosPntSlpRai},
                     {MVI_NamHng, MVI_ActHosPntHng, MVI_ActVosPntHng, MVI_Nam2nd, MVI_ActHosPnt2nd, MVI_ActVosPnt2nd},
                     {MVI_ActRatSlp, MVI_ActSlpDstPntHng, MVI_ActRatSlpGon, MVI_ActRatSlpDeg, MVI_ActRatSlpPct},
                     {MVI_ActRatSlpPntHng, MVI_ActSosPnt, MVI_ActSquSlopeDist}, anCentreline,
                     eKind == KIND_ManualSlope ? IdsT{MVI_ActOffAngToCtl} : IdsT(), {MVI_DefHgtTrv}, anProfile,
                     anWayToPoint, anPoints});
    case KIND_Crown:
        // The common differences are not used here: the single height difference gives way to one
        // for the left and one for the right side.
        return Join({{MVI_NamTskCrn, MVI_DelHosPntStk, MVI_DelVosPntXslLft, MVI_DelVosPntXslRht}, anChainages,
                     {MVI_ActVosPntXslLft, MVI_ActVosPntXslRht, MVI_ActVosPntCrn, MVI_ActLirPntCrn, MVI_ActRatXslCrn},
                     anEdge, {MVI_NamCrnStlMid, MVI_ActHosPntCrnStlMid, MVI_ActVosPntCrnStlMid},
                     {MVI_ActRatXslCrnLft, MVI_ActRatXslCrnRht, MVI_ActWidXslLft, MVI_ActWidXslRht}, anCentreline,
                     anProfile, anWayToPoint, anPoints});
    case KIND_Layer:
        // There is no horizontal difference and no way to the point for a layer, just the height
        // difference to the stake.
        return Join({{MVI_NamTskLay, MVI_NamLay, MVI_ActSta, MVI_DelSta, MVI_DefStaOut},
                     {MVI_ActHosPntLay, MVI_ActVosPntLay, MVI_DelVosPntStk}, anEdge,
                     {MVI_ActRatSlp, MVI_ActRatXsl, MVI_ActSosPnt}, anCentreline, anProfile, anPoints});
    default:
        // A terrain model has no chainage and no centreline, so those groups are missing.
        return Join({{MVI_NamTskDtm, MVI_ActVosPntDtm, MVI_DelVosPntStk, MVI_ActHgtDtm},
                     {MVI_ActDirFlwDtm, MVI_ActRatFlwDtm, MVI_NamDtm}, anPoints});
    }
    // clang-format on
}

bool IsOnlyForStaking(int nId)
{
    // The chainage to stake, the difference to it and the defined coordinates describe a target.
    // The design coordinates, such as MVI_DesEst, stay available for checks.
    return nId == MVI_DelSta || nId == MVI_DefStaOut || nId == MVI_DefEst || nId == MVI_DefNor || nId == MVI_DefHgt;
}

IdsT ListDefaultLines(int nMethodId)
{
    // Tested by id and not by kind, so it holds for staking alone; checking a local line goes on
    // to the switch.
    if (nMethodId == SO_StakeIndivStringline)
        return {MVI_ActSta, MVI_StlActHosPntRef, MVI_StlActVosPntRef, MVI_ActHgtCtl};

    const IdsT anPlace{MVI_ActSta, MVI_ActHosPntCtl};
    switch (GetMethodKind(nMethodId)) {
    case KIND_Stringline:
        return Join({anPlace, {MVI_StlActHosPntRef, MVI_StlActVosPntRef, MVI_ActVosPntCtl, MVI_ActHgtCtl}});
    case KIND_XSlope:
        return Join(
            {anPlace, {MVI_XslActVosPntXsl, MVI_ActRatXsl, MVI_ActRefXsl, MVI_XslActHosPntRef, MVI_XslActVosPntRef}});
    case KIND_Slope:
    case KIND_ManualSlope:
        return Join({anPlace, {MVI_ActSosPnt, MVI_ActRatSlp, MVI_ActSlpDstPntHng, MVI_ActHosPntHng, MVI_ActVosPntHng}});
    case KIND_Crown:
        return Join({anPlace, {MVI_ActVosPntCrn, MVI_ActLirPntCrn, MVI_ActVosPntXslLft, MVI_ActVosPntXslRht}});
    case KIND_Layer: return Join({anPlace, {MVI_ActVosPntLay}});
    default: return {MVI_ActVosPntDtm, MVI_ActHgtDtm};
    }
}

} // namespace

RoadInfoPageConfigC::RoadInfoPageConfigC(int nMethodId) : InfoPageConfigC(nMethodId, GetTitle(nMethodId))
{
    // For example, checking a stringline offers MVI_ActSta but neither MVI_DelSta nor
    // MVI_DefStaOut.
    for (const int nId : ListItems(nMethodId))
        if (IsRoadStakeMethod(nMethodId) || !IsOnlyForStaking(nId))
            VERIFY(AddInfoMaskItem(nId));
    // The quality and the two spacers are offered for all methods, so they are not in the lists
    // above.
    VERIFY(AddInfoMaskItem(MVI_3DCoordQuality));
    VERIFY(AddInfoMaskItem(QAF::SMC_TYP_LineSpaceHalf, 0));
    VERIFY(AddInfoMaskItem(QAF::SMC_TYP_LineSpaceFull, 0));

    IdsT anLines = ListDefaultLines(nMethodId);
    // Brings the list to exactly LINE_COUNT entries, so the loop below can index it freely. A
    // layer names three lines and the rest become half spaces; a list that is too long would lose
    // its end.
    anLines.resize(LINE_COUNT, QAF::SMC_TYP_LineSpaceHalf);
    for (std::size_t nLine = 0; nLine < LINE_COUNT; ++nLine)
        VERIFY(SetDfltInfoLineId(nLine, anLines[nLine]));
    // Runs once the items and the default lines are in place.
    LoadInfoMask();
}

} // namespace KVX
