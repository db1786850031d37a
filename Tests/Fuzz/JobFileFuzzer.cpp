// Uses: Database
// A job file that comes from outside, copied onto a device: whatever it holds, listing, opening, reading and writing it
// may only succeed or throw ODM::DbErrorC. A damaged job may be copied out.
#include "CPI_File.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "ODM_Point.hpp"
#include "ODM_Transaction.hpp"
#include "TST_Folders.hpp"

namespace {

void ReadAndWrite(const ODM::DbDatabaseInfoC& oInfo)
{
    const ODM::DbDatabaseC oJob(oInfo);
    ODM::ReadPoints(oJob, {.bOnePerName = true}, ODM::PO_Name);
    const ODM::ExtentC oAll{-1e9, -1e9, 1e9, 1e9};
    ODM::ReadPlacedPoints(oJob, oAll, 100);
    ODM::ReadSpreadPoints(oJob, oAll,
                          {.dEast = -1e9, .dNorth = -1e9, .dWidth = 1e8, .dHeight = 1e8, .nColumns = 20, .nRows = 20});
    ODM::GetPlacedExtent(oJob);
    ODM::FindNearestPoint(oJob, SDI::PositionC::FromEastNorth(0, 0, 0));
    oJob.GetCoordinateSystem();
    if (!oJob.GetInfo().strDamage.IsEmpty()) {
        ODM::DbConnectionC(CPI::MD_Local).CopyReadable(oJob, {"Copy"});
        return;
    }
    ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Write);
    oJob.Add(ODM::DbPointC{"Fuzz", SDI::PositionC::FromEastNorth(1, 2, 3), ODM::PC_Measured});
    oGuard.Commit();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    const TST::DataDirectoryC oData;
    oData.Put("Local/Job/Outside.job", {reinterpret_cast<const char*>(pData), ulSize});
    try {
        const ODM::DbConnectionC oLocal(CPI::MD_Local);
        for (const ODM::DbDatabaseInfoC& oInfo : oLocal.List())
            ReadAndWrite(oInfo);
        oLocal.ListUnreadable();
    } catch (const ODM::DbErrorC&) {
    }
    return 0;
}
