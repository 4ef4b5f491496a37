/*
 * Creates a fresh temporary folder, names it in QUORVEL_HOST_ROOT and lays out the few Windows
 * folders that runs expect to find. The paths it hands out all derive from that root, and the
 * destructor restores the variable before the folder itself is deleted.
 */
#include "hostfixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QtTest>

HostFixture::HostFixture()
    : savedRoot(qgetenv("QUORVEL_HOST_ROOT"))
{
    // QVERIFY returns from the constructor on failure, so the variable is not pointed at an
    // unusable folder.
    QVERIFY(folder.isValid());
    qputenv("QUORVEL_HOST_ROOT", QFile::encodeName(folder.path()));
    QDir(folder.path()).mkpath(QStringLiteral("Program Files (x86)"));
    QDir(folder.path()).mkpath(QStringLiteral("Desktop"));
    QDir(folder.path()).mkpath(QStringLiteral("Users/Public/Desktop"));
    QDir(folder.path()).mkpath(QStringLiteral("ProgramData/Microsoft/Windows/Start Menu/Programs"));
}

HostFixture::~HostFixture()
{
    if (savedRoot.isEmpty())
        qunsetenv("QUORVEL_HOST_ROOT");
    else
        qputenv("QUORVEL_HOST_ROOT", savedRoot);
}

QString HostFixture::programFiles() const
{
    return root() + QStringLiteral("/Program Files (x86)");
}

QString HostFixture::installFolder() const
{
    // The trailing slash matters: callers append file names directly.
    return programFiles() + QStringLiteral("/Quor Vel/Keelview/");
}

QString HostFixture::desktop() const
{
    return root() + QStringLiteral("/Desktop");
}

QString HostFixture::machineRegistryFile() const
{
    return root() + QStringLiteral("/registry/HKEY_LOCAL_MACHINE.reg");
}

QString HostFixture::userRegistryFile() const
{
    return root() + QStringLiteral("/registry/HKEY_CURRENT_USER.reg");
}

void HostFixture::writeFile(const QString &relativePath, const QByteArray &content) const
{
    const QString path = root() + QLatin1Char('/') + relativePath;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QString HostFixture::readRegistryFile(const QString &path) const
{
    QFile file(path);
    // A registry file that is missing reads as empty text.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The first two bytes are the byte order mark, which is not part of the text.
    return QTextCodec::codecForName("UTF-16LE")->toUnicode(file.readAll().mid(2));
}
