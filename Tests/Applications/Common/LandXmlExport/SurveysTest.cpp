/*
 * Builds small survey jobs in memory, exports them to LandXML and checks the written file with
 * XPath expressions, where the prefix l: stands for LandXML elements and m: for those of the
 * maker's block. A fixture supplies a total station, its calibration and helpers that add set-ups,
 * applications, measurements and GNSS data. A typical test adds records, calls Export and then
 * Expect, and may change the settings and export the same job again. The last tests interrupt the
 * export through its progress object, or take away space, a record or the job itself, and check
 * the result code, in most cases along with what became of an older file.
 */
#include "ExportFixture.hpp"
#include "ODM_Survey.hpp"

#include <numbers>

namespace {

using namespace EXP;
using InfoC = SDI::InstrumentInfoC;
using SetupDataC = SDI::SetupDataC;

/// Does something at the n-th record.
class InterruptionC : public ProgressC {
public:
    // Counting starts at 1: with nRecord = 1 the very first poll triggers the action. If the
    // export polls fewer than nRecord times the action never runs, and a test has to notice that
    // by itself.
    InterruptionC(int nRecord, std::function<bool()> fnAct) : m_nLeft(nRecord), m_fnAct(std::move(fnAct)) {}
    // The counter is decremented on each poll and goes on below zero, so the action runs at one
    // poll and not again. Its return value is the answer to that poll: true cancels the export,
    // false lets it continue after the side effect. Before and after that poll the answer is
    // false.
    bool IsConversionCanceled() override { return --m_nLeft == 0 && m_fnAct(); }

private:
    int m_nLeft;
    std::function<bool()> m_fnAct;
};

// GoogleTest builds a new fixture for each test, so every job here starts with the total station
// and the calibration declared at the end of the class. A test that counts surveys or addresses
// them by position has to reckon with that first instrument.
class SurveysTest : public ExportFixtureC {
protected:
    // With gon as the angle unit, the 45° of Measure appear in the file as 50 and a level sight as
    // 100. The expected angles of the tests depend on this.
    SurveysTest() { m_oSettings.oUnits.eAngle = AU_Gon; }
    // The simulated free space belongs to the sensor object, which outlives the fixture. Without
    // this reset, a test that ends with a nearly full card would make later exports fail.
    ~SurveysTest() override { CPI::Sensor()->SimulateFreeBytes(CPI::MD_Card, {}); }

    ODM::InstrumentRefC AddInstrument(InfoC::KindT eKind, const StringC& strSerial) const
    {
        return m_oJob.Add(ODM::DbInstrumentC{{eKind, "Model", strSerial}});
    }

    // Without a station a new point S is added for each call, at height 101.25, which the height
    // difference of the resection test relies on. An empty station can't be passed through here,
    // because it would be replaced by S.
    ODM::SetupRefC AddSetup(SetupDataC::MethodT eMethod, ODM::PointRefC oStation = {}) const
    {
        return m_oJob.Add(ODM::DbSetupC{
            m_oTotalStation, oStation ? oStation : AddPoint("S", 0, 0, 101.25), {}, {.eMethod = eMethod}});
    }

    // Adds two linked records: the application first, since the result has to refer to it, then
    // the result. Whatever oApplication the caller put into oResult is overwritten. Calling this
    // twice for one set-up gives it two applications with a result each, as the resection test
    // does on purpose.
    ODM::ApplicationRefC AddApplication(int nNumber, const ODM::SetupRefC& oSetup,
                                        ODM::DbSetupResultC oResult = {}) const
    {
        oResult.oApplication = m_oJob.Add(ODM::DbApplicationC{.nNumber = nNumber, .oSetup = oSetup});
        m_oJob.Add(oResult);
        return oResult.oApplication;
    }

    /// Level, at 45° and 100 m.
    ODM::MeasurementRefC Measure(const ODM::SetupRefC& oSetup, const ODM::PointRefC& oTarget,
                                 const ODM::ApplicationRefC& oApplication = {}) const
    {
        ODM::DbMeasurementC oMeasurement{oTarget, oSetup, m_oCalibration, {}, oApplication};
        // The horizontal direction is π/4, and the zenith angle π/2 makes the sight level, so
        // slope and horizontal distance are equal until a test adds an offset.
        oMeasurement.oData.SetAngles(UTL::PI / 4, UTL::PI / 2);
        oMeasurement.oData.SetDistance(100, 0);
        return m_oJob.Add(oMeasurement);
    }

    // Adds a base, a rover 0.001° of latitude north of it, a reference station 1.5 m high on the
    // base, and the rover's observation, which refers to that station by its unique id. The
    // receiver is returned so that a test can add more observations to it.
    ODM::InstrumentRefC AddGnssSurvey() const
    {
        const ODM::PointRefC oBase = m_oJob.Add(ODM::DbPointC{"Base", AtDegrees(45, 15, 100), ODM::PC_Reference});
        SDI::PositionC oMeasured = AtDegrees(45.001, 15, 100);
        // 0.03048 m is exactly a tenth of a foot, which gives a round 0.100000 when the file is in
        // feet. In the covariances the first value is expected back as XX, the second as XY and
        // the last as ZZ.
        oMeasured.oQuality.dRms = 0.03048;
        oMeasured.oQuality.adCovariance = {0.0004, -0.0001, 0.00005, 0.0009, 0.0, 0.0016};
        const ODM::PointRefC oRover = m_oJob.Add(ODM::DbPointC{"Rover", oMeasured, ODM::PC_Measured});
        const SDI::GnssObservationC oData{
            .oDop = SDI::DopC{.dHdop = 0.95, .dGdop = 2.5, .dPdop = 1.84, .dVdop = 1.5, .dTdop = 1.25},
            .oGalileo = SDI::SatelliteCountC{7, 5},
            .oGlonass = SDI::SatelliteCountC{6, 4},
            .oRtk = SDI::RtkInfoC{m_oJob.Add(ODM::DbReferenceStationC{oBase, 1.5}).GetUniqueId(), true, false,
                                  SDI::RtkInfoC::NT_Vrs, SDI::RtkInfoC::DF_Rtcm3}};
        // The serial number contains an ampersand and a quotation mark, both of which have to be
        // escaped in an XML attribute. The GNSS test expects them back unchanged after parsing.
        const ODM::InstrumentRefC oReceiver = AddInstrument(InfoC::IK_Gnss, "R&\"1");
        m_oJob.Add(ODM::DbGnssObservationC{oRover, oReceiver, oData});
        return oReceiver;
    }

    /// The calibration's horizontal and vertical collimation errors, in gon.
    void SetCollimationErrors(double dHzGon, double dVGon)
    {
        // 200 gon are π radians, so 0.01 gon is stored as about 0.000157. The whole of oData is
        // replaced, which puts its other fields back to their defaults.
        m_oCalibration.Modify([&](ODM::DbCalibrationC& o) {
            o.oData = {.dHzCollimation = dHzGon * std::numbers::pi / 200,
                       .dVCollimation = dVGon * std::numbers::pi / 200};
        });
    }

    // Must stay declared before the calibration, whose initializer uses it: members are
    // initialized in the order of their declaration.
    ODM::InstrumentRefC m_oTotalStation = AddInstrument(InfoC::IK_TotalStation, "A17");
    ODM::CalibrationRefC m_oCalibration = m_oJob.Add(ODM::DbCalibrationC{m_oTotalStation});
};

TEST_F(SurveysTest, ObservationsStandInTheirSetupOrInItsGroup)
{
    // 15° east is the central meridian of zone 33, and the station's latitude of 45° gives the
    // northing 4982950.400 that is expected in the observation group.
    m_oJob.SetCoordinateSystem(CVT::CoordinateSystemC::Utm(33, CVT::HS_North));
    const ODM::SetupRefC oSetup =
        AddSetup(SetupDataC::SM_KnownAzimuth, m_oJob.Add(ODM::DbPointC{"S", AtDegrees(45, 15, 100)}));
    // The mean of both faces counts as face 1.
    Measure(oSetup, AddPoint("T1", 1, 2)).Modify([](ODM::DbMeasurementC& o) {
        o.oData.eFace = SDI::TPSMeasDataC::FK_Mean;
    });
    // The second shot combines the other face, a correction and an offset. The offset lengthens
    // the line to 100.01 m and moves the target 1 m to the right: atan(1 / 100.01) is 0.636535
    // gon, which gives 50.636535, and hypot(100.01, 1) is 100.014999. Taking off 100 ppm, about
    // 0.01 m, leaves the slope distance 100.004999, while the horizontal distance keeps the ppm.
    Measure(oSetup, AddPoint("T2", 1, 2)).Modify([this](ODM::DbMeasurementC& oMeasurement) {
        oMeasurement.oData.eFace = SDI::TPSMeasDataC::FK_Face2;
        oMeasurement.oCorrection = m_oJob.Add(
            ODM::DbCorrectionC{{.dOffsetCentralMeridian = 30.48, .dWetTemperature = 10, .dAtmosphericPpm = 100}});
        oMeasurement.oData.uFlags |= SDI::TPSMeasDataC::MF_Offsets;
        oMeasurement.oData.dOffsetLength = 0.01;
        oMeasurement.oData.dOffsetRight = 1;
    });
    // The shot itself stays in the job, but its target is deleted, so the set-up is expected to
    // show two observations instead of three.
    Measure(oSetup, AddPoint("Gone", 1, 2)).Get().oPoint.SetFlags(ODM::PF_Deleted);
    // A set-up without measurements: the expected count of one InstrumentSetup means that it is
    // left out.
    AddSetup(SetupDataC::SM_System);
    // A station that was staked before it was deleted keeps its other flags.
    const ODM::PointRefC oOldStation = AddPoint("Old", 5, 5, 100);
    // Two flags are set together, so that a test for deletion has to look at the one bit;
    // comparing the whole value with PF_Deleted would let this station through.
    oOldStation.SetFlags(ODM::PF_Staked | ODM::PF_Deleted);
    Measure(AddSetup(SetupDataC::SM_KnownAzimuth, oOldStation), AddPoint("T3", 1, 2));
    // The latest set-up, but one with a known azimuth has no result to show.
    AddApplication(ODM::DbApplicationC::AT_SetupAzimuth, oSetup);
    // The id joins the set-up's record with the calibration's, so it depends on both. The
    // observation group has the same id with an o in front.
    const std::string strId = "TPSSetupID_" + (oSetup.ToText() + m_oCalibration.ToText()).Utf8();
    SetCollimationErrors(0.01, 0.03);

    Export();
    // Where an expression matches several nodes, the first in document order is compared:
    // horizAngle without an index is that of T1, although T2 has a different one.
    Expect({{"count(//l:InstrumentSetup)", "1"},
            {"count(//m:InstrumentSetup)", "1"},
            {"//l:InstrumentDetails/@serialNumber", "123456"},
            {"//l:InstrumentDetails/@horizCollimation", "0.010000000000"},
            {"//l:InstrumentDetails/@vertCollimation", "0.030000000000"},
            {"//l:ObservationGroup/@id", "o" + strId},
            {"substring(//l:ObservationGroup/l:TargetPoint, 1, 11)", "4982950.400"},
            {"count(//l:ObservationGroup/l:RawObservation)", "2"},
            {"//l:RawObservation/@setupID", strId},
            {"//l:RawObservation/@horizAngle", "50.000000000000"},
            {"//l:RawObservation/@slopeDistance", "100.000000"},
            // 1 m to the right of a line 100.01 m long, and 100 ppm taken out again.
            {"//l:RawObservation[2]/@horizAngle", "50.636534903734"},
            {"//l:RawObservation[2]/@horizDistance", "100.014999"},
            {"//l:RawObservation[2]/@slopeDistance", "100.004999"},
            {"concat(//l:RawObservation[1]/@directFace, ' ', //l:RawObservation[2]/@directFace)", "true false"},
            {"//l:OffsetVals/@offsetInOut", "0.010000"},
            {"//m:InstrumentSetup/@uniqueID", strId},
            {"//m:RawObservation[2]/@tpsCorrectionRef = //m:TPSCorrection/@uniqueID", "true"},
            {"count(//m:TPSSetupResult)", "0"}});

    // Without the maker's block the observations are expected directly under their
    // InstrumentSetup, with no group, and the set-up type and the corrections move into properties
    // of the LandXML part.
    m_oSettings.bMakerData = false;
    m_oSettings.oUnits.eDistance = DU_Foot;
    m_oSettings.oUnits.eTemperature = TU_Fahrenheit;
    Export();
    Expect({{"count(//l:InstrumentSetup/l:RawObservation)", "2"},
            {"count(//l:ObservationGroup)", "0"},
            {Property("TPSSetup", "type"), "knownAzimuth"},
            {Property("TPSCorrection", "atmosphericPPM"), "100.000000"},
            // 12 °C, the default, and 10 °C are 53.6 °F and 50 °F; the offset stays in metres.
            {Property("TPSCorrection", "offsetCentralMeridian"), "30.480000"},
            {Property("TPSCorrection", "dryTemperature"), "53.600000"},
            {Property("TPSCorrection", "wetTemperature"), "50.000000"},
            {Property("observationInfo", "TPSCorrectionRef") + " = " + Property("TPSCorrection", "oID"), "true"}});

    // The maker's block has the offset in the file's unit: 30.48 m are 100 feet.
    m_oSettings.bMakerData = true;
    Export();
    Expect(
        {{"//m:TPSCorrection/@offsetCentralMeridian", "100.000000"},
         {"concat(//m:TPSCorrection/@dryTemperature, ' ', //m:TPSCorrection/@wetTemperature)", "53.600000 50.000000"}});
}

// A target 1 m above the prism, level at 100 m: angles and distance all lead to the offset point, the zenith
// 100 - atan(1 / 100) gon and the slope distance hypot(100, 1). The offsets themselves stay as measured.
TEST_F(SurveysTest, AnOffsetUpTurnsTheZenithToTheOffsetPoint)
{
    Measure(AddSetup(SetupDataC::SM_KnownAzimuth), AddPoint("T", 1, 2)).Modify([](ODM::DbMeasurementC& o) {
        o.oData.uFlags |= SDI::TPSMeasDataC::MF_Offsets;
        o.oData.dOffsetUp = 1;
    });
    Export();
    Expect({{"//l:RawObservation/@zenithAngle", "99.363401447018"},
            {"//l:RawObservation/@slopeDistance", "100.005000"},
            {"concat(//l:OffsetVals/@offsetLeftRight, ' ', //l:OffsetVals/@offsetUpDown)", "0.000000 1.000000"}});
}

TEST_F(SurveysTest, AResectionHasItsBacksightsAndItsResult)
{
    const ODM::SetupRefC oSetup = AddSetup(SetupDataC::SM_Resection);
    // 1.9 π is 380 gon. It is added to the measured circle of 50 gon to give the azimuth, and the
    // sum has to be brought back below 400.
    oSetup.Modify([](ODM::DbSetupC& o) { o.oData.dOrientation = 1.9 * UTL::PI; });
    const ODM::PointRefC oKnown = AddPoint("K", 70, 80, 90);
    // A first run on the same record, that the second replaced.
    AddApplication(10073, oSetup, {.strResectionType = "Robust"});
    // The first entry of the slots is empty and the second names K, while the count says two
    // backsights. North and east deviations differ so that a swap would show. The previous height
    // 101.2 against the station's 101.25 gives the difference of 0.05.
    const ODM::ApplicationRefC oApplication =
        AddApplication(10073, oSetup,
                       {.aoSlots = {{{}, {oKnown, oKnown}}},
                        .nBacksightCount = 2,
                        .dStdDev = 0.0042,
                        .dStdDevNorth = 0.0031,
                        .dStdDevEast = 0.0057,
                        .dPreviousHeight = 101.2,
                        .strResectionType = "Least Squares",
                        .eHeightWeighting = ODM::DbSetupResultC::HW_DistanceSquared});
    // The target is a second record named K that has angles but no position. The coordinates
    // expected for it, north 80, east 70 and height 90, are those of the known K.
    Measure(oSetup, m_oJob.Add(ODM::DbPointC{"K", {}, ODM::PC_AnglesOnly}), oApplication);
    ODM::DbBacksightResultAccessorC oBacksight(m_oJob.Add(ODM::DbResultC{oApplication, oKnown}));
    oBacksight.SetUseKind("2d");
    // The difference is stored in radians and expected back as 0.002000, thus in degrees, although
    // the file's angles are in gon, in which it would be 0.002222.
    oBacksight.SetDeltaHz(UTL::DegreesToRadians(0.002));
    // The kind of use decides which components are marked as used: 2d leaves out the vertical
    // angle and the height, 3d includes them.
    ODM::DbBacksightResultAccessorC(m_oJob.Add(ODM::DbResultC{oApplication, oKnown})).SetUseKind("3d");
    // More results than the set-up counted backsights.
    m_oJob.Add(ODM::DbResultC{oApplication, oKnown});

    Export();
    Expect({{"//l:RawObservation/@purpose", "resection"},
            {"//l:RawObservation/l:TargetPoint", "80.000000 70.000000 90.000000"},
            {"//l:Backsight/l:BacksightPoint/@pntRef", "K"},
            // 380 and 50 gon make 430, that is 30.
            {"concat(//l:Backsight/@azimuth, ' ', //l:Backsight/@circle)", "30.000000000000 50.000000000000"},
            {"//m:ResectionResults/@resectionType", "LeastSqare"},
            {"//m:ResectionResults/@scaleUsed", "false"},
            {"//m:ResectionResults/@helmertHgtMethod", "1/Distance^2"},
            {"count(//m:BacksightResults)", "2"},
            {"//m:BacksightResults/@useKind", "2d"},
            {"//m:BacksightResults/@deltaHz", "0.002000"},
            {"concat(//m:UseObs/@bUseHz, ' ', //m:UseObs/@bUseVz, ' ', //m:UseObs/@bUseVzDist)", "true false false"},
            {"concat(//m:BacksightResults[2]/m:UseObs/@bUseHzDist, ' ', //m:BacksightResults[2]/m:UseObs/@bUseVz, ' ', "
             "//m:BacksightResults[2]/m:UseObs/@bUseVzDist)",
             "true true true"},
            {"concat(//m:StationResults/@stdDevNorth, ' ', //m:StationResults/@stdDevEast)", "0.003100 0.005700"},
            {"//m:HeightResults/@diffHgt", "0.050000"},
            // One standard deviation serves the orientation, as a plain number, and the height, as a length.
            {"//m:ResectionResults/m:OrientationResults/@stdDevHzOrientation", "0.004200"},
            {"//m:HeightResults/@stdDevHgt", "0.004200"}});
}

// A Helmert resection on two known points, and then a local one: each observation is one of the resection's and
// names the backsight of its own target.
TEST_F(SurveysTest, EachTargetOfAHelmertResectionNamesItsOwnBacksight)
{
    // A and B mirror each other in east, so they can be told apart by name and position while the
    // measured values of both shots are the same.
    const ODM::PointRefC oA = AddPoint("A", 70, 80, 90);
    const ODM::PointRefC oB = AddPoint("B", -70, 80, 90);
    for (const auto& [eMethod, nNumber] :
         {std::pair(SetupDataC::SM_Resection, 10074), std::pair(SetupDataC::SM_LocalResection, 10078)}) {
        const ODM::SetupRefC oSetup = AddSetup(eMethod);
        const ODM::ApplicationRefC oApplication =
            AddApplication(nNumber, oSetup, {.aoSlots = {{{oA, oA}, {oB, oB}}}, .nBacksightCount = 2});
        Measure(oSetup, oA, oApplication);
        Measure(oSetup, oB, oApplication);
    }
    Export();
    // Two set-ups with two shots each make four observations. The backsights are expected in the
    // order in which set-ups and shots were added: A, B, A, B.
    Expect({{"count(//l:RawObservation[@purpose='resection'])", "4"},
            {"count(//l:Backsight/l:BacksightPoint)", "4"},
            {"(//l:Backsight/l:BacksightPoint/@pntRef)[1]", "A"},
            {"(//l:Backsight/l:BacksightPoint/@pntRef)[2]", "B"},
            {"(//l:Backsight/l:BacksightPoint/@pntRef)[3]", "A"},
            {"(//l:Backsight/l:BacksightPoint/@pntRef)[4]", "B"}});
}

// A survey shot at the backsight checks the set-up and counts as one of its observations, but not after a local
// resection, whose known points are only local ones. The shot is at the lower of two records of K, which is named
// by its record.
TEST_F(SurveysTest, AShotAtTheBacksightCountsAsTheSetupsOwn)
{
    // Two records share the name K, and the one of class PC_Measured is used below as backsight
    // and target.
    AddPoint("K", 70, 80, 90);
    const ODM::PointRefC oKnown = AddPoint("K", 70, 80, 90, ODM::PC_Measured);
    // The set-ups are added in the order of these rows and the expectations address the
    // observations by position, so a new or moved row changes the indices there.
    const std::tuple<SetupDataC::MethodT, int, const char*> CASES[] = {
        {SetupDataC::SM_KnownAzimuth, ODM::DbApplicationC::AT_SetupAzimuth, "backsight"},
        {SetupDataC::SM_Resection, 10073, "resection"},
        {SetupDataC::SM_LocalResection, 10078, "normal"}};
    for (const auto& [eMethod, nNumber, szPurpose] : CASES) {
        const ODM::SetupRefC oSetup = AddSetup(eMethod);
        // The shot below belongs to an AT_Survey application and not to the set-up's own. What
        // ties it to the set-up is that its target is this same backsight record.
        oSetup.Modify([&](ODM::DbSetupC& o) { o.oBacksight = oKnown; });
        AddApplication(nNumber, oSetup);
        Measure(oSetup, oKnown,
                m_oJob.Add(ODM::DbApplicationC{.nNumber = ODM::DbApplicationC::AT_Survey, .oSetup = oSetup}));
    }
    m_oSettings.oPointFilter = {QAF::DMPointFilterSettingC::FK_All};
    Export();
    // The name alone would not tell the two records apart, so the reference is K, an @ and the
    // text of the record, while the name attribute stays a plain K.
    Expect({{"(//l:RawObservation)[1]/@purpose", "backsight"},
            {"(//l:RawObservation)[2]/@purpose", "resection"},
            {"(//l:RawObservation)[3]/@purpose", "normal"},
            {"(//l:RawObservation)[3]/l:TargetPoint/@name", "K"},
            {"(//l:RawObservation)[3]/l:TargetPoint/@pntRef", "K@" + oKnown.ToText().Utf8()}});
}

TEST_F(SurveysTest, AHeightTransferIsNamedAfterItsOwnRecord)
{
    using ResultC = ODM::DbSetupResultC;
    // The three cases are a set-up without a result, one whose result has no flags, and one with
    // the flag for multiple backsights. The set-ups are otherwise alike, so differences in the
    // exported method come from the result.
    for (const std::optional<std::uint32_t> nFlags :
         {std::optional<std::uint32_t>(), {0}, {ResultC::SF_MultipleBacksights}}) {
        const ODM::SetupRefC oSetup = AddSetup(SetupDataC::SM_HeightTransfer);
        // Each was left to be completed later, and was.
        oSetup.Modify([](ODM::DbSetupC& o) { o.oData.uStateFlags = 4 | 8; });
        Measure(oSetup, AddPoint("T", 1, 2));
        // Asks whether there is a value, not whether it is nonzero: the second case holds 0 and
        // does get an application.
        if (nFlags)
            AddApplication(10075, oSetup, {.nFlags = *nFlags, .dScale = -1.25});
    }
    Export();
    // One result block is expected for the three set-ups, inside the third, which is the latest.
    // No backsight result was stored, yet an element for one is expected, with the id 0.
    Expect({{"//m:InstrumentSetup[1]/@tpsSetupMethod", "unknown"},
            {"//m:InstrumentSetup[2]/@tpsSetupMethod", "heightTransfer"},
            {"//m:InstrumentSetup[3]/@tpsSetupMethod", "multipleBacksights"},
            {"count(//m:TPSSetupResult)", "1"},
            // Multiple backsights without a height transfer, and a scale below 0, which is used all the same.
            {"//m:MultipleBacksightResults/@useHgtTransfer", "false"},
            {"//m:MultipleBacksightResults/@scaleUsed", "true"},
            {"//m:InstrumentSetup[3]//m:MultipleBacksightResults/@calcScale", "-1.250000000000000"},
            {"//m:BacksightResults/@id", "0"}});

    m_oSettings.bMakerData = false;
    Export();
    // The parentheses make the index count through the whole list of matches; without them it
    // would apply within each parent element. The third set-up is called multipleBacksights in the
    // maker's block but orientationAndHeightTransfer here.
    Expect({{"(" + Property("TPSSetup", "type") + ")[2]", "heightTransfer"},
            {"(" + Property("TPSSetup", "type") + ")[3]", "orientationAndHeightTransfer"}});
}

/// A station keyed in at the set-up, and never stored as a point, stands where the set-up says.
TEST_F(SurveysTest, AStationWithoutAPointStandsWhereItsSetupPutIt)
{
    // Added directly and not through AddSetup, which would put the point S in place of the missing
    // station.
    const ODM::SetupRefC oSetup = m_oJob.Add(ODM::DbSetupC{m_oTotalStation,
                                                           {},
                                                           {},
                                                           {.strStationId = "Free",
                                                            .oStation = SDI::PositionC::FromEastNorth(10, 20, 30),
                                                            .eMethod = SetupDataC::SM_System}});
    Measure(oSetup, AddPoint("T", 1, 2));
    Export();
    // The position was given as east 10, north 20, and the file has north first. The target point
    // of the observation group repeats the station, not the measured point T.
    Expect({{"//l:InstrumentSetup/@stationName", "Free"},
            {"//l:InstrumentSetup/l:InstrumentPoint", "20.000000 10.000000 30.000000"},
            {"//l:ObservationGroup/l:TargetPoint", "20.000000 10.000000 30.000000"}});
}

TEST_F(SurveysTest, AKnownBacksightHasItsDifferencesInTheFilesUnit)
{
    const ODM::SetupRefC oSetup = AddSetup(SetupDataC::SM_KnownBacksight);
    const ODM::PointRefC oKnown = AddPoint("K", 70, 80, 90);
    const ODM::ApplicationRefC oApplication = AddApplication(10071, oSetup);
    // The constant is a length of the measurement, not of the result, and is expected in the
    // file's unit as well: 0.0344 m are 0.112861 feet.
    Measure(oSetup, oKnown, oApplication).Modify([](ODM::DbMeasurementC& o) { o.oData.dReflectorConstant = 0.0344; });
    ODM::DbBacksightResultAccessorC oBacksight(m_oJob.Add(ODM::DbResultC{oApplication, oKnown}));
    oBacksight.SetDeltaHzDist(0.0125);
    oBacksight.SetDeltaHeight(-0.0075);
    // The backsight measured again: the set-up's result is that of its first measurement.
    ODM::DbBacksightResultAccessorC oAgain(m_oJob.Add(ODM::DbResultC{oApplication, oKnown}));
    // These values differ clearly from those of the first result, so mixing up the two, or
    // averaging them, would show in the expected differences.
    oAgain.SetDeltaHzDist(0.5);
    oAgain.SetDeltaHeight(0.25);
    m_oSettings.oUnits.eDistance = DU_UsSurveyFoot;

    Export();
    // 0.0125 m, -0.0075 m and 0.0344 m, times 3937 / 1200.
    Expect({{"//m:InstrumentSetup/@tpsSetupMethod", "knownBacksight"},
            {"count(//m:KnownBacksightResults)", "1"},
            {"//m:KnownBacksightResults/@deltaHzDist", "0.041010"},
            {"//m:KnownBacksightResults/@deltaHgt", "-0.024606"},
            {"//m:RawObservation/@reflectorConstant", "0.112861"}});
}

TEST_F(SurveysTest, GnssSurveysFollowThoseOfTheTotalStations)
{
    m_oJob.SetCoordinateSystem(CVT::CoordinateSystemC::Utm(33, CVT::HS_North));
    // An instrument whose serial number is unknown keeps it empty.
    m_oJob.Add(ODM::DbCalibrationC{AddInstrument(InfoC::IK_TotalStation, "")});
    // The latest set-up, of the other instrument, is in that instrument's survey alone.
    const ODM::SetupRefC oSetup = AddSetup(SetupDataC::SM_KnownBacksight);
    Measure(oSetup, AddPoint("T", 1, 2));
    AddApplication(10071, oSetup);
    // A point that the receiver was taken to is surveyed as well as one it measured.
    const ODM::InstrumentRefC oReceiver = AddGnssSurvey();
    // 0.001° east of the base, and of the class PC_Navigated. Its observation is empty, which is
    // why later checks of quality values pick the rover by name.
    const ODM::PointRefC oStaked = m_oJob.Add(ODM::DbPointC{"Staked", AtDegrees(45, 15.001, 100), ODM::PC_Navigated});
    m_oJob.Add(ODM::DbGnssObservationC{oStaked, oReceiver, {}});
    // A control character that XML 1.0 does not allow, not even escaped, so writing it as it is
    // would make the file unreadable for a parser.
    AddInstrument(InfoC::IK_GnssAntenna, "\x01");

    Export();
    // Names count from 0 and XPath positions from 1, so Survey[3] is J_2. That one holds the
    // reference station and is expected in the LandXML part alone, which is why the maker's names
    // skip from J_1 to J_3. The vector from base to rover is about 111.13 m long, as 0.001° of
    // latitude should be; going north at 45° lowers X and Y and raises Z.
    Expect(
        {{"concat(//m:Survey[1]/@name, //m:Survey[2]/@name, //m:Survey[3]/@name, //m:Survey[4]/@name)", "J_0J_1J_3J_4"},
         {"count(//l:Survey[1]/l:InstrumentSetup)", "1"},
         {"count(//l:Survey[2]/l:InstrumentSetup)", "0"},
         {"count(//m:Survey[1]/m:InstrumentSetup)", "1"},
         {"count(//m:Survey[2]/m:InstrumentSetup)", "0"},
         {"//l:Survey[l:SurveyHeader/@name='J_2']/l:GPSSetup/@antennaHeight", "1.500000"},
         {"//l:Survey[4]//@serialNumber", "R&\"1"},
         {"//l:Survey[5]//@serialNumber", "123456"},
         {"count(//l:InstrumentDetails[@serialNumber = ''])", "1"},
         {"concat(//l:GPSVector/@dX, ' ', //l:GPSVector/@dY, ' ', //l:GPSVector/@dZ)",
          "-75.906277 -20.339026 78.582589"},
         {"//l:GPSVector/@setupID_A = //l:Survey[3]/l:GPSSetup/@id", "true"},
         {"//l:GPSSetup[@stationName='Staked']/l:GPSPosition/@wgsLongitude", "15.001000000000"},
         {"//m:GPSSetup[2]/m:GPSPosition/@targetPntRef", "Staked"},
         {"concat(//m:GPSQuality/@HDOP, ' ', //m:GPSQuality/@GDOP, ' ', //m:GPSQuality/@PDOP, ' ', "
          "//m:GPSQuality/@VDOP, ' ', //m:GPSQuality/@TDOP)",
          "0.950000 2.500000 1.840000 1.500000 1.250000"},
         {"concat(//m:SatelliteInfo/@GPSSatUsed, //m:SatelliteInfo/@GALILEOSatUsed)", "05"},
         {"concat(//m:SatelliteInfo/@GLONASSSatTracked, ' ', //m:SatelliteInfo/@GLONASSSatUsed)", "6 4"},
         {"concat(//m:RTKInfo/@referenceRef, //m:RTKInfo/@dataFormat, //m:RTKInfo/@insideRTKNetwork)",
          "BaseRTCM v3Outside"}});

    // In feet the whole vector is divided by 0.3048, and the covariances stay in square metres.
    m_oSettings.oUnits.eDistance = DU_Foot;
    Export();
    // Narrowed to the rover, because the staked point has a GPSSetup in the same survey.
    const std::string strRoverQuality = "//l:GPSSetup[@stationName='Rover']//l:GPSQCInfoLevel2";
    Expect({{"concat(//l:GPSVector/@dX, ' ', //l:GPSVector/@dY, ' ', //l:GPSVector/@dZ)",
             "-249.036341 -66.729086 257.816892"},
            {strRoverQuality + "/@covarianceXX", "0.0004000000"},
            {strRoverQuality + "/@covarianceXY", "-0.0001000000"},
            {strRoverQuality + "/@covarianceZZ", "0.0016000000"}});

    // With geographic coordinates no vectors are expected, just positions. Latitudes stay in
    // degrees although the file's angles are in gon, and the PDOP of 1.84 appears as 1.8 in the
    // properties.
    m_oJob.SetCoordinateSystem(CVT::CoordinateSystemC::Wgs84());
    m_oSettings.bMakerData = false;
    m_oSettings.oUnits.eDistance = DU_Foot;
    Export();
    Expect({{"count(//l:GPSVector)", "0"},
            // 0.03048 m are a tenth of a foot.
            {"//l:GPSQCInfoLevel2/@RMS", "0.100000"},
            {"//l:Survey[4]//l:GPSPosition/@wgsLatitude", "45.001000000000"},
            // 100 m, over 0.3048.
            {"//l:Survey[4]//l:GPSPosition/@wgsHeight", "328.083990"},
            {Property("GPSQuality", "PDOP"), "1.8"},
            {Property("GPSQuality", "GDOP"), "2.5"},
            {Property("satelliteInfo", "GALILEOSatTracked"), "7"},
            {Property("satelliteInfo", "GLONASSSatTracked"), "6"},
            {Property("satelliteInfo", "GLONASSSatUsed"), "4"}});
}

/// At every record in turn, in the LandXML and in the maker's block.
TEST_F(SurveysTest, ACancelAtAnyRecordIsReportedAndSparesTheOlderFile)
{
    Measure(AddSetup(SetupDataC::SM_System), AddPoint("T", 1, 2));
    AddGnssSurvey();
    CPI::WriteFile(m_strPath, "older");
    int nRecord = 0;
    // Each round exports again and cancels one poll later than the round before. The loop ends
    // with the first export that finishes before its poll is reached: bAsked then stays false, the
    // result is R_Done and the older file has been replaced. In the rounds before, the file must
    // be untouched.
    for (bool bAsked = true; bAsked;) {
        bAsked = false;
        const ResultT eResult = TryExport(InterruptionC(++nRecord, [&] { return bAsked = true; })).eResult;
        EXPECT_EQ(eResult, bAsked ? R_Cancelled : R_Done) << nRecord;
        EXPECT_EQ(GetFileText() == "older", bAsked) << nRecord;
    }
    // Guards against a loop that proves nothing: if the export never polled, the first round would
    // end it. The last round is one past the number of polls, so more than 15 means at least 15 of
    // them.
    EXPECT_GT(nRecord, 15);

    CPI::RemoveFile(m_strPath);
    // The same with no older file: cancelling at the second poll must leave neither the target nor
    // a .part file behind.
    TryExport(InterruptionC(2, [] { return true; }));
    EXPECT_FALSE(CPI::FileExists(m_strPath));
    EXPECT_FALSE(CPI::FileExists(m_strPath + ".part"));
}

TEST_F(SurveysTest, AFullDeviceOrAFailingJobSparesTheOlderFile)
{
    // Puts the additions below into one write transaction, which has to be committed before the
    // export.
    ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Write);
    const ODM::SetupRefC oSetup = AddSetup(SetupDataC::SM_System);
    ODM::MeasurementRefC oLast;
    for (int i = 0; i < 600; ++i)
        oLast = Measure(oSetup, AddPoint(std::to_string(i), i, i));
    oGuard.Commit();
    Export();
    const std::uint64_t ulSize = GetFileText().size();
    // Keeps the next case meaningful: as the file is larger than the minimum, ulSize - 1 is not
    // below it, and the export runs out of space while writing and not because the minimum is
    // missed.
    ASSERT_GT(ulSize, MIN_FREE_BYTES);
    CPI::WriteFile(m_strPath, "older");

    // The very last write fails.
    CPI::Sensor()->SimulateFreeBytes(CPI::MD_Card, ulSize - 1);
    EXPECT_EQ(TryExport().eResult, R_NoSpace);

    CPI::Sensor()->SimulateFreeBytes(CPI::MD_Card, {});
    // Returns false, so the export is not cancelled and has to find out about the full card by
    // itself; the result must be R_NoSpace and not R_Cancelled.
    const auto fnFill = [] {
        CPI::Sensor()->SimulateFreeBytes(CPI::MD_Card, MIN_FREE_BYTES - 1);
        return false;
    };
    // The job must be large enough for 1500 polls. With fewer, the action would never run and the
    // export would succeed, so the number of points above and this one belong together.
    EXPECT_EQ(TryExport(InterruptionC(1500, fnFill)).eResult, R_NoSpace);

    CPI::Sensor()->SimulateFreeBytes(CPI::MD_Card, {});
    // Deletes the last measurement while the export is running, so that a record it still needs is
    // gone when it gets there.
    const auto fnLoseRecord = [&] {
        oLast.Delete();
        return false;
    };
    EXPECT_EQ(TryExport(InterruptionC(1500, fnLoseRecord)).eResult, R_DatabaseError);
    // One check covers the three failed exports above, since the older text is not written again
    // between them.
    EXPECT_EQ(GetFileText(), "older");

    // Works on a copy of the job's information, so the job itself keeps its path. Export is called
    // directly because it has to be given this altered copy.
    ODM::DbDatabaseInfoC oMissing = m_oJob.GetInfo();
    oMissing.strPath += ".gone";
    ProgressC oProgress;
    EXPECT_EQ(EXP::Export({oMissing, m_strPath}, oProgress).eResult, R_JobNotOpened);
}

} // namespace
