#pragma once

#include "GUI_Controller.hpp"
#include "GUI_Drawing.hpp"
#include "KVE_EditorModel.hpp"

#include <vector>

namespace KVE {

/// The picture beside a method's name: what the method asks for, drawn for a kind of element.
class MethodPictureC : public GUI::DrawCtrlC {
public:
    MethodPictureC() : DrawCtrlC(272.0, 200.0) {}

    void SetPicture(int nKind, int nMethod)
    {
        m_nKind = nKind;
        m_nMethod = nMethod;
    }

protected:
    /// The element in grey, what is given in colour, the element before dashed, and the letters.
    static GUI::PenC ElementPen() { return {GUI::COLOUR_GREY, 3.0}; }
    static GUI::PenC GivenPen() { return {GUI::COLOUR_BLUE, 2.0}; }
    static GUI::PenC BeforePen() { return {GUI::COLOUR_GREY, 1.0, GUI::PATTERN_DASHED}; }
    static GUI::TextStyleC LabelStyle()
    {
        return {.dSize = 16.0, .oColour = GUI::COLOUR_BLUE, .eAnchor = GUI::AP_Centre, .bBold = true, .bHalo = true};
    }
    /// The element along its points, its start marked, and the element before it dashed from oBefore to the start.
    static void DrawElement(GUI::CanvasC& oCanvas, const std::vector<GUI::PixelC>& aoCurve, GUI::PixelC oBefore)
    {
        oCanvas.DrawLine(oBefore, aoCurve.front(), BeforePen());
        oCanvas.DrawPolyline(aoCurve, ElementPen());
        oCanvas.DrawCircle(aoCurve.front(), 4.0, ElementPen(), GUI::COLOUR_GREY);
    }

    int m_nKind = 0;
    int m_nMethod = 0;
};

/// The texts of a choice of kind and method.
struct ElementSelectionTextsC {
    const UTL::TextC& oNewTitle;
    const UTL::TextC& oEditTitle;
    int nHelpId;
    const UTL::TextC& oKind;
    const UTL::TextC& oMethod;
};

/// Chooses the kind of a new element, or shows the kind of the copy under edit, and the method of either, with a
/// picture of what the method asks for. Each kind remembers its method in the configuration, also when the surveyor
/// only passes through it.
class ElementSelectionControllerC : public GUI::ControllerC {
public:
    ElementSelectionControllerC(KVEditorModelC& oModel, const ElementSelectionTextsC& oTexts);

    void OnF1Pressed() override;

protected:
    void OnActivate() override;

    /// The kinds that a new element may be.
    virtual std::vector<GUI::ChoiceC> GetKinds() const = 0;
    /// The name of a kind, empty for one that is not offered.
    virtual StringC GetKindName(int nKind) const = 0;
    /// The methods of a kind, as its editor offers them for the model's copy.
    virtual std::vector<GUI::ChoiceC> GetMethods(int nKind) const = 0;
    /// Where the configuration keeps the method of a kind.
    virtual int& GetMemory(int nKind) = 0;
    virtual MethodPictureC& AddPicture(GUI::DialogC& oDialog) = 0;
    /// After the method of a kind was taken into the configuration.
    virtual void OnMethodChosen(int /*nKind*/, int /*nMethod*/) {}

    KVEditorModelC& m_oModel;

private:
    void OnSelectionChanged();

    const ElementSelectionTextsC m_oTexts;
    GUI::ComboLineCtrlC* m_poKind = nullptr;
    GUI::ComboLineCtrlC* m_poMethod = nullptr;
    MethodPictureC* m_poPicture = nullptr;
    int m_nKind = 0;
};

} // namespace KVE
