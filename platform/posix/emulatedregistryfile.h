#pragma once

#include "emulatedregistry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// A hive kept in the format regedit exports and imports: UTF-16LE with a
// byte-order mark, CRLF line ends, the version 5 header, then one section per
// key with a blank line after it. One lock for all files lets the threads of
// the process take turns.
//
// Other programs share these files: a file this reader cannot take in whole is
// never lost. Its first rewrite keeps it beside the new file, as
// "<file>.damaged" (numbered when that name is taken).
class EmulatedRegistryFile
{
public:
    // rootName heads every section, such as "HKEY_LOCAL_MACHINE".
    EmulatedRegistryFile(const QString &fileName, const QString &rootName);

    // A missing file, one without the byte-order mark, of odd size or without the
    // header reads as an empty hive. A line that cannot be read ends its key: the
    // key keeps the values before it, and those up to the next section are dropped,
    // as is a last line cut off before its line end. Keys deeper or names longer
    // than Windows allows count as lines that cannot be read.
    // Shared with later reads that find the same bytes in the file.
    std::shared_ptr<const EmulatedRegistry> read() const;
    // Applies the change to what the file holds now and, when that changed the
    // hive, replaces the file whole. False when the file is there but cannot be
    // read or kept, or the new one cannot be written; the file then stays as it was.
    bool update(const std::function<void(EmulatedRegistry *)> &change) const;

    // What the file held, and whether every line of it was taken in.
    struct Contents
    {
        EmulatedRegistry hive;
        bool intact = true;
    };
    Contents decode(const QByteArray &bytes) const;
    QByteArray encode(const EmulatedRegistry &hive) const;

private:
    std::optional<QStringList> sectionKey(const QString &line) const;
    void appendSections(const EmulatedRegistry &hive, const QStringList &path, QString *text) const;
    bool keepDamaged() const;
    bool save(const QByteArray &bytes) const;

    QString fileName;
    QString rootName;
};
