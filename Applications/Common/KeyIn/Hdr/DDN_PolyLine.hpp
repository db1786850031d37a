#pragma once

#include "DDN_LineId.hpp"
#include "DDN_Sequence.hpp"
#include "GUI_MenuDialog.hpp"
#include "GUI_Tabs.hpp"

namespace DDN {

/// Chooses how a polyline is keyed in, and chains its segments. Under 12302 it begins at the first segment.
class PolyLineMethodControllerC : public GUI::ControllerC {
public:
    PolyLineMethodControllerC(DMDataNewModelC& oModel, bool bPolylineStart);

    void OnF1Pressed() override;

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnLeave(int nExitCode) override;

private:
    enum ChildT { CTL_SegmentMethod = 1, CTL_Sequence, CTL_Line, CTL_Arc };

    void Run(ChildT eChild);

    DMDataNewModelC& m_oModel;
    bool m_bPolylineStart;
    GUI::BitmapTextSelectDialogC* m_poMethods = nullptr;
};

/// The kind and method of the next segment. Back after a stored segment asks whether the polyline is finished.
class SegmentMethodControllerC : public GUI::ControllerC {
public:
    explicit SegmentMethodControllerC(DMDataNewModelC& oModel);

    void OnF1Pressed() override;

protected:
    bool CanClose(bool bAsked) override;

private:
    DMDataNewModelC& m_oModel;
    GUI::BitmapTextSelectDialogC& m_oMethods;
};

/// The input tab of the point sequence.
class PolyLineAstovalPageDlg : public GUI::DialogC {
public:
    PolyLineAstovalPageDlg(DMDataNewModelC& oModel, LineIdC& oLineId);

    /// Reads the sequence into the model's polyline and shows its length. False after a message.
    bool Parse();
    bool CheckInput();

protected:
    void CreateCtrls() override;
    void OnShow() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;
    /// While the sequence has the focus, SHIFT F2 opens the units, display and sound settings; the focus comes back
    /// to the sequence once after they were used.
    void OnFocusChanged(int nCtrlId) override;

private:
    DMDataNewModelC& m_oModel;
    LineIdC& m_oLineId;
    bool m_bSettingsKeyShown = false;
    bool m_bSettingsUsed = false;
    StringC m_strSequence;
    StringC m_strStartId;
    GUI::ComboLineCtrlC* m_poSequenceCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poStartCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poLengthCtrl = nullptr;
};

/// A polyline from a typed sequence of point ids, as a new line or as the extension of the chosen one.
class PolyLineAstovalTabControllerC : public GUI::TabbedControllerC {
public:
    explicit PolyLineAstovalTabControllerC(DMDataNewModelC& oModel);

    void OnF1Pressed() override;

private:
    bool StoreKeyedPolyline();

    DMDataNewModelC& m_oModel;
    LineIdC m_oLineId;
    PolyLineAstovalPageDlg* m_poPage;
};

} // namespace DDN
