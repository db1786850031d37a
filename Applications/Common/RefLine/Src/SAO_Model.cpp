/*
 * Holds the settings and the working values shared by the cut sheet, the export and the results
 * pages, and keeps the settings in a configuration archive. It also composes the short station,
 * offset and cut or fill text of a point and writes it as the point's first annotation. The free
 * functions at the end serve the lists, maps and titles; ReadStakedPlaces and AppendPointKinds
 * start no job read themselves, so their callers wrap them in one.
 */
#include "SAO_Model.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QSDT_Format.hpp"
#include "REF_Records.hpp"
#include "REF_Texts.hpp"
#include "SAO_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace SAO {

SaoModelC::SaoModelC(REF::RefLineModelC& oRefLineModel) : m_oRefLineModel(oRefLineModel)
{
    SetDefaults();
}

// The list belongs to the cut sheet, which takes its pointer back in OnLeave; nothing is deleted
// here.
SaoModelC::~SaoModelC()
{
    // The cut sheet frees its list when it closes.
    VERIFY(m_poStakedPointsListIter == nullptr);
    m_poStakedPointsListIter = nullptr;
}

// Serves the constructor and LoadSettings. The export file name and the heights of a point under
// correction are no settings and stay as they are.
void SaoModelC::SetDefaults()
{
    m_strLineName.Clear();
    m_dLastStation = 0.0;
    m_dLastOffset = 0.0;
    m_dReal3 = 0.0;
    m_dReal4 = 10.0;
    m_nFolder = EX_Data;
    m_nFormat = EF_Xml;
    m_eDevice = QAF::AppSystemInfoC::GetDefaultDevice();
    m_nStationNotation = 0;
}

bool SaoModelC::LoadSettings()
{
    CPI::ConfigSetArchiveC oArchive(ARCHIVE_APPLICATION, ARCHIVE_SET);
    // Set before loading, so that a missing record leaves the defaults and each read below has a
    // fallback to pass.
    SetDefaults();
    if (!oArchive.Load())
        return true;
    // The values carry no keys, so the order and width of these reads must match the writes in
    // StoreSettings exactly. A new value belongs at the end of both.
    m_strLineName = oArchive.ReadString(m_strLineName);
    m_dLastStation = oArchive.ReadDouble(m_dLastStation);
    m_dLastOffset = oArchive.ReadDouble(m_dLastOffset);
    m_dReal3 = oArchive.ReadDouble(m_dReal3);
    m_dReal4 = oArchive.ReadDouble(m_dReal4);
    m_nFolder = oArchive.ReadShort(std::int16_t(m_nFolder));
    m_nFormat = oArchive.ReadShort(std::int16_t(m_nFormat));
    m_eDevice = static_cast<CPI::DeviceT>(oArchive.ReadLong(m_eDevice));
    // Kept last: an older record lacks it and writes plain stations.
    SetStationNotation(oArchive.ReadShort(0));
    return true;
}

bool SaoModelC::StoreSettings() const
{
    CPI::ConfigSetArchiveC oArchive(ARCHIVE_APPLICATION, ARCHIVE_SET, ARCHIVE_VERSION);
    oArchive.WriteString(m_strLineName);
    oArchive.WriteDouble(m_dLastStation);
    oArchive.WriteDouble(m_dLastOffset);
    oArchive.WriteDouble(m_dReal3);
    oArchive.WriteDouble(m_dReal4);
    oArchive.WriteShort(std::int16_t(m_nFolder));
    oArchive.WriteShort(std::int16_t(m_nFormat));
    oArchive.WriteLong(m_eDevice);
    oArchive.WriteShort(std::int16_t(m_nStationNotation));
    return oArchive.Store();
}

void SaoModelC::SetExportFileName(const StringC& strName)
{
    // Lines whose names share the first 12 characters get the same proposal; the export then asks
    // before it replaces the file.
    m_strExportFileName = strName.Left(12);
}

// Joins station, side with offset, and cut or fill. The text is empty for an unknown application
// or without a station or offset, and also when writing was requested but failed, so a caller can
// take an empty text as "nothing annotated".
StringC SaoModelC::BuildPointAnnotation(const ODM::PointRefC& oPoint, int nApplication, bool bWrite, bool bDesignHeight,
                                        double dDesignHeight) const
{
    if (nApplication != 10011 && nApplication != 10012 && nApplication != 10013) {
        VERIFY(false);
        return {};
    }
    StringC strText;
    QAF::ReadFromJob([&] {
        REF::DbStakeoutResultAccessorC oRecord;
        oRecord.Attach(oPoint);
        const std::optional<double> oStation = oRecord.GetChainage(false);
        using R = REF::DbSurveyResultAccessorC;
        const double dOffset = oRecord.Find(R::StakedOffset).value_or(UNDEFINED);
        // With a design height given, the difference is worked out as design minus measured;
        // otherwise the stored one is used, whose sign depends on the application.
        const double dCutFill = bDesignHeight ? dDesignHeight - oRecord.Find(R::SAOOrthoHeight).value_or(UNDEFINED)
                                              : oRecord.Find(R::SAODeltaHtValue).value_or(UNDEFINED);
        if (!oStation || !std::isfinite(*oStation) || !std::isfinite(dOffset))
            return;
        // The side is a letter and the offset loses its sign: -2.5 gives L with 2.5, and 2.5 gives
        // R with 2.5. An offset of exactly 0 is written as L.
        strText = UTL::Format("STA%s%s%s", FormatStation(*oStation), dOffset > 0.0 ? " R" : " L",
                              UTL::FormatValue(UTL::Q_Distance, std::fabs(dOffset)));
        // A point compared with no height has no cut or fill, rather than one of 0.
        if (!std::isfinite(dCutFill))
            return;
        // Measuring stores measured minus design; the annotation's fill is a design above the point.
        const double dFill = ShownDifference(nApplication == 10011 && !bDesignHeight ? -dCutFill : dCutFill);
        // For a design of 20.40 above a measured 20.10, measuring has stored -0.30, which was
        // turned to 0.30 and gives F; staking has stored 0.30 and gives the same. A difference of
        // 0 is written as C.
        strText += UTL::Format("%s%s", dFill > 0.0 ? " F" : " C", UTL::FormatValue(UTL::Q_Distance, std::fabs(dFill)));
    });
    if (strText.IsEmpty() || !bWrite)
        return strText;
    if (!WriteAnnotation(oPoint, strText))
        strText.Clear();
    return strText;
}

StringC SaoModelC::FormatStation(double dStation) const
{
    if (m_nStationNotation == 0)
        return UTL::FormatValue(UTL::Q_Chainage, dStation);
    return QSDT::MakeDisplayFormat(m_nStationNotation).FormatStation(dStation);
}

// Having no text to write counts as success; false means that the write itself failed.
bool SaoModelC::AnnotateStoredPoint(const ODM::PointRefC& oPoint, int nApplication) const
{
    const StringC strText = BuildPointAnnotation(oPoint, nApplication, false, false, 0.0);
    return strText.IsEmpty() || WriteAnnotation(oPoint, strText);
}

bool SaoModelC::WriteAnnotation(const ODM::PointRefC& oPoint, const StringC& strText)
{
    return QAF::WriteToJob([&] {
        ODM::DbTechnicalPointGenResultAccessorC oAnnotations;
        oAnnotations.Attach(oPoint);
        return VERIFY(oAnnotations.SetPointAnnotation(0, strText) == ODM::DbTechnicalPointGenResultAccessorC::RARC_OK);
    });
}

StringC SaoModelC::GetResultItemText(std::uint32_t ulFlag, bool bVertical)
{
    if (ulFlag == 0)
        return {};
    // These flags are expected only for the vertical kind. The check does not stop the lookup
    // below.
    if (ulFlag == 0x4000000 || ulFlag == 0x8000000 || ulFlag == 0x10000000)
        VERIFY(bVertical);
    return REF::GetPointTypeText(ulFlag, bVertical);
}

// Turns a difference that would be displayed as zero into a true 0, so that the choice of cut or
// fill agrees with the number beside it. With three decimals -0.0003 shows as 0.000 and gives 0.0,
// while 0.0012 is returned unrounded. A value that is not finite passes through.
double ShownDifference(double dDeltaHt)
{
    if (!std::isfinite(dDeltaHt))
        return dDeltaHt;
    return UTL::FormatValue(UTL::Q_Distance, std::fabs(dDeltaHt)) == UTL::FormatValue(UTL::Q_Distance, 0.0) ? 0.0
                                                                                                            : dDeltaHt;
}

// Sets each place only when both its coordinates exist and otherwise leaves the argument
// untouched, so callers must pass in empty points. The heights are left undefined.
void ReadStakedPlaces(const ODM::PointRefC& oPoint, GMP::Point3DC& oMeasured, GMP::Point3DC& oFoot)
{
    REF::DbSurveyResultAccessorC oRecord;
    oRecord.Attach(oPoint);
    if (const auto oEast = oRecord.Find(REF::DbSurveyResultAccessorC::SAOEast),
        oNorth = oRecord.Find(REF::DbSurveyResultAccessorC::SAONorth);
        oEast && oNorth)
        oMeasured = GMP::Point3DC(*oEast, *oNorth, UNDEFINED);
    if (const auto oEast = oRecord.GetBasePtEast(), oNorth = oRecord.GetBasePtNorth(); oEast && oNorth)
        oFoot = GMP::Point3DC(*oEast, *oNorth, UNDEFINED);
}

void AppendPointKinds(StringC& strTitle, const ODM::PointRefC& oPoint)
{
    REF::DbStakeoutResultAccessorC oRecord;
    oRecord.Attach(oPoint);
    const StringC strType = oRecord.Find(REF::DbStakeoutResultAccessorC::SAODPtTypStr).value_or(StringC());
    const StringC strVertical = oRecord.Find(REF::DbStakeoutResultAccessorC::SAODPtVTypStr).value_or(StringC());
    // Without a type nothing is appended, even if a vertical type is stored. With types A and B
    // the title gains ": A, B", with A alone ": A".
    if (strType.IsEmpty())
        return;
    strTitle += ": " + strType;
    if (!strVertical.IsEmpty())
        strTitle += ", " + strVertical;
}

} // namespace SAO
