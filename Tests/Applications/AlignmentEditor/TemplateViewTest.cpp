/*
 * Checks the lines a template view draws on its map and the extent it fits the map to, for a
 * template from the list and for a vertex being edited. A test fills the model, stores the address
 * of a list iterator in it and then builds the view. DrawTemplate comes first, and the graphics
 * layer and FitMapExtent are read after it. The iterators are locals of the test, so the model
 * merely points to them.
 */
#include "AppBaseFixture.hpp"
#include "KVE_EditorModel.hpp"
#include "KVE_TemplateView.hpp"
#include "KVE_XMLManager.hpp"
#include "TemplateVertex.hpp"

namespace KVE {
namespace {

/// A template view with a map page of its own, outside any screen.
class ViewC : public TemplateViewControllerC {
public:
    // The base is built before the map, which receives a reference to this view and belongs to it.
    explicit ViewC(KVEditorModelC& oModel)
        : TemplateViewControllerC(oModel), m_poMap(std::make_unique<MapViewDialogC>(true, *this, oModel))
    {
    }
    // Hands out the view's own map, so that drawing works without a screen around it.
    MapViewDialogC* GetMapDialog() override { return m_poMap.get(); }

private:
    std::unique_ptr<MapViewDialogC> m_poMap;
};

class TemplateView : public AppBaseFixtureC {
protected:
    TemplateView()
    {
        m_poModel->SetConfigModel(new ConfigModelC);
        XMLManagerC::Instance()->SetModel(m_poModel.get());
    }
    ~TemplateView() override { XMLManagerC::DestroyInstance(); }

    static void AddTemplate(std::initializer_list<XSectVertexC> aoVertices)
    {
        XSectLayerC oLayer;
        oLayer.m_strName = "Top";
        oLayer.m_vecXSectsVertices = aoVertices;
        XSecTemplateC oTemplate;
        oTemplate.m_strName = "Road";
        oTemplate.m_vecLayers = {oLayer};
        XMLManagerC::Instance()->GetXSectTable().AddTemplate(oTemplate);
    }

    /// The extent of the one line drawn upright at offset 0: the centre line.
    static GMP::ExtentC CentreLine(const QAF::GraphicsLayerC& oGraphics)
    {
        std::vector<GMP::ExtentC> aoUpright;
        for (int nIndex = 0; nIndex < oGraphics.GetElementCount(); ++nIndex) {
            // The exact comparison holds because the line is drawn at offset 0 itself. A segment
            // between vertices at different offsets has a width and is passed over.
            const GMP::ExtentC oExtent = oGraphics.GetElement(nIndex)->GetGeometry()->GetExtent();
            if (oExtent.oMin.dX == 0.0 && oExtent.oMax.dX == 0.0)
                aoUpright.push_back(oExtent);
        }
        EXPECT_EQ(aoUpright.size(), 1U);
        // The check above does not end the function when it fails, so an empty list needs an
        // answer here before front() is called.
        return aoUpright.empty() ? GMP::ExtentC{} : aoUpright.front();
    }

    UTL::RefPtrC<KVEditorModelC> m_poModel{new KVEditorModelC};
};

TEST_F(TemplateView, TheCentreLineReachesAtLeastPointThreeBeyondTheRisesAndTheMapIsWidenedByATwentiethToTheSides)
{
    // The flat template: the line spans the rise 0 by 0.3 each way; the map holds offsets -4 to 6, widened by 0.5.
    // The empty catalogue: the line alone, 0.6 upright, is squared to 0.6 across and widened by 0.03.
    struct CaseS {
        bool bTemplate;
        double dFitLeft, dFitRight;
    };
    for (const CaseS& oCase : {CaseS{true, -4.5, 6.5}, CaseS{false, -0.33, 0.33}}) {
        // Each case gets a new singleton. Without it the second case would still find the template
        // of the first and not an empty catalogue.
        XMLManagerC::DestroyInstance();
        XMLManagerC::Instance()->SetModel(m_poModel.get());
        if (oCase.bTemplate)
            AddTemplate({Vertex(-4.0, 0.0), Vertex(0.0, 0.0), Vertex(6.0, 0.0)});
        TemplateListIteratorC oTemplates(m_poModel.get());
        m_poModel->m_poTemplateListIter = &oTemplates;
        ViewC oView(*m_poModel);
        oView.DrawTemplate();
        const QAF::GraphicsLayerC& oGraphics = *oView.GetMapDialog()->GetGraphicsLayer();
        // Three vertices make two segments, and the centre line is the third element.
        EXPECT_EQ(oGraphics.GetElementCount(), oCase.bTemplate ? 3 : 1);
        const GMP::ExtentC oLine = CentreLine(oGraphics);
        EXPECT_NEAR(oLine.oMin.dY, -0.3, 1e-12) << oCase.bTemplate;
        EXPECT_NEAR(oLine.oMax.dY, 0.3, 1e-12) << oCase.bTemplate;

        GMP::ExtentC oFit;
        oView.FitMapExtent(oFit);
        EXPECT_NEAR(oFit.oMin.dX, oCase.dFitLeft, 1e-12) << oCase.bTemplate;
        EXPECT_NEAR(oFit.oMax.dX, oCase.dFitRight, 1e-12) << oCase.bTemplate;
        // The margin goes to the sides only; upright the extent ends exactly where the centre line
        // does.
        EXPECT_NEAR(oFit.oMin.dY, -0.3, 1e-12) << oCase.bTemplate;
        EXPECT_NEAR(oFit.oMax.dY, 0.3, 1e-12) << oCase.bTemplate;
    }
}

TEST_F(TemplateView, WhileAVertexIsEditedTheMapHoldsItsSegmentWidenedByATenthToTheSides)
{
    // The segment from (2, 0.1) to (6, -0.3) at a vertical scale of 2: rises 0.2 to -0.6, 4 across widened by 0.4.
    m_poModel->GetConfigModel()->m_dTemplateViewScale = 2.0;
    m_poModel->m_pTemplateCopy = std::make_unique<XSecTemplateC>();
    m_poModel->m_pLayerCopy = std::make_unique<XSectLayerC>();
    m_poModel->m_pLayerCopy->m_strName = "Top";
    m_poModel->m_pLayerCopy->m_vecXSectsVertices = {Vertex(0.0, 0.0), Vertex(2.0, 0.1), Vertex(6.0, -0.3)};
    VertexListIteratorC oVertices(m_poModel.get());
    m_poModel->m_poVertexListIter = &oVertices;
    // Stops the test before row 2 is dereferenced if the list came out shorter.
    ASSERT_EQ(oVertices.GetItemCount(), 3);
    // Row 2 is the vertex at (6, -0.3). Its inner neighbour at (2, 0.1) is the other end of the
    // segment, and the centre vertex has no part in the extent.
    m_poModel->m_pVertexCopy = std::make_unique<VertexRowDataC>(*oVertices.GetRowData(2));
    ViewC oView(*m_poModel);
    oView.DrawTemplate();

    GMP::ExtentC oFit;
    oView.FitMapExtent(oFit);
    EXPECT_NEAR(oFit.oMin.dX, 1.6, 1e-12);
    EXPECT_NEAR(oFit.oMax.dX, 6.4, 1e-12);
    // The scale acts on the rises alone: -0.3 * 2 = -0.6 and 0.1 * 2 = 0.2. The upper end lies
    // below 0.3, so the centre line does not count here.
    EXPECT_NEAR(oFit.oMin.dY, -0.6, 1e-12);
    EXPECT_NEAR(oFit.oMax.dY, 0.2, 1e-12);
    // The iterator ends with this test body, while the model lives on in the fixture until later.
    m_poModel->m_poVertexListIter = nullptr;
}

} // namespace
} // namespace KVE
