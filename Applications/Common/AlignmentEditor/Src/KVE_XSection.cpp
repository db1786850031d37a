/*
 * Holds the cross section design and the rules for editing it: templates made of layers, layers
 * made of vertices from left to right, and assignments that put a template at a station. The
 * horizontal offset of a vertex tells whether it is left, centre or right, and naming and shifting
 * build on that order. The table owns the templates, while assignments hold plain pointers to
 * them, so a template must outlive the assignments that use it. Adding keeps templates sorted by
 * name, assignments by station and layers by centre height.
 */
#include "KVE_XSection.hpp"

#include "CTT_Compare.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVE {
namespace {

constexpr double VERTEX_TOLERANCE = 0.0001;
constexpr int SUFFIX_LENGTH = 12;
const StringC FIRST_LAYER_NAME = "Layer 1";

bool IsCentre(const XSectVertexC& oVertex)
{
    return CTT::IsEqual(oVertex.m_dCLHOffset, 0.0);
}

// Excludes the centre, so that each vertex counts as exactly one of left, centre or right.
bool IsLeft(const XSectVertexC& oVertex)
{
    return CTT::IsLessEqual(oVertex.m_dCLHOffset, 0.0) && !IsCentre(oVertex);
}

// The shape of a layer without its measures. Two layers can differ in every offset and still be
// equal here, as long as both sides have the same number of vertices.
struct StructureC {
    unsigned unLeft = 0;
    unsigned unRight = 0;
    bool bCentre = false;

    bool operator==(const StructureC&) const = default;
};

StructureC GetStructure(const XSectLayerC& oLayer)
{
    StructureC oStructure;
    for (const XSectVertexC& oVertex : oLayer.m_vecXSectsVertices) {
        if (IsCentre(oVertex))
            oStructure.bCentre = true;
        else if (IsLeft(oVertex))
            ++oStructure.unLeft;
        else
            ++oStructure.unRight;
    }
    return oStructure;
}

} // namespace

// Each offset may differ by up to 0.0001, while names must match exactly. m_dHeight takes no part;
// PrepareTemplatesForWriting overwrites it with the vertical offset.
bool XSectVertexC::Equals(const XSectVertexC& oOther) const
{
    if (this == &oOther)
        return true;
    return CTT::IsLessEqual(std::fabs(m_dCLHOffset - oOther.m_dCLHOffset), VERTEX_TOLERANCE) &&
           CTT::IsLessEqual(std::fabs(m_dCLVOffset - oOther.m_dCLVOffset), VERTEX_TOLERANCE) &&
           m_strName == oOther.m_strName;
}

// An empty layer gives -1 quietly. A filled layer without a centre also trips the check, as
// NameVertices adds a missing centre.
int XSectLayerC::GetCentreIndex() const
{
    if (m_vecXSectsVertices.empty())
        return -1;
    for (std::size_t ulIndex = 0; ulIndex < m_vecXSectsVertices.size(); ++ulIndex)
        if (IsCentre(m_vecXSectsVertices[ulIndex]))
            return static_cast<int>(ulIndex);
    VERIFY(false);
    return -1;
}

double XSectLayerC::GetCentreHeight() const
{
    for (const XSectVertexC& oVertex : m_vecXSectsVertices)
        if (IsCentre(oVertex))
            return oVertex.m_dCLVOffset;
    return 0.0;
}

bool XSectLayerC::Equals(const XSectLayerC& oOther) const
{
    if (this == &oOther)
        return true;
    if (m_strName != oOther.m_strName || m_vecXSectsVertices.size() != oOther.m_vecXSectsVertices.size())
        return false;
    for (std::size_t ulIndex = 0; ulIndex < m_vecXSectsVertices.size(); ++ulIndex)
        if (!m_vecXSectsVertices[ulIndex].Equals(oOther.m_vecXSectsVertices[ulIndex]))
            return false;
    return true;
}

bool XSectLayerC::HasSameVertexStructure(const XSectLayerC& oOther) const
{
    return GetStructure(*this) == GetStructure(oOther);
}

void XSectLayerC::AddToVerticalOffsets(double dDifference)
{
    for (XSectVertexC& oVertex : m_vecXSectsVertices)
        if (!IsCentre(oVertex))
            oVertex.m_dCLVOffset += dDifference;
}

// Moves the vertex at unStart and those beyond it, away from the centre. From the centre itself
// the others move, and only vertically. Left offsets -8 and -5, started at -5 with a shift of -1,
// become -9 and -6. A shift of 6 would bring -5 to 1 and fails, because a vertex must not reach
// the centre. After a failure some vertices are already moved, so callers keep a copy to restore.
bool XSectLayerC::ShiftOutward(unsigned unStart, double dHorizontal, double dVertical)
{
    if (!VERIFY(unStart < m_vecXSectsVertices.size()))
        return false;
    const XSectVertexC& oStart = m_vecXSectsVertices[unStart];
    if (IsCentre(oStart)) {
        for (std::size_t ulIndex = 0; ulIndex < m_vecXSectsVertices.size(); ++ulIndex)
            if (ulIndex != unStart)
                m_vecXSectsVertices[ulIndex].m_dCLVOffset += dVertical;
        return true;
    }
    if (IsLeft(oStart)) {
        for (int nIndex = static_cast<int>(unStart); nIndex >= 0; --nIndex) {
            XSectVertexC& oVertex = m_vecXSectsVertices[static_cast<std::size_t>(nIndex)];
            oVertex.m_dCLVOffset += dVertical;
            oVertex.m_dCLHOffset += dHorizontal;
            if (CTT::IsGreaterEqual(oVertex.m_dCLHOffset, 0.0))
                return false;
        }
        return true;
    }
    for (std::size_t ulIndex = unStart; ulIndex < m_vecXSectsVertices.size(); ++ulIndex) {
        XSectVertexC& oVertex = m_vecXSectsVertices[ulIndex];
        oVertex.m_dCLVOffset += dVertical;
        oVertex.m_dCLHOffset += dHorizontal;
        if (CTT::IsLessEqual(oVertex.m_dCLHOffset, 0.0))
            return false;
    }
    return true;
}

// Names the vertices outward from the centre: offsets -8, -5, 0 and 5 in "Layer 1" become
// "L2:Layer 1", "L1:Layer 1", "CL:Layer 1" and "R1:Layer 1". The sides are counted, not sorted, so
// the vertices must already run from left to right. A layer without a centre gets one between the
// sides, which raises the indices to its right.
void XSectLayerC::NameVertices()
{
    const StructureC oStructure = GetStructure(*this);
    VERIFY(oStructure.unLeft < 100 && oStructure.unRight < 100);
    const StringC strSuffix = ":" + m_strName.Left(SUFFIX_LENGTH);
    const std::size_t ulCount = m_vecXSectsVertices.size();
    for (unsigned unIndex = 0; unIndex < oStructure.unLeft && unIndex < ulCount; ++unIndex)
        m_vecXSectsVertices[unIndex].m_strName = UTL::Format("L%d", oStructure.unLeft - unIndex) + strSuffix;
    for (unsigned unNumber = 1; unNumber <= oStructure.unRight && unNumber <= ulCount; ++unNumber)
        m_vecXSectsVertices[ulCount - unNumber].m_strName =
            UTL::Format("R%d", oStructure.unRight - unNumber + 1) + strSuffix;
    if (oStructure.bCentre) {
        if (oStructure.unLeft < ulCount)
            m_vecXSectsVertices[oStructure.unLeft].m_strName = "CL" + strSuffix;
        return;
    }
    XSectVertexC oCentre;
    oCentre.m_strName = "CL" + m_strName;
    m_vecXSectsVertices.insert(m_vecXSectsVertices.begin() + oStructure.unLeft, oCentre);
}

// With bShift the vertices outside the edited one follow its change and keep their distance to it.
// An edited centre takes the others along vertically. If the shift fails, the layer is put back as
// it was and the edit is not made.
bool XSectLayerC::ModifyVertex(unsigned unIndex, const XSectVertexC& oVertex, bool bShift)
{
    if (!VERIFY(unIndex < m_vecXSectsVertices.size()))
        return false;
    const XSectLayerC oCopy = *this;
    if (bShift) {
        const XSectVertexC& oOld = m_vecXSectsVertices[unIndex];
        const double dHorizontal = oVertex.m_dCLHOffset - oOld.m_dCLHOffset;
        const double dVertical = oVertex.m_dCLVOffset - oOld.m_dCLVOffset;
        const int nCentre = GetCentreIndex();
        const int nIndex = static_cast<int>(unIndex);
        const int nStart = nIndex < nCentre ? nIndex - 1 : nIndex > nCentre ? nIndex + 1 : nIndex;
        if (nStart < 0 || !ShiftOutward(static_cast<unsigned>(nStart), dHorizontal, dVertical)) {
            *this = oCopy;
            return false;
        }
    }
    XSectVertexC& oTarget = m_vecXSectsVertices[unIndex];
    oTarget.m_dCLHOffset = oVertex.m_dCLHOffset;
    oTarget.m_dHeight = oVertex.m_dHeight;
    oTarget.m_dCLVOffset = oVertex.m_dCLVOffset;
    oTarget.m_strName = oVertex.m_strName;
    return true;
}

// Puts the vertex on the outer side of the one at unFromIndex and returns its index, or -1. The
// place follows from index and side, not from comparing offsets, so the new offset has to lie
// outside the reference. In -8, -5, 0, 5, 8 a vertex at 6 from index 3 gets index 4, and with
// bShift the old 8 becomes 9.
int XSectLayerC::InsertVertex(unsigned unFromIndex, const XSectVertexC& oVertex, bool bShift)
{
    if (!VERIFY(m_vecXSectsVertices.size() > unFromIndex))
        return -1;
    const XSectLayerC oCopy = *this;
    const XSectVertexC oReference = m_vecXSectsVertices[unFromIndex];
    int nIndex = 0;
    int nStart = 0;
    if (CTT::IsLessEqual(oReference.m_dCLHOffset, 0.0) && CTT::IsLessEqual(oVertex.m_dCLHOffset, 0.0)) {
        nIndex = static_cast<int>(unFromIndex);
        nStart = nIndex - 1;
    } else if (CTT::IsGreaterEqual(oReference.m_dCLHOffset, 0.0) && CTT::IsGreaterEqual(oVertex.m_dCLHOffset, 0.0)) {
        nIndex = static_cast<int>(unFromIndex) + 1;
        nStart = nIndex;
    } else {
        VERIFY(false);
        return -1;
    }
    // At index 0 or at the end the new vertex is the outermost one, and nothing is left to shift.
    if (bShift && nIndex > 0 && nIndex != static_cast<int>(m_vecXSectsVertices.size())) {
        if (nStart < 0 || !ShiftOutward(static_cast<unsigned>(nStart), oVertex.m_dCLHOffset - oReference.m_dCLHOffset,
                                        oVertex.m_dCLVOffset - oReference.m_dCLVOffset)) {
            *this = oCopy;
            return -1;
        }
    }
    m_vecXSectsVertices.insert(m_vecXSectsVertices.begin() + nIndex, oVertex);
    NameVertices();
    return nIndex;
}

// With bShift the gap closes: the outer vertices move by the distance from the deleted vertex to
// its inner neighbour. Deleting -5 from -8, -5, 0 shifts by 5 and turns -8 into -3. The first and
// the last vertex have nothing outside them and are just erased.
bool XSectLayerC::DeleteVertex(unsigned unIndex, bool bShift)
{
    if (!VERIFY(m_vecXSectsVertices.size() > unIndex))
        return false;
    const XSectLayerC oCopy = *this;
    if (bShift && unIndex > 0 && unIndex + 1 < m_vecXSectsVertices.size()) {
        const XSectVertexC& oDeleted = m_vecXSectsVertices[unIndex];
        if (!VERIFY(!IsCentre(oDeleted)))
            return false;
        const XSectVertexC& oInner = m_vecXSectsVertices[IsLeft(oDeleted) ? unIndex + 1 : unIndex - 1];
        const double dHorizontal = oInner.m_dCLHOffset - oDeleted.m_dCLHOffset;
        const double dVertical = oInner.m_dCLVOffset - oDeleted.m_dCLVOffset;
        const int nCentre = GetCentreIndex();
        const int nIndex = static_cast<int>(unIndex);
        int nStart = 0;
        if (nIndex < nCentre)
            nStart = nIndex - 1;
        else if (nIndex > nCentre)
            nStart = nIndex + 1;
        else {
            VERIFY(false);
            return false;
        }
        if (!ShiftOutward(static_cast<unsigned>(nStart), dHorizontal, dVertical)) {
            *this = oCopy;
            return false;
        }
    }
    m_vecXSectsVertices.erase(m_vecXSectsVertices.begin() + unIndex);
    NameVertices();
    return true;
}

// Layers are matched by name, so their order does not count. The reference heights have to be
// identical, without a tolerance.
bool XSecTemplateC::Equals(const XSecTemplateC& oOther) const
{
    if (this == &oOther)
        return true;
    if (m_strName != oOther.m_strName || m_dRefHeight != oOther.m_dRefHeight ||
        m_vecLayers.size() != oOther.m_vecLayers.size())
        return false;
    // A layer of one surface with no namesake in the other makes them different designs.
    for (const XSectLayerC& oLayer : m_vecLayers) {
        const XSectLayerC* poNamesake = oOther.FindLayer(oLayer.m_strName);
        if (poNamesake == nullptr || !oLayer.Equals(*poNamesake))
            return false;
    }
    return true;
}

// Tells whether two templates can follow each other along the alignment: the same number of
// layers, each with a namesake of the same vertex structure. Widths and heights may differ.
bool XSecTemplateC::HasCompatibleLayers(const XSecTemplateC& oOther) const
{
    if (this == &oOther || (m_vecLayers.empty() && oOther.m_vecLayers.empty()))
        return true;
    if (m_vecLayers.size() != oOther.m_vecLayers.size())
        return false;
    for (const XSectLayerC& oLayer : m_vecLayers) {
        const XSectLayerC* poNamesake = oOther.FindLayer(oLayer.m_strName);
        if (poNamesake == nullptr || !oLayer.HasSameVertexStructure(*poNamesake))
            return false;
    }
    return true;
}

const XSectLayerC* XSecTemplateC::FindLayer(const StringC& strName) const
{
    for (const XSectLayerC& oLayer : m_vecLayers)
        if (oLayer.m_strName == strName)
            return &oLayer;
    return nullptr;
}

// With bAdjust the offsets take up the change: going from 100 to 102 adds -2 to each vertex off
// the centre, so an offset of 1 becomes -1 and the sum stays 101. The old height is needed for
// this and is overwritten last.
void XSecTemplateC::SetRefHeight(double dHeight, bool bAdjust)
{
    if (bAdjust)
        for (XSectLayerC& oLayer : m_vecLayers)
            oLayer.AddToVerticalOffsets(m_dRefHeight - dHeight);
    m_dRefHeight = dHeight;
}

// Keeps the layers from the highest centre to the lowest, a new one before others of equal height.
// A layer without a centre counts as height 0.
void XSecTemplateC::AddLayer(const XSectLayerC& oLayer)
{
    const double dHeight = oLayer.GetCentreHeight();
    auto itPlace = m_vecLayers.begin();
    while (itPlace != m_vecLayers.end() && !CTT::IsGreaterEqual(dHeight, itPlace->GetCentreHeight()))
        ++itPlace;
    m_vecLayers.insert(itPlace, oLayer);
}

void XSecTemplateC::RemoveLayer(unsigned unIndex)
{
    if (unIndex < m_vecLayers.size())
        m_vecLayers.erase(m_vecLayers.begin() + unIndex);
}

// The new layer is placed by its own centre height, so its index may differ from unIndex.
void XSecTemplateC::ReplaceLayer(unsigned unIndex, const XSectLayerC& oLayer)
{
    RemoveLayer(unIndex);
    AddLayer(oLayer);
}

// Renames the front layer, which is the highest by the order of AddLayer. If another layer already
// has the name nothing changes, so that it does not occur twice.
void XSecTemplateC::EnsureFirstLayerName()
{
    if (m_vecLayers.empty() || FindLayer(FIRST_LAYER_NAME) != nullptr)
        return;
    m_vecLayers.front().m_strName = FIRST_LAYER_NAME;
}

void XSectTableC::Clear()
{
    m_strName.Clear();
    m_vecAssignments.clear();
    m_vecTemplates.clear();
}

// Stores a copy and returns its index; among equal names the new one comes last. Each template has
// its own allocation, so its address stays the same when the list moves, which the plain pointers
// in the assignments need.
unsigned XSectTableC::AddTemplate(const XSecTemplateC& oTemplate)
{
    auto itPlace = m_vecTemplates.begin();
    while (itPlace != m_vecTemplates.end() && !(oTemplate.m_strName < (*itPlace)->m_strName))
        ++itPlace;
    const auto ulIndex = static_cast<unsigned>(itPlace - m_vecTemplates.begin());
    m_vecTemplates.insert(itPlace, std::make_unique<XSecTemplateC>(oTemplate));
    return ulIndex;
}

// Assignments are not looked at here: those that use the template have to be gone first.
void XSectTableC::RemoveTemplate(unsigned unIndex)
{
    if (unIndex < m_vecTemplates.size())
        m_vecTemplates.erase(m_vecTemplates.begin() + unIndex);
}

// A new name can move the template within the order, so it is erased and added again, while its
// users are remembered by index. oTemplate is copied after the erase and must therefore not be the
// stored template itself.
void XSectTableC::ReplaceTemplate(unsigned unIndex, const XSecTemplateC& oTemplate)
{
    if (!VERIFY(unIndex < m_vecTemplates.size()))
        return;
    const XSecTemplateC* pOld = m_vecTemplates[unIndex].get();
    std::vector<std::size_t> aulUsers;
    for (std::size_t ulIndex = 0; ulIndex < m_vecAssignments.size(); ++ulIndex)
        if (m_vecAssignments[ulIndex].m_pTemplate == pOld) {
            aulUsers.push_back(ulIndex);
            m_vecAssignments[ulIndex].m_pTemplate = nullptr;
        }
    m_vecTemplates.erase(m_vecTemplates.begin() + unIndex);
    XSecTemplateC* pNew = m_vecTemplates[AddTemplate(oTemplate)].get();
    for (const std::size_t ulIndex : aulUsers)
        m_vecAssignments[ulIndex].m_pTemplate = pNew;
}

// Searches from the end for the last smaller station: with 0, 100 and 200 a new 150 gets index 2,
// and a new 100 gets index 1, before the old one. A null template is refused, and the size
// returned then is no valid index.
unsigned XSectTableC::AddAssignment(double dStation, XSecTemplateC* pTemplate)
{
    if (!VERIFY(0 != pTemplate))
        return static_cast<unsigned>(m_vecAssignments.size());
    std::size_t ulPlace = m_vecAssignments.size();
    while (ulPlace > 0 && !(m_vecAssignments[ulPlace - 1].m_dStation < dStation))
        --ulPlace;
    m_vecAssignments.insert(m_vecAssignments.begin() + static_cast<std::ptrdiff_t>(ulPlace),
                            XSectAssignmentC{dStation, pTemplate});
    return static_cast<unsigned>(ulPlace);
}

void XSectTableC::RemoveAssignment(unsigned unIndex)
{
    if (unIndex < m_vecAssignments.size())
        m_vecAssignments.erase(m_vecAssignments.begin() + unIndex);
}

// The new station decides the place, so go on with the returned index and not with unIndex.
unsigned XSectTableC::ReplaceAssignment(unsigned unIndex, double dStation, XSecTemplateC* pTemplate)
{
    RemoveAssignment(unIndex);
    return AddAssignment(dStation, pTemplate);
}

void XSectTableC::NameAllVertices()
{
    for (const auto& poTemplate : m_vecTemplates)
        for (XSectLayerC& oLayer : poTemplate->m_vecLayers)
            oLayer.NameVertices();
}

bool XSectTableC::IsSingleLayer() const
{
    for (const auto& poTemplate : m_vecTemplates)
        if (poTemplate->m_vecLayers.size() > 1)
            return false;
    return true;
}

void XSectTableC::PrepareTemplatesForWriting()
{
    for (const auto& poTemplate : m_vecTemplates)
        for (XSectLayerC& oLayer : poTemplate->m_vecLayers)
            for (XSectVertexC& oVertex : oLayer.m_vecXSectsVertices)
                oVertex.m_dHeight = oVertex.m_dCLVOffset;
}

// Reports the first assignment whose template does not fit the one before it. The index is that of
// the later one, hence at least 1, and fewer than two assignments give no finding.
// bEnsureLayerNames can rename layers in the templates before the check: layers are matched by
// name, so single layers with different names would not fit otherwise.
void XSectTableC::CheckAssignments(bool bEnsureLayerNames, XSectCheckResultC& oResult)
{
    oResult = {};
    if (bEnsureLayerNames)
        EnsureFirstLayerNames();
    for (std::size_t ulIndex = 1; ulIndex < m_vecAssignments.size(); ++ulIndex) {
        const XSecTemplateC* pBefore = m_vecAssignments[ulIndex - 1].m_pTemplate;
        const XSecTemplateC* pAfter = m_vecAssignments[ulIndex].m_pTemplate;
        if (pBefore == nullptr || pAfter == nullptr || !pBefore->HasCompatibleLayers(*pAfter)) {
            oResult.bFound = true;
            oResult.unIndex = static_cast<unsigned>(ulIndex);
            return;
        }
    }
}

void XSectTableC::EnsureFirstLayerNames()
{
    for (const auto& poTemplate : m_vecTemplates)
        poTemplate->EnsureFirstLayerName();
}

XSecTemplateC* XSectTableC::GetTemplate(unsigned unIndex) const
{
    return unIndex < m_vecTemplates.size() ? m_vecTemplates[unIndex].get() : nullptr;
}

XSecTemplateC* XSectTableC::FindTemplate(const StringC& strName) const
{
    for (const auto& poTemplate : m_vecTemplates)
        if (poTemplate->m_strName == strName)
            return poTemplate.get();
    return nullptr;
}

int XSectTableC::GetTemplateIndex(const XSecTemplateC* pTemplate) const
{
    for (std::size_t ulIndex = 0; ulIndex < m_vecTemplates.size(); ++ulIndex)
        if (m_vecTemplates[ulIndex].get() == pTemplate)
            return static_cast<int>(ulIndex);
    return -1;
}

} // namespace KVE
