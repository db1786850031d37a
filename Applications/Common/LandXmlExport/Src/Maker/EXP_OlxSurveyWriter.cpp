/*
 * Writes the survey part of the export: TPS set-ups with their observations and results,
 * instrument corrections, and GNSS points with their quality, satellites and RTK details. A
 * set-up's observations are written one by one as they are visited, and its result follows in a
 * form chosen by the set-up method. That result is put together from one summary for the set-up
 * and a list of entries for its backsights. Elements refer to each other by ids made from database
 * ids, so both ends of a reference have to use the same helper. Raw observations and GNSS points
 * are counted as records of the run.
 */
#include "Maker/EXP_OlxSurveyWriter.hpp"

#include "Run/EXP_Parameters.hpp"

namespace EXP {
namespace {

using enum SDI::SetupDataC::MethodT;

const char* GetTpsSetupMethodText(const SetupC& oSetup)
{
    switch (oSetup.oData.eMethod) {
    case SM_KnownBacksight: return "knownBacksight";
    // Both kinds of resection share one text here; `resectionType` in the results is what tells
    // them apart.
    case SM_Resection:
    case SM_ResectionHelmert: return "resection";
    case SM_HeightTransfer: return oSetup.NameHeightTransfer("multipleBacksights");
    case SM_LocalResection: return "orientateLine";
    case SM_SetOrientation: return "setOrientation";
    default: return "unknown";
    }
}

/// A set-up that was left to be completed later has no result until it has been.
bool IsComplete(const SDI::SetupDataC& oSetup)
{
    constexpr unsigned DEFERRED = 4;
    constexpr unsigned COMPLETED = 8;
    // Only "deferred and not yet completed" fails the test. Flags 4 give 4, so the set-up is
    // incomplete; flags 12 give 12 and flags 0 give 0, and both count as complete. Other bits are
    // masked out.
    return (oSetup.uStateFlags & (DEFERRED | COMPLETED)) != DEFERRED;
}

// Made from both ids, because each correction is written again for every calibration that is
// passed to `WriteTagTPSCorrection`. Without a correction the text is empty, and the observation
// then carries no reference.
StringC GetCorrectionId(const ODM::CorrectionRefC& oCorrection, const ODM::CalibrationRefC& oCalibration)
{
    return oCorrection ? oCorrection.ToText() + oCalibration.ToText() : StringC();
}

const char* GetEdmModeName(SDI::TargetSettingsC::EdmModeT eMode)
{
    using enum SDI::TargetSettingsC::EdmModeT;
    // clang-format off
    return FindName(eMode, {
        {EM_Unknown, "unknown"}, {EM_Standard, "standard"}, {EM_Fast, "fast"}, {EM_Tracking, "tracking"},
        {EM_RapidTracking, "rapid tracking"}, {EM_Averaging, "averaging"}, {EM_SyncedTracking, "synced tracking"},
        {EM_Precise, "precise"}}, "none");
    // clang-format on
}

const char* GetAimModeName(SDI::TargetSettingsC::AimModeT eMode)
{
    using enum SDI::TargetSettingsC::AimModeT;
    return FindName(eMode, {{AM_Off, "QLX off"}, {AM_On, "QLX on"}, {AM_Lock, "QLX lock"}}, "unknown");
}

const char* GetNetworkTypeName(SDI::RtkInfoC::NetworkTypeT eType)
{
    using enum SDI::RtkInfoC::NetworkTypeT;
    return FindName(eType, {{NT_Vrs, "VRS"}, {NT_Fkp, "FKP"}, {NT_Ovix, "Ovix"}, {NT_Mac, "MAC"}}, "None");
}

const char* GetDataFormatName(SDI::RtkInfoC::DataFormatT eFormat)
{
    using enum SDI::RtkInfoC::DataFormatT;
    // clang-format off
    return FindName(eFormat, {
        {DF_Native, "Vendar4G"}, {DF_Native4G, "Vendar4G"}, {DF_Rtcm3, "RTCM v3"}, {DF_Cmr, "CMR - CMR+"},
        {DF_Rtcm2Messages1And2, "RTCM v2 1,2"}, {DF_Rtcm2Messages9And2, "RTCM v2 9,2"},
        {DF_Rtcm2Messages18And19, "RTCM v2 18,19"}, {DF_Rtcm2Messages20And21, "RTCM v2 20,21"}, {DF_Sbas, "SBAS"}},
        "None");
    // clang-format on
}

/// Readers know the first in this spelling.
StringC GetResectionTypeName(const StringC& strType)
{
    if (strType == "Least Squares")
        return "LeastSqare";
    // The stored text is compared by its exact spelling, so a type in any other wording ends up as
    // "none".
    return strType == "Robust" || strType == "Helmert" ? strType : "none";
}

// A scale of exactly 0 stands for "not calculated": the flag is then false and `calcScale` is left
// out. With 1.00002 the flag is true and the value follows with fine decimals. The tag is returned
// so that the caller can go on adding attributes, which has to happen before it is opened.
TagC& AddScale(TagC& oTag, double dScale)
{
    oTag.Flag("scaleUsed", dScale != 0.0);
    return dScale == 0.0 ? oTag : oTag.Number("calcScale", dScale, NK_Fine);
}

} // namespace

void OlxSurveyWriterC::WriteTagTPSCorrection(const ODM::CalibrationRefC& oCalibration) const
{
    // Goes through all the job's corrections, whether or not an observation refers to them, and
    // ties each to the given calibration.
    for (const ODM::CorrectionRefC& oCorrection : m_oRun.GetJob().SelectAll<ODM::CorrectionRefC>()) {
        TagC oTag = Tag("TPSCorrection");
        oTag.Text("instrumentDetailsID", GetInstrumentDetailsId(oCalibration))
            .Text("uniqueID", GetCorrectionId(oCorrection, oCalibration));
        AddAttributes(oTag, GetParameters(oCorrection.Get().oData)).Empty();
    }
}

void OlxSurveyWriterC::WriteTagInstrumentSetup(const SetupC& oSetup) const
{
    // Opening is put off until there is something to put inside, so a set-up with neither
    // measurements nor a result leaves no element behind. The callback captures by reference and
    // must therefore not outlive this call.
    LazyElementC oElement(m_oRun.GetOutput(), [&] {
        Tag("InstrumentSetup")
            .Text("uniqueID", oSetup.GetId())
            .Text("tpsSetupMethod", GetTpsSetupMethodText(oSetup))
            .Open();
    });
    ForEachMeasurement(m_oRun, oSetup, [&](const ODM::DbMeasurementC& oMeasurement, const ODM::PointSummaryC& oTarget) {
        // Asked for before every observation, though the set-up gets a single element: the first
        // call writes the opening tag.
        oElement.Open();
        WriteTagRawObservation(oMeasurement, oTarget);
    });
    // The result goes after the observations, and only into the latest of the set-ups. `Open` is
    // needed here as well, for a set-up that has a result but no measurements.
    if (oSetup.bLatest && IsComplete(oSetup.oData)) {
        oElement.Open();
        WriteTagTPSSetupResult(oSetup);
    }
    oElement.Close();
}

void OlxSurveyWriterC::WriteTagRawObservation(const ODM::DbMeasurementC& oMeasurement,
                                              const ODM::PointSummaryC& oTarget) const
{
    const SDI::TPSMeasDataC& oData = oMeasurement.oData;
    // The correction reference is left out when there is none; the other attributes are written
    // for every observation, with fallback names for modes that are not listed.
    Tag("RawObservation")
        .Text("targetPntRef", GetPointName(oTarget))
        .TextIfAny("tpsCorrectionRef", GetCorrectionId(oMeasurement.oCorrection, oMeasurement.oCalibration))
        .Flag("meanFace", oData.eFace == SDI::TPSMeasDataC::FK_Mean)
        .Text("edmKind", GetEdmKindName(oData.eEdmKind, "reflectorless"))
        .Text("edmMode", GetEdmModeName(oData.eEdmMode))
        .Text("qlxMode", GetAimModeName(oData.eAimMode))
        .Text("reflectorName", oData.strReflector)
        .Length("reflectorConstant", oData.dReflectorConstant)
        .Empty();
    m_oRun.AddRecord();
}

void OlxSurveyWriterC::WriteTagGPSPointSetup(const ODM::DbGnssObservationC& oObservation) const
{
    // The set-up and the position inside it are both named after the same point, so each GNSS
    // observation gets a `GPSSetup` of its own.
    Tag("GPSSetup").Text("uniqueID", GetGnssSetupId(oObservation.oPoint)).Open();
    Tag("GPSPosition").Text("targetPntRef", GetPointName(oObservation.oPoint)).Open();

    TagC oQuality = Tag("GPSQuality");
    for (const auto& [szName, dDop] : ListDops(oObservation.oData))
        oQuality.Number(szName, dDop);
    oQuality.Empty();

    // The counts of GPS are always there.
    SDI::GnssObservationC oData = oObservation.oData;
    // Works on a copy, so the observation itself stays unchanged. A missing GPS count is replaced
    // by a default one so that `ListSatellites` finds GPS present; other systems are left as they
    // were recorded.
    oData.oGps = oData.oGps.value_or(SDI::SatelliteCountC());
    TagC oSatellites = Tag("SatelliteInfo");
    for (const auto& [strName, nCount] : ListSatellites(oData))
        oSatellites.Integer(strName.Utf8(), nCount);
    oSatellites.Empty();

    // `WriteTagRTKInfo` dereferences the RTK data without a test, so this condition is its
    // precondition.
    if (oData.oRtk)
        WriteTagRTKInfo(oObservation);
    Close();
    Close();
    m_oRun.AddRecord();
}

void OlxSurveyWriterC::WriteTagRTKInfo(const ODM::DbGnssObservationC& oObservation) const
{
    const SDI::RtkInfoC& oRtk = *oObservation.oData.oRtk;
    // An observation may have no reference station; `referenceRef` is then left out.
    const ODM::ReferenceStationRefC oStation = FindReferenceStation(oObservation);
    // `insideRTKNetwork` has three outcomes: the stored inside flag counts only for a network
    // solution, and without one the text is "Unknown" whatever the flag holds.
    Tag("RTKInfo")
        .TextIfAny("referenceRef", oStation ? GetPointName(oStation.Get().oPoint) : StringC())
        .Flag("networkSolution", oRtk.bNetworkSolution)
        .Text("networkType", GetNetworkTypeName(oRtk.eNetworkType))
        .Text("dataFormat", GetDataFormatName(oRtk.eDataFormat))
        .Text("ipAddress", oRtk.strIpAddress)
        .Integer("port", oRtk.nPort)
        .Text("mountpoint", oRtk.strMountPoint)
        .Text("insideRTKNetwork", !oRtk.bNetworkSolution ? "Unknown"
                                  : oRtk.bInsideNetwork  ? "Inside"
                                                         : "Outside")
        .Text("GPUID", oRtk.strGpuId)
        .Integer("numRefStationUsed", oRtk.nReferenceStationsUsed)
        .Integer("numRTKPositionUsed", oRtk.nPositionsUsed)
        .Empty();
}

void OlxSurveyWriterC::WriteTagTPSSetupResult(const SetupC& oSetup) const
{
    const SDI::SetupDataC::MethodT eMethod = oSetup.oData.eMethod;
    // Relies on the order of the enumerators: only methods from known backsight to height transfer
    // have results. Whatever lies between these two ends falls to the last branch below and is
    // written as a resection, so a method added within the range would be as well.
    if (eMethod < SM_KnownBacksight || eMethod > SM_HeightTransfer)
        return;
    // A set-up without a stored result goes on with a default one, so the element is still
    // written. The branch for a known backsight does not use it.
    const ODM::DbSetupResultC oResult = oSetup.GetResult().value_or(ODM::DbSetupResultC());
    Tag("TPSSetupResult").Text("uniqueID", oSetup.GetId()).Open();
    if (eMethod == SM_KnownBacksight)
        WriteTagKnownBacksightResults(oSetup);
    else if (eMethod == SM_HeightTransfer)
        WriteTagHeightTransferResults(oSetup, oResult);
    else
        WriteTagResectionResults(oSetup, oResult);
    Close();
}

void OlxSurveyWriterC::WriteTagKnownBacksightResults(const SetupC& oSetup) const
{
    // Only the first entry is used, and it comes from the backsight list rather than from the
    // summary. If the list is empty, the enclosing `TPSSetupResult` stays without content.
    const ODM::ResultRefC oFirst = ODM::SelectResults(oSetup.oApplication).GetFirst();
    if (!oFirst)
        return;
    const ODM::DbBacksightResultAccessorC oBacksight(oFirst);
    Tag("KnownBacksightResults")
        .Length("deltaHzDist", oBacksight.GetDeltaHzDist())
        .Length("deltaHgt", oBacksight.GetDeltaHeight())
        .Empty();
}

void OlxSurveyWriterC::WriteTagResectionResults(const SetupC& oSetup, const ODM::DbSetupResultC& oResult) const
{
    // Any weighting other than the squared distance is written as "1/Distance".
    const bool bSquared = oResult.eHeightWeighting == ODM::DbSetupResultC::HW_DistanceSquared;
    TagC oTag = Tag("ResectionResults");
    AddScale(oTag, oResult.dScale)
        .Text("resectionType", GetResectionTypeName(oResult.strResectionType))
        .Text("helmertHgtMethod", bSquared ? "1/Distance^2" : "1/Distance")
        .Open();
    // From here on the parts are children of the opened tag: backsights first, then orientation,
    // height and station.
    WriteBacksights(oSetup, oResult);
    WriteTagOrientationResults(oResult);
    WriteTagHeightResults(oSetup, oResult);
    Tag("StationResults")
        .Length("stdDevNorth", oResult.dStdDevNorth)
        .Length("stdDevEast", oResult.dStdDevEast)
        .Length("stdDevHgt", oResult.dStdDevHeight)
        .Empty();
    Close();
}

/// With multiple backsights the set-up has an orientation as well.
void OlxSurveyWriterC::WriteTagHeightTransferResults(const SetupC& oSetup, const ODM::DbSetupResultC& oResult) const
{
    // This flag changes the name of the element, adds the scale and the `useHgtTransfer`
    // attribute, and later adds the orientation. Without it only backsights and height are
    // written.
    const bool bOriented = (oResult.nFlags & ODM::DbSetupResultC::SF_MultipleBacksights) != 0;
    TagC oTag = Tag(bOriented ? "MultipleBacksightResults" : "HeightTransferResults");
    if (bOriented)
        AddScale(oTag.Flag("useHgtTransfer", (oResult.nFlags & ODM::DbSetupResultC::SF_HeightTransfer) != 0),
                 oResult.dScale);
    oTag.Open();
    WriteBacksights(oSetup, oResult);
    if (bOriented)
        WriteTagOrientationResults(oResult);
    WriteTagHeightResults(oSetup, oResult);
    Close();
}

void OlxSurveyWriterC::WriteBacksights(const SetupC& oSetup, const ODM::DbSetupResultC& oResult) const
{
    const ODM::SelectionC<ODM::ResultRefC> oBacksights = ODM::SelectResults(oSetup.oApplication);
    // The summary's count and the number of stored entries may differ, and the smaller one wins: a
    // count of 5 with 3 entries writes 3, so the index never leaves the selection.
    const int nCount = std::min(oResult.nBacksightCount, static_cast<int>(oBacksights.GetCount()));
    // With nothing to list, one placeholder with the id "0" stands in, so the parent has at least
    // one `BacksightResults`. The loop below then does not run.
    if (nCount < 1)
        Tag("BacksightResults").Text("id", "0").Text("useKind", "none").Empty();
    for (int i = 0; i < nCount; ++i)
        WriteTagBacksightResults(oBacksights[i]);
}

/// The format has the difference in Hz in the unit of latitudes, and with the decimals of a plain number.
void OlxSurveyWriterC::WriteTagBacksightResults(const ODM::ResultRefC& oBacksight) const
{
    const ODM::DbBacksightResultAccessorC oValues(oBacksight);
    const StringC strUse = oValues.GetUseKind();
    // Plan covers the direction and horizontal distance, height the vertical pair. "2d" sets the
    // first only, "1d" the second only, "3d" both.
    const bool bPlan = strUse == "2d" || strUse == "3d";
    const bool bHeight = strUse == "1d" || strUse == "3d";
    Tag("BacksightResults")
        .Text("id", GetPointName(oBacksight.Get().oPoint))
        .Text("useKind", bPlan || bHeight ? strUse : "none")
        .Number("deltaHz", GetUnits().Convert(oValues.GetDeltaHz(), NK_LatLong))
        .Length("deltaHzDist", oValues.GetDeltaHzDist())
        .Length("deltaHgt", oValues.GetDeltaHeight())
        .Open();
    TagC oUse = Tag("UseObs");
    // "No" is a known answer and is written as four false flags, though its `useKind` above is
    // "none". For any other text `UseObs` has no attributes, which keeps "not used" apart from
    // "not known".
    if (bPlan || bHeight || strUse == "No")
        oUse.Flag("bUseHz", bPlan).Flag("bUseHzDist", bPlan).Flag("bUseVz", bHeight).Flag("bUseVzDist", bHeight);
    oUse.Empty();
    Close();
}

/// A set-up keeps one standard deviation, which serves its orientation and its height.
void OlxSurveyWriterC::WriteTagOrientationResults(const ODM::DbSetupResultC& oResult) const
{
    Tag("OrientationResults").Number("stdDevHzOrientation", oResult.dStdDev).Empty();
}

void OlxSurveyWriterC::WriteTagHeightResults(const SetupC& oSetup, const ODM::DbSetupResultC& oResult) const
{
    // The height now held by the station is the calculated one, and the difference is new minus
    // previous: 105.20 after 105.00 gives 0.20, and a station that was lowered gives a negative
    // value.
    const double dHeight = oSetup.GetStation().dHeight;
    Tag("HeightResults")
        .Length("calcHgt", dHeight)
        .Length("diffHgt", dHeight - oResult.dPreviousHeight)
        .Length("previousHgt", oResult.dPreviousHeight)
        .Length("stdDevHgt", oResult.dStdDev)
        .Empty();
}

} // namespace EXP
