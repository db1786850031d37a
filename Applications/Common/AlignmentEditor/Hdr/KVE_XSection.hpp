#pragma once

#include "UTL_String.hpp"

#include <limits>
#include <memory>
#include <vector>

namespace KVE {

/// One point of a template layer. Offsets are metres from the centre line: horizontally negative to the left,
/// vertically positive upwards. The height is only what a point list of a file held or will hold.
class XSectVertexC {
public:
    double GetCLHOffset() const { return m_dCLHOffset; }
    /// Offsets within 0.0001 and the same name; heights are not compared.
    bool Equals(const XSectVertexC& oOther) const;

    double m_dCLHOffset = 0.0;
    double m_dHeight = 0.0;
    double m_dCLVOffset = 0.0;
    StringC m_strName;
};

/// One surface of a template: its vertices from the outermost left to the outermost right, with one centre vertex
/// at offset 0. A refused or failed edit leaves the layer as it was.
class XSectLayerC {
public:
    /// -1 without a centre vertex.
    int GetCentreIndex() const;
    /// The vertical offset of the centre vertex; 0 without one.
    double GetCentreHeight() const;
    bool Equals(const XSectLayerC& oOther) const;
    /// As many left and right vertices, and a centre vertex in both or in neither.
    bool HasSameVertexStructure(const XSectLayerC& oOther) const;
    /// To every vertex but the centre vertex.
    void AddToVerticalOffsets(double dDifference);
    /// Moves the vertex and those further out on its side; the centre vertex moves all others vertically. False
    /// when a vertex would cross the centre line; the vertices moved so far stay moved.
    bool ShiftOutward(unsigned unStart, double dHorizontal, double dVertical);
    /// "L2:name", "L1:name", "CL:name", "R1:name" by place; a missing centre vertex is put in at offset 0.
    void NameVertices();
    bool ModifyVertex(unsigned unIndex, const XSectVertexC& oVertex, bool bShift);
    /// The index of the new vertex, which goes on the outer side of the one at the index; -1 when refused.
    int InsertVertex(unsigned unFromIndex, const XSectVertexC& oVertex, bool bShift);
    bool DeleteVertex(unsigned unIndex, bool bShift);

    StringC m_strName;
    std::vector<XSectVertexC> m_vecXSectsVertices;
};

/// A template, or a cross section read from a file at its station. Its layers are ordered by the height of their
/// centre vertex, highest first.
class XSecTemplateC {
public:
    /// Names, reference heights exactly and layers by namesake; every layer needs a namesake in the other.
    bool Equals(const XSecTemplateC& oOther) const;
    /// Layers of the same names with the same vertex structure, so that one section can pass into the other.
    bool HasCompatibleLayers(const XSecTemplateC& oOther) const;
    /// With bAdjust the vertical offsets of all but the centre vertices move by the old height minus the new one.
    void SetRefHeight(double dHeight, bool bAdjust);
    void AddLayer(const XSectLayerC& oLayer);
    void RemoveLayer(unsigned unIndex);
    void ReplaceLayer(unsigned unIndex, const XSectLayerC& oLayer);
    /// Names the first layer "Layer 1" unless a layer has that name.
    void EnsureFirstLayerName();
    const XSectLayerC* FindLayer(const StringC& strName) const;

    StringC m_strName;
    std::vector<XSectLayerC> m_vecLayers;
    double m_dStation = std::numeric_limits<double>::max();
    double m_dRefHeight = 0.0;
    bool m_bRefHeightUse = false;
};

/// The template that applies from a station on.
class XSectAssignmentC {
public:
    /// Not set until the largest finite double is replaced.
    double m_dStation = std::numeric_limits<double>::max();
    XSecTemplateC* m_pTemplate = nullptr; ///< one of the table's
};

/// Where neighbouring assignments differ in layers.
struct XSectCheckResultC {
    bool bFound = false;
    unsigned unIndex = 0; ///< the later assignment
    int nCode = 0;
};

/// The templates of a design, sorted by name, and their assignments along the alignment, sorted by station.
class XSectTableC {
public:
    XSectTableC() = default;
    XSectTableC(const XSectTableC&) = delete;
    XSectTableC& operator=(const XSectTableC&) = delete;

    void Clear();
    /// A copy goes after the templates of the same or a smaller name; gives its index.
    unsigned AddTemplate(const XSecTemplateC& oTemplate);
    /// The caller makes sure that no assignment uses it.
    void RemoveTemplate(unsigned unIndex);
    /// Assignments of the old template go to the new one, also when its name changed.
    void ReplaceTemplate(unsigned unIndex, const XSecTemplateC& oTemplate);
    /// Before assignments of the same station; gives its index, or the count when the template is null.
    unsigned AddAssignment(double dStation, XSecTemplateC* pTemplate);
    void RemoveAssignment(unsigned unIndex);
    unsigned ReplaceAssignment(unsigned unIndex, double dStation, XSecTemplateC* pTemplate);
    void NameAllVertices();
    bool IsSingleLayer() const;
    /// Every height becomes its vertical offset, as the private templates are stored.
    void PrepareTemplatesForWriting();
    void CheckAssignments(bool bEnsureLayerNames, XSectCheckResultC& oResult);
    void EnsureFirstLayerNames();

    unsigned GetTemplateCount() const { return static_cast<unsigned>(m_vecTemplates.size()); }
    XSecTemplateC* GetTemplate(unsigned unIndex) const;
    /// The first of that name, or null.
    XSecTemplateC* FindTemplate(const StringC& strName) const;
    int GetTemplateIndex(const XSecTemplateC* pTemplate) const;

    StringC m_strName;
    std::vector<XSectAssignmentC> m_vecAssignments;
    std::vector<std::unique_ptr<XSecTemplateC>> m_vecTemplates;
};

} // namespace KVE
