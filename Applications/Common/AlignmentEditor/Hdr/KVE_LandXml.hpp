#pragma once

#include "XML_DocObject.hpp"

namespace XML {
class ControllerC;
}

namespace KVE {

class XMLManagerC;
class KVEditorModelC;

/// What a design file holds beyond the one alignment that the editor reads and writes: the alignments after the first,
/// stringlines and their layers, the elements of other programs, and what the first alignment carries besides its
/// geometry, profile, station equations and cross sections. A save writes it back as it was read.
struct KeptDesignC {
    /// The whole file; null when it holds nothing but what the editor writes.
    XML::DocObjectRefT rRoot;
    /// Metres in the file's unit of length. What is kept is in that unit, so a save that keeps anything writes the
    /// editor's lengths in it too, under the file's own units.
    double dMetresPerUnit = 1.0;
};

/// Reads the whole file again for what the editor would otherwise lose. Throws XML::XmlErrorC where it is damaged.
KeptDesignC ReadKeptDesign(const StringC& strPath, double dMetresPerUnit);
/// The editor's document, built in the kept file's units, put back among what the file kept: its own units, the other
/// alignments beside the editor's, and the edited alignment's other parts (a profile of the ground only when the
/// profile is written).
XML::DocObjectRefT MergeKeptDesign(const KeptDesignC& oKept, const XML::DocObjectRefT& rDocument, bool bOmitProfile);

/// The element classes of a whole design, for ReadDocument.
void RegisterDocumentCreators(XML::ControllerC& oController);
/// "Application" and "Project", which stops the read at its end, for ReadHeader.
void RegisterHeaderCreators(XML::ControllerC& oController);

/// The LandXML document of the model, in metres, with the omissions of a conversion. Throws std::runtime_error with
/// one of the element texts when a segment cannot be written.
XML::DocObjectRefT BuildDocument(XMLManagerC& oManager, const KVEditorModelC& oModel, bool bOmitProfile,
                                 bool bOmitCrossSections);

} // namespace KVE
