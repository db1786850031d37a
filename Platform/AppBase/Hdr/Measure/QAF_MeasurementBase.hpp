#pragma once

#include "GUI_Controller.hpp"
#include "Measure/QAF_MeasResult.hpp"
#include "Points/QAF_IdGenerator.hpp"
#include "QAF_MeasureKeys.hpp"

namespace QGF {
class MeasurementC;
}

namespace QTF {
class MeasurementC;
}

namespace QAF {

/// What `QTF::MeasurementC` and `QGF::MeasurementC` share. Either is a mix-in beside a controller, which hands it a
/// survey model, activates it in `OnEnter` and deactivates it in `OnLeave`. Only an active one gets sensor events.
///
/// No hook is ever re-entered: while one runs, streamed updates are dropped and results wait.
class MeasurementBaseC {
public:
    MeasurementBaseC(const MeasurementBaseC&) = delete;
    MeasurementBaseC& operator=(const MeasurementBaseC&) = delete;
    virtual ~MeasurementBaseC();

    /// Both may be called again. Deactivating stops whatever runs.
    virtual void ActivateMeasurement() = 0;
    virtual void DeactivateMeasurement() = 0;

    /// Of the sensor's kind, on the survey model.
    virtual IdGeneratorC* GetIdGenerator() { return &m_oIdGenerator; }
    MeasResultC& GetMeasResult() { return m_oResult; }
    const MeasResultC& GetMeasResult() const { return m_oResult; }

    /// A guard that lets its owner start only with a measurement job and a sensor that answers.
    std::unique_ptr<GUI::ControllerC> CreateMeasStartController() const;

    /// Adds an application record for this sensor to the measurement job, and stores the coming points under it. Null,
    /// after a message, if that fails.
    ODM::ApplicationRefC CreateApplicationRecord(const StringC& strName, int nNumber, std::uint32_t nConfigId = 0,
                                                 const StringC& strVersion = {});

    /// Runs `Store` as a hook, so that the position stands still while it asks questions. For the store key.
    bool RunStore();
    /// The usual sequence, for an override of `Store`: `CanStore`, `CheckPointId`, the result object's `Store`,
    /// `FinishStore`.
    bool StorePoint(const WriteResultsT& fnWriteResults = {});

    // The single steps, for applications that have checks of their own in between.

    /// Whether there is a position to store. If not, the surveyor is told why.
    virtual bool CanStore() = 0;
    /// Gives the model the next id if it has none, and refuses with a message if it still has none.
    bool CheckPointId();
    /// After the commit: finishes the result, signals the sensor, resets the measurement, advances the id unless told
    /// not to, and calls `ReportAveraging` for a point that has an average.
    void FinishStore(bool bAdvanceId = true);
    /// Forgets the distance or the occupation that is held. Tracking goes on.
    virtual void ResetMeasurement() = 0;

    /// Says in the message line how the point last stored was averaged. True if its limits are exceeded, and the
    /// surveyor should be shown the average.
    bool ShowAveragingStatus() const;
    /// Shows the average of the point last stored. When it has closed, call `ReloadAveraging` of the result object.
    std::unique_ptr<GUI::ControllerC> CreatePntAverageController() const;
    /// The label of the key that opens it; "none" while there is no average.
    UTL::TextC GetAveragingKeyText() const;

protected:
    MeasurementBaseC(SDI::MeasSysT eMeasSys, IdGeneratorC::KindT eIdKind);

    /// Lays the keys out for a state of the sensor's measurement object: on activation and at every change of state.
    virtual void SetMeasKeys(int /*nState*/) {}
    /// Stores the point and tells whether it did. The base only prepares: it gives the result object the time.
    virtual bool Store();
    /// The point just stored has an average.
    virtual void ReportAveraging() { ShowAveragingStatus(); }
    /// The model has got a position after having none, or has lost it.
    virtual void SetTrackVisible(bool /*bVisible*/) {}

private:
    friend class QTF::MeasurementC;
    friend class QGF::MeasurementC;

    /// Marks a hook as running while it lives.
    class HookScopeC {
    public:
        explicit HookScopeC(MeasurementBaseC& oOwner) : m_oOwner(oOwner) { ++m_oOwner.m_nHookDepth; }
        ~HookScopeC();

    private:
        MeasurementBaseC& m_oOwner;
    };

    virtual void OnHooksEnded() {}
    virtual void SignalPointStored() {}

    void SetBaseModel(SurveyModelC* poModel);
    bool IsInHook() const { return m_nHookDepth > 0; }
    void UpdateTrackVisible();

    SDI::MeasSysT m_eMeasSys;
    UTL::RefPtrC<SurveyModelC> m_poModel;
    IdGeneratorC m_oIdGenerator;
    MeasResultC m_oResult;
    bool m_bActive = false;
    bool m_bTrackVisible = false;
    int m_nHookDepth = 0;
};

} // namespace QAF
