/*
 * Keeps the angular sectors of a tunnel job in step between the job database and the list
 * m_aoSectors. Each sector is one attachment record, picked out by name and kind, and its fields
 * pass through AngularLimitsAccessorC in both directions. Adding, updating and deleting commit to
 * the database first and change the list afterwards, so that a caught database error does not
 * leave the list ahead of the job. New sectors come from the edit values in m_oEdit, which must be
 * filled before AddAngLimit().
 */
#include "KVT_AngularLimits.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_JobConfig.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVT_ScanModel.hpp"
#include "MAT_Angle.hpp"
#include "ODM_Application.hpp"
#include "ODM_Error.hpp"
#include "ODM_Transaction.hpp"
#include "UTL_Format.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>

namespace KVT {

// Maps an angle from 0 to TWO_PI onto the range above -PI up to PI, so that angles on both sides
// of zero can be compared by size. In degrees, 350 becomes -(360 - 350) = -10, while 20 and
// exactly 180 come back unchanged.
double NormaliseAngle(double dAngle)
{
    return dAngle > MAT::PI ? -1.0 * (MAT::TWO_PI - dAngle) : dAngle;
}

void AngularLimitsAccessorC::WriteSector(const AngularSectorC& oSector)
{
    SetLimitId(oSector.strLimitId);
    SetAngleStart(oSector.dAngleStart);
    SetAngleEnd(oSector.dAngleEnd);
    SetMeasStatus(oSector.bMeasure);
    SetDistIncrement(oSector.dDistIncrement);
}

// Gives a default-constructed database reference when there is no active configuration or it has
// no job configuration; callers test for that before they open a transaction.
ODM::DbDatabaseC AngularLimitsModelC::GetTunnelJob()
{
    KVX::ConfigI* poConfig = KVX::ConfigContainerC::Instance()->GetActiveConfig();
    const KVX::JobConfigI* poJobConfig = poConfig ? poConfig->GetJobConfig() : nullptr;
    return poJobConfig ? poJobConfig->GetJobDatabase() : ODM::DbDatabaseC();
}

std::vector<ODM::AttachmentRefC> AngularLimitsModelC::SelectRecords(const ODM::DbDatabaseC& oJob)
{
    std::vector<ODM::AttachmentRefC> aoRecords;
    for (const ODM::AttachmentRefC& oRecord : oJob.SelectAll<ODM::AttachmentRefC>()) {
        const ODM::DbAttachmentC oData = oRecord.Get();
        if (oData.strName == AngularLimitsAccessorC::RECORD_NAME && oData.nType == AngularLimitsAccessorC::RECORD_KIND)
            aoRecords.push_back(oRecord);
    }
    return aoRecords;
}

// Puts the reference of the new record into oSector, so that the caller's copy can later be
// updated or deleted. Runs inside the write transaction that AddAngLimit() opens.
void AngularLimitsModelC::WriteNew(const ODM::DbDatabaseC& oJob, AngularSectorC& oSector)
{
    oSector.oRecord =
        oJob.Add(ODM::DbAttachmentC{AngularLimitsAccessorC::RECORD_NAME, AngularLimitsAccessorC::RECORD_KIND});
    AngularLimitsAccessorC oAccessor(oSector.oRecord);
    oAccessor.WriteSector(oSector);
}

bool AngularLimitsModelC::ReadAngLimitsFromKbz()
{
    const ODM::DbDatabaseC oJob = GetTunnelJob();
    if (!oJob)
        return false;
    try {
        ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Read);
        m_aoSectors.clear();
        for (const ODM::AttachmentRefC& oRecord : SelectRecords(oJob)) {
            const AngularLimitsAccessorC oAccessor(oRecord);
            AngularSectorC oSector;
            oSector.oRecord = oRecord;
            oSector.strLimitId = oAccessor.GetLimitId();
            if (oSector.strLimitId.IsEmpty())
                return false;
            oSector.dAngleStart = oAccessor.GetAngleStart();
            oSector.dAngleEnd = oAccessor.GetAngleEnd();
            oSector.bMeasure = oAccessor.GetMeasStatus();
            oSector.dDistIncrement = oAccessor.GetDistIncrement();
            m_aoSectors.push_back(oSector);
        }
        oGuard.Commit();
        return true;
    } catch (const ODM::DbErrorC& oError) {
        QAF::ShowDbError(oError);
        return false;
    }
}

bool AngularLimitsModelC::AddAngLimit()
{
    const ODM::DbDatabaseC oJob = GetTunnelJob();
    if (!oJob)
        return false;
    AngularSectorC oSector = m_oEdit;
    try {
        ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Write);
        WriteNew(oJob, oSector);
        oGuard.Commit();
    } catch (const ODM::DbErrorC& oError) {
        QAF::ShowDbError(oError, QAF::MSG_WriteFailed);
        return false;
    }
    m_aoSectors.push_back(oSector);
    return true;
}

// Empties the list but not the job, so records still stored would stay there beside the default.
// AngularLimitisCtrlC::OnDeleteAllLimits() therefore deletes them first.
bool AngularLimitsModelC::CreateDefaultAngLimit()
{
    m_aoSectors.clear();
    const ScanPhysicalLimitsC oLimits;
    m_oEdit = AngularSectorC{.dAngleStart = oLimits.GetNadirZoneBegin(),
                             .dAngleEnd = oLimits.GetNadirZoneEnd(),
                             .bMeasure = true,
                             .dDistIncrement = 0.5,
                             .strLimitId = UTL::Format("%d", 1)};
    return AddAngLimit();
}

// iIndex names the row to change, while oSector.oRecord names the record to write; the two have to
// belong to the same sector.
bool AngularLimitsModelC::UpdateAngLimitResult(const AngularSectorC& oSector, std::size_t iIndex)
{
    const ODM::DbDatabaseC oJob = GetTunnelJob();
    if (!oJob || iIndex >= m_aoSectors.size())
        return false;
    if (!VERIFY(!oSector.oRecord.IsNull()))
        return false;
    try {
        // A record that has gone is not made again, and what the list shows is not taken for stored.
        if (!oSector.oRecord.IsInDB(oJob))
            return false;
        ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Write);
        AngularLimitsAccessorC oAccessor(oSector.oRecord);
        oAccessor.WriteSector(oSector);
        oGuard.Commit();
    } catch (const ODM::DbErrorC& oError) {
        QAF::ShowDbError(oError, QAF::MSG_WriteFailed);
        return false;
    }
    AngularSectorC& oEntry = m_aoSectors[iIndex];
    // The row keeps its own record reference; only the values are taken over from oSector.
    const ODM::DbRefC oRecord = oEntry.oRecord;
    oEntry = oSector;
    oEntry.oRecord = oRecord;
    return true;
}

bool AngularLimitsModelC::DeleteAngLimit(std::size_t iIndex)
{
    if (iIndex >= m_aoSectors.size())
        return false;
    const ODM::DbRefC oRecord = m_aoSectors[iIndex].oRecord;
    if (VERIFY(!oRecord.IsNull())) {
        try {
            ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Write);
            oRecord.Delete();
            oGuard.Commit();
        } catch (const ODM::DbErrorC& oError) {
            QAF::ShowDbError(oError, QAF::MSG_WriteFailed);
            return false;
        }
    }
    m_aoSectors.erase(m_aoSectors.begin() + static_cast<std::ptrdiff_t>(iIndex));
    return true;
}

bool AngularLimitsModelC::DeleteAllAngularLimits()
{
    // An empty list counts as success, so that a caller can go on to create the default sector.
    if (m_aoSectors.empty())
        return true;
    try {
        ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Write);
        for (const AngularSectorC& oSector : m_aoSectors)
            if (VERIFY(!oSector.oRecord.IsNull()))
                oSector.oRecord.Delete();
        oGuard.Commit();
    } catch (const ODM::DbErrorC& oError) {
        QAF::ShowDbError(oError, QAF::MSG_WriteFailed);
        return false;
    }
    m_aoSectors.clear();
    return true;
}

void AngularLimitsModelC::ResetEditValues()
{
    // Replaces the whole struct, so nothing of a sector edited before, its record reference
    // included, carries over into the new one.
    m_oEdit = AngularSectorC{.dDistIncrement = 0.5};
    m_nEditMode = EM_New;
}

void AngularLimitsModelC::SetEditValues(const AngularSectorC& oSector)
{
    m_oEdit = oSector;
}

// The exact search wants an equal id and fails if there is none. The nearest search walks the
// whole list, so the rows need not be sorted, and takes the smallest id that is not less than
// strText. With ids 1, 5 and 3, the text 2 leads to 3; the text 7 finds nothing and falls back to
// row 0.
bool AngularLimitsIteratorC::Search(const StringC& strText, bool bNearest)
{
    const std::vector<AngularSectorC>& aoSectors = m_oModel.GetSectors();
    if (!bNearest) {
        const auto it =
            std::ranges::find_if(aoSectors, [&](const AngularSectorC& o) { return o.strLimitId == strText; });
        return it != aoSectors.end() && MoveTo(static_cast<int>(it - aoSectors.begin()));
    }
    std::optional<std::size_t> oiBest;
    for (std::size_t i = 0; i < aoSectors.size(); ++i)
        if (!(aoSectors[i].strLimitId < strText) &&
            (!oiBest || aoSectors[i].strLimitId < aoSectors[*oiBest].strLimitId))
            oiBest = i;
    return MoveTo(static_cast<int>(oiBest.value_or(0)));
}

} // namespace KVT
