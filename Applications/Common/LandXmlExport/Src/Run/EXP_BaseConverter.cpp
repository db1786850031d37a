/*
 * Chooses what an export takes from the job: its line and area features and the stringlines that
 * become alignments. It also hands out numbered survey names.
 */
#include "Run/EXP_BaseConverter.hpp"

#include "UTL_Format.hpp"

namespace EXP {
namespace {

ODM::SelectionC<ODM::FeatureRefC> SelectExported(const ODM::DbDatabaseC& oJob, std::uint32_t nShapes)
{
    // Both flags exclude on their own: a feature that is deleted or marked as not exported is left
    // out, whatever its shape.
    return ODM::SelectFeatures(oJob, {.nShapeMask = nShapes, .nExcludedFlags = ODM::FF_Deleted | ODM::FF_NotExported});
}

} // namespace

BaseConverterC::FeaturesT BaseConverterC::SelectLines() const
{
    return SelectExported(m_oRun.GetJob(), ODM::SHAPES_POLYLINE_2D);
}

BaseConverterC::FeaturesT BaseConverterC::SelectAreas() const
{
    return SelectExported(m_oRun.GetJob(), ODM::SHAPES_AREA_2D);
}

KSN::StringlineCollectionC BaseConverterC::SelectAlignments() const
{
    KSN::StringlineCollectionC aspLines;
    std::set<KSN::UniqueIdT> aulTaken;
    const auto Take = [&](const KSN::StringlinePtrC& spLine) {
        // The order of the tests matters: null and empty lines are turned away before their id is
        // noted. `insert` reports whether the id is new, so a line that occurs in two layers is
        // taken once, at its first place.
        if (spLine && !spLine->IsEmpty() && aulTaken.insert(spLine->GetUniqueId()).second)
            aspLines.AddItem(spLine);
    };
    for (const KSN::LayerPtrC& spLayer : m_oRun.GetLayers()) {
        if (IsTunnel()) {
            // For a tunnel only the first layer is looked at, and only its centreline is taken.
            Take(spLayer->GetLayerCentreline());
            break;
        }
        std::ranges::for_each(spLayer->GetStringlines(), Take);
    }
    return aspLines;
}

StringC BaseConverterC::NameNextSurvey(const StringC& strName)
{
    // The counter moves on with every call, whatever the name: at 3, "Job" gives "Job_3" and the
    // next call ends in "_4".
    return UTL::Format("%s_%d", strName, m_uiSurveyCounter++);
}

} // namespace EXP
