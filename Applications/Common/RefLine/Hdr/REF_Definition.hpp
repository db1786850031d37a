#pragma once

#include "GUI_Controller.hpp"
#include "GUI_Dialog.hpp"
#include "GUI_Tabs.hpp"
#include "REF_Model.hpp"

namespace REF {

class RefLineApplC;

/// Sub-controllers that the screens of the definition hold.
enum SubControllerE { CTL_Config = 1, CTLR_Shifts = 2, CTL_CutSheet = 3, CTL_NewLine = 4 };

/// Opens the settings on top of a screen: made by the application on first use and kept under `CTL_Config`.
void OpenConfiguration(GUI::ControllerC& oParent);

/// The job that holds the lines and points, and a terrain model whose heights the computations may use. F1 hands
/// the choice to the platform, checks it, and closes with OK; SHIFT F6 quits.
class SelectJobControllerC : public GUI::ControllerC {
public:
    explicit SelectJobControllerC(RefLineModelC& oModel);

    void OnF1Pressed() override;

    /// True when no terrain model is used, or its job is open.
    bool CheckDtmJob() const;

private:
    class JobDialogC;

    RefLineModelC& m_oModel;
    JobDialogC* m_poDialog = nullptr;
};

/// True when the job may be used with the active coordinate system and sensor; false after the message.
bool CheckCoordinateSystem();

/// The shift of the whole line sideways and in height.
class DefineShiftsControllerC : public GUI::ControllerC {
public:
    explicit DefineShiftsControllerC(RefLineModelC& oModel);

    void OnF1Pressed() override;

protected:
    void OnResume() override;

private:
    void ShowApplied();

    RefLineModelC& m_oModel;
    GUI::DialogC* m_poDialog = nullptr;
};

/// Opens the shifts on top of a screen, kept under `CTLR_Shifts`.
void OpenShifts(GUI::ControllerC& oParent, RefLineModelC& oModel);

/// The slope that hinges beside the line in the slope tasks: its type, its inclination and where the hinge lies. It
/// is kept from one run to the next.
class DefRefSlopePageControllerC : public GUI::ControllerC {
public:
    explicit DefRefSlopePageControllerC(RefLineModelC& oModel);

    void OnF1Pressed() override;

    /// From the settings archive; the defaults when nothing is stored: type 0, 1 in 1, the hinge on the line.
    static bool LoadStaticData(RefLineModelC& oModel);
    static bool StoreStaticData(const RefLineModelC& oModel);

protected:
    void OnInitialize() override;
    void OnResume() override;

private:
    RefLineModelC& m_oModel;
    GUI::DialogC* m_poDialog = nullptr;
};

/// One element of the line in the segment tasks: chosen by number or on the map, with the line's direction.
class SelectSegmentControllerC : public GUI::TabbedControllerC {
public:
    explicit SelectSegmentControllerC(RefLineModelC& oModel);

    void OnF1Pressed() override;

    /// One element of the line in the direction of use.
    struct SegmentC {
        unsigned unNumber = 0;
        double dStartDist = 0.0;
        double dLength = 0.0;
        int eGeometryType = 0;
        GMP::RefCountPtrC<const GMP::SegmentC> spSegment;
    };
    /// The line's elements, numbered in the direction of use; empty when the line cannot be read.
    static std::vector<SegmentC> ListSegments(const RefLineModelC& oModel, bool bReversed);

protected:
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnPageChanged(int nNewIndex, int nOldIndex) override;

private:
    class SegmentDialogC;
    class MapDialogC;

    void SetKeys();
    void Step(int nStep);
    void Reverse();
    void ShowSegment();

    RefLineModelC& m_oModel;
    std::vector<SegmentC> m_aoSegments;
    unsigned m_unNumber = 1;
    bool m_bReversed = false;
    SegmentDialogC* m_poSegmentPage = nullptr;
    MapDialogC* m_poMapPage = nullptr;
};

/// The grid of the grid stakeout: where along the segment it begins, its spacing along and across, the order of
/// its rows and the naming of its points. The two modes are kept from one run to the next, for each sensor.
class DefGridControllerC : public GUI::ControllerC {
public:
    explicit DefGridControllerC(RefLineModelC& oModel);

    void OnF1Pressed() override;

    static bool LoadGridConfig(RefLineModelC& oModel);
    static bool StoreGridConfig(const RefLineModelC& oModel);

protected:
    void OnResume() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void BuildLines();
    /// The grid's start as a chainage or a distance along, as the settings say.
    void AddStartLine();
    void AddSpacingLines();
    /// How the next row begins, and how the grid's points are named.
    void AddModeChoices();
    /// A typed value reaches the model at once, so that a rebuild keeps it; one that is not finite is left out.
    void SetIfChanged(int nItem, double dValue);

    RefLineModelC& m_oModel;
    GUI::DialogC* m_poDialog = nullptr;
    bool m_bChainage = false;
};

/// The grid settings of the active sensor: 4 with a total station, 5 with a receiver.
int GetGridConfigSet();

} // namespace REF
