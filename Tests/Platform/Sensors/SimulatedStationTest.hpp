#pragma once

#include "OBS_Observer.hpp"
#include "SDI_SimulatedSite.hpp"
#include "TPI_Sensor.hpp"
#include "TST_Folders.hpp"
#include "UTL_EventQueue.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace TST {

/// A fresh simulated site in a data folder of its own, and its total station, whose events are kept as they came.
class SimulatedStationTestC : public testing::Test {
protected:
    SimulatedStationTestC()
    {
        m_oSite.Reset();
        m_oObserver.Attach(m_oSensor.GetSubject());
    }

    template <class Change>
    static void Configure(Change fnChange)
    {
        TPI::MeasConfigC oConfig;
        oConfig.Get();
        fnChange(oConfig);
        ASSERT_TRUE(oConfig.Activate());
    }

    /// A distance, half a second after it was asked for.
    SDI::TPSMeasDataC Measure()
    {
        m_oSensor.StartDistance();
        UTL::EventQueueC::Advance(500);
        return m_oSensor.GetLastMeasurement().value_or(SDI::TPSMeasDataC{});
    }

    void Turn(double dHz, double dV)
    {
        m_oSensor.StartTurn(dHz, dV);
        UTL::EventQueueC::Advance(500);
    }

    TST::DataDirectoryC m_oDirectory;
    SDI::SimulatedSiteC& m_oSite = SDI::SimulatedSiteC::Instance();
    TPI::SensorC& m_oSensor = *TPI::Sensor();
    std::vector<std::pair<int, int>> m_aEvents;
    OBS::ObserverC m_oObserver{[this](int nCode, int nValue) { m_aEvents.emplace_back(nCode, nValue); }};
};

} // namespace TST
