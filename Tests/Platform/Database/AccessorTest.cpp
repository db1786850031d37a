/*
 * Checks the records of named fields that hang on the points of a job. An accessor class binds a
 * table name and typed fields to a point or to a detached record, and its getters and setters go
 * through the generic ReadValue and WriteValue. The tests follow a value from there into the
 * database and back, singly and through ReadPoints for many points at once. They also fix when
 * defaults are written, which table a write touches and what happens when the point is gone or
 * belongs to another job.
 */
#include "JobFixture.hpp"
#include "ODM_Result.hpp"

#include <cmath>

namespace ODM {

namespace {

enum SideT { SIDE_Left = 1, SIDE_Right = 2 };

// A sample record with one field of several kinds. A value given with a field, such as -1.0 for
// the offset, is what reading returns when nothing is stored; it is not written.
class DbPegAccessorC : public DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;

    ODM_TABLE("Pegs");
    ODM_FIELD(Length, Chainage, "_Chainage");
    ODM_FIELD(Length, Offset, "_Offset", -1.0);
    ODM_FIELD(Text, Remark, "_Remark");
    ODM_FIELD(Point, Design, "_Design");
    ODM_TYPED_FIELD(EnumFieldC<SideT>, Side, "_Side");

    // Written along with the first write to a missing record, so setting only a side also stores
    // chainage 100 and the remark. Until then a read of the chainage gives 0, not 100.
    void SetDefaultValues() override
    {
        SetChainage(100);
        SetRemark("new");
    }
};

// Has the same fields in a table of its own. As it has no defaults, the first write stores just
// the field written.
class DbSampleAccessorC : public DbPegAccessorC {
public:
    using DbPegAccessorC::DbPegAccessorC;

    ODM_TABLE("Samples");
    bool HasDefaults() const override { return false; }
};

} // namespace

using Accessor = JobFixtureC;

TEST_F(Accessor, EveryKindOfValueComesBackAsStored)
{
    const PointRefC oPoint = AddPoint("A");
    // A value's position is also its field name, so inserting one before the end shifts the fields
    // "1" to "6", "8" and "11" looked up below. The list aims at lossy spots: the ends of integer
    // widths, the smallest double, text that looks like a number, a zero byte inside a text, and
    // empty against missing text.
    const std::vector<DbValueC> aoValues{{},
                                         DbValueC::Integer(VT_Int8, -128),
                                         DbValueC::Integer(VT_UInt8, 255),
                                         DbValueC::Integer(VT_Int16, -32768),
                                         DbValueC::Integer(VT_UInt16, 65535),
                                         INT32_MIN,
                                         DbValueC::Integer(VT_UInt32, UINT32_MAX),
                                         DbValueC::Float(0.1F, UK_Length),
                                         {21530000.1234567, UK_Length},
                                         {5e-324, UK_Angle},
                                         {UNDEFINED, UK_Time},
                                         -0.0,
                                         "Süd'); DROP TABLE fields;--",
                                         "",
                                         "007",
                                         StringC(std::string("a\0b", 3)),
                                         DbValueC::NarrowText(""),
                                         DbValueC::NoText(),
                                         true,
                                         oPoint,
                                         DbRefC()};

    DbGenericResultAccessorC oRecord(oPoint);
    for (std::size_t n = 0; n < aoValues.size(); ++n)
        oRecord.WriteValue(std::to_string(n), aoValues[n]);
    for (std::size_t n = 0; n < aoValues.size(); ++n)
        EXPECT_TRUE(oRecord.ReadValue(std::to_string(n)) == aoValues[n]) << n;
    // Zero and minus zero compare equal, so the loop above cannot notice a lost sign.
    EXPECT_TRUE(std::signbit(oRecord.ReadValue("11")->ToDouble()));
    // The integers at the ends of their widths, read back as numbers: a sign lost or a width mistaken shows here.
    for (const auto& [szField, nValue] : {std::pair{"1", -128LL},
                                          {"2", 255LL},
                                          {"3", -32768LL},
                                          {"4", 65535LL},
                                          {"5", -2147483648LL},
                                          {"6", 4294967295LL}})
        EXPECT_EQ(oRecord.ReadValue(szField)->ToInteger(), nValue) << szField;
    // The same number in another unit is another value.
    EXPECT_FALSE(*oRecord.ReadValue("8") == DbValueC(21530000.1234567, UK_Angle));

    // Infinity is not kept: it comes back as undefined.
    oRecord.WriteValue("infinite", HUGE_VAL);
    EXPECT_TRUE(IsUndefined(oRecord.Read(DoubleFieldC{"infinite"})));
}

// Every kind of value, read for many points in one statement, is what the accessor reads field by field: absent where
// the point has none of that table, whatever another table or another point holds under the same name.
TEST_F(Accessor, ThePointsOfAFilterComeWithTheFieldsThatTheAccessorReads)
{
    const std::vector<DbValueC> aoValues{{},
                                         DbValueC::Integer(VT_UInt16, 65535),
                                         DbValueC::Float(0.1F, UK_Length),
                                         {21530000.1234567, UK_Length},
                                         {UNDEFINED, UK_Angle},
                                         "Süd'); DROP TABLE fields;--",
                                         DbValueC::NarrowText(""),
                                         DbValueC::NoText(),
                                         true};
    // In another order than stored, with one name that exists nowhere, so that results matched by
    // storage order instead of by name show up. The indexes used at the end refer to this list: 2
    // is the offset and 6 the missing field.
    const std::vector<const char*> aszFields{"3", "0", "_Offset", "5", "1", "2", "missing", "4", "6", "7", "8"};
    const PointRefC oA = AddPoint("A", 1, 2, 310.25);
    const PointRefC oB = AddPoint("B", 3, 4);
    const PointRefC oGone = AddPoint("C");
    const PointRefC oD = AddPoint("D", 5, 6, -0.5);
    oGone.SetFlags(PF_Deleted);
    DbSampleAccessorC oSamples(oA);
    for (std::size_t n = 0; n < aoValues.size(); ++n) {
        oSamples.WriteValue(std::to_string(n), aoValues[n]);
        DbSampleAccessorC(oGone).WriteValue(std::to_string(n), aoValues[n]);
        // B gets the same names in the other table with the values reversed; none of them may turn
        // up under Samples.
        DbPegAccessorC(oB).WriteValue(std::to_string(n), aoValues[aoValues.size() - 1 - n]);
    }
    // D has an offset in both tables, and only this one may be read for Samples.
    DbSampleAccessorC(oD).SetOffset(-2.75);
    DbPegAccessorC(oD).SetOffset(4.5);

    const PointFilterC oFilter{.nExcludedFlags = PF_Deleted};
    // C is left out by its flag, which leaves D, B and A, newest first. The overload without
    // fields has to give the same points in the same order.
    const std::vector<PointFieldsC> aoRead = ReadPoints(m_oJob, oFilter, "Samples", aszFields, PO_NewestFirst);
    const std::vector<PointSummaryC> aoSummaries = ReadPoints(m_oJob, oFilter, PO_NewestFirst);
    ASSERT_EQ(aoRead.size(), 3U);
    ASSERT_EQ(aoSummaries.size(), 3U);
    for (std::size_t i = 0; i < aoRead.size(); ++i) {
        EXPECT_EQ(aoRead[i].nId, aoSummaries[i].nId);
        EXPECT_EQ(aoRead[i].strName, aoSummaries[i].strName);
        // Compared as DbValueC, which treats two undefined values as equal.
        EXPECT_TRUE(DbValueC(aoRead[i].dHeight) == DbValueC(aoSummaries[i].dHeight));
        EXPECT_EQ(aoRead[i].dTime, aoSummaries[i].dTime);
        ASSERT_EQ(aoRead[i].aoFields.size(), aszFields.size());
        // The accessor, reading field by field, is the yardstick for the combined read.
        const DbSampleAccessorC oRecord(PointRefC(m_oJob, aoRead[i].nId));
        for (std::size_t n = 0; n < aszFields.size(); ++n)
            EXPECT_TRUE(aoRead[i].aoFields[n] == oRecord.ReadValue(aszFields[n])) << aoRead[i].strName << " " << n;
    }
    EXPECT_EQ(aoRead[0].strName, "D");
    EXPECT_EQ(aoRead[0].Find(2, DbPegAccessorC::Offset), -2.75);
    EXPECT_EQ(aoRead[1].strName, "B");
    // B has no offset in Samples: Find says so, while Read falls back to the -1.0 declared with
    // the field.
    EXPECT_EQ(aoRead[1].Find(2, DbPegAccessorC::Offset), std::nullopt);
    EXPECT_EQ(aoRead[1].Read(2, DbPegAccessorC::Offset), -1.0);
    // A stored empty value is present and differs from the field at index 6, which was never
    // stored.
    EXPECT_TRUE(aoRead[2].aoFields[1] == aoValues[0]);
    EXPECT_TRUE(aoRead[2].aoFields[0] == aoValues[3]);
    EXPECT_FALSE(aoRead[2].aoFields[6]);
}

TEST_F(Accessor, ReadsConvertBetweenTypes)
{
    // Conversion to an integer rounds, while undefined or too large numbers give 0.
    EXPECT_EQ(DbValueC(2.5001).ToInteger(), 3);
    EXPECT_EQ(DbValueC(UNDEFINED).ToInteger(), 0);
    EXPECT_EQ(DbValueC(1e300).ToInteger(), 0);
    EXPECT_EQ(DbValueC("12.25").ToDouble(), 12.25);
    EXPECT_EQ(DbValueC("tree").ToDouble(), 0);
    EXPECT_EQ(DbValueC(-7).ToText(), "-7");
    // The text is that of the float, without the digits that widening 0.1F to a double would bring
    // out.
    EXPECT_EQ(DbValueC::Float(0.1F).ToText(), "0.1");
    EXPECT_EQ(DbValueC(UNDEFINED).ToText(), "");
    // Only the low eight bits stay: 300 - 256 = 44.
    EXPECT_EQ(DbValueC::Integer(VT_UInt8, 300).ToInteger(), 44);
    EXPECT_FALSE(DbValueC(UNDEFINED).ToBool());
    // Some files write yes as -1.
    EXPECT_TRUE(DbValueC(-1).ToBool());
}

TEST_F(Accessor, DefaultsComeWithTheFirstWriteOnly)
{
    const PointRefC oPoint = AddPoint("A");
    DbPegAccessorC oRecord(oPoint);
    EXPECT_EQ(oRecord.GetChainage(), 0);
    EXPECT_EQ(oRecord.GetOffset(), -1);
    // The reads above must not have created the record.
    EXPECT_FALSE(oRecord.Exists());

    // The defaults go in with this write, but the value being set wins over the default of 100.
    oRecord.SetChainage(5);
    EXPECT_EQ(oRecord.GetChainage(), 5);
    EXPECT_EQ(oRecord.GetRemark(), "new");
    oRecord.SetRemark("old");
    // A second accessor on the same point finds the record there already, so "old" is not replaced
    // by "new".
    DbPegAccessorC(oPoint).SetSide(SIDE_Right);
    EXPECT_EQ(oRecord.GetRemark(), "old");
    EXPECT_EQ(oRecord.GetSide(), SIDE_Right);
    // Asked for outright, the defaults overwrite stored values.
    oRecord.WriteDefaults();
    EXPECT_EQ(oRecord.GetChainage(), 100);

    DbSampleAccessorC oSample(oPoint);
    // Writes a field declared by the base class into Samples, because the table comes from the
    // accessor and not from the field.
    oSample.WriteIf(DbPegAccessorC::Offset, std::optional(2.0));
    EXPECT_EQ(oSample.Find(DbPegAccessorC::Offset), 2.0);
    EXPECT_FALSE(oSample.Has(DbPegAccessorC::Chainage));
}

TEST_F(Accessor, AWriteNeedsAnOwner)
{
    const PointRefC oPoint = AddPoint("A");
    oPoint.Delete();
    // Reading without an owner gives the field's fallback; writing raises an error, both without a
    // point and with a deleted one.
    EXPECT_EQ(DbPegAccessorC().GetRemark(), "");
    EXPECT_EQ(ErrorOf([] { DbPegAccessorC().SetChainage(1); }), 30001);
    EXPECT_EQ(ErrorOf([&] { DbPegAccessorC(oPoint).SetChainage(1); }), 30001);
}

TEST_F(Accessor, ADetachedRecordReplacesOnlyItsOwnTable)
{
    const PointRefC oPoint = AddPoint("A");
    // Must vanish below: the detached record has no offset, and it replaces the point's Pegs table
    // as a whole.
    DbPegAccessorC(oPoint).SetOffset(3);
    DbTechnicalPointGenResultAccessorC(oPoint).SetPointAnnotation(2, "kerb");

    DbGenericResultC oDetached;
    DbPegAccessorC oPeg(oDetached);
    // The first write to a detached record brings the defaults as well, hence the chainage and
    // remark among the stored rows.
    oPeg.SetDesign(oPoint);
    oPoint.SetGenericResult(oDetached);
    // Attached to the stored record, the same accessor writes there.
    oPeg.Attach(oPoint);
    oPeg.SetSide(SIDE_Left);

    EXPECT_EQ(DbPegAccessorC(oPoint).GetDesign(), oPoint);
    // The rows read point, table, field, value. The annotation stays, since its table was not part
    // of the detached record.
    EXPECT_THAT(ReadFromOutside("SELECT * FROM point_fields"),
                testing::UnorderedElementsAre("A||_an2|kerb", "A|Pegs|_Chainage|100.0", "A|Pegs|_Remark|new",
                                              "A|Pegs|_Design|1", "A|Pegs|_Side|1"));
    // The side was set after the accessor moved to the point, so the detached record does not have
    // it.
    EXPECT_EQ(oDetached.Find("Pegs", "_Side"), nullptr);
}

TEST_F(Accessor, AReferenceNeverResolvesInTheWrongJob)
{
    const DbDatabaseC oOther(m_oLocal.Create({"Other"}));
    const PointRefC oPoint = AddPoint("A");
    // Refers to a point of this job, which means nothing in the other one: the copy gets a null
    // design, while the remark comes along.
    DbPegAccessorC(oPoint).SetDesign(oPoint);
    oPoint.SetFlags(PF_Staked);

    // The copy starts afresh: staked in one job is not staked in the other.
    const PointRefC oCopy = CopyTechPoint(oPoint, oOther, "B");
    EXPECT_EQ(oCopy.GetSummary().nFlags, 0u);
    EXPECT_TRUE(DbPegAccessorC(oCopy).GetDesign().IsNull());
    EXPECT_EQ(DbPegAccessorC(oCopy).GetRemark(), "new");
    EXPECT_FALSE(oPoint.IsInDB(oOther));
    // Adding a result whose point belongs to another job is refused instead of being linked to
    // whatever has that id.
    EXPECT_EQ(ErrorOf([&] { oOther.Add(DbResultC{.oPoint = oPoint}); }), DbErrorC::DE_BadReference);
    // A point's id does not resolve as a result, even in its own job.
    EXPECT_FALSE(m_oJob.Find<ResultRefC>(oPoint.GetUniqueId()));
}

} // namespace ODM
