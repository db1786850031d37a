#pragma once

#include "Measure/QAF_MeasurementBase.hpp"
#include "Measure/QGF_SurveyModel.hpp"

namespace QGF {

/// The link over which the receiver gets its real-time corrections, as a key that labels itself.
class CorrectionLinkC {
public:
    /// Sets the key, with its action. The keys must outlive this object.
    void BindKey(GUI::FunctionKeysC& oKeys, int nPosition = GUI::FK_ShiftF3);

    bool IsOn() const { return SDI::Receiver()->AreCorrectionsOn(); }
    void Switch(bool bOn) { SDI::Receiver()->SetCorrectionsOn(bOn); }
    void Toggle() { Switch(!IsOn()); }

private:
    void OnReceiverEvent(int nCode, int nValue);
    UTL::TextC GetKeyText() const;

    GUI::FunctionKeysC* m_poKeys = nullptr;
    int m_nPosition = 0;
    OBS::ObserverC m_oReceiverObserver{this, &CorrectionLinkC::OnReceiverEvent};
};

/// Lets the surveyor choose how to initialise the receiver. After `EC_KEY_CONT`, hand it to `StartInitialisation`.
class InitMenuPanelControllerC : public GUI::ControllerC {
public:
    InitMenuPanelControllerC();

    SDI::ReceiverI::InitKindT GetInitKind() const { return m_eKind; }
    /// Counts for `INIT_KnownPoint` only.
    const SDI::PositionC& GetKnownPoint() const { return m_oKnownPoint; }

    void OnF1Pressed() override;

private:
    SDI::ReceiverI::InitKindT m_eKind = SDI::ReceiverI::INIT_Moving;
    SDI::PositionC m_oKnownPoint;
    StringC m_strKnownPointId;
};

/// Measures with the GNSS receiver, beside a controller. Only start, stop, cancel and reset change the state, so a
/// refused store stays in `MS_Measured`. The measuring system is locked in every state but `MS_Ready`.
class MeasurementC : public QAF::MeasurementBaseC {
public:
    enum MeasStateT { MS_Ready = 1, MS_Occupying = 2, MS_Measured = 3 };

    /// Without a model it makes one of its own.
    explicit MeasurementC(SurveyModelC* poModel = nullptr);
    ~MeasurementC() override;

    void SetSurveyModel(SurveyModelC* poModel);
    SurveyModelC* GetSurveyModel() const { return static_cast<SurveyModelC*>(m_poModel.get()); }

    void ActivateMeasurement() override;
    void DeactivateMeasurement() override;

    MeasStateT GetMeasState() const { return m_eState; }
    bool IsBusy() const { return m_eState != MS_Ready; }

    /// False, after a message, without a position that can be stored.
    bool StartOccupation();
    /// Holds the mean of the positions since the start. False, after a message and ready again, if there was none.
    bool StopOccupation();
    int GetOccupationCount() const { return m_oOccupation.nCount; }
    /// Drops the occupation, running or held.
    void CancelOccupation();
    /// The one-key action: one position, then `Store`. What is not stored is dropped.
    bool MeasureAndStore();
    /// What F1 does: start, stop or `RunStore`, by the state.
    bool AdvanceOccupation();
    /// The label of the one key that `AdvanceOccupation` serves in that state: Occupy, Stop or Store.
    static UTL::TextC GetOccupationKeyText(MeasStateT eState);

    bool CanStore() override;
    void ResetMeasurement() override { CancelOccupation(); }

    /// For `CanClose`. Unasked it drops the occupation and agrees. Asked it agrees only when ready; a point that is
    /// held is stored or dropped as the surveyor answers question 1650.
    bool CanCloseMeasurement(bool bAsked);

    /// The outcome comes as a message.
    void StartInitialisation(const InitMenuPanelControllerC& oPanel);
    CorrectionLinkC& GetCorrectionLink() { return m_oCorrectionLink; }

protected:
    /// The update gate: false keeps a streamed position from the model. An occupation counts it all the same.
    virtual bool IsUpdateWanted() { return true; }

private:
    /// Sums differences from the first position, which keeps all digits.
    struct OccupationC {
        SDI::GnssFixC oFirst;
        int nCount = 0;
        int nHeightCount = 0;
        double dLatitudeSum = 0.0;
        double dLongitudeSum = 0.0;
        double dHeightSum = 0.0;
        double dStart = 0.0; ///< The first position's time, in days.

        void Add(const SDI::GnssFixC& oFix);
        SDI::GnssFixC GetMean() const;
    };

    void OnReceiverEvent(int nCode, int nValue);
    void OnPosition();
    /// What the occupation has gathered, in the status line.
    void ShowOccupation() const;
    void OnInitialised(bool bSucceeded);
    void SetState(MeasStateT eState);

    MeasStateT m_eState = MS_Ready;
    OccupationC m_oOccupation;
    bool m_bStoreNextPosition = false;
    bool m_bInitialising = false;
    CorrectionLinkC m_oCorrectionLink;
    OBS::ObserverC m_oReceiverObserver{this, &MeasurementC::OnReceiverEvent};
};

} // namespace QGF
