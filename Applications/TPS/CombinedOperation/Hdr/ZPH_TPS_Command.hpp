#pragma once

#include "ZPH_TPS_Application.hpp"

namespace ZPH::TPS {

/// One command of the GNSS side while it is answered: the link, the command, and a reader of its values from their
/// start. Each handler answers the command once.
struct ComInterfaceC::CommandC {
    CommandC(ComInterfaceC& oLinkIn, const PLK::ComMessageC& oCommandIn)
        : oLink(oLinkIn), oCommand(oCommandIn), oRead(oCommandIn, false)
    {
        oRead.Rewind();
    }

    ComInterfaceC& oLink;
    const PLK::ComMessageC& oCommand;
    PLK::ComMessageC oRead;

    ApplicationC& App() const { return oLink.m_oApplication; }
    void Ok() const { oLink.AnswerOk(oCommand); }
    void AnswerWith(std::uint16_t unId) const { oLink.AnswerId(oCommand, unId); }
    void Refuse() const { AnswerWith(MID_TPS_E_ParameterInvalid); }
    void Fail() const { AnswerWith(MID_TPS_E_CmdFailed); }
    /// OK where the change was taken, else failed.
    void OkIf(bool bTaken) const { bTaken ? Ok() : Fail(); }
    /// An answer of data, under its own id.
    ComTPSMessageC Data(std::uint16_t unId) const
    {
        ComTPSMessageC oAnswer = ComTPSMessageC::AnswerTo(oCommand);
        oAnswer.SetMsgId(unId);
        return oAnswer;
    }
    void Send(ComTPSMessageC& oAnswer) const { oLink.Answer(oAnswer); }

    // The application's own commands.
    void StopApplication() const;
    void GetApplicationStatus() const;
    void StartTracking();
    void StopTracking() const;
    void SetReflectorHeight();
    void GetReflectorHeight() const;
    void SetOperatingRange();
    void GetOperatingRange() const;
    void PositTelescopeAngles();
    void PositTelescope();
    void ClockSync();
    void SearchPrism();
    void GetAngles() const;

    // The instrument's measuring settings.
    void SetSearchStrategy();
    void GetSearchStrategy() const;
    void SetAtmosphericPpm();
    void GetAtmosphericPpm() const;
    void SetGeometricPpm();
    void GetGeometricPpm() const;
    void SetRefraction();
    void GetRefraction() const;
    void GetSoftwareVersion() const;
    void SetLowVisibilityMode();
    void GetLowVisibilityMode() const;
    void SetReflector();
    void GetReflector() const;
    void GetReflectorList() const;
    void SetSearchWindow();
};

} // namespace ZPH::TPS
