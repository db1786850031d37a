#pragma once

#include "GUI_ListCtrl.hpp"
#include "KVE_XSection.hpp"
#include "QPX_RowData.hpp"

namespace KVE {

class KVEditorModelC;

/// The most rows that the template, layer, vertex and assignment lists expect; more are kept, and reported.
inline constexpr std::size_t MAX_TEMPLATE_ROWS = 200;

/// The base name of a copy and the first free name "base (k)" for k from 2: a name that ends in "(k)", and has more
/// than four characters, loses that ending and a blank before it.
StringC MakeCopyName(const StringC& strName, const std::function<bool(const StringC&)>& fnIsTaken);

/// A row of the template catalogue.
class TemplateRowDataC : public QPX::RowDataC {
public:
    StringC m_strName;
    StringC m_strLayerCount;
    XSecTemplateC* m_pTemplate = nullptr; ///< the catalogue's
};

/// The templates of the design in catalogue order. The model's m_poTemplateListIter points to it while it lives.
class TemplateListIteratorC : public QPX::RowDataListIteratorC {
public:
    explicit TemplateListIteratorC(KVEditorModelC* poKVEModel);
    ~TemplateListIteratorC() override;

    /// With bReload the rows are read anew and the selection stays on the same place, or on the new last row when
    /// the list got shorter; without it only the row of the same name is found again.
    bool Refresh(bool bReload) override;
    using RowDataListIteratorC::Refresh;
    /// The current row when it has the name already; else the first of that name, or, as the surveyor types, the row
    /// that sorts first of those that begin with the text (the first row when none does).
    bool Search(const StringC& strText, bool bPartial = false) override;
    StringC GetElementStr() const override { return GetSelectedName(); }
    /// The current row's name; empty without rows.
    StringC GetSelectedName() const;
    TemplateRowDataC* GetRowData() const { return dynamic_cast<TemplateRowDataC*>(GetCurrentRowData()); }
    TemplateRowDataC* GetRowData(int nIndex) const { return dynamic_cast<TemplateRowDataC*>(GetRowDataAt(nIndex)); }
    KVEditorModelC* GetKVEModel() const { return m_poKVEModel; }

private:
    KVEditorModelC* m_poKVEModel;
};

/// Name and, unless the design has a single layer, the number of layers.
class TemplateListCtrlC : public GUI::ListDynCtrlC {
public:
    TemplateListCtrlC(KVEditorModelC* pModel, UTL::RefPtrC<TemplateListIteratorC> poIterator);

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override;

private:
    KVEditorModelC* m_pModel;
};

/// A row of the layers of the template copy.
class LayerRowDataC : public QPX::RowDataC {
public:
    StringC m_strName;
    StringC m_strVertexCount;
    XSectLayerC* m_pLayer = nullptr; ///< in the template copy
};

/// The layers of the model's template copy, in its order.
class LayerListIteratorC : public QPX::RowDataListIteratorC {
public:
    explicit LayerListIteratorC(KVEditorModelC* poKVEModel);
    ~LayerListIteratorC() override;

    bool Refresh(bool bReload) override;
    using RowDataListIteratorC::Refresh;
    /// As the surveyor types, the row that sorts first of those that begin with the text.
    bool Search(const StringC& strText, bool bPartial = false) override;
    StringC GetElementStr() const override { return GetSelectedName(); }
    StringC GetSelectedName() const;
    LayerRowDataC* GetRowData() const { return dynamic_cast<LayerRowDataC*>(GetCurrentRowData()); }
    LayerRowDataC* GetRowData(int nIndex) const { return dynamic_cast<LayerRowDataC*>(GetRowDataAt(nIndex)); }

private:
    KVEditorModelC* m_poKVEModel;
};

class LayerListCtrlC : public GUI::ListDynCtrlC {
public:
    explicit LayerListCtrlC(UTL::RefPtrC<LayerListIteratorC> poLayerListIter);

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override;
};

/// A vertex of a layer with the values relative to its reference vertex, the neighbour towards the centre line (for
/// L1 and R1 the centre line at the centre vertex's rise). Also the vertex editor's working copy.
///
/// The slope is the angle from the upward vertical, away from the centre line: 0 straight up, π/2 level, π straight
/// down, on both sides. The slope length is negative on the left.
class VertexRowDataC : public QPX::RowDataC {
public:
    VertexRowDataC() = default;
    /// From a stored vertex; the relative values wait for SetReference.
    explicit VertexRowDataC(const XSectVertexC* poVertex);
    /// A new vertex at the place of its reference vertex, still undefined.
    VertexRowDataC(double dCLHOffset, double dCLVOffset, double dHeight);

    double GetCLHOffset() const { return m_dCLHOffset; }
    void SetReference(const StringC& strName, double dPrevCLHOffset, double dPrevCLVOffset, double dRefHeight);
    // The vertex editor's inputs. Each refuses a vertex off the centre line that would cross it; then nothing changes.
    bool SetOffsets(double dHOffset, double dVOffset);
    bool SetCLOffsets(double dCLHOffset, double dCLVOffset);
    bool SetOffsetAndHeight(double dHOffset, double dHeight);
    void UpdateTexts();
    /// The stored form: offsets and name.
    XSectVertexC ToVertex() const;

    StringC m_strName;
    StringC m_strHOffset;
    StringC m_strVOffset;
    StringC m_strSlope;
    StringC m_strCLHOffset;
    StringC m_strCLVOffset;
    StringC m_strLength;
    StringC m_strHeight;
    double m_dCLHOffset = 0.0;
    double m_dCLVOffset = 0.0;
    double m_dHeight = 0.0;
    double m_dHOffset = 0.0;
    double m_dVOffset = 0.0;
    double m_dSlope = 0.0;
    double m_dLength = 0.0;
    double m_dPrevCLHOffset = 0.0;
    double m_dPrevCLVOffset = 0.0;
    double m_dPrevHeight = 0.0;
    bool m_bUndefined = true;
    std::int16_t m_nSide = 0; ///< -k for Lk, 0 on the centre line, +k for Rk
    const XSectVertexC* m_pVertex = nullptr;

private:
    /// Whether the new offset keeps the vertex on its side.
    bool KeepsSide(double dNewCLHOffset) const;
    void UpdateSlope();
};

/// The vertices of the model's layer copy from the outermost left to the outermost right.
class VertexListIteratorC : public QPX::RowDataListIteratorC {
public:
    explicit VertexListIteratorC(KVEditorModelC* poKVEModel);
    ~VertexListIteratorC() override;

    bool Refresh(bool bReload) override;
    using RowDataListIteratorC::Refresh;
    /// As the surveyor types, the row that sorts first of those that begin with the text.
    bool Search(const StringC& strText, bool bPartial = false) override;
    StringC GetElementStr() const override { return GetSelectedName(); }
    StringC GetSelectedName() const;
    VertexRowDataC* GetRowData() const { return dynamic_cast<VertexRowDataC*>(GetCurrentRowData()); }
    VertexRowDataC* GetRowData(int nIndex) const { return dynamic_cast<VertexRowDataC*>(GetRowDataAt(nIndex)); }
    bool SelectByPosition(double dCLHOffset, double dCLVOffset);
    bool IsOneSided() const { return (m_nLeftVertexCount > 0) != (m_nRightVertexCount > 0); }
    unsigned GetLeftVertexCount() const { return m_nLeftVertexCount; }
    unsigned GetRightVertexCount() const { return m_nRightVertexCount; }
    bool HasCLVertex() const { return m_bHasCLVertex; }
    KVEditorModelC* GetKVEModel() const { return m_poKVEModel; }

private:
    void UpdateNames();

    KVEditorModelC* m_poKVEModel;
    bool m_bHasCLVertex = false;
    unsigned m_nLeftVertexCount = 0;
    unsigned m_nRightVertexCount = 0;
};

/// Six column sets, one for each input method of a vertex; the last two only while heights are shown.
class VertexListCtrlC : public GUI::ListDynCtrlC {
public:
    enum ColumnE {
        colName = 0,
        colHOffset = 1,
        colVOffset = 2,
        colSlope = 3,
        colHeight = 4,
        colCLHOffset = 5,
        colCLVOffset = 6,
        colLength = 7
    };

    explicit VertexListCtrlC(UTL::RefPtrC<VertexListIteratorC> poVertexListIter);

    /// Takes the configured column set, then the rows.
    void RefreshList(bool bReload);
    static bool ShowsHeights(const KVEditorModelC& oModel);

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override;

private:
    VertexListIteratorC* m_poIterator;
};

/// A row of the template assignments.
class XSectionRowDataC : public QPX::RowDataC {
public:
    double m_dStation = 0.0;  ///< through the chainage equations
    double m_dChainage = 0.0; ///< continuous
    StringC m_strChainage;
    StringC m_strTemplateName;
};

/// The assignments of the design in chainage order. Its changed mark asks the assignments screen to save and read
/// them anew.
class XSectionListIteratorC : public QPX::RowDataListIteratorC {
public:
    explicit XSectionListIteratorC(KVEditorModelC* poKVEModel);
    ~XSectionListIteratorC() override;

    bool Refresh(bool bReload) override;
    using RowDataListIteratorC::Refresh;
    StringC GetElementStr() const override { return GetSelectedName(); }
    StringC GetSelectedName() const;
    XSectionRowDataC* GetRowData() const { return dynamic_cast<XSectionRowDataC*>(GetCurrentRowData()); }
    XSectionRowDataC* GetRowData(int nIndex) const { return dynamic_cast<XSectionRowDataC*>(GetRowDataAt(nIndex)); }
    void SetChanged(bool bChanged) { m_bChanged = bChanged; }
    bool IsChanged() const { return m_bChanged; }

    std::uint16_t m_nSelectIndex = 0;

private:
    KVEditorModelC* m_poKVEModel;
    bool m_bChanged = false;
};

class XSectionListCtrlC : public GUI::ListDynCtrlC {
public:
    explicit XSectionListCtrlC(UTL::RefPtrC<XSectionListIteratorC> poXSectionListIter);

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override;
};

} // namespace KVE
