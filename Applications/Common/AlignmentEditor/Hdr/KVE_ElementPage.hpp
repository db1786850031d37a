#pragma once

#include "GUI_Dialog.hpp"
#include "KVE_EditorModel.hpp"
#include "KVE_StationEquations.hpp"

namespace KVE {

/// A chainage line: it holds a continuous chainage and shows it through the station equations. A typed station is
/// settled by the equations; one that lies in two zones is settled by the surveyor in the equation list, and one
/// that lies where the stationing jumps, or before the start line, is refused.
class ChainageComboLineC : public GUI::ComboLineCtrlC {
public:
    ChainageComboLineC(KVEditorModelC* poModel, const StringC& strLabel, ChainageComboLineC* poStartLine = nullptr);

    void SetChainage(double dChainage);
    double GetChainage() const { return m_dChainage; }
    /// From the start of the alignment.
    double GetCenterlineChainage() const;
    void ClearCandidates();
    /// The zones that the last typed station lies in: the equation that opens each, the zone before the first
    /// equation with all three stations the typed one, and as internal station the continuous chainage it means.
    const StationEquationListT& GetCandidates() const { return m_aoCandidates; }
    double GetTypedValue() const { return m_dTyped; }
    /// Takes the zone that the surveyor picked.
    void SelectCandidate(std::size_t ulIndex);

    GUI::CheckT CheckInput() override;

private:
    /// Whether the line shows what was set last.
    bool IsUnchanged() const;

    StationEquationListT m_aoCandidates;
    double m_dChainage = 0.0;
    double m_dShown = 0.0;
    double m_dTyped = 0.0;
    KVEditorModelC* m_poModel;
    ChainageComboLineC* m_poStartLine;
};

/// The base of the input and details pages of the element editors. It offers the value keys, F2 the inverse and F3
/// the earlier inverses, only on lines of distances and directions, and writes their values into the focused line.
class ElementPageAbstractC : public GUI::DialogC {
public:
    enum InputModeE { IM_Plain = 1, IM_Blocked = 2, IM_Distance = 3, IM_Angle = 4 };

    explicit ElementPageAbstractC(KVEditorModelC& oModel, const StringC& strTitle = {});

    KVEditorModelC* GetKVEModel() const { return GetModelAs<KVEditorModelC>(); }
    /// (bearing, horizontal distance, grade) into the focused line, by its kind. An undefined value writes nothing.
    void SetMeasuredValue(double dFirst, double dSecond, double dThird);
    bool IsValueChanged() const { return m_bValueChanged; }
    void SetValueChanged(bool bChanged) { m_bValueChanged = bChanged; }
    void SetInputMode(InputModeE eMode) { m_eInputMode = eMode; }
    /// Lines on which the value keys are never offered.
    void SetExcludedLines(GUI::ComboLineCtrlC* poFirst, GUI::ComboLineCtrlC* poSecond = nullptr,
                          GUI::ComboLineCtrlC* poThird = nullptr);
    GUI::ComboLineCtrlC* GetFocusedLine() const;
    /// Sets the keys for the line that has the focus, after lines laid out anew have moved it without a word.
    void FollowFocus() { OnFocusChanged(GetFocusId()); }

protected:
    virtual void OnConfigChanged() {}
    virtual void OnCoordinateOrderChanged() {}
    virtual void OnDirectionTypeChanged() {}
    void OnFocusChanged(int nCtrlId) override;
    void OnShow() override;

private:
    void ShowValueKeys(bool bShow);

    GUI::ComboLineCtrlC* m_poFocusedLine = nullptr;
    InputModeE m_eInputMode = IM_Plain;
    std::array<GUI::ComboLineCtrlC*, 3> m_apoExcluded{};
    bool m_bValueChanged = false;
    OBS::ObserverC m_oConfigObserver{[this](int, int) { OnConfigChanged(); }};
    OBS::ObserverC m_oDisplayObserver{[this](int, int) {
        OnCoordinateOrderChanged();
        OnDirectionTypeChanged();
    }};
};

} // namespace KVE
