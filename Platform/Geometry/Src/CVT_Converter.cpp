/*
 * Converts positions through a pipeline made for one coordinate system: a converter's own, or the
 * active one shared by the whole process. ConverterC picks between them in GetPipeline, and
 * SetActiveSystem replaces the active one. GridConverterC centres a local grid on the first
 * position it is given and turns an ErrorC into false.
 */
#include "CVT_Converter.hpp"

#include "CVT_Pipeline.hpp"

namespace CVT {
namespace {

/// Never destroyed: at exit PROJ, which is loaded later, would be gone before the operations that it made.
std::unique_ptr<PipelineC>& ActivePipeline()
{
    static auto* const s_ppoPipeline = new std::unique_ptr(std::make_unique<PipelineC>(CoordinateSystemC{}));
    return *s_ppoPipeline;
}

} // namespace

void SetActiveSystem(const CoordinateSystemC& oSystem)
{
    // An equal system keeps its pipeline. A new pipeline is complete before the old one goes, so a
    // constructor that throws leaves the active system as it was.
    if (oSystem != GetActiveSystem())
        ActivePipeline() = std::make_unique<PipelineC>(oSystem);
}

const CoordinateSystemC& GetActiveSystem()
{
    return ActivePipeline()->GetSystem();
}

ConverterC::ConverterC(const CoordinateSystemC& oSystem) : m_poPipeline(std::make_shared<PipelineC>(oSystem)) {}

PositionC ConverterC::Convert(const PositionC& oPosition, TargetE eTarget) const
{
    return GetPipeline().Convert(oPosition, eTarget);
}

PositionC ConverterC::ToGridWithHeight(const PositionC& oPosition) const
{
    if (oPosition.IsGrid() || oPosition.eSystem == SK_Vertical)
        return oPosition;
    PositionC oGrid = ToGrid(oPosition);
    ConvertHeight(oGrid, HK_Orthometric);
    return oGrid;
}

bool ConverterC::ConvertHeight(PositionC& oPosition, HeightKindE eKind) const
{
    return GetPipeline().ConvertHeight(oPosition, eKind);
}

const CoordinateSystemC& ConverterC::GetSystem() const
{
    return GetPipeline().GetSystem();
}

bool ConverterC::HasGrid() const
{
    return !GetSystem().IsNone() && GetSystem().oProjection.has_value();
}

bool ConverterC::IsMirrored() const
{
    return GetPipeline().IsMirrored();
}

const PipelineC& ConverterC::GetPipeline() const
{
    // Chosen anew at each call, so a converter without its own pipeline follows later changes of
    // the active system.
    return m_poPipeline ? *m_poPipeline : *ActivePipeline();
}

bool GridConverterC::SetUp(const PositionC& oFirstPosition)
{
    if (IsSetUp())
        return false;
    try {
        const PositionC oOrigin = m_oConverter.ToWgs84(oFirstPosition);
        if (!oOrigin.HasPlan())
            return false;
        m_oConverter = ConverterC(CoordinateSystemC::LocalAt(oOrigin.GetLatitude(), oOrigin.GetLongitude()));
        return true;
    } catch (const ErrorC&) {
        return false;
    }
}

bool GridConverterC::Convert(PositionC& oPosition) const
{
    try {
        // Assigned only once the conversion has succeeded, so the position is unchanged when the
        // answer is false.
        oPosition = m_oConverter.ToGridWithHeight(oPosition);
        return true;
    } catch (const ErrorC&) {
        return false;
    }
}

} // namespace CVT
