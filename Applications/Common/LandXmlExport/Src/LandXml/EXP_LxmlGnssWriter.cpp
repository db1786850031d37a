/*
 * Writes the GNSS side of a survey: receivers, reference stations, rover set-ups with their
 * quality, and the vectors from station to rover. Elements refer to each other by ids, which small
 * functions build the same way for the definition and the reference. WriteTagGPSSetup also keeps
 * each station's Cartesian position in m_oStations, and WriteTagGPSVector takes its base from
 * there. The stations must therefore be written before the vectors, and by the same writer.
 */
#include "LandXml/EXP_LxmlGnssWriter.hpp"

#include "XML_Constants.hpp"

namespace EXP {
namespace {

StringC GetReceiverId(const ODM::InstrumentRefC& oReceiver)
{
    return "GPS_" + oReceiver.ToText();
}

StringC GetStationId(const ODM::ReferenceStationRefC& oStation)
{
    return "RefStationId-" + oStation.ToText();
}

} // namespace

// Stands in for a survey whose receiver is not known; the caller chooses the id.
void LxmlGnssWriterC::WriteTagGpsEquipmentUnknown(const char* szId) const
{
    Tag("Equipment").Open();
    Tag("GPSReceiverDetails").Text("id", szId).Text("manufacturer", XML::MAKER_NAME).Empty();
    Close();
}

void LxmlGnssWriterC::WriteTagGpsEquipment(const ODM::InstrumentRefC& oReceiver) const
{
    constexpr const char* NOT_SET = "\x01"; // how a receiver's serial number begins when it has none
    const SDI::InstrumentInfoC oInfo = oReceiver.Get().oInfo;
    Tag("Equipment").Open();
    // A serial number that begins with the mark is replaced as a whole, since XML 1.0 does not
    // permit that control character in a file.
    Tag("GPSReceiverDetails")
        .Text("id", GetReceiverId(oReceiver))
        .Text("manufacturer", XML::MAKER_NAME)
        .Text("model", oInfo.strModel)
        .Text("serialNumber", oInfo.strSerial.StartsWith(NOT_SET) ? UNKNOWN_SERIAL_NUMBER : oInfo.strSerial)
        .Empty();
    Close();
}

void LxmlGnssWriterC::WriteTagGPSSetup(const ODM::ReferenceStationRefC& oStationRef)
{
    const ODM::DbReferenceStationC oStation = oStationRef.Get();
    // A station without a point is neither written nor kept, so its vectors are left out too.
    if (!oStation.oPoint)
        return;
    const ODM::PointSummaryC oPoint = oStation.oPoint.GetSummary();
    const SDI::PositionC oPosition = oStation.oPoint.GetPosition();
    // If the conversion fails the set-up is still written, but no vector can start from it.
    if (const std::optional<SDI::PositionC> oCartesian = m_oRun.TryConvert(oPosition, CVT::TG_Wgs84Cartesian))
        m_oStations.emplace(oStationRef.GetUniqueId(), *oCartesian);

    Tag("GPSSetup")
        .Text("id", GetStationId(oStationRef))
        .Length("antennaHeight", oStation.dAntennaHeight)
        .Text("stationName", oPoint.strName)
        .Open();
    WriteTagGPSPosition(oPoint, oPosition);
    // The first close ends the GPSPosition that WriteTagGPSPosition left open, the second the
    // GPSSetup.
    Close();
    Close();
}

void LxmlGnssWriterC::WriteTagGPSRoverSetup(const ODM::DbGnssObservationC& oObservation) const
{
    const ODM::PointSummaryC oPoint = oObservation.oPoint.GetSummary();
    const SDI::PositionC oPosition = oObservation.oPoint.GetPosition();
    Tag("GPSSetup")
        .Text("id", GetGnssSetupId(oObservation.oPoint))
        .Text("GPSReceiverDetailsID", GetReceiverId(oObservation.oInstrument))
        .Length("antennaHeight", oObservation.oData.oAntenna.value_or(SDI::AntennaHeightC()).dHeight)
        .Text("stationName", oPoint.strName)
        .Open();
    WriteTagGPSPosition(oPoint, oPosition);
    // Must come before the closes, so that the quality lies inside the position it belongs to.
    WriteQuality(oPosition.oQuality, oObservation.oData);
    Close();
    Close();
    m_oRun.AddRecord();
}

/// Leaves the element open.
void LxmlGnssWriterC::WriteTagGPSPosition(const ODM::PointSummaryC& oPoint, const SDI::PositionC& oPosition) const
{
    // A position that cannot be converted is replaced by a default one: the element and its
    // reference to the point are written in any case.
    const SDI::PositionC oWgs84 = m_oRun.TryConvert(oPosition, CVT::TG_Wgs84Geodetic).value_or(SDI::PositionC());
    Tag("GPSPosition")
        .Text("pntRef", GetPointName(oPoint))
        .Number("wgsLatitude", oWgs84.GetLatitude(), NK_LatLong)
        .Number("wgsLongitude", oWgs84.GetLongitude(), NK_LatLong)
        .Length("wgsHeight", oWgs84.GetHeight())
        .Open();
    WritePointReference("TargetPoint", oPoint);
}

/// The covariances stay in square metres.
void LxmlGnssWriterC::WriteQuality(const SDI::QualityC& oQuality, const SDI::GnssObservationC& oData) const
{
    // The order must match adCovariance, from which each value is taken by the same index: index 3
    // is YY, the first of the second row.
    constexpr std::array COVARIANCES{"covarianceXX", "covarianceXY", "covarianceXZ",
                                     "covarianceYY", "covarianceYZ", "covarianceZZ"};
    constexpr int COVARIANCE_DECIMALS = 10;
    constexpr int DOP_DECIMALS = 1;

    TagC oTag = Tag("GPSQCInfoLevel2");
    for (std::size_t i = 0; i < COVARIANCES.size(); ++i)
        oTag.Text(COVARIANCES[i], GetUnits().FormatNumber(oQuality.adCovariance[i], NK_Plain, COVARIANCE_DECIMALS));
    // Unlike the covariances, the RMS is a length and follows the file's unit.
    oTag.Length("RMS", oQuality.dRms).Empty();

    // Without DOP values the whole GPSQuality feature is left out, whereas satelliteInfo is
    // written for each observation.
    if (oData.oDop) {
        WriteTagFeature("GPSQuality");
        for (const auto& [szName, dDop] : ListDops(oData))
            WriteProperty(szName, GetUnits().FormatNumber(dDop, NK_Plain, DOP_DECIMALS));
        WriteTagFeatureClose();
    }
    WriteTagFeature("satelliteInfo");
    for (const auto& [strName, nCount] : ListSatellites(oData))
        WriteProperty(strName, std::to_string(nCount));
    WriteTagFeatureClose();
}

void LxmlGnssWriterC::WriteTagGPSVector(const ODM::DbGnssObservationC& oObservation) const
{
    const ODM::ReferenceStationRefC oStation = FindReferenceStation(oObservation);
    const auto itBase = m_oStations.find(oStation.GetUniqueId());
    const ODM::PointSummaryC oPoint = oObservation.oPoint.GetSummary();
    const std::optional<SDI::PositionC> oRover =
        m_oRun.TryConvert(oObservation.oPoint.GetPosition(), CVT::TG_Wgs84Cartesian);
    // A vector needs a kept station, a rover position that can be converted and a target with plan
    // coordinates. The test stands before the first tag, so a skipped vector leaves nothing
    // behind.
    if (itBase == m_oStations.end() || !oRover || IsUndefined(oPoint.dEast))
        return;

    const SDI::PositionC& oBase = itBase->second;
    // A is the station and B the rover, and the differences are rover minus station: from X
    // 4000000 to X 4000100, dX is 100 m. Both ends are geocentric WGS84 positions, so these are
    // not differences in east, north and height.
    Tag("GPSVector")
        .Text("setupID_A", GetStationId(oStation))
        .Text("setupID_B", GetGnssSetupId(oObservation.oPoint))
        .Length("dX", oRover->GetX() - oBase.GetX())
        .Length("dY", oRover->GetY() - oBase.GetY())
        .Length("dZ", oRover->GetZ() - oBase.GetZ())
        .Open();
    WritePointReference("TargetPoint", oPoint);
    Close();
    // The observation was already counted as a record with its rover set-up; the vector adds
    // weight only.
    m_oRun.AddWeight(1);
}

} // namespace EXP
