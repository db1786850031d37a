/*
 * Holds the handle of one job, taken from the system or opened by its info, and reads details from
 * it without messages; with no job open the getters return empty values.
 */
#include "Jobs/QAF_JobHelper.hpp"

#include "CVT_CoordinateSystem.hpp"
#include "Jobs/QAF_WriteToJob.hpp"

namespace QAF {

bool JobHelperC::Open(JobUsageT eUsage)
{
    // Usages other than JUT_Undefined and JUT_MeasJob get the data job.
    if (eUsage == JUT_Undefined)
        return AttachDatabase({});
    return AttachDatabase(eUsage == JUT_MeasJob ? GetMeasJob() : GetDataJob());
}

bool JobHelperC::Open(const ODM::DbDatabaseInfoC& oInfo)
{
    // Closed first, so that after an empty info or a failed opening the helper does not go on with
    // the earlier job.
    Close();
    return !oInfo.IsEmpty() && ReadFromJob([&] { m_oJob.Open(oInfo); }, MSG_Silent);
}

bool JobHelperC::Open(const StringC& strName, CPI::DeviceT eDevice, ODM::DbJobC::SubKindT eSubKind)
{
    return Open(FindJob(eDevice, eSubKind, strName));
}

bool JobHelperC::AttachDatabase(const ODM::DbDatabaseC& oJob)
{
    m_oJob = oJob;
    return IsOpen();
}

ODM::DbDatabaseInfoC JobHelperC::GetInfo() const
{
    ODM::DbDatabaseInfoC oInfo;
    if (IsOpen())
        ReadFromJob([&] { oInfo = m_oJob.GetInfo(); }, MSG_Silent);
    return oInfo;
}

StringC JobHelperC::GetCoordSystemName() const
{
    StringC strName;
    if (IsOpen())
        ReadFromJob([&] { strName = m_oJob.GetCoordinateSystem().strName; }, MSG_Silent);
    return strName;
}

} // namespace QAF
