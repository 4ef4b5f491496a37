#include "emulatedregistryvalue.h"

#include <QRegularExpression>
#include <QTextCodec>

namespace EmulatedRegistryValue {

namespace {

const QRegularExpression &dwordPattern()
{
    static const QRegularExpression pattern(QStringLiteral("^dword:[0-9a-fA-F]{1,8}$"));
    return pattern;
}

// hex:, hex(2):, hex(7): ... with comma-separated bytes.
const QRegularExpression &hexPattern()
{
    // The first capture is the type in hex digits, empty for plain "hex:"; the second is the byte
    // list, which may be missing altogether.
    static const QRegularExpression pattern(
        QStringLiteral("^hex(?:\\(([0-9a-fA-F]{1,8})\\))?:((?:[0-9a-fA-F]{2},)*[0-9a-fA-F]{2})?$"));
    return pattern;
}

QTextCodec *utf16Codec()
{
    return QTextCodec::codecForName("UTF-16LE");
}

// Registry strings end at their first NUL, however they were written.
QString untilNull(const QString &text)
{
    // Without a NUL indexOf gives -1, and left(-1) returns the whole text.
    return text.left(text.indexOf(QChar::Null));
}

bool isQuoted(const QString &data, QString *text)
{
    int position = 0;
    return unquote(data, &position, text) && position == data.size();
}

QString stringFromHex(const QString &bytes)
{
    // IgnoreHeader keeps a leading byte-order mark as a character of the string. fromHex skips the
    // commas, so "41,00,42,00" gives "AB".
    QTextCodec::ConverterState keepMarks(QTextCodec::IgnoreHeader);
    const QByteArray raw = QByteArray::fromHex(bytes.toLatin1());
    return untilNull(utf16Codec()->toUnicode(raw.constData(), raw.size(), &keepMarks));
}

QString hexFromString(const QString &text)
{
    // Here the flag stops the codec from writing a mark of its own, which would become part of the
    // data. The two zero bytes are the string's terminator.
    QTextCodec::ConverterState noMark(QTextCodec::IgnoreHeader);
    const QByteArray raw =
        utf16Codec()->fromUnicode(text.constData(), text.size(), &noMark) + QByteArray(2, '\0');
    return QStringLiteral("hex(1):") + QString::fromLatin1(raw.toHex(','));
}

bool fitsOnQuotedLine(const QString &text)
{
    return !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QChar::Null);
}

} // namespace

QString fromVariant(const QVariant &value)
{
    const int type = value.userType();
    if (type == QMetaType::Int || type == QMetaType::UInt) {
        // Negative numbers wrap to 32 bits and come back through the cast in toVariant: -1 is
        // written as dword:ffffffff and read as -1. A uint above 2147483647 therefore reads back
        // as a negative int.
        const auto number = static_cast<quint32>(value.toLongLong());
        return QStringLiteral("dword:%1").arg(number, 8, 16, QLatin1Char('0'));
    }
    const QString text = value.toString();
    return fitsOnQuotedLine(text) ? quoted(text) : hexFromString(text);
}

QVariant toVariant(const QString &data)
{
    QString text;
    if (isQuoted(data, &text))
        return untilNull(text);
    if (dwordPattern().match(data).hasMatch())
        return static_cast<int>(
            data.midRef(data.indexOf(QLatin1Char(':')) + 1).toUInt(nullptr, 16));
    const QRegularExpressionMatch hex = hexPattern().match(data);
    // Plain "hex:" and text that does not match both give type 0 here, so neither counts as a
    // string.
    const uint type = hex.captured(1).toUInt(nullptr, 16);
    const bool isString = type == 1 || type == 2; // REG_SZ, REG_EXPAND_SZ
    return hex.hasMatch() && isString ? QVariant(stringFromHex(hex.captured(2))) : QVariant();
}

bool isValid(const QString &data)
{
    QString text;
    return isQuoted(data, &text) || dwordPattern().match(data).hasMatch()
        || hexPattern().match(data).hasMatch();
}

QString quoted(const QString &text)
{
    QString escaped = text;
    // Backslashes go first; the other way round, the backslash just put before a quote would be
    // doubled too.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// *position moves only on success, to just after the closing quote: for "a\"b"=x it goes from 0 to
// 6, the equals sign, and the text is a"b. On failure the text may hold the part read so far.
bool unquote(const QString &line, int *position, QString *text)
{
    int i = *position;
    if (i >= line.size() || line.at(i) != QLatin1Char('"'))
        return false;
    text->clear();
    for (++i; i < line.size(); ++i) {
        if (line.at(i) == QLatin1Char('"')) {
            *position = i + 1;
            return true;
        }
        // Only \\ and \" are escapes in regedit's notation.
        if (line.at(i) == QLatin1Char('\\')) {
            ++i;
            if (i == line.size()
                || (line.at(i) != QLatin1Char('\\') && line.at(i) != QLatin1Char('"')))
                return false;
        }
        text->append(line.at(i));
    }
    return false;
}

std::optional<RegistryKey::TypedValue> toTyped(const QString &data)
{
    QString text;
    if (isQuoted(data, &text)) {
        QTextCodec::ConverterState noMark(QTextCodec::IgnoreHeader);
        return RegistryKey::TypedValue {
            1,
            utf16Codec()->fromUnicode(text.constData(), text.size(), &noMark)
                + QByteArray(2, '\0')};
    }
    if (dwordPattern().match(data).hasMatch()) {
        const quint32 number = data.mid(6).toUInt(nullptr, 16);
        QByteArray bytes(4, '\0');
        for (int i = 0; i < 4; ++i)
            bytes[i] = char((number >> (8 * i)) & 0xff);
        return RegistryKey::TypedValue {4, bytes};
    }
    const QRegularExpressionMatch hex = hexPattern().match(data);
    if (!hex.hasMatch())
        return std::nullopt;
    const quint32 type = hex.captured(1).isEmpty() ? 3 : hex.captured(1).toUInt(nullptr, 16);
    return RegistryKey::TypedValue {type, QByteArray::fromHex(hex.captured(2).toLatin1())};
}

// In regedit's own notation where it has one, so that the file reads as before.
QString fromTyped(const RegistryKey::TypedValue &value)
{
    if (value.type == 4 && value.data.size() == 4) {
        quint32 number = 0;
        for (int i = 3; i >= 0; --i)
            number = (number << 8) | quint8(value.data.at(i));
        return QStringLiteral("dword:%1").arg(number, 8, 16, QLatin1Char('0'));
    }
    if (value.type == 1) {
        const QString text = stringFromHex(QString::fromLatin1(value.data.toHex()));
        if (fitsOnQuotedLine(text) && toTyped(quoted(text))->data == value.data)
            return quoted(text);
    }
    const QString bytes = QString::fromLatin1(value.data.toHex(','));
    return value.type == 3 ? QStringLiteral("hex:") + bytes
                           : QStringLiteral("hex(%1):").arg(value.type, 0, 16) + bytes;
}

} // namespace EmulatedRegistryValue
