/*
 * Checks that quantities are shown in the units of the display settings and that typed text is
 * read back into the units of calculation: metres, radians and days. FormatWithUnit, FormatValue
 * and ParseValue take no settings; they follow what GUI::ConfigC::Set put in place before the
 * call. Set receives a whole settings object, so a case names only what differs from the defaults.
 * The first tests go from value to text and back, the later ones cover the limits of the display
 * and the notations accepted from the keyboard.
 */
#include "GUI_Config.hpp"
#include "TST_Folders.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Undefined.hpp"

#include <gtest/gtest.h>

using namespace UTL;

TEST(Quantity, IsShownInTheSurveyorsUnitsAndReadBack)
{
    const TST::DataDirectoryC oData;
    // A grade is an angle from the vertical, atan2(horizontal, vertical). Two along and one down
    // gives about 116.6 degrees, shown as -2:1, -1:2 or -50 %; level is PI / 2 and straight down
    // is PI.
    const double dFallOneInTwo = std::atan2(2.0, -1.0);
    // Some values sit on an edge. 0.09290304 is 0.3048 squared, one square foot. The angle 1e-12
    // below 10.5 degrees has to carry into 30'00" instead of showing 29'60". -0.2525 degrees is
    // 15'09" with zero whole degrees, so the sign has to be written separately. A volume stays in
    // cubic metres when distances are in kilometres.
    const struct {
        GUI::DisplaySettingsC oSettings;
        QuantityT eQuantity;
        double dValue;
        const char* szText;
    } CASES[] = {
        {{}, Q_Distance, 0.02, "0.020\u00A0m"},
        {{.eDistanceUnit = DU_IntFoot}, Q_Distance, 3.048, "10.000\u00A0ft"},
        {{.eDistanceUnit = DU_UsFoot}, Q_Chainage, 1200.0, "3937.000\u00A0ft"},
        {{.eDistanceUnit = DU_IntFoot}, Q_Area, 0.09290304, "1.000\u00A0ft²"},
        {{.eDistanceUnit = DU_Kilometre}, Q_Volume, 12.5, "12.500\u00A0m³"},
        {{}, Q_Angle, -PI / 2.0, "-100.000\u00A0gon"},
        {{.eAngleUnit = AU_Mil}, Q_Angle, PI, "3200.000\u00A0mil"},
        {{.eAngleUnit = AU_Dms}, Q_Angle, DegreesToRadians(10.5) - 1e-12, "10°30'00\""},
        {{.eAngleUnit = AU_Dms}, Q_Angle, DegreesToRadians(-0.2525), "-0°15'09\""},
        {{}, Q_Grade, dFallOneInTwo, "-2.000:1\u00A0hv"},
        {{}, Q_Grade, PI / 2.0, "1:0\u00A0hv"},
        {{}, Q_Grade, PI, "-0:1\u00A0hv"},
        {{.eGradeUnit = GU_VerticalToHorizontal}, Q_Grade, dFallOneInTwo, "-1:2.000\u00A0vh"},
        {{.eGradeUnit = GU_ElevationAngle}, Q_Grade, PI / 4.0, "50.000\u00A0gon"},
        {{}, Q_Percent, dFallOneInTwo, "-50.000\u00A0%"},
        {{}, Q_Date, 51544.0, "2000-01-01"},
        {{}, Q_Time, 0.75, "18:00:00"},
    };
    for (const auto& oCase : CASES) {
        GUI::ConfigC::Set(oCase.oSettings);
        EXPECT_EQ(FormatWithUnit(oCase.eQuantity, oCase.dValue), oCase.szText);
        // A text that does not parse turns into UNDEFINED, so the case fails with its text instead
        // of reading an empty optional.
        EXPECT_NEAR(ParseValue(oCase.eQuantity, oCase.szText).value_or(UNDEFINED), oCase.dValue, 1e-9) << oCase.szText;
    }
}

TEST(Quantity, FeetAndInchesAreShownToTheEighthOfAnInchAndReadBack)
{
    const TST::DataDirectoryC oData;
    // 1 m is 39.37008 in, 3 ft 3.370 in; 1200 m is 3937.0000 US ft; 3 mm is 0.118 in, nearest to 1/8.
    const struct {
        // The fraction is reduced, so 4/8 becomes 1/2, and rounding carries upwards: 0.1 mm less
        // than two feet is 11.996 in, which becomes 2' 0" and not 1' 12".
        DistanceUnitT eUnit;
        double dMetres;
        const char* szText;
    } CASES[] = {
        {DU_IntFootInch, 1.0, "3' 3 3/8\""},
        {DU_UsFootInch, 1200.0, "3937' 0\""},
        {DU_IntFootInch, -0.003, "-0' 0 1/8\""},
        {DU_IntFootInch, 0.0127, "0' 0 1/2\""},
        {DU_IntFootInch, 0.3048 * 2.0 - 0.0001, "2' 0\""},
    };
    for (const auto& oCase : CASES) {
        GUI::ConfigC::Set({.eDistanceUnit = oCase.eUnit});
        EXPECT_EQ(FormatWithUnit(Q_Distance, oCase.dMetres), oCase.szText);
        // Rounding to an eighth loses at most a sixteenth of an inch, about 1.6 mm, which is the
        // tolerance here.
        EXPECT_NEAR(ParseValue(Q_Distance, oCase.szText).value_or(UNDEFINED), oCase.dMetres, 0.0254 / 16.0)
            << oCase.szText;
    }
    GUI::ConfigC::Set({.eDistanceUnit = DU_IntFootInch});
    EXPECT_NEAR(*ParseValue(Q_Distance, "2.5"), 0.762, 1e-9);
    EXPECT_NEAR(*ParseValue(Q_Distance, "6\""), 0.1524, 1e-9);
    // The sign covers feet and inches together: -1.5 ft is -0.4572 m, whereas -1 ft plus 6 in
    // would be -0.1524 m.
    EXPECT_NEAR(*ParseValue(Q_Distance, "-1'6\""), -0.4572, 1e-9);
    // A zero denominator rejects the whole text; the feet and inches before it are not kept.
    EXPECT_FALSE(ParseValue(Q_Distance, "1' 2 3/0\""));
    EXPECT_FALSE(ParseValue(Q_Distance, "1' x\""));
    // Chainages stay in decimal feet.
    EXPECT_EQ(FormatWithUnit(Q_Chainage, 3.048), "10.000\u00A0ft");
}

TEST(Quantity, NeverShowsAFullTurnOrANonNumber)
{
    const TST::DataDirectoryC oData;
    // Wrapped into the circle this is just under 400 gon, which would round to 400.000; a full
    // turn has to appear as zero.
    EXPECT_EQ(FormatValue(Q_Direction, -1e-9), "0.000");
    EXPECT_EQ(FormatValue(Q_Direction, -PI / 2.0), "300.000");
    EXPECT_EQ(FormatDistance(UNDEFINED), "-----");
    EXPECT_EQ(FormatDistance(HUGE_VAL), "-----");
}

TEST(Quantity, ShowsAHugeValueWithTheDigitsANumberHolds)
{
    const TST::DataDirectoryC oData;
    // From 1e15 on, in the unit shown, a value is written with an exponent and three decimals;
    // 999999999999999 is still written out.
    EXPECT_EQ(FormatValue(Q_Distance, 1e308), "1.000e+308");
    EXPECT_EQ(FormatValue(Q_Number, -12345678901234567890.0), "-1.235e+19");
    EXPECT_EQ(FormatValue(Q_Volume, -9999999989800.0), "-9999999989800.000");
    EXPECT_EQ(FormatValue(Q_Distance, 999999999999999.0, 0), "999999999999999");
    EXPECT_EQ(FormatValue(Q_Distance, 1e15), "1.000e+15");
    EXPECT_EQ(FormatValue(Q_Distance, 30000000.12346, 4), "30000000.1235");
    // The limit has to hold after conversion too: 1e300 rad times 200 / PI is 6.366e+301 gon.
    EXPECT_EQ(FormatValue(Q_Angle, 1e300), "6.366e+301");
    EXPECT_EQ(*ParseValue(Q_Distance, FormatValue(Q_Distance, 1e308)), 1e308);
    GUI::ConfigC::Set({.eAngleUnit = AU_Dms});
    // Too large for degrees, minutes and seconds, the angle falls back to decimal degrees with an
    // exponent.
    EXPECT_EQ(FormatValue(Q_Angle, 1e300), "5.730e+301");
}

TEST(Quantity, TakesWhatASurveyorTypes)
{
    const TST::DataDirectoryC oData;
    GUI::ConfigC::Set({.eAngleUnit = AU_Dms});
    // Three digits after the plus mean stations of 1000, and the comma serves as the decimal
    // point.
    EXPECT_EQ(ParseValue(Q_Chainage, "1+250,5"), 1250.5);
    EXPECT_EQ(ParseValue(Q_Distance, "1.25m"), 1.25);
    // With degrees, minutes and seconds set, the digits after the point are minutes: 10.3 is
    // 10°30', not 10.3 degrees. For the same reason 10.61 is refused below, as it would mean 61
    // minutes.
    EXPECT_NEAR(*ParseValue(Q_Angle, "10.3"), DegreesToRadians(10.5), 1e-12);
    EXPECT_NEAR(*ParseValue(Q_Grade, "3%"), 1.540805, 1e-6);
    // One digit after the plus fits neither stations of 100 nor of 1000, so the text is refused
    // rather than guessed at.
    EXPECT_FALSE(ParseValue(Q_Chainage, "1+5"));
    EXPECT_FALSE(ParseValue(Q_Angle, "10.61"));
    EXPECT_FALSE(ParseValue(Q_Grade, "0:0"));
    EXPECT_FALSE(ParseValue(Q_Date, "2023-02-29"));
}

TEST(Quantity, TakesEveryNotationOfEveryUnit)
{
    const TST::DataDirectoryC oData;
    constexpr double DEGREE = PI / 180.0;
    constexpr double US_FOOT = 1200.0 / 3937.0;
    // Spellings that are easy to misread: 10.30155 is 10°30'15.5", two digits of minutes, two of
    // seconds and then decimals of a second. -0+050 is -50, so the sign has to come from the text,
    // as a whole part of zero cannot carry it. A lone grade of 4 means 4:1. An elevation of -10
    // gon lies 10 gon beyond the horizontal, at PI / 2 plus 10 gon.
    const struct {
        GUI::DisplaySettingsC oSettings;
        QuantityT eQuantity;
        const char* szText;
        double dValue;
    } CASES[] = {
        // Chainages: plain, with the station mark of 1000 or of 100 units, a comma, a sign, the unit.
        {{}, Q_Chainage, "1250.5", 1250.5},
        {{}, Q_Chainage, "1+250.5", 1250.5},
        {{}, Q_Chainage, "12+50.5", 1250.5},
        {{}, Q_Chainage, "-0+050", -50.0},
        {{}, Q_Chainage, "0+007.25 m", 7.25},
        {{.eDistanceUnit = DU_UsFoot}, Q_Chainage, "12+50.5", 1250.5 * US_FOOT},
        {{.eDistanceUnit = DU_IntFootInch}, Q_Chainage, "10+00 ft", 1000.0 * 0.3048},
        // Angles in each unit, with and without its sign; degrees, minutes and seconds in each of their spellings.
        {{}, Q_Angle, "123.4567", 123.4567 * PI / 200.0},
        {{}, Q_Angle, "-12.5 gon", -12.5 * PI / 200.0},
        {{}, Q_Direction, "399,99", 399.99 * PI / 200.0},
        {{.eAngleUnit = AU_Degree}, Q_Angle, "45.5°", 45.5 * DEGREE},
        {{.eAngleUnit = AU_Degree}, Q_Direction, "-0.25", -0.25 * DEGREE},
        {{.eAngleUnit = AU_Mil}, Q_Angle, "3200 mil", PI},
        {{.eAngleUnit = AU_Mil}, Q_Direction, "800", PI / 4.0},
        {{.eAngleUnit = AU_Dms}, Q_Angle, "10°30'15.5\"", (10.0 + 30.0 / 60.0 + 15.5 / 3600.0) * DEGREE},
        {{.eAngleUnit = AU_Dms}, Q_Angle, "10.30155", (10.0 + 30.0 / 60.0 + 15.5 / 3600.0) * DEGREE},
        {{.eAngleUnit = AU_Dms}, Q_Angle, "-0°15'09\"", -(15.0 / 60.0 + 9.0 / 3600.0) * DEGREE},
        {{.eAngleUnit = AU_Dms}, Q_Direction, "359°59'", (359.0 + 59.0 / 60.0) * DEGREE},
        {{.eAngleUnit = AU_Dms}, Q_Direction, "271", 271.0 * DEGREE},
        // Distances in each unit, the inch forms too; a plain number in feet and inches is decimal feet.
        {{}, Q_Distance, "1,25", 1.25},
        {{}, Q_Distance, "-0.004 m", -0.004},
        {{.eDistanceUnit = DU_Kilometre}, Q_Distance, "1.5 km", 1500.0},
        {{.eDistanceUnit = DU_UsMile}, Q_Distance, "0.5 mi", 2640.0 * US_FOOT},
        {{.eDistanceUnit = DU_IntFoot}, Q_Distance, "10 ft", 3.048},
        {{.eDistanceUnit = DU_UsFoot}, Q_Distance, "3937", 1200.0},
        {{.eDistanceUnit = DU_IntFootInch}, Q_Distance, "3' 3 3/8\"", (3.0 + 3.375 / 12.0) * 0.3048},
        {{.eDistanceUnit = DU_UsFootInch}, Q_Distance, "5'", 5.0 * US_FOOT},
        {{.eDistanceUnit = DU_UsFootInch}, Q_Distance, "7 1/2\"", 7.5 / 12.0 * US_FOOT},
        {{.eDistanceUnit = DU_IntFootInch}, Q_Distance, "2.25 ft", 2.25 * 0.3048},
        // Grades as each unit writes them, with a fall, and per cent in any unit.
        {{}, Q_Grade, "-2:1", std::atan2(2.0, -1.0)},
        {{}, Q_Grade, "4", std::atan2(4.0, 1.0)},
        {{.eGradeUnit = GU_VerticalToHorizontal}, Q_Grade, "1:-4", std::atan2(4.0, -1.0)},
        {{.eGradeUnit = GU_Percent}, Q_Grade, "-12.5", std::atan2(100.0, -12.5)},
        {{}, Q_Grade, "12.5%", std::atan2(100.0, 12.5)},
        {{.eGradeUnit = GU_ElevationAngle}, Q_Grade, "-10", PI / 2.0 + 10.0 * PI / 200.0},
        {{.eGradeUnit = GU_ElevationAngle}, Q_Grade, "1:3", std::atan2(1.0, 3.0)},
        {{}, Q_Percent, "-2.5", std::atan2(100.0, -2.5)},
        // Times and dates.
        {{}, Q_Time, "07:05", (7.0 * 60.0 + 5.0) / 1440.0},
        {{}, Q_Time, "23:59:30", (23.0 * 3600.0 + 59.0 * 60.0 + 30.0) / 86400.0},
        {{}, Q_Date, "2027-03-01", 61465.0},
    };
    for (const auto& oCase : CASES) {
        GUI::ConfigC::Set(oCase.oSettings);
        // Only reading is checked, because several of these texts stand for the same value and
        // could not all be what formatting gives back.
        EXPECT_NEAR(ParseValue(oCase.eQuantity, oCase.szText).value_or(UNDEFINED), oCase.dValue, 1e-9) << oCase.szText;
    }
}
