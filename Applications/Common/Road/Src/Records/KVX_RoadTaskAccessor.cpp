/*
 * Moves a road task between its database record and TaskDataC. One field list, ForEachField,
 * drives both directions, while chainages and selected lines need their own steps because they do
 * not map one field to one member. WriteDefinition holds what SetDefaultValues and WriteTaskData
 * have in common. The selected layer and the manual slope fields get defaults here but are no part
 * of ReadTaskData or WriteTaskData.
 */
#include "Records/KVX_RoadTaskAccessor.hpp"

namespace KVX {
namespace {

using RecordT = DbRoadTaskAccessorC;

// Indexed by LineTypeT, so the names must stand in the order of its enumerators; swapping two
// would load one line in place of another.
constexpr ODM::UInt32FieldC LINE_FIELDS[LINE_Count] = {
    {"_SelectLineMid"}, {"_SelectLine2nd"}, {"_LineLftSlope"}, {"_LineRgtSlope"}, {"_LineLftXSlope"},
    {"_LineRgtXSlope"}, {"_LineLftCrown"},  {"_LineMidCrown"}, {"_LineRgtCrown"},
};

/// Visits each plain field with the member that it holds.
template <class DataT, class VisitorT>
void ForEachField(DataT& oData, VisitorT fnVisit)
{
    // DataT is deduced as const when writing and as non-const when reading, so a field added to
    // this list is both stored and loaded.
    fnVisit(RecordT::TaskName, oData.m_strName);
    fnVisit(RecordT::Proj2ndLine, oData.m_bProj2ndLine);
    fnVisit(RecordT::RefHingeLine, oData.m_eRefHingeLine);
    fnVisit(RecordT::ExpandEndSlope, oData.m_bExpandEndSlope);

    fnVisit(RecordT::ApplyAdvSlope, oData.m_oSlope.m_bApplyAdvSlope);
    fnVisit(RecordT::SlopeMethod, oData.m_oSlope.m_nSlopeMethod);
    fnVisit(RecordT::RailOvBattCut, oData.m_oSlope.m_dRailOvBattCut);
    fnVisit(RecordT::RailOvGrndCut, oData.m_oSlope.m_dRailOvGrndCut);
    fnVisit(RecordT::RailOvBattFill, oData.m_oSlope.m_dRailOvBattFill);
    fnVisit(RecordT::RailOvGrndFill, oData.m_oSlope.m_dRailOvGrndFill);
    fnVisit(RecordT::RefOffset, oData.m_oSlope.m_dRefOffset);
    fnVisit(RecordT::TravellerHeight, oData.m_oSlope.m_dTravellerHeight);

    fnVisit(RecordT::ApplyShiftHoriz, oData.m_oShiftHoriz.m_bApply);
    fnVisit(RecordT::ShiftHorz, oData.m_oShiftHoriz.m_eKind);
    fnVisit(RecordT::ShiftBeginHorz, oData.m_oShiftHoriz.m_dShiftBegin);
    fnVisit(RecordT::ShiftEndHorz, oData.m_oShiftHoriz.m_dShiftEnd);
    fnVisit(RecordT::BeforeAfterHorz, oData.m_oShiftHoriz.m_eBeforeAfter);

    fnVisit(RecordT::ApplyShiftVert, oData.m_oShiftVert.m_bApply);
    fnVisit(RecordT::ShiftVert, oData.m_oShiftVert.m_eKind);
    fnVisit(RecordT::ShiftBeginVert, oData.m_oShiftVert.m_dShiftBegin);
    fnVisit(RecordT::ShiftEndVert, oData.m_oShiftVert.m_dShiftEnd);
    fnVisit(RecordT::BeforeAfterVert, oData.m_oShiftVert.m_eBeforeAfter);
}

/// The fields that a new record has.
void WriteDefinition(RecordT& oRecord, const TaskDataC& oData)
{
    ForEachField(oData, [&](const auto& oField, const auto& oMember) { oRecord.Write(oField, oMember); });
    // A chainage is spread over several fields, which is why the four of them bypass ForEachField.
    oRecord.SetChainage(RecordT::ChainageBegHorz, oData.m_oShiftHoriz.m_oChainageBegin);
    oRecord.SetChainage(RecordT::ChainageEndHorz, oData.m_oShiftHoriz.m_oChainageEnd);
    oRecord.SetChainage(RecordT::ChainageBegVert, oData.m_oShiftVert.m_oChainageBegin);
    oRecord.SetChainage(RecordT::ChainageEndVert, oData.m_oShiftVert.m_oChainageEnd);
    for (int n = 0; n < LINE_Count; ++n)
        oRecord.SetSelectedLineId(oData.m_aoLines[n].GetUniqueId(), static_cast<LineTypeT>(n));
}

} // namespace

void DbRoadTaskAccessorC::SetDefaultValues()
{
    // Explicit zeros make SetChainage store 0.0 for both ends of a shift, whatever a
    // default-constructed ChainageC holds. Members not named in the initializer below keep the
    // defaults of TaskDataC.
    const DesignShiftC oNoShift{.m_oChainageBegin = ChainageC(0.0), .m_oChainageEnd = ChainageC(0.0)};
    WriteDefinition(*this, {.m_bExpandEndSlope = false, .m_oShiftHoriz = oNoShift, .m_oShiftVert = oNoShift});
    SetSelectedLayer(0);
    SetManSlpDir(0);
    SetManSlpCutRatio(DEFAULT_SLOPE);
    SetManSlpFillRatio(DEFAULT_SLOPE);
    SetManSlpHngApply(false);
    SetManSlpHngType(0);
    SetManSlpHngOff(0.0);
    SetManSlpHngHgt(0.0);
    SetManSlpHngHgtDif(0.0);
    SetManSlpHngDtmLay(0);
}

ChainageC DbRoadTaskAccessorC::GetChainage(const ChainageFieldC& oField) const
{
    // A null szValid means that this chainage has no validity flag and its value is read directly.
    // Where the flag exists and is false, the stored value is ignored and a default ChainageC is
    // returned.
    if (oField.szValid && !Read(ODM::BoolFieldC{oField.szValid}))
        return {};
    return ChainageC(Read(ODM::LengthFieldC{oField.szValue, UNDEFINED}),
                     Read(ODM::UInt16FieldC{oField.szScope, KSN::NO_SCOPE}));
}

void DbRoadTaskAccessorC::SetChainage(const ChainageFieldC& oField, const ChainageC& oChainage)
{
    // Value and scope are written even for an invalid chainage; the flag, if the field has one, is
    // what makes GetChainage disregard them later.
    Write(ODM::LengthFieldC{oField.szValue}, oChainage.GetDbl());
    Write(ODM::UInt16FieldC{oField.szScope}, oChainage.GetScopeId());
    if (oField.szValid)
        Write(ODM::BoolFieldC{oField.szValid}, oChainage.IsChainageValid());
}

ElementIdentityC DbRoadTaskAccessorC::GetSelectedLineId(LineTypeT eLineType) const
{
    // The record holds just the unique id. The source is not stored, and is taken to be
    // SD_RoadJob.
    return {Read(LINE_FIELDS[eLineType]), SD_RoadJob};
}

void DbRoadTaskAccessorC::SetSelectedLineId(std::uint32_t ulUniqueId, LineTypeT eLineType)
{
    Write(LINE_FIELDS[eLineType], ulUniqueId);
}

void DbRoadTaskAccessorC::ReadTaskData(TaskDataC& oData) const
{
    // The cast turns a stored number back into the type of the member, which the enum members such
    // as m_eRefHingeLine need.
    ForEachField(oData, [&]<class T>(const auto& oField, T& oMember) { oMember = static_cast<T>(Read(oField)); });
    oData.m_strDescription1 = GetTaskDescrip1();
    oData.m_strDescription2 = GetTaskDescrip2();
    oData.m_strCreator = GetTaskCreator();
    oData.m_ulShiftChainClId = GetShiftChainClId();
    oData.m_oShiftHoriz.m_oChainageBegin = GetChainage(ChainageBegHorz);
    oData.m_oShiftHoriz.m_oChainageEnd = GetChainage(ChainageEndHorz);
    oData.m_oShiftVert.m_oChainageBegin = GetChainage(ChainageBegVert);
    oData.m_oShiftVert.m_oChainageEnd = GetChainage(ChainageEndVert);
    for (int n = 0; n < LINE_Count; ++n)
        oData.m_aoLines[n] = GetSelectedLineId(static_cast<LineTypeT>(n));
}

void DbRoadTaskAccessorC::WriteTaskData(const TaskDataC& oData)
{
    WriteDefinition(*this, oData);
    // These four are not part of WriteDefinition, so SetDefaultValues does not write them;
    // ReadTaskData has to load them separately too.
    SetTaskDescrip1(oData.m_strDescription1);
    SetTaskDescrip2(oData.m_strDescription2);
    SetTaskCreator(oData.m_strCreator);
    SetShiftChainClId(oData.m_ulShiftChainClId);
}

} // namespace KVX
