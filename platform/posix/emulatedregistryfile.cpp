#include "emulatedregistryfile.h"
#include "emulatedregistryvalue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QTextCodec>

namespace {

const QLatin1String header("Windows Registry Editor Version 5.00");
const QLatin1String lineEnd("\r\n");

QMutex &fileLock()
{
    static QMutex lock;
    return lock;
}

QTextCodec *utf16Codec()
{
    return QTextCodec::codecForName("UTF-16LE");
}

QByteArray contents(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The complete lines of UTF-16LE text that starts with its byte-order mark.
QStringList textLines(const QByteArray &bytes)
{
    if (!bytes.startsWith("\xff\xfe") || bytes.size() % 2 != 0)
        return {};
    QStringList lines = utf16Codec()->toUnicode(bytes).split(QLatin1Char('\n'));
    lines.removeLast(); // empty, or a line cut off before its end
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

EmulatedRegistry EmulatedRegistryFile::read() const
{
    QMutexLocker locker(&fileLock());
    return decode(contents(fileName));
}

bool EmulatedRegistryFile::update(const std::function<void(EmulatedRegistry *)> &change) const
{
    QMutexLocker locker(&fileLock());
    EmulatedRegistry hive = decode(contents(fileName));
    const QByteArray before = encode(hive);
    change(&hive);
    const QByteArray after = encode(hive);
    return after == before || save(after);
}

EmulatedRegistry EmulatedRegistryFile::decode(const QByteArray &bytes) const
{
    QStringList lines = textLines(bytes);
    EmulatedRegistry hive;
    if (lines.isEmpty() || lines.takeFirst() != header)
        return hive;
    std::optional<QStringList> key;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = joinedLine(lines, &i);
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            key = sectionKey(line);
            if (key)
                hive.createKey(*key);
            continue;
        }
        EmulatedRegistry::Value value;
        if (key && parseValue(line, &value))
            hive.setValue(*key, value.name, value.data);
        else
            key.reset();
    }
    return hive;
}

std::optional<QStringList> EmulatedRegistryFile::sectionKey(const QString &line) const
{
    if (!line.endsWith(QLatin1Char(']')))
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

// The buffered write may only fail at the flush; committing after that would
// put an empty or cut-off file in place of the old one.
bool EmulatedRegistryFile::save(const QByteArray &bytes) const
{
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush()
        && file.commit();
}
