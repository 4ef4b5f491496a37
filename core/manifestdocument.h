#pragma once

#include <QString>

#include <tinyxml2.h>

#include <functional>

// The archive's install manifest ":/manifest.xml" as an XML document.
namespace ManifestDocument {

// Hands the root element "install_manifest" (null when the document has none)
// to read and returns its answer; false when the manifest is missing or not
// well-formed XML.
bool read(const std::function<bool(const tinyxml2::XMLElement *root)> &read);
// The same for a manifest's text, as the archive would hold it.
bool read(const QString &text, const std::function<bool(const tinyxml2::XMLElement *root)> &read);
// The text of an element; empty when it has none.
QString text(const tinyxml2::XMLElement *element);

} // namespace ManifestDocument
