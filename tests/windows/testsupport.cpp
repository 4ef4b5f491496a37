/*
 * Gives the Windows tests text conversion, simple file access, throwaway folders and a way to see
 * how the helper was started. HelperRecord names a file in its own ScratchFolder through an
 * environment variable, which processes started afterwards inherit, and reads that file anew at
 * each question. The variable belongs to the whole process, so two records must not overlap: the
 * second would redirect the first, and its end would clear the variable for both.
 */
#include "testsupport.h"

#include <fstream>
#include <iterator>

namespace {

const char recordVariable[] = "KEELVIEW_HELPER_RECORD";

// Works from the inside out, because RemoveDirectoryW removes only empty folders.
void removeTree(const std::wstring &folder)
{
    WIN32_FIND_DATAW entry;
    const HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            const std::wstring path = folder + L"\\" + name;
            // Following these two entries would recurse without end or climb out of the folder.
            if (name == L"." || name == L"..")
                continue;
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                removeTree(path);
            } else {
                // DeleteFileW refuses read-only files, which some tests create.
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search, &entry));
        FindClose(search);
    }
    RemoveDirectoryW(folder.c_str());
}

} // namespace

namespace TestSupport {

std::wstring widen(const std::string &ansi)
{
    // The first call only measures. With the length passed explicitly no terminating zero is
    // counted, and an empty text gives size 0 and an empty result.
    const int size = MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), nullptr, 0);
    std::wstring wide(size, L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), int(ansi.size()), wide.data(), size);
    return wide;
}

std::string narrow(const std::wstring &wide)
{
    const int size =
        WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string ansi(size, '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), int(wide.size()), ansi.data(), size, nullptr,
                        nullptr);
    return ansi;
}

std::string helperPath()
{
    char module[MAX_PATH];
    const std::string program(module, GetModuleFileNameA(nullptr, module, MAX_PATH));
    return program.substr(0, program.find_last_of('\\')) + "\\helper.exe";
}

bool fileExists(const std::wstring &path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void writeFile(const std::wstring &path, const std::string &content)
{
    std::ofstream(path.c_str(), std::ios::binary) << content;
}

std::vector<std::string> readLines(const std::wstring &path)
{
    std::ifstream stream(path.c_str(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

ScratchFolder::ScratchFolder()
{
    wchar_t temporary[MAX_PATH];
    GetTempPathW(MAX_PATH, temporary);
    static unsigned counter = 0;
    // The process id separates test runs and the counter separates folders within one, as in
    // keelview-test-1234-1 and keelview-test-1234-2.
    folder = std::wstring(temporary) + L"keelview-test-" + std::to_wstring(GetCurrentProcessId())
        + L"-" + std::to_wstring(++counter);
    CreateDirectoryW(folder.c_str(), nullptr);
}

ScratchFolder::~ScratchFolder()
{
    removeTree(folder);
}

HelperRecord::HelperRecord()
    : file(scratch.file(L"record.txt"))
{
    SetEnvironmentVariableA(recordVariable, narrow(file).c_str());
}

HelperRecord::~HelperRecord()
{
    SetEnvironmentVariableA(recordVariable, nullptr);
}

bool HelperRecord::written() const
{
    // A file that is missing or has fewer than three lines counts as not yet written.
    return readLines(file).size() == 3;
}

bool HelperRecord::waitWritten(DWORD timeoutMs) const
{
    const Stopwatch stopwatch;
    while (!written() && stopwatch.elapsedMs() < timeoutMs)
        Sleep(50);
    return written();
}

std::string HelperRecord::line(size_t index) const
{
    const std::vector<std::string> lines = readLines(file);
    return index < lines.size() ? lines[index] : std::string();
}

} // namespace TestSupport
