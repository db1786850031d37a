/*
 * Commands that arrange the world around the application: the simulated site and sensor, jobs and
 * their contents, settings, files, time and faults. ScriptRunnerC::Execute finds a command in the
 * table near the end and calls its function with the remaining words. Most functions take their
 * words at once, and then pass a lambda with copies of the values to ScriptRunnerC::Call, which
 * runs it when the application handles the input; an error thrown there reaches the script at its
 * next step. File commands, `space` and `fault write` act immediately instead. Saved jobs and site
 * states are nested, and LeaveAsFound puts back what is still saved when the script quits.
 */
#include "HOST_Commands.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "CPI_SerialDevice.hpp"
#include "GMP_Line.hpp"
#include "GMP_Polycurve.hpp"
#include "GUI_Config.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "LandXmlToKbz_Converter.hpp"
#include "Map/QAF_JobLayers.hpp"
#include "ODM_Code.hpp"
#include "ODM_Transaction.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_SimulatedSite.hpp"
#include "SDI_SystemState.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"

#include <cstdlib>
#include <iostream>

namespace HOST {
namespace {

using SDI::SimulatedSiteC;

// Caps `wait`, so that the milliseconds stay far inside the integer range: 5e6 seconds become 1e6,
// or 1e9 ms.
constexpr double LONGEST_WAIT_S = 1e6;

SimulatedSiteC::PointC TakePoint(WordsC& oWords)
{
    // Braces evaluate from left to right, so the words are taken as east, north, height; the
    // arguments of a function call would have no fixed order.
    return {oWords.TakeNumber(), oWords.TakeNumber(), oWords.TakeNumber()};
}

double TakeAngle(WordsC& oWords)
{
    // Scripts give angles in gon: 100 becomes a quarter turn, pi/2.
    return UTL::GonToRadians(oWords.TakeNumber());
}

/// Changes the site from the loop, where the screens that watch it may react.
void ChangeSite(ScriptRunnerC& oRunner, std::function<void(SimulatedSiteC&)> fnChange)
{
    oRunner.Call([fnChange = std::move(fnChange)] { fnChange(SimulatedSiteC::Instance()); });
}

void Station(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const SimulatedSiteC::PointC oPoint = TakePoint(oWords);
    // The instrument height may be left out: `station 10 20 5` passes UNDEFINED for it.
    const double dHeight = oWords.IsEmpty() ? UNDEFINED : oWords.TakeNumber();
    ChangeSite(oRunner,
               [=](SimulatedSiteC& oSite) { oSite.SetStation(oPoint.dEast, oPoint.dNorth, oPoint.dHeight, dHeight); });
}

void Pole(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // The capture takes the words now, while the line is being read, and not later when the site
    // changes.
    ChangeSite(oRunner, [oTip = TakePoint(oWords)](SimulatedSiteC& oSite) {
        oSite.SetPole(oTip.dEast, oTip.dNorth, oTip.dHeight);
    });
}

void Reading(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // The braces keep the order of the words here too. Only the two angles are converted; the
    // slope distance goes on as it was written.
    const SimulatedSiteC::ReadingC oReading{TakeAngle(oWords), TakeAngle(oWords), oWords.TakeNumber()};
    ChangeSite(oRunner,
               [=](SimulatedSiteC& oSite) { oSite.SetReading(oReading.dHz, oReading.dV, oReading.dSlopeDist); });
}

void Aim(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // Tried before any number is taken, as the form with a prism has words of its own.
    if (oWords.Accept("at"))
        return AimAtPrism(oRunner, oWords);
    const SimulatedSiteC::ReadingC oReading{TakeAngle(oWords), TakeAngle(oWords)};
    ChangeSite(oRunner, [=](SimulatedSiteC& oSite) { oSite.PointTelescope(oReading.dHz, oReading.dV); });
}

void Surface(ScriptRunnerC& oRunner, WordsC& oWords)
{
    if (oWords.Accept("none"))
        return ChangeSite(oRunner, &SimulatedSiteC::ClearSurfaces);
    // Only peeked at, so that AddShapedSurface still finds the keyword that tells it which shape
    // to read.
    if (oWords.PeekKeyword() == "patch" || oWords.PeekKeyword() == "tube" || oWords.PeekKeyword() == "sphere")
        return AddShapedSurface(oRunner, oWords);
    // A plain surface is six numbers: a point on it, then its normal.
    const SimulatedSiteC::PointC oPoint = TakePoint(oWords);
    const SimulatedSiteC::PointC oNormal = TakePoint(oWords);
    ChangeSite(oRunner, [=](SimulatedSiteC& oSite) { oSite.AddSurface(oPoint, oNormal); });
}

void Fault(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // Failing writes are a matter of the database and not of the site, so they are set at once,
    // without a Call. `fault write` fails 1 write, and `fault write 2 after 3` passes 2 and 3;
    // "after" needs a count before it.
    if (oWords.Accept("write")) {
        const int nCount = oWords.IsEmpty() ? 1 : oWords.TakeInteger();
        return ODM::FailWrites(nCount, oWords.Accept("after") ? oWords.TakeInteger() : 0);
    }
    if (oWords.PeekKeyword() == "no-prism") {
        oWords.Take();
        // With a count, only that many distances fail; a negative count is taken as 0. Without
        // one, the fault stays until another is set.
        if (!oWords.IsEmpty())
            return ChangeSite(oRunner, [nCount = std::max(0, oWords.TakeInteger())](SimulatedSiteC& oSite) {
                // A lasting fault is cleared first, or it would go on after the counted failures.
                oSite.SetFault(SimulatedSiteC::FT_None);
                oSite.FailDistances(nCount);
            });
        return ChangeSite(oRunner, [](SimulatedSiteC& oSite) { oSite.SetFault(SimulatedSiteC::FT_NoPrism); });
    }
    ChangeSite(oRunner, [strName = oWords.Take()](SimulatedSiteC& oSite) {
        // The site knows the names of its faults, so a wrong one is noticed only here, and
        // reported through Refuse.
        if (!oSite.SetFault(strName.Utf8()))
            throw ScriptErrorC(UTL::Format("there is no fault \"%s\"", strName));
        // `fault none` ends the failing writes as well, which the site knows nothing of.
        if (oSite.GetFault() == SimulatedSiteC::FT_None)
            ODM::FailWrites(0);
    });
}

void Sensor(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // FindName gives the position in the list, so "tps" is 0 and "gnss" is 1; the order of the
    // names matters.
    const SDI::MeasSysT eSensor = FindName({"tps", "gnss"}, oWords.Take(), "sensor") == 0 ? SDI::MS_Tps : SDI::MS_Gnss;
    oRunner.Call([eSensor] {
        if (!SDI::SystemStateC::Instance().SetActiveMeasSys(eSensor))
            throw ScriptErrorC("the application has locked the sensor");
    });
}

void Point(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const bool bDataJob = oWords.Accept("data");
    ODM::DbPointC oPoint{.strName = oWords.Take(), .eSource = ODM::PS_Keyed};
    // The braces take east and north before the test for a third word, so `point P1 10 20` gets an
    // UNDEFINED height.
    const GMP::Point3DC oPlace{oWords.TakeNumber(), oWords.TakeNumber(),
                               oWords.IsEmpty() ? UNDEFINED : oWords.TakeNumber()};
    oPoint.oPosition = SDI::FromGeoPoint(oPlace);
    // The job is looked up when the lambda runs, so the point goes to the job that is current by
    // then.
    oRunner.Call([oPoint, bDataJob] { (bDataJob ? QAF::GetDataJob() : QAF::GetMeasJob()).Add(oPoint); });
}

/// Adds a code to the measurement job's list, of the kind given: point, line or free.
void Code(ScriptRunnerC& oRunner, WordsC& oWords)
{
    ODM::DbCodeC oCode{.strName = oWords.Take()};
    if (oCode.strName.IsEmpty())
        throw ScriptErrorC("a code needs a name");
    // The kind is optional. "point" is taken and changes nothing, as it is the kind a code has by
    // default; any other word is left to be the description, so `code TREE Oak` is a point code
    // described as "Oak".
    if (oWords.Accept("line"))
        oCode.eType = ODM::DbCodeC::CT_LineOrArea;
    else if (oWords.Accept("free"))
        oCode.eType = ODM::DbCodeC::CT_Free;
    else
        oWords.Accept("point");
    if (!oWords.IsEmpty())
        oCode.strDescription = oWords.Take();
    oRunner.Call([oCode] { QAF::GetMeasJob().Add(oCode); });
}

/// One point or more, to the end of the line.
std::vector<GMP::Point3DC> TakeVertices(WordsC& oWords)
{
    std::vector<GMP::Point3DC> aoVertices;
    // The test comes last, so at least one point is asked for, and the list returned is never
    // empty.
    do {
        const SimulatedSiteC::PointC oVertex = TakePoint(oWords);
        aoVertices.emplace_back(oVertex.dEast, oVertex.dNorth, oVertex.dHeight);
    } while (!oWords.IsEmpty());
    return aoVertices;
}

void Cad(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    const std::vector<GMP::Point3DC> aoVertices = TakeVertices(oWords);
    oRunner.Call([=] { QAF::AddCadEntity(QAF::GetDataJob(), strName, aoVertices); });
}

/// A plain area of the data job through three or more vertices, closed by a straight back to the first.
void Area(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    const std::vector<GMP::Point3DC> aoVertices = TakeVertices(oWords);
    // Checked before the Call, so the error belongs to this line and nothing has been added to the
    // job.
    if (aoVertices.size() < 3)
        throw ScriptErrorC("an area needs three vertices at least");
    oRunner.Call([=] {
        const auto spArea = GMP::MakeCounted<GMP::Area2DC>();
        // The remainder closes the ring: with 4 vertices the segments are 0-1, 1-2, 2-3 and, as 4
        // % 4 is 0, 3-0.
        for (std::size_t nVertex = 1; nVertex <= aoVertices.size(); ++nVertex)
            spArea->AddSegment(GMP::LineC(aoVertices[nVertex - 1], aoVertices[nVertex % aoVertices.size()]));
        ODM::DbFeatureC oArea;
        oArea.strName = strName;
        oArea.spGeometry = spArea;
        QAF::GetDataJob().Add(oArea);
    });
}

/// The distance corrections that the total station reports: projection, height reduction and individual, in ppm.
void Ppm(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // One statement for each number, which fixes the order in which the words are taken.
    const double dProjection = oWords.TakeNumber();
    const double dHeight = oWords.TakeNumber();
    const double dIndividual = oWords.TakeNumber();
    oRunner.Call([=] {
        // Starts from the sensor's present values, so that the corrections not named here keep
        // theirs.
        SDI::CorrectionDataC oCorrection = TPI::Sensor()->GetCorrection();
        oCorrection.dProjectionPpm = dProjection;
        oCorrection.dHeightReductionPpm = dHeight;
        oCorrection.dIndividualPpm = dIndividual;
        if (!TPI::Sensor()->SetCorrection(oCorrection))
            throw ScriptErrorC("the total station refuses these corrections");
    });
}

void Decimals(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // Out of range is pulled in, not refused: 9 gives 6 and -1 gives 0. Distances and angles share
    // the one count.
    oRunner.Call([nDecimals = std::clamp(oWords.TakeInteger(), 0, 6)] {
        GUI::DisplaySettingsC oSettings = GUI::ConfigC::Get();
        oSettings.nDistanceDecimals = oSettings.nAngleDecimals = nDecimals;
        GUI::ConfigC::Set(oSettings);
    });
}

/// Waits in steps, for as long as the check holds.
void WaitWhile(ScriptRunnerC& oRunner, const WordsC& oCondition, std::int64_t lLeftMs)
{
    constexpr std::int64_t STEP_MS = 100;
    try {
        // Check uses up the words it reads, so each round works on a copy and the condition stays
        // whole for the next.
        WordsC oCheck = oCondition;
        Check(oRunner, oCheck);
    } catch (const MismatchC&) {
        return;
    } catch (const CoveredC&) {
        return;
    }
    // Running out of time is no error either, so a script that must know how the wait ended has to
    // check again. A limit of 250 ms checks at 0, 100, 200 and 250.
    if (lLeftMs <= 0)
        return;
    const std::int64_t lStep = std::min(lLeftMs, STEP_MS);
    oRunner.Wait(lStep, CPI::SerialDeviceC::IsAnyBound());
    // The next round is a step for RunNext rather than a loop here, because the application must
    // go on working between two checks for the condition to change.
    oRunner.Then([&oRunner, oCondition, lLeftMs, lStep] { WaitWhile(oRunner, oCondition, lLeftMs - lStep); });
}

void Wait(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // Rounded to whole milliseconds: 0.25 becomes 250. Negative times count as 0.
    const std::int64_t lMilliseconds = std::llround(std::clamp(oWords.TakeNumber(), 0.0, LONGEST_WAIT_S) * 1000);
    // Hands the rest of the line to the condition and leaves the words empty, so that Finish in
    // Execute finds none left over.
    if (oWords.Accept("while"))
        return WaitWhile(oRunner, std::exchange(oWords, {}), lMilliseconds);
    // A peer on a serial device lives in real time, and is given it, unless the script plays it and needs none.
    const bool bFast = oWords.Accept("fast");
    oRunner.Wait(lMilliseconds, !bFast && CPI::SerialDeviceC::IsAnyBound());
}

/// The path of a file to be written, with its folder made.
StringC TakeTarget(WordsC& oWords)
{
    const StringC strTarget = ToDataPath(oWords.Take());
    CPI::CreateFolder(CPI::GetFolder(strTarget));
    return strTarget;
}

StringC TakeSource(ScriptRunnerC& oRunner, WordsC& oWords)
{
    return FindScriptFile(oRunner, oWords.Take());
}

void Copy(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // The source comes first, so a missing file stops the command before a folder is made for the
    // target.
    const StringC strSource = TakeSource(oRunner, oWords);
    if (const StringC strTarget = TakeTarget(oWords); !CPI::CopyFile(strSource, strTarget))
        throw ScriptErrorC(UTL::Format("cannot copy %s to %s", strSource, strTarget));
}

void Design(ScriptRunnerC& oRunner, WordsC& oWords)
{
    using JobC = ODM::DbJobC;
    const StringC strSource = TakeSource(oRunner, oWords);
    const StringC strJob = oWords.Take();
    const StringC strDevice = CPI::GetFolder(strJob);
    // The job may be given with a device in front, as DEVICE/JOB; a bare name goes to local
    // memory.
    const CPI::DeviceT eDevice = strDevice.IsEmpty() ? CPI::MD_Local : CPI::Sensor()->GetDeviceOf(ToDataPath(strJob));
    JobC oJob;
    oJob.strName = CPI::GetFileName(strJob);
    // The first keyword that fits decides; without one the design becomes a road job.
    oJob.eSubKind = oWords.Accept("terrain")  ? JobC::JSK_Terrain
                    : oWords.Accept("data")   ? JobC::JSK_Survey
                    : oWords.Accept("tunnel") ? JobC::JSK_Corvane_Tunnel
                    : oWords.Accept("rail")   ? JobC::JSK_Corvane_Rail
                                              : JobC::JSK_Corvane_Road;
    oRunner.Call([=] {
        // The order matters: the converter needs an existing job to write to, and the job is made
        // current only after the conversion has returned.
        const ODM::DbDatabaseInfoC oInfo = QAF::CreateJob(eDevice, oJob);
        const auto poConverter = LandXmlToKbz::CreateConverter();
        poConverter->SetInputFile(strSource);
        poConverter->SetTargetJob(ODM::DbDatabaseC(oInfo));
        poConverter->RunConversion();
        QAF::AppSystemInfoC::Instance()->SetDatabase(oInfo, QAF::AppSystemInfoC::GetJobMode(oJob.eSubKind));
    });
}

/// The current jobs of each kind and the chosen terrain, as `jobs save` found them.
struct CurrentJobsC {
    // Indexed by JobModeT; an empty entry means that there was no current job of that kind.
    std::array<ODM::DbDatabaseInfoC, QAF::AppSystemInfoC::JM_Count> aoJobs;
    StringC strDtmName;
};

// The stack behind `jobs save` and `jobs restore`. It outlives the commands, so that LeaveAsFound
// can reach what a script did not restore.
std::vector<CurrentJobsC>& GetSavedJobs()
{
    static std::vector<CurrentJobsC> s_aoSaved;
    return s_aoSaved;
}

void MakeCurrent(const CurrentJobsC& oJobs)
{
    using InfoC = QAF::AppSystemInfoC;
    for (int nMode = 0; nMode < InfoC::JM_Count; ++nMode) {
        const auto eMode = static_cast<InfoC::JobModeT>(nMode);
        const ODM::DbDatabaseInfoC& oSaved = oJobs.aoJobs[nMode];
        // A job that is still current is left alone instead of being set again.
        if (oSaved.IsSameJob(InfoC::Instance()->GetJobInfo(eMode)))
            continue;
        // Nothing was current at the time of saving, so the job opened since is released.
        if (oSaved.IsEmpty())
            InfoC::Instance()->ReleaseJob(eMode);
        else
            InfoC::Instance()->SetDatabase(oSaved, eMode);
    }
    // Set after the jobs, so that the saved name stands whatever changing them did to it.
    InfoC::Instance()->SetDtmName(oJobs.strDtmName);
}

/// A script that changes the current jobs can put them back as it found them: `jobs save` at its start and
/// `jobs restore` at its end, nested as scripts include each other.
void Jobs(ScriptRunnerC& oRunner, WordsC& oWords)
{
    using InfoC = QAF::AppSystemInfoC;
    // Indexed by JobModeT, so the order must follow that enumeration.
    static constexpr const char* NAMES[InfoC::JM_Count] = {"Measurement job", "Data job", "DTM job",
                                                           "Road job",        "Rail job", "Tunnel job"};
    if (oWords.Accept("save")) {
        oRunner.Call([] {
            CurrentJobsC oJobs;
            for (int nMode = 0; nMode < InfoC::JM_Count; ++nMode)
                oJobs.aoJobs[nMode] = InfoC::Instance()->GetJobInfo(static_cast<InfoC::JobModeT>(nMode));
            oJobs.strDtmName = InfoC::Instance()->GetDtmName();
            GetSavedJobs().push_back(oJobs);
        });
    } else if (oWords.Accept("restore")) {
        // Can be tested right away, as an earlier `jobs save` has been handled by the time this
        // line runs.
        if (GetSavedJobs().empty())
            throw ScriptErrorC("\"jobs save\" must come first");
        oRunner.Call([] {
            // Copied and popped before use: a reference would dangle after the pop, and if
            // MakeCurrent throws, this level is already gone and is not restored twice.
            const CurrentJobsC oJobs = GetSavedJobs().back();
            GetSavedJobs().pop_back();
            MakeCurrent(oJobs);
        });
    } else if (oWords.Accept("print")) {
        oRunner.Call([] {
            for (int nMode = 0; nMode < InfoC::JM_Count; ++nMode) {
                const StringC strName = InfoC::Instance()->GetJobInfo(static_cast<InfoC::JobModeT>(nMode)).strName;
                std::cout << NAMES[nMode] << ": " << (strName.IsEmpty() ? StringC("----") : strName) << "\n";
            }
            std::cout << "Terrain: " << InfoC::Instance()->GetDtmName() << std::endl;
        });
    } else {
        throw ScriptErrorC("\"jobs\" takes save, restore or print");
    }
}

/// A sample that moves the station, the pole, the prisms or the surfaces leaves them to the next run as it found them:
/// `site save` at its start and `site restore` at its end, nested like `jobs save`; what it did stays on show until
/// the program ends. `site print` writes all that `site save` keeps, as the site is now.
void Site(ScriptRunnerC& oRunner, WordsC& oWords)
{
    if (oWords.Accept("save"))
        return oRunner.Call([] { SimulatedSiteC::Instance().PushState(); });
    if (oWords.Accept("restore"))
        return oRunner.Call([] {
            // The site keeps its own stack, so a missing `site save` shows only when the lambda
            // runs, unlike with `jobs restore`.
            if (!SimulatedSiteC::Instance().PopStateForNextRun())
                throw ScriptErrorC("\"site save\" must come first");
        });
    if (!oWords.Accept("print"))
        throw ScriptErrorC("\"site\" takes save, restore or print");
    oRunner.Call([] {
        for (const StringC& strLine : SimulatedSiteC::Instance().DescribeKept())
            std::cout << strLine << "\n";
        std::cout.flush();
    });
}

/// `settings forget 14003`: the application starts again from its defaults, as on a new data directory.
/// A whole number as a whole number, any other number (nan and inf too) as a double, and the rest as text.
void WriteSettingsValue(CPI::ConfigSetArchiveC& oEntry, const StringC& strValue)
{
    const std::string strText = strValue.Utf8();
    // Digits with at most one minus, in front: "-12" is whole, while "-" and "1-2" are not.
    const bool bWhole = !strText.empty() && strText.find_first_not_of("-0123456789") == std::string::npos &&
                        strText.find('-', 1) == std::string::npos && strText != "-";
    char* szEnd = nullptr;
    // A number only if strtod reads to the very end: "1.5" is written as a double, but "1-2" stops
    // after the 1 and stays text.
    const double dValue = std::strtod(strText.c_str(), &szEnd);
    if (bWhole)
        oEntry.Write(static_cast<std::int64_t>(std::stoll(strText)));
    else if (!strText.empty() && szEnd == strText.c_str() + strText.size())
        oEntry.WriteDouble(dValue);
    else
        oEntry.WriteString(strValue);
}

void PutSettings(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const int nApplication = oWords.TakeInteger();
    const int nSet = oWords.TakeInteger();
    const int nVersion = oWords.TakeInteger();
    // The values are written in the order given, each with a type chosen from its own text, so 1
    // and 1.0 are stored differently.
    const std::vector<StringC> aValues = oWords.TakeAll();
    oRunner.Call([=] {
        CPI::ConfigSetArchiveC oEntry(nApplication, nSet, static_cast<std::uint32_t>(nVersion));
        for (const StringC& strValue : aValues)
            WriteSettingsValue(oEntry, strValue);
        if (!oEntry.Store())
            throw ScriptErrorC(UTL::Format("cannot store the settings of %d", nApplication));
    });
}

void Settings(ScriptRunnerC& oRunner, WordsC& oWords)
{
    if (oWords.Accept("put"))
        return PutSettings(oRunner, oWords);
    if (!oWords.Accept("forget"))
        throw ScriptErrorC("\"settings\" takes forget APPLICATION... or put APPLICATION SET VERSION VALUE...");
    // All numbers are read before anything is forgotten, so a bad word leaves every application's
    // settings in place.
    std::vector<int> anApplications;
    while (!oWords.IsEmpty())
        anApplications.push_back(oWords.TakeInteger());
    oRunner.Call([anApplications] {
        // Stops at the first failure; the applications before it stay forgotten.
        for (const int nApplication : anApplications)
            if (!CPI::ConfigSetArchiveC::Forget(nApplication))
                throw ScriptErrorC(UTL::Format("cannot forget the settings of %d", nApplication));
    });
}

void Write(ScriptRunnerC&, WordsC& oWords)
{
    const StringC strTarget = TakeTarget(oWords);
    StringC strContent;
    // Each word becomes a line with its own line end: a and b give "a\nb\n", and no words give an
    // empty file.
    for (const StringC& strLine : oWords.TakeAll())
        strContent += strLine + "\n";
    if (!CPI::WriteFile(strTarget, strContent.Utf8()))
        throw ScriptErrorC(UTL::Format("cannot write %s", strTarget));
}

void Folder(ScriptRunnerC&, WordsC& oWords)
{
    if (const StringC strPath = ToDataPath(oWords.Take()); !CPI::CreateFolder(strPath))
        throw ScriptErrorC(UTL::Format("cannot make %s", strPath));
}

void Remove(ScriptRunnerC&, WordsC& oWords)
{
    const StringC strPath = ToDataPath(oWords.Take());
    // What exists at the path decides the call; a path where nothing exists goes to RemoveFile.
    if (!(CPI::FolderExists(strPath) ? CPI::RemoveFolder(strPath) : CPI::RemoveFile(strPath)))
        throw ScriptErrorC(UTL::Format("cannot remove %s", strPath));
}

void Space(ScriptRunnerC&, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    const CPI::DeviceT eDevice = CPI::Sensor()->GetDeviceOf(ToDataPath(strName));
    if (eDevice == CPI::MD_None)
        throw ScriptErrorC(UTL::Format("there is no device \"%s\"", strName));
    // "real" passes no value, which ends the simulation, whereas 0 is a full device; negative
    // numbers count as 0.
    CPI::Sensor()->SimulateFreeBytes(eDevice, oWords.Accept("real")
                                                  ? std::nullopt
                                                  : std::optional<std::uint64_t>(std::max(0, oWords.TakeInteger())));
}

// Each row holds the name, the usage text and the function. Execute compares names exactly and
// takes the first match over all tables, so a name used in an earlier table would hide the one
// here.
constexpr CommandC COMMANDS[] = {
    {"station", "E N H [HI]", Station},
    {"pole", "E N H", Pole},
    {"reading", "HZ V SD", Reading},
    {"aim", "HZ V | at PRISM [DHZ DV]", Aim},
    {"surface",
     "E N H NORMAL_E NORMAL_N NORMAL_H | patch \"E N H;E N H;E N H;...\" | tube \"E N H;E N H;...\" RADIUS | "
     "tube \"E N H;...\" \"RIGHT UP [RADIUS];...\" | sphere E N H RADIUS | none",
     Surface},
    {"fault",
     "none|no-prism [COUNT]|no-distance|no-fix|conversion|no-height|motor|slow|no-reflectorless|no-tracking | write "
     "[COUNT [after GOOD]]",
     Fault},
    {"sensor", "tps|gnss", Sensor},
    {"point", "[data] NAME E N [H]", Point},
    {"code", "NAME [point|line|free] [DESCRIPTION]", Code},
    {"cad", "NAME E N H [E N H]...", Cad},
    {"area", "NAME E N H E N H E N H [E N H]...", Area},
    {"ppm", "PROJECTION HEIGHT INDIVIDUAL", Ppm},
    {"decimals", "COUNT", Decimals},
    {"wait", "SECONDS [fast | while CHECK]", Wait},
    {"copy", "FILE PATH", Copy},
    {"design", "FILE [DEVICE/]JOB [terrain|data|tunnel|rail]", Design},
    {"jobs", "save|restore|print", Jobs},
    {"site", "save|restore|print", Site},
    {"settings", "forget APPLICATION... | put APPLICATION SET VERSION VALUE...", Settings},
    {"write", "PATH [LINE]...", Write},
    {"folder", "PATH", Folder},
    {"remove", "PATH", Remove},
    {"space", "DEVICE BYTES|real", Space},
    {"serial", "DEVICE PATH|none", Serial},
    {"peer", "open DEVICE | send HEX | expect HEX [SECONDS] | find HEX [SECONDS] | silent [SECONDS] | clear | close",
     Peer},
};

} // namespace

std::span<const CommandC> GetSiteCommands()
{
    return COMMANDS;
}

void LeaveAsFound()
{
    // A script may end between save and restore. The first entry is the oldest, from before any
    // nested change, so it alone is put back. This is done directly and not by a Call, since a
    // quitting runner hands out no more inputs.
    if (!GetSavedJobs().empty()) {
        const CurrentJobsC oJobs = GetSavedJobs().front();
        // Emptied before the jobs are changed, so that a second Quit, as after a failure in
        // Finish, does not restore them again.
        GetSavedJobs().clear();
        MakeCurrent(oJobs);
    }
    SimulatedSiteC::Instance().PopAllStatesForNextRun();
}

StringC FindScriptFile(ScriptRunnerC& oRunner, const StringC& strName)
{
    // The name as given wins; only if no such file exists is it looked for beside the script being
    // read.
    const StringC strSource =
        CPI::FileExists(strName) ? strName : CPI::JoinPath(oRunner.GetReader().GetFolder(), strName);
    if (!CPI::FileExists(strSource))
        throw ScriptErrorC(UTL::Format("there is no file %s", strName));
    return strSource;
}

StringC ToDataPath(const StringC& strRelative)
{
    const std::vector<StringC> aNames = strRelative.Split('/');
    // Every part between the slashes must be a valid file name by itself, and one bad part refuses
    // the whole path. The commands that write, make or remove files rely on this to stay inside
    // the data directory.
    if (aNames.empty() || !std::ranges::all_of(aNames, CPI::IsValidFileName))
        throw ScriptErrorC(
            UTL::Format("\"%s\" is not a path inside the data directory, such as Local/Data/design.xml", strRelative));
    return CPI::JoinPath(CPI::Sensor()->GetDataDirectory(), strRelative);
}

} // namespace HOST
