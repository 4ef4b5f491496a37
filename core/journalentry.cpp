#include "journalentry.h"
#include "productnames.h"
#include "shortcuts.h"
#include "windowspath.h"

#include "platform/platform.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#define XXH_INLINE_ALL
#include <xxhash.h>

namespace {

using Kind = JournalEntry::Kind;

// The format this setup writes; a journal without its header line is of format 1.
const int checkedFormat = 2;
const int checkDigits = 16;

QByteArray checkOf(const QByteArray &payload)
{
    return QByteArray::number(quint64(XXH3_64bits(payload.constData(), size_t(payload.size()))), 16)
        .rightJustified(checkDigits, '0');
}

QByteArray checkedLine(const QJsonObject &object)
{
    const QByteArray payload = QJsonDocument(object).toJson(QJsonDocument::Compact);
    return checkOf(payload) + ' ' + payload + '\n';
}

// What a line says, when its check holds.
std::optional<QJsonObject> checkedObject(const QByteArray &line)
{
    const QByteArray payload = line.mid(checkDigits + 1);
    if (line.size() <= checkDigits || line.at(checkDigits) != ' '
        || line.left(checkDigits) != checkOf(payload))
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(payload);
    return document.isObject() ? std::optional<QJsonObject>(document.object()) : std::nullopt;
}

const QVector<QPair<Kind, QString>> kindNames {
    {Kind::FileCreated, QStringLiteral("created")},
    {Kind::FolderCreated, QStringLiteral("created folder")},
    {Kind::MovedAside, QStringLiteral("moved aside")},
    {Kind::Moved, QStringLiteral("moved")},
    {Kind::LinkCreated, QStringLiteral("created link")},
    {Kind::LinkRemoved, QStringLiteral("removed link")},
    {Kind::KeysSaved, QStringLiteral("saved keys")},
    {Kind::ServiceInstalled, QStringLiteral("installed the service")},
    {Kind::ServiceRemoved, QStringLiteral("removed the service")},
    {Kind::CompanyFolderLeft, QStringLiteral("left the company folder")},
    {Kind::Committed, QStringLiteral("committed")},
    {Kind::Undone, QStringLiteral("undone")},
    {Kind::RemovesFolder, QStringLiteral("to remove folder")},
    {Kind::RemovesFolderButService, QStringLiteral("to remove folder but the service")},
    {Kind::RemovesLink, QStringLiteral("to remove link")},
    {Kind::RemovesKeys, QStringLiteral("to remove keys")},
    {Kind::RemovesSetupCopy, QStringLiteral("to remove the setup copy")},
};

QString nameOf(Kind kind)
{
    for (const auto &[known, name] : kindNames) {
        if (known == kind)
            return name;
    }
    return QString();
}

std::optional<Kind> kindNamed(const QString &name)
{
    for (const auto &[kind, known] : kindNames) {
        if (known == name)
            return kind;
    }
    return std::nullopt;
}

QJsonArray valuesToJson(const SavedKey::Values &values)
{
    QJsonArray array;
    for (const auto &[name, value] : values)
        array.append(
            QJsonArray {name, double(value.type), QString::fromLatin1(value.data.toBase64())});
    return array;
}

bool valuesFromJson(const QJsonValue &json, SavedKey::Values *values)
{
    if (!json.isArray())
        return false;
    for (const QJsonValue &item : json.toArray()) {
        const QJsonArray triple = item.toArray();
        const double type = triple.at(1).toDouble(-1);
        if (triple.size() != 3 || !triple.at(0).isString() || !triple.at(2).isString() || type < 0
            || type > 0xffffffff || type != double(quint32(type)))
            return false;
        values->append(
            {triple.at(0).toString(),
             {quint32(type), QByteArray::fromBase64(triple.at(2).toString().toLatin1())}});
    }
    return true;
}

QJsonArray keysToJson(const QVector<SavedKey> &keys)
{
    QJsonArray array;
    for (const SavedKey &key : keys)
        array.append(
            QJsonObject {{QStringLiteral("path"), key.path},
                         {QStringLiteral("company"), key.companyPath},
                         {QStringLiteral("values"), valuesToJson(key.values)},
                         {QStringLiteral("companyValues"), valuesToJson(key.companyValues)}});
    return array;
}

bool keysFromJson(const QJsonValue &json, QVector<SavedKey> *keys)
{
    if (!json.isArray())
        return false;
    for (const QJsonValue &item : json.toArray()) {
        const QJsonObject object = item.toObject();
        SavedKey key;
        key.path = object.value(QStringLiteral("path")).toString();
        key.companyPath = object.value(QStringLiteral("company")).toString();
        if (key.path.isEmpty()
            || !valuesFromJson(object.value(QStringLiteral("values")), &key.values)
            || !valuesFromJson(object.value(QStringLiteral("companyValues")), &key.companyValues))
            return false;
        keys->append(key);
    }
    return true;
}

bool namesKeys(Kind kind)
{
    return kind == Kind::KeysSaved || kind == Kind::RemovesKeys;
}

// The kinds that name a path of the file system, and those that also name where it went.
bool namesPath(Kind kind)
{
    return !namesKeys(kind) && kind != Kind::Committed && kind != Kind::Undone;
}

bool namesDestination(Kind kind)
{
    return kind == Kind::MovedAside || kind == Kind::Moved || kind == Kind::CompanyFolderLeft;
}

// Nothing but a plain absolute path: no "." or ".." steps that would lead elsewhere.
bool isPlainAbsolute(const QString &path)
{
    return !path.isEmpty() && !QDir::isRelativePath(path) && QDir::cleanPath(path) == path;
}

bool isCompanyName(const QString &name)
{
    return QStringList {ProductNames::company, ProductNames::companyWithoutSpace,
                        ProductNames::legacyCompany}
        .contains(name, Qt::CaseInsensitive);
}

// "Keelview" or a name that stands aside for it, "Keelview.~<hex>".
bool isProductFolderName(const QString &name)
{
    const QString aside = ProductNames::product + QStringLiteral(".~");
    return name.compare(ProductNames::product, Qt::CaseInsensitive) == 0
        || (name.startsWith(aside, Qt::CaseInsensitive) && name.size() > aside.size());
}

} // namespace

QByteArray JournalEntry::toLine() const
{
    QJsonObject object {{QStringLiteral("kind"), nameOf(kind)}, {QStringLiteral("id"), id}};
    if (namesPath(kind))
        object.insert(QStringLiteral("path"), path);
    if (namesDestination(kind))
        object.insert(QStringLiteral("to"), to);
    if (kind == Kind::LinkRemoved)
        object.insert(QStringLiteral("link"), QString::fromLatin1(savedLink.toBase64()));
    if (namesKeys(kind))
        object.insert(QStringLiteral("keys"), keysToJson(keys));
    if (kind == Kind::Undone)
        object.insert(QStringLiteral("entry"), undoneEntry);
    return checkedLine(object);
}

std::optional<JournalEntry> JournalEntry::fromLine(const QByteArray &line)
{
    const std::optional<QJsonObject> object = checkedObject(line);
    if (!object)
        return std::nullopt;
    auto entry = fromObject(*object);
    if (entry)
        entry->id = object->value(QStringLiteral("id")).toInt(-1);
    return entry && entry->id >= 0 ? entry : std::nullopt;
}

std::optional<JournalEntry> JournalEntry::fromObject(const QJsonObject &object)
{
    const auto kind = kindNamed(object.value(QStringLiteral("kind")).toString());
    if (!kind)
        return std::nullopt;
    JournalEntry entry;
    entry.kind = *kind;
    entry.path = object.value(QStringLiteral("path")).toString();
    entry.to = object.value(QStringLiteral("to")).toString();
    entry.savedLink =
        QByteArray::fromBase64(object.value(QStringLiteral("link")).toString().toLatin1());
    entry.undoneEntry = object.value(QStringLiteral("entry")).toInt(-1);
    const bool complete = (!namesPath(entry.kind) || !entry.path.isEmpty())
        && (!namesDestination(entry.kind) || !entry.to.isEmpty())
        && (entry.kind != Kind::LinkRemoved || !entry.savedLink.isEmpty())
        && (entry.kind != Kind::Undone || entry.undoneEntry >= 0)
        && (!namesKeys(entry.kind)
            || keysFromJson(object.value(QStringLiteral("keys")), &entry.keys));
    return complete ? std::optional<JournalEntry>(entry) : std::nullopt;
}

QString JournalEntry::description() const
{
    QString text = nameOf(kind);
    if (namesPath(kind))
        text += QLatin1Char(' ') + path;
    if (namesDestination(kind))
        text += QStringLiteral(" to ") + to;
    for (const SavedKey &key : keys)
        text += QLatin1Char(' ') + key.path;
    if (kind == Kind::Undone)
        text += QLatin1Char(' ') + QString::number(undoneEntry);
    return text;
}

JournalPlaces JournalPlaces::ofThisSystem(const QString &uninstallKeyPrefix)
{
    QString programFiles;
    Platform::programFilesFolder(&programFiles);
    JournalPlaces places {WindowsPath::slashed(programFiles), {}, {}};
    // A removal under the system account took them from every user's desktop.
    places.linkFiles = Shortcuts::linkFiles(true);
    for (const QString &software : {QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\"),
                                    QStringLiteral("HKEY_CURRENT_USER\\Software\\")}) {
        for (const QString &company : {ProductNames::company, ProductNames::companyWithoutSpace,
                                       ProductNames::legacyCompany})
            places.registryKeys << software + company
                                << software + company + QLatin1Char('\\') + ProductNames::product;
    }
    if (!uninstallKeyPrefix.isEmpty())
        places.registryKeys << uninstallKeyPrefix + ProductNames::entryName
                            << uninstallKeyPrefix + ProductNames::legacyEntryName;
    return places;
}

bool JournalPlaces::admitsPath(const QString &path, bool companyFolderToo) const
{
    const QString slashed = WindowsPath::slashed(path);
    if (!isPlainAbsolute(slashed) || programFiles.isEmpty())
        return false;
    if (linkFiles.contains(slashed, Qt::CaseInsensitive))
        return true;
    const QString prefix = QDir::cleanPath(programFiles) + QLatin1Char('/');
    if (!slashed.startsWith(prefix, Qt::CaseInsensitive))
        return false;
    const QStringList steps = slashed.mid(prefix.size()).split(QLatin1Char('/'));
    return isCompanyName(steps.at(0))
        && (steps.size() == 1 ? companyFolderToo : isProductFolderName(steps.at(1)));
}

bool JournalPlaces::admits(const JournalEntry &entry) const
{
    // A folder removed with all it holds is the product's, never the
    // company's, which other programs of the company share.
    const bool wholeFolder =
        entry.kind == Kind::RemovesFolder || entry.kind == Kind::RemovesFolderButService;
    if (namesPath(entry.kind) && !admitsPath(entry.path, !wholeFolder))
        return false;
    if (namesDestination(entry.kind) && !admitsPath(entry.to))
        return false;
    for (const SavedKey &key : entry.keys) {
        if (!registryKeys.contains(key.path, Qt::CaseInsensitive)
            || (!key.companyPath.isEmpty()
                && !registryKeys.contains(key.companyPath, Qt::CaseInsensitive)))
            return false;
    }
    return true;
}

QByteArray JournalContents::header()
{
    return checkedLine({{QStringLiteral("journal"), ProductNames::product},
                        {QStringLiteral("format"), checkedFormat}});
}

JournalContents JournalContents::parse(const QByteArray &bytes)
{
    JournalContents contents;
    QList<QByteArray> lines = bytes.split('\n');
    // What follows the last line feed is a write that did not end.
    lines.removeLast();
    if (lines.isEmpty())
        return contents;
    contents.checked = !lines.constFirst().startsWith('{');
    if (contents.checked) {
        const QByteArray first = lines.takeFirst();
        const std::optional<QJsonObject> header = checkedObject(first);
        if (!header || header->value(QStringLiteral("format")).toInt() != checkedFormat) {
            // Alone, it is the first write, torn.
            contents.damaged = !lines.isEmpty();
            return contents;
        }
        contents.wholeBytes = first.size() + 1;
    }
    QSet<int> ids;
    for (int line = 0; line < lines.size(); ++line) {
        // A journal of the format before goes on in this one once this setup
        // finishes it; its own entries are named by their position.
        const bool plain = !contents.checked && lines.at(line).startsWith('{');
        auto entry = plain
            ? JournalEntry::fromObject(QJsonDocument::fromJson(lines.at(line)).object())
            : JournalEntry::fromLine(lines.at(line));
        if (entry && plain)
            entry->id = line;
        if (!entry || ids.contains(entry->id)) {
            // A torn or damaged line before the last is not one that a cut-off write leaves.
            contents.damaged = line + 1 < lines.size();
            break;
        }
        ids.insert(entry->id);
        contents.entries.append(*entry);
        contents.wholeBytes += lines.at(line).size() + 1;
    }
    return contents;
}
