/*
 * Drives the export in the maker's own format: Convert opens the root, writes the coordinate
 * system and then each kind of data that is wanted, and closes the root. The writers produce the
 * single elements, while the methods here select the objects and open the containers around them.
 * Survey names come from NameNextSurvey in the order of the calls, so total station surveys must
 * stay ahead of GNSS surveys.
 */
#include "Maker/EXP_OlxLxmlConverter.hpp"

#include "Maker/EXP_OlxCoordSystemWriter.hpp"
#include "Maker/EXP_OlxLxmlWriter.hpp"
#include "Maker/EXP_OlxRoadWriter.hpp"
#include "Maker/EXP_OlxSurveyWriter.hpp"

namespace EXP {

void OlxLxmlConverterC::Convert()
{
    const OlxLxmlWriterC oWriter(m_oRun);
    // Leaves the root open until the Close at the end of this method.
    oWriter.WriteTagOlvaneLandXML();
    OlxCoordSystemWriterC(m_oRun).WriteTagCoordinateSystem();
    // The bound call keeps a pointer to oWriter, which therefore has to outlive the loop.
    if (Wants(DK_Points))
        ForEach(m_oRun.SelectPoints(), std::bind_front(&OlxLxmlWriterC::WriteTagPoint, &oWriter));
    if (Wants(DK_Setups))
        ExportTpsSurveys();
    if (Wants(DK_Survey))
        ExportGnssSurveys();
    if (Wants(DK_Lines))
        ForEach(SelectLines(), std::bind_front(&OlxLxmlWriterC::WriteTagPlanFeatureOrParcel, &oWriter));
    if (Wants(DK_Areas))
        ForEach(SelectAreas(), std::bind_front(&OlxLxmlWriterC::WriteTagPlanFeatureOrParcel, &oWriter));
    if (Wants(DK_FreeCodes))
        ExportFreeCodes();
    ExportRoadLayers();
    Close();
}

void OlxLxmlConverterC::ExportTpsSurveys()
{
    const OlxSurveyWriterC oWriter(m_oRun);
    // One survey for each calibration, with the setups that belong to it.
    for (const ODM::CalibrationRefC& oCalibration : m_oRun.GetJob().SelectAll<ODM::CalibrationRefC>()) {
        Tag("Survey").Text("name", NameNextSurvey()).Open();
        oWriter.WriteTagTPSCorrection(oCalibration);
        for (const SetupC& oSetup : ReadSetups(m_oRun, oCalibration))
            oWriter.WriteTagInstrumentSetup(oSetup);
        Close();
    }
}

void OlxLxmlConverterC::ExportGnssSurveys()
{
    // The reference stations have a survey in the LandXML only. Passing over its name keeps the others alike in both.
    if (!m_oRun.GetJob().SelectAll<ODM::ReferenceStationRefC>().IsEmpty())
        NameNextSurvey();

    const OlxSurveyWriterC oWriter(m_oRun);
    // If two total station surveys were named and there are reference stations, the third name is
    // passed over and the first receiver takes the fourth.
    for (const ODM::InstrumentRefC& oReceiver : SelectGnssInstruments(m_oRun.GetJob())) {
        Tag("Survey").Text("name", NameNextSurvey()).Open();
        ForEachGnssObservation(m_oRun, oReceiver, std::bind_front(&OlxSurveyWriterC::WriteTagGPSPointSetup, &oWriter));
        Close();
    }
}

void OlxLxmlConverterC::ExportFreeCodes() const
{
    const ODM::SelectionC<ODM::FreeCodeRefC> oFreeCodes = ODM::SelectFreeCodes(m_oRun.GetJob());
    if (oFreeCodes.IsEmpty())
        return;
    Tag("FreeCodes").Open();
    for (const ODM::FreeCodeRefC& oFreeCode : oFreeCodes) {
        m_oRun.CheckContinue();
        // No feature is passed along, which makes WriteTagFeatureCode write a FreeCode element.
        for (const ODM::DbCodeInstanceC& oInstance : GetStampedCodes(oFreeCode.Get()))
            OlxLxmlWriterC(m_oRun).WriteTagFeatureCode(oInstance);
    }
    Close();
}

void OlxLxmlConverterC::ExportRoadLayers() const
{
    if (m_oRun.GetLayers().IsEmpty())
        return;
    const OlxRoadWriterC oWriter(m_oRun);
    Tag("Alignments").Text("name", "").Open();
    ForEach(SelectAlignments(),
            [&](const KSN::StringlinePtrC& spLine) { oWriter.WriteTagAlignment(*spLine, IsTunnel()); });
    // A tunnel has its alignments written like a road, but no string line layers.
    if (!IsTunnel())
        oWriter.WriteTagStringLineLayers();
    Close();
}

} // namespace EXP
