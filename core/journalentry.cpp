#include "journalentry.h"
#include "productnames.h"
#include "shortcuts.h"
#include "windowspath.h"

#include "platform/platform.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Kind = JournalEntry::Kind;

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
    QJsonObject object {{QStringLiteral("kind"), nameOf(kind)}};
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
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

std::optional<JournalEntry> JournalEntry::fromLine(const QByteArray &line)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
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

bool JournalPlaces::admitsPath(const QString &path) const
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
    return isCompanyName(steps.at(0)) && (steps.size() == 1 || isProductFolderName(steps.at(1)));
}

bool JournalPlaces::admits(const JournalEntry &entry) const
{
    if (namesPath(entry.kind) && !admitsPath(entry.path))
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

JournalContents JournalContents::parse(const QByteArray &bytes)
{
    JournalContents contents;
    const QList<QByteArray> lines = bytes.split('\n');
    // What follows the last line feed is a write that did not end.
    for (int line = 0; line + 1 < lines.size(); ++line) {
        const auto entry = JournalEntry::fromLine(lines.at(line));
        if (entry) {
            contents.entries.append(*entry);
            continue;
        }
        contents.damaged = line + 2 < lines.size();
        break;
    }
    return contents;
}
