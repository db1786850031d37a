#pragma once

#include "UTL_String.hpp"

#include <memory>

namespace ODM {
class DbDatabaseC;
}

namespace LandXmlToKbz {

/// The text of the failure when cross sections name vertices that they do not have.
constexpr const char* SECTION_CONFLICTS = "There are unresolved cross section conflicts.";

/// Adds the content of a LandXML file to a job. Docs/landxml-to-job.md says what becomes of each element.
///
///     const auto poConverter = LandXmlToKbz::CreateConverter();
///     poConverter->SetInputFile(strPath);
///     poConverter->SetTargetJob(oJob);
///     poConverter->RunConversion();
class ConverterI {
public:
    enum KindE { CK_Road = 0, CK_Tunnel = 1, CK_Rail = 2, CK_PointsAndLines = 3, CK_Terrain = 4 };

    /// The numbers mean different things in each kind of conversion.
    enum EventE {
        EV_RoadRead = 1,
        EV_RoadStored = 4,
        EV_CrossSection = 2, ///< of a road
        EV_RailRead = 3,
        EV_RailStored = 4,
        EV_TunnelRead = 3,
        EV_TunnelStored = 0,
        EV_PointRead = 1,
        EV_PointStored = 2,
        EV_LineRead = 3,
        EV_LineStored = 4,
        EV_AreaRead = 5,
        EV_AreaStored = 6,
        EV_TerrainStored = 0,
    };

    /// The value of an event whose item is finished.
    static constexpr int FINISHED = 100;

    class ProgressI {
    public:
        virtual ~ProgressI() = default;
        virtual void Start(KindE eKind) = 0;
        /// May call the converter's Stop. A write transaction is open meanwhile.
        virtual void Step(EventE eEvent, int nValue) = 0;
    };

    virtual ~ConverterI() = default;

    virtual void SetInputFile(const StringC& strPath) = 0;
    /// The job keeps its own kind and all that it holds.
    virtual void SetTargetJob(const ODM::DbDatabaseC& oJob) = 0;
    /// The progress may be null. Without this call the kind is that of the job.
    virtual void SetProgress(ProgressI* poProgress, KindE eKind) = 0;
    /// By how many metres the file's values may contradict each other, in plan and along the profile; 0.01 at first.
    /// What rounding to millimetres can cause is always accepted.
    virtual void SetTolerances(double dPlan, double dProfile) = 0;

    /// Reads the file, and throws as RunConversion does. A road or rail conversion sends twice as many events as this;
    /// of points, lines and areas it counts those read.
    virtual int GetStepCount() = 0;

    /// True when the job is written, false when stopped. A failure throws std::runtime_error (ODM::DbErrorC is one),
    /// as does a file that holds nothing of the kind asked for. Unless it gives true, the job is as it was.
    /// It always writes the log, which names whatever was left out.
    virtual bool RunConversion() = 0;
    virtual void Stop() = 0;

    /// How many things the log names as left out or doubtful.
    virtual int GetWarningCount() const = 0;
    /// The log goes on after what the conversions before this one wrote to it, where it would start anew: for a run of
    /// several conversions of one file, whose summary offers one log.
    virtual void ContinueLog() = 0;
};

std::unique_ptr<ConverterI> CreateConverter();

/// "LandXml2Kbz.log" in the folder for temporary files of the default device.
StringC GetLogPath();

} // namespace LandXmlToKbz
