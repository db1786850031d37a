#include "ODM_Records.hpp"

#include "ODM_Image.hpp"
#include "ODM_Road.hpp"
#include "ODM_Survey.hpp"

// The columns of every kind of record, and the details that lie in further tables.

namespace ODM {

void Map(ColumnsC& oColumns, FeatureSummaryC& oFeature)
{
    oColumns.Name(oFeature.strName);
    oColumns("role", oFeature.eRole);
    oColumns("flags", oFeature.nFlags);
    oColumns.Time("creation_time", oFeature.dCreationTime);
    oColumns.Time("change_time", oFeature.dChangeTime);
    oColumns("start_time", oFeature.dStartTime);
    oColumns("end_time", oFeature.dEndTime);
    oColumns("colour", oFeature.oDisplay.nColour);
    oColumns("style", oFeature.oDisplay.eStyle);
    oColumns("width", oFeature.oDisplay.nWidth);
}

namespace {

void Map(ColumnsC& oColumns, SDI::PositionC& oPosition)
{
    constexpr std::array COVARIANCES{"q_xx", "q_xy", "q_xz", "q_yy", "q_yz", "q_zz"};

    oColumns("system", oPosition.eSystem);
    oColumns("datum", oPosition.eDatum);
    oColumns("height_kind", oPosition.eHeightKind);
    oColumns("stored_north", oPosition.dNorth);
    oColumns("stored_east", oPosition.dEast);
    oColumns("stored_height", oPosition.dHeight);
    oColumns("other_height", oPosition.dOtherHeight);
    oColumns("subclass", oPosition.eSubclass);
    for (std::size_t n = 0; n < COVARIANCES.size(); ++n)
        oColumns(COVARIANCES[n], oPosition.oQuality.adCovariance[n]);
    oColumns("rms", oPosition.oQuality.dRms);
}

void Map(ColumnsC& oColumns, DbPointC& oPoint)
{
    JobFileC* const poTarget = oColumns.GetTarget();
    const SDI::PositionC oGrid = poTarget ? ToJobGrid(*poTarget, oPoint.oPosition) : SDI::PositionC();

    oColumns.Name(oPoint.strName);
    oColumns.Derived("east", oGrid.HasPlan() ? oGrid.dEast : UNDEFINED);
    oColumns.Derived("north", oGrid.HasPlan() ? oGrid.dNorth : UNDEFINED);
    oColumns.Derived("height", oGrid.GetHeight());
    oColumns("class", oPoint.eClass);
    oColumns("source", oPoint.eSource);
    oColumns("flags", oPoint.nFlags);
    oColumns.Time("time", oPoint.dTime);
    oColumns("information", oPoint.strInformation);
    oColumns("application_id", oPoint.oApplication);
    Map(oColumns, oPoint.oPosition);
}

void Map(ColumnsC& oColumns, DbApplicationC& oApplication)
{
    oColumns("name", oApplication.strName);
    oColumns("kind", oApplication.eKind);
    oColumns("number", oApplication.nNumber);
    oColumns("version", oApplication.strVersion);
    oColumns("sensor", oApplication.eSensor);
    oColumns("configuration", oApplication.nConfigId);
    oColumns("flags", oApplication.nFlags);
    oColumns.Time("creation_time", oApplication.dCreationTime);
    oColumns.Time("change_time", oApplication.dChangeTime);
    oColumns("setup_id", oApplication.oSetup);
}

void Map(ColumnsC& oColumns, DbResultC& oResult)
{
    oColumns.Owner("application_id", oResult.oParent);
    oColumns("point_id", oResult.oPoint);
    oColumns("name", oResult.strName);
    oColumns("kind", oResult.nKind);
    oColumns("sub_kind", oResult.nSubKind);
    oColumns("flags", oResult.nFlags);
    oColumns.Time("time", oResult.dTime);
}

void Map(ColumnsC& oColumns, DbFreeRecordC& oRecord)
{
    oColumns.Owner("application_id", oRecord.oOwner);
    oColumns("code", oRecord.strCode);
    oColumns.Time("time", oRecord.dTime);
}

void Map(ColumnsC& oColumns, DbAttachmentC& oAttachment)
{
    oColumns.Name(oAttachment.strName);
    oColumns("type", oAttachment.nType);
}

void Map(ColumnsC& oColumns, DbCodeC& oCode)
{
    oColumns.Name(oCode.strName);
    oColumns("description", oCode.strDescription);
    oColumns("type", oCode.eType);
    oColumns("group_name", oCode.strGroup);
    oColumns("linework", oCode.eLinework);
}

void Map(ColumnsC& oColumns, DbFreeCodeC& oFreeCode)
{
    oColumns.Time("time", oFreeCode.dTime);
}

void Map(ColumnsC& oColumns, DbImgImageInstanceC& oImage)
{
    oColumns.Owner("owner_id", oImage.oOwner);
    oColumns("name", oImage.strName);
    oColumns("type", oImage.eType);
}

void Map(ColumnsC& oColumns, DbInstrumentC& oInstrument)
{
    oColumns("kind", oInstrument.oInfo.eKind);
    oColumns("model", oInstrument.oInfo.strModel);
    oColumns("serial", oInstrument.oInfo.strSerial);
}

void Map(ColumnsC& oColumns, DbCalibrationC& oCalibration)
{
    oColumns("instrument_id", oCalibration.oInstrument);
    oColumns("hz_collimation", oCalibration.oData.dHzCollimation);
    oColumns("v_collimation", oCalibration.oData.dVCollimation);
}

void Map(ColumnsC& oColumns, DbCorrectionC& oCorrection)
{
    SDI::CorrectionDataC& oData = oCorrection.oData;
    oColumns("reference_radius", oData.dReferenceRadius);
    oColumns("meridian_offset", oData.dOffsetCentralMeridian);
    oColumns("meridian_scale", oData.dScaleCentralMeridian);
    oColumns("dry_temperature", oData.dDryTemperature);
    oColumns("wet_temperature", oData.dWetTemperature);
    oColumns("pressure", oData.dPressure);
    oColumns("refraction", oData.dRefractionCoefficient);
    oColumns("atmospheric_ppm", oData.dAtmosphericPpm);
    oColumns("projection_ppm", oData.dProjectionPpm);
    oColumns("height_reduction_ppm", oData.dHeightReductionPpm);
    oColumns("individual_ppm", oData.dIndividualPpm);
}

void Map(ColumnsC& oColumns, DbSetupC& oSetup)
{
    SDI::SetupDataC& oData = oSetup.oData;
    oColumns("instrument_id", oSetup.oInstrument);
    oColumns("station_id", oSetup.oStation);
    oColumns("backsight_id", oSetup.oBacksight);
    oColumns("station_name", oData.strStationId);
    oColumns("instrument_height", oData.dInstrumentHeight);
    oColumns("orientation", oData.dOrientation);
    oColumns("method", oData.eMethod);
    oColumns("flags", oData.uStateFlags);
    oColumns("time", oData.dTime);
    Map(oColumns, oData.oStation);
}

void Map(ColumnsC& oColumns, DbSetupResultC& oResult)
{
    oColumns.Owner("application_id", oResult.oApplication);
    oColumns("flags", oResult.nFlags);
    oColumns("scale", oResult.dScale);
    oColumns("backsight_count", oResult.nBacksightCount);
    oColumns("std_dev", oResult.dStdDev);
    oColumns("std_dev_north", oResult.dStdDevNorth);
    oColumns("std_dev_east", oResult.dStdDevEast);
    oColumns("std_dev_height", oResult.dStdDevHeight);
    oColumns("previous_height", oResult.dPreviousHeight);
    oColumns("resection_type", oResult.strResectionType);
    oColumns("height_weighting", oResult.eHeightWeighting);
}

void Map(ColumnsC& oColumns, SDI::TargetSettingsC& oTarget)
{
    oColumns("edm_kind", oTarget.eEdmKind);
    oColumns("edm_mode", oTarget.eEdmMode);
    oColumns("aim_mode", oTarget.eAimMode);
    oColumns("reflector", oTarget.strReflector);
    oColumns("reflector_constant", oTarget.dReflectorConstant);
    oColumns("reflector_height", oTarget.dReflectorHeight);
    oColumns("reflector_height_kind", oTarget.eReflectorHeightKind);
}

void Map(ColumnsC& oColumns, DbMeasurementC& oMeasurement)
{
    SDI::TPSMeasDataC& oData = oMeasurement.oData;
    oColumns.Owner("point_id", oMeasurement.oPoint);
    oColumns("setup_id", oMeasurement.oSetup);
    oColumns("calibration_id", oMeasurement.oCalibration);
    oColumns("correction_id", oMeasurement.oCorrection);
    oColumns("application_id", oMeasurement.oApplication);
    oColumns("flags", oData.uFlags);
    oColumns("kind", oData.eKind);
    oColumns("face", oData.eFace);
    oColumns("hz", oData.dHz);
    oColumns("v", oData.dV);
    oColumns("slope_distance", oData.dSlopeDist);
    oColumns("horizontal_distance", oData.dHorizDist);
    oColumns("height_difference", oData.dHeightDiff);
    oColumns("offset_length", oData.dOffsetLength);
    oColumns("offset_right", oData.dOffsetRight);
    oColumns("offset_up", oData.dOffsetUp);
    oColumns("return_code", oData.nReturnCode);
    oColumns.Time("time", oData.dTime);
    Map(oColumns, oData);
}

void Map(ColumnsC& oColumns, SDI::RtkInfoC& oRtk)
{
    oColumns("reference_station", oRtk.ulReferenceStationId);
    oColumns("network_solution", oRtk.bNetworkSolution);
    oColumns("inside_network", oRtk.bInsideNetwork);
    oColumns("network_type", oRtk.eNetworkType);
    oColumns("data_format", oRtk.eDataFormat);
    oColumns("ip_address", oRtk.strIpAddress);
    oColumns("port", oRtk.nPort);
    oColumns("mount_point", oRtk.strMountPoint);
    oColumns("gpuid", oRtk.strGpuId);
    oColumns("stations_used", oRtk.nReferenceStationsUsed);
    oColumns("positions_used", oRtk.nPositionsUsed);
}

void Map(ColumnsC& oColumns, DbGnssObservationC& oObservation)
{
    const auto fnSatellites = [&](const char* szTracked, const char* szUsed) {
        return [&oColumns, szTracked, szUsed](SDI::SatelliteCountC& oCount) {
            oColumns(szTracked, oCount.nTracked);
            oColumns(szUsed, oCount.nUsed);
        };
    };

    SDI::GnssObservationC& oData = oObservation.oData;
    oColumns.Owner("point_id", oObservation.oPoint);
    oColumns("instrument_id", oObservation.oInstrument);
    oColumns.Time("time", oData.dTime);
    oColumns.Optional("has_dop", oData.oDop, [&](SDI::DopC& oDop) {
        oColumns("hdop", oDop.dHdop);
        oColumns("gdop", oDop.dGdop);
        oColumns("pdop", oDop.dPdop);
        oColumns("vdop", oDop.dVdop);
        oColumns("tdop", oDop.dTdop);
    });
    oColumns.Optional("has_gps", oData.oGps, fnSatellites("gps_tracked", "gps_used"));
    oColumns.Optional("has_galileo", oData.oGalileo, fnSatellites("galileo_tracked", "galileo_used"));
    oColumns.Optional("has_glonass", oData.oGlonass, fnSatellites("glonass_tracked", "glonass_used"));
    oColumns.Optional("has_antenna", oData.oAntenna, [&](SDI::AntennaHeightC& oAntenna) {
        oColumns("antenna_height", oAntenna.dHeight);
        oColumns("antenna_reference", oAntenna.eReference);
        oColumns("phase_centre_offset", oAntenna.dPhaseCentreOffset);
    });
    oColumns.Optional("has_rtk", oData.oRtk, [&](SDI::RtkInfoC& oRtk) { Map(oColumns, oRtk); });
}

void Map(ColumnsC& oColumns, DbReferenceStationC& oStation)
{
    oColumns("point_id", oStation.oPoint);
    oColumns("antenna_height", oStation.dAntennaHeight);
}

void Map(ColumnsC& oColumns, DbLayerC& oLayer)
{
    oColumns("name", oLayer.strName);
    oColumns("sorted", oLayer.bSorted);
}

void Map(ColumnsC& oColumns, DbProfileAssignmentC& oAssignment)
{
    oColumns.Owner("profile_id", oAssignment.oProfile);
    oColumns.Owner("axis_id", oAssignment.oAxis);
    oColumns("station", oAssignment.nStation);
}

void Map(ColumnsC& oColumns, DbRoadSuperElevationC& oRotation)
{
    oColumns.Owner("layer_id", oRotation.oLayer);
    oColumns("station", oRotation.dStation);
    oColumns("angle", oRotation.dAngle);
    oColumns("centre_offset", oRotation.dCentreOffset);
    oColumns("centre_height", oRotation.dCentreHeight);
}

template <class Data>
concept HasCodes = requires(Data oData)
{
    oData.aoCodes;
};

template <class Data>
void ReadDetails(const DbRefC&, Data&)
{
}

template <class Data>
void WriteDetails(const DbRefC&, const Data&)
{
}

void WriteDetails(const DbRefC& oRef, const DbPointC&)
{
    FileOf(oRef).NoteChange(DbDatabaseC::EV_PointsChanged, oRef.GetUniqueId());
}

void ReadDetails(const DbRefC& oRef, DbFeatureC& oFeature)
{
    oFeature.spGeometry = oRef.As<FeatureRefC>().GetGeometry();
    oFeature.oRecords = oRef.GetGenericResult();
}

void WriteDetails(const DbRefC& oRef, const DbFeatureC& oFeature)
{
    WriteGeometry(oRef, oFeature.spGeometry);
    oRef.SetGenericResult(oFeature.oRecords);
}

void ReadDetails(const DbRefC& oRef, DbSetupResultC& oResult)
{
    auto oRows = FileOf(oRef).Query(
        "SELECT point_id, backsight_id FROM setup_slots WHERE result_id = ? ORDER BY position", oRef);
    for (auto itSlot = oResult.aoSlots.begin(); itSlot != oResult.aoSlots.end() && oRows.Step(); ++itSlot)
        oRows.Read(itSlot->oPoint, itSlot->oBacksight);
}

void WriteDetails(const DbRefC& oRef, const DbSetupResultC& oResult)
{
    int nPosition = 0;
    for (const auto& oSlot : oResult.aoSlots)
        FileOf(oRef).Execute("REPLACE INTO setup_slots VALUES (?, ?, ?, ?)", oRef, nPosition++, oSlot.oPoint,
                             oSlot.oBacksight);
}

/// Mapping needs a value that it may change.
template <class Data>
MapT MapCopyOf(const Data& oData)
{
    return [oCopy = oData](ColumnsC& oColumns) mutable { Map(oColumns, oCopy); };
}

template <class Data>
TableLayoutC Layout(const char* szName)
{
    return {Data::RefT::KIND, szName, [](ColumnsC& oColumns) { MapCopyOf(Data())(oColumns); }};
}

} // namespace

const std::vector<TableLayoutC>& GetTableLayouts()
{
    static const auto* const s_paoLayouts = new std::vector{
        Layout<DbPointC>("point_records"),
        Layout<DbFeatureC>("features"),
        Layout<DbApplicationC>("applications"),
        Layout<DbResultC>("results"),
        Layout<DbFreeRecordC>("free_records"),
        Layout<DbAttachmentC>("attachments"),
        Layout<DbCodeC>("codes"),
        Layout<DbFreeCodeC>("free_codes"),
        Layout<DbImgImageInstanceC>("images"),
        Layout<DbInstrumentC>("instruments"),
        Layout<DbCalibrationC>("calibrations"),
        Layout<DbCorrectionC>("corrections"),
        Layout<DbSetupC>("setups"),
        Layout<DbSetupResultC>("setup_results"),
        Layout<DbMeasurementC>("measurements"),
        Layout<DbGnssObservationC>("gnss_observations"),
        Layout<DbReferenceStationC>("reference_stations"),
        Layout<DbLayerC>("layers"),
        Layout<DbProfileAssignmentC>("profile_assignments"),
        Layout<DbRoadSuperElevationC>("rotations"),
    };
    return *s_paoLayouts;
}

template <class Data, RecordKindT eKind>
Data RecordRefC<Data, eKind>::Get() const
{
    Data oData;
    ReadRow(*this, eKind, [&](ColumnsC& oColumns) { Map(oColumns, oData); });
    if constexpr (HasCodes<Data>)
        oData.aoCodes = ReadCodes(*this);
    ReadDetails(*this, oData);
    return oData;
}

template <class Data, RecordKindT eKind>
void RecordRefC<Data, eKind>::Set(const Data& oData) const
{
    const auto fnWrite = [&] {
        UpdateRow(*this, eKind, MapCopyOf(oData));
        if constexpr (HasCodes<Data>) {
            DeleteCodes(*this);
            InsertCodes(*this, oData.aoCodes);
        }
        WriteDetails(*this, oData);
    };
    if constexpr (eKind == RK_Point)
        ChangePoint(*this, fnWrite);
    else
        Transact(fnWrite);
}

template <class Data, RecordKindT eKind>
UniqueIdT RecordRefC<Data, eKind>::Insert(const DbDatabaseC& oJob, const Data& oData)
{
    return Transact([&] {
        const DbRefC oRef(oJob.GetFile(), InsertRow(*oJob.GetFile(), eKind, MapCopyOf(oData)));
        if constexpr (HasCodes<Data>)
            InsertCodes(oRef, oData.aoCodes);
        WriteDetails(oRef, oData);
        return oRef.GetUniqueId();
    });
}

DbPointC GetWithoutCodes(const PointRefC& oRef)
{
    DbPointC oPoint;
    ReadRow(oRef, RK_Point, [&](ColumnsC& oColumns) { Map(oColumns, oPoint); });
    return oPoint;
}

struct PointRowReaderC::PassC {
    JobFileC& oFile;
    StatementC oRows;
    UniqueIdT nRow = 0;   ///< of the row that the statement stands on
    bool bEnded = false;  ///< past the last row
    bool bMapped = false; ///< whether that row's columns have been read
};

PointRowReaderC::PointRowReaderC(const DbDatabaseC& oJob, PartsT eParts)
    : m_upPass(new PassC{*oJob.GetFile(), eParts == RP_Whole
                                              ? QueryRowsById(*oJob.GetFile(), RK_Point)
                                              : QueryRowsById(*oJob.GetFile(), RK_Point,
                                                              {"source", "flags", "information", "application_id",
                                                               "q_xx", "q_xy", "q_xz", "q_yy", "q_yz", "q_zz", "rms"})})
{
}

PointRowReaderC::~PointRowReaderC() = default;

DbPointC PointRowReaderC::Read(const PointRefC& oRef)
{
    PassC& oPass = *m_upPass;
    const UniqueIdT nId = oRef.GetUniqueId();
    while (!oPass.bEnded && oPass.nRow < nId) {
        oPass.bEnded = !oPass.oRows.Step();
        oPass.nRow = oPass.bEnded ? 0 : oPass.oRows.Next<UniqueIdT>();
        oPass.bMapped = false;
    }
    if (oPass.bEnded || oPass.nRow != nId || oPass.bMapped || &FileOf(oRef) != &oPass.oFile)
        return GetWithoutCodes(oRef);
    DbPointC oPoint;
    ColumnsC oColumns(ColumnsC::CM_Read, oPass.oFile, oPass.oRows);
    Map(oColumns, oPoint);
    oPass.bMapped = true;
    return oPoint;
}

template class RecordRefC<DbPointC, RK_Point>;
template class RecordRefC<DbFeatureC, RK_Feature>;
template class RecordRefC<DbApplicationC, RK_Application>;
template class RecordRefC<DbResultC, RK_Result>;
template class RecordRefC<DbFreeRecordC, RK_FreeRecord>;
template class RecordRefC<DbAttachmentC, RK_Attachment>;
template class RecordRefC<DbCodeC, RK_Code>;
template class RecordRefC<DbFreeCodeC, RK_FreeCode>;
template class RecordRefC<DbImgImageInstanceC, RK_Image>;
template class RecordRefC<DbInstrumentC, RK_Instrument>;
template class RecordRefC<DbCalibrationC, RK_Calibration>;
template class RecordRefC<DbCorrectionC, RK_Correction>;
template class RecordRefC<DbSetupC, RK_Setup>;
template class RecordRefC<DbSetupResultC, RK_SetupResult>;
template class RecordRefC<DbMeasurementC, RK_Measurement>;
template class RecordRefC<DbGnssObservationC, RK_GnssObservation>;
template class RecordRefC<DbReferenceStationC, RK_ReferenceStation>;
template class RecordRefC<DbLayerC, RK_Layer>;
template class RecordRefC<DbProfileAssignmentC, RK_ProfileAssignment>;
template class RecordRefC<DbRoadSuperElevationC, RK_SuperElevation>;

} // namespace ODM
