// Uses: CombinedOperationLink MachineLink
//
// Reads the input as bytes from the machine computer's line, or from the GNSS side's in the combined operation, and
// hands every frame found in it to every reader of a message's payload that the two applications have: those of the
// machine computer's messages and those of the GNSS side's. The input is also taken as one message whole: a byte that
// chooses the side, its id and its payload. Whatever the payload holds and whatever its id claims, a
// reader may only read within the payload, and what it reads as valid is finite.
#include "PLK_ComMessage.hpp"
#include "ZPH_ComLink.hpp"

#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

// Judges the values only while the message still reads as valid, since what a failed read leaves
// behind is of no interest. The message comes by reference, so a read written as a later argument
// has finished before IsReadValid is asked. Aborting is what makes the fuzzer keep the input.
template <class... T>
void CheckFinite(const PLK::ComProtocolC& oMessage, T... dValues)
{
    // The fold needs every value to be finite: 1.0 and NaN on a valid message abort, while the
    // same pair after a failed read passes. The cast lets one call mix arithmetic types.
    if (oMessage.IsReadValid() && !(std::isfinite(static_cast<double>(dValues)) && ...))
        std::abort();
}

// A plain function wins over the template when both match, so a grid comes here. Without this
// overload the template would try to cast the grid to double and not compile.
void CheckFinite(const PLK::ComProtocolC& oMessage, const PLK::GridC& oGrid)
{
    CheckFinite(oMessage, oGrid.dEast, oGrid.dNorth, oGrid.dHeight);
}

// Runs the readers whatever the message id is. The frame is const and a reader consumes its
// message, so each one works on a copy.
void ReadMachineMessages(const PLK::ComMessageC& oFrame)
{
    using MessageT = PLK::ComMessageC;
    // The readers differ in parameters and results. Each lambda supplies the variables its reader
    // needs and hides them, so that the loop below can treat all of them alike. A new reader needs
    // an entry here to be exercised.
    const std::function<void(MessageT&)> aReaders[] = {
        [](MessageT& oMessage) { oMessage.ReadAcknowledgedId(); },
        [](MessageT& oMessage) {
            PLK::PolarC oPolar;
            PLK::GridC oPoint;
            oMessage.ReadTrackingData(oPolar, oPoint);
            // One read fills both structures, so both checks rest on the same validity, taken
            // after the read.
            CheckFinite(oMessage, oPolar.dAz, oPolar.dV, oPolar.dSlope);
            CheckFinite(oMessage, oPoint);
        },
        [](MessageT& oMessage) {
            // Both start at zero, which is finite, so a value that the reader leaves alone cannot
            // raise a false alarm.
            double dLength = 0.0;
            double dCross = 0.0;
            oMessage.ReadCompUpdated(dLength, dCross);
            CheckFinite(oMessage, dLength, dCross);
        },
        [](MessageT& oMessage) {
            // A type, a number and a text cannot be infinite, so there is nothing to check
            // afterwards: the test is that the read stays within the payload.
            std::uint8_t ucType = 0;
            std::uint32_t ulNumber = 0;
            StringC strText;
            oMessage.ReadInstrumentMessage(ucType, ulNumber, strText);
        },
        [](MessageT& oMessage) {
            PLK::TiepointResultsC oResults;
            oMessage.ReadTiepointResults(oResults);
            CheckFinite(oMessage, oResults.dEast, oResults.dNorth, oResults.dHeight, oResults.dOrientation);
        },
        [](MessageT& oMessage) { oMessage.ReadInstrumentNotReady(); },
        [](MessageT& oMessage) {
            StringC strInstrument;
            StringC strStation;
            PLK::GridC oStation;
            double dFourth = 0.0;
            oMessage.ReadInitInfo(strInstrument, strStation, oStation, dFourth);
            CheckFinite(oMessage, oStation);
        },
        [](MessageT& oMessage) {
            PLK::InstrumentInfoC oInfo;
            oMessage.ReadInstrumentInfo(oInfo);
            CheckFinite(oMessage, oInfo.dDateTime, oInfo.dInstrumentState);
        },
        [](MessageT& oMessage) {
            // SetupResultsC serves two readers. This entry checks the station, the next one the
            // instrument height and the orientation's deviation.
            PLK::SetupResultsC oResults;
            oMessage.ReadSetupResultsData(oResults);
            CheckFinite(oMessage, oResults.oStation);
        },
        [](MessageT& oMessage) {
            PLK::SetupResultsC oResults;
            oMessage.ReadSetupResults(oResults);
            CheckFinite(oMessage, oResults.dInstrumentHeight, oResults.dStdDevOrientation);
        },
        [](MessageT& oMessage) {
            bool bFound = false;
            bool bValid = false;
            StringC strJob;
            double dValue = 0.0;
            oMessage.ReadJobInfo(bFound, bValid, strJob, dValue);
            CheckFinite(oMessage, dValue);
        },
        [](MessageT& oMessage) {
            PLK::CtrlMeasResultsC oResults;
            oMessage.ReadCtrlMeasResults(oResults);
            CheckFinite(oMessage, oResults.dResult1, oResults.dResult2, oResults.dResult3, oResults.dResult4);
        },
        [](MessageT& oMessage) { CheckFinite(oMessage, oMessage.ReadCtrlMeasOutOfTol()); },
        [](MessageT& oMessage) { CheckFinite(oMessage, oMessage.ReadSlipfConfigResults()); },
        [](MessageT& oMessage) { oMessage.ReadSetConfiguration(); },
        [](MessageT& oMessage) { CheckFinite(oMessage, oMessage.ReadStartTrackingAtPos()); },
        [](MessageT& oMessage) {
            PLK::GridC oCorner1;
            PLK::GridC oCorner2;
            oMessage.ReadSearchManualInWin(oCorner1, oCorner2);
            // The corners are checked one by one because the grid overload takes a single grid.
            CheckFinite(oMessage, oCorner1);
            CheckFinite(oMessage, oCorner2);
        },
        [](MessageT& oMessage) { oMessage.ReadSetTimeAndDate(); },
        [](MessageT& oMessage) { oMessage.ReadGetJobInfo(); },
        [](MessageT& oMessage) { CheckFinite(oMessage, oMessage.ReadCtrlMeas().oPoint); },
        [](MessageT& oMessage) { CheckFinite(oMessage, oMessage.ReadPrismSelection().oPoint); },
        [](MessageT& oMessage) { CheckFinite(oMessage, oMessage.ReadSlipfConfig().dReflectorHeight); },
    };
    for (const auto& fnRead : aReaders) {
        // A fresh copy for each reader: reading moves on through the payload and can end its
        // validity, so with a shared message the later readers would start where the earlier ones
        // stopped.
        MessageT oMessage(oFrame, false);
        fnRead(oMessage);
    }
}

// Works as ReadMachineMessages does, but on ComZPHMessageC, whose readers return their results
// instead of filling parameters.
void ReadGnssSideMessages(const PLK::ComMessageC& oFrame)
{
    using MessageT = ZPH::ComZPHMessageC;
    // Shared by the eight readers that return a pair of limits, four of them for setting a limit
    // and four for reporting it.
    const auto CheckLimits = [](const MessageT& oMessage, const ZPH::GpsLimitsC& oLimits) {
        CheckFinite(oMessage, oLimits.dFirst, oLimits.dSecond);
    };
    // GpsCodedPointC is not a GridC, so its coordinates are passed singly to the template.
    const auto CheckPoint = [](const MessageT& oMessage, const ZPH::GpsCodedPointC& oPoint) {
        CheckFinite(oMessage, oPoint.dEast, oPoint.dNorth, oPoint.dHeight);
    };
    // Entries with [&] refer to the two helpers above, so this table must not outlive the
    // function's locals.
    const std::function<void(MessageT&)> aReaders[] = {
        [](MessageT& oMessage) {
            const ZPH::TrackingDataC oData = oMessage.ReadTrackingData();
            CheckFinite(oMessage, oData.dTime, oData.dEast, oData.dNorth, oData.dHeight, oData.dHz, oData.dV,
                        oData.dSlope);
        },
        [](MessageT& oMessage) { oMessage.ReadGpsShutdown(); },
        [](MessageT& oMessage) { oMessage.ReadGpsGetSensorStatus(); },
        [&](MessageT& oMessage) { CheckPoint(oMessage, oMessage.ReadGpsSetActiveTps()); },
        [](MessageT& oMessage) { oMessage.ReadGpsStartTracking(); },
        [](MessageT& oMessage) { oMessage.ReadGpsSetTrackingMode(); },
        [&](MessageT& oMessage) { CheckPoint(oMessage, oMessage.ReadGpsSwitchPendingDataSource()); },
        [&](MessageT& oMessage) { CheckLimits(oMessage, oMessage.ReadGpsSetSwitchCrdDevLim()); },
        [&](MessageT& oMessage) { CheckLimits(oMessage, oMessage.ReadGpsSetCorrelationTolerance()); },
        [&](MessageT& oMessage) { CheckLimits(oMessage, oMessage.ReadGpsSetResectionTargetPointsAccuracy()); },
        [&](MessageT& oMessage) { CheckLimits(oMessage, oMessage.ReadGpsSetGPSQualityLimit()); },
        [](MessageT& oMessage) { oMessage.ReadSetLogging(); },
        [](MessageT& oMessage) { oMessage.ReadDownloadLogFile(); },
        [](MessageT& oMessage) { CheckFinite(oMessage, oMessage.ReadGpsSetResectionAngle()); },
        [](MessageT& oMessage) { oMessage.ReadGpsApplStatus(); },
        [](MessageT& oMessage) { oMessage.ReadGpsSensorStatus(); },
        [](MessageT& oMessage) { oMessage.ReadGpsTrackingMode(); },
        [](MessageT& oMessage) {
            const ZPH::GpsPositionC oPosition = oMessage.ReadGpsPosition();
            CheckFinite(oMessage, oPosition.dEast, oPosition.dNorth, oPosition.dHeight);
        },
        [&](MessageT& oMessage) { CheckLimits(oMessage, oMessage.ReadGpsSwitchCrdDevLim()); },
        [&](MessageT& oMessage) { CheckLimits(oMessage, oMessage.ReadGpsCorrelationTolerance()); },
        [&](MessageT& oMessage) { CheckLimits(oMessage, oMessage.ReadGpsResectionTargetPointsAccuracy()); },
        [&](MessageT& oMessage) { CheckLimits(oMessage, oMessage.ReadGpsGPSQualityLimit()); },
        [](MessageT& oMessage) {
            // The size is checked even when the read has failed: a block of log data can never be
            // longer than a payload may be.
            const auto [unBlocks, strBytes] = oMessage.ReadDownloadLogFileData();
            if (strBytes.size() > PLK::unPROT_DATA_BLOCK_MAX)
                std::abort();
        },
        [](MessageT& oMessage) { CheckFinite(oMessage, oMessage.ReadGpsResectionAngle()); },
        [](MessageT& oMessage) { oMessage.ReadStationChanged(); },
        [](MessageT& oMessage) {
            const ZPH::GpsTrackingDataC oData = oMessage.ReadGpsTrackingData();
            // The three groups are indexed directly and not by a count from the message, so a
            // false count in the payload cannot lead this check astray.
            CheckFinite(oMessage, oData.dTime, oData.fFirst, oData.fSecond, oData.aoGroups[0].dValue,
                        oData.aoGroups[1].dValue, oData.aoGroups[2].dValue);
        },
        [&](MessageT& oMessage) { CheckPoint(oMessage, oMessage.ReadGpsDataSourceSwitchPending()); },
        [](MessageT& oMessage) {
            const std::array<double, 3> adValues = oMessage.ReadGpsLeapValues();
            CheckFinite(oMessage, adValues[0], adValues[1], adValues[2]);
        },
        [](MessageT& oMessage) { CheckFinite(oMessage, oMessage.ReadInstrumentMessage().dTime); },
        [](MessageT& oMessage) { oMessage.ReadStateFailure(); },
    };
    for (const auto& fnRead : aReaders) {
        // The frame was parsed as a ComMessageC. This builds the GNSS side's message type from it,
        // anew for each reader.
        MessageT oMessage(oFrame, false);
        fnRead(oMessage);
    }
}

} // namespace

// Both passes see the same bytes and share no state. An input of one or two bytes skips the first
// pass, and an empty one skips both.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    // The input also stands for one message as the link hands it on: its id, then its payload. A mutated frame
    // seldom keeps its checksum, so this is how most payloads reach the readers.
    if (ulSize >= 3) {
        // This message is never parsed from a frame, so its id and payload are put in by hand.
        PLK::ComMessageC oMessage;
        // The id's high byte comes first: 0x01 and 0x02 give 0x0102, which is 258. The bytes widen
        // to int before the shift, and the result always fits 16 bits.
        oMessage.SetMsgId(static_cast<std::uint16_t>(pData[1] << 8 | pData[2]));
        // Three input bytes give an empty payload, which the readers must bear too. A longer rest
        // is cut to the largest payload; the bytes cut off still take part in the scan below. If
        // the message refuses the bytes, no reader runs.
        if (oMessage.AppendRaw({pData + 3, std::min<std::size_t>(ulSize - 3, PLK::unPROT_DATA_BLOCK_MAX)})) {
            // Only the parity counts, so half of all byte values lead to each side: 4 goes to the
            // machine computer's readers, 7 to the GNSS side's.
            if (pData[0] % 2 == 0)
                ReadMachineMessages(oMessage);
            else
                ReadGnssSideMessages(oMessage);
        }
    }
    // Moves on by one byte even after a frame was found, so a frame that lies inside another one's
    // payload is read as well.
    for (std::size_t ulOffset = 0; ulOffset < ulSize; ++ulOffset) {
        // Made anew at each offset, so nothing from an earlier frame can show up in a later one.
        PLK::ComMessageC oFrame;
        // At least 1, as the offset stays below the size. It tells the parser where the input
        // ends.
        const int nAvailable = static_cast<int>(ulSize - ulOffset);
        // The order decides: bytes accepted here go to the machine computer's readers alone, and
        // the second parse is tried only when this one has failed.
        if (oFrame.ParseFrame(pData + ulOffset, nAvailable, 10140)) {
            ReadMachineMessages(oFrame);
        } else if (oFrame.ParseFrame(pData + ulOffset, nAvailable, ZPH::ComLinkC::TPS_APPLICATION,
                                     ZPH::ComLinkC::GPS_APPLICATION)) {
            ReadGnssSideMessages(oFrame);
        }
    }
    return 0;
}
