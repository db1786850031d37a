/*
 * Reads points of one job through PointRowReaderC and through the single read GetWithoutCodes, and
 * expects the same record or the same error from both. Some of the points are flagged, renamed or
 * removed first, and each sequence of questions gets a new reader, so no state carries over. At
 * the end ListDetailOwners must name the one point that has codes, the one with a generic result
 * and the one with an image.
 */
#include "JobFixture.hpp"
#include "ODM_Accessor.hpp"
#include "ODM_Image.hpp"

namespace ODM {

namespace {

class DbStakeAccessorC : public DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;

    ODM_TABLE("Stakes");
    ODM_FIELD(Length, Offset, "_Offset");
};

} // namespace

using testing::UnorderedElementsAre;
using PointRowReader = JobFixtureC;

/// Each answer of the reader is the record that the single read gives, whatever the order of asking: in order, twice,
/// backwards, a jump ahead and back, a record that is gone and one past the last.
TEST_F(PointRowReader, AnswersAsTheSingleReadInAnyOrder)
{
    DbPointC oCoded{
        "A", SDI::PositionC::FromEastNorth(10.5, -20.25, 101.75), PC_Measured, PS_Survey, PF_Staked, 60000.25, "Kerb"};
    oCoded.aoCodes = {{{"Tree", "Oak", DbCodeC::CT_Point}, 60000.5, {{"Girth", 1.5}}}};
    const PointRefC oA = m_oJob.Add(oCoded);
    const PointRefC oB = AddPoint("B", 3, 4, 5);
    const PointRefC oC = AddPoint("C", 6, 7);
    const PointRefC oGone = AddPoint("Gone", 8, 9);
    const PointRefC oD = AddPoint("D", 11, 12, -0.5, PC_Measured);
    const PointRefC oE = AddPoint("E", 13, 14, 15, PC_Reference);
    // A point flagged as deleted keeps its record and is still read; oGone loses its record, and
    // reading it fails with DE_NotFound.
    oB.SetFlags(PF_Deleted);
    oC.Rename("C2");
    oGone.Delete();
    DbStakeAccessorC(oD).SetOffset(1.5);
    m_oJob.Add(DbImgImageInstanceC{oE, "Photo"});
    const PointRefC oPastLast(m_oJob, oE.GetUniqueId() + 100);

    const auto fnTie = [](const DbPointC& o) {
        // Subclass and quality are tied on their own, so they are compared whatever the equality
        // of positions covers.
        return std::tie(o.strName, o.oPosition, o.oPosition.eSubclass, o.oPosition.oQuality, o.eClass, o.eSource,
                        o.nFlags, o.dTime, o.strInformation, o.oApplication, o.aoCodes);
    };
    const auto fnAsk = [&](PointRowReaderC& oReader, const std::vector<PointRefC>& aoRefs) {
        for (const PointRefC& oRef : aoRefs) {
            SCOPED_TRACE(oRef.GetUniqueId());
            DbPointC oExpected;
            DbPointC oRead;
            // A read that throws assigns nothing, so for a missing record both points keep their
            // defaults and the comparison below still holds.
            EXPECT_EQ(ErrorOf([&] { oRead = oReader.Read(oRef); }),
                      ErrorOf([&] { oExpected = GetWithoutCodes(oRef); }));
            EXPECT_TRUE(fnTie(oRead) == fnTie(oExpected));
        }
    };
    // The single read itself gives the stored record without its codes.
    EXPECT_EQ(GetWithoutCodes(oC).strName, "C2");
    EXPECT_EQ(GetWithoutCodes(oA).strInformation, "Kerb");
    EXPECT_TRUE(GetWithoutCodes(oA).aoCodes.empty());
    EXPECT_EQ(ErrorOf([&] { GetWithoutCodes(oGone); }), DbErrorC::DE_NotFound);

    PointRowReaderC oReader(m_oJob);
    // After oPastLast, which has no record, the reader must still go back to oA.
    fnAsk(oReader, {oA, oB, oC, oC, oGone, oD, oB, oE, oD, oPastLast, oA, oE});
    PointRowReaderC oJumping(m_oJob);
    fnAsk(oJumping, {oD, oA, oE, oE, oC, oPastLast});
    PointRowReaderC oStartingPastLast(m_oJob);
    // Here the very first question finds nothing.
    fnAsk(oStartingPastLast, {oPastLast, oA});

    const DetailOwnersC oOwners = ListDetailOwners(m_oJob);
    EXPECT_THAT(oOwners.anCodes, UnorderedElementsAre(oA.GetUniqueId()));
    EXPECT_THAT(oOwners.anGenericResults, UnorderedElementsAre(oD.GetUniqueId()));
    EXPECT_THAT(oOwners.anImages, UnorderedElementsAre(oE.GetUniqueId()));
}

} // namespace ODM
