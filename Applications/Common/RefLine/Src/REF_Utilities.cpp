/*
 * Writes the record of a run's settings to the job, so that measured points can be traced to the
 * line, shifts and method they were measured with. CreateRunSettings makes the application record
 * once for a measurement result and has CreateDbApplSettings fill in the details. That function
 * reads geometry and end points from the model first and writes afterwards, inside one WriteToJob
 * call. The shape of the line decides which fields are written: a line of several elements gets
 * the general ones, a single straight or arc also its points, azimuth and grade.
 */
#include "REF_Utilities.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QAF_MeasurementBase.hpp"
#include "REF_Computations.hpp"
#include "REF_Records.hpp"
#include "REF_Texts.hpp"
#include "Settings/QAF_AppConfigModel.hpp"
#include "UTL_Verify.hpp"

#include <cmath>
#include <numbers>

namespace REF {
namespace {

/// The method as the record names it; empty for a task that has none.
StringC GetMethod(int eTask)
{
    switch (eTask) {
    case TSK_MEAS_TO_LINE:
    case TSK_MEAS_LINE_SLOPE:
    case TSK_MEAS_SEGMENT:
    case TSK_MEAS_SEGMENT_SLOPE: return "Measure Points";
    case TSK_STAKE_TO_LINE:
    case TSK_STAKE_LINE_SLOPE:
    case TSK_STAKE_SEGMENT:
    case TSK_STAKE_SEGMENT_SLOPE: return "Stakeout Points";
    case TSK_GRIDSTAKE_LINE: return "Grid Stakeout";
    // The empty name makes CreateDbApplSettings stop before it writes anything.
    default: return {};
    }
}

/// What the settings record says of the line's shape.
struct LineShapeC {
    std::size_t ulElements = 0;
    bool bStraight = false;
    /// The bearing of the line as the surveyor walks it.
    double dAzimuth = 0.0;
    /// The zenith angle from the start's height to the end's.
    double dGrade = 0.0;
};

// Counts elements on the whole line but takes type, direction and length from the active one.
// Without a usable first element the shape stays not straight, with azimuth 0.
LineShapeC ReadLineShape(const RefLineModelC& oModel, const KSN::StringlineC& oLine, const KSN::StringlineC& oActive,
                         const LineEndPointsC& oEnds)
{
    LineShapeC oShape;
    for (const KSN::ElementC& oElement : oLine.GetElements(KSN::ALN_Horizontal))
        oShape.ulElements += oElement.spSegment && oElement.eStatus == KSN::EXT_None ? 1 : 0;
    const auto& aoActive = oActive.GetElements(KSN::ALN_Horizontal);
    const auto itFirst =
        std::ranges::find_if(aoActive, [](const KSN::ElementC& oElement) { return oElement.eStatus == KSN::EXT_None; });
    // Searched from the back with the same condition, so it finds an element whenever itFirst
    // does; the test of itFirst below covers both iterators.
    const auto itLast = std::ranges::find_if(aoActive.rbegin(), aoActive.rend(), [](const KSN::ElementC& oElement) {
        return oElement.eStatus == KSN::EXT_None;
    });
    // A reversed line is walked from its end, so the direction there is turned by half a circle:
    // an end direction of 0.5 becomes about 3.64 before conversion.
    if (itFirst != aoActive.end() && itFirst->spSegment) {
        oShape.bStraight = itFirst->spSegment->GetGeometryType() == GMP::GeometryBaseC::GT_LineSegment;
        // The direction of the line as the surveyor walks it, as a bearing.
        const double dDirection = oModel.IsLineReversed() ? itLast->spSegment->GetEndDirection() + std::numbers::pi
                                                          : itFirst->spSegment->GetStartDirection();
        oShape.dAzimuth = MAT::ConvertAngle(dDirection);
    }
    const double dLength = oActive.GetLength();
    // A level line gives pi/2, and a climb makes the angle smaller: a rise of 1 over a length of
    // 100 gives 1.5708 - 0.0100 = 1.5608. The grade needs both heights and a positive, finite
    // length.
    if (!IsUndefined(oEnds.dStartHeight) && !IsUndefined(oEnds.dEndHeight) && std::isfinite(dLength) && dLength > 0.0)
        oShape.dGrade = std::numbers::pi / 2 - std::atan2(oEnds.dEndHeight - oEnds.dStartHeight, dLength);
    return oShape;
}

/// Shifts, job, line and its length and chainage, for any line; answers the length.
double WriteLineSettings(DbApplSettingsAccessorC& oSettings, const RefLineModelC& oModel, bool bSegmentTask)
{
    // Shifts that are switched off are recorded as zero, even if the model still holds values for
    // them.
    const bool bShifts = oModel.GetApplyShifts();
    oSettings.SetRefOffset(bShifts ? oModel.GetItem(RefLineModelC::MI_LEFTRIGHT_SHIFT).GetOr(0.0) : 0.0);
    oSettings.SetRefHtOffset(bShifts ? oModel.GetItem(RefLineModelC::MI_VERTICAL_SHIFT).GetOr(0.0) : 0.0);
    oSettings.SetCtrlJobName(oModel.GetDataJob().GetName());
    if (const StringC strName = oModel.GetItemString(RefLineModelC::MI_LINE_NAME); !strName.IsEmpty())
        oSettings.SetRefLineID(strName);
    // A segment task records the length of its segment and not of the whole line; the caller uses
    // the same number as arc length.
    const double dLength =
        oModel.GetItem(bSegmentTask ? RefLineModelC::MI_SEGMENT_LENGTH : RefLineModelC::MI_LINE_LENGTH).GetOr(0.0);
    oSettings.SetLineLength(dLength);
    oSettings.SetRefChainage(oModel.GetItem(RefLineModelC::MI_LINE_START_CHAINAGE).GetOr(0.0));
    return dLength;
}

void WriteStraightEnds(DbApplSettingsAccessorC& oSettings, const LineEndPointsC& oEnds)
{
    oSettings.SetLineStartPtID(oEnds.strStartPointId);
    oSettings.SetLineStartEast(oEnds.dStartEast);
    oSettings.SetLineStartNorth(oEnds.dStartNorth);
    oSettings.SetLineStartOrtHt(oEnds.dStartHeight);
    oSettings.SetLineEndPtID(oEnds.strEndPointId);
    oSettings.SetLineEndEast(oEnds.dEndEast);
    oSettings.SetLineEndNorth(oEnds.dEndNorth);
    oSettings.SetLineEndOrtHt(oEnds.dEndHeight);
}

/// An arc's start, centre and end, its length and its radius.
void WriteArcPoints(DbApplSettingsAccessorC& oSettings, const LineEndPointsC& oEnds, double dLength)
{
    oSettings.SetArcPt1ID(oEnds.strStartPointId);
    oSettings.SetArcPt1East(oEnds.dStartEast);
    oSettings.SetArcPt1North(oEnds.dStartNorth);
    oSettings.SetArcPt1OrtHt(oEnds.dStartHeight);
    oSettings.SetArcPt2ID(oEnds.strCentrePointId);
    oSettings.SetArcPt2East(oEnds.dCentreEast);
    oSettings.SetArcPt2North(oEnds.dCentreNorth);
    oSettings.SetArcPt2OrtHt(oEnds.dCentreHeight);
    oSettings.SetArcPt3ID(oEnds.strEndPointId);
    oSettings.SetArcPt3East(oEnds.dEndEast);
    oSettings.SetArcPt3North(oEnds.dEndNorth);
    oSettings.SetArcPt3OrtHt(oEnds.dEndHeight);
    oSettings.SetArcLength(dLength);
    oSettings.SetArcRadius(oEnds.dRadius);
}

} // namespace

// A result that already has its application record is left alone, so repeated calls add no second
// one. The record is attached to the result just after its settings are written; after a failure
// the result stays without one and the next call tries again.
bool CreateRunSettings(QAF::MeasurementBaseC& oMeasurement, RefLineModelC& oModel, int nApplication)
{
    if (oMeasurement.GetMeasResult().GetApplication())
        return true;
    // The record names the settings that the points were measured with.
    const auto* poConfig = dynamic_cast<const QAF::AppConfigModelC*>(oModel.GetConfigModel());
    const ODM::ApplicationRefC oRecord = oMeasurement.CreateApplicationRecord(StringC("ApplRefLine"), nApplication,
                                                                              poConfig ? poConfig->GetConfigId() : 0);
    if (!oRecord || !CreateDbApplSettings(oRecord, oModel))
        return false;
    oMeasurement.GetMeasResult().SetApplication(oRecord);
    return true;
}

bool CreateDbApplSettings(const ODM::ApplicationRefC& oApplication, RefLineModelC& oModel)
{
    if (!VERIFY(oApplication))
        return false;
    const int eTask = oModel.GetTask();
    const StringC strMethod = GetMethod(eTask);
    if (!VERIFY(!strMethod.IsEmpty()))
        return false;
    LineEndPointsC oEnds;
    KSN::StringlinePtrC spActive;
    KSN::StringlinePtrC spLine;
    UpdateReferenceGeometry(oModel, spActive, spLine);
    GetLineEndPoints(oModel, spLine, oEnds);
    const LineShapeC oShape = spLine && spActive ? ReadLineShape(oModel, *spLine, *spActive, oEnds) : LineShapeC{};
    const bool bSegmentTask = IsSegmentTask(eTask);
    // A segment task counts as single however many elements the line has. With three elements,
    // TSK_MEAS_TO_LINE writes the type RefLine and no end points, while TSK_MEAS_SEGMENT writes
    // Line or Arc with the points of the segment.
    const bool bSingle = bSegmentTask || oShape.ulElements == 1;
    return QAF::WriteToJob([&] {
        ODM::DbFreeRecordC oData;
        oData.oOwner = oApplication;
        oData.strCode = "RefLineApplSettings";
        const auto oRecord = oApplication.GetDatabase().Add(oData);
        DbApplSettingsAccessorC oSettings;
        // The accessor has to be attached to the new record before the first setter is called.
        oSettings.Attach(oRecord);
        oSettings.SetMethod(strMethod);
        const bool bPolyline = !bSegmentTask && oShape.ulElements > 1;
        oSettings.SetRefLineType(bPolyline ? "RefLine" : oShape.bStraight ? "Line" : "Arc");
        const double dLength = WriteLineSettings(oSettings, oModel, bSegmentTask);
        if (!bSingle)
            return true;
        if (oShape.bStraight)
            WriteStraightEnds(oSettings, oEnds);
        else
            WriteArcPoints(oSettings, oEnds, dLength);
        oSettings.SetLineAzimuth(oShape.dAzimuth);
        if (!IsUndefined(oShape.dGrade))
            oSettings.SetLineGrade(oShape.dGrade);
        return true;
    });
}

// Stays silent when shifts are switched off or when both are zero within the tolerance of IsZero;
// one shift, to the side or in height, is enough for the message.
void ShowShiftsInfo(const RefLineModelC& oModel)
{
    if (!oModel.GetApplyShifts())
        return;
    const double dRight = oModel.GetItem(RefLineModelC::MI_LEFTRIGHT_SHIFT).GetOr(0.0);
    const double dUp = oModel.GetItem(RefLineModelC::MI_VERTICAL_SHIFT).GetOr(0.0);
    if (!IsZero(dRight) || !IsZero(dUp))
        GUI::ShowStatus(M_SHIFTS_APPLIED);
}

} // namespace REF
