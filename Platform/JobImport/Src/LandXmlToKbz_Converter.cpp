/*
 * Turns one LandXML file into the content of a job in two stages: the file is read into a design
 * held in memory, and WriteJob then stores that design. The setters drop the held design when a
 * setting differs. GetStepCount and RunConversion both fetch it through GetDesign, so whichever
 * comes first pays for the reading and the other reuses it. File and job must be set before
 * either. Log text gathers in memory and reaches the log file when a run ends or an exception
 * passes through.
 */
#include "LandXmlToKbz_Converter.hpp"

#include "CPI_File.hpp"
#include "GMP_Polycurve.hpp"
#include "LandXmlToKbz_JobWriter.hpp"

namespace LandXmlToKbz {
namespace {

constexpr double DEFAULT_TOLERANCE = 0.01;
/// What coordinates rounded to millimetres can miss by.
constexpr double LEAST_TOLERANCE = GMP::JOIN_TOLERANCE;

ConverterI::KindE GetKindOf(const ODM::DbDatabaseC& oJob)
{
    switch (oJob.GetJob().eSubKind) {
    case ODM::DbJobC::JSK_Corvane_Road: return ConverterI::CK_Road;
    case ODM::DbJobC::JSK_Corvane_Rail: return ConverterI::CK_Rail;
    case ODM::DbJobC::JSK_Corvane_Tunnel: return ConverterI::CK_Tunnel;
    case ODM::DbJobC::JSK_Terrain: return ConverterI::CK_Terrain;
    default: return ConverterI::CK_PointsAndLines;
    }
}

class ConverterC : public ConverterI {
public:
    void SetInputFile(const StringC& strPath) override { Change(m_strPath, strPath); }
    void SetTargetJob(const ODM::DbDatabaseC& oJob) override { Change(m_oJob, oJob); }

    void SetProgress(ProgressI* poProgress, KindE eKind) override
    {
        // The pointer is not owned and must stay good through the conversion. It bypasses Change
        // because the design does not depend on it.
        m_poProgress = poProgress;
        Change(m_oeKind, std::optional(eKind));
    }

    void SetTolerances(double dPlan, double dProfile) override
    {
        // Raising the value comes before the comparison in Change, so two requests that both lie
        // under the least tolerance count as the same setting and keep the design.
        Change(m_dPlanTolerance, std::max(LEAST_TOLERANCE, dPlan));
        Change(m_dProfileTolerance, std::max(LEAST_TOLERANCE, dProfile));
    }

    int GetStepCount() override
    {
        // The written return type keeps this a reference; a deduced one would copy the whole
        // design.
        const DesignC& oDesign = WithLog([&]() -> const DesignC& { return GetDesign(); });
        int nAlignments = 0;
        int nSections = 0;
        for (const DesignLineC& oLine : oDesign.aoStringlines) {
            nAlignments += oLine.bIsAlignment;
            nSections += oLine.nCrossSections;
        }
        const std::size_t ulOthers =
            oDesign.ulPoints + oDesign.aoLines.size() + oDesign.aoAreas.size() + oDesign.aoTerrainModels.size();
        // Two sections share a step, rounded up: 2 alignments with 5 sections in all give 2 * 2 +
        // 6 / 2 = 7 for a tunnel and 2 + 3 = 5 otherwise, before the other features are added.
        return nAlignments * (GetKind() == CK_Tunnel ? 2 : 1) + (nSections + 1) / 2 + static_cast<int>(ulOthers);
    }

    bool RunConversion() override
    {
        const bool bWritten = WithLog([&] { return Convert(); });
        m_oLog.Inform(bWritten ? "The job is written." : "Stopped. The job is unchanged.");
        WriteLog();
        return bWritten;
    }

    void Stop() override { m_bStopped = true; }
    int GetWarningCount() const override { return m_oLog.GetWarningCount(); }
    // WriteLog replaces the whole file, so earlier text survives only if it is fetched here before
    // the next write.
    void ContinueLog() override { m_strEarlierLog = CPI::ReadFile(GetLogPath()).value_or(""); }

private:
    /// A design that was read with other settings no longer counts.
    template <class T>
    void Change(T& oSetting, const T& oValue)
    {
        if (!(std::exchange(oSetting, oValue) == oValue))
            m_oDesign.reset();
    }

    KindE GetKind() const { return m_oeKind ? *m_oeKind : GetKindOf(m_oJob); }

    const DesignC& GetDesign()
    {
        if (!m_oDesign) {
            m_oLog = {};
            m_oLog.Inform("File: " + m_strPath);
            // The source must exist before GetContext, which dereferences it. If building throws,
            // m_oDesign stays empty and the next call reads the file again.
            m_oSource.emplace(m_strPath, GetKind(), m_oLog);
            m_oDesign = BuildDesign(GetContext(m_oLog));
            m_oSource->ReleaseElements();
        }
        return *m_oDesign;
    }

    bool Convert()
    {
        m_bStopped = false;
        const DesignC& oDesign = GetDesign();
        m_oLog.Inform("Job: " + m_oJob.GetName());
        m_oLog.Inform(UTL::Format("Stringlines %d, layers %d, points %d, lines %d, areas %d, terrain models %d",
                                  oDesign.aoStringlines.size(), oDesign.aoLayers.size(), oDesign.ulPoints,
                                  oDesign.aoLines.size(), oDesign.aoAreas.size(), oDesign.aoTerrainModels.size()));
        if (m_poProgress)
            m_poProgress->Start(GetKind());
        LogC oRepeated; // what is left out of the points was logged when they were first read
        return WriteJob(oDesign, GetContext(oRepeated), m_oJob, [&](EventE eEvent) {
            // Step may itself lead to Stop, so the flag is tested again afterwards and the writing
            // can end at this same event.
            if (m_poProgress && !m_bStopped)
                m_poProgress->Step(eEvent, FINISHED);
            return !m_bStopped;
        });
    }

    ContextC GetContext(LogC& oLog) const
    {
        return {*m_oSource, oLog, GetKind(), m_dPlanTolerance, m_dProfileTolerance};
    }

    template <class WorkT>
    std::invoke_result_t<WorkT> WithLog(WorkT fnWork)
    {
        try {
            return fnWork();
        } catch (const std::exception& oError) {
            m_oLog.Fail(oError.what());
            WriteLog();
            throw;
        }
    }

    void WriteLog() const { CPI::WriteFile(GetLogPath(), m_strEarlierLog + m_oLog.GetText()); }

    StringC m_strPath;
    ODM::DbDatabaseC m_oJob;
    ProgressI* m_poProgress = nullptr;
    std::optional<KindE> m_oeKind;
    double m_dPlanTolerance = DEFAULT_TOLERANCE;
    double m_dProfileTolerance = DEFAULT_TOLERANCE;
    bool m_bStopped = false;
    LogC m_oLog;
    std::string m_strEarlierLog;
    std::optional<SourceC> m_oSource; ///< of the design
    std::optional<DesignC> m_oDesign;
};

} // namespace

std::unique_ptr<ConverterI> CreateConverter()
{
    return std::make_unique<ConverterC>();
}

StringC GetLogPath()
{
    return CPI::JoinPath(CPI::Sensor()->GetPath(CPI::Sensor()->GetDefaultDevice(), CPI::ftTemporary),
                         "LandXml2Kbz.log");
}

} // namespace LandXmlToKbz
