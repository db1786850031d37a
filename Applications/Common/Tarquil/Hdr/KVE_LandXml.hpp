#pragma once

#include "XML_DocObject.hpp"

namespace XML {
class ControllerC;
}

namespace KVE {

class XMLManagerC;
class KVEditorModelC;

/// The element classes of a whole design, for ReadDocument.
void RegisterDocumentCreators(XML::ControllerC& oController);
/// "Application" and "Project", which stops the read at its end, for ReadHeader.
void RegisterHeaderCreators(XML::ControllerC& oController);

/// The LandXML document of the model, in metres, with the omissions of a conversion. Throws std::runtime_error with
/// one of the element texts when a segment cannot be written.
XML::DocObjectRefT BuildDocument(XMLManagerC& oManager, const KVEditorModelC& oModel, bool bOmitProfile,
                                 bool bOmitCrossSections);

} // namespace KVE
