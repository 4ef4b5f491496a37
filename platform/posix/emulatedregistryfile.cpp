#include "emulatedregistryfile.h"
#include "emulatedregistryvalue.h"

#include "platform/platform.h"
#include "platform/systemcalls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSaveFile>
#include <QTextCodec>

namespace {

const QLatin1String header("Windows Registry Editor Version 5.00");
const QLatin1String lineEnd("\r\n");
const QLatin1String damagedSuffix(".damaged");
// Far above any real hive file, and low enough that the text and its lines fit in memory.
constexpr qint64 largestFile = qint64(256) << 20;

QMutex &fileLock()
{
    static QMutex lock;
    return lock;
}

QTextCodec *utf16Codec()
{
    return QTextCodec::codecForName("UTF-16LE");
}

// Empty for a missing file; nothing for one that is there but cannot be read.
std::optional<QByteArray> contents(const QString &fileName)
{
    QFile file(fileName);
    if (!file.exists())
        return QByteArray();
    if (file.size() > largestFile || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

// Each file's last contents and what they decoded to: a read that finds the
// same bytes again (the usual case, many values read one by one) neither
// decodes nor copies the hive.
struct DecodedFile
{
    QByteArray bytes;
    std::shared_ptr<const EmulatedRegistry> hive;
};

QHash<QString, DecodedFile> &decodedFiles()
{
    static QHash<QString, DecodedFile> files;
    return files;
}

// The complete lines of UTF-16LE text that starts with its byte-order mark;
// intact is cleared when that is not what the bytes hold.
QStringList textLines(const QByteArray &bytes, bool *intact)
{
    if (!bytes.startsWith("\xff\xfe") || bytes.size() % 2 != 0) {
        *intact = bytes.isEmpty();
        return {};
    }
    QStringList lines = utf16Codec()->toUnicode(bytes).split(QLatin1Char('\n'));
    if (!lines.takeLast().isEmpty()) // a line cut off before its end
        *intact = false;
    for (QString &line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

// Binary data goes on over lines that end in a backslash.
QString joinedLine(const QStringList &lines, int *index)
{
    QString line = lines.at(*index);
    while (line.endsWith(QLatin1Char('\\')) && *index + 1 < lines.size()) {
        line.chop(1);
        line += lines.at(++*index).trimmed();
    }
    return line;
}

bool parseValue(const QString &line, EmulatedRegistry::Value *value)
{
    int position = 0;
    if (line.startsWith(QLatin1Char('@'))) {
        value->name.clear();
        position = 1;
    } else if (!EmulatedRegistryValue::unquote(line, &position, &value->name)) {
        return false;
    }
    if (line.midRef(position, 1) != QLatin1String("="))
        return false;
    value->data = line.mid(position + 1);
    return EmulatedRegistryValue::isValid(value->data);
}

QString valueLine(const EmulatedRegistry::Value &value)
{
    const QString name =
        value.name.isEmpty() ? QStringLiteral("@") : EmulatedRegistryValue::quoted(value.name);
    return name + QLatin1Char('=') + value.data + lineEnd;
}

} // namespace

EmulatedRegistryFile::EmulatedRegistryFile(const QString &fileName, const QString &rootName)
    : fileName(fileName)
    , rootName(rootName)
{
}

std::shared_ptr<const EmulatedRegistry> EmulatedRegistryFile::read() const
{
    QMutexLocker locker(&fileLock());
    const std::optional<QByteArray> bytes = contents(fileName);
    if (!bytes)
        return std::make_shared<const EmulatedRegistry>();
    DecodedFile &decoded = decodedFiles()[fileName];
    if (!decoded.hive || decoded.bytes != *bytes)
        decoded = {*bytes, std::make_shared<const EmulatedRegistry>(decode(*bytes).hive)};
    return decoded.hive;
}

bool EmulatedRegistryFile::update(const std::function<void(EmulatedRegistry *)> &change) const
{
    QMutexLocker locker(&fileLock());
    const std::optional<QByteArray> bytes = contents(fileName);
    if (!bytes)
        return false;
    Contents read = decode(*bytes);
    const QByteArray before = encode(read.hive);
    change(&read.hive);
    const QByteArray after = encode(read.hive);
    if (after == before)
        return true;
    return (read.intact || keepDamaged()) && save(after);
}

EmulatedRegistryFile::Contents EmulatedRegistryFile::decode(const QByteArray &bytes) const
{
    Contents read;
    QStringList lines = textLines(bytes, &read.intact);
    if (lines.isEmpty())
        return read;
    if (lines.takeFirst() != header) {
        read.intact = false;
        return read;
    }
    std::optional<QStringList> key;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = joinedLine(lines, &i);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            key = sectionKey(line);
            if (!key || !read.hive.createKey(*key)) {
                key.reset();
                read.intact = false;
            }
            continue;
        }
        EmulatedRegistry::Value value;
        if (!key || !parseValue(line, &value)
            || !read.hive.setValue(*key, value.name, value.data)) {
            key.reset();
            read.intact = false;
        }
    }
    return read;
}

std::optional<QStringList> EmulatedRegistryFile::sectionKey(const QString &line) const
{
    // Counted first: splitting a key of a hundred thousand levels costs more than refusing it.
    if (!line.endsWith(QLatin1Char(']'))
        || line.count(QLatin1Char('\\')) > EmulatedRegistry::maxDepth)
        return std::nullopt;
    QStringList path = line.mid(1, line.size() - 2).split(QLatin1Char('\\'));
    const bool inThisHive = path.takeFirst().compare(rootName, Qt::CaseInsensitive) == 0;
    if (!inThisHive || path.isEmpty() || path.contains(QString()))
        return std::nullopt;
    return path;
}

QByteArray EmulatedRegistryFile::encode(const EmulatedRegistry &hive) const
{
    QString text = header + lineEnd + lineEnd;
    appendSections(hive, {}, &text);
    return utf16Codec()->fromUnicode(text); // the codec writes the byte-order mark
}

void EmulatedRegistryFile::appendSections(const EmulatedRegistry &hive, const QStringList &path,
                                          QString *text) const
{
    for (const QString &name : hive.subkeys(path)) {
        const QStringList key = path + QStringList(name);
        *text += QLatin1Char('[') + (QStringList(rootName) + key).join(QLatin1Char('\\'))
            + QLatin1Char(']') + lineEnd;
        for (const EmulatedRegistry::Value &value : hive.values(key))
            *text += valueLine(value);
        *text += lineEnd;
        appendSections(hive, key, text);
    }
}

// The damaged file stays, by a name that says so, for whoever can mend it.
// Once for each content: a file that stays damaged is not copied again at
// every write.
bool EmulatedRegistryFile::keepDamaged() const
{
    QFile damaged(fileName);
    if (!damaged.open(QIODevice::ReadOnly))
        return false;
    const QByteArray content = damaged.readAll();
    const QString kept = fileName + damagedSuffix;
    QString name = kept;
    for (int number = 2; QFileInfo::exists(name); ++number) {
        QFile earlier(name);
        if (earlier.open(QIODevice::ReadOnly) && earlier.readAll() == content)
            return true;
        name = kept + QLatin1Char('-') + QString::number(number);
    }
    return Platform::proceeds(Platform::FileOperation::Create, name) && QFile::copy(fileName, name);
}

// The buffered write may only fail at the flush; committing after that would
// put an empty or cut-off file in place of the old one. A hive takes a write
// whole or not at all, as the system's own does: one asked to fail in part fails.
bool EmulatedRegistryFile::save(const QByteArray &bytes) const
{
    if (!Platform::makeFolder(QFileInfo(fileName).absolutePath())
        || !Platform::proceeds(Platform::FileOperation::RegistryWrite, fileName))
        return false;
    QSaveFile file(fileName);
    const bool saved = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
        && file.flush() && file.commit();
    if (saved && Platform::hooks().wroteRegistry)
        Platform::hooks().wroteRegistry(fileName);
    return saved;
}
