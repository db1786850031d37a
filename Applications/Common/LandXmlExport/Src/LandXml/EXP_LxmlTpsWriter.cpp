/*
 * Writes the total station side of a survey: the instrument with its corrections, the set-ups, and
 * the observations made from them. Observations go either inside their set-up or, if there is a
 * maker's block, into separate groups that name the set-up by id. For each one GetPurpose works
 * out from the application records whether it served a resection, a backsight or neither, and
 * which points it belongs to. Observations refer to their atmospheric correction by the id that
 * WriteTagCorrections gives it.
 */
#include "LandXml/EXP_LxmlTpsWriter.hpp"

#include "MAT_Angle.hpp"
#include "Run/EXP_Parameters.hpp"
#include "SDI_Survey.hpp"
#include "XML_Constants.hpp"

namespace EXP {
namespace {

/// The numbers of the application records that station set-ups leave.
enum SetupApplicationT {
    SA_Azimuth = ODM::DbApplicationC::AT_SetupAzimuth,
    SA_KnownBacksight = ODM::DbApplicationC::AT_SetupKnownBacksight,
    SA_Resection = 10073,
    SA_ResectionHelmert = 10074,
    SA_HeightTransfer = 10075,
    SA_LocalResection = 10078,
};

const char* GetTpsSetupMethodName(const SetupC& oSetup)
{
    using enum SDI::SetupDataC::MethodT;
    switch (oSetup.oData.eMethod) {
    case SM_KnownAzimuth: return "knownAzimuth";
    case SM_KnownBacksight: return "knownBacksight";
    case SM_Resection: return "resection";
    case SM_ResectionHelmert: return "resectionHelmert";
    case SM_HeightTransfer: return oSetup.NameHeightTransfer("orientationAndHeightTransfer");
    case SM_LocalCoordinates: return "localCoordinates";
    case SM_System: return "system";
    case SM_LocalResection: return "localResection";
    // Orientation by a set direction counts as a known azimuth only if there is a backsight to go
    // with it.
    case SM_SetOrientation: return oSetup.oBacksight ? "knownAzimuth" : "unknown";
    default: return "unknown";
    }
}

/// A survey shot at the set-up's backsight counts as an observation of that set-up's own record.
ODM::ApplicationRefC GetApplication(const SetupC& oSetup, const ODM::DbMeasurementC& oMeasurement)
{
    // Leads GetPurpose to treat such a check shot like the sightings of the set-up itself. A local
    // resection is left out of this, and its shots keep their own record.
    const bool bChecksBacksight = oMeasurement.oPoint == oSetup.oBacksight && oSetup.oApplication &&
                                  oMeasurement.oApplication &&
                                  oMeasurement.oApplication.GetNumber() == ODM::DbApplicationC::AT_Survey &&
                                  oSetup.oApplication.GetNumber() != SA_LocalResection;
    return bChecksBacksight ? oSetup.oApplication : oMeasurement.oApplication;
}

/// What an observation was taken for.
struct PurposeC {
    const char* szName;
    ODM::PointRefC oTarget;
    std::optional<ODM::PointRefC> oBacksight{}; ///< only in a set-up's observation, and it may be null there
};

// Sorts an observation into one of three cases. Azimuth set-ups take the backsight from the
// set-up; resections, known backsights and height transfers look it up in the stored result; all
// others are "normal" and carry no backsight.
PurposeC GetPurpose(const SetupC& oSetup, const ODM::DbMeasurementC& oMeasurement)
{
    const ODM::ApplicationRefC oApplication = GetApplication(oSetup, oMeasurement);
    // An observation without an application gets 0, which matches none of the set-up types and so
    // ends as "normal".
    const int nType = oApplication ? oApplication.GetNumber() : 0;
    const bool bResection = nType == SA_Resection || nType == SA_ResectionHelmert || nType == SA_LocalResection;
    if (nType == SA_Azimuth)
        return {"backsight", oMeasurement.oPoint, oSetup.oBacksight};
    if (!bResection && nType != SA_KnownBacksight && nType != SA_HeightTransfer)
        return {"normal", oMeasurement.oPoint};

    // A sighting of angles only has no coordinates; the known point of its name has.
    ODM::PointRefC oTarget = oMeasurement.oPoint;
    // The search is by name within the point's own database.
    if (oTarget.GetPosition().IsEmpty())
        oTarget = ODM::FindPoint(oTarget.GetDatabase(), oTarget.GetName());

    const ODM::SetupResultRefC oResult = ODM::FindSetupResult(oApplication);
    // Without a stored result the list of slots is empty, so the search below ends without a find.
    const auto aoSlots = (oResult ? oResult.Get() : ODM::DbSetupResultC()).aoSlots;
    // A known backsight takes the first slot, whatever its point; the other types need the slot of
    // this very target.
    const auto itSlot = nType == SA_KnownBacksight
                            ? aoSlots.begin()
                            : std::ranges::find(aoSlots, oTarget, &ODM::DbSetupResultC::SlotC::oPoint);
    // If no slot is found the backsight is a null reference inside a filled optional.
    // WriteObservation then still writes the Backsight element, only without a point in it.
    return {bResection ? "resection" : "backsight", oTarget,
            itSlot == aoSlots.end() ? ODM::PointRefC() : itSlot->oBacksight};
}

// True for digits only, so "12A4" fails. An empty text passes, as it holds no other character.
bool IsNumeric(const StringC& strText)
{
    return strText.Utf8().find_first_not_of("0123456789") == std::string::npos;
}

} // namespace

void LxmlTpsWriterC::WriteTagEquipmentTps(const ODM::CalibrationRefC& oCalibrationRef) const
{
    const ODM::DbCalibrationC oCalibration = oCalibrationRef.Get();
    // A calibration without an instrument writes no equipment.
    if (!oCalibration.oInstrument)
        return;
    const SDI::InstrumentInfoC oInfo = oCalibration.oInstrument.Get().oInfo;
    Tag("Equipment").Open();
    Tag("InstrumentDetails")
        .Text("id", GetInstrumentDetailsId(oCalibrationRef))
        .Text("manufacturer", XML::MAKER_NAME)
        .Text("model", oInfo.strModel)
        .Text("serialNumber", IsNumeric(oInfo.strSerial) ? oInfo.strSerial : UNKNOWN_SERIAL_NUMBER)
        .Angle("horizCollimation", oCalibration.oData.dHzCollimation)
        .Angle("vertCollimation", oCalibration.oData.dVCollimation)
        .Open();
    // The corrections go inside the InstrumentDetails, which is why that element is opened rather
    // than written empty.
    WriteTagCorrections();
    Close();
    Close();
}

void LxmlTpsWriterC::WriteTagCorrections() const
{
    Tag("Corrections").Open();
    // Takes in the corrections of the whole job, not only those used with this calibration, so the
    // list is repeated in each equipment.
    for (const ODM::CorrectionRefC& oCorrection : m_oRun.GetJob().SelectAll<ODM::CorrectionRefC>()) {
        WriteTagFeature("TPSCorrection");
        WriteProperty("oID", oCorrection.ToText());
        for (const ParameterC& o : GetParameters(oCorrection.Get().oData)) {
            // The two lengths of this feature are in metres whatever the file's unit.
            const bool bLength = o.eKind == NK_Length || o.eKind == NK_Radius;
            WriteProperty(o.szName, GetUnits().FormatNumber(o.dValue, bLength ? NK_Plain : o.eKind));
        }
        WriteTagFeatureClose();
    }
    Close();
}

void LxmlTpsWriterC::WriteTagInstrumentSetup(const SetupC& oSetup) const
{
    // The start of the element is put off until the first Open, so a set-up without measurements
    // leaves no trace. Further calls of Open in the loop change nothing.
    LazyElementC oElement(m_oRun.GetOutput(), [&] { WriteTagInstrumentSetupStart(oSetup); });
    ForEachMeasurement(m_oRun, oSetup, [&](const ODM::DbMeasurementC& oMeasurement, const ODM::PointSummaryC& oTarget) {
        oElement.Open();
        // With a maker's block the measurements only cause the set-up to be written here;
        // WriteTagObservationGroup writes them out.
        if (!GetSettings().HasMakerBlock())
            WriteObservation(oSetup, oMeasurement, oTarget);
    });
    // The latest set-up is written even if nothing has been measured from it yet.
    if (oSetup.bLatest)
        oElement.Open();
    oElement.Close();
}

void LxmlTpsWriterC::WriteTagObservationGroup(const SetupC& oSetup) const
{
    LazyElementC oElement(m_oRun.GetOutput(), [&] {
        // The "o" keeps the group's id apart from that of its set-up, as ids must differ within an
        // XML document.
        Tag("ObservationGroup").Text("id", "o" + oSetup.GetId()).Open();
        // In a group the first TargetPoint is the station; those of the targets lie inside the
        // observations.
        WritePointReference("TargetPoint", oSetup.GetStation());
    });
    ForEachMeasurement(m_oRun, oSetup, [&](const ODM::DbMeasurementC& oMeasurement, const ODM::PointSummaryC& oTarget) {
        oElement.Open();
        WriteObservation(oSetup, oMeasurement, oTarget);
    });
    oElement.Close();
}

// Leaves the InstrumentSetup open for the observations; the lazy element that calls this closes
// it.
void LxmlTpsWriterC::WriteTagInstrumentSetupStart(const SetupC& oSetup) const
{
    const ODM::PointSummaryC oStation = oSetup.GetStation();
    Tag("InstrumentSetup")
        .Text("id", oSetup.GetId())
        .Text("instrumentDetailsID", GetInstrumentDetailsId(oSetup.oCalibration))
        .Text("stationName", oStation.strName)
        .Length("instrumentHeight", oSetup.oData.dInstrumentHeight)
        .Angle("orientationAzimuth", oSetup.oData.dOrientation)
        .Open();
    WriteFeature("TPSSetup", {{"type", GetTpsSetupMethodName(oSetup)}});
    Tag("InstrumentPoint")
        .TextIfAny("pntRef", GetPointName(oSetup.oStation))
        .Text("timeStamp", FormatDateTime(oSetup.oData.dTime))
        .Content(FormatPoint(oStation.dEast, oStation.dNorth, oStation.dHeight));
}

void LxmlTpsWriterC::WriteObservation(const SetupC& oSetup, const ODM::DbMeasurementC& oMeasurement,
                                      const ODM::PointSummaryC& oTarget) const
{
    const PurposeC oPurpose = GetPurpose(oSetup, oMeasurement);
    // Asks whether the purpose has a backsight at all, not whether the point is known: a null
    // reference passes and leads to a Backsight without a point.
    if (oPurpose.oBacksight)
        WriteTagBacksight(oSetup, oMeasurement.oData, *oPurpose.oBacksight);
    WriteTagRawObservation(oSetup, oMeasurement, oPurpose.szName);
    // The summary at hand is used again if the target is the measured point; GetPurpose may have
    // put the known point of the same name in its place.
    if (oPurpose.oTarget)
        WritePointReference("TargetPoint",
                            oPurpose.oTarget == oMeasurement.oPoint ? oTarget : oPurpose.oTarget.GetSummary());
    WriteObservationDetails(oMeasurement);
    // Ends the RawObservation that WriteTagRawObservation left open, after the target and details
    // have gone into it.
    Close();
    m_oRun.AddRecord();
}

/// The azimuth is the grid bearing to the backsight, the circle the instrument's reading of it: they differ by the
/// set-up's orientation, and agree only on a circle oriented to north.
void LxmlTpsWriterC::WriteTagBacksight(const SetupC& oSetup, const SDI::TPSMeasDataC& oData,
                                       const ODM::PointRefC& oBacksight) const
{
    // The sum can pass a full circle: an orientation of 30 degrees and a reading of 350 give 380,
    // which is written as 20.
    Tag("Backsight")
        .Angle("azimuth", MAT::WrapAngle(oSetup.oData.dOrientation + oData.dHz))
        .Length("targetHeight", oData.dReflectorHeight)
        .Angle("circle", oData.dHz)
        .Text("setupID", oSetup.GetId())
        .Open();
    if (oBacksight)
        WritePointReference("BacksightPoint", oBacksight.GetSummary());
    Close();
}

/// Leaves the element open. Its values lead to the offset point, and its slope distance is without the atmospheric
/// correction, which the reader finds in the equipment's corrections.
void LxmlTpsWriterC::WriteTagRawObservation(const SetupC& oSetup, const ODM::DbMeasurementC& oMeasurement,
                                            const char* szPurpose) const
{
    using DataC = SDI::TPSMeasDataC;
    const DataC& oStored = oMeasurement.oData;
    // Angles and distances come from the reduced copy, face and time from the stored measurement.
    const DataC oData = SDI::ReduceOffsets(oStored);
    TagC oTag = Tag("RawObservation");
    oTag.Text("setupID", oSetup.GetId())
        .Text("purpose", szPurpose)
        .Length("targetHeight", oData.dReflectorHeight)
        .Angle("horizAngle", oData.dHz)
        .Angle("zenithAngle", oData.dV);
    if ((oData.uFlags & DataC::MF_HorizDist) != 0)
        oTag.Length("horizDistance", oData.dHorizDist);
    if (oData.HasDistance()) {
        // Dividing takes the correction out again: with a factor of 1.00002, a stored 100.002 m is
        // written as 100 m. A measurement without a correction has a factor of 1 and stays as it
        // is.
        const double dFactor =
            oMeasurement.oCorrection ? oMeasurement.oCorrection.Get().oData.GetAtmosphericFactor() : 1.0;
        oTag.Length("slopeDistance", oData.dSlopeDist / dFactor);
    }
    // A mean of both faces counts as direct, like face one; any other face gives false.
    oTag.Flag("directFace", oStored.eFace == DataC::FK_Face1 || oStored.eFace == DataC::FK_Mean)
        .Text("timeStamp", FormatDateTime(oStored.dTime))
        .Open();
}

void LxmlTpsWriterC::WriteObservationDetails(const ODM::DbMeasurementC& oMeasurement) const
{
    const SDI::TPSMeasDataC& oData = oMeasurement.oData;
    // These are the offsets as stored, which the raw values already contain; a reader needs them
    // to get back to the point that was sighted.
    if (oData.HasOffsets()) {
        Tag("OffsetVals")
            .Length("offsetInOut", oData.dOffsetLength)
            .Length("offsetLeftRight", oData.dOffsetRight)
            .Length("offsetUpDown", oData.dOffsetUp)
            .Empty();
    }

    WriteTagFeature("observationInfo");
    // The same text as the oID in WriteTagCorrections, which is how a reader finds the correction
    // to apply.
    if (oMeasurement.oCorrection)
        WriteProperty("TPSCorrectionRef", oMeasurement.oCorrection.ToText());
    WriteProperty("EDMType", GetEdmKindName(oData.eEdmKind, "reflectorLess"));
    WriteProperty("reflectorName", oData.strReflector);
    // This length follows the file's unit, unlike those in the TPSCorrection feature.
    WriteProperty("reflectorConstant", GetUnits().FormatNumber(oData.dReflectorConstant, NK_Length));
    WriteTagFeatureClose();
}

} // namespace EXP
