#pragma once

#include <QString>

#include <tinyxml2.h>

// The archive's install manifest as an XML document.
namespace ManifestDocument {

// Parses ":/manifest.xml"; false when it is missing or not well-formed XML.
bool load(tinyxml2::XMLDocument *document);
// The root element "install_manifest", or null.
const tinyxml2::XMLElement *root(const tinyxml2::XMLDocument &document);
// The text of an element; empty when it has none.
QString text(const tinyxml2::XMLElement *element);

} // namespace ManifestDocument
