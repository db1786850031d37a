#pragma once

#include "KSN_Section.hpp"

namespace KSN {

/// The stringlines of one surface of a road, one of them its centreline. Copies share the lines.
class LayerC : public GMP::RefCountC {
public:
    const StringC& GetName() const { return m_strName; }
    void SetName(const StringC& strName) { m_strName = strName; }
    UniqueIdT GetUniqueId() const { return m_ulUniqueId; }
    void SetUniqueId(UniqueIdT ulUniqueId) { m_ulUniqueId = ulUniqueId; }

    /// Refuses null.
    bool AddStringline(const StringlinePtrC& spLine);
    /// All lines, excluded ones too, in the order of adding.
    const StringlineCollectionC& GetStringlines() const { return m_aspLines; }
    std::size_t GetStringlineCount(bool bWithExcluded = true) const;
    /// Both are null where there is no such line.
    StringlinePtrC GetStringlineAt(std::size_t ulIndex) const { return m_aspLines.GetItem(ulIndex); }
    StringlinePtrC FindStringline(UniqueIdT ulUniqueId) const;

    /// 0 if there is none.
    UniqueIdT GetCentrelineId() const { return m_ulCentrelineId; }
    /// False if the layer has no such line.
    bool SetCentreline(UniqueIdT ulUniqueId);
    void ClearCentreline() { m_ulCentrelineId = 0; }
    virtual StringlinePtrC GetLayerCentreline() const;

    /// Fills the section with one node for each line, where the straight cuts it nearest to its own start, sorts them
    /// and builds the edges. Offsets count from the straight's start. An unusable straight leaves the section empty.
    /// The chainage of the cut is for layers whose shape depends on it.
    virtual void ComputeSection(const GMP::LineC& oCut, const ChainageC& oChainage, SectionC& oSection);

    virtual bool IsEmpty() const { return m_aspLines.empty(); }
    virtual void Clear();

private:
    StringC m_strName;
    UniqueIdT m_ulUniqueId = 0;
    UniqueIdT m_ulCentrelineId = 0;
    StringlineCollectionC m_aspLines;
};

using LayerPtrC = GMP::RefCountPtrC<LayerC>;
using LayerCollectionC = CollectionC<LayerPtrC>;

} // namespace KSN
