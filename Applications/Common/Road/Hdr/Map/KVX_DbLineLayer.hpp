#pragma once

#include "Map/QAF_JobLayers.hpp"

namespace KVX {

/// A job's lines, of which those in use show as selected whatever the surveyor has picked.
class DbLineLayerC : public QAF::DbLineLayerC {
public:
    using QAF::DbLineLayerC::DbLineLayerC;

    QAF::MapItemCollectionC& GetRoadSelection() { return m_oRoadSelection; }
    void Draw(QAF::MapPainterC& oPainter) override;

private:
    QAF::MapItemCollectionC m_oRoadSelection;
};

} // namespace KVX
