#pragma once

// What the sample payload's stand-in programs share under Windows: when KEELVIEW_STANDIN_LOG
// names a file, each event appends "<tick> <program file name> <event>" to it, the tick in
// milliseconds since the system started, so that a check can order events across processes.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

inline void logEvent(const std::string &event)
{
    const char *log = std::getenv("KEELVIEW_STANDIN_LOG");
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (!log || !*log || length == 0 || length >= MAX_PATH)
        return;
    const std::string program(path, length);
    const std::string line = std::to_string(GetTickCount64()) + ' '
        + program.substr(program.find_last_of('\\') + 1) + ' ' + event + '\n';
    if (FILE *file = std::fopen(log, "ab")) {
        std::fputs(line.c_str(), file);
        std::fclose(file);
    }
}

// "start", then each argument after a space.
inline std::string startEvent(int argc, char **argv)
{
    std::string event = "start";
    for (int i = 1; i < argc; ++i)
        event += ' ' + std::string(argv[i]);
    return event;
}
