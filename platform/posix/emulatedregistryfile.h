#pragma once

#include "emulatedregistry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// A hive kept in the format regedit exports and imports: UTF-16LE with a
// byte-order mark, CRLF line ends, the version 5 header, then one section per
// key with a blank line after it. One lock for all files lets the threads of
// the process take turns.
class EmulatedRegistryFile
{
public:
    // rootName heads every section, such as "HKEY_LOCAL_MACHINE".
    EmulatedRegistryFile(const QString &fileName, const QString &rootName);

    // A missing file, one without the byte-order mark, of odd size or without the
    // header reads as an empty hive. A line that cannot be read ends its key: the
    // key keeps the values before it, and those up to the next section are dropped,
    // as is a last line cut off before its line end.
    EmulatedRegistry read() const;
    // Applies the change to what the file holds now and, when that changed the
    // hive, replaces the file whole. False when the new file could not be
    // written; the old one then stays as it was.
    bool update(const std::function<void(EmulatedRegistry *)> &change) const;

private:
    EmulatedRegistry decode(const QByteArray &bytes) const;
    std::optional<QStringList> sectionKey(const QString &line) const;
    QByteArray encode(const EmulatedRegistry &hive) const;
    void appendSections(const EmulatedRegistry &hive, const QStringList &path, QString *text) const;
    bool save(const QByteArray &bytes) const;

    QString fileName;
    QString rootName;
};
