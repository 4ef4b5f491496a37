#include "manifestdocument.h"
#include "readtextfile.h"

namespace ManifestDocument {

namespace {

// The tabs and line feeds of the manifest's layout go before parsing, so
// element texts keep only their own spaces. The parser gets Latin-1, as it
// always has: a character outside it comes out as "?".
QByteArray parsedText(QString text)
{
    return text.remove(QLatin1Char('\t')).remove(QLatin1Char('\n')).toLatin1();
}

} // namespace

bool read(const std::function<bool(const tinyxml2::XMLElement *root)> &read)
{
    return ManifestDocument::read(ReadTextFile(QStringLiteral(":/manifest.xml")), read);
}

bool read(const QString &text, const std::function<bool(const tinyxml2::XMLElement *root)> &read)
{
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    if (document.Parse(parsedText(text).constData()) != tinyxml2::XML_SUCCESS)
        return false;
    return read(document.FirstChildElement("install_manifest"));
}

QString text(const tinyxml2::XMLElement *element)
{
    return QString::fromUtf8(element->GetText());
}

} // namespace ManifestDocument
