#pragma once

#include "GMP_Geometry.hpp"
#include "GUI_Model.hpp"

#include <functional>

namespace QAF {
class BullsEyeDrawCtrlC;
class SurveyModelC;
} // namespace QAF

namespace SDI {
struct PositionC;
}

namespace KVX {

/// The hinge between the sensor and the stake computation. It follows the positions of the survey model; the class
/// of each sensor brings them into the grid and hands them to ComputeFor.
///
/// It also paces the work. When a computation takes longer than a quarter of a second, the detail factor falls and
/// the cross section of a large layer is renewed in parts.
class RoadModelC : public GUI::ModelC {
public:
    RoadModelC();
    ~RoadModelC() override;

    bool SetSurveyModel(QAF::SurveyModelC* poSurveyModel);
    QAF::SurveyModelC* GetSurveyModel() const;

    /// From now on each position of the survey model reaches UpdatePosition.
    virtual void FollowSurveyModel();
    void StopFollowingSurveyModel() { m_oPositionObserver.DetachAll(); }
    bool IsFollowingSurveyModel() const { return m_oPositionObserver.IsAttached(); }
    /// Writes while the survey model holds another position, which is not followed: a corrected position is stored
    /// as the point's, and the measured one comes back afterwards.
    bool WriteAtPosition(QAF::SurveyModelC& oSurveyModel, const SDI::PositionC& oPosition,
                         const std::function<bool()>& fnWrite);

    /// Takes the survey model's current position.
    virtual void UpdatePosition() {}
    /// A shot that failed leaves no position: the values of the one before are not kept on show as though they were
    /// its. The design point stays.
    void ClearMeasuredValues() { ComputeFor({}, false); }
    /// Where the surveyor is taken to be before measuring: with a total station, that is the station.
    virtual bool GetCurrentPosition(GMP::Point3DC& oPosition) const = 0;
    virtual std::unique_ptr<QAF::BullsEyeDrawCtrlC> CreateBullsEye() const = 0;
    virtual double GetReflectorHeight() const = 0;

    /// Whether positions stream in. A warning is then shown once, rather than for each of them.
    bool IsFullUpdate() const { return m_bFullUpdate; }
    /// Whether the values of a streamed position are being computed.
    bool IsUpdateInProgress() const { return m_bBusy && m_bFullUpdate; }
    /// Whether the method corrected the last position.
    bool IsOffsetApplied() const { return m_bOffsetApplied; }
    bool IsBusy() const { return m_bBusy; }

    void MarkUpdateTime();
    /// A quarter of a second after the last update.
    bool IsUpdateDue() const;

    /// The share of a layer's lines to cut for each streamed position, from 0 to 1.
    double GetDetailFactor() const { return m_dDetailFactor; }
    void AdaptDetailFactor(std::int64_t lDurationMs);

protected:
    /// Makes a grid position the active setout model's, keeping the one before, and has the method compute for it.
    /// The method may correct the position first. An empty point clears the values.
    void ComputeFor(const GMP::Point3DC& oPosition, bool bFullUpdate);
    /// The same for a position in any system. One that cannot be brought into the grid clears the values; one without
    /// a height gives the figures of the plan, and leaves those that need a height empty.
    void ComputeForSensor(const SDI::PositionC& oPosition, bool bFullUpdate);

private:
    void OnConfigChanged(int nCode, int nValue);

    OBS::ObserverC m_oPositionObserver{this, &RoadModelC::UpdatePosition};
    OBS::ObserverC m_oConfigObserver{this, &RoadModelC::OnConfigChanged};
    GUI::ModelHandlerC m_oSurveyModel;
    double m_dDetailFactor = 1.0;
    std::int64_t m_lLastUpdate = 0;
    bool m_bFullUpdate = false;
    bool m_bOffsetApplied = false;
    bool m_bBusy = false;
};

} // namespace KVX
