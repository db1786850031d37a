#pragma once

#include "Run/EXP_BaseWriter.hpp"

namespace EXP {

/// What the maker's block adds to the alignments: their look, the layers of a road or track, the profiles of a tunnel.
class OlxRoadWriterC : public BaseWriterC {
public:
    using BaseWriterC::BaseWriterC;

    void WriteTagAlignment(const KSN::StringlineC& oLine, bool bTunnelAxis) const;
    void WriteTagStringLineLayers() const;

private:
    void WriteTagStringLineLayer(const KSN::LayerC& oLayer) const;
    bool HasTunnelProfiles() const;
    void WriteTagTunnelProfiles() const;
    void WriteTagTunnelLayers() const;
    void WriteTagTunnelProfileNames() const;
    void WriteTagTunnelRotations() const;
};

} // namespace EXP
