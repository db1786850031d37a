/*
 * Supplies the rows and columns for the lists of templates, layers, vertices and section
 * assignments. Each iterator's Refresh rebuilds its rows from the model or the shared table and
 * then selects a row again by name, and the list control's FillRow copies the row's ready-made
 * texts into the columns. Rows keep plain pointers to the data they show, so a changed vector
 * calls for a reload before those pointers are used. Vertex rows do more: they hold offsets from
 * the centre line and from the inner neighbour, and their setters keep both, with height, slope
 * and length, in agreement.
 */
#include "KVE_TemplateLists.hpp"
#include "KVE_RowSearch.hpp"

#include "CTT_Compare.hpp"
#include "KVE_EditorModel.hpp"
#include "KVE_TemplateTexts.hpp"
#include "KVE_XMLManager.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <cmath>
#include <numbers>

namespace KVE {
namespace {

// Closer to the centre line than this, a vertex belongs to neither side and KeepsSide lets it move
// freely.
constexpr double CENTRE_TOLERANCE = 0.0001;

XSectTableC& GetTable()
{
    return XMLManagerC::Instance()->GetXSectTable();
}

/// The remembered index of a rebuilt list: one back when the row it stood on is gone from the end.
int KeepIndex(int nIndex, std::size_t ulCount)
{
    // With 4 rows left, index 4 becomes 3 and index 3 stays. Index 0 is kept even for an empty
    // list, so the result is never negative.
    return nIndex != 0 && static_cast<std::size_t>(nIndex) >= ulCount ? nIndex - 1 : nIndex;
}

void Reselect(QPX::RowDataListIteratorC& oList, const StringC& strName)
{
    // Starts from the first row, which is also where an empty name leaves the selection.
    oList.MoveTo(0);
    if (!strName.IsEmpty())
        oList.Search(strName);
}

} // namespace

// Finds a free name by adding a number from 2 upwards. A bracketed ending is cut off first, so a
// copy of "Base (2)" is tried as "Base (2)" and then "Base (3)", not as "Base (2) (2)". The ending
// need not be a number: "Kerb (left)" gives "Kerb (2)". The loop ends only when fnIsTaken returns
// false.
StringC MakeCopyName(const StringC& strName, const std::function<bool(const StringC&)>& fnIsTaken)
{
    StringC strBase = strName;
    const int nLength = strName.GetLength();
    if (nLength > 4 && strName.Right(1) == ")") {
        int nOpen = -1;
        // Runs backwards to find the last opening bracket, so "A (b) (2)" loses only its final
        // part.
        for (int nIndex = nLength - 2; nIndex >= 0; --nIndex) {
            if (strName.Mid(nIndex, 1) == "(") {
                nOpen = nIndex;
                break;
            }
        }
        // A bracket at the very start is not cut, as nothing would be left: "(abc)" becomes "(abc)
        // (2)".
        if (nOpen > 0) {
            int nCut = nOpen;
            if (strName.Mid(nCut - 1, 1) == " ")
                --nCut;
            // The space before the bracket may have been the only other character; then the full
            // name stays as the base.
            if (nCut > 0)
                strBase = strName.Left(nCut);
        }
    }
    for (int nCopy = 2;; ++nCopy) {
        const StringC strCandidate = strBase + UTL::Format(" (%d)", nCopy);
        if (!fnIsTaken(strCandidate))
            return strCandidate;
    }
}

TemplateListIteratorC::TemplateListIteratorC(KVEditorModelC* poKVEModel) : m_poKVEModel(poKVEModel)
{
    VERIFY(0 != poKVEModel);
    Refresh(true);
}

TemplateListIteratorC::~TemplateListIteratorC()
{
    // Only the iterator that the model currently points to takes itself out, so one registered
    // later stays in place.
    if (m_poKVEModel != nullptr && m_poKVEModel->m_poTemplateListIter == this)
        m_poKVEModel->m_poTemplateListIter = nullptr;
}

StringC TemplateListIteratorC::GetSelectedName() const
{
    const TemplateRowDataC* poRow = GetRowData();
    return poRow != nullptr ? poRow->m_strName : StringC();
}

// Without a reload the selection follows the name. With a reload it follows the place: the name
// found at the remembered index replaces the old one, so a renamed template stays selected. The
// other iterators here work the same way.
bool TemplateListIteratorC::Refresh(bool bReload)
{
    StringC strName = GetSelectedName();
    if (bReload) {
        const XSectTableC& oTable = GetTable();
        // The index is read before ClearRows, while the old rows still give it a meaning.
        const int nIndex = KeepIndex(GetIndex(), oTable.GetTemplateCount());
        ClearRows();
        for (unsigned unIndex = 0; unIndex < oTable.GetTemplateCount(); ++unIndex) {
            XSecTemplateC* poTemplate = oTable.GetTemplate(unIndex);
            if (!VERIFY(poTemplate != nullptr))
                return false;
            auto poRow = std::make_unique<TemplateRowDataC>();
            poRow->m_strName = poTemplate->m_strName;
            poRow->m_strLayerCount = UTL::Format("%d", static_cast<int>(poTemplate->m_vecLayers.size()));
            poRow->m_pTemplate = poTemplate;
            if (static_cast<int>(unIndex) == nIndex)
                strName = poRow->m_strName;
            m_vecRowData.push_back(std::move(poRow));
        }
        // This only checks the size; rows beyond the limit are not cut off.
        VERIFY(m_vecRowData.size() < MAX_TEMPLATE_ROWS);
    }
    Reselect(*this, strName);
    return true;
}

bool TemplateListIteratorC::Search(const StringC& strText, bool bPartial)
{
    const TemplateRowDataC* poRow = GetRowData();
    if (poRow == nullptr)
        return false;
    // If the current row already fits, it stays selected, even when another row has the same name.
    // Without a current row the search fails at once.
    if (poRow->m_strName == strText)
        return true;
    return SearchRowByName(*this, strText, bPartial);
}

TemplateListCtrlC::TemplateListCtrlC(KVEditorModelC* pModel, UTL::RefPtrC<TemplateListIteratorC> poIterator)
    : ListDynCtrlC(std::move(poIterator)), m_pModel(pModel)
{
    VERIFY(0 != pModel);
    AddCol(StringC(TPL_C_NAME), TPL_C_NAME.TokenIdx());
    std::vector<int> aColumns{TPL_C_NAME.TokenIdx()};
    // The layer count is left out when the configuration allows a single layer. FillRow repeats
    // this test, and the two must agree or it would fill a column that was never added.
    if (pModel == nullptr || !pModel->GetConfigModel()->m_bSingleLayer) {
        AddCol(StringC(TPL_C_LAYERS), TPL_C_LAYERS.TokenIdx());
        aColumns.push_back(TPL_C_LAYERS.TokenIdx());
    }
    // The calls stand inside VERIFY, so the macro has to evaluate its argument in every build. The
    // first configuration is expected to get index 0, which the next line selects.
    VERIFY(AddConfig(aColumns) == 0);
    VERIFY(SetConfig(0));
}

void TemplateListCtrlC::FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow)
{
    const auto* poRow = dynamic_cast<TemplateListIteratorC&>(oIterator).GetRowData();
    if (!VERIFY(poRow != nullptr))
        return;
    oRow.SetItemText(TPL_C_NAME.TokenIdx(), poRow->m_strName);
    if (m_pModel == nullptr || !m_pModel->GetConfigModel()->m_bSingleLayer)
        oRow.SetItemText(TPL_C_LAYERS.TokenIdx(), poRow->m_strLayerCount);
}

LayerListIteratorC::LayerListIteratorC(KVEditorModelC* poKVEModel) : m_poKVEModel(poKVEModel)
{
    VERIFY(0 != poKVEModel);
    Refresh(true);
}

LayerListIteratorC::~LayerListIteratorC()
{
    if (m_poKVEModel != nullptr && m_poKVEModel->m_poLayerListIter == this)
        m_poKVEModel->m_poLayerListIter = nullptr;
}

bool LayerListIteratorC::Search(const StringC& strText, bool bPartial)
{
    return SearchRowByName(*this, strText, bPartial);
}

StringC LayerListIteratorC::GetSelectedName() const
{
    const LayerRowDataC* poRow = GetRowData();
    return poRow != nullptr ? poRow->m_strName : StringC();
}

bool LayerListIteratorC::Refresh(bool bReload)
{
    StringC strName = GetSelectedName();
    if (bReload) {
        // Taken before the rows are cleared; KeepIndex needs the layer count, which is known only
        // once the template has been checked.
        const int nRemembered = GetIndex();
        ClearRows();
        XSecTemplateC* poTemplate = m_poKVEModel ? m_poKVEModel->m_pTemplateCopy.get() : nullptr;
        if (!VERIFY(poTemplate != nullptr))
            return false;
        const int nIndex = KeepIndex(nRemembered, poTemplate->m_vecLayers.size());
        for (std::size_t ulIndex = 0; ulIndex < poTemplate->m_vecLayers.size(); ++ulIndex) {
            XSectLayerC& oLayer = poTemplate->m_vecLayers[ulIndex];
            auto poRow = std::make_unique<LayerRowDataC>();
            poRow->m_strName = oLayer.m_strName;
            poRow->m_strVertexCount = UTL::Format("%d", static_cast<int>(oLayer.m_vecXSectsVertices.size()));
            // Points into m_vecLayers itself, so the row is out of date as soon as layers are
            // added or removed, until the next reload.
            poRow->m_pLayer = &oLayer;
            if (static_cast<int>(ulIndex) == nIndex)
                strName = poRow->m_strName;
            m_vecRowData.push_back(std::move(poRow));
        }
        VERIFY(m_vecRowData.size() < MAX_TEMPLATE_ROWS);
    }
    Reselect(*this, strName);
    return true;
}

LayerListCtrlC::LayerListCtrlC(UTL::RefPtrC<LayerListIteratorC> poLayerListIter)
    : ListDynCtrlC(std::move(poLayerListIter))
{
    VERIFY(0 != GetIterator());
    AddCol(StringC(TPL_C_NAME), TPL_C_NAME.TokenIdx());
    AddCol(StringC(TPL_C_VERTICES), TPL_C_VERTICES.TokenIdx());
    VERIFY(AddConfig({TPL_C_NAME.TokenIdx(), TPL_C_VERTICES.TokenIdx()}) == 0);
    VERIFY(SetConfig(0));
}

void LayerListCtrlC::FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow)
{
    // The cast is to a reference, so an iterator of another type throws std::bad_cast instead of
    // giving null.
    const auto* poRow = dynamic_cast<LayerListIteratorC&>(oIterator).GetRowData();
    if (!VERIFY(poRow != nullptr))
        return;
    oRow.SetItemText(TPL_C_NAME.TokenIdx(), poRow->m_strName);
    oRow.SetItemText(TPL_C_VERTICES.TokenIdx(), poRow->m_strVertexCount);
}

// Takes over only what the vertex stores. The steps from the neighbour, the slope and the texts
// follow when UpdateNames calls SetReference.
VertexRowDataC::VertexRowDataC(const XSectVertexC* poVertex)
{
    if (!VERIFY(poVertex != nullptr))
        return;
    m_strName = poVertex->m_strName;
    m_dCLHOffset = poVertex->m_dCLHOffset;
    m_dCLVOffset = poVertex->m_dCLVOffset;
    m_dHeight = poVertex->m_dHeight;
    m_pVertex = poVertex;
}

// Starts a row at the position of the vertex it follows: the given offsets serve as its own and as
// the previous ones, and the setters then add their steps to the previous values.
VertexRowDataC::VertexRowDataC(double dCLHOffset, double dCLVOffset, double dHeight)
    : m_dCLHOffset(dCLHOffset), m_dCLVOffset(dCLVOffset), m_dPrevCLHOffset(dCLHOffset), m_dPrevCLVOffset(dCLVOffset),
      m_dPrevHeight(dHeight)
{
}

// The slope is an angle from the upward vertical, in radians: a level step gives pi/2, 1 out and 1
// up gives pi/4, and 1 out and 1 down gives 3*pi/4, the same for -1 and +1 sideways. Straight up
// is 0 and straight down is pi.
void VertexRowDataC::UpdateSlope()
{
    // Measured away from the centre line on either side, so that a fall reads as a fall on the left too.
    m_dSlope = std::numbers::pi / 2 - std::atan2(m_dVOffset, std::fabs(m_dHOffset));
    m_dLength = std::hypot(m_dHOffset, m_dVOffset);
    // The length carries the sign of the horizontal step: -3 across and 4 up gives -5.
    if (!CTT::IsGreaterEqual(m_dHOffset, 0.0))
        m_dLength = -m_dLength;
    m_bUndefined = false;
}

// Ties the row to its inner neighbour and derives the rest from the centre line offsets. A row at
// -5, -0.1 with its neighbour at -3, 0 and a reference height of 100 gets steps of -2 and -0.1,
// height 99.9 and previous height 100.
void VertexRowDataC::SetReference(const StringC& strName, double dPrevCLHOffset, double dPrevCLVOffset,
                                  double dRefHeight)
{
    m_strName = strName;
    m_dPrevCLHOffset = dPrevCLHOffset;
    m_dPrevCLVOffset = dPrevCLVOffset;
    m_dHOffset = m_dCLHOffset - dPrevCLHOffset;
    m_dVOffset = m_dCLVOffset - dPrevCLVOffset;
    UpdateSlope();
    m_dHeight = m_dCLVOffset + dRefHeight;
    m_dPrevHeight = m_dHeight - m_dVOffset;
    UpdateTexts();
}

bool VertexRowDataC::KeepsSide(double dNewCLHOffset) const
{
    if (!CTT::IsGreaterEqual(std::fabs(m_dCLHOffset), CENTRE_TOLERANCE))
        return true;
    if (CTT::IsGreaterEqual(m_dCLHOffset, 0.0))
        return !CTT::IsLessEqual(dNewCLHOffset, 0.0);
    return !CTT::IsGreaterEqual(dNewCLHOffset, 0.0);
}

// Takes the steps from the inner neighbour and derives the centre line offsets and the height. The
// side is checked before anything is written, so a refused change leaves the row as it was. Like
// the two setters below, it does not renew the texts; UpdateTexts does that.
bool VertexRowDataC::SetOffsets(double dHOffset, double dVOffset)
{
    const double dNew = m_dPrevCLHOffset + dHOffset;
    if (!KeepsSide(dNew))
        return false;
    m_dHOffset = dHOffset;
    m_dVOffset = dVOffset;
    m_dCLHOffset = dNew;
    m_dCLVOffset = m_dPrevCLVOffset + dVOffset;
    m_dHeight = m_dPrevHeight + dVOffset;
    UpdateSlope();
    return true;
}

// The reverse of SetOffsets: the centre line offsets are given and the steps follow. With the
// neighbour at 3 and 0.2, the values 5 and 0.1 give steps of 2 and -0.1.
bool VertexRowDataC::SetCLOffsets(double dCLHOffset, double dCLVOffset)
{
    if (!KeepsSide(dCLHOffset))
        return false;
    m_dCLHOffset = dCLHOffset;
    m_dCLVOffset = dCLVOffset;
    m_dHOffset = dCLHOffset - m_dPrevCLHOffset;
    m_dVOffset = dCLVOffset - m_dPrevCLVOffset;
    m_dHeight = m_dPrevHeight + m_dVOffset;
    UpdateSlope();
    return true;
}

bool VertexRowDataC::SetOffsetAndHeight(double dHOffset, double dHeight)
{
    const double dNew = m_dPrevCLHOffset + dHOffset;
    if (!KeepsSide(dNew))
        return false;
    m_dHOffset = dHOffset;
    // The height stands in for the vertical step: 100.5 over a previous height of 100 gives 0.5,
    // from which the centre line offset follows.
    m_dVOffset = dHeight - m_dPrevHeight;
    m_dHeight = dHeight;
    m_dCLHOffset = dNew;
    m_dCLVOffset = m_dPrevCLVOffset + m_dVOffset;
    UpdateSlope();
    return true;
}

void VertexRowDataC::UpdateTexts()
{
    m_strHOffset = UTL::FormatValue(UTL::Q_Distance, m_dHOffset);
    m_strVOffset = UTL::FormatValue(UTL::Q_Distance, m_dVOffset);
    m_strLength = UTL::FormatValue(UTL::Q_Distance, m_dLength);
    m_strCLHOffset = UTL::FormatValue(UTL::Q_Distance, m_dCLHOffset);
    m_strCLVOffset = UTL::FormatValue(UTL::Q_Distance, m_dCLVOffset);
    m_strHeight = UTL::FormatValue(UTL::Q_Distance, m_dHeight);
    // Angles 0 and pi are vertical steps, whose grade has no finite value, so the text shows
    // dashes, as it does for an undefined slope.
    const bool bVertical = CTT::IsEqual(m_dSlope, 0.0) || CTT::IsEqual(m_dSlope, std::numbers::pi);
    m_strSlope = bVertical || IsUndefined(m_dSlope) ? StringC("-----") : UTL::FormatValue(UTL::Q_Grade, m_dSlope);
}

XSectVertexC VertexRowDataC::ToVertex() const
{
    XSectVertexC oVertex;
    oVertex.m_dCLHOffset = m_dCLHOffset;
    // The height is not carried over; SetReference works it out again from the vertical offset and
    // the template's reference height.
    oVertex.m_dHeight = 0.0;
    oVertex.m_dCLVOffset = m_dCLVOffset;
    oVertex.m_strName = m_strName;
    return oVertex;
}

VertexListIteratorC::VertexListIteratorC(KVEditorModelC* poKVEModel) : m_poKVEModel(poKVEModel)
{
    VERIFY(0 != poKVEModel);
    Refresh(true);
}

VertexListIteratorC::~VertexListIteratorC()
{
    if (m_poKVEModel != nullptr && m_poKVEModel->m_poVertexListIter == this)
        m_poKVEModel->m_poVertexListIter = nullptr;
}

bool VertexListIteratorC::Search(const StringC& strText, bool bPartial)
{
    return SearchRowByName(*this, strText, bPartial);
}

StringC VertexListIteratorC::GetSelectedName() const
{
    const VertexRowDataC* poRow = GetRowData();
    return poRow != nullptr ? poRow->m_strName : StringC();
}

bool VertexListIteratorC::Refresh(bool bReload)
{
    StringC strName = GetSelectedName();
    if (bReload) {
        const int nRemembered = GetIndex();
        ClearRows();
        // The counters describe the rows, so they are reset along with them; otherwise a second
        // reload would add to the old counts and UpdateNames would look for the centre in the
        // wrong place.
        m_bHasCLVertex = false;
        m_nLeftVertexCount = 0;
        m_nRightVertexCount = 0;
        const XSectLayerC* poLayer = m_poKVEModel ? m_poKVEModel->m_pLayerCopy.get() : nullptr;
        if (!VERIFY(poLayer != nullptr))
            return false;
        const int nIndex = KeepIndex(nRemembered, poLayer->m_vecXSectsVertices.size());
        for (std::size_t ulIndex = 0; ulIndex < poLayer->m_vecXSectsVertices.size(); ++ulIndex) {
            const XSectVertexC& oVertex = poLayer->m_vecXSectsVertices[ulIndex];
            auto poRow = std::make_unique<VertexRowDataC>(&oVertex);
            // Tested first, so a vertex within the comparison tolerance of 0 counts as the centre
            // and not as left or right.
            if (CTT::IsEqual(oVertex.m_dCLHOffset, 0.0))
                m_bHasCLVertex = true;
            else if (CTT::IsLessEqual(oVertex.m_dCLHOffset, 0.0))
                ++m_nLeftVertexCount;
            else
                ++m_nRightVertexCount;
            m_vecRowData.push_back(std::move(poRow));
        }
        VERIFY(m_vecRowData.size() < MAX_TEMPLATE_ROWS);
        UpdateNames();
        // A vertex is named by its place, which only the whole list gives.
        if (const VertexRowDataC* poRow = GetRowData(nIndex))
            strName = poRow->m_strName;
    }
    Reselect(*this, strName);
    return true;
}

// Names the rows by their place from the centre outwards and gives each its reference. With two
// vertices on the left, rows 0 to 3 become L2, L1, CL and R1, with m_nSide -2, -1, 0 and 1. This
// needs the vertices in order from far left to far right. Without a centre vertex the rows keep
// their stored names and get no steps.
void VertexListIteratorC::UpdateNames()
{
    if (m_vecRowData.empty())
        return;
    if (!VERIFY(m_bHasCLVertex))
        return;
    const double dRefHeight = m_poKVEModel->m_pTemplateCopy ? m_poKVEModel->m_pTemplateCopy->m_dRefHeight : 0.0;
    const StringC strLayer = m_poKVEModel->m_pLayerCopy->m_strName;
    // With the left vertices first, their count is the index of the centre row.
    const int nCentre = static_cast<int>(m_nLeftVertexCount);
    VertexRowDataC* poCentre = GetRowData(nCentre);
    if (!VERIFY(poCentre != nullptr))
        return;
    // The centre is its own reference, so both of its steps are 0.
    poCentre->SetReference("CL:" + strLayer, poCentre->m_dCLHOffset, poCentre->m_dCLVOffset, dRefHeight);
    poCentre->m_nSide = 0;
    const double dCentreRise = poCentre->m_dCLVOffset;
    for (int nIndex = nCentre - 1; nIndex >= 0; --nIndex) {
        const int nSide = nCentre - nIndex;
        // The first vertex beside the centre is measured from exactly 0 sideways and from the
        // centre's vertical offset; those further out are measured from the next one inwards.
        const VertexRowDataC* poInner = nSide == 1 ? nullptr : GetRowData(nIndex + 1);
        VertexRowDataC& oRow = *GetRowData(nIndex);
        oRow.SetReference(UTL::Format("L%d:", nSide) + strLayer, poInner ? poInner->m_dCLHOffset : 0.0,
                          poInner ? poInner->m_dCLVOffset : dCentreRise, dRefHeight);
        oRow.m_nSide = static_cast<std::int16_t>(-nSide);
    }
    for (int nIndex = nCentre + 1; nIndex < GetItemCount(); ++nIndex) {
        const int nSide = nIndex - nCentre;
        const VertexRowDataC* poInner = nSide == 1 ? nullptr : GetRowData(nIndex - 1);
        VertexRowDataC& oRow = *GetRowData(nIndex);
        oRow.SetReference(UTL::Format("R%d:", nSide) + strLayer, poInner ? poInner->m_dCLHOffset : 0.0,
                          poInner ? poInner->m_dCLVOffset : dCentreRise, dRefHeight);
        oRow.m_nSide = static_cast<std::int16_t>(nSide);
    }
}

// Finds a vertex by where it lies, since its name changes when vertices are added or removed
// before it. The first match within the tolerance is selected; without one the selection stays and
// the result is false.
bool VertexListIteratorC::SelectByPosition(double dCLHOffset, double dCLVOffset)
{
    for (int nIndex = 0; nIndex < GetItemCount(); ++nIndex) {
        const VertexRowDataC* poRow = GetRowData(nIndex);
        if (poRow != nullptr && CTT::IsEqual(poRow->m_dCLHOffset, dCLHOffset) &&
            CTT::IsEqual(poRow->m_dCLVOffset, dCLVOffset))
            return MoveTo(nIndex);
    }
    return false;
}

bool VertexListCtrlC::ShowsHeights(const KVEditorModelC& oModel)
{
    return oModel.GetConfigModel()->m_nHeightMode == 2;
}

// The iterator is copied to the base class and not moved, because the next initialiser still reads
// the pointer from it.
VertexListCtrlC::VertexListCtrlC(UTL::RefPtrC<VertexListIteratorC> poVertexListIter)
    : ListDynCtrlC(poVertexListIter), m_poIterator(poVertexListIter.get())
{
    if (!VERIFY(0 != m_poIterator))
        return;
    const KVEditorModelC& oModel = *m_poIterator->GetKVEModel();
    ConfigModelC& oConfig = *oModel.GetConfigModel();
    const bool bHeights = ShowsHeights(oModel);
    AddCol(StringC(TPL_C_NAME), colName);
    AddCol(StringC(TPL_C_H_OFFSET), colHOffset);
    AddCol(StringC(TPL_C_V_OFFSET), colVOffset);
    AddCol(StringC(TPL_C_SLOPE), colSlope);
    if (bHeights)
        AddCol(StringC(TPL_C_HEIGHT), colHeight);
    AddCol(StringC(TPL_C_CL_H_OFFSET), colCLHOffset);
    AddCol(StringC(TPL_C_CL_V_OFFSET), colCLVOffset);
    AddCol(StringC(TPL_C_LENGTH), colLength);
    // The stored m_nVertexListConfig is a position in this sequence, so the order must stay: 0 to
    // 3 exist in both modes, while 4 and 5 need the height column.
    AddConfig({colName, colHOffset, colSlope});
    AddConfig({colName, colHOffset, colVOffset});
    AddConfig({colName, colCLHOffset, colCLVOffset});
    AddConfig({colName, colLength, colSlope});
    if (bHeights) {
        AddConfig({colName, colHOffset, colHeight});
        AddConfig({colName, colCLHOffset, colHeight});
    } else if (oConfig.m_nVertexListConfig > 3) {
        // A stored choice of 4 or 5 has no configuration without heights, so it falls back to the
        // first. This writes to the shared configuration, so the old choice is not restored when
        // heights return.
        oConfig.m_nVertexListConfig = 0;
    }
    VERIFY(SetConfig(static_cast<int>(oConfig.m_nVertexListConfig)));
}

void VertexListCtrlC::RefreshList(bool bReload)
{
    if (m_poIterator == nullptr)
        return;
    // The column choice is applied again first, since it may have changed in the configuration;
    // then the rows are renewed, and last the control that draws them.
    VERIFY(SetConfig(static_cast<int>(m_poIterator->GetKVEModel()->GetConfigModel()->m_nVertexListConfig)));
    m_poIterator->Refresh(bReload);
    Refresh();
}

void VertexListCtrlC::FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow)
{
    const auto* poRow = dynamic_cast<VertexListIteratorC&>(oIterator).GetRowData();
    if (!VERIFY(poRow != nullptr))
        return;
    oRow.SetItemText(colName, poRow->m_strName);
    oRow.SetItemText(colHOffset, poRow->m_strHOffset);
    oRow.SetItemText(colVOffset, poRow->m_strVOffset);
    oRow.SetItemText(colSlope, poRow->m_strSlope);
    oRow.SetItemText(colLength, poRow->m_strLength);
    oRow.SetItemText(colCLHOffset, poRow->m_strCLHOffset);
    oRow.SetItemText(colCLVOffset, poRow->m_strCLVOffset);
    // The height column is only added in height mode, so its text is only set then.
    if (ShowsHeights(*m_poIterator->GetKVEModel()))
        oRow.SetItemText(colHeight, poRow->m_strHeight);
}

XSectionListIteratorC::XSectionListIteratorC(KVEditorModelC* poKVEModel) : m_poKVEModel(poKVEModel)
{
    VERIFY(0 != poKVEModel);
    Refresh(true);
}

XSectionListIteratorC::~XSectionListIteratorC()
{
    if (m_poKVEModel != nullptr && m_poKVEModel->m_poXSectionListIter == this)
        m_poKVEModel->m_poXSectionListIter = nullptr;
}

StringC XSectionListIteratorC::GetSelectedName() const
{
    const XSectionRowDataC* poRow = GetRowData();
    // An assignment is known by its chainage text, so Reselect looks for that and not for the
    // template's name.
    return poRow != nullptr ? poRow->m_strChainage : StringC();
}

bool XSectionListIteratorC::Refresh(bool bReload)
{
    StringC strName = GetSelectedName();
    if (bReload) {
        const XSectTableC& oTable = GetTable();
        const int nIndex = KeepIndex(GetIndex(), oTable.m_vecAssignments.size());
        ClearRows();
        for (std::size_t ulIndex = 0; ulIndex < oTable.m_vecAssignments.size(); ++ulIndex) {
            const XSectAssignmentC& oAssignment = oTable.m_vecAssignments[ulIndex];
            auto poRow = std::make_unique<XSectionRowDataC>();
            // m_dChainage keeps the station as stored in the assignment, while m_dStation is the
            // value after the station equations and the one shown in the list.
            poRow->m_dChainage = oAssignment.m_dStation;
            poRow->m_dStation =
                m_poKVEModel ? m_poKVEModel->GetEquationChainage(oAssignment.m_dStation) : oAssignment.m_dStation;
            poRow->m_strChainage = UTL::FormatValue(UTL::Q_Chainage, poRow->m_dStation);
            // An assignment without a template still gets its row, with the template name left
            // empty, so row numbers keep matching m_vecAssignments.
            if (VERIFY(oAssignment.m_pTemplate != nullptr))
                poRow->m_strTemplateName = oAssignment.m_pTemplate->m_strName;
            if (static_cast<int>(ulIndex) == nIndex)
                strName = poRow->m_strChainage;
            m_vecRowData.push_back(std::move(poRow));
        }
        VERIFY(m_vecRowData.size() < MAX_TEMPLATE_ROWS);
    }
    Reselect(*this, strName);
    return true;
}

XSectionListCtrlC::XSectionListCtrlC(UTL::RefPtrC<XSectionListIteratorC> poXSectionListIter)
    : ListDynCtrlC(std::move(poXSectionListIter))
{
    VERIFY(0 != GetIterator());
    AddCol(StringC(TPL_C_CHAINAGE), TPL_C_CHAINAGE.TokenIdx());
    AddCol(StringC(TPL_C_TEMPLATE), TPL_C_TEMPLATE.TokenIdx());
    VERIFY(AddConfig({TPL_C_CHAINAGE.TokenIdx(), TPL_C_TEMPLATE.TokenIdx()}) == 0);
    VERIFY(SetConfig(0));
}

void XSectionListCtrlC::FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow)
{
    const auto* poRow = dynamic_cast<XSectionListIteratorC&>(oIterator).GetRowData();
    if (!VERIFY(poRow != nullptr))
        return;
    oRow.SetItemText(TPL_C_CHAINAGE.TokenIdx(), poRow->m_strChainage);
    oRow.SetItemText(TPL_C_TEMPLATE.TokenIdx(), poRow->m_strTemplateName);
}

} // namespace KVE
