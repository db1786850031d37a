#pragma once

#include "IO_StreamWriter.hpp"
#include "Model/CNV_LayerElm.hpp"

/// The model's parts as elements of LandXML, or of the maker's flavour.
namespace CNV {

constexpr const char* FEATURE_LAYERS = "KVX Stringline Layers";
constexpr const char* FEATURE_LAYER = "KVX Stringline Layer";
constexpr const char* FEATURE_VERTEX_NAME = "KVX Vertex Name";
constexpr const char* FEATURE_VERTEX_CONNECTIONS = "KVX Vertex Connections";

/// A "CoordGeom" for each path.
void WritePlan(IO::XmlStreamWriterC& oWriter, const AlignmentElmC& oAlignment);
/// Nothing for an empty profile. After a gap in the heights a further "ProfAlign" without a name goes on.
void WriteProfile(IO::XmlStreamWriterC& oWriter, const GMP::Polyline2DC& oProfile, const StringC& strName);

/// The points go into the first writer, names and connections into the maker's block.
void WriteCrossSections(IO::XmlStreamWriterC& oWriter, IO::XmlStreamWriterC& oWriterOlx,
                        const CrLayerCollection& oLayers);
/// With names and connections as features.
void WritePlainCrossSections(IO::XmlStreamWriterC& oWriter, const CrLayerCollection& oLayers);

void WriteLayerElement(IO::XmlStreamWriterC& oWriter, const LayerElmC& oLayer);
void WriteLayerFeatures(IO::XmlStreamWriterC& oWriter, const std::vector<const LayerElmC*>& apoLayers);

} // namespace CNV
