/*
 * Drives single controls, lists, menus and models directly, without starting an application. Text
 * reaches a control as a set-value input, after which the tests read back the value, the events
 * and the messages. Messages are caught by an observer on the shared message subject, which
 * fetches the shown message during the call. The unit configuration and the list of reset settings
 * are shared as well, so the tests that use them clear them.
 */
#include "GUI_ComboBoxDynCtrl.hpp"
#include "GUI_Config.hpp"
#include "GUI_FrontEnd.hpp"
#include "GUI_ListCtrl.hpp"
#include "GUI_MenuDialog.hpp"
#include "GUI_Message.hpp"
#include "TST_Folders.hpp"

#include <gtest/gtest.h>

namespace {

using namespace GUI;

class ControlTest : public testing::Test {
protected:
    // Hands the text straight to the control, past the desktop and its loop, so its effect can be
    // checked on return.
    static bool Type(BaseCtrlC& oCtrl, const char* szText)
    {
        return oCtrl.HandleInput({.eKind = InputC::IK_SetValue, .strText = szText});
    }

    TST::DataDirectoryC m_oDirectory;
};

TEST_F(ControlTest, ANumberTakesOnlyWhatFitsAndCodeRaisesNoEvent)
{
    ComboLineCtrlC oLine(IC_Distance, "Length");
    int nChanges = 0;
    // With three decimals two thirds shows as 0.667, so that text is taken and gives the exact
    // limit, although 0.667 is the larger number; 0.668 is refused.
    oLine.Range(0.0, 2.0 / 3.0).OnChange([&] { ++nChanges; });
    oLine.SetValue(0.5);
    for (const char* szRefused : {"0.668", "-1", "abc", "", "1e999"}) {
        Type(oLine, szRefused);
        EXPECT_EQ(oLine.GetValue(), 0.5) << szRefused;
    }
    // Neither the value set by code nor the refused texts count as a change.
    EXPECT_EQ(nChanges, 0);

    Type(oLine, "0.667");
    EXPECT_EQ(oLine.GetValue(), 2.0 / 3.0);
    // The same empty text was refused in the loop above; MayBeEmpty lets it through.
    Type(oLine.MayBeEmpty(), "");
    EXPECT_TRUE(oLine.IsEmpty());
    EXPECT_EQ(nChanges, 2);
    EXPECT_EQ(oLine.Required().CheckInput(), CHECK_Missing);
}

TEST_F(ControlTest, AValueSetFromCodeIsCheckedAgainstTheRangeAsATypedOneIs)
{
    ComboLineCtrlC oLine(IC_Float, "Interval");
    oLine.Range(0.02, 10920.0).Decimals(2);
    std::vector<std::string> astrShown;
    OBS::ObserverC oObserver([&](int, int) {
        if (const std::optional<ShownMessageC> oShown = GetShownMessage())
            astrShown.push_back(oShown->strText.Utf8());
    });
    oObserver.Attach(GetMessageSubject());
    // A value that shows as a limit is taken, as it would be typed.
    const std::pair<double, CheckT> aCases[] = {
        {UNDEFINED, CHECK_Good}, {0.02, CHECK_Good},     {0.019, CHECK_Good},   {10920.004, CHECK_Good},
        {0.0, CHECK_Refused},    {0.014, CHECK_Refused}, {-5.0, CHECK_Refused}, {10921.0, CHECK_Refused}};
    // With two decimals 0.019 shows as 0.02 and 10920.004 as 10920.00, so both pass, while 0.014
    // shows as 0.01 and is refused.
    for (const auto& [dValue, eExpected] : aCases) {
        astrShown.clear();
        oLine.SetValue(dValue);
        EXPECT_EQ(oLine.CheckRange(), eExpected) << dValue;
        // Comparing the whole vector also proves that a refusal is reported just once.
        if (eExpected == CHECK_Refused)
            EXPECT_EQ(astrShown, std::vector<std::string>{"Interval must be between 0.02 and 10920.00."}) << dValue;
        else
            EXPECT_TRUE(astrShown.empty()) << dValue;
    }
}

TEST_F(ControlTest, ALineWithoutARangeRefusesANumberBeyondWhatALineTakes)
{
    std::vector<std::string> astrShown;
    OBS::ObserverC oObserver([&](int, int) {
        if (const std::optional<ShownMessageC> oShown = GetShownMessage())
            astrShown.push_back(oShown->strText.Utf8());
    });
    oObserver.Attach(GetMessageSubject());
    struct CaseC {
        InputKindT eKind;
        double dOpenEnd; ///< The one end of the range that is given; undefined for none.
        const char* szRefused;
        const char* szTaken;
        const char* szMessage;
    };
    // An end left undefined falls back on the limit of the kind: a billion of the shown unit, or
    // 2147483647 on either side for whole numbers. The distance case gives its lower end, so its
    // message runs from 0 to a billion.
    const CaseC aCases[] = {
        {IC_Chainage, UNDEFINED, "1e10", "999999999.999",
         "Line must be between -1000000000.000\u00A0m and 1000000000.000\u00A0m."},
        {IC_Float, UNDEFINED, "12345678901234567890", "-1e9",
         "Line must be between -1000000000.000 and 1000000000.000."},
        {IC_Distance, 0.0, "1e308", "1000000000", "Line must be between 0.000\u00A0m and 1000000000.000\u00A0m."},
        {IC_Integer, UNDEFINED, "2147483648", "-2147483647", "Line must be between -2147483647 and 2147483647."},
    };
    for (const CaseC& oCase : aCases) {
        ComboLineCtrlC oLine(oCase.eKind, "Line");
        oLine.Range(oCase.dOpenEnd, UNDEFINED);
        // Lies inside each of the ranges, so that a refused text can be seen to leave it alone.
        oLine.SetValue(20.0);
        astrShown.clear();
        Type(oLine, oCase.szRefused);
        EXPECT_EQ(oLine.GetValue(), 20.0) << oCase.szRefused;
        EXPECT_EQ(astrShown, std::vector<std::string>{oCase.szMessage}) << oCase.szRefused;
        Type(oLine, oCase.szTaken);
        EXPECT_EQ(oLine.GetValue(), *UTL::ParseValue(GetQuantity(oCase.eKind), oCase.szTaken)) << oCase.szTaken;
    }

    // In feet, a billion feet.
    ConfigC::Set({.eDistanceUnit = UTL::DU_IntFoot});
    // The limit counts in the shown unit: 1000000001 ft is about 304800000 m, which a limit of a
    // billion metres would let through.
    ComboLineCtrlC oFeet(IC_Distance, "Line");
    oFeet.SetValue(20.0);
    astrShown.clear();
    Type(oFeet, "1000000001");
    EXPECT_EQ(oFeet.GetValue(), 20.0);
    EXPECT_EQ(astrShown,
              std::vector<std::string>{"Line must be between -1000000000.000\u00A0ft and 1000000000.000\u00A0ft."});
    // The configuration outlives the test; without this, later tests in the same process would run
    // in feet.
    ConfigC::Set({});
}

TEST_F(ControlTest, AnItemReadFromTheSettingsIsCheckedAsDeclared)
{
    GModelC oModel;
    oModel.AddItem(1, GModelC::VT_Real, 1.0);
    oModel.SetItemAllowed(1, {.dLeast = 0.5, .dMost = 1.999999}, "Scale factor");
    oModel.AddItem(2, GModelC::VT_Short, 3);
    oModel.SetItemAllowed(2, {.dLeast = 1.0, .dMost = 3.0}, "Tangent points");
    oModel.AddItem(3, GModelC::VT_Boolean, true);
    oModel.SetItemAllowed(3, {.dLeast = 0.0, .dMost = 1.0}, "Extend lines");
    oModel.AddItem(4, GModelC::VT_Real, 2.0);
    oModel.AddItem(5, GModelC::VT_Real, 200.0);
    oModel.SetItemAllowed(5, {.dLeast = 0.0, .dMost = 10000.0}, "Working corridor");
    // Without a declared range a whole number still has to fit its item.
    oModel.AddItem(6, GModelC::VT_Short, 4);
    // The list of reset names is static, so whatever earlier reads left there is dropped first.
    CPI::ConfigSetArchiveC::TakeReset();
    CPI::ConfigSetArchiveC oWritten(10040, 9, 4);
    // The values are written in the order in which the loop below reads items 1 to 6. 0.0 lies
    // below 0.5, 7 above 3 and 5 above 1; 10000.0 is exactly the limit, and 70000 exceeds the
    // 32767 of a short.
    oWritten.WriteDouble(0.0);
    oWritten.Write(7);
    oWritten.Write(5);
    oWritten.WriteDouble(UNDEFINED);
    oWritten.WriteDouble(10000.0);
    oWritten.Write(70000);
    ASSERT_TRUE(oWritten.Store());

    // The items hold other values first, so that each default is seen to come back.
    oModel.SetItemVal(1, 1.5);
    oModel.SetItemVal(2, 2);
    oModel.SetItemVal(3, false);
    oModel.SetItemVal(6, 2);
    CPI::ConfigSetArchiveC oRead(10040, 9);
    ASSERT_TRUE(oRead.Load());
    // A value that is not allowed still counts as read; its item goes back to the default given to
    // AddItem.
    for (int nId = 1; nId <= 6; ++nId)
        EXPECT_TRUE(oModel.ReadItem(oRead, nId));
    EXPECT_EQ(oModel.GetItemDouble(1), 1.0);
    EXPECT_EQ(oModel.GetItemInt(2), 3);
    EXPECT_TRUE(oModel.GetItemBool(3));
    // Without a declared range an undefined number empties the item, as ever.
    EXPECT_TRUE(oModel.GetItem(4).IsEmpty());
    EXPECT_EQ(oModel.GetItemDouble(5), 10000.0);
    EXPECT_EQ(oModel.GetItemInt(6), 4);
    // Item 6 went back to its default too, but it has no declared name to report.
    EXPECT_EQ(CPI::ConfigSetArchiveC::TakeReset(),
              (std::vector<StringC>{"Scale factor", "Tangent points", "Extend lines"}));
    EXPECT_FALSE(oModel.ReadItem(oRead, 7));
}

TEST_F(ControlTest, ARefusingCheckBringsTheOldValueBack)
{
    struct EvenLineC : ComboLineCtrlC {
        EvenLineC() : ComboLineCtrlC(IC_Integer) {}
        // An empty line reads as 0 and so counts as even.
        CheckT CheckInput() override { return GetItemValue().GetOr(0) % 2 == 0 ? CHECK_Good : CHECK_Refused; }
    } oLine;
    // 4 is taken, 5 is a whole number that CheckInput refuses, and 6.5 is not a whole number; 4
    // survives both.
    for (const char* szText : {"4", "5", "6.5"})
        Type(oLine, szText);
    EXPECT_EQ(oLine.GetItemValue().GetOr(0), 4);
}

TEST_F(ControlTest, AFixedListKeepsItsSelectionThroughChanges)
{
    ComboLineCtrlC oLine(IC_ComboBox);
    oLine.Items({{"a", 10}, {"b", 20}, {"c", 30}});
    // Ids are unique: 20 already belongs to b, so nothing is added.
    EXPECT_EQ(oLine.AddItem("again", 20), NO_ID);
    EXPECT_TRUE(Type(oLine, "C"));
    EXPECT_FALSE(oLine.SetSelectedId(40));
    // Removing the item in front moves c from index 2 to 1; the selection has to follow the item,
    // not the index.
    oLine.RemoveItem(10);
    EXPECT_EQ(oLine.GetSelectedId(), 30);
    oLine.RemoveAllItems();
    EXPECT_EQ(oLine.GetSelectedId(), NO_ID);
}

TEST_F(ControlTest, AListFetchesRowsWithoutMovingItsSelection)
{
    const std::vector<StringC> astrNames{"pear", "Apple", "apple", "fig"};
    ListDynCtrlC oList(new VectorListIteratorC<StringC>(astrNames, [](const StringC& strName) { return strName; }));
    oList.AddCol("Name", 7);
    // A match in the exact case wins, so apple finds index 2 past Apple; APPLE has none and takes
    // the first match regardless of case. A beginning is enough for pear, and c, which begins no
    // name, still lands on fig.
    const std::pair<const char*, int> aSearches[] = {{"apple", 2}, {"APPLE", 1}, {"pe", 0}, {"c", 3}};
    for (const auto& [szText, nIndex] : aSearches) {
        EXPECT_TRUE(oList.SetSelectedStr(szText, true));
        EXPECT_EQ(oList.GetSelectedIndex(), nIndex) << szText;
    }

    ScreenControlC oShown;
    oList.Describe(oShown);
    // Apple and apple are fetched while fig at index 3 stays selected.
    const std::vector<ScreenRowC> aoRows = oShown.oList.fnFetchRows(1, 2);
    ASSERT_EQ(aoRows.size(), 2U);
    EXPECT_EQ(aoRows[0].oCells[0], "Apple");
    EXPECT_EQ(oList.GetSelectedIndex(), 3);
}

TEST_F(ControlTest, AMenuRemembersItsRowAndMayBeRefilledByIt)
{
    const auto fnFill = [](MenuDialogC& oMenu) {
        oMenu.AddItem("first", 5);
        // The action empties the very menu that is running it, so the menu has to cope with its
        // items going during the call.
        oMenu.AddItem({.strText = "second", .nId = 9, .fnAction = [&oMenu] { oMenu.RemoveAllItems(); }});
        oMenu.RememberPosition(10040, 1);
    };
    MenuDialogC oFirst;
    fnFill(oFirst);
    oFirst.SetSelectedId(9);
    oFirst.OnF1Pressed();
    EXPECT_EQ(oFirst.GetItemCount(), 0);

    // A new menu with the same pair of numbers gets the selection back, although the first one
    // ended up empty.
    MenuDialogC oSecond;
    fnFill(oSecond);
    EXPECT_EQ(oSecond.GetSelectedId(), 9);
}

TEST_F(ControlTest, ModelItemsKeepTheirTypeAndTellUndefinedFromEmpty)
{
    GModelC oModel;
    int nChanges = 0;
    OBS::ObserverC oObserver([&](int, int) { ++nChanges; });
    oObserver.Attach(oModel.GetItemSubject());
    ASSERT_TRUE(oModel.AddItem(1, GModelC::VT_Real));
    // A used id is refused, and so is a value of another type below; the item stays an empty real.
    EXPECT_FALSE(oModel.AddItem(1, GModelC::VT_Short, 3));
    EXPECT_FALSE(oModel.SetItemVal(1, "text"));
    EXPECT_TRUE(oModel.GetItem(1).IsEmpty());

    oModel.SetItemVal(1, UNDEFINED);
    // Setting the same value again raises no event, and neither did adding the item or the
    // refusals, hence a count of 1.
    oModel.SetItemVal(1, UNDEFINED);
    EXPECT_FALSE(oModel.GetItem(1).IsEmpty());
    EXPECT_EQ(nChanges, 1);
}

} // namespace
