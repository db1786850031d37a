/*
 * Reads the faces of a drawing into a terrain model within one write transaction. The reader calls
 * back for each face and is given a check that can stop it. A stopped run returns before the
 * commit, so its faces are not kept.
 */
#include "DTM_DxfParser.hpp"

#include "CNV_File.hpp"

namespace DTM {
namespace {

constexpr int FACES_BETWEEN_CHECKS = 511;
constexpr std::uint64_t MIN_FREE_BYTES = 153600;
constexpr float PROGRESS_STEP = 2.0F;

} // namespace

DxfParserC::ResultT DxfParserC::Parse(CNV::LinearUnitE eUnit, CNV::ProgressI& oProgress)
{
    CNV::FileC oFile(m_strPath);
    CNV::ProgressCounterC oCounter(oProgress, oFile.GetSize(), PROGRESS_STEP);
    oProgress.SetStatus(CNV::PS_Reading);

    const CPI::DeviceT eDevice = m_oJob.GetInfo().eDevice;
    ResultT eResult = DONE;
    int nNextCheck = FACES_BETWEEN_CHECKS;
    const auto GoOn = [&] {
        // Progress, cancelling and free memory are looked at only every 511 faces, first at 511,
        // then at 1022.
        if (m_nFaces < nNextCheck)
            return true;
        nNextCheck += FACES_BETWEEN_CHECKS;
        if (!oCounter.SetPosition(oFile.GetPosition()))
            eResult = CANCELLED;
        else if (CPI::Sensor()->GetFreeBytes(eDevice) < MIN_FREE_BYTES)
            eResult = DEVICE_FULL;
        return eResult == DONE;
    };

    ODM::DbTransactionC oTransaction(ODM::DbTransactionC::TM_Write);
    DXF::DxfReaderC oReader(*this);
    oReader.SetUnit(eUnit);
    oReader.Read(oFile, GoOn);
    // The check leaves its reason in eResult, which is how a stopped reading is told from a
    // finished one.
    if (eResult != DONE)
        return eResult;

    m_oBuilder.SaveDtm();
    oTransaction.Commit();
    return m_nFaces == 0 ? NO_FACES : DONE;
}

bool DxfParserC::ProcessFace(const DXF::AttributesC& oAttributes, const std::vector<GMP::Point3DC>& aoCorners)
{
    const auto Corner = [&](int nIndex) {
        return GMP::CoordC{aoCorners[nIndex].GetX(), aoCorners[nIndex].GetY(), aoCorners[nIndex].GetZ()};
    };
    // A face that the builder does not take is left uncounted, and the reading goes on. At least
    // three corners are required.
    if (m_oBuilder.OpenLayer(oAttributes.strLayer) && m_oBuilder.AddFace({Corner(0), Corner(1), Corner(2)}))
        ++m_nFaces;
    return true;
}

} // namespace DTM
