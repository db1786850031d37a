#pragma once

#include "Measure/QAF_SurveyMap.hpp"
#include "THP_Model.hpp"

namespace THP {

/// The job's points, and the rod as far as it is known.
class RodMapC : public QAF::SurveyMapC {
public:
    enum ContentT { MAP_Reflectors, MAP_WithHiddenPoint };

    RodMapC(THPModelC& oModel, ContentT eContent) : SurveyMapC(oModel), m_eContent(eContent) {}

protected:
    void UpdateFromModel() override;

private:
    void DrawRod(QAF::GraphicsLayerC& oLayer) const;

    ContentT m_eContent;
};

} // namespace THP
