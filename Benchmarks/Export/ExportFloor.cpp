/*
 * Writes a job's points as LandXML straight from the SQLite rows, with nothing between the query
 * and a buffered file but snprintf. WriteExportFloor opens the job read-only, formats one point's
 * time, writes the given head and then runs the same query twice: once for the list of points and
 * once for the maker's block. FileC gathers the pieces and counts the bytes. The result is meant
 * to equal a real export byte for byte, so each literal, number format and the order of rows must
 * change together with the export's.
 */
#include "ExportFloor.hpp"

#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <stdexcept>

namespace BEN {

namespace {

// In SQLite & binds tighter than =, unlike in C, so this tests (flags & 1) = 0: flags 6 passes and
// flags 7 is left out. Ordering by id gives both passes the same sequence. ForEachPoint reads the
// columns by position, so their order matters too.
constexpr const char* SELECT_POINTS =
    "SELECT name, stored_north, stored_east, stored_height FROM point_records WHERE flags & 1 = 0 ORDER BY id";

// Owns the open file and a buffer of about 1 MiB, so that short lines reach the file in large
// writes. Copying is ruled out, as two owners would close the same file twice.
class FileC {
public:
    explicit FileC(const std::string& strPath) : m_poFile(std::fopen(strPath.c_str(), "wb"))
    {
        // A constructor that throws never gets its destructor run, so fclose does not meet the
        // null pointer.
        if (!m_poFile)
            throw std::runtime_error("Cannot write " + strPath);
        m_strBuffer.reserve(BUFFER);
    }
    FileC(const FileC&) = delete;
    FileC& operator=(const FileC&) = delete;
    ~FileC()
    {
        Flush();
        std::fclose(m_poFile);
    }

    void Add(const char* szText, std::size_t nSize)
    {
        m_strBuffer.append(szText, nSize);
        // The buffer may pass the limit by the last piece, but is emptied before Add returns.
        if (m_strBuffer.size() >= BUFFER)
            Flush();
    }
    void Add(const std::string& strText) { Add(strText.data(), strText.size()); }
    // Adds what still waits in the buffer, so the size is right before the last flush: 1,048,600
    // bytes written and 300 waiting give 1,048,900.
    std::size_t GetSize() const { return m_nWritten + m_strBuffer.size(); }

private:
    static constexpr std::size_t BUFFER = std::size_t{1} << 20;

    void Flush()
    {
        m_nWritten += std::fwrite(m_strBuffer.data(), 1, m_strBuffer.size(), m_poFile);
        m_strBuffer.clear();
    }

    std::FILE* m_poFile;
    std::string m_strBuffer;
    std::size_t m_nWritten = 0;
};

/// Runs the query of the points, and hands each row to the writer.
template <class WriteT>
void ForEachPoint(sqlite3* poDb, const WriteT& fnWrite)
{
    sqlite3_stmt* poQuery = nullptr;
    if (sqlite3_prepare_v2(poDb, SELECT_POINTS, -1, &poQuery, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(poDb));
    // SQLite keeps the name's text only until the next step, so fnWrite must use it within the
    // call and not hold the pointer.
    while (sqlite3_step(poQuery) == SQLITE_ROW)
        fnWrite(reinterpret_cast<const char*>(sqlite3_column_text(poQuery, 0)), sqlite3_column_double(poQuery, 1),
                sqlite3_column_double(poQuery, 2), sqlite3_column_double(poQuery, 3));
    sqlite3_finalize(poQuery);
}

} // namespace

std::size_t WriteExportFloor(const std::string& strJob, const std::string& strHead, const std::string& strFile,
                             const std::function<std::string(double)>& fnFormatTime)
{
    sqlite3* poDb = nullptr;
    sqlite3_open_v2(strJob.c_str(), &poDb, SQLITE_OPEN_READONLY, nullptr);
    // The first point's time stands for all, and is formatted once instead of per row. The bytes
    // therefore match an export only if the points share that time. In a job without points it
    // stays 0 and no line shows it.
    double dTime = 0;
    sqlite3_stmt* poTime = nullptr;
    sqlite3_prepare_v2(poDb, "SELECT time FROM point_records ORDER BY id LIMIT 1", -1, &poTime, nullptr);
    if (sqlite3_step(poTime) == SQLITE_ROW)
        dTime = sqlite3_column_double(poTime, 0);
    sqlite3_finalize(poTime);
    const std::string strTime = fnFormatTime(dTime);

    FileC oFile(strFile);
    oFile.Add(strHead);
    oFile.Add("<CgPoints>\n");
    char acLine[512];
    // North comes before east in this list, whereas the Grid element of the second pass names e
    // first.
    ForEachPoint(poDb, [&](const char* szName, double dNorth, double dEast, double dHeight) {
        const int nSize = std::snprintf(acLine, sizeof acLine,
                                        "<CgPoint name=\"%s\" oID=\"%s\" role=\"control point\" timeStamp=\"%s\">%.6f "
                                        "%.6f %.6f</CgPoint>\n",
                                        szName, szName, strTime.c_str(), dNorth, dEast, dHeight);
        oFile.Add(acLine, static_cast<std::size_t>(nSize));
    });
    oFile.Add("</CgPoints>\n<OlvaneLandXML xmlns=\"http://www.olvane.example/schema/OlXML-1.2\" "
              "xsi:schemaLocation=\"http://www.olvane.example/schema/OlXML-1.2 "
              "http://www.olvane.example/schema/OlXML-1.2.xsd\" "
              "xmlns:landxml=\"http://www.landxml.org/schema/LandXML-1.2\">\n<CoordinateSystem name=\"None\">\n"
              "<Ellipsoid name=\"None\" SemiMajorAxis=\"0.000000\" ReciprocFlattening=\"270.000000\"/>\n"
              "</CoordinateSystem>\n");
    // Queries the rows again rather than keeping them from the first pass, so memory does not grow
    // with the number of points.
    ForEachPoint(poDb, [&](const char* szName, double dNorth, double dEast, double dHeight) {
        const int nSize = std::snprintf(
            acLine, sizeof acLine,
            "<Point uniqueID=\"%s\" class=\"control\" subclass=\"none\">\n<Coordinates originalCoordSysKind=\"Grid\" "
            "originalGeodeticDatumKind=\"Local\" originalHeightKind=\"orthometric\">\n<Local>\n<Grid e=\"%.6f\" "
            "n=\"%.6f\" hghthO=\"%.6f\"/>\n</Local>\n</Coordinates>\n</Point>\n",
            szName, dEast, dNorth, dHeight);
        oFile.Add(acLine, static_cast<std::size_t>(nSize));
    });
    // The LandXML element closed here was opened in strHead.
    oFile.Add("</OlvaneLandXML>\n</LandXML>\n");
    sqlite3_close(poDb);
    // The tail of the file may still be in the buffer: oFile's destructor writes it on leaving,
    // after the size is taken.
    return oFile.GetSize();
}

} // namespace BEN
