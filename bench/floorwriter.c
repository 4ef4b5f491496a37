// The floor of a deployment under Wine: the rules' files written from their
// bytes, already in this program's image, with the fewest calls the system
// has for it; nothing checked, nothing journalled. The benchmark generates
// the table and the image's payload.
#include <windows.h>

#include <stdio.h>

struct FloorEntry
{
    const wchar_t *path;
    DWORD offset;
    DWORD size;
    BOOL folder;
};

#include "floortable.h"

extern const unsigned char floor_payload[];

// The chunk the setup writes in: one write of many MiB is slower on a cold disk.
enum { CHUNK = 1 << 20 };

static BOOL writeFile(const struct FloorEntry *entry)
{
    HANDLE file = CreateFileW(entry->path, GENERIC_WRITE, 0, NULL, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, NULL);
    if (file == INVALID_HANDLE_VALUE)
        return FALSE;
    BOOL written = TRUE;
    for (DWORD done = 0; written && done < entry->size; done += CHUNK) {
        const DWORD left = entry->size - done;
        const DWORD length = left < CHUNK ? left : CHUNK;
        DWORD wrote = 0;
        written = WriteFile(file, floor_payload + entry->offset + done, length, &wrote, NULL)
            && wrote == length;
    }
    return CloseHandle(file) && written;
}

int main(void)
{
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    BOOL ok = TRUE;
    for (size_t i = 0; ok && i < sizeof floor_entries / sizeof *floor_entries; ++i)
        ok = floor_entries[i].folder ? CreateDirectoryW(floor_entries[i].path, NULL)
                                     : writeFile(&floor_entries[i]);
    QueryPerformanceCounter(&end);
    printf("{\"ok\": %s, \"write_seconds\": %.4f}\n", ok ? "true" : "false",
           (double)(end.QuadPart - start.QuadPart) / (double)frequency.QuadPart);
    return ok ? 0 : 1;
}
