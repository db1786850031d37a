/*
 * Holds the models in slots by model id; ids run from 1 to MODEL_Last, and CheckId guards the
 * slots against others.
 */
#include "Config/KVX_ModelManager.hpp"

#include "UTL_Verify.hpp"

namespace KVX {
namespace {

ModelManagerC* g_poInstance = nullptr;

bool CheckId(int nModelId)
{
    return VERIFY(nModelId >= 1 && nModelId <= MODEL_Last);
}

} // namespace

ModelManagerC* ModelManagerC::Instance()
{
    if (!g_poInstance)
        g_poInstance = new ModelManagerC;
    return g_poInstance;
}

void ModelManagerC::DestroyInstance()
{
    delete std::exchange(g_poInstance, nullptr);
}

// A slot in use is not overwritten: the old model must go through RemoveModel first, and until
// then the result is false.
bool ModelManagerC::AddModel(UTL::RefPtrC<GUI::ModelC> poModel, int nModelId)
{
    if (!CheckId(nModelId) || !VERIFY(poModel) || m_apoModels[nModelId])
        return false;
    m_apoModels[nModelId] = std::move(poModel);
    return true;
}

bool ModelManagerC::RemoveModel(int nModelId)
{
    if (!CheckId(nModelId))
        return false;
    m_apoModels[nModelId].reset();
    return true;
}

GUI::ModelC* ModelManagerC::GetModel(int nModelId) const
{
    return CheckId(nModelId) ? m_apoModels[nModelId].get() : nullptr;
}

} // namespace KVX
