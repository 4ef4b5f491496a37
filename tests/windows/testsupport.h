#pragma once

#include <windows.h>

#include <string>
#include <vector>

// Throwaway files and the helper program for the Windows layer tests.
namespace TestSupport {

std::wstring widen(const std::string &ansi);
std::string narrow(const std::wstring &wide);

// helper.exe, built beside the test program (see helper.cpp).
std::string helperPath();

bool fileExists(const std::wstring &path);
void writeFile(const std::wstring &path, const std::string &content);
std::vector<std::string> readLines(const std::wstring &path);

// A new, empty folder below the temporary folder, removed with what it holds.
class ScratchFolder
{
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder &) = delete;
    ScratchFolder &operator=(const ScratchFolder &) = delete;

    std::wstring path() const { return folder; }
    std::wstring file(const std::wstring &name) const { return folder + L"\\" + name; }

private:
    std::wstring folder;
};

// While it exists, every helper started writes its module path, command line and the kinds
// of its standard output and error (see helper.cpp) into a file of its own.
class HelperRecord
{
public:
    HelperRecord();
    ~HelperRecord();
    HelperRecord(const HelperRecord &) = delete;
    HelperRecord &operator=(const HelperRecord &) = delete;

    bool written() const;
    // Waits up to timeoutMs for a helper that was not waited for.
    bool waitWritten(DWORD timeoutMs) const;
    std::string modulePath() const { return line(0); }
    std::string commandLine() const { return line(1); }
    std::string standardChannels() const { return line(2); }

private:
    std::string line(size_t index) const;

    ScratchFolder scratch;
    std::wstring file;
};

class Stopwatch
{
public:
    Stopwatch()
        : start(GetTickCount64())
    {
    }
    long long elapsedMs() const { return (long long)(GetTickCount64() - start); }

private:
    ULONGLONG start;
};

} // namespace TestSupport
