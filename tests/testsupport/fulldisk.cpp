#include "fulldisk.h"

#include <csignal>

// The signal that the limit raises would end the process; ignored, the write
// fails with an error instead.
FullDisk::FullDisk()
    : savedHandler(std::signal(SIGXFSZ, SIG_IGN))
{
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit full = saved;
    full.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk()
{
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, savedHandler);
}
