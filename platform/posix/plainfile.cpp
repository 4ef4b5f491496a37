/*
 * Opens the name first and then checks the descriptor itself, so the file that passed the check is
 * the one the caller gets.
 */
#include "plainfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PlainFile {

int open(int parent, const char *name, int flags)
{
    // O_NONBLOCK keeps the open from hanging on a FIFO before the check can turn it down.
    const int fd = ::openat(parent, name, flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat status = {};
    if (fd >= 0 && ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

} // namespace PlainFile
