#pragma once

#include "GUI_Controller.hpp"
#include "KVE_ElementPage.hpp"
#include "KVE_PointMeasurement.hpp"

namespace KVE {

/// Where an alignment begins, as the plan's and the profile's start point editors share it: F1 applies and closes,
/// SHIFT F4 brings back what was shown at opening, F4 takes a job point and F5 measures one where the line in focus
/// takes a point, and leaving with changes asks first.
class StartPointControllerC : public GUI::ControllerC {
public:
    enum ChildE { CTL_DataManagement = 1, CTL_GnssSurvey = 2, CTL_TpsSurvey = 3 };

    explicit StartPointControllerC(KVEditorModelC& oModel);

    KVEditorModelC* GetKVEModel() const;
    void OnF1Pressed() override;
    void OnF4Pressed() override;
    /// Measures a point with the active sensor.
    void OnF5Pressed() override;

protected:
    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;

    /// Writes the lines into the alignment; false, with the design as it was, when they are refused or the move fails.
    virtual bool Apply() = 0;
    /// Puts the values shown at opening back on the lines other than the chainage.
    virtual void RestoreSaved() = 0;
    /// Whether the line in focus takes a point.
    virtual bool TakesPoint() const { return true; }
    /// Whether a point is taken for its height, which it must then have.
    virtual bool TakesHeight() const { return false; }
    /// Puts a chosen or measured point's grid position on the lines; false when it has nothing for them.
    virtual bool TakePosition(const GMP::Point3DC& oPosition) = 0;
    void Reset();

    ElementPageAbstractC* m_poPage = nullptr;
    ChainageComboLineC* m_poChainage = nullptr;
    double m_dSavedChainage = 0.0;
    bool m_bModified = false;

private:
    void TakePoint(const ODM::PointRefC& oPoint);

    PointMeasurementC m_oMeasurement{*this, CTL_GnssSurvey, CTL_TpsSurvey};
};

} // namespace KVE
