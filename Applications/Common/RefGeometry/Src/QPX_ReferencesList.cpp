/*
 * Keeps the job's lines and areas that the model admits as references in a list sorted by name,
 * and shows them with name and kind. A reload reads the features in a job read, turns each
 * admitted one into a row and then finds the former selection again by its name. The same row
 * factory serves the check for an outdated list, so filter and count agree. The first iterator
 * made for a model registers itself there, for others to share.
 */
#include "QPX_ReferencesList.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QPX_FeatureAccessor.hpp"
#include "QPX_Model.hpp"
#include "QPX_Texts.hpp"
#include "UTL_Verify.hpp"

namespace QPX {
namespace {

// AddCol and FillRow must use the same ids, or texts land in the wrong column.
enum ColumnE { COL_Name, COL_Kind };

} // namespace

QpxReferencesListIteratorC::QpxReferencesListIteratorC(QpxModelC& oModel) : m_poQpxModel(&oModel)
{
    // The first iterator wins. A further one works on its own and, as the destructor compares with
    // this, does not clear the first one's entry when it goes.
    if (m_poQpxModel->m_poReferencesListIter == nullptr)
        m_poQpxModel->m_poReferencesListIter = this;
    Refresh(true);
}

QpxReferencesListIteratorC::~QpxReferencesListIteratorC()
{
    if (m_poQpxModel->m_poReferencesListIter == this)
        m_poQpxModel->m_poReferencesListIter = nullptr;
}

StringC QpxReferencesListIteratorC::GetElementStr() const
{
    const QpxReferenceRowDataC* poRow = GetRowData();
    return poRow != nullptr ? poRow->m_strName : StringC();
}

QpxReferenceRowDataC* QpxReferencesListIteratorC::GetRowData() const
{
    return GetRowDataAt(GetIndex());
}

QpxReferenceRowDataC* QpxReferencesListIteratorC::GetRowDataAt(int nIndex) const
{
    // The base class has to be named here; the bare name would find this method and call it
    // without end.
    return dynamic_cast<QpxReferenceRowDataC*>(RowDataListIteratorC::GetRowDataAt(nIndex));
}

bool QpxReferencesListIteratorC::Search(const StringC& strText, bool bPartial)
{
    if (IsEmpty())
        return false;
    // If the current row already has the name, it stays selected, even when an earlier row has the
    // same one.
    if (GetElementStr() == strText)
        return true;
    int nBest = -1;
    for (int nIndex = 0; nIndex < GetItemCount(); ++nIndex) {
        const StringC& strName = GetRowDataAt(nIndex)->m_strName;
        if (strName == strText)
            return MoveTo(nIndex);
        // Keeps the smallest name that is not below the text, whatever the order of the rows. With
        // Axis, Kerb and Wall, a partial search for "B" passes Axis, takes Kerb and keeps it
        // against Wall.
        if (bPartial && strName >= strText && (nBest < 0 || strName < GetRowDataAt(nBest)->m_strName))
            nBest = nIndex;
    }
    if (!bPartial)
        return false;
    // A partial search without a match selects the first row, and counts as found.
    return MoveTo(std::max(nBest, 0));
}

bool QpxReferencesListIteratorC::AddRowData(std::unique_ptr<QpxReferenceRowDataC> poRow, bool bAppend)
{
    if (!VERIFY(poRow))
        return false;
    auto itPlace = m_vecRowData.end();
    // The binary search needs rows already sorted by name. A row with an equal name goes behind
    // those present, so equal names keep the order in which they were read.
    if (!bAppend)
        itPlace = std::ranges::upper_bound(m_vecRowData, poRow->m_strName, std::less<>(), [](const auto& poExisting) {
            return static_cast<const QpxReferenceRowDataC&>(*poExisting).m_strName;
        });
    m_vecRowData.insert(itPlace, std::move(poRow));
    return true;
}

// Gives null for a feature that is no reference under the model's settings. It reads the feature's
// record and geometry, and both callers run it within a job read.
std::unique_ptr<QpxReferenceRowDataC>
QpxReferencesListIteratorC::CreateRowDataWithFeature(const ODM::FeatureRefC& oFeature) const
{
    if (!oFeature)
        return {};
    const QpxModelC& oModel = *m_poQpxModel;
    const int eKind = oFeature.GetShape();
    QpxFeatureAccessorC oRecord;
    oRecord.Attach(oFeature);
    bool bArea = false;
    switch (eKind) {
    case ODM::SH_Polyline2D: break;
    case ODM::SH_Polyline3D:
        // A 3D polyline can carry a mark that makes it an area. Without the mark it counts as a
        // line, so m_bExcludeAreas alone does not reject it.
        bArea = oRecord.Find(QpxFeatureAccessorC::Area3D).value_or(false);
        if (oModel.m_bExclude3D || (bArea && oModel.m_bExcludeAreas))
            return {};
        break;
    case ODM::SH_Area2D:
        if (oModel.m_bExcludeAreas)
            return {};
        bArea = true;
        break;
    case ODM::SH_Area3D:
        if (oModel.m_bExclude3D || oModel.m_bExcludeAreas)
            return {};
        bArea = true;
        break;
    default: return {};
    }
    auto poRow = std::make_unique<QpxReferenceRowDataC>();
    if (bArea) {
        poRow->m_strType = V_AREA;
    } else {
        const auto spLine = oFeature.GetGeometry<GMP::PolycurveC>();
        if (!VERIFY(spLine))
            return {};
        poRow->m_strType = V_POLYLINE;
        // Only a line of exactly one segment is named after that segment; with two or more it
        // stays a polyline.
        if (spLine->GetSegmentCount() == 1)
            poRow->m_strType = spLine->GetSegment(0)->GetGeometryType() == GMP::GeometryBaseC::GT_CircularArcSegment
                                   ? StringC(V_ARC)
                                   : StringC(V_STRAIGHT);
    }
    poRow->m_strName = oFeature.GetName();
    // The stored shape is kept, not the outcome of bArea: a marked 3D polyline is listed as an
    // area, yet GetLayerOfKind still finds it among the lines.
    poRow->m_eKind = eKind;
    poRow->m_oFeature = oFeature;
    return poRow;
}

bool QpxReferencesListIteratorC::Refresh(bool bReload)
{
    // The name must be copied before ClearRows, which takes the row it comes from.
    const StringC strSelected = GetElementStr();
    if (bReload) {
        GUI::BusyGuardC oBusy;
        ClearRows();
        const ODM::DbDatabaseC& oJob = m_poQpxModel->GetDatabase();
        if (oJob.IsOpen())
            QAF::ReadFromJob([&] {
                for (const ODM::FeatureRefC& oFeature :
                     ODM::SelectFeatures(oJob, {.nShapeMask = ODM::SHAPES_LINES | ODM::SHAPES_AREAS,
                                               .nExcludedFlags = ODM::FF_Deleted}))
                    if (auto poRow = CreateRowDataWithFeature(oFeature))
                        AddRowData(std::move(poRow));
            });
    }
    // The first row is the fallback: an exact search that finds nothing does not move the
    // selection.
    MoveTo(0);
    if (!strSelected.IsEmpty())
        Search(strSelected);
    return true;
}

bool QpxReferencesListIteratorC::IsListOutdated()
{
    const ODM::DbDatabaseC& oJob = m_poQpxModel->GetDatabase();
    if (!oJob.IsOpen())
        return false;
    std::size_t ulInJob = 0;
    QAF::ReadFromJob([&] {
        // The selection must match the one in Refresh. If it let through one feature more, the
        // counts would never agree and every check would cause a reload. With 5 rows listed and 6
        // found, the list is outdated.
        for (const ODM::FeatureRefC& oFeature : ODM::SelectFeatures(
                 oJob, {.nShapeMask = ODM::SHAPES_LINES | ODM::SHAPES_AREAS, .nExcludedFlags = ODM::FF_Deleted}))
            if (CreateRowDataWithFeature(oFeature))
                ++ulInJob;
    });
    return ulInJob != m_vecRowData.size();
}

QpxReferencesListCtrlC::QpxReferencesListCtrlC(UTL::RefPtrC<QpxReferencesListIteratorC> poIterator)
    : ListDynCtrlC(std::move(poIterator))
{
    AddCol(C_NAME, COL_Name);
    AddCol(C_KIND, COL_Kind);
}

void QpxReferencesListCtrlC::FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow)
{
    // The row is the iterator's current one, so the iterator must stand on the row to be filled.
    // An iterator of another type makes the cast throw.
    const auto* poRow = dynamic_cast<QpxReferencesListIteratorC&>(oIterator).GetRowData();
    if (!VERIFY(poRow != nullptr))
        return;
    oRow.SetItemText(COL_Name, poRow->m_strName);
    oRow.SetItemText(COL_Kind, poRow->m_strType);
}

} // namespace QPX
