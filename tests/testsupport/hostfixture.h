#pragma once

#include <QString>
#include <QTemporaryDir>

// A throwaway emulated Windows host: QUORVEL_HOST_ROOT points into a fresh
// temporary folder for the lifetime of the object.
class HostFixture
{
public:
    HostFixture();
    ~HostFixture();
    HostFixture(const HostFixture &) = delete;
    HostFixture &operator=(const HostFixture &) = delete;

    QString root() const { return folder.path(); }
    QString programFiles() const; // "<root>/Program Files (x86)"
    QString installFolder() const; // ".../Quor Vel/Keelview/"
    QString desktop() const;
    QString machineRegistryFile() const;
    QString userRegistryFile() const;
    // Writes a text file (and its folders) below the host root.
    void writeFile(const QString &relativePath, const QByteArray &content) const;
    // Reads a registry file as text (UTF-16LE with its mark).
    QString readRegistryFile(const QString &path) const;

private:
    QTemporaryDir folder;
    QByteArray savedRoot;
};
