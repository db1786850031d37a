/*
 * Checks the row lists over templates, layers, vertices and assignments, along with the naming of
 * copies and the shift of vertex offsets under a new reference height. A test of a list first
 * fills the model's working copies or the singleton's table and then builds an iterator on the
 * model. When the data changes afterwards, Refresh(true) has to run before the rows and the
 * selection follow it. The model and the singleton are shared state, so the fixture sets both up
 * for a test and destroys the singleton after it.
 */
#include "AppBaseFixture.hpp"
#include "KVE_EditorModel.hpp"
#include "KVE_TemplateLists.hpp"
#include "KVE_XMLManager.hpp"
#include "TemplateVertex.hpp"

#include <cmath>
#include <numbers>

namespace KVE {
namespace {

constexpr double PI = std::numbers::pi;

/// The model with a template copy of one layer "Top", as the layer editor sees it.
class TemplateLists : public AppBaseFixtureC {
protected:
    // The member initialiser has built the model before this body runs, so it can be configured
    // here and handed to the singleton as a plain pointer.
    TemplateLists()
    {
        m_poModel->SetConfigModel(new ConfigModelC);
        XMLManagerC::Instance()->SetModel(m_poModel.get());
        m_poModel->m_pTemplateCopy = std::make_unique<XSecTemplateC>();
        m_poModel->m_pLayerCopy = std::make_unique<XSectLayerC>();
        m_poModel->m_pLayerCopy->m_strName = "Top";
    }
    // The body runs before the members are destroyed, so the singleton goes while the fixture
    // still holds the model it was given. Templates added by one test do not reach the next.
    ~TemplateLists() override { XMLManagerC::DestroyInstance(); }

    // Replaces the whole vertex list in the order given. The tests pass it from left to right, so
    // the outermost vertex comes first on the left and last on the right.
    void SetVertices(std::initializer_list<XSectVertexC> aoVertices)
    {
        m_poModel->m_pLayerCopy->m_vecXSectsVertices = aoVertices;
    }

    static XSectTableC& Table() { return XMLManagerC::Instance()->GetXSectTable(); }

    UTL::RefPtrC<KVEditorModelC> m_poModel{new KVEditorModelC};
};

TEST_F(TemplateLists, VerticesAreNamedFromTheCentreOutAndReferToTheirInnerNeighbour)
{
    m_poModel->m_pTemplateCopy->m_dRefHeight = 100.0;
    SetVertices({Vertex(-7.0, -0.5), Vertex(-3.5, -0.0875), Vertex(0.0, 0.2), Vertex(2.0, 0.2)});
    VertexListIteratorC oList(m_poModel.get());
    ASSERT_EQ(4, oList.GetItemCount());
    // The centre vertex counts for neither side: 2 left, 1 right and the centre make the 4 rows.
    EXPECT_EQ(2u, oList.GetLeftVertexCount());
    EXPECT_EQ(1u, oList.GetRightVertexCount());
    EXPECT_TRUE(oList.HasCLVertex());
    EXPECT_FALSE(oList.IsOneSided());

    // Rows run from left to right while the numbers count outwards, so row 0 is L2 and not L1.
    const VertexRowDataC& oL2 = *oList.GetRowData(0);
    const VertexRowDataC& oL1 = *oList.GetRowData(1);
    const VertexRowDataC& oCL = *oList.GetRowData(2);
    const VertexRowDataC& oR1 = *oList.GetRowData(3);
    EXPECT_EQ(StringC("L2:Top"), oL2.m_strName);
    EXPECT_EQ(StringC("L1:Top"), oL1.m_strName);
    EXPECT_EQ(StringC("CL:Top"), oCL.m_strName);
    EXPECT_EQ(StringC("R1:Top"), oR1.m_strName);
    EXPECT_EQ(-2, oL2.m_nSide);
    EXPECT_EQ(1, oR1.m_nSide);

    // L2 counts from L1; L1 and R1 from the centre line at the rise of the centre vertex.
    EXPECT_NEAR(-3.5, oL2.m_dHOffset, 1e-12);
    // The rise is taken from the inner neighbour: -0.5 - (-0.0875) = -0.4125.
    EXPECT_NEAR(-0.4125, oL2.m_dVOffset, 1e-12);
    // The length carries the sign of the side, so on the left it is negative, here about -3.524.
    EXPECT_NEAR(-std::hypot(3.5, 0.4125), oL2.m_dLength, 1e-12);
    // L1 refers to the centre vertex, which itself lies at 0.2: -0.0875 - 0.2 = -0.2875.
    EXPECT_NEAR(-0.2875, oL1.m_dVOffset, 1e-12);
    EXPECT_NEAR(0.0, oR1.m_dVOffset, 1e-12);
    EXPECT_NEAR(PI / 2, oR1.m_dSlope, 1e-12);
    EXPECT_NEAR(99.5, oL2.m_dHeight, 1e-12);
    // A fall away from the centre line is the same angle on both sides.
    EXPECT_NEAR(PI / 2 + std::atan(0.4125 / 3.5), oL2.m_dSlope, 1e-12);
    // The centre vertex has no inner neighbour. It reports a level slope and a length of 0, and
    // unlike a vertical step it still shows a slope text.
    EXPECT_NEAR(PI / 2, oCL.m_dSlope, 1e-12);
    EXPECT_NEAR(0.0, oCL.m_dLength, 1e-12);
    EXPECT_NE(StringC("-----"), oCL.m_strSlope);
}

TEST_F(TemplateLists, AVertexStraightAboveOrBelowItsReferenceShowsNoSlope)
{
    // Above on the left, below on the right.
    SetVertices({Vertex(-3.0, 1.0), Vertex(-3.0, 0.0), Vertex(0.0, 0.0), Vertex(2.0, 0.0), Vertex(2.0, -0.5)});
    VertexListIteratorC oList(m_poModel.get());
    // L2 and L1 share the offset -3, so there is no run to measure a slope over. Rows 1 and 3 have
    // runs of 3 and 2 to the centre and keep their text.
    EXPECT_EQ(StringC("-----"), oList.GetRowData(0)->m_strSlope);
    EXPECT_NE(StringC("-----"), oList.GetRowData(1)->m_strSlope);
    EXPECT_NE(StringC("-----"), oList.GetRowData(3)->m_strSlope);
    EXPECT_EQ(StringC("-----"), oList.GetRowData(4)->m_strSlope);
}

TEST_F(TemplateLists, TheInputsOfTheVertexEditorKeepAVertexOnItsSide)
{
    SetVertices({Vertex(-3.5, -0.0875), Vertex(0.0, 0.0), Vertex(3.5, -0.0875)});
    m_poModel->m_pTemplateCopy->m_dRefHeight = 100.0;
    VertexListIteratorC oList(m_poModel.get());
    // The row is copied, so the setters below change this copy and the list keeps its own row.
    VertexRowDataC oL1 = *oList.GetRowData(0);
    // An offset of 1 would carry a left vertex across the centre line. The call is refused and the
    // old offset of -3.5 stays in place.
    EXPECT_FALSE(oL1.SetOffsets(1.0, 0.0));
    EXPECT_NEAR(-3.5, oL1.m_dCLHOffset, 1e-12);
    // An offset of 0 is refused as well: a side vertex may not come to lie on the centre line.
    EXPECT_FALSE(oL1.SetCLOffsets(0.0, 0.0));
    // The reference is the centre vertex at (0, 0), so both pairs of offsets agree. The height
    // becomes 100 + 0.5, and a rise of 0.5 over a run of 1 turns the slope below PI / 2.
    EXPECT_TRUE(oL1.SetOffsets(-1.0, 0.5));
    EXPECT_NEAR(-1.0, oL1.m_dCLHOffset, 1e-12);
    EXPECT_NEAR(0.5, oL1.m_dCLVOffset, 1e-12);
    EXPECT_NEAR(100.5, oL1.m_dHeight, 1e-12);
    EXPECT_NEAR(PI / 2 - std::atan(0.5), oL1.m_dSlope, 1e-12);

    VertexRowDataC oR1 = *oList.GetRowData(2);
    EXPECT_FALSE(oR1.SetOffsetAndHeight(-4.0, 100.0));
    // The height is turned back into a rise: 101.5 - 100 = 1.5.
    EXPECT_TRUE(oR1.SetOffsetAndHeight(4.0, 101.5));
    EXPECT_NEAR(1.5, oR1.m_dCLVOffset, 1e-12);
    EXPECT_NEAR(1.5, oR1.m_dVOffset, 1e-12);

    // The centre vertex, and a new vertex that starts on it, may go either way.
    VertexRowDataC oNew(0.0, 0.0, 100.0);
    // A row on the centre line starts undefined, and the first accepted offsets fix its side.
    // Going left gives the negative length, and the height is 100 - 0.1 = 99.9.
    EXPECT_TRUE(oNew.m_bUndefined);
    EXPECT_TRUE(oNew.SetOffsets(-2.0, -0.1));
    EXPECT_FALSE(oNew.m_bUndefined);
    EXPECT_NEAR(-std::hypot(2.0, 0.1), oNew.m_dLength, 1e-12);
    EXPECT_NEAR(99.9, oNew.m_dHeight, 1e-12);
}

TEST_F(TemplateLists, ACopyIsNamedAfterItsBaseWithTheFirstFreeNumber)
{
    const std::vector<StringC> astrTaken{"Base", "Base (2)", "Base(7)", "L(1)"};
    const auto fnTaken = [&](const StringC& strName) { return std::ranges::count(astrTaken, strName) > 0; };
    // A number in brackets at the end is dropped, with or without a space before it, and counting
    // restarts at 2: "Base(7)" becomes "Base", "Base (2)" is taken, "Base (3)" is free. A "(1)"
    // stays part of the name, and so does a bracket that does not close a plain number, as in
    // "(2)x)".
    const struct {
        const char* szName;
        const char* szCopy;
    } aCases[] = {{"Base", "Base (3)"}, {"Base (2)", "Base (3)"}, {"Base(7)", "Base (3)"},
                  {"L(1)", "L(1) (2)"}, {"Std", "Std (2)"},       {"(2)x)", "(2)x) (2)"}};
    for (const auto& oCase : aCases)
        EXPECT_EQ(StringC(oCase.szCopy), MakeCopyName(oCase.szName, fnTaken)) << oCase.szName;
    // The 7 is not counted on from: with no name taken the copy still gets the 2.
    EXPECT_EQ(StringC("Base (2)"), MakeCopyName("Base(7)", [](const StringC&) { return false; }));
}

TEST_F(TemplateLists, AReloadKeepsThePlaceOrTakesTheNewLastRow)
{
    for (const char* szName : {"A", "B", "C", "D", "E"}) {
        XSecTemplateC oTemplate;
        oTemplate.m_strName = szName;
        Table().AddTemplate(oTemplate);
    }
    TemplateListIteratorC oList(m_poModel.get());
    ASSERT_EQ(5, oList.GetItemCount());
    EXPECT_EQ(StringC("0"), oList.GetRowData(0)->m_strLayerCount);

    // Row 4 is E. With E gone the rows end at 3, so the selection moves back to D.
    oList.SetSelectedId(4);
    Table().RemoveTemplate(4);
    oList.Refresh(true);
    EXPECT_EQ(StringC("D"), oList.GetSelectedName());

    // Of A, B, C and D the second goes. The selection stays at row 1, into which C has moved up.
    oList.SetSelectedId(1);
    Table().RemoveTemplate(1);
    oList.Refresh(true);
    EXPECT_EQ(StringC("C"), oList.GetSelectedName());

    // Without a reload the row keeps its old name until the next reload.
    Table().GetTemplate(1)->m_strName = "Z";
    oList.Refresh(false);
    EXPECT_EQ(StringC("C"), oList.GetSelectedName());
    EXPECT_FALSE(oList.Search("none"));
    EXPECT_EQ(StringC("C"), oList.GetSelectedName());
}

TEST_F(TemplateLists, TypingSelectsTheTemplateThatSortsFirstOfThoseItBegins)
{
    TemplateListIteratorC oEmpty(m_poModel.get());
    // Typing falls back to the first row when nothing matches, but an empty list has no such row
    // and the search fails.
    EXPECT_FALSE(oEmpty.Search("A", true));
    for (const char* szName : {"Cut 2", "Fill", "Cut", "Bridge"}) {
        XSecTemplateC oTemplate;
        oTemplate.m_strName = szName;
        Table().AddTemplate(oTemplate);
    }
    TemplateListIteratorC oList(m_poModel.get());
    // Starting on the last row shows that the search itself moves the selection.
    oList.SetSelectedId(3);
    // Typed text ignores case. Both "Cut" and "Cut 2" begin with it, and the shorter name sorts
    // first.
    EXPECT_TRUE(oList.Search("c", true));
    EXPECT_EQ(StringC("Cut"), oList.GetSelectedName());
    // A text that no name begins with takes the first row, not the one after it in the alphabet.
    EXPECT_TRUE(oList.Search("D", true));
    EXPECT_EQ(0, oList.GetSelectedId());
    // Whole names: the current row keeps its place; a name that no row has changes nothing.
    EXPECT_TRUE(oList.Search("Bridge"));
    EXPECT_EQ(0, oList.GetSelectedId());
    EXPECT_TRUE(oList.Search("Fill"));
    EXPECT_EQ(StringC("Fill"), oList.GetSelectedName());
    EXPECT_FALSE(oList.Search("Fil"));
    EXPECT_EQ(StringC("Fill"), oList.GetSelectedName());
}

TEST_F(TemplateLists, TypingSelectsTheLayerThatSortsFirstOfThoseItBegins)
{
    LayerListIteratorC oEmpty(m_poModel.get());
    EXPECT_FALSE(oEmpty.Search("B", true));
    for (const char* szName : {"Top", "Base", "Sub", "Ballast", "Top"}) {
        XSectLayerC oLayer;
        oLayer.m_strName = szName;
        m_poModel->m_pTemplateCopy->m_vecLayers.push_back(oLayer);
    }
    LayerListIteratorC oLayers(m_poModel.get());
    // Layers keep the order of the template, so "Base" in row 1 comes before "Ballast" in row 3.
    // The choice goes by name and not by row.
    EXPECT_TRUE(oLayers.Search("b", true));
    EXPECT_EQ(StringC("Ballast"), oLayers.GetSelectedName());
    EXPECT_TRUE(oLayers.Search("x", true));
    EXPECT_EQ(0, oLayers.GetSelectedId());
    // Whole, the upper of two namesakes; a name that no row has changes nothing.
    oLayers.SetSelectedId(3);
    EXPECT_TRUE(oLayers.Search("Top"));
    EXPECT_EQ(0, oLayers.GetSelectedId());
    oLayers.SetSelectedId(2);
    // A search for a whole name does tell upper from lower case, unlike typing, and a miss leaves
    // row 2 selected.
    EXPECT_FALSE(oLayers.Search("top"));
    EXPECT_EQ(2, oLayers.GetSelectedId());

    SetVertices({Vertex(-3.5, -0.0875), Vertex(0.0, 0.0), Vertex(3.5, -0.0875)});
    VertexListIteratorC oVertices(m_poModel.get());
    EXPECT_TRUE(oVertices.Search("r", true));
    EXPECT_EQ(StringC("R1:Top"), oVertices.GetSelectedName());
    EXPECT_TRUE(oVertices.Search("", true));
    EXPECT_EQ(StringC("CL:Top"), oVertices.GetSelectedName());
}

TEST_F(TemplateLists, ANewReferenceHeightMovesAllButTheCentreVerticesWhenAsked)
{
    // From 100.25 to 99.5 the others rise by 0.75, so that their heights stay; the centre vertex keeps its offset.
    XSecTemplateC oTemplate;
    oTemplate.m_dRefHeight = 100.25;
    XSectLayerC oLayer;
    oLayer.m_vecXSectsVertices = {Vertex(-3.5, -0.0875), Vertex(0.0, 0.2), Vertex(3.5, -0.0875)};
    oTemplate.m_vecLayers = {oLayer};
    // The shift is the old height less the new: 100.25 - 99.5 = 0.75, and -0.0875 + 0.75 = 0.6625.
    // The vertex height stays 99.5 + 0.6625 = 100.1625.
    oTemplate.SetRefHeight(99.5, true);
    const auto& aVertices = oTemplate.m_vecLayers.front().m_vecXSectsVertices;
    EXPECT_NEAR(aVertices[0].m_dCLVOffset, 0.6625, 1e-12);
    EXPECT_NEAR(aVertices[1].m_dCLVOffset, 0.2, 1e-12);
    EXPECT_NEAR(aVertices[2].m_dCLVOffset, 0.6625, 1e-12);
    EXPECT_DOUBLE_EQ(oTemplate.m_dRefHeight, 99.5);
    // Without the flag the offsets stay as they are, so the vertices move with the reference
    // height.
    oTemplate.SetRefHeight(101.0, false);
    EXPECT_NEAR(oTemplate.m_vecLayers.front().m_vecXSectsVertices[0].m_dCLVOffset, 0.6625, 1e-12);
}

TEST_F(TemplateLists, LayersAndVerticesTakeTheNewLastRowWhenTheLastIsDeleted)
{
    for (const char* szName : {"Top", "Base", "Sub"}) {
        XSectLayerC oLayer;
        oLayer.m_strName = szName;
        m_poModel->m_pTemplateCopy->m_vecLayers.push_back(oLayer);
    }
    LayerListIteratorC oLayers(m_poModel.get());
    ASSERT_EQ(3, oLayers.GetItemCount());
    // The selected row is the one about to vanish; the reload has to bring the index back into
    // range, from 2 to 1.
    oLayers.SetSelectedId(2);
    m_poModel->m_pTemplateCopy->m_vecLayers.pop_back();
    oLayers.Refresh(true);
    EXPECT_EQ(StringC("Base"), oLayers.GetSelectedName());
    EXPECT_EQ(1, oLayers.GetSelectedId());

    SetVertices({Vertex(-3.5, -0.0875), Vertex(0.0, 0.0), Vertex(3.5, -0.0875), Vertex(5.0, -0.1475)});
    VertexListIteratorC oVertices(m_poModel.get());
    ASSERT_EQ(4, oVertices.GetItemCount());
    // Row 3 is R2. Without it the rows are L1, CL and R1, which leaves R1 in row 2 as the last.
    oVertices.SetSelectedId(3);
    m_poModel->m_pLayerCopy->m_vecXSectsVertices.pop_back();
    oVertices.Refresh(true);
    EXPECT_EQ(StringC("R1:Top"), oVertices.GetSelectedName());
    EXPECT_EQ(2, oVertices.GetSelectedId());
}

TEST_F(TemplateLists, AssignmentsListTheirStationAndKeepTheContinuousChainage)
{
    XSecTemplateC oTemplate;
    oTemplate.m_strName = "Std";
    Table().AddTemplate(oTemplate);
    // The assignments are given the template held by the table, not the local one it was added
    // from.
    XSecTemplateC* poTemplate = Table().GetTemplate(0);
    // Added out of order on purpose: the rows below come out by chainage, with 100 first.
    Table().AddAssignment(200.0, poTemplate);
    Table().AddAssignment(100.0, poTemplate);
    XSectionListIteratorC oList(m_poModel.get());
    ASSERT_EQ(2, oList.GetItemCount());
    EXPECT_EQ(StringC("100.000"), oList.GetRowData(0)->m_strChainage);
    EXPECT_EQ(StringC("Std"), oList.GetRowData(1)->m_strTemplateName);
    oList.SetSelectedId(1);
    // The index follows the chainage too, so 1 removes the assignment at 200. The selection falls
    // back to row 0, whose name is its chainage text.
    Table().RemoveAssignment(1);
    oList.Refresh(true);
    EXPECT_EQ(StringC("100.000"), oList.GetSelectedName());
}

} // namespace
} // namespace KVE
