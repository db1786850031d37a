#pragma once

#include "Measure/QTF_SurveyModel.hpp"
#include "ODM_Application.hpp"
#include "THP_ConfigModel.hpp"

namespace THP {

/// The exit codes of this application's own.
enum ExitCodeT : int { EC_Configure = 10, EC_Next = 11, EC_StartAgain = 12 };

struct PointEntryC {
    StringC strPointId;
    SDI::PositionC oPosition; ///< Empty unless it is measured.
    ODM::PointRefC oStored;
};

/// What the screens share: the settings, and the reflectors of the hidden point in hand.
///
/// The operations on the job show their failures, and then change nothing.
class THPModelC : public QTF::SurveyModelC {
public:
    ConfigModelC& GetConfigModel() const { return *m_poConfigModel; }
    SettingsC& GetSettings() const { return m_poConfigModel->GetSettings(); }

    /// The one that is to be measured; on the result screen, the last.
    ReflectorT GetReflector() const { return m_eReflector; }
    void NextReflector() { m_eReflector = static_cast<ReflectorT>(m_eReflector + 1); }
    const PointEntryC& GetEntry(ReflectorT eReflector) const { return m_aoEntries[eReflector]; }
    void SetCurrentEntry(const PointEntryC& oEntry) { m_aoEntries[m_eReflector] = oEntry; }
    ReflectorsT GetReflectors() const;
    SDI::PositionC ComputeHiddenPoint() const { return GetSettings().ComputeHiddenPoint(GetReflectors()); }

    /// Deletes this reflector and the later ones from the job, and makes it the one to measure, under its old id.
    bool MeasureAgainFrom(ReflectorT eReflector);
    /// After the hidden point is stored: deletes the reflectors if the settings say so, and starts afresh at R1.
    void BeginNextPoint();
    /// Leaves no trace of this hidden point in the job.
    bool Abandon();

    /// The record under which this hidden point and its reflectors are stored; null until it is made.
    const ODM::ApplicationRefC& GetDbApplication() const { return m_oDbApplication; }
    void SetDbApplication(const ODM::ApplicationRefC& oRecord) { m_oDbApplication = oRecord; }

    /// The reflectors themselves are measured, so the surveyor's reflector height is put aside meanwhile.
    void SuspendReflectorHeight();
    void RestoreReflectorHeight() { SetTargetHeight(m_dReflectorHeight); }

private:
    bool DelAuxPoint(ReflectorT eFirst) const;

    UTL::RefPtrC<ConfigModelC> m_poConfigModel{new ConfigModelC};
    std::array<PointEntryC, MAX_REFLECTORS> m_aoEntries;
    ReflectorT m_eReflector = R1;
    ODM::ApplicationRefC m_oDbApplication;
    double m_dReflectorHeight = 0.0;
};

} // namespace THP
