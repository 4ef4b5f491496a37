#include "descriptor.h"
#include "emulatedhost.h"
#include "plainfile.h"
#include "platform/platform.h"
#include "platform/systemcalls.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Entry
{
    QByteArray name;
    // False for a link to a folder, which is then removed as a link, and also when the entry's
    // status cannot be read.
    bool folder;
};

// Sub-folders first, then files, each in name order, as the walk always went.
std::vector<Entry> entriesOf(int folder)
{
    // The whole listing is read before the caller deletes anything, so deletions cannot disturb
    // readdir. A folder that cannot be listed looks empty here; if it does hold something,
    // removing it fails and its path is reported.
    std::vector<Entry> entries;
    const int copy = ::dup(folder); // closedir closes it
    DIR *listing = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!listing) {
        if (copy >= 0)
            ::close(copy);
        return entries;
    }
    while (const dirent *item = ::readdir(listing)) {
        const QByteArray name(item->d_name);
        if (name == "." || name == "..")
            continue;
        struct stat status = {};
        const bool folder =
            ::fstatat(::dirfd(listing), item->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISDIR(status.st_mode);
        entries.push_back({name, folder});
    }
    ::closedir(listing);
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.folder != b.folder ? a.folder : a.name < b.name;
    });
    return entries;
}

// Gone also covers what no longer existed, Kept means the predicate claimed a file there, and Left
// means removal failed and the path was recorded.
enum class Outcome { Gone, Kept, Left };

// Every step acts on the folder already opened and on a name in it, never on a
// path looked up again: a folder swapped for a link meanwhile is not followed.
class Walk
{
public:
    explicit Walk(const std::function<bool(const QString &)> &keep)
        : keep(keep)
    {
    }

    Outcome removeFolder(int parent, const QByteArray &name, const QString &path)
    {
        const Descriptor folder(
            ::openat(parent, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!folder.isOpen()) {
            if (errno == ENOENT)
                return Outcome::Gone;
            return errno == ENOTDIR || errno == ELOOP ? removeFile(parent, name, path)
                                                      : leave(path);
        }
        bool kept = false;
        bool removedAll = true;
        for (const Entry &entry : entriesOf(folder.get())) {
            const QString inner = path + QLatin1Char('/') + QFile::decodeName(entry.name);
            const Outcome outcome = entry.folder ? removeFolder(folder.get(), entry.name, inner)
                                                 : removeFile(folder.get(), entry.name, inner);
            kept = kept || outcome == Outcome::Kept;
            removedAll = removedAll && outcome == Outcome::Gone;
        }
        if (kept)
            return Outcome::Kept;
        if (removedAll && Platform::proceeds(Platform::FileOperation::RemoveFolder, path)
            && ::unlinkat(parent, name.constData(), AT_REMOVEDIR) == 0)
            return gone(path);
        return leave(path);
    }

    QStringList left;

private:
    Outcome removeFile(int parent, const QByteArray &name, const QString &path)
    {
        struct stat status = {};
        if (::fstatat(parent, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT ? Outcome::Gone : leave(path);
        if (keep(path))
            return Outcome::Kept;
        if (inUse.contains({status.st_dev, status.st_ino}))
            return leave(path);
        // As on Windows, a read-only file refuses a plain delete. One with a
        // single name is made writable first; one that other names lead to
        // goes with its mode untouched, as Windows' delete that ignores the
        // attribute does.
        const bool readOnly = S_ISREG(status.st_mode) && !(status.st_mode & S_IWUSR);
        if (readOnly && status.st_nlink == 1 && !makeWritable(parent, name, path))
            return leave(path);
        const bool removed = Platform::proceeds(Platform::FileOperation::Delete, path)
            && ::unlinkat(parent, name.constData(), 0) == 0;
        return removed ? gone(path) : leave(path);
    }

    static bool makeWritable(int parent, const QByteArray &name, const QString &path)
    {
        const Descriptor file(PlainFile::open(parent, name.constData(), O_RDONLY));
        struct stat status = {};
        return file.isOpen() && Platform::proceeds(Platform::FileOperation::ChangeMode, path)
            && ::fstat(file.get(), &status) == 0
            && ::fchmod(file.get(), status.st_mode | S_IWUSR) == 0;
    }

    static Outcome gone(const QString &path)
    {
        EmulatedHost::reportDeleted(path);
        return Outcome::Gone;
    }

    Outcome leave(const QString &path)
    {
        left.append(path);
        return Outcome::Left;
    }

    // Held by reference, so the caller's function must outlive the walk.
    const std::function<bool(const QString &)> &keep;
    const QSet<EmulatedHost::FileId> inUse = EmulatedHost::filesInUse();
};

} // namespace

namespace Platform {

QStringList removeTree(const QString &folder, const std::function<bool(const QString &)> &keep)
{
    const QFileInfo info(folder);
    const Descriptor parent(::open(QFile::encodeName(info.absolutePath()).constData(),
                                   O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    Walk walk(keep);
    // If the parent cannot be opened, a folder that does not exist counts as removed, and one that
    // does is reported whole.
    if (!parent.isOpen())
        return QFileInfo::exists(folder) ? QStringList(folder) : QStringList();
    walk.removeFolder(parent.get(), QFile::encodeName(info.fileName()), folder);
    return walk.left;
}

} // namespace Platform
