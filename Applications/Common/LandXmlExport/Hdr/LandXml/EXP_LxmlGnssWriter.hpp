#pragma once

#include "Run/EXP_BaseWriter.hpp"
#include "Run/EXP_SurveyRecords.hpp"

namespace EXP {

/// The content of the `Survey` of the reference stations, and of that of each receiver.
class LxmlGnssWriterC : public BaseWriterC {
public:
    using BaseWriterC::BaseWriterC;

    void WriteTagGpsEquipmentUnknown(const char* szId) const;
    void WriteTagGpsEquipment(const ODM::InstrumentRefC& oReceiver) const;
    void WriteTagGPSSetup(const ODM::ReferenceStationRefC& oStationRef);
    void WriteTagGPSRoverSetup(const ODM::DbGnssObservationC& oObservation) const;
    /// Nothing unless this writer has written the point's reference station, and the point has a place in the grid.
    void WriteTagGPSVector(const ODM::DbGnssObservationC& oObservation) const;

private:
    void WriteTagGPSPosition(const ODM::PointSummaryC& oPoint, const SDI::PositionC& oPosition) const;
    void WriteQuality(const SDI::QualityC& oQuality, const SDI::GnssObservationC& oData) const;

    std::map<ODM::UniqueIdT, SDI::PositionC> m_oStations; ///< Cartesian, in WGS84
};

} // namespace EXP
