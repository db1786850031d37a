/*
 * Fills the database records of a line staking, above all the result of a staked point. Setters
 * for design and staked values also renew the difference between them, counted as design minus
 * staked, and some write a text beside the number, so callers need not work these out. Default
 * values overwrite the fields they cover and therefore have to go in before the real ones.
 */
#include "REF_Records.hpp"

#include "ODM_Point.hpp"
#include "REF_Texts.hpp"
#include "SDI_SystemState.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Undefined.hpp"
#include "UTL_Verify.hpp"

#include <cmath>
#include <map>

namespace REF {

// Line and arc fields are both reset, whichever kind the line is, so a 0 in an arc field does not
// tell that there is an arc.
void DbApplSettingsAccessorC::SetDefaultValues()
{
    SetMethod({});
    SetRefLineID({});
    SetRefLineType({});
    SetCtrlJobName({});
    for (const ODM::DoubleFieldC* poField :
         {&RefOffset,   &RefHtOffset,  &RefChainage,  &LineStartEast, &LineStartNorth, &LineStartOrtHt,
          &LineEndEast, &LineEndNorth, &LineEndOrtHt, &LineLength,    &LineAzimuth,    &LineGrade,
          &ArcPt1East,  &ArcPt1North,  &ArcPt1OrtHt,  &ArcPt2East,    &ArcPt2North,    &ArcPt2OrtHt,
          &ArcPt3East,  &ArcPt3North,  &ArcPt3OrtHt,  &ArcRadius,     &ArcLength})
        Write(*poField, 0.0);
    for (const ODM::TextFieldC* poField : {&LineStartPtID, &LineEndPtID, &ArcPt1ID, &ArcPt2ID, &ArcPt3ID})
        Write(*poField, {});
}

void DbSurveyResultAccessorC::SetDefaultValues()
{
    for (const ODM::DoubleFieldC* poField :
         {&StakedOffset, &StakedDistStart, &StakedDistEnd, &SAODeltaHtValue, &SAOAbsDeltaHt, &StakedHtOffset,
          &DeltaHtSlope, &DeltaPerpDist, &DeltaSpatDist, &DeltaHtStart, &DeltaPerpHtLine})
        Write(*poField, 0.0);
}

// Keeps the signed and the absolute value in step: -0.12 is stored as -0.12 and 0.12. Writing one
// of the fields directly would part them.
void DbSurveyResultAccessorC::SetSAODeltaHt(double dValue)
{
    SetSAODeltaHtValue(dValue);
    SetSAOAbsDeltaHt(std::abs(dValue));
}

// Writes UNDEFINED, as a 0 would read as a point exactly at its design height.
void DbSurveyResultAccessorC::SetNoHeightDifference()
{
    SetSAODeltaHt(UNDEFINED);
    SetStakedHtOffset(UNDEFINED);
}

// The group depends on the sensor active at this moment and not on the point, so call this while
// the point is being stored. A sensor other than GNSS counts as the TPS group.
void DbSurveyResultAccessorC::SetInstrumentAndQuality(const ODM::PointRefC& oPoint)
{
    const SDI::MeasSysT eSensor = SDI::SystemStateC::Instance().GetActiveMeasSys();
    SetSAOInstrGroup(StringC(eSensor == SDI::MS_Gnss ? V_GROUP_GNSS : V_GROUP_TPS));
    if (!oPoint)
        return;
    // A quality that is not finite or not above 0 is no usable figure, so the field is then left
    // untouched.
    const double dQuality = oPoint.GetPosition().oQuality.Get3D();
    if (std::isfinite(dQuality) && dQuality > 0.0)
        SetSAOPoint3DCQ(UTL::FormatValue(UTL::Q_Distance, dQuality));
}

// Example: -0.1 gives V_FILL and 0.1 gives V_CUT. The sign runs opposite to that of the stakeout's
// height difference, which is design minus measured, so the two must not share one rule.
void DbSurveyResultAccessorC::SetSlopeCutFill(double dValue)
{
    // The value is measured minus design: a point below the slope is to be filled, as on the measuring screen.
    SetSlopeCutFillText(dValue < 0.0 ? StringC(V_FILL) : StringC(V_CUT));
}

// Design and staked may come in either order; the difference and its text follow with the second
// call. Design 105.0 and staked 103.5 give 1.5.
void DbSurveyResultAccessorC::SetChainage(double dValue, bool bDesign)
{
    Write(bDesign ? DesignChainage : StakedChainage, dValue);
    UpdateSAODeltaChain();
    const StringC strText = UTL::FormatValue(UTL::Q_Chainage, dValue);
    if (bDesign)
        SetSAODChainStr(strText);
    else
        SetSAOChainStr(strText);
    if (const auto oDelta = Find(SAODeltaChain))
        SetSAODeltaChStr(UTL::FormatValue(UTL::Q_Chainage, *oDelta));
}

// Leaves the field alone until both chainages are there, so that a point without a chainage gets
// no difference against 0.
void DbSurveyResultAccessorC::UpdateSAODeltaChain()
{
    const auto oDesign = Find(DesignChainage);
    const auto oStaked = Find(StakedChainage);
    if (oDesign && oStaked)
        Write(SAODeltaChain, *oDesign - *oStaked);
}

// The difference is computed again on each call, so it is complete once design and measured have
// both been written, in either order. The same goes for SetEast.
void DbSurveyResultAccessorC::SetNorth(double dValue, bool bDesign)
{
    Write(bDesign ? SAODNorth : SAONorth, dValue);
    SetSAODeltaNorth(GetNorth(true) - GetNorth(false));
}

void DbSurveyResultAccessorC::SetEast(double dValue, bool bDesign)
{
    Write(bDesign ? SAODEast : SAOEast, dValue);
    SetSAODeltaEast(GetEast(true) - GetEast(false));
}

// A new reference height drops an earlier correction, so set the reference first and the
// correction second. Reference 100.0 and correction 0.5 give a design height of 100.5; a new
// reference of 101.0 then gives 101.0.
void DbSurveyResultAccessorC::SetSAORefOrthoHt(double dHeight)
{
    Write(SAORefOrthoHt, dHeight);
    Write(SAOVertOffCor, 0.0);
    UpdateSAODOrthoHt();
}

void DbSurveyResultAccessorC::SetSAOVertOffCor(double dCorrection)
{
    Write(SAOVertOffCor, dCorrection);
    UpdateSAODOrthoHt();
}

bool DbSurveyResultAccessorC::GetSAOVertOffCor(double& dCorrection) const
{
    dCorrection = 0.0;
    const auto oValue = Find(SAOVertOffCor);
    if (oValue)
        dCorrection = *oValue;
    return oValue.has_value();
}

// One of the two is enough, and the missing one counts as 0; with neither, the design height stays
// as it was.
void DbSurveyResultAccessorC::UpdateSAODOrthoHt()
{
    const auto oReference = Find(SAORefOrthoHt);
    const auto oCorrection = Find(SAOVertOffCor);
    if (oReference || oCorrection)
        SetSAODOrthoHt(oReference.value_or(0.0) + oCorrection.value_or(0.0));
}

void DbStakeoutResultAccessorC::SetDefaultValues()
{
    Write(DesignOffset, 0.0);
    Write(SAODeltaOffset, 0.0 - Find(StakedOffset).value_or(0.0));
    for (const ODM::DoubleFieldC* poField : {&DesignDistStart, &DesignDistEnd, &DesignHtOffset})
        Write(*poField, 0.0);
    DbSurveyResultAccessorC::SetDefaultValues();
}

void DbStakeoutResultAccessorC::UpdateDeltaOffset()
{
    SetSAODeltaOffset(Find(DesignOffset).value_or(0.0) - Find(StakedOffset).value_or(0.0));
}

void DbStakeoutResultAccessorC::SetDesignOffset(double dValue)
{
    Write(DesignOffset, dValue);
    UpdateDeltaOffset();
}

void DbStakeoutResultAccessorC::SetStakedOffset(double dValue)
{
    DbSurveyResultAccessorC::SetStakedOffset(dValue);
    UpdateDeltaOffset();
}

// Number and text are written together so that they agree. The text comes from the free function,
// which needs its namespace here because a method has the same name.
void DbStakeoutResultAccessorC::SetPointType(std::uint32_t ulCode, bool bVertical)
{
    Write(bVertical ? SAODPtVTypEnum : SAODPtTypEnum, static_cast<std::int32_t>(ulCode));
    Write(bVertical ? SAODPtVTypStr : SAODPtTypStr, REF::GetPointTypeText(ulCode, bVertical));
}

std::uint32_t DbStakeoutResultAccessorC::GetPointType(bool bVertical) const
{
    return static_cast<std::uint32_t>(Read(bVertical ? SAODPtVTypEnum : SAODPtTypEnum));
}

StringC DbStakeoutResultAccessorC::GetPointTypeText(bool bVertical) const
{
    return Read(bVertical ? SAODPtVTypStr : SAODPtTypStr);
}

// Codes are single bits and are looked up whole: 0x4 gives the line start in plan and the grade
// start in profile. A combination such as 0xC is not in the table, fails the VERIFY and falls back
// to the regular point.
StringC GetPointTypeText(std::uint32_t ulCode, bool bVertical)
{
    struct NamesC {
        const UTL::TextC* poPlan;
        const UTL::TextC* poProfile;
        bool bProfileOnly = false;
    };
    static const std::map<std::uint32_t, NamesC> s_aoNames{{0x1, {&V_PT_REGULAR, &V_PT_REGULAR}},
                                                           {0x2, {&V_PT_NO_TYPE, &V_PT_NO_TYPE}},
                                                           {0x4, {&V_PT_LINE_START, &V_PT_GRADE_START}},
                                                           {0x8, {&V_PT_LINE_END, &V_PT_GRADE_END}},
                                                           {0x10, {&V_PT_CURVE_START, &V_PT_VCURVE_START}},
                                                           {0x20, {&V_PT_CURVE_END, &V_PT_VCURVE_END}},
                                                           {0x40, {&V_PT_ARC_CENTRE, &V_PT_ARC_CENTRE}},
                                                           {0x80, {&V_PT_ARC_MIDDLE, &V_PT_ARC_MIDDLE}},
                                                           {0x100, {&V_PT_161, &V_PT_VCURVE_POINT}},
                                                           {0x200, {&V_PT_CHANGE_STRAIGHTS, &V_PT_CHANGE_STRAIGHTS}},
                                                           {0x400, {&V_PT_CORNER_IN, &V_PT_CORNER_IN}},
                                                           {0x800, {&V_PT_CORNER_OUT, &V_PT_CORNER_OUT}},
                                                           {0x1000, {&V_PT_CORNER_BISECTED, &V_PT_CORNER_BISECTED}},
                                                           {0x2000, {&V_PT_ON_STRAIGHT, &V_PT_ON_GRADE}},
                                                           {0x4000, {&V_PT_ON_ARC, &V_PT_ON_VCURVE}},
                                                           {0x8000, {&V_PT_143, &V_PT_143}},
                                                           {0x10000, {&V_PT_142, &V_PT_142}},
                                                           {0x20000, {&V_PT_166, &V_PT_166}},
                                                           {0x40000, {&V_PT_145, &V_PT_145}},
                                                           {0x80000, {&V_PT_160, &V_PT_160}},
                                                           {0x100000, {&V_PT_140, &V_PT_140}},
                                                           {0x200000, {&V_PT_148, &V_PT_148}},
                                                           {0x400000, {&V_PT_163, &V_PT_163}},
                                                           {0x800000, {&V_PT_143, &V_PT_143}},
                                                           {0x1000000, {&V_PT_142, &V_PT_142}},
                                                           {0x2000000, {&V_PT_156, &V_PT_156}},
                                                           {0x4000000, {&V_PT_LOW, &V_PT_LOW, true}},
                                                           {0x8000000, {&V_PT_HIGH, &V_PT_HIGH, true}},
                                                           {0x10000000, {&V_PT_ON_PARABOLA, &V_PT_ON_PARABOLA, true}},
                                                           {0x20000000, {&V_PT_CORNER_AVERAGE, &V_PT_CORNER_AVERAGE}}};
    const auto itNames = s_aoNames.find(ulCode);
    if (!VERIFY(itNames != s_aoNames.end()))
        return V_PT_REGULAR;
    // Some kinds belong to a profile alone; asked for in plan, they fail this VERIFY but still
    // return a text.
    VERIFY(bVertical || !itNames->second.bProfileOnly);
    return bVertical ? *itNames->second.poProfile : *itNames->second.poPlan;
}

} // namespace REF
