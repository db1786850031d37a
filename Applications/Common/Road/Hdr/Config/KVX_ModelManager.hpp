#pragma once

#include "GUI_Model.hpp"

#include <array>

namespace KVX {

/// Tunnel has the ids 12 to 16, rail 22 and 23. Reach settings and wizard through the active configuration.
enum : int { MODEL_Road = 1, MODEL_RoadConfig = 2, MODEL_ObjectWizard = 3, MODEL_Last = 30 };

/// Holds a count on the models that the whole application shares. Each build of the road library has its own.
class ModelManagerC {
public:
    static ModelManagerC* Instance();
    static void DestroyInstance();

    /// AddModel(new X, id) hands the model over. False, and the model is released, if the id is taken.
    bool AddModel(UTL::RefPtrC<GUI::ModelC> poModel, int nModelId);
    bool RemoveModel(int nModelId);
    GUI::ModelC* GetModel(int nModelId) const;

    template <class ModelT>
    ModelT* GetModelAs(int nModelId) const
    {
        return dynamic_cast<ModelT*>(GetModel(nModelId));
    }

private:
    std::array<UTL::RefPtrC<GUI::ModelC>, MODEL_Last + 1> m_apoModels;
};

} // namespace KVX
