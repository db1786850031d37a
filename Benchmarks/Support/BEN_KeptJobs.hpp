#pragma once

#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "LandXmlToKbz_Converter.hpp"
#include "ODM_Database.hpp"
#include "UTL_Format.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

/// Jobs of a real site's size, made once as a surveyor makes them, by an import of LandXML, and kept for later runs
/// outside the build: in `FIELDSTAKE_BENCHMARK_JOBS`, or else in the temporary folder. Remove the folder to make them
/// anew.
namespace BEN {

inline std::filesystem::path GetKeptFolder()
{
    const char* szFolder = std::getenv("FIELDSTAKE_BENCHMARK_JOBS");
    return szFolder ? std::filesystem::path(szFolder) : std::filesystem::temp_directory_path() / "fieldstake-jobs";
}

/// A fixed sequence in [0, 1), the same on every machine.
class SequenceC {
public:
    double Next()
    {
        m_ulState = m_ulState * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(m_ulState >> 11) / 9007199254740992.0;
    }

private:
    std::uint64_t m_ulState = 75;
};

/// Points named P1, P2, ... strewn over 3 km by 2 km of a UTM zone, with heights of 400 to 420 m.
inline void WritePoints(std::ostream& oFile, std::int64_t lCount)
{
    SequenceC oRandom;
    oFile << "<?xml version='1.0'?>\n<LandXML><Units><Metric linearUnit='meter'/></Units>\n<CgPoints>\n";
    for (std::int64_t lPoint = 1; lPoint <= lCount; ++lPoint) {
        const double dEast = 600000 + oRandom.Next() * 3000;
        const double dNorth = 5200000 + oRandom.Next() * 2000;
        oFile << UTL::Format("<CgPoint name='P%d'>%.3f %.3f %.3f</CgPoint>\n", lPoint, dNorth, dEast,
                             400 + oRandom.Next() * 20)
                     .Utf8();
    }
    oFile << "</CgPoints>\n</LandXML>\n";
}

/// A surface of points on a grid of 1.5 m, each moved by up to 0.4 m, two faces to a cell, row after row.
inline void WriteSurface(std::ostream& oFile, std::int64_t lCount)
{
    const auto lSide = static_cast<std::int64_t>(std::llround(std::sqrt(static_cast<double>(lCount))));
    SequenceC oRandom;
    oFile << "<?xml version='1.0'?>\n<LandXML><Units><Metric linearUnit='meter'/></Units>\n"
             "<Surfaces><Surface name='Ground'><Definition surfType='TIN'><Pnts>\n";
    for (std::int64_t lRow = 0; lRow < lSide; ++lRow) {
        for (std::int64_t lColumn = 0; lColumn < lSide; ++lColumn) {
            const double dEast = 600000 + 1.5 * lColumn + 0.4 * oRandom.Next();
            const double dNorth = 5200000 + 1.5 * lRow + 0.4 * oRandom.Next();
            const double dHeight = 400 + 0.002 * lColumn + 0.003 * lRow + 0.1 * oRandom.Next();
            oFile << UTL::Format("<P id='%d'>%.3f %.3f %.3f</P>\n", lRow * lSide + lColumn + 1, dNorth, dEast, dHeight)
                         .Utf8();
        }
    }
    oFile << "</Pnts><Faces>\n";
    for (std::int64_t lRow = 0; lRow + 1 < lSide; ++lRow) {
        for (std::int64_t lColumn = 0; lColumn + 1 < lSide; ++lColumn) {
            const std::int64_t lFirst = lRow * lSide + lColumn + 1;
            oFile << UTL::Format("<F>%d %d %d</F>\n<F>%d %d %d</F>\n", lFirst, lFirst + 1, lFirst + lSide + 1, lFirst,
                                 lFirst + lSide + 1, lFirst + lSide)
                         .Utf8();
        }
    }
    oFile << "</Faces></Definition></Surface></Surfaces>\n</LandXML>\n";
}

/// The kept job of that name, made on the local device of the current data directory by `fnFill` if it is not kept
/// yet. Copies it into the current data directory as `Local/Job/<name>.job`, and gives that path.
template <class Fill>
StringC GetKeptJob(const std::string& strName, ODM::DbJobC::SubKindT eKind, Fill fnFill)
{
    const std::filesystem::path oKept = GetKeptFolder() / (strName + ".job");
    const StringC strJobs = CPI::Sensor()->GetPath(CPI::MD_Local, CPI::ftAddJobs);
    if (!std::filesystem::exists(oKept)) {
        const ODM::DbDatabaseInfoC oInfo = ODM::DbConnectionC(CPI::MD_Local).Create({strName, eKind});
        fnFill(oInfo);
        // Closed, the job is its file alone. Kept under its name only once it is whole.
        std::filesystem::create_directories(GetKeptFolder());
        const std::filesystem::path oMaking = oKept.string() + ".making";
        std::filesystem::copy_file(oInfo.strPath.Utf8(), oMaking, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::rename(oMaking, oKept);
        ODM::DbConnectionC::Delete(oInfo);
    } else {
        // A job kept by an earlier version is brought to this one once, as it is opened for writing, not in each copy.
        ODM::DbDatabaseC oKeptJob;
        oKeptJob.OpenFile(oKept.string());
    }
    const std::filesystem::path oCopy = std::filesystem::path(strJobs.Utf8()) / (strName + ".job");
    std::filesystem::copy_file(oKept, oCopy, std::filesystem::copy_options::overwrite_existing);
    return oCopy.string();
}

/// The job file of such an import of the file that `fnWrite` writes, kept as `GetKeptJob` keeps it.
inline StringC GetKeptJob(const std::string& strName, ODM::DbJobC::SubKindT eKind,
                          void (*fnWrite)(std::ostream&, std::int64_t), std::int64_t lCount)
{
    return GetKeptJob(strName, eKind, [&](const ODM::DbDatabaseInfoC& oInfo) {
        const StringC strFile = CPI::JoinPath(CPI::Sensor()->GetPath(CPI::MD_Local, CPI::ftUserAscii), "kept.xml");
        {
            std::ofstream oFile(strFile.Utf8());
            fnWrite(oFile, lCount);
        }
        const auto poConverter = LandXmlToKbz::CreateConverter();
        poConverter->SetInputFile(strFile);
        poConverter->SetTargetJob(ODM::DbDatabaseC(oInfo));
        if (!poConverter->RunConversion())
            throw std::runtime_error("The import of " + strName + " failed.");
        std::filesystem::remove(strFile.Utf8());
    });
}

} // namespace BEN
