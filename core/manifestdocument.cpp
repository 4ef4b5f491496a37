#include "manifestdocument.h"
#include "codehelper.h"

namespace ManifestDocument {

bool load(tinyxml2::XMLDocument *document)
{
    const QByteArray text = CodeHelper::ReadResourceText(QStringLiteral("manifest.xml")).toLatin1();
    return document->Parse(text.constData()) == tinyxml2::XML_SUCCESS;
}

const tinyxml2::XMLElement *root(const tinyxml2::XMLDocument &document)
{
    return document.FirstChildElement("install_manifest");
}

QString text(const tinyxml2::XMLElement *element)
{
    return QString::fromUtf8(element->GetText());
}

} // namespace ManifestDocument
