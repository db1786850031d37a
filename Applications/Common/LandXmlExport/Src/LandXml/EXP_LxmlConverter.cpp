/*
 * Writes the whole LandXML document: the root with units, coordinate system and application, then
 * the contents of the job, then the maker's block if the settings ask for one. Survey jobs give
 * points, lines, areas, set-ups, GNSS surveys and free codes as far as each is wanted; other jobs
 * give alignments. The work is done by writers that share the run, which also takes the progress
 * and the counts for the report. Elements nest by call order, so each one opened here must be
 * closed after its contents.
 */
#include "LandXml/EXP_LxmlConverter.hpp"

#include "LandXml/EXP_CoordGeomWriter.hpp"
#include "LandXml/EXP_LxmlCoordSystemWriter.hpp"
#include "LandXml/EXP_LxmlGnssWriter.hpp"
#include "LandXml/EXP_LxmlTpsWriter.hpp"
#include "LandXml/EXP_LxmlWriter.hpp"
#include "Maker/EXP_OlxLxmlConverter.hpp"

namespace EXP {

void LxmlConverterC::Convert()
{
    // The maker's block goes through the records a second time, so 120 records make a total of
    // 240.
    m_oRun.SetTotal(CountRecords() * (GetSettings().HasMakerBlock() ? 2 : 1));

    const LxmlWriterC oWriter(m_oRun);
    // Taken once, so that the root and the application element bear the same time.
    const UTL::TimeStampT dNow = UTL::ClockC::Now();
    oWriter.WriteTagLandXML(dNow);
    oWriter.WriteTagUnits();
    LxmlCoordSystemWriterC(m_oRun).WriteTagCoordinateSystem();
    oWriter.WriteTagApplication(dNow);

    if (m_oRun.GetJobInfo().eSubKind == ODM::DbJobC::JSK_Survey)
        ExportSurveyJob();
    else
        ExportRoadJob();

    if (GetSettings().HasMakerBlock())
        OlxLxmlConverterC(m_oRun).Convert();
    // Ends the root element, so the maker's block must be written before it.
    Close();
}

std::size_t LxmlConverterC::CountRecords() const
{
    const ODM::DbDatabaseC& oJob = m_oRun.GetJob();
    if (m_oRun.IsDesignJob())
        return SelectAlignments().size();
    // Set-ups count by their measurements and the survey by its GNSS observations, since the
    // writers report progress for each of those. Free codes are not counted.
    return (Wants(DK_Points) ? m_oRun.SelectPoints().GetCount() : 0) +
           (Wants(DK_Lines) ? SelectLines().GetCount() : 0) + (Wants(DK_Areas) ? SelectAreas().GetCount() : 0) +
           (Wants(DK_Setups) ? oJob.SelectAll<ODM::MeasurementRefC>().GetCount() : 0) +
           (Wants(DK_Survey) ? oJob.SelectAll<ODM::GnssObservationRefC>().GetCount() : 0);
}

void LxmlConverterC::ExportSurveyJob()
{
    if (Wants(DK_Points))
        ExportPoints();
    if (Wants(DK_Lines))
        m_oRun.GetReport().nLines = ExportFeatures("PlanFeatures", SelectLines());
    if (Wants(DK_Areas))
        m_oRun.GetReport().nAreas = ExportFeatures("Parcels", SelectAreas());
    if (Wants(DK_Setups))
        ExportInstrumentSetups();
    if (Wants(DK_Survey))
        ExportSurvey();
    if (Wants(DK_FreeCodes) && HasFeatures())
        ExportFreeCodes();
}

void LxmlConverterC::ExportPoints() const
{
    const ODM::SelectionC<ODM::PointRefC> oPoints = m_oRun.SelectPoints();
    const LxmlWriterC oWriter(m_oRun);
    // No group is opened for an empty selection, which would leave an empty element, nor where
    // each point makes a group of its own.
    const bool bOneGroup = !oPoints.IsEmpty() && !oWriter.IsEachPointAGroup();
    if (bOneGroup)
        Tag("CgPoints").Open();
    // A record that does not keep its point's own name is a further record of a point already counted.
    int nPoints = 0;
    ForEach(oPoints, [&](const ODM::PointRefC& oPoint) { nPoints += oWriter.WriteTagCgPoint(oPoint); });
    if (bOneGroup)
        Close();
    // A point with three records, of which one keeps the point's own name, adds 1 to the points
    // and 3 to the records.
    m_oRun.GetReport().nPoints = nPoints;
    m_oRun.GetReport().nPointRecords = static_cast<int>(oPoints.GetCount());
}

/// Gives the number written. The collection begins with the first of them, as it must not be empty.
int LxmlConverterC::ExportFeatures(const char* szCollection, const FeaturesT& oFeatures) const
{
    int nWritten = 0;
    ForEach(oFeatures, [&](const ODM::FeatureRefC& oFeature) {
        const auto spCurve = GMP::DynamicCast<GMP::PolycurveC>(ODM::FeatureManagerC::GetCurrentGeometry(oFeature));
        // Features without a usable plane curve are passed over and not counted, so the result can
        // be lower than the number selected.
        if (!spCurve || spCurve->IsGeographic() || !spCurve->IsValid())
            return;
        if (nWritten++ == 0)
            Tag(szCollection).Open();
        LxmlWriterC(m_oRun).WriteTagPlanFeatureOrParcel(oFeature, *spCurve);
        // Weighs a feature by its size: a line of 50 segments adds 100.
        m_oRun.AddWeight(2 * spCurve->GetSegmentCount());
    });
    if (nWritten > 0)
        Close();
    return nWritten;
}

void LxmlConverterC::ExportInstrumentSetups()
{
    const LxmlTpsWriterC oWriter(m_oRun);
    // Each calibration makes a survey of its own, with its equipment ahead of the set-ups that
    // refer to it.
    for (const ODM::CalibrationRefC& oCalibration : m_oRun.GetJob().SelectAll<ODM::CalibrationRefC>()) {
        WriteTagSurvey(NameNextSurvey());
        oWriter.WriteTagEquipmentTps(oCalibration);
        const std::vector<SetupC> aoSetups = ReadSetups(m_oRun, oCalibration);
        for (const SetupC& oSetup : aoSetups)
            oWriter.WriteTagInstrumentSetup(oSetup);
        // With the maker's block the observations follow in groups after all the set-ups; without
        // it WriteTagInstrumentSetup has already put them inside each set-up.
        if (GetSettings().HasMakerBlock()) {
            for (const SetupC& oSetup : aoSetups)
                oWriter.WriteTagObservationGroup(oSetup);
        }
        Close();
    }
}

void LxmlConverterC::ExportSurvey()
{
    // The same writer has to serve both parts: WriteTagGPSSetup keeps the stations' positions in
    // it, and WriteTagGPSVector looks them up. With a new writer for each survey no vector would
    // find its station.
    LxmlGnssWriterC oWriter(m_oRun);
    const auto oStations = m_oRun.GetJob().SelectAll<ODM::ReferenceStationRefC>();
    if (!oStations.IsEmpty()) {
        WriteTagSurvey(NameNextSurvey());
        oWriter.WriteTagGpsEquipmentUnknown("NA");
        for (const ODM::ReferenceStationRefC& oStation : oStations)
            oWriter.WriteTagGPSSetup(oStation);
        Close();
    }

    for (const ODM::InstrumentRefC& oReceiver : SelectGnssInstruments(m_oRun.GetJob())) {
        WriteTagSurvey(NameNextSurvey());
        oWriter.WriteTagGpsEquipment(oReceiver);
        // All set-ups of a receiver come before its vectors, which name them by id. This takes a
        // second pass over the same observations, made only if the job has reference stations.
        ForEachGnssObservation(m_oRun, oReceiver, std::bind_front(&LxmlGnssWriterC::WriteTagGPSRoverSetup, &oWriter));
        if (!oStations.IsEmpty())
            ForEachGnssObservation(m_oRun, oReceiver, std::bind_front(&LxmlGnssWriterC::WriteTagGPSVector, &oWriter));
        Close();
    }
}

void LxmlConverterC::ExportFreeCodes()
{
    const ODM::SelectionC<ODM::FreeCodeRefC> oFreeCodes = ODM::SelectFreeCodes(m_oRun.GetJob());
    if (oFreeCodes.IsEmpty())
        return;
    WriteTagSurvey(NameNextSurvey("free codes"));
    // A survey of LandXML 1.0 cannot be without equipment.
    if (GetSettings().eVersion == LV_1_0)
        LxmlGnssWriterC(m_oRun).WriteTagGpsEquipmentUnknown("undefined");
    // CountRecords leaves free codes out, so this loop adds no records to the progress.
    for (const ODM::FreeCodeRefC& oFreeCode : oFreeCodes) {
        m_oRun.CheckContinue();
        LxmlWriterC(m_oRun).WriteFeatureCodes(GetStampedCodes(oFreeCode.Get()));
    }
    Close();
}

void LxmlConverterC::ExportRoadJob() const
{
    // Without layers there is no Alignments element at all, and the report's count stays as it
    // was.
    if (m_oRun.GetLayers().IsEmpty())
        return;
    const KSN::StringlineCollectionC aspLines = SelectAlignments();
    Tag("Alignments").Text("name", "").Open();
    // A new writer for each line keeps the station and mode of one from reaching the next.
    ForEach(aspLines,
            [this](const KSN::StringlinePtrC& spLine) { CoordGeomWriterC(m_oRun).WriteTagAlignment(*spLine); });
    Close();
    m_oRun.GetReport().nAlignments = static_cast<int>(aspLines.size());
}

// Leaves the Survey element open for the caller to fill and close.
void LxmlConverterC::WriteTagSurvey(const StringC& strName) const
{
    Tag("Survey").Open();
    Tag("SurveyHeader").Text("name", strName).Empty();
}

} // namespace EXP
