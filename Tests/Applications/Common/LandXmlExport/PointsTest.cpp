/*
 * Checks how points, their codes, coordinates and images are written to LandXML, along with the
 * formatting of numbers and times, the choice of units and the walk through the jobs. An export
 * test sets up m_oJob and m_oSettings, exports, and reads the file with XPath; settings changed
 * for one export stay for the next, so several tests change a single field and export again. Data
 * goes into LandXML's own elements and, when bMakerData is on in version 1.2, into the maker's
 * block, where units and attribute names can differ.
 */
#include "ExportFixture.hpp"
#include "GMP_Curves.hpp"
#include "GUI_Config.hpp"
#include "ODM_Image.hpp"
#include "Run/EXP_JobIterator.hpp"
#include "Run/EXP_Text.hpp"
#include "UTL_Format.hpp"

namespace {

using namespace EXP;
using CodeC = ODM::DbCodeC;

class PointsTest : public ExportFixtureC {
protected:
    // Fills the job for the two tests of codes: a point with a code, annotations and a linework
    // flag; a line that has a display but no code; an area with both; and a record of two free
    // codes. The first free code has no time of its own and is expected with the record's, 14:05.
    void AddCodedData() const
    {
        const ODM::PointRefC oPoint = AddPoint("P1", 1, 2, 3);
        // The attributes hold in turn wide text, narrow text, a truth value, a number and a
        // reference back to the point. The reference is expected to give no property; the others
        // give one each.
        oPoint.SetCodes({{{"TREE", "Oak", CodeC::CT_Point, "Plants", CodeC::LW_Area},
                          0,
                          {{"Note", "Stämme & Äste €€"},
                           {"Narrow", ODM::DbValueC::NarrowText("a<b")},
                           {"Alive", true},
                           {"Girth", 1.25},
                           {"Link", ODM::DbRefC(oPoint)}}}});
        ODM::DbTechnicalPointGenResultAccessorC oNotes(oPoint);
        // The first and the second are left empty: each annotation keeps its own number.
        oNotes.SetPointAnnotation(2, "third");
        oNotes.SetPointAnnotation(3, "fourth");
        // Indexes run from 0 to 3 and are written as annotation1 to annotation4: index 2 becomes
        // annotation3, and 4 is refused.
        EXPECT_EQ(oNotes.SetPointAnnotation(4, "none"), ODM::DbTechnicalPointGenResultAccessorC::RARC_BadIndex);
        oNotes.SetLineworkFlag("BEG");

        GMP::Polyline2DC oLine;
        oLine.AddSegment(GMP::LineC({0, 0}, {3, 4}));
        // No code is given here, so the colour has to reach the file without one. 0xFF80 is
        // written with leading zeros, as 0x00FF80 in LandXML and 0x0000FF80 in the maker's block.
        AddFeature("Fence", oLine).Modify([](auto& oFeature) {
            oFeature.oDisplay = {0xFF80, ODM::DbDisplayC::LS_Dash};
        });
        GMP::Area2DC oArea;
        for (const auto& [oFrom, oTo] :
             {std::pair<GMP::Point3DC, GMP::Point3DC>({10, 10}, {13, 10}), {{13, 10}, {10, 14}}, {{10, 14}, {10, 10}}})
            oArea.AddSegment(GMP::LineC(oFrom, oTo));
        AddFeature("Pond", oArea).Modify([](auto& oFeature) {
            oFeature.oDisplay = {0x1234AB, ODM::DbDisplayC::LS_Dot};
            oFeature.aoCodes = {
                {{"WATER", "Pond edge", CodeC::CT_LineOrArea}, 0, {{"Bank", "Reeds along the north side"}}}};
        });
        // The second code keeps the time it was recorded at.
        m_oJob.Add(ODM::DbFreeCodeC{UTL::DateTimeC{2024, 3, 9, 14, 5}.ToTimeStamp(),
                                    {{{"RAIN", "", CodeC::CT_Free}},
                                     {{"HAIL", "", CodeC::CT_Free}, UTL::DateTimeC{2024, 3, 9, 14, 7}.ToTimeStamp()}}});
    }
};

TEST(UnitsTest, FormatsNumbers)
{
    // 10° 30' 15" in radians; packed, the same angle reads 10.3015, with minutes and seconds as
    // pairs of digits after the point.
    constexpr double DMS = UTL::DegreesToRadians(10 + 30 / 60.0 + 15 / 3600.0);
    // Values come in metres, square metres, radians, degrees Celsius and millibars. Under
    // kilometres an area is given in hectares, so 25000 m² are 2.5. The two miles show which mile
    // is meant: 5280 × 1200 / 3937 = 1609.347219 m is one, and 1609.344 m falls just short. -12.5
    // °C are -12.5 × 1.8 + 32 = 9.5 °F, and 101325 / 133.3224 = 759.99982 mmHg. An infinite value
    // is INF as a radius, where it means straight, but NaN as a length.
    const std::tuple<UnitsC, double, NumberKindT, const char*> CASES[] = {
        {{DU_Millimetre}, 1.5, NK_Length, "1500.000000"},
        {{DU_Inch}, 1.0, NK_Length, "39.370079"},
        {{DU_Mile}, 5280 * 1200 / 3937.0, NK_Length, "1.000000"},
        {{DU_Mile}, 1609.344, NK_Length, "0.999998"},
        {{DU_Kilometre}, 25000.0, NK_Area, "2.500000"},
        {{DU_Foot}, 1.0, NK_Area, "10.763910"},
        {{DU_UsSurveyFoot}, 1.0, NK_Area, "10.763867"},
        {{DU_Inch}, 1.0, NK_Area, "1550.003100"},
        // Ten square kilometres in square US survey miles of 1609.347219 m.
        {{DU_Mile}, 1e7, NK_Area, "3.861006"},
        {{}, INFINITY, NK_Radius, "INF"},
        // A radius is a length like any other: 3.048 m are ten feet of 0.3048 m.
        {{DU_Foot}, 3.048, NK_Radius, "10.000000"},
        {{}, INFINITY, NK_Length, "NaN"},
        {{.eAngle = AU_Gon}, UTL::PI / 2, NK_Angle, "100.000000000000"},
        {{.eAngle = AU_PackedDms}, -DMS, NK_Angle, "-10.301500000000"},
        {{.eAngle = AU_PackedDms}, UTL::DegreesToRadians(10.5), NK_Angle, "10.300000000000"},
        {{.eTemperature = TU_Kelvin}, 20.0, NK_Temperature, "293.150000"},
        {{.eTemperature = TU_Fahrenheit}, -12.5, NK_Temperature, "9.500000"},
        {{.ePressure = PU_Millibar}, 1013.25, NK_Pressure, "1013.250000"},
        // The export's factors take the millimetre of mercury as 133.3224 Pa.
        {{.ePressure = PU_MmHg}, 1013.25, NK_Pressure, "759.999820"},
        {{.ePressure = PU_InchHg}, 1013.25, NK_Pressure, "29.921253"}};
    for (const auto& [oUnits, dValue, eKind, szText] : CASES)
        EXPECT_EQ(oUnits.FormatNumber(dValue, eKind), szText);
    // A time that a clock cannot have had is none.
    for (const double dTime : {UNDEFINED, -5.0, 0.0, 3e6})
        EXPECT_EQ(FormatDateTime(dTime), "1970-01-02T00:00:00") << dTime;
    EXPECT_EQ(FormatDateTime(UTL::DateTimeC{2031, 12, 31, 23, 59, 58}.ToTimeStamp()), "2031-12-31T23:59:58");
    // Points in turn, of the same time and of others: each gets its own.
    const double dOne = UTL::DateTimeC{2027, 1, 1, 8, 15, 0}.ToTimeStamp();
    const double dOther = UTL::DateTimeC{2027, 1, 1, 8, 15, 1}.ToTimeStamp();
    // One time twice, then another, then the first again: text kept over from the call before may
    // be given out just while the time is the same.
    for (const auto& [dTime, szText] :
         {std::pair{dOne, "2027-01-01T08:15:00"}, std::pair{dOne, "2027-01-01T08:15:00"},
          std::pair{dOther, "2027-01-01T08:15:01"}, std::pair{dOne, "2027-01-01T08:15:00"}})
        EXPECT_EQ(FormatDateTime(dTime), szText);
}

TEST(UnitsTest, FollowTheSurveyors)
{
    using SystemC = GUI::DisplaySettingsC;
    // The display's four units, in UTL's types. The names without a prefix below are EXP's, and
    // several constants, such as DU_Kilometre and AU_Gon, exist in both.
    struct CaseC {
        UTL::DistanceUnitT eDistance;
        UTL::AngleUnitT eAngle;
        UTL::TemperatureUnitT eTemperature;
        UTL::PressureUnitT ePressure;
    };
    const auto Describe = [](const CaseC& o) {
        const UnitsC oUnits = UnitsC::FromSystemSettings(SystemC{.eDistanceUnit = o.eDistance,
                                                                 .eAngleUnit = o.eAngle,
                                                                 .eTemperatureUnit = o.eTemperature,
                                                                 .ePressureUnit = o.ePressure});
        return std::tuple(oUnits.eDistance, oUnits.eAngle, oUnits.eTemperature, oUnits.ePressure);
    };
    // Feet and miles take inches of mercury, whatever the display's pressure; the temperature is the display's.
    const std::tuple<CaseC, std::tuple<DistanceUnitT, AngleUnitT, TemperatureUnitT, PressureUnitT>> CASES[] = {
        {{UTL::DU_Metre, UTL::AU_Gon, UTL::TU_Celsius, UTL::PU_Millibar}, {DU_Metre, AU_Gon, TU_Celsius, PU_Millibar}},
        {{UTL::DU_IntFoot, UTL::AU_Dms, UTL::TU_Fahrenheit, UTL::PU_Hectopascal},
         {DU_Foot, AU_PackedDms, TU_Fahrenheit, PU_InchHg}},
        {{UTL::DU_IntFootInch, UTL::AU_Degree, UTL::TU_Celsius, UTL::PU_Millibar},
         {DU_Foot, AU_Degree, TU_Celsius, PU_InchHg}},
        {{UTL::DU_UsFoot, UTL::AU_Mil, UTL::TU_Fahrenheit, UTL::PU_MillimetreHg},
         {DU_UsSurveyFoot, AU_Radian, TU_Fahrenheit, PU_InchHg}},
        {{UTL::DU_UsFootInch, UTL::AU_Gon, UTL::TU_Celsius, UTL::PU_Hectopascal},
         {DU_UsSurveyFoot, AU_Gon, TU_Celsius, PU_InchHg}},
        {{UTL::DU_Kilometre, UTL::AU_Dms, UTL::TU_Fahrenheit, UTL::PU_MillimetreHg},
         {DU_Kilometre, AU_PackedDms, TU_Fahrenheit, PU_MmHg}},
        {{UTL::DU_Kilometre, UTL::AU_Degree, UTL::TU_Celsius, UTL::PU_InchHg},
         {DU_Kilometre, AU_Degree, TU_Celsius, PU_MmHg}},
        {{UTL::DU_Metre, UTL::AU_Mil, UTL::TU_Celsius, UTL::PU_Hectopascal},
         {DU_Metre, AU_Radian, TU_Celsius, PU_Hectopascal}},
        {{UTL::DU_UsMile, UTL::AU_Gon, UTL::TU_Celsius, UTL::PU_Millibar}, {DU_Mile, AU_Gon, TU_Celsius, PU_InchHg}},
    };
    // In the table, feet with inches become plain feet, mils become radians, and degrees, minutes
    // and seconds become packed ones. Kilometres give millimetres of mercury whether the display
    // shows those or inches; metres keep the display's hectopascals or millibars.
    for (const auto& [oSystem, oExpected] : CASES)
        EXPECT_EQ(Describe(oSystem), oExpected) << oSystem.eDistance << " " << oSystem.ePressure;
}

TEST_F(PointsTest, NamesAreEscapedAndUniqueInEveryVersion)
{
    // Two records of one name: the measured one keeps the plain name, while this navigated one
    // gets its reference added and has its real name in oID.
    const ODM::PointRefC oOlder = AddPoint("A&B", 1, 1, 1, ODM::PC_Navigated);
    AddPoint("A&B", 2000, 1000, 50, ODM::PC_Measured);
    // XML 1.0 cannot hold U+0001 or U+FFFF even as character references, so both turn into spaces;
    // the tree lies beyond U+FFFF and stays. The 3000 characters that each need escaping, and an
    // easting of 301 digits, put long text to the test.
    AddPoint("'\x01\uFFFF\U0001F332" + StringC::FromCharacter('<', 3000), 1e300, 0);
    // This point has no position, and its CgPoint is empty but present. The deleted one that
    // follows is not counted: A&B, the tree and Angles make three points, with four records.
    m_oJob.Add(ODM::DbPointC{"Angles", {}, ODM::PC_AnglesOnly});
    AddPoint("Gone", 0, 0).SetFlags(ODM::PF_Deleted);
    m_oSettings = {.oPointFilter = {QAF::DMPointFilterSettingC::FK_All}, .oUnits = {DU_Foot}};

    for (const LandXmlVersionT eVersion : {LV_1_0, LV_1_1, LV_1_2}) {
        m_oSettings.eVersion = eVersion;
        // Three points, one of them with two records.
        const ReportC oReport = Export();
        EXPECT_EQ(std::pair(oReport.nPoints, oReport.nPointRecords), std::pair(3, 4));
        // Northing comes first: 1000 m / 0.3048 = 3280.839895 ft, then 2000 m as 6561.679790 and
        // 50 m as 164.041995. Version 1.0 has no unit for latitudes, and of the three only 1.2
        // carries the maker's block, which lists A&B once.
        Expect({{"//l:CgPoint[@name='A&B']", "3280.839895 6561.679790 164.041995"},
                {"//l:CgPoint[@name='A&B']/@role", "measured"},
                {"//l:CgPoint[1]/@name", "A&B@" + oOlder.ToText().Utf8()},
                {"//l:CgPoint[1]/@oID", "A&B"},
                {"//l:CgPoint[3]/@name", "'  \U0001F332" + std::string(3000, '<')},
                {"//l:CgPoint[@name='Angles']", ""},
                {"count(//l:Imperial/@latLongAngularUnit)", eVersion == LV_1_0 ? "0" : "1"},
                // Angles in radians, the default, and latitudes in degrees.
                {"concat(//l:Imperial/@angularUnit, ' ', //l:Imperial/@latLongAngularUnit)",
                 eVersion == LV_1_0 ? "radians " : "radians decimal degrees"},
                {"count(//m:Point)", eVersion == LV_1_2 ? "3" : "0"}});
    }

    // Replaces the settings as a whole, so the filter is the default one again; the count stays at
    // three without the maker's block.
    m_oSettings = {.bMakerData = false};
    EXPECT_EQ(Export().nPoints, 3);
}

// Both lists read the points in one pass over the job: each point's own time and subclass, not another's, nor none.
TEST_F(PointsTest, EachListWritesThePointsOwnTimeAndSubclass)
{
    // No two subclasses or times are alike, so a value carried over from the point before would
    // show. The subclass is stored with the position, the time with the point; the file gives the
    // time in CgPoint and the subclass in the maker's block.
    const std::pair<SDI::SubclassT, UTL::DateTimeC> aoStored[] = {
        {SDI::SC_GnssPhase, {2024, 3, 9, 14, 5, 7}},
        {SDI::SC_Level, {2025, 11, 30, 8, 0, 59}},
        {SDI::SC_Tps, {2026, 1, 2, 3, 4, 5}},
    };
    for (std::size_t n = 0; n < std::size(aoStored); ++n) {
        SDI::PositionC oPosition = SDI::PositionC::FromEastNorth(10.0 * static_cast<double>(n), 5, 1);
        oPosition.eSubclass = aoStored[n].first;
        m_oJob.Add(ODM::DbPointC{
            .strName = UTL::Format("T%d", n), .oPosition = oPosition, .dTime = aoStored[n].second.ToTimeStamp()});
    }
    Export();
    Expect({{"//l:CgPoint[@name='T0']/@timeStamp", "2024-03-09T14:05:07"},
            {"//l:CgPoint[@name='T1']/@timeStamp", "2025-11-30T08:00:59"},
            {"//l:CgPoint[@name='T2']/@timeStamp", "2026-01-02T03:04:05"},
            {"//m:Point[@uniqueID='T0']/@subclass", "GPS phase"},
            {"//m:Point[@uniqueID='T1']/@subclass", "level"},
            {"//m:Point[@uniqueID='T2']/@subclass", "TPS"}});
}

TEST_F(PointsTest, AGlobalPointIsGivenInEveryFormOfItsOwnJobsSystem)
{
    // Zone 33 has its central meridian at 15°, the point's own longitude, so the easting is
    // 500000. The northing is compared to the millimetre: substring takes 11 characters,
    // 4982950.400.
    m_oJob.SetCoordinateSystem(CVT::CoordinateSystemC::Utm(33, CVT::HS_North));
    m_oJob.Add(ODM::DbPointC{"G", AtDegrees(45, 15, 100)});
    Export();
    Expect({{"local-name(/*/*[last()])", "OlvaneLandXML"},
            {"count(//l:Feature)", "0"},
            {"//l:CgPoint/@latitude", "45.000000000000"},
            {"//l:CgPoint/@ellipsoidHeight", "100.000000"},
            {"substring(//l:CgPoint, 1, 11)", "4982950.400"},
            {"//m:WGS84/m:Cartesian/@x", "4363726.003758"},
            {"//m:WGS84/m:Cartesian/@y", "1169256.858698"},
            {"//m:WGS84/m:Cartesian/@z", "4487419.119544"},
            {"//m:Grid/@e", "500000.000000"},
            {"substring(//m:Grid/@n, 1, 11)", "4982950.400"},
            {"concat(//m:WGS84/m:Geodetic/@lat, ' ', //m:WGS84/m:Geodetic/@lon)", "45.000000000000 15.000000000000"},
            {"//m:Grid/@hghtE", "100.000000"},
            {"count(//@hghthO)", "0"},
            {"//m:UTMProjection/@zoneNumber", "33"}});

    // Version 1.1 calls the attribute ellipsoidElev where 1.2 has ellipsoidHeight, and it has no
    // maker's block.
    m_oSettings.eVersion = LV_1_1;
    Export();
    Expect({{"//l:CgPoint/@ellipsoidElev", "100.000000"}, {"count(//m:*)", "0"}});

    // Without heights the latitude stays and the height goes, in either version.
    m_oSettings.bHeights = false;
    for (const LandXmlVersionT eVersion : {LV_1_1, LV_1_2}) {
        m_oSettings.eVersion = eVersion;
        Export();
        Expect({{"//l:CgPoint/@latitude", "45.000000000000"},
                {"count(//l:CgPoint/@ellipsoidElev | //l:CgPoint/@ellipsoidHeight)", "0"}});
    }

    // The same place kept as X, Y and Z, and once with a height above the geoid, which is no ellipsoid height.
    m_oSettings = {.bMakerData = false};
    // For a Cartesian position dNorth holds X, dEast holds Y and dHeight holds Z. These are the
    // coordinates expected above for 45°, 15° and 100 m, so the conversion back has to end there.
    m_oJob.Add(ODM::DbPointC{"C",
                             {.eSystem = SDI::SK_Cartesian,
                              .eDatum = SDI::DT_Wgs84,
                              .eHeightKind = SDI::HK_Ellipsoidal,
                              .dNorth = 4363726.003758,
                              .dEast = 1169256.858698,
                              .dHeight = 4487419.119544}});
    SDI::PositionC oAboveGeoid = AtDegrees(45, 15, 60);
    oAboveGeoid.eHeightKind = SDI::HK_Orthometric;
    m_oJob.Add(ODM::DbPointC{"O", oAboveGeoid});
    Export();
    // The coordinates have six decimals, so the way back is not exact: the angles are rounded to
    // 1e-8 degrees and the height to 0.1 mm before they are compared.
    Expect({{"round(//l:CgPoint[@name='C']/@latitude * 1e8) = 4500000000", "true"},
            {"round(//l:CgPoint[@name='C']/@longitude * 1e8) = 1500000000", "true"},
            {"round(//l:CgPoint[@name='C']/@ellipsoidHeight * 1e4) = 1000000", "true"},
            {"//l:CgPoint[@name='O']/@latitude", "45.000000000000"},
            {"count(//l:CgPoint[@name='O']/@ellipsoidHeight)", "0"}});
}

// EGM96 puts the geoid 17.162 m above the ellipsoid at 0°, 0°: a point 82.838 m above the geoid there is 100 m above
// the ellipsoid, in every form that has a height.
TEST_F(PointsTest, AHeightAboveTheGeoidGainsItsEllipsoidHeightThroughTheGeoid)
{
    CVT::CoordinateSystemC oSystem = CVT::CoordinateSystemC::Utm(31, CVT::HS_North);
    oSystem.oGeoidModel = CVT::GeoidModelC{"EGM96", "egm96_15.gtx"};
    m_oJob.SetCoordinateSystem(oSystem);
    SDI::PositionC oAboveGeoid = AtDegrees(0, 0, 82.838);
    // Marked as above the geoid, since AtDegrees alone gives a height above the ellipsoid.
    oAboveGeoid.eHeightKind = SDI::HK_Orthometric;
    m_oJob.Add(ODM::DbPointC{"O", oAboveGeoid});
    Export();
    // 82.838 + 17.162 = 100, compared to the centimetre as 10000. The height as stored goes out
    // unchanged beside it, in hghthO.
    Expect({{"round(//m:WGS84/m:Geodetic/@hghtE * 100)", "10000"},
            {"round(//m:Grid/@hghtE * 100)", "10000"},
            {"//m:Grid/@hghthO", "82.838000"}});
}

TEST_F(PointsTest, WhatCannotBeConvertedIsLeftOutAndTheStoredHeightStays)
{
    AddPoint("P", 500000, 5000000, 12.5);
    m_oJob.Add(ODM::DbPointC{"G", AtDegrees(45, 15, 100)});
    m_oJob.Add(ODM::DbPointC{"H", SDI::PositionC::FromGeodetic(UNDEFINED, UNDEFINED, 100)});
    // An empty system takes away the link between grid and ellipsoid. P is left with the one form
    // it was stored in; G has no grid coordinates, so its CgPoint is empty; and H, with a height
    // but no latitude, gets no latitude attribute.
    m_oJob.SetCoordinateSystem({});
    Export();
    Expect({{"//l:CoordinateSystem/@name", "None"},
            {"//m:Ellipsoid/@ReciprocFlattening", "270.000000"},
            {"count(//m:Point[1]/m:Coordinates/*/*)", "1"},
            {"//m:Point[1]/m:Coordinates/@originalCoordSysKind", "Grid"},
            {"//m:Point[1]/m:Coordinates/@originalGeodeticDatumKind", "Local"},
            {"//m:Point[1]/m:Coordinates/@originalHeightKind", "orthometric"},
            {"//m:Point[2]/m:Coordinates/@originalCoordSysKind", "Ellipsoidal"},
            {"//m:Point[2]/m:Coordinates/@originalGeodeticDatumKind", "WGS84"},
            {"//m:Point[2]/m:Coordinates/@originalHeightKind", "ellipsoidal"},
            {"count(//m:Point[2]//m:Local)", "0"},

            {"//l:CgPoint[2]", ""},
            {"count(//l:CgPoint[@name = 'H']/@latitude)", "0"}});

    CVT::CoordinateSystemC oSystem = CVT::CoordinateSystemC::Utm(33, CVT::HS_North);
    // With this geoid model the heights cannot be converted: the stored 12.5 m stay, no ellipsoid
    // height is written, and the model's file is still named, with its ampersand escaped.
    oSystem.oGeoidModel = {"Lost", "lost&gone.gtx"};
    m_oJob.SetCoordinateSystem(oSystem);
    Export();
    Expect({{"//m:Point[1]//m:Grid/@hghthO", "12.500000"},
            {"count(//m:Point[1]//m:Grid/@hghtE)", "0"},
            {"//m:GeoidModel/l:DocFileRef/@name", "lost&gone.gtx"}});

    // Without a height a point has no Cartesian form, in either datum. One that lacks its northing keeps its
    // easting.
    AddPoint("Flat", 500000, 5000000);
    m_oJob.Add(ODM::DbPointC{"East", {.eSystem = SDI::SK_Grid, .dEast = 500000}});
    // NaN fills the place of the missing northing, so that the easting is not read as one. Flat
    // has a grid form, and a geodetic one in both datums, since latitude and longitude need no
    // height.
    Export();
    Expect({{"//l:CgPoint[@name='East']", "NaN 500000.000000"},
            {"count(//m:Point[@uniqueID='Flat']//m:Grid)", "1"},
            {"count(//m:Point[@uniqueID='Flat']//m:Geodetic)", "2"},
            {"count(//m:Point[@uniqueID='Flat']//m:Cartesian)", "0"}});
}

// What a job without a coordinate system cannot do for a grid point, it still does for a global point of the same kind
// of height that follows it.
TEST_F(PointsTest, AConversionThatFailsForOneKindOfPositionIsStillTriedForAnother)
{
    // E and F are alike, in the grid with a height above the ellipsoid, and cannot be turned into
    // WGS84 here. G stands between them: the failure for E must not be held against G, nor may F
    // be given what worked for G.
    SDI::PositionC oEllipsoidal = SDI::PositionC::FromEastNorth(500000, 5000000, 50);
    oEllipsoidal.eHeightKind = SDI::HK_Ellipsoidal;
    m_oJob.Add(ODM::DbPointC{"E", oEllipsoidal});
    m_oJob.Add(ODM::DbPointC{"G", AtDegrees(45, 15, 100)});
    m_oJob.Add(ODM::DbPointC{"F", oEllipsoidal});
    m_oJob.SetCoordinateSystem({});
    Export();
    Expect({{"count(//m:Point[@uniqueID='E']//m:WGS84/*)", "0"},
            {"count(//m:Point[@uniqueID='G']//m:WGS84/*)", "2"},
            {"//m:Point[@uniqueID='G']//m:WGS84/m:Geodetic/@lat", "45.000000000000"},
            {"count(//m:Point[@uniqueID='F']//m:WGS84/*)", "0"},
            {"count(//m:Point[@uniqueID='F']//m:Local/*)", "1"}});
}

TEST_F(PointsTest, TheCoordinateSystemIsDefinedInFeaturesOrInTheMakersBlock)
{
    // A one-step system with its transformations, projection and correction model filled in.
    // Within a transformation the numbers differ, so that two exchanged fields would show.
    CVT::CoordinateSystemC oSystem = CVT::CoordinateSystemC::Utm(33, CVT::HS_North);
    oSystem.eKind = CVT::CSK_OneStep;
    oSystem.strName = "Site & works";
    oSystem.oDatumTransformation = {
        "Datum",
        CVT::Helmert3dC{.dRotationX = 0.0001, .dOriginX = 0.25, .dOriginY = 0.5, .dOriginZ = 0.75, .dShiftZ = 2.5}};
    oSystem.oProjectedTransformation = {
        "Site", CVT::Hybrid3dC{
                    .oLocation =
                        CVT::Helmert2dC{
                            .dOriginX = 0.001, .dOriginY = 0.002, .dShiftX = 0.003, .dShiftY = 0.004, .dScale = 1.25},
                    .oHeight = CVT::Approx1dC{.dParC = 4, .dX0 = 0.5, .dY0 = 0.125}}};
    oSystem.oLocalTransformation = {"Skew", CVT::Affine2dC{.dB1 = 0.5, .dX0 = 0.375, .dY0 = 0.25}};
    oSystem.oProjection = {.strName = "Cone", .eKind = CVT::PK_Lambert, .dLambda0 = UTL::PI / 4, .dPhi1 = UTL::PI / 3};
    oSystem.oCorrectionModel = {"Shifts", "shifts.gsb", CVT::CM_Ellipsoidal};
    m_oJob.SetCoordinateSystem(oSystem);
    // Millimetres and gon show which values have a unit. Lengths grow a thousandfold: the shift of
    // 2.5 m is 2500 and an origin of 0.375 m is 375. Angles are converted: 0.0001 rad × 200 / π =
    // 0.006366 gon, and π / 4 is 50 gon. The scale of 1.25 and the coefficient B1 of 0.5 have no
    // unit and stay.
    m_oSettings = {.bMakerData = false, .oUnits = {DU_Millimetre, AU_Gon}};
    // An expected empty text means that the projection's feature gives nothing for name and phi;
    // the name Cone is an attribute of CoordinateSystem instead.
    Export();
    Expect({{"//l:CoordinateSystem/@name", "Site & works"},
            {"concat(//l:CoordinateSystem/@horizontalDatum, ' ', //l:CoordinateSystem/@verticalDatum)", "Local Local"},
            {"//l:CoordinateSystem/@projectedCoordinateSystemName", "Cone"},
            {Property("datumTransformation", "rotationX"), "0.006366197723676"},
            {Property("datumTransformation", "shiftdZ"), "2500.000000000000000"},
            {Property("datumTransformation", "rotationOriginalY"), "500.000000000000000"},
            {Property("datumTransformation", "rotationOriginalZ"), "750.000000000000000"},
            {Property("locationTransformation", "scale"), "1.250000000000000"},
            {"concat(" + Property("locationTransformation", "rotationOriginalX") + ", ' ', " +
                 Property("locationTransformation", "rotationOriginalY") + ", ' ', " +
                 Property("locationTransformation", "shiftdX") + ", ' ', " +
                 Property("locationTransformation", "shiftdY") + ")",
             "1.000000000000000 2.000000000000000 3.000000000000000 4.000000000000000"},
            {Property("heightTransformation", "type"), "affine1D"},
            {Property("heightTransformation", "X0"), "500.000000000000000"},
            {Property("heightTransformation", "Y0"), "125.000000000000000"},
            {Property("localTransformation", "B1"), "0.500000000000000"},
            {Property("localTransformation", "X0"), "375.000000000000000"},
            {Property("localTransformation", "Y0"), "250.000000000000000"},
            {"//l:Feature[@code='projection']/../@code", "projectedTransformation"},
            {Property("projection", "name"), ""},
            {Property("projection", "lambda0"), "50.000000000000000"},
            {Property("projection", "phi"), ""},
            {"substring(" + Property("ellipsoid", "1/flattening") + ", 1, 12)", "298.25722356"},
            {Property("CorrectionModel", "CorrectionModelKind"), "undefined"}});

    // The definition now moves to the maker's block, and LandXML's CoordinateSystem has no
    // children left. Lengths and the rotation keep the chosen units, but the projection's angles
    // are in degrees, 45 and 60, although the unit is gon. The correction model's kind, undefined
    // before, is given as ellipsoidal.
    m_oSettings.bMakerData = true;
    Export();
    Expect({{"count(//l:CoordinateSystem/*)", "0"},
            {"//m:CoordinateSystem/@name", "Site & works"},
            {"//m:CoordinateSystem/@type", "1step"},
            {"//m:Ellipsoid/@ReciprocFlattening", "298.257224"},
            {"//m:Helmert3DTransformation/@rotationX", "0.006366197724"},
            {"//m:Approx1DTransformation/@parC", "4.000000"},
            {"concat(//m:Helmert2DTransformation/@rotationOriginalY, ' ', //m:Helmert2DTransformation/@shiftdX)",
             "2.000000 3.000000"},
            {"concat(//m:Approx1DTransformation/@X0, ' ', //m:Approx1DTransformation/@Y0)", "500.000000 125.000000"},
            {"count(//m:Projection)", "1"},
            {"//m:LambertConformalConicProjection/@lambda0", "45.000000000000"},
            {"//m:LambertConformalConicProjection/@phi", "60.000000000000"},
            {"//m:LambertConformalConicProjection/@scale0", "1.000000000000000"},
            {"//m:CorrectionModel/@correctionModelKind", "ellipsoidal"}});

    oSystem.oProjection = {.eKind = CVT::PK_Customized, .eCustomized = CVT::CK_FinnishKkj};
    m_oJob.SetCoordinateSystem(oSystem);
    Export();
    // Looked up in the raw text, since a parser would not show the space before the equals sign.
    EXPECT_NE(GetFileText().find("customizedProjectionKind =\"Finish KKJ\""), std::string::npos);

    // The internal projection has no parameters a reader could use: the maker's block names none.
    oSystem.oProjection = {.strName = "Inside", .eKind = CVT::PK_Internal};
    m_oJob.SetCoordinateSystem(oSystem);
    Export();
    Expect({{"//m:CoordinateSystem/@type", "1step"}, {"count(//m:Projection)", "0"}});
}

/// Both angles of a collocation's origin are angles: 45° and -45° are 50 and -50 gon; its lengths each go as their
/// own, into feet of 0.3048 m.
TEST_F(PointsTest, ACollocationsOriginIsInTheAngleUnit)
{
    CVT::CoordinateSystemC oSystem = CVT::CoordinateSystemC::Utm(33, CVT::HS_North);
    // The lengths come out as round numbers of feet: 30.48 / 0.3048 = 100, 60.96 gives 200 and
    // 91.44 gives 300, and the two sigmas 0.1 and 0.2. No two results are alike, so exchanged
    // fields would show.
    oSystem.oLocalTransformation = {"Collocation", CVT::AffineCol3dC{.dLambda0 = UTL::PI / 4,
                                                                     .dPhi0 = -UTL::PI / 4,
                                                                     .dX0 = 30.48,
                                                                     .dY0 = 60.96,
                                                                     .dZ0 = 91.44,
                                                                     .dSigmaXY = 0.03048,
                                                                     .dSigmaZ = 0.06096}};
    m_oJob.SetCoordinateSystem(oSystem);
    m_oSettings.bMakerData = false;
    m_oSettings.oUnits = {DU_Foot, AU_Gon};
    Export();
    // The file has 15 decimals, more than the division by 0.3048 can be relied on for. XPath
    // rounds to six here, and prints a whole number without decimals: 100.
    const auto InFeet = [](const char* szLabel) {
        return "round(" + Property("localTransformation", szLabel) + " * 1000000) div 1000000";
    };
    Expect({{Property("localTransformation", "lambda0"), "50.000000000000000"},
            {Property("localTransformation", "phi0"), "-50.000000000000000"},
            {InFeet("X0"), "100"},
            {InFeet("Y0"), "200"},
            {InFeet("Z0"), "300"},
            {InFeet("sigmaXY"), "0.1"},
            {InFeet("sigmaZ"), "0.2"}});
}

/// Every projection whose origin may lie off the equator keeps its latitude: 45°, which are 50 gon.
TEST_F(PointsTest, AProjectionKeepsItsLatitudeOfOrigin)
{
    // Pairs a kind of projection with the name of its element in the maker's block. The names
    // follow no one pattern, so they are spelled out.
    const std::pair<CVT::ProjectionKindE, const char*> CASES[] = {
        {CVT::PK_TransverseMercator, "TransverseMercatorProjection"},
        {CVT::PK_Lambert, "LambertConformalConicProjection"},
        {CVT::PK_ObliqueMercator, "ObliqueMercator"},
        {CVT::PK_CassiniSoldner, "Cassini-SoldnerProjection"},
        {CVT::PK_Lambert2, "LambertProjectionWithoutScale"},
        {CVT::PK_PolarStereographic, "PolarStereographicProjection"},
        {CVT::PK_RectifiedSkewedOrtho, "RectifiedSkewedOrthometricProjection"},
        {CVT::PK_DoubleStereographic, "DoubleStereographicProjection"}};
    CVT::CoordinateSystemC oSystem = CVT::CoordinateSystemC::Utm(33, CVT::HS_North);
    m_oSettings.oUnits.eAngle = AU_Gon;
    for (const auto& [eKind, szElement] : CASES) {
        SCOPED_TRACE(szElement);
        oSystem.oProjection = {.eKind = eKind, .dPhi0 = UTL::PI / 4};
        m_oJob.SetCoordinateSystem(oSystem);
        // The block gives the latitude in degrees whatever the unit, LandXML in the chosen one: 45
        // here, and 50 gon after the second export.
        m_oSettings.bMakerData = true;
        Export();
        Expect({{"//m:" + std::string(szElement) + "/@phi0", "45.000000000000"}});
        m_oSettings.bMakerData = false;
        Export();
        Expect({{Property("projection", "phi0"), "50.000000000000000"}});
    }
}

/// A cone without scale cuts the earth at two parallels, 22.5° and 45° here, which are 25 and 50 gon.
TEST_F(PointsTest, AConeKeepsBothItsStandardParallels)
{
    CVT::CoordinateSystemC oSystem = CVT::CoordinateSystemC::Utm(33, CVT::HS_North);
    // With two different parallels, writing one of them twice or exchanging them would give a
    // wrong value in either flavour.
    oSystem.oProjection = {.eKind = CVT::PK_Lambert2, .dPhi1 = UTL::PI / 8, .dPhi2 = UTL::PI / 4};
    m_oJob.SetCoordinateSystem(oSystem);
    m_oSettings.oUnits.eAngle = AU_Gon;
    m_oSettings.bMakerData = true;
    Export();
    Expect({{"//m:LambertProjectionWithoutScale/@phi1", "22.500000000000"},
            {"//m:LambertProjectionWithoutScale/@phi2", "45.000000000000"}});
    m_oSettings.bMakerData = false;
    Export();
    Expect({{Property("projection", "phi1"), "25.000000000000000"},
            {Property("projection", "phi2"), "50.000000000000000"}});
}

TEST_F(PointsTest, BothFlavoursSayWhichAngleAndWhichHemisphere)
{
    CVT::CoordinateSystemC oSystem = CVT::CoordinateSystemC::Utm(33, CVT::HS_North);
    // The angle of a skewed projection is either of two, and both flavours say which. LandXML gives it in radians,
    // as its angles; the maker's block gives an oblique Mercator's in degrees, as its latitudes, and a rectified
    // skewed orthometric one's in radians, as its angles.
    const std::tuple<CVT::ProjectionKindE, std::string, const char*> KINDS[] = {
        {CVT::PK_ObliqueMercator, "//m:ObliqueMercator", "17.188733853925"},
        {CVT::PK_RectifiedSkewedOrtho, "//m:RectifiedSkewedOrthometricProjection", "0.300000000000"}};
    // Two projections, two choices of angle and two flavours make eight exports. 0.3 rad are 0.3 ×
    // 180 / π = 17.188733853925°; the angle unit is left at its default, radians.
    for (const auto& [eKind, strElement, szMakerAngle] : KINDS)
        for (const CVT::AngleChoiceE eChoice : {CVT::AC_Gamma, CVT::AC_Alpha}) {
            oSystem.oProjection = {.eKind = eKind, .dAngle = 0.3, .eAngleChoice = eChoice};
            m_oJob.SetCoordinateSystem(oSystem);
            const char* szChoice = eChoice == CVT::AC_Gamma ? "gamma" : "alpha";
            for (const bool bMakerData : {false, true}) {
                m_oSettings.bMakerData = bMakerData;
                Export();
                // Path and value go by the flavour: the block has attributes on the projection's
                // own element, LandXML has properties of a Feature. The property's angle has more
                // decimals, of which the substring leaves six.
                Expect(
                    {{bMakerData ? strElement + "/@angleChoice" : Property("projection", "angleChoice"), szChoice},
                     {bMakerData ? strElement + "/@angle" : "substring(" + Property("projection", "angle") + ", 1, 8)",
                      bMakerData ? szMakerAngle : "0.300000"}});
            }
        }
    // A southern zone in place of the northern one; just its projection is taken over, which
    // carries the hemisphere and the zone number.
    oSystem.oProjection = CVT::CoordinateSystemC::Utm(56, CVT::HS_South).oProjection;
    m_oJob.SetCoordinateSystem(oSystem);
    for (const bool bMakerData : {false, true}) {
        m_oSettings.bMakerData = bMakerData;
        Export();
        Expect({{bMakerData ? "//m:UTMProjection/@hemisphere" : Property("projection", "hemisphere"), "south"},
                {bMakerData ? "//m:UTMProjection/@zoneNumber" : Property("projection", "zoneNumber"), "56"}});
    }
}

// The maker's block takes every point, but LandXML 1.0 has none, so its box left ticked keeps the point filter.
TEST_F(PointsTest, AnOlderVersionKeepsThePointFilterWithTheMakersBoxTicked)
{
    AddPoint("A1", 1, 2, 3);
    AddPoint("B1", 4, 5, 6);
    m_oSettings = {.oPointFilter = {.eKind = QAF::DMPointFilterSettingC::FK_IdMask, .strIdMask = "A*"},
                   .eVersion = LV_1_0,
                   .bMakerData = true};
    Export();
    Expect({{"count(//l:CgPoint)", "1"}, {"//l:CgPoint/@name", "A1"}});
}

TEST_F(PointsTest, CodesAreFeatures)
{
    AddCodedData();
    // A lower record of P1: its codes are its own, and not described again under its name.
    AddPoint("P1", 5, 6, 7, ODM::PC_Navigated).SetCodes({{{"BUSH", "", CodeC::CT_Point}}});
    // All kinds of data and all point records, so that nothing is missing because of the settings.
    // Version 1.0 has no maker's block, so the codes appear as Features.
    m_oSettings = {.nDataKinds = DK_All, .oPointFilter = {QAF::DMPointFilterSettingC::FK_All}, .eVersion = LV_1_0};
    // P1 accounts for three features: its code, its annotations and its linework flag. BUSH, from
    // the lower record, would be one more.
    Export();
    Expect({{"//l:CgPoint[@name='P1']/@desc", "Oak"},
            {"count(//l:Feature[@code='pointCode'])", "1"},
            {"count(/*/l:CgPoints/l:Feature)", "3"},
            {"count(//l:Feature/@name)", "0"},
            {Property("pointCode", "codeLineWork"), "Area"},
            {Property("pointCode", "Note"), "Stämme & Äste €€"},
            {Property("pointCode", "Narrow"), "a<b"},
            {Property("pointCode", "Alive"), "1"},
            {Property("pointCode", "Girth"), "1.250000"},
            {"count(" + Property("pointCode", "Link") + ")", "0"},
            {Property("annotations", "annotation3"), "third"},
            {Property("annotations", "annotation4"), "fourth"},
            {"count(" + Property("annotations", "annotation1") + ")", "0"},
            {Property("lineWork", "lineWorkFlag"), "BEG"},
            {Property("lineCode", "color"), "0x00FF80"},
            {Property("areaCode", "code"), "WATER"},
            {Property("areaCode", "codeDesc"), "Pond edge"},
            {Property("areaCode", "color"), "0x1234AB"},
            {Property("areaCode", "style"), "Dot"},
            {Property("freeCode", "timeStamp"), "2024-03-09T14:05:00"},
            {"(" + Property("freeCode", "timeStamp") + ")[2]", "2024-03-09T14:07:00"},
            {"//l:SurveyHeader/@name", "free codes_0"},
            {"//l:GPSReceiverDetails/@id", "undefined"}});
    // Only 1.0 needs that equipment.
    m_oSettings.eVersion = LV_1_1;
    Export();
    Expect({{"//l:SurveyHeader/@name", "free codes_0"}, {"count(//l:Equipment)", "0"}});

    // Line and area codes go with the feature codes, whatever the free codes; only 1.2 names a feature.
    m_oSettings.ChangeDataKinds(0, DK_FreeCodes);
    // ChangeDataKinds switches its first argument on and its second off. Without free codes, the
    // features of Fence and Pond are still there.
    m_oSettings.eVersion = LV_1_1;
    Export();
    Expect({{Property("areaCode", "code"), "WATER"},
            {Property("lineCode", "color"), "0x00FF80"},
            {"count(//l:Feature[@code='freeCode'])", "0"},
            {"count(//l:Feature/@name)", "0"}});
    // New settings throughout, and with them the default version, 1.2, in which a feature has a
    // name.
    m_oSettings = {.nDataKinds = DK_All & ~DK_FreeCodes, .bMakerData = false};
    Export();
    // The pond's one code is its one feature: no bare one of its display beside it.
    Expect({{"//l:Parcel[@name='Pond']/l:Feature/@name", "Pond"},
            {"count(//l:Parcel[@name='Pond']/l:Feature)", "1"},
            {"count(//l:Feature[@code='freeCode'])", "0"}});
    // An area's codes go with it when the lines stay at home.
    m_oSettings.ChangeDataKinds(0, DK_Lines);
    Export();
    Expect({{"count(//l:PlanFeature)", "0"}, {"//l:Parcel[@name='Pond']/l:Feature/@name", "Pond"}});
    m_oSettings.ChangeDataKinds(DK_FreeCodes | DK_Lines, DK_FeatureCodes);
    Export();
    Expect({{"count(//l:Feature[@code='areaCode'] | //l:Feature[@code='lineCode'])", "0"},
            {"count(//l:Feature[@code='freeCode'])", "2"}});
}

TEST_F(PointsTest, CodesInTheMakersBlock)
{
    AddCodedData();
    // A free code among a line's codes stays free: its own time, and none of the line's display.
    ODM::FindFeature(m_oJob, "Fence").Modify([](auto& oFeature) {
        // This gives Fence its first codes; the display set in AddCodedData stays with the
        // feature. So KERB is expected with the line's colour and dash, and SUN without a colour.
        oFeature.aoCodes = {{{"KERB", "", CodeC::CT_LineOrArea}},
                            {{"SUN", "", CodeC::CT_Free}, UTL::DateTimeC{2024, 3, 9, 14, 9}.ToTimeStamp()}};
    });
    // The version is the default one, 1.2, so the maker's block takes the codes, and LandXML's
    // part has neither features nor a survey. Words and widths differ from the other flavour:
    // linework Area is open area here, and colours have eight digits instead of six.
    m_oSettings.nDataKinds = DK_All;
    Export();
    Expect({{"count(//l:Feature | //l:Survey)", "0"},
            {"//m:Point/@lineworkFlag", "BEG"},
            {"//m:PointCode/@codeLinework", "open area"},
            // These are 16 bytes, and the next character would not fit, although the whole are 16 characters.
            {"//m:Attribute[@name='Note']/@value", "Stämme & Äste "},
            {"//m:Annotations/@annotation3", "third"},
            {"//m:Annotations/@annotation4", "fourth"},
            {"count(//m:Annotations/@annotation1)", "0"},
            {"//m:PlanFeature/m:LineCode/@color", "0x0000FF80"},
            {"//m:PlanFeature/m:LineCode/@style", "Dash"},
            {"count(//m:PlanFeature/m:LineCode)", "1"},
            {"//m:PlanFeature/m:LineCode/@code", "KERB"},
            {"//m:PlanFeature/m:FreeCode/@code", "SUN"},
            {"//m:PlanFeature/m:FreeCode/@timeStamp", "2024-03-09T14:09:00"},
            {"count(//m:PlanFeature/m:FreeCode/@color)", "0"},
            {"//m:Parcel[@name='Pond']/m:AreaCode/@code", "WATER"},
            {"//m:Parcel[@name='Pond']/m:AreaCode/@color", "0x001234AB"},
            {"//m:Parcel[@name='Pond']/m:AreaCode/@style", "Dot"},
            // Only a point code's attributes are held to 16 bytes.
            {"//m:Parcel[@name='Pond']/m:AreaCode/m:Attribute[@name='Bank']/@value", "Reeds along the north side"},
            {"//m:FreeCodes/m:FreeCode/@code", "RAIN"}});
}

TEST_F(PointsTest, AnImageIsCopiedOnceAndNoNameLeavesItsFolder)
{
    // Images are looked for in the job's image folder. The copies go into a folder beside the file
    // and named after it, with an underscore for the dot: Site5.xml gives Site5_xml.
    const StringC strSource = ODM::GetImageFolder(m_oJob.GetInfo());
    const StringC strTarget = m_oData.GetPath("Card/Data/Site5_xml");
    CPI::CreateFolder(strSource);
    CPI::WriteFile(CPI::JoinPath(strSource, "photo.jpg"), "12345");
    // One level above the image folder, where the title ../secret would lead.
    CPI::WriteFile(CPI::JoinPath(strSource, "../secret.jpg"), "secret");
    for (const char* szPoint : {"P1", "P2"}) {
        const ODM::PointRefC oPoint = AddPoint(szPoint, 0, 0);
        m_oJob.Add(ODM::DbImgImageInstanceC{oPoint, "photo"});
        m_oJob.Add(ODM::DbImgImageInstanceC{oPoint, "../secret"});
    }
    GMP::Polyline2DC oLine;
    oLine.AddSegment(GMP::LineC({1, 1}, {4, 5}));
    m_oJob.Add(ODM::DbImgImageInstanceC{AddFeature("Fence", oLine), "photo"});
    m_oSettings.ChangeDataKinds(DK_Images, 0);

    // Four bytes above the reserve, while photo.jpg has five. The export gives up and leaves no
    // folder behind.
    CPI::Sensor()->SimulateFreeBytes(CPI::MD_Card, MIN_FREE_BYTES + 4);
    EXPECT_EQ(TryExport().eResult, R_NoSpace);
    EXPECT_FALSE(CPI::FolderExists(strTarget));

    // An amount beyond 32 bits: cut down to them it would be 1 byte, and the export would fail for
    // lack of space.
    CPI::Sensor()->SimulateFreeBytes(CPI::MD_Card, (1ULL << 32) + 1);
    // P1, P2 and Fence name the same photo: three references, but one image counted. The title
    // ../secret adds none to them. In the second round the copy already exists, and the count is
    // still one.
    for (const bool bMakerData : {true, false}) {
        m_oSettings.bMakerData = bMakerData;
        EXPECT_EQ(Export().nImages, 1);
        Expect({{"count(//l:DocFileRef[@location != '-'])", "3"},
                {"count(//l:DocFileRef[@location = 'Site5_xml/photo.jpg'])", "3"},
                // LandXML names the image by its title, the maker's block by its file name.
                {bMakerData ? "//m:PlanFeature[@name = 'Fence']//l:DocFileRef/@name"
                            : "//l:PlanFeature[@name = 'Fence']//l:DocFileRef/@name",
                 bMakerData ? "photo.jpg" : "photo"}});
    }
    EXPECT_EQ(CPI::ReadFile(CPI::JoinPath(strTarget, "photo.jpg")), "12345");
    // This is where ../secret.jpg would land if it were joined to the target folder.
    EXPECT_FALSE(CPI::FileExists(m_oData.GetPath("Card/Data/secret.jpg")));

    // Without images, none is named or copied.
    CPI::RemoveFile(CPI::JoinPath(strTarget, "photo.jpg"));
    // The copy has just been removed, so a file found there after this export would have been
    // written by it.
    m_oSettings.ChangeDataKinds(0, DK_Images);
    EXPECT_EQ(Export().nImages, 0);
    Expect({{"count(//l:DocFileRef)", "0"}});
    EXPECT_FALSE(CPI::FileExists(CPI::JoinPath(strTarget, "photo.jpg")));
    CPI::Sensor()->SimulateFreeBytes(CPI::MD_Card, {});
}

TEST_F(PointsTest, AnImageThatCannotBeCopiedIsNotCountedAndTheOthersStillAre)
{
    // Writes the percentages to a list that belongs to the test. The recorder is handed over with
    // std::move, so the pointer, which must be set before the export, lets the test read the list
    // afterwards.
    struct RecorderC : ProgressC {
        void OnImageProgress(int nPercent) override { poPercents->push_back(nPercent); }
        std::vector<int>* poPercents;
    };
    using enum ODM::DbImgImageInstanceC::ImageTypeT;
    const StringC strSource = ODM::GetImageFolder(m_oJob.GetInfo());
    CPI::CreateFolder(strSource);
    CPI::WriteFile(CPI::JoinPath(strSource, "a.tif"), "1");
    CPI::WriteFile(CPI::JoinPath(strSource, "c.avi"), "333");
    CPI::WriteFile(CPI::JoinPath(strSource, "d.jpg"), "4444");
    const ODM::PointRefC oPoint = AddPoint("P1", 0, 0);
    m_oJob.Add(ODM::DbImgImageInstanceC{oPoint, "a", IT_Tif});
    // Its file is missing.
    m_oJob.Add(ODM::DbImgImageInstanceC{oPoint, "b", IT_Mpg});
    // The type 9 is none of those named here. d.jpg exists, yet it is neither copied nor referred
    // to, and it does not count among the names for the progress.
    m_oJob.Add(ODM::DbImgImageInstanceC{oPoint, "d", static_cast<ODM::DbImgImageInstanceC::ImageTypeT>(9)});
    GMP::Polyline2DC oLine;
    oLine.AddSegment(GMP::LineC({0, 0}, {3, 4}));
    m_oJob.Add(ODM::DbImgImageInstanceC{AddFeature("Fence", oLine), "c", IT_Avi});
    m_oSettings = {.nDataKinds = DK_Points | DK_Lines | DK_Images, .bMakerData = false};

    std::vector<int> anPercents;
    RecorderC oRecorder;
    oRecorder.poPercents = &anPercents;
    const ReportC oReport = TryExport(std::move(oRecorder));
    EXPECT_EQ(oReport.eResult, R_Done);
    // These are a.tif and c.avi. The progress counts copies out of three names: 1 / 3 is 33 %, the
    // missing b leaves it at 33, and c makes 2 / 3, cut to 66.
    EXPECT_EQ(oReport.nImages, 2);
    // After each of the three names, copied or not.
    EXPECT_EQ(anPercents, std::vector<int>({33, 33, 66}));
    const StringC strTarget = m_oData.GetPath("Card/Data/Site5_xml");
    EXPECT_EQ(CPI::ReadFile(CPI::JoinPath(strTarget, "a.tif")), "1");
    EXPECT_EQ(CPI::ReadFile(CPI::JoinPath(strTarget, "c.avi")), "333");
    EXPECT_FALSE(CPI::FileExists(CPI::JoinPath(strTarget, "d.jpg")));
    // Exported again through the fixture, so that the file is parsed; TryExport leaves no document
    // to read. b.mpg is still referred to, although it could not be copied.
    EXPECT_EQ(Export().nImages, 2);
    Expect({{"count(//l:DocFileRef)", "3"},
            {"//l:CgPoints/l:Feature/l:DocFileRef[2]/@location", "Site5_xml/b.mpg"},
            {"//l:PlanFeature[@name='Fence']//l:DocFileRef/@location", "Site5_xml/c.avi"}});
}

TEST_F(PointsTest, TheProgressRisesWithEachRecordToAHundred)
{
    struct RecorderC : ProgressC {
        void OnProgress(int nPercent) override { poPercents->push_back(nPercent); }
        std::vector<int>* poPercents;
    };
    // With seven records the percentages do not come out even: 1 / 7 is 14.28, cut to 14, and 3 /
    // 7 is 42.86, cut to 42.
    for (int i = 1; i <= 7; ++i)
        AddPoint(UTL::Format("P%d", i), 10.0 * i, 3.5 * i);
    m_oSettings = {.nDataKinds = DK_Points, .bMakerData = false};
    std::vector<int> anPercents;
    RecorderC oRecorder;
    oRecorder.poPercents = &anPercents;
    EXPECT_EQ(TryExport(std::move(oRecorder)).eResult, R_Done);
    EXPECT_EQ(anPercents, std::vector<int>({14, 28, 42, 57, 71, 85, 100}));

    // The maker's block writes every point a second time.
    m_oSettings.bMakerData = true;
    anPercents.clear();
    RecorderC oAgain;
    oAgain.poPercents = &anPercents;
    EXPECT_EQ(TryExport(std::move(oAgain)).eResult, R_Done);
    ASSERT_FALSE(anPercents.empty());
    // Seven points written twice are 14 steps, so the first is at 100 / 14 = 7.14, cut to 7.
    EXPECT_EQ(anPercents.front(), 7);
    EXPECT_EQ(anPercents.back(), 100);
}

TEST_F(PointsTest, TheJobIteratorWalksOneCategory)
{
    MakeJob("Bore", ODM::DbJobC::JSK_Corvane_Tunnel);
    MakeJob("Ground", ODM::DbJobC::JSK_Terrain);
    const auto List = [](JobIteratorC& oJobs) {
        StringC strNames;
        while (oJobs.NextJob())
            strNames += oJobs.GetDatabase().GetName() + " ";
        return strNames;
    };
    // J, the fixture's survey job, was made first but is expected last, after Bore and Ground: the
    // order is that of the names. Of the three, only the tunnel job counts as a design.
    JobIteratorC oDesigns(CPI::MD_Local, JobIteratorC::JC_Design);
    JobIteratorC oAll(CPI::MD_Local, JobIteratorC::JC_All);
    EXPECT_EQ(List(oDesigns), "Bore ");
    EXPECT_EQ(List(oAll), "Bore Ground J ");
    // Close takes the iterator back to the start, so the same list comes out again.
    oAll.Close();
    EXPECT_EQ(List(oAll), "Bore Ground J ");
    // The second walk is over at this point, so there is no current job: the info is empty and the
    // database tests as false.
    EXPECT_TRUE(oAll.GetJobInfo().IsEmpty());
    EXPECT_FALSE(oAll.GetDatabase());
    // A kind that this system does not know, as a job from elsewhere may have, is in no category.
    for (const int nKind : {-1, 8})
        EXPECT_EQ(JobIteratorC::GetJobCategory(nKind), JobIteratorC::JC_None) << nKind;
}

} // namespace
