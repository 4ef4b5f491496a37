#pragma once

#include <sys/resource.h>

// While it lives, no file of this process can grow: every write that would
// add a byte fails as on a full disk, while deleting, renaming and making
// folders still work. Built on the process's file-size limit, so it needs
// neither a small file system nor the rights to mount one.
class FullDisk
{
public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit saved {};
    void (*savedHandler)(int) = nullptr;
};
