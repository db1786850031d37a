// The serial ports as a setting: kept per application, bound only where nothing else named the device for the run.
#include "AppBaseFixture.hpp"
#include "CPI_ConfigSetArchive.hpp"
#include "CPI_SerialDevice.hpp"
#include "PLK_SerialPorts.hpp"
#include "TST_Folders.hpp"

#include <fstream>

namespace PLK {
namespace {

class PellockPorts : public AppBaseFixtureC {
protected:
    ~PellockPorts() override
    {
        for (int nDevice = 0; nDevice < SerialPortsC::DEVICE_COUNT; ++nDevice)
            CPI::SerialDeviceC::Bind(SerialPortsC::GetDeviceName(nDevice), "");
    }
};

TEST_F(PellockPorts, OnlyACharacterDeviceByItsFullPathIsAPort)
{
    CPI::PseudoTerminalC oTerminal;
    ASSERT_TRUE(oTerminal.IsOpen());
    const std::string strFile = testing::TempDir() + "not-a-port.txt";
    std::ofstream(strFile) << "x";
    EXPECT_TRUE(SerialPortsC::IsAcceptable(""));
    EXPECT_TRUE(SerialPortsC::IsAcceptable(oTerminal.GetSlavePath()));
    EXPECT_FALSE(SerialPortsC::IsAcceptable(StringC(strFile)));
    EXPECT_FALSE(SerialPortsC::IsAcceptable("dev/null"));
    EXPECT_FALSE(SerialPortsC::IsAcceptable("/no/such/port"));
}

TEST_F(PellockPorts, TheSettingBindsWhatTheRunLeftFreeAndLetsGoOfItAlone)
{
    CPI::PseudoTerminalC oSetting;
    CPI::PseudoTerminalC oForTheRun;
    {
        SerialPortsC oPorts(10140);
        oPorts.Path(0) = oSetting.GetSlavePath();
        oPorts.Path(1) = oSetting.GetSlavePath();
        ASSERT_TRUE(oPorts.Store());
    }
    // The run named Varlo S already.
    CPI::SerialDeviceC::Bind(CPI::SerialDeviceC::VARLO_S, oForTheRun.GetSlavePath());
    SerialPortsC oPorts(10140);
    oPorts.Load();
    EXPECT_EQ(oPorts.GetPath(0), oSetting.GetSlavePath());
    oPorts.Apply();
    EXPECT_EQ(CPI::SerialDeviceC::GetBinding(CPI::SerialDeviceC::RS232), oSetting.GetSlavePath());
    EXPECT_EQ(CPI::SerialDeviceC::GetBinding(CPI::SerialDeviceC::VARLO_S), oForTheRun.GetSlavePath());
    EXPECT_FALSE(CPI::SerialDeviceC::GetBinding(CPI::SerialDeviceC::VARLO_L));

    // Another application's setting is its own.
    SerialPortsC oOther(10142);
    oOther.Load();
    EXPECT_TRUE(oOther.GetPath(0).IsEmpty());

    oPorts.Release();
    EXPECT_FALSE(CPI::SerialDeviceC::GetBinding(CPI::SerialDeviceC::RS232));
    EXPECT_EQ(CPI::SerialDeviceC::GetBinding(CPI::SerialDeviceC::VARLO_S), oForTheRun.GetSlavePath());

    // Bound again, and named otherwise by a script since: that binding is not ours to let go of.
    oPorts.Apply();
    CPI::SerialDeviceC::Bind(CPI::SerialDeviceC::RS232, oForTheRun.GetSlavePath());
    oPorts.Release();
    EXPECT_EQ(CPI::SerialDeviceC::GetBinding(CPI::SerialDeviceC::RS232), oForTheRun.GetSlavePath());

    // An entry of another version names no port: the paths of the last load go with it.
    ASSERT_TRUE(CPI::ConfigSetArchiveC(10140, 3, 2).Store());
    oPorts.Load();
    EXPECT_TRUE(oPorts.GetPath(0).IsEmpty());
    EXPECT_TRUE(oPorts.GetPath(1).IsEmpty());
}

} // namespace
} // namespace PLK
