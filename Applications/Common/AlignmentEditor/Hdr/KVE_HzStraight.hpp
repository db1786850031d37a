#pragma once

#include "KVE_HzElement.hpp"

namespace KVE {

/// A straight from the end of the element before: by bearing and length, bearing and end chainage, or end point.
class HzStraightControllerC : public HzElementControllerC {
public:
    enum MethodE { MTH_Length = 1, MTH_EndChainage = 2, MTH_EndPoint = 3 };

    explicit HzStraightControllerC(KVEditorModelC& oModel);

    std::vector<GUI::ChoiceC> GetMethods() const override;
    int& GetMethodMemory() override;
    void AddMethodLines(HzElementInputPageC& oPage, int nMethod) override;
    bool ComputeElement(HzElementInputPageC& oPage, int nMethod) override;
    bool GetPointLines(int nFocusId, int& nNorth, int& nEast) const override;
};

} // namespace KVE
