#pragma once

#include "UTL_String.hpp"

namespace CNV {

class ProgressI;

/// Chainages, offsets and heights of cross sections that differ by less are the same.
constexpr double SECTION_TOLERANCE = 0.0001;

class CrVertex {
public:
    CrVertex(const StringC& strName, double dOffset, double dHeight);

    const StringC& GetName() const { return m_strName; }
    /// Names travel in lists with commas, so a name loses its outer blanks and a comma becomes "_".
    void SetName(const StringC& strName);
    /// Positive to the right.
    double GetOffset() const { return m_dOffset; }
    double GetHeight() const { return m_dHeight; }

private:
    StringC m_strName;
    double m_dOffset;
    double m_dHeight;
};

/// How the vertices of a section continue those of the one before, as lists of names with commas.
struct CrConnectionSet {
    StringC strInterpolate; ///< pairs of earlier and later vertex, no vertex twice
    StringC strLink;        ///< further pairs, which share a vertex with one of those
    StringC strContinue;    ///< earlier vertices that are joined to nothing
    bool bStatedByFile = false;

    bool HasConnections() const;
};

/// One cut through a surface, normally from left to right.
struct CrSection {
    double dChainage = 0.0;
    std::vector<CrVertex> aoVertices = {};
    CrConnectionSet oConnections = {};

    /// At offset 0, or at the nearest end; undefined without vertices.
    double GetCentreHeight() const;
    /// Unnamed vertices become "L1:2", "C1:2", "R1:2" and so on, from the centre outwards, 2 being the layer's number.
    /// Vertices of one name get the suffixes "!lA", "!cB" and so on.
    void NameVertices(int nLayer);
    StringC GetPointList() const;
    StringC GetVertexNames() const;
};

/// The sections of one surface.
struct CrLayer {
    StringC strName;
    std::vector<CrSection> aoSections = {};
};

/// The surfaces of one alignment.
class CrLayerCollection {
public:
    const std::vector<CrLayer>& GetLayers() const { return m_aoLayers; }
    bool IsEmpty() const { return m_aoLayers.empty(); }

    /// Makes the layer if it is missing.
    void AddCrossSection(CrSection oSection, const StringC& strLayer);
    /// One without sections is dropped.
    void AddCrossSectionLayer(CrLayer oLayer);
    bool Remove(const StringC& strLayer);

    /// Judged by the second section of the first layer.
    bool IsLinked() const;
    /// Puts each layer in the order of chainage, names all vertices, and connects each section to the one before: by
    /// equal names, then the ends that are still free.
    void LinkVertices(ProgressI& oProgress);

private:
    std::vector<CrLayer> m_aoLayers;
};

/// The sections of all layers at one chainage, from the last layer to the first.
struct CrStation {
    struct SurfaceC {
        const CrLayer* poLayer;
        const CrSection* poSection;
    };

    double dChainage;
    std::vector<SurfaceC> aoSurfaces;
};

/// By rising chainage.
std::vector<CrStation> GetStations(const CrLayerCollection& oLayers);

} // namespace CNV
