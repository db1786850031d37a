/*
 * Turns the polylines of a drawing into alignments and files them by layer. Read runs a reader
 * that is given this parser; ProcessLayer and ProcessPolyline share FindOrAddLayer. A line gets
 * its own layer only if that layer was added before it.
 */
#include "Formats/DXF_DxfParser.hpp"

#include "CNV_File.hpp"
#include "CNV_LogTexts.hpp"
#include "UTL_Log.hpp"

namespace DXF {
namespace {

constexpr const char* DEFAULT_LAYER = "0";

/// The heights of the vertices, at their lengths along the path.
std::vector<GMP::Point3DC> GetProfilePoints(const PolylineC& oPolyline)
{
    // The first height sits at length 0; segments of lengths 3 and 4 then put their end heights at
    // 3 and 7.
    std::vector<GMP::Point3DC> aoPoints{{0.0, oPolyline.GetFromPoint().GetZ()}};
    for (const GMP::SegmentPtrC& spSegment : oPolyline.GetSegments())
        aoPoints.emplace_back(aoPoints.back().GetX() + spSegment->GetLength(), spSegment->GetToPoint().GetZ());
    return aoPoints;
}

} // namespace

void DxfParserC::Read(CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress)
{
    CNV::FileC oFile(GetFileName());
    CNV::ProgressCounterC oCounter(oProgress, oFile.GetSize());
    DxfReaderC oReader(*this);
    oReader.SetUnit(oProperties.eLinearUnit);
    oReader.Read(oFile, [&] { return oCounter.SetPosition(oFile.GetPosition()); });
}

void DxfParserC::ProcessPolyline(const PolylineC& oPolyline)
{
    const auto spLine = GMP::MakeCounted<CNV::AlignmentElmC>(UTL::Format("%s%d", m_strPrefix, Alignments().size() + 1));
    UTL::Log::Instance().Info(UTL::Format(CNV::LOG_ALIGNMENT_READ, spLine->GetName()));
    spLine->Append(oPolyline);
    spLine->AddStation({0, 0.0});
    if (oPolyline.GetFromPoint().HasHeight())
        spLine->AddProfilePoints(GetProfilePoints(oPolyline));
    Alignments().push_back(spLine);

    // A layer not known yet is replaced by "0", made if need be; a line without a layer name joins
    // no layer.
    if (!oPolyline.strLayer.IsEmpty())
        FindOrAddLayer(m_oLayerIndexes.contains(oPolyline.strLayer) ? oPolyline.strLayer : DEFAULT_LAYER)
            .AddAlignment(spLine);
}

void DxfParserC::ProcessLayer(const StringC& strName)
{
    UTL::Log::Instance().Info(UTL::Format(CNV::LOG_LAYER_READ, strName));
    FindOrAddLayer(strName);
}

CNV::LayerElmC& DxfParserC::FindOrAddLayer(const StringC& strName)
{
    // The size before adding is the index of the new layer, so it must be appended at once.
    const auto [it, bNew] = m_oLayerIndexes.try_emplace(strName, Layers().size());
    return bNew ? Layers().emplace_back(strName) : Layers()[it->second];
}

} // namespace DXF
