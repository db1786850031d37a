/*
 * Turns the words of script commands into changes of the simulated site, the instrument and the
 * measuring job. A handler takes and checks its words first, throwing ScriptErrorC on bad ones,
 * and then hands the effect to the runner's Call as a lambda that holds copies of the parsed
 * values. Changes of the site mostly go through ChangeSite, which turns a false result into a
 * script error. Reorder and Distance set a script variable at once instead, and CheckInstrument
 * compares the sensor's state directly. Angles arrive in gon and are passed on in radians.
 */
#include "HOST_Commands.hpp"

#include "CPI_File.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "ODM_Point.hpp"
#include "ODM_Transaction.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_SimulatedSite.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"
#include "UTL_Units.hpp"

#include <cmath>

namespace HOST {
namespace {

using SDI::SimulatedSiteC;
using PointC = SimulatedSiteC::PointC;

// A full circle is 400 gon, so 100 becomes about 1.5708. Each angle a script gives has to pass
// through here once, because the site and the search configuration are handed radians.
double ToRadians(double dGon)
{
    return UTL::GonToRadians(dGon);
}

// Tabs count as spaces and empty pieces are dropped, so columns lined up with several blanks still
// give one word each. Blank text gives an empty vector.
std::vector<StringC> SplitWords(const StringC& strValue)
{
    std::vector<StringC> astrWords;
    for (const StringC& strWord : strValue.Replaced("\t", " ").Split(' '))
        if (!strWord.IsEmpty())
            astrWords.push_back(strWord);
    return astrWords;
}

/// The numbers of one value's words, as many as asked for.
std::vector<double> ParseNumbers(const StringC& strValue, std::size_t nWanted, const char* szWhat)
{
    std::vector<double> adNumbers;
    for (const StringC& strWord : SplitWords(strValue)) {
        const std::optional<double> oNumber = UTL::ParseDouble(strWord.Utf8());
        if (!oNumber)
            throw ScriptErrorC(UTL::Format("\"%s\" in \"%s\" is not a number", strWord, strValue));
        adNumbers.push_back(*oNumber);
    }
    // The count is checked after the words, so "1 x" asked for three numbers is reported for its
    // "x" and not for its length. The message puts no quotes around szWhat, which is why callers
    // bring their own.
    if (adNumbers.size() != nWanted)
        throw ScriptErrorC(UTL::Format("\"%s\" is not %s", strValue, szWhat));
    return adNumbers;
}

PointC ParsePoint(const StringC& strValue)
{
    const std::vector<double> adNumbers = ParseNumbers(strValue, 3, "\"E N H\"");
    return {adNumbers[0], adNumbers[1], adNumbers[2]};
}

/// "E N H;E N H;...": one value, as a script is given it.
std::vector<PointC> ParsePoints(const StringC& strValue)
{
    // Blank pieces are skipped, so a trailing ";" does no harm, and blank text gives an empty
    // vector rather than an error. Callers that need a least number of points must see to it
    // themselves.
    std::vector<PointC> aoPoints;
    for (const StringC& strPoint : strValue.Split(';'))
        if (!strPoint.Trimmed().IsEmpty())
            aoPoints.push_back(ParsePoint(strPoint));
    return aoPoints;
}

// The kind is optional and is recognised as missing by there being no words left, so it can only
// stand at the end of a command. Without it a prism is round.
SimulatedSiteC::PrismKindT TakeKind(WordsC& oWords)
{
    if (oWords.IsEmpty())
        return SimulatedSiteC::PK_Round;
    const StringC strKind = oWords.Take();
    if (const auto oKind = SimulatedSiteC::FindPrismKind(strKind.Utf8()))
        return *oKind;
    throw ScriptErrorC(UTL::Format("there is no kind of prism \"%s\"; they are round, 360 and foil", strKind));
}

/// Runs a change of the site from the loop, and fails the command when it is refused.
void ChangeSite(ScriptRunnerC& oRunner, std::function<bool(SimulatedSiteC&)> fnChange, StringC strRefusal)
{
    // The refusal text is built before it is known whether it will be needed, because the words it
    // comes from belong to the handler. Changes that cannot be refused return true through a comma
    // expression and pass an empty text.
    oRunner.Call([fnChange = std::move(fnChange), strRefusal = std::move(strRefusal)] {
        if (!fnChange(SimulatedSiteC::Instance()))
            throw ScriptErrorC(strRefusal);
    });
}

// The keywords are tried first, and whatever matches none of them is read as coordinates. A new
// form of the command therefore needs its branch above the one that sets the prism.
void Prism(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    const StringC strUnknown = UTL::Format("there is no prism \"%s\"", strName);
    if (oWords.Accept("move")) {
        // Braces guarantee that the three numbers are taken from left to right. Parentheses would
        // leave the order open and could mix up east, north and height.
        const PointC oBy{oWords.TakeNumber(), oWords.TakeNumber(), oWords.TakeNumber()};
        const double dSpeed = oWords.TakeNumber();
        // Written as a negated comparison so that a speed that is not a number is refused along
        // with zero and negative ones.
        if (!(dSpeed > 0.0))
            throw ScriptErrorC("a prism moves at a speed above 0 m/s");
        return ChangeSite(
            oRunner, [=](SimulatedSiteC& oSite) { return oSite.MovePrism(strName, oBy, dSpeed); }, strUnknown);
    }
    if (oWords.Accept("remove"))
        return ChangeSite(
            oRunner, [=](SimulatedSiteC& oSite) { return oSite.RemovePrism(strName); }, strUnknown);
    // "block" is consumed by this test, while "free" is merely peeked at, which leaves it for the
    // next line to accept and so tell the two apart.
    if (oWords.Accept("block") || oWords.PeekKeyword() == "free") {
        const bool bBlocked = !oWords.Accept("free");
        return ChangeSite(
            oRunner, [=](SimulatedSiteC& oSite) { return oSite.BlockPrism(strName, bBlocked); }, strUnknown);
    }
    if (oWords.Accept("offset")) {
        const int nFace = oWords.TakeInteger();
        if (nFace != 1 && nFace != 2)
            throw ScriptErrorC("the face is 1 or 2");
        // The offsets belong to one face of one prism. Both angles are required and converted from
        // gon, whereas the distance may be left out and is then 0.
        const double dHz = ToRadians(oWords.TakeNumber());
        const double dV = ToRadians(oWords.TakeNumber());
        const double dDistance = oWords.IsEmpty() ? 0.0 : oWords.TakeNumber();
        return ChangeSite(
            oRunner, [=](SimulatedSiteC& oSite) { return oSite.SetReadingOffset(strName, nFace, dHz, dV, dDistance); },
            strUnknown);
    }
    const PointC oPoint{oWords.TakeNumber(), oWords.TakeNumber(), oWords.TakeNumber()};
    const SimulatedSiteC::PrismKindT eKind = TakeKind(oWords);
    ChangeSite(
        oRunner, [=](SimulatedSiteC& oSite) { return oSite.SetPrism(strName, oPoint, eKind); },
        UTL::Format("\"%s\" cannot name a prism", strName));
}

void Prisms(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strStem = oWords.Take();
    const std::vector<PointC> aoPoints = ParsePoints(oWords.Take());
    const SimulatedSiteC::PrismKindT eKind = TakeKind(oWords);
    if (aoPoints.empty())
        throw ScriptErrorC("no prism is given");
    // Names are the stem and a number counted from 1, so the stem "P" with two points sets P1 and
    // P2. The loop ends at the first name the site refuses, and the command then fails.
    ChangeSite(
        oRunner,
        [=](SimulatedSiteC& oSite) {
            for (std::size_t i = 0; i < aoPoints.size(); ++i)
                if (!oSite.SetPrism(UTL::Format("%s%d", strStem, static_cast<int>(i + 1)), aoPoints[i], eKind))
                    return false;
            return true;
        },
        UTL::Format("\"%s\" cannot name prisms", strStem));
}

void Noise(ScriptRunnerC& oRunner, WordsC& oWords)
{
    if (oWords.Accept("off"))
        return ChangeSite(
            oRunner, [](SimulatedSiteC& oSite) { return oSite.SetNoise(0, 0.0, 0.0), true; }, "");
    // The seed is read as a signed integer and converted to 64 unsigned bits, where a negative one
    // wraps round: -1 becomes the largest value. The same seed in the script thus gives the same
    // number to the site.
    const int nSeed = oWords.TakeInteger();
    const double dAngle = ToRadians(oWords.TakeNumber());
    const double dDistance = oWords.IsEmpty() ? 0.0 : oWords.TakeNumber();
    if (dAngle < 0.0 || dDistance < 0.0)
        throw ScriptErrorC("a standard deviation is not negative");
    ChangeSite(
        oRunner,
        [=](SimulatedSiteC& oSite) {
            return oSite.SetNoise(static_cast<std::uint64_t>(nSeed), dAngle, dDistance), true;
        },
        "");
}

void Circle(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // The bearing is taken in the capture list, hence while the command is being read. Taking it
    // inside the body would reach for the words when the step runs.
    ChangeSite(
        oRunner,
        [dBearing = ToRadians(oWords.TakeNumber())](SimulatedSiteC& oSite) {
            return oSite.SetCircleOrientation(dBearing), true;
        },
        "");
}

/// What the instrument's search has come to.
struct SearchWatchC {
    // Empty while no end has been reported, 0 after success, and otherwise the value that came
    // with the failure event.
    std::optional<int> oResult;
    // The callback holds this object's address, so a copied or moved watch would write its result
    // into the wrong one.
    OBS::ObserverC oObserver{[this](int nCode, int nValue) {
        if (nCode == TPI::SensorC::EV_SearchDone)
            oResult = 0;
        else if (nCode == TPI::SensorC::EV_Failed)
            oResult = nValue;
    }};
};

// One watch outlives the handler, since the step that starts a search and the step that judges it
// both need the same result and observer.
SearchWatchC& GetSearchWatch()
{
    static SearchWatchC oWatch;
    return oWatch;
}

/// Changes the instrument's search configuration, as an application may.
void ConfigureSearch(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // The words are turned into a function that touches just the fields concerned. It is applied
    // later to the configuration in force at that moment, so the other settings keep their values.
    std::function<void(TPI::PrismSearchConfigC&)> fnChange;
    if (oWords.Accept("window")) {
        if (oWords.Accept("off")) {
            fnChange = [](TPI::PrismSearchConfigC& o) { o.bUserWindow = false; };
        } else {
            const double dHz = ToRadians(oWords.TakeNumber()), dV = ToRadians(oWords.TakeNumber());
            const double dRangeHz = ToRadians(oWords.TakeNumber()), dRangeV = ToRadians(oWords.TakeNumber());
            fnChange = [=](TPI::PrismSearchConfigC& o) {
                o.bUserWindow = true;
                o.dCentreHz = dHz;
                o.dCentreV = dV;
                o.dRangeHz = dRangeHz;
                o.dRangeV = dRangeV;
            };
        }
    } else if (oWords.Accept("kind")) {
        // FindName gives the position in the list, so "scan" is 1 and "window" is 0. Reordering
        // the names would swap the two kinds.
        const bool bScan = FindName({"window", "scan"}, oWords.Take(), "kind of search") == 1;
        fnChange = [=](TPI::PrismSearchConfigC& o) {
            o.eSearchKind = bScan ? SDI::PrismSearchSettingsC::SK_Scan : SDI::PrismSearchSettingsC::SK_Window;
        };
    } else {
        // Seek comes here for three keywords, and two are dealt with above, so the word dropped
        // here is "strategy".
        oWords.Take();
        const int nStrategy = oWords.TakeInteger();
        if (nStrategy < 0 || nStrategy > 2)
            throw ScriptErrorC("the search strategy is 0, 1 or 2");
        fnChange = [=](TPI::PrismSearchConfigC& o) { o.nStrategy = nStrategy; };
    }
    // Reading the configuration before changing it matters: activating a fresh object would
    // overwrite the settings this command did not mention.
    oRunner.Call([fnChange] {
        TPI::PrismSearchConfigC oConfig;
        oConfig.Get();
        fnChange(oConfig);
        if (!oConfig.Activate())
            throw ScriptErrorC("the instrument refuses that search configuration");
    });
}

void Seek(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // These keywords are peeked at and not taken, because ConfigureSearch reads them again to
    // choose its branch.
    if (oWords.PeekKeyword() == "window" || oWords.PeekKeyword() == "kind" || oWords.PeekKeyword() == "strategy")
        return ConfigureSearch(oRunner, oWords);
    const bool bAllRound = oWords.Accept("360");
    oRunner.Call([bAllRound] {
        SearchWatchC& oWatch = GetSearchWatch();
        // The old result is cleared and the observer attached before the search starts. In another
        // order, a result from the last search could pass for this one, or an event raised during
        // the start could be missed.
        oWatch.oResult.reset();
        oWatch.oObserver.Attach(TPI::Sensor()->GetSubject());
        const bool bStarted =
            bAllRound ? TPI::Sensor()->StartSearch360() : TPI::Sensor()->StartSearch(TPI::Sensor()->GetSearchWindow());
        if (!bStarted)
            throw ScriptErrorC("the instrument cannot search now");
    });
    // Judges the search in a later step than the one that starts it. Detaching comes first, so the
    // observer is released on the error paths too.
    oRunner.Then([bAllRound] {
        SearchWatchC& oWatch = GetSearchWatch();
        oWatch.oObserver.DetachAll();
        // An empty optional does not equal 0, so a search without a result falls through to the
        // next test and is not taken for a success.
        if (oWatch.oResult == 0)
            return;
        if (!oWatch.oResult)
            throw ScriptErrorC("the search has not ended");
        throw ScriptErrorC(bAllRound ? "the search all round found no prism"
                                     : "the search found no prism in its window");
    });
}

void Instrument(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const int nState = FindName({"on", "off", "laser", "no-laser"}, oWords.Take(), "instrument state");
    oRunner.Call([nState] {
        // The cases are positions in the list of names above, and the two must be kept in step.
        // Switching on goes through the simulated site, whereas the other states are asked of the
        // sensor.
        switch (nState) {
        case 0: SimulatedSiteC::Instance().SwitchTotalStationOn(); break;
        case 1: TPI::Sensor()->SwitchOff(); break;
        case 2: TPI::Sensor()->ActivateLaserPointer(); break;
        default: TPI::Sensor()->DeactivateLaserPointer(); break;
        }
    });
}

// Takes either a keyword or two inclinations in gon, both required. The keyword is peeked at
// first, so that a number stays in place for the lines below.
void Compensator(ScriptRunnerC& oRunner, WordsC& oWords)
{
    if (oWords.PeekKeyword() == "stop" || oWords.PeekKeyword() == "start") {
        const bool bStop = oWords.Take() == "stop";
        return ChangeSite(
            oRunner, [=](SimulatedSiteC& oSite) { return oSite.StopCompensator(bStop), true; }, "");
    }
    const double dAlong = ToRadians(oWords.TakeNumber());
    const double dAcross = ToRadians(oWords.TakeNumber());
    ChangeSite(
        oRunner, [=](SimulatedSiteC& oSite) { return oSite.SetInclination(dAlong, dAcross), true; }, "");
}

void Points(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // The file is read and checked in full before any step is queued, so a bad line fails the
    // command before a point has been added.
    const StringC strSource = FindScriptFile(oRunner, oWords.Take());
    const std::optional<std::string> strContent = CPI::ReadFile(strSource);
    if (!strContent)
        throw ScriptErrorC(UTL::Format("cannot read %s", strSource));
    std::vector<ODM::DbPointC> aoPoints;
    int nLine = 0;
    for (const StringC& strLine : StringC(*strContent).Split('\n')) {
        // Counted before blank and "#" lines are skipped, so that the number in a message agrees
        // with the line in an editor.
        ++nLine;
        const std::vector<StringC> astrWords = SplitWords(strLine);
        if (strLine.Trimmed().IsEmpty() || strLine.Trimmed().StartsWith("#"))
            continue;
        // The words are name, east, north and height. A name containing a blank makes five words
        // and is refused here.
        if (astrWords.size() != 4)
            throw ScriptErrorC(UTL::Format("%s, line %d: \"name E N H\" is wanted", strSource, nLine));
        const auto oEast = UTL::ParseDouble(astrWords[1].Utf8());
        const auto oNorth = UTL::ParseDouble(astrWords[2].Utf8());
        const auto oHeight = UTL::ParseDouble(astrWords[3].Utf8());
        if (!oEast || !oNorth || !oHeight)
            throw ScriptErrorC(UTL::Format("%s, line %d: E, N and H must be numbers", strSource, nLine));
        ODM::DbPointC oPoint{.strName = astrWords[0], .eSource = ODM::PS_Keyed};
        oPoint.oPosition = SDI::FromGeoPoint(GMP::Point3DC(*oEast, *oNorth, *oHeight));
        aoPoints.push_back(std::move(oPoint));
    }
    oRunner.Call([aoPoints] {
        // All of them or none.
        ODM::DbTransactionC oTransaction(ODM::DbTransactionC::TM_Write);
        for (const ODM::DbPointC& oPoint : aoPoints)
            QAF::GetMeasJob().Add(oPoint);
        // Reached when no Add has thrown, so an error in the middle leaves the loop without a
        // commit.
        oTransaction.Commit();
    });
}

/// Some words of a value, in the order given: "reorder NEH "${A}" 2 1 3" turns "E N H" into "N E H".
void Reorder(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    const std::vector<StringC> astrWords = SplitWords(oWords.Take());
    std::vector<StringC> astrPicked;
    // At least one index is read, and they count from 1: with the value "10 20 30", the indices 2
    // 1 3 give "20 10 30". An index may be repeated or left out, so the result can be longer or
    // shorter than the value.
    do {
        const int nIndex = oWords.TakeInteger();
        if (nIndex < 1 || nIndex > std::ssize(astrWords))
            throw ScriptErrorC(UTL::Format("the value has no word %d", nIndex));
        astrPicked.push_back(astrWords[nIndex - 1]);
    } while (!oWords.IsEmpty());
    oRunner.GetReader().SetVariable(strName, UTL::Join(astrPicked, " "));
}

/// The plan distance between two "E N H" values, to the tenth of a millimetre.
void Distance(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    const PointC oFrom = ParsePoint(oWords.Take());
    const PointC oTo = ParsePoint(oWords.Take());
    // Height must be given but does not count: from "0 0 5" to "3 4 9" the result is 5.0000. The
    // variable is set at once, without a queued step.
    oRunner.GetReader().SetVariable(
        strName, UTL::Format("%.4f", std::hypot(oTo.dEast - oFrom.dEast, oTo.dNorth - oFrom.dNorth)));
}

// Each entry holds the command's word, its usage text and its handler. The usage is plain text
// that nothing ties to the parsing, so a changed syntax has to be changed here as well.
constexpr CommandC COMMANDS[] = {
    {"prism",
     "NAME E N H [round|360|foil] | NAME move DE DN DH SPEED | NAME remove|block|free | "
     "NAME offset FACE DHZ DV [DSD]",
     Prism},
    {"prisms", "STEM \"E N H;E N H;...\" [round|360|foil]", Prisms},
    {"noise", "SEED ANGLE [DISTANCE] | off", Noise},
    {"circle", "BEARING", Circle},
    {"seek", "[360] | window HZ V RANGE_HZ RANGE_V | window off | kind window|scan | strategy 0|1|2", Seek},
    {"instrument", "on|off", Instrument},
    {"compensator", "ALONG ACROSS | stop|start", Compensator},
    {"points", "FILE", Points},
    {"reorder", "NAME VALUE INDEX...", Reorder},
    {"distance", "NAME \"E N H\" \"E N H\"", Distance},
};

} // namespace

std::span<const CommandC> GetInstrumentCommands()
{
    // The span refers to an array with static storage and so stays valid for the whole run.
    return COMMANDS;
}

void CheckInstrument(ScriptRunnerC&, WordsC& oWords)
{
    const int nState = FindName({"on", "off", "locked", "free", "sub-pixel", "no-sub-pixel", "laser", "no-laser",
                                 "low-visibility", "no-low-visibility"},
                                oWords.Take(), "state of the instrument");
    const bool bOn = TPI::Sensor()->IsAvailable();
    const bool bLocked = TPI::Sensor()->IsLocked();
    const bool bSubPixel = TPI::Sensor()->IsSubPixelOn();
    const bool bLaser = TPI::Sensor()->IsLaserPointerOn();
    const bool bLowVis = TPI::Sensor()->GetMeasConfig().nLowVisMode == SDI::TargetSettingsC::LV_On;
    // Entry by entry this follows the list of names above, and a new state must go into both at
    // the same place. "free" also demands that the instrument is on, so it is not simply the
    // opposite of "locked".
    const bool abHolds[] = {bOn,        !bOn,   bLocked, bOn && !bLocked, bSubPixel,
                            !bSubPixel, bLaser, !bLaser, bLowVis,         !bLowVis};
    // The tests run from the highest positions down, so that each message speaks of the property
    // asked about. Asking for "locked", position 2, passes the first three tests and ends at the
    // last one, which tells off, locked and unlocked apart.
    if (nState >= 8 && !abHolds[nState])
        throw MismatchC(bLowVis ? "the low-visibility mode is on" : "the low-visibility mode is off");
    if (nState >= 6 && !abHolds[nState])
        throw MismatchC(bLaser ? "the laser pointer is on" : "the laser pointer is off");
    if (nState >= 4 && !abHolds[nState])
        throw MismatchC(bSubPixel ? "the total station aims with sub-pixels"
                                  : "the total station aims without sub-pixels");
    if (!abHolds[nState])
        throw MismatchC(UTL::Format("the total station is %s", !bOn      ? "off"
                                                               : bLocked ? "locked on a prism"
                                                                         : "on, and holds no prism"));
}

void AimAtPrism(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    const double dOffHz = oWords.IsEmpty() ? 0.0 : ToRadians(oWords.TakeNumber());
    const double dOffV = oWords.IsEmpty() ? 0.0 : ToRadians(oWords.TakeNumber());
    oRunner.Call([=] {
        SimulatedSiteC& oSite = SimulatedSiteC::Instance();
        // The sight is looked up when the step runs, so a prism set or moved by then is aimed at
        // where it stands. The offsets, 0 when left out, are added to that direction.
        const std::optional<SimulatedSiteC::ReadingC> oSight = oSite.GetSight(strName);
        if (!oSight)
            throw ScriptErrorC(UTL::Format("there is no prism \"%s\"", strName));
        oSite.PointTelescope(oSight->dHz + dOffHz, oSight->dV + dOffV);
    });
}

void AddShapedSurface(ScriptRunnerC& oRunner, WordsC& oWords)
{
    if (oWords.Accept("sphere")) {
        const PointC oCentre{oWords.TakeNumber(), oWords.TakeNumber(), oWords.TakeNumber()};
        const double dRadius = oWords.TakeNumber();
        return ChangeSite(
            oRunner, [=](SimulatedSiteC& oSite) { return oSite.AddSphere(oCentre, dRadius); },
            "a sphere has a radius above 0");
    }
    if (oWords.Accept("patch")) {
        const std::vector<PointC> aoVertices = ParsePoints(oWords.Take());
        return ChangeSite(
            oRunner, [=](SimulatedSiteC& oSite) { return oSite.AddPatch(aoVertices); },
            "a patch has three or more corners, not all in a line");
    }
    // Neither "sphere" nor "patch" matched, so this word is dropped without a check and the rest
    // is read as a tube.
    oWords.Take();
    const std::vector<PointC> aoAxis = ParsePoints(oWords.Take());
    const StringC strProfile = oWords.Take();
    // A profile that is one number is the radius of a round tube: "0.15" is taken here, while "0
    // 0;0.1 0" goes on to the list of vertices.
    if (const std::optional<double> oRadius = UTL::ParseDouble(strProfile.Trimmed().Utf8())) {
        // The step below uses the first two points by index, so the count has to be settled before
        // it is queued.
        if (aoAxis.size() != 2)
            throw ScriptErrorC("a round tube has an axis of two points");
        return ChangeSite(
            oRunner, [=](SimulatedSiteC& oSite) { return oSite.AddTube(aoAxis[0], aoAxis[1], *oRadius); },
            "a round tube has a radius above 0 and an axis of some length");
    }
    std::vector<SimulatedSiteC::ProfileVertexC> aoProfile;
    for (const StringC& strVertex : strProfile.Split(';')) {
        if (strVertex.Trimmed().IsEmpty())
            continue;
        // Three words carry a radius, and any other count is checked against two, so one or four
        // words are refused. A vertex without a radius gets 0.
        const std::size_t nCount = SplitWords(strVertex).size();
        const std::vector<double> adNumbers =
            ParseNumbers(strVertex, nCount == 3 ? 3 : 2, "\"RIGHT UP\" or \"RIGHT UP RADIUS\"");
        aoProfile.push_back({adNumbers[0], adNumbers[1], nCount == 3 ? adNumbers[2] : 0.0});
    }
    ChangeSite(
        oRunner, [=](SimulatedSiteC& oSite) { return oSite.AddTube(aoAxis, aoProfile); },
        "a tube has an axis of two or more points and a profile of two or more");
}

} // namespace HOST
