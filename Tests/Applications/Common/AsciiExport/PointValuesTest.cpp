#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "SAE_ConfigModel.hpp"
#include "SAE_Export.hpp"
#include "SAE_Model.hpp"
#include "SAE_PointValues.hpp"
#include "TST_Folders.hpp"
#include "UTL_Units.hpp"

#include "UTL_Undefined.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace SAE {
namespace {

TEST(PointValues, WriteAttributesAsTheirTypesAndLeaveUndefinedNumbersOut)
{
    const std::pair<ODM::DbValueC, const char*> CASES[] = {
        {ODM::DbValueC::Integer(ODM::VT_Int8, 'K'), "K"},
        {ODM::DbValueC::Integer(ODM::VT_UInt16, 65535), "65535"},
        {ODM::DbValueC(-7), "-7"},
        {ODM::DbValueC(true), "1"},
        {ODM::DbValueC(2.5), "2.500000"},
        {ODM::DbValueC::Float(0.25F), "0.250000"},
        {ODM::DbValueC(UNDEFINED), ""},
        {ODM::DbValueC(INFINITY), ""},
        {ODM::DbValueC::Float(NAN), ""},
        {ODM::DbValueC("Oak, old"), "Oak, old"},
        {ODM::DbValueC(), ""},
    };
    for (const auto& [oValue, szText] : CASES)
        EXPECT_EQ(FormatAttributeValue(oValue), szText) << szText;
}

/// The survey names each attribute after its place on the code page and stores only those keyed; a code list names
/// them as it likes, and then their order counts.
TEST(PointValues, AttributesKeyedInTheSurveyKeepTheirPlaces)
{
    const TST::DataDirectoryC oData;
    const ODM::DbDatabaseC oJob(QAF::CreateJob(CPI::MD_Local, {"J"}));
    const CVT::ConverterC oConverter(oJob.GetCoordinateSystem());
    const auto ReadColumns = [&](std::vector<ODM::DbAttributeC> aoAttributes) {
        const ODM::PointRefC oPoint =
            oJob.Add(ODM::DbPointC{"P", SDI::PositionC::FromEastNorth(1, 2, 3), ODM::PC_Measured});
        oPoint.SetCodes({{{"TREE"}, 0, std::move(aoAttributes)}});
        PointValuesC oValues(oPoint, oConverter);
        std::vector<StringC> astrColumns;
        for (const PointDataT eContent : {PTD_Attribute1, PTD_Attribute2, PTD_Attribute3, PTD_Attribute4})
            astrColumns.push_back(oValues.GetColumnValue(eContent));
        return astrColumns;
    };
    EXPECT_EQ(ReadColumns({{"Attribute 4", "1.75 m"}, {"Attribute 2", "Oak"}}),
              (std::vector<StringC>{"", "Oak", "", "1.75 m"}));
    EXPECT_EQ(ReadColumns({{"Species", "Oak"}, {"Girth", 1.25}, {"Attribute 1", "x"}}),
              (std::vector<StringC>{"Oak", "1.250000", "x", ""}));
}

/// A point with only a height, or only a plan position, leaves the other columns empty: never a 0.
TEST(PointValues, WhatAPointLacksStaysEmpty)
{
    const TST::DataDirectoryC oData;
    const ODM::DbDatabaseC oJob(QAF::CreateJob(CPI::MD_Local, {"J"}));
    const CVT::ConverterC oConverter(oJob.GetCoordinateSystem());
    const auto ReadColumns = [&](const SDI::PositionC& oPosition) {
        PointValuesC oValues(oJob.Add(ODM::DbPointC{"P", oPosition, ODM::PC_Measured}), oConverter);
        return std::vector<StringC>{oValues.GetColumnValue(PTD_Easting), oValues.GetColumnValue(PTD_Northing),
                                    oValues.GetColumnValue(PTD_Elevation)};
    };
    EXPECT_EQ(ReadColumns(SDI::PositionC::FromHeight(4.25)), (std::vector<StringC>{"", "", "4.250"}));
    EXPECT_EQ(ReadColumns(SDI::PositionC::FromEastNorth(1001.5, 2002.25, UNDEFINED)),
              (std::vector<StringC>{"1001.500", "2002.250", ""}));
}

/// A point kept in WGS84 is given in the grid, its height with it: 4 m of the site's height transformation lift a
/// height of 100 m above the ellipsoid to 104 m, at 45° N on the central meridian of UTM zone 33.
TEST(PointValues, AGlobalPointIsGivenInTheGridHeightAndAll)
{
    const TST::DataDirectoryC oData;
    const ODM::DbDatabaseC oJob(QAF::CreateJob(CPI::MD_Local, {"J"}));
    CVT::CoordinateSystemC oSystem = CVT::CoordinateSystemC::Utm(33, CVT::HS_North);
    oSystem.oProjectedTransformation = {"Site", CVT::Approx1dC{.dParC = 4}};
    oJob.SetCoordinateSystem(oSystem);
    const CVT::ConverterC oConverter(oJob.GetCoordinateSystem());
    const SDI::PositionC oGlobal =
        SDI::PositionC::FromGeodetic(UTL::DegreesToRadians(45), UTL::DegreesToRadians(15), 100);
    PointValuesC oValues(oJob.Add(ODM::DbPointC{"G", oGlobal, ODM::PC_Measured}), oConverter);
    EXPECT_EQ((std::vector<StringC>{oValues.GetColumnValue(PTD_Easting), oValues.GetColumnValue(PTD_Northing),
                                    oValues.GetColumnValue(PTD_Elevation)}),
              (std::vector<StringC>{"500000.000", "4982950.400", "104.000"}));
}

/// The device of the last export is proposed again while it is there; once it has been taken out, the controller's
/// own memory is, and the folder chosen with it stays.
TEST(ExportModel, ADeviceTakenOutIsNotProposedAgain)
{
    const TST::DataDirectoryC oData;
    const ExportModelC oStored{.eDevice = CPI::MD_SD, .eDirectory = QAF::EF_Root};
    ASSERT_TRUE(oStored.StoreSettings());
    const auto Load = [] {
        ExportModelC oModel;
        oModel.LoadSettings();
        return std::pair(oModel.eDevice, oModel.eDirectory);
    };
    EXPECT_EQ(Load(), std::pair(CPI::MD_SD, QAF::EF_Root));
    ASSERT_TRUE(CPI::RemoveFolder(CPI::Sensor()->GetRoot(CPI::MD_SD)));
    EXPECT_EQ(Load(), std::pair(CPI::MD_Local, QAF::EF_Root));
}

/// Two points fail under one message for two reasons: the message gives the reason of the first of them, whichever
/// that is. Without a coordinate system a point in WGS84 has no grid place, and one beyond the pole has no place at
/// all.
TEST(Export, AMessageGivesTheReasonOfTheFirstPointThatFailedWithIt)
{
    const TST::DataDirectoryC oData;
    const SDI::PositionC oBeyondThePole = SDI::PositionC::FromGeodetic(2.0, 0.25, 100);
    const SDI::PositionC oGlobal = SDI::PositionC::FromGeodetic(0.75, 0.25, 100);
    const StringC strPath = oData.GetPath("Local/Data/out.txt");
    const auto Export = [&](const char* szJob, const std::vector<SDI::PositionC>& aoPositions) {
        const ODM::DbDatabaseC oJob(QAF::CreateJob(CPI::MD_Local, {szJob}));
        oJob.SetCoordinateSystem({});
        oJob.Add(ODM::DbPointC{"Grid", SDI::PositionC::FromEastNorth(1, 2, 3), ODM::PC_Measured});
        for (const SDI::PositionC& oPosition : aoPositions)
            oJob.Add(ODM::DbPointC{"P", oPosition, ODM::PC_Measured});
        ExportModelC oModel;
        oModel.oFilter = {QAF::DMPointFilterSettingC::FK_All};
        CPI::FileWriterC oFile(strPath);
        return WritePoints(oJob, oModel, oFile);
    };
    const OutcomeC oPoleFirst = Export("A", {oBeyondThePole, oGlobal});
    EXPECT_EQ(std::pair(oPoleFirst.nWritten, oPoleFirst.nFailed), std::pair(1, 2));
    EXPECT_EQ(oPoleFirst.oReasons, (std::map<int, StringC>{{1694, "The point has no position to convert."}}));
    EXPECT_EQ(Export("B", {oGlobal, oBeyondThePole}).oReasons,
              (std::map<int, StringC>{{1694, "The job has no local coordinate system."}}));
}

/// A value that would end the line or split a column is quoted, its own quotes doubled; any other is written as it is.
TEST(ConfigModel, QuotesWhatWouldBreakTheLineOrItsColumns)
{
    const ConfigModelC oConfig{.eDelimiter = DLT_SemiColon, .aeColumns = {PTD_PointID, PTD_PointInfo}};
    const std::pair<const char*, const char*> CASES[] = {
        {"plain, text", "plain, text"},
        {"a;b", "\"a;b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        // A carriage return alone, as in text pasted from an old file, ends a line for many readers.
        {"old\rfile", "\"old\rfile\""},
    };
    for (const auto& [szInfo, szWritten] : CASES) {
        const auto Value = [szInfo](PointDataT eContent) { return StringC(eContent == PTD_PointID ? "P1" : szInfo); };
        EXPECT_EQ(oConfig.BuildLine(Value), StringC("P1;") + szWritten) << szInfo;
    }
}

} // namespace
} // namespace SAE
