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
    const double dFallOneInTwo = std::atan2(2.0, -1.0);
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
        EXPECT_NEAR(ParseValue(oCase.eQuantity, oCase.szText).value_or(UNDEFINED), oCase.dValue, 1e-9) << oCase.szText;
    }
}

TEST(Quantity, FeetAndInchesAreShownToTheEighthOfAnInchAndReadBack)
{
    const TST::DataDirectoryC oData;
    // 1 m is 39.37008 in, 3 ft 3.370 in; 1200 m is 3937.0000 US ft; 3 mm is 0.118 in, nearest to 1/8.
    const struct {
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
        EXPECT_NEAR(ParseValue(Q_Distance, oCase.szText).value_or(UNDEFINED), oCase.dMetres, 0.0254 / 16.0)
            << oCase.szText;
    }
    GUI::ConfigC::Set({.eDistanceUnit = DU_IntFootInch});
    EXPECT_NEAR(*ParseValue(Q_Distance, "2.5"), 0.762, 1e-9);
    EXPECT_NEAR(*ParseValue(Q_Distance, "6\""), 0.1524, 1e-9);
    EXPECT_NEAR(*ParseValue(Q_Distance, "-1'6\""), -0.4572, 1e-9);
    EXPECT_FALSE(ParseValue(Q_Distance, "1' 2 3/0\""));
    EXPECT_FALSE(ParseValue(Q_Distance, "1' x\""));
    // Chainages stay in decimal feet.
    EXPECT_EQ(FormatWithUnit(Q_Chainage, 3.048), "10.000\u00A0ft");
}

TEST(Quantity, NeverShowsAFullTurnOrANonNumber)
{
    const TST::DataDirectoryC oData;
    EXPECT_EQ(FormatValue(Q_Direction, -1e-9), "0.000");
    EXPECT_EQ(FormatValue(Q_Direction, -PI / 2.0), "300.000");
    EXPECT_EQ(FormatDistance(UNDEFINED), "-----");
    EXPECT_EQ(FormatDistance(HUGE_VAL), "-----");
}

TEST(Quantity, TakesWhatASurveyorTypes)
{
    const TST::DataDirectoryC oData;
    GUI::ConfigC::Set({.eAngleUnit = AU_Dms});
    EXPECT_EQ(ParseValue(Q_Chainage, "1+250,5"), 1250.5);
    EXPECT_EQ(ParseValue(Q_Distance, "1.25m"), 1.25);
    EXPECT_NEAR(*ParseValue(Q_Angle, "10.3"), DegreesToRadians(10.5), 1e-12);
    EXPECT_NEAR(*ParseValue(Q_Grade, "3%"), 1.540805, 1e-6);
    EXPECT_FALSE(ParseValue(Q_Chainage, "1+5"));
    EXPECT_FALSE(ParseValue(Q_Angle, "10.61"));
    EXPECT_FALSE(ParseValue(Q_Grade, "0:0"));
    EXPECT_FALSE(ParseValue(Q_Date, "2023-02-29"));
}
