/*
 * Reads the 3D faces of a drawing into terrain models within one write transaction. Parse runs the
 * DXF reader, which hands faces back to ProcessFace, and that sorts out flat ones and passes the
 * rest to the builder by layer. A cancel or a full device ends the reading early, and Parse then
 * returns before Commit.
 */
#include "DTM_DxfParser.hpp"

#include "CNV_File.hpp"
#include "DTM_ReaderTexts.hpp"
#include "UTL_Log.hpp"

namespace DTM {
namespace {

constexpr int FACES_BETWEEN_CHECKS = 511;
constexpr std::uint64_t MIN_FREE_BYTES = 153600;
constexpr float PROGRESS_STEP = 2.0F;

/// Whether the triangle has no area in plan: its corners coincide or lie on one line, to within the tolerance of a
/// position. Differences keep grid coordinates exact.
bool IsFlat(const GMP::CoordC& oA, const GMP::CoordC& oB, const GMP::CoordC& oC)
{
    const double dBx = oB.dX - oA.dX;
    const double dBy = oB.dY - oA.dY;
    const double dCx = oC.dX - oA.dX;
    const double dCy = oC.dY - oA.dY;
    const double dLongest = std::max({std::hypot(dBx, dBy), std::hypot(dCx, dCy), std::hypot(dCx - dBx, dCy - dBy)});
    // Twice the area is the longest side times the height over it.
    return std::abs(dBx * dCy - dBy * dCx) <= GMP::POSITION_TOLERANCE * dLongest;
}

} // namespace

DxfParserC::ResultT DxfParserC::Parse(UTL::FileLengthUnitT eUnit, CNV::ProgressI& oProgress)
{
    CNV::FileC oFile(m_strPath);
    CNV::ProgressCounterC oCounter(oProgress, oFile.GetSize(), PROGRESS_STEP);
    oProgress.SetStatus(CNV::PS_Reading);

    const CPI::DeviceT eDevice = m_oJob.GetInfo().eDevice;
    ResultT eResult = DONE;
    int nNextCheck = FACES_BETWEEN_CHECKS;
    const auto GoOn = [&] {
        // The reader asks after each pair, so most calls must end here. The checks come at 511
        // accepted faces, then at 1022.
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
    if (eResult != DONE)
        return eResult;
    m_nUnknown = oReader.GetUnknownCount();
    m_nBadFaces = oReader.GetLeftOutCount();
    m_strFirstBadFace = oReader.GetFirstLeftOut();
    if (m_nFlatFaces > 0)
        UTL::Log::Instance().Warning(UTL::Format(LOG_FLAT_FACES, m_nFlatFaces));

    // No further layer follows to trigger this save, and it must precede the commit to be part of
    // the transaction.
    m_oBuilder.SaveDtm();
    oTransaction.Commit();
    // Flat and bad faces are not counted here, so a drawing with nothing else gives NO_FACES.
    return m_nFaces == 0 ? NO_FACES : DONE;
}

bool DxfParserC::ProcessFace(const DXF::AttributesC& oAttributes, const std::vector<GMP::Point3DC>& aoCorners)
{
    const auto Corner = [&](int nIndex) {
        return GMP::CoordC{aoCorners[nIndex].GetX(), aoCorners[nIndex].GetY(), aoCorners[nIndex].GetZ()};
    };
    if (IsFlat(Corner(0), Corner(1), Corner(2)))
        ++m_nFlatFaces;
    else if (m_oBuilder.OpenLayer(oAttributes.strLayer) && m_oBuilder.AddFace({Corner(0), Corner(1), Corner(2)}))
        ++m_nFaces;
    // Flat faces are answered with true as well, since false would bring them back as closed
    // polylines.
    return true;
}

} // namespace DTM
