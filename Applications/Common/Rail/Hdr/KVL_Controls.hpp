#pragma once

#include "Lines/KVX_RoadComboLine.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "Start/QAF_Commands.hpp"

namespace KVL {

/// A line that shows a rail item of the active setout model; some show it only while their condition holds.
class RailOutComboLineC : public KVX::RoadComboLineC {
public:
    RailOutComboLineC(GUI::InputKindT eKind, const UTL::TextC& oLabel, int nItemId);
    void Refresh() override;

protected:
    void OnModelChanged(int nCode, int nValue) override;
};

/// Switches the comparison with a measured cant on and off, and recomputes.
class UseMeasuredCantCheckBoxC : public KVX::RoadCheckBoxC {
public:
    UseMeasuredCantCheckBoxC();

protected:
    void OnToggled() override;
};

/// A value that the surveyor enters for the track; the point to stake and the values follow it at once.
class RailInComboLineC : public KVX::RoadInComboLineC {
public:
    RailInComboLineC(const UTL::TextC& oLabel, int nItemId, double dMin, double dMax);

protected:
    void OnInputChanged() override;
    void OnModelChanged(int nCode, int nValue) override;
};

/// The measured cant, which the surveyor keys in while the comparison is switched on.
class DefMeasuredCantCtrlC : public RailInComboLineC {
public:
    DefMeasuredCantCtrlC();
    void Refresh() override;

protected:
    void OnModelChanged(int nCode, int nValue) override;
};

/// Has the active method compute its point to stake again where the design depends on the entered values, tell the
/// surveyor of a rail that is missing there, and recompute the values of the position.
void RecomputeTrack(bool bDesignPoint);

/// The line of one of the eighteen rail items that info lines may show; null for any other.
std::unique_ptr<GUI::ComboLineCtrlC> CreateRailInfoLine(int nItemId);

/// The rail lines and the extras command of the rail library, for as long as it is loaded. Each build has one as a
/// load-time object.
class RailCommandsC {
public:
    RailCommandsC();
    ~RailCommandsC();
    RailCommandsC(const RailCommandsC&) = delete;
    RailCommandsC& operator=(const RailCommandsC&) = delete;

private:
    std::vector<std::unique_ptr<QAF::ComboLineFactoryI>> m_apoLines;
    std::unique_ptr<QAF::CommandFactoryI> m_poSecondPoint;
};

} // namespace KVL
