/*
 * Holds the data shared by the key-in screens and keeps line values and the last arc radius
 * between uses. Each set is stored under the start number and a set number of its own, with a
 * version that must match on loading. A missing set, another version or a value that is not finite
 * leaves the value as it was.
 */
#include "DDN_Model.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace DDN {
namespace {

constexpr int SET_LINE_VALUES = 1;
constexpr int SET_ARC_RADIUS = 2;
constexpr std::uint32_t VERSION = 1;

/// A stored value that is not finite leaves the default.
void ReadFinite(CPI::ConfigSetArchiveC& oArchive, double& dValue)
{
    double dStored = dValue;
    if (oArchive.Read(dStored) && std::isfinite(dStored))
        dValue = dStored;
}

} // namespace

DMDataNewModelC::DMDataNewModelC(int nStartNumber) : m_nStartNumber(nStartNumber) {}

const ODM::DbDatabaseC& DMDataNewModelC::GetDataJob()
{
    // The job is fetched at the first call and again whenever the held one is no longer open.
    if (!m_oDataJob.IsOpen())
        m_oDataJob = QAF::GetDataJob();
    return m_oDataJob;
}

bool DMDataNewModelC::IsDataJobMeasJob()
{
    const ODM::DbDatabaseC oMeasJob = QAF::GetMeasJob();
    if (!VERIFY(oMeasJob.IsOpen() && GetDataJob().IsOpen()))
        return false;
    return oMeasJob == GetDataJob();
}

void DMDataNewModelC::LoadLineValues()
{
    CPI::ConfigSetArchiveC oArchive(m_nStartNumber, SET_LINE_VALUES);
    if (!oArchive.Load() || oArchive.GetVersionNumber() != VERSION)
        return;
    // The reads name no value, so their order must stay that of the writes in SaveLineValues.
    ReadFinite(oArchive, m_oLine.dDirection);
    ReadFinite(oArchive, m_oLine.dDistance);
    ReadFinite(oArchive, m_oLine.dVerticalAngle);
    ReadFinite(oArchive, m_oLine.dHeightDifference);
}

void DMDataNewModelC::SaveLineValues() const
{
    CPI::ConfigSetArchiveC oArchive(m_nStartNumber, SET_LINE_VALUES, VERSION);
    oArchive.WriteDouble(m_oLine.dDirection);
    oArchive.WriteDouble(m_oLine.dDistance);
    oArchive.WriteDouble(m_oLine.dVerticalAngle);
    oArchive.WriteDouble(m_oLine.dHeightDifference);
    VERIFY(oArchive.Store());
}

void DMDataNewModelC::LoadLastRadius()
{
    // The default goes in first, so a failed load gives the default radius and not the one last
    // used in this model.
    m_oArc.dRadius = ArcValuesC().dRadius;
    CPI::ConfigSetArchiveC oArchive(m_nStartNumber, SET_ARC_RADIUS);
    if (oArchive.Load() && oArchive.GetVersionNumber() == VERSION)
        ReadFinite(oArchive, m_oArc.dRadius);
}

void DMDataNewModelC::SaveLastRadius() const
{
    CPI::ConfigSetArchiveC oArchive(m_nStartNumber, SET_ARC_RADIUS, VERSION);
    oArchive.WriteDouble(m_oArc.dRadius);
    VERIFY(oArchive.Store());
}

} // namespace DDN
