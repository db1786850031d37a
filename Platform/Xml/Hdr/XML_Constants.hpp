#pragma once

/// The names that writers, readers and style sheets must agree on.
namespace XML {

struct SchemaC {
    const char* szVersion;
    const char* szNamespace;
    const char* szLocation; ///< the value of xsi:schemaLocation: the namespace, a blank and the schema file
};

constexpr SchemaC LANDXML_1_0{
    "1.0", "http://www.landxml.org/schema/LandXML-1.0",
    "http://www.landxml.org/schema/LandXML-1.0 http://www.landxml.org/schema/LandXML-1.0/LandXML-1.0.xsd"};
constexpr SchemaC LANDXML_1_1{
    "1.1", "http://www.landxml.org/schema/LandXML-1.1",
    "http://www.landxml.org/schema/LandXML-1.1 http://www.landxml.org/schema/LandXML-1.1/LandXML-1.1.xsd"};
constexpr SchemaC LANDXML_1_2{
    "1.2", "http://www.landxml.org/schema/LandXML-1.2",
    "http://www.landxml.org/schema/LandXML-1.2 http://www.landxml.org/schema/LandXML-1.2/LandXML-1.2.xsd"};
constexpr SchemaC MAKER_SCHEMA{
    "1.2", "http://www.olvane.example/schema/OlXML-1.2",
    "http://www.olvane.example/schema/OlXML-1.2 http://www.olvane.example/schema/OlXML-1.2.xsd"};

constexpr const char* SCHEMA_INSTANCE_NAMESPACE = "http://www.w3.org/2001/XMLSchema-instance";

constexpr const char* MAKER_ROOT = "OlvaneLandXML";
constexpr const char* MAKER_NAME = "Olvane";
constexpr const char* MAKER_URL = "http://www.olvane.example";

} // namespace XML
