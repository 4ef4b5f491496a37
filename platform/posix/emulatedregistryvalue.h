#pragma once

#include <QString>
#include <QVariant>

#include "platform/registrykey.h"

#include <optional>

// A value's data in regedit's notation: the text after "=" in an exported file.
namespace EmulatedRegistryValue {

// int and uint become REG_DWORD; anything else is stored as its text in a
// REG_SZ, written as hex(1) when it holds a character a quoted line cannot carry.
QString fromVariant(const QVariant &value);
// REG_SZ and REG_EXPAND_SZ read as QString, REG_DWORD as int; other types are
// only carried along and read as an invalid QVariant.
QVariant toVariant(const QString &data);
bool isValid(const QString &data);
// The type and bytes that the data stands for, as the registry keeps them; and back.
std::optional<RegistryKey::TypedValue> toTyped(const QString &data);
QString fromTyped(const RegistryKey::TypedValue &value);

// The text in double quotes, with \ and " escaped.
QString quoted(const QString &text);
// Reads the quoted text that starts at *position and moves past it.
bool unquote(const QString &line, int *position, QString *text);

} // namespace EmulatedRegistryValue
