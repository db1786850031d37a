/*
 * Creates input lines by id through factories that enter themselves in a shared list. A factory is
 * found by line id and application together; the line it makes then receives a label and, where it
 * can take one, the model. Spacers are recognised by their ids and need no factory.
 */
#include "Start/QAF_ComboLineFactory.hpp"

#include "QAF_Texts.hpp"
#include "Start/QAF_Registry.hpp"
#include "UTL_Verify.hpp"

namespace QAF {

namespace {

constexpr int FULL_SPACE = 12;
constexpr int HALF_SPACE = 6;

std::vector<ComboLineFactoryI*>& GetFactories()
{
    // Created on the first call, so factories that are static objects in different source files
    // can register in whatever order they are constructed.
    static std::vector<ComboLineFactoryI*> s_apoFactories;
    return s_apoFactories;
}

} // namespace

ComboLineFactoryI::ComboLineFactoryI(int nId, const UTL::TextC& oText, int nApplication)
    : m_nId(nId), m_oText(oText), m_nApplication(nApplication)
{
    GetFactories().push_back(this);
}

ComboLineFactoryI::~ComboLineFactoryI()
{
    // Takes the pointer out again, since the list does not own the factories and would otherwise
    // refer to a destroyed one.
    std::erase(GetFactories(), this);
}

const ComboLineFactoryI* ComboLineFactoryI::Find(int nId, int nApplication)
{
    return FindNewest(GetFactories(), [&](const ComboLineFactoryI& oFactory) {
        return oFactory.m_nId == nId && oFactory.m_nApplication == nApplication;
    });
}

std::unique_ptr<GUI::ComboLineCtrlC> CreateComboLine(int nId, GUI::ModelC* poModel, int nApplication)
{
    const ComboLineFactoryI* poFactory = ComboLineFactoryI::Find(nId, nApplication);
    std::unique_ptr<GUI::ComboLineCtrlC> poLine = poFactory ? poFactory->Create() : nullptr;
    if (!poLine)
        return nullptr;

    // A label set by the factory's own Create takes precedence; the registered text only fills an
    // empty one.
    if (poLine->GetLabel().IsEmpty())
        poLine->SetLabel(poFactory->GetText());
    // Lines that handle no model are returned as they are, and so are all lines if the caller
    // passes none.
    if (auto* poHandler = dynamic_cast<GUI::ModelHandlerC*>(poLine.get()); poHandler && poModel)
        VERIFY(poHandler->SetModel(poModel));
    return poLine;
}

std::unique_ptr<GUI::BaseCtrlC> CreateLineOrSpacer(int nId, GUI::ModelC* poModel, int nApplication)
{
    if (nId == SMC_TYP_LineSpaceFull || nId == SMC_TYP_LineSpaceHalf)
        return std::make_unique<GUI::SpacerCtrlC>(nId == SMC_TYP_LineSpaceFull ? FULL_SPACE : HALF_SPACE);
    return CreateComboLine(nId, poModel, nApplication);
}

GUI::ComboLineCtrlC& AddStockLine(GUI::DialogC& oDialog, StockLineT eLine, GUI::ModelC* poModel, int nCtrlId)
{
    std::unique_ptr<GUI::ComboLineCtrlC> poLine = CreateComboLine(eLine, poModel);
    GUI::ComboLineCtrlC* poPlaced = poLine ? oDialog.AddCtrl(std::move(poLine), nCtrlId) : nullptr;
    // Callers receive a reference, so there must be a line even if none could be created; an empty
    // output line then takes its place.
    return VERIFY(poPlaced) ? *poPlaced : oDialog.AddOutput(GUI::IC_String, {});
}

UTL::TextC GetLineText(int nId, int nApplication)
{
    if (nId == SMC_TYP_LineSpaceFull)
        return V_LINE_SPACE_FULL_TOK;
    if (nId == SMC_TYP_LineSpaceHalf)
        return V_LINE_SPACE_HALF_TOK;
    const ComboLineFactoryI* poFactory = ComboLineFactoryI::Find(nId, nApplication);
    // An unknown id gives an empty text rather than a failure.
    return poFactory ? poFactory->GetText() : UTL::TextC();
}

} // namespace QAF
