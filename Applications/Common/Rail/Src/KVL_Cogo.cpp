/*
 * Adds the rail values to the road library's cogo: one class makes the display lines for them, the
 * other writes them with a stored point. Both work from tables keyed by MVI_ ids, so a new value
 * normally means a new row. The two tables are independent: a row for display does not make a
 * value stored, nor the reverse.
 */
#include "KVL_Cogo.hpp"

#include "KVL_RailRecords.hpp"
#include "KVL_RailSetoutModel.hpp"
#include "Methods/KVX_MethodModels.hpp"

namespace KVL {
namespace {

struct CogoLineC {
    int nItemId;
    UTL::TextC oLabel;
    GUI::InputKindT eKind;
};

// Each id stands here once, and the lookup compares ids one by one, so the order of the rows has
// no effect on the result.
constexpr CogoLineC COGO_LINES[] = {
    {MVI_ActSuperElevation, P_KVL_ACT_SUPERELEVATION_TOK, GUI::IC_Distance},
    {MVI_ActSuperElvDesign, P_KVL_ACT_DESIGN_SUPER_ELV_TOK, GUI::IC_Distance},
    {MVI_ActHgtLowerRail, P_KVL_DEF_HEIGHT_LOWER_RAIL_TOK, GUI::IC_Distance},
    {MVI_ActDiffHgtLowerRail, P_KVL_HT_DIFF_LOWER_RAIL_TOK, GUI::IC_Distance},
    {MVI_ActRailOffset, P_KVL_ACT_RAIL_OFFSET_TOK, GUI::IC_Distance},
    {MVI_ActRailHtDiff, P_KVL_ACT_RAIL_HGTDIFF_TOK, GUI::IC_Distance},
    {MVI_ActCantOffset, P_KVL_ACT_CANT_OFFSET_TOK, GUI::IC_Distance},
    {MVI_ActCantHtDiff, P_KVL_ACT_CANT_HGT_DIFF_TOK, GUI::IC_Distance},
    {MVI_NameSelectedRail, P_KVL_RAIL_NAME_TOK, GUI::IC_String},
    {MVI_DefSuperElvDesign, P_KVL_DEF_DESIGN_SUPER_ELV_TOK, GUI::IC_Distance},
    {MVI_DefPendLength, P_KVL_PEND_LENGTH_TOK, GUI::IC_Distance},
    {MVI_DefPendHzOffset, P_KVL_DEF_PEND_DISPLACEMENT_TOK, GUI::IC_Distance},
    {MVI_DefPendAngle, P_KVL_DEF_PEND_ANGLE_TOK, GUI::IC_Angle},
    {MVI_ActPendHzOffset, P_KVL_ACT_PEND_DISPLACEMENT_TOK, GUI::IC_Distance},
    {MVI_ActPendAngle, P_KVL_ACT_PEND_ANGLE_TOK, GUI::IC_Angle},
    {MVI_DefMeasCant, P_KVL_MEASURED_CANT_TOK, GUI::IC_Distance},
    {MVI_ActCantDiff, P_KVL_CANT_DIFFERENCE_TOK, GUI::IC_Distance},
};

} // namespace

// The road library's own line wins where it knows the id; the table is searched only after it
// returns null. An id that neither knows gives null, so callers must be ready for that.
std::unique_ptr<GUI::ComboLineCtrlC> CogoRailUtilsC::CreateInfoCtrl(int nItemId) const
{
    if (std::unique_ptr<GUI::ComboLineCtrlC> poRoadLine = CogoUtilsC::CreateInfoCtrl(nItemId))
        return poRoadLine;
    for (const CogoLineC& oLine : COGO_LINES) {
        if (oLine.nItemId != nItemId)
            continue;
        auto poLine = std::make_unique<GUI::ComboLineCtrlC>(oLine.eKind, StringC(oLine.oLabel));
        poLine->ReadOnly();
        return poLine;
    }
    return nullptr;
}

// StoreExtra depends on this type: its cast succeeds only for a record made as a
// RailPointsAccessorC.
std::unique_ptr<KVX::DbPointsAccessorC> CogoRailPointStorerC::CreatePointsAccessor(const ODM::DbRefC& oResult) const
{
    return std::make_unique<RailPointsAccessorC>(oResult);
}

void CogoRailPointStorerC::StoreExtra(KVX::DbPointsAccessorC& oRecord, const KVX::PointInfoC& oInfo) const
{
    // A record of another kind is left as it is, without an error, since it has no rail fields to
    // fill.
    auto* poRecord = dynamic_cast<RailPointsAccessorC*>(&oRecord);
    if (!poRecord)
        return;
    poRecord->SetRailTask(oInfo.GetStr(MVI_NameTskRail));
    poRecord->SetSelectedRail(oInfo.GetStr(MVI_NameSelectedRail));
    // Pairs each length field of the record with the id its value is read from. A wrong pairing
    // still compiles, as both sides have the same types in every row.
    const std::pair<ODM::LengthFieldC, int> LENGTHS[] = {
        {RailPointsAccessorC::ActPendHos, MVI_ActPendHzOffset},
        {RailPointsAccessorC::OffsetSltdRail, MVI_ActRailOffset},
        {RailPointsAccessorC::HDiffSltdRail, MVI_ActRailHtDiff},
        {RailPointsAccessorC::OffsetLRail, MVI_ActOffsetLRail},
        {RailPointsAccessorC::HDiffLRail, MVI_ActHtDiffLRail},
        {RailPointsAccessorC::OffsetRRail, MVI_ActOffsetRRail},
        {RailPointsAccessorC::HDiffRRail, MVI_ActHtDiffRRail},
        {RailPointsAccessorC::DefHgtLowerRail, MVI_ActHgtLowerRail},
        {RailPointsAccessorC::HtDiffLowerRail, MVI_ActDiffHgtLowerRail},
        {RailPointsAccessorC::ActCantDiff, MVI_ActCantDiff},
        {RailPointsAccessorC::ActCantOffset, MVI_ActCantOffset},
        {RailPointsAccessorC::ActCantHgtDiff, MVI_ActCantHtDiff},
    };
    // The angle is written apart from the loop because the table's element type takes length
    // fields only.
    poRecord->WriteValid(RailPointsAccessorC::ActPendAngle, oInfo.GetDouble(MVI_ActPendAngle));
    for (const auto& [oField, nId] : LENGTHS)
        poRecord->WriteValid(oField, oInfo.GetDouble(nId));
}

} // namespace KVL
