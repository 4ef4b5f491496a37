/*
 * Runs the registered tests in one process and turns their failures into text and an exit code.
 * Registrar objects fill the list before main starts; main then calls the functions in list order
 * and resets the shared failure count ahead of each. Failed checks go through fail, which raises
 * that count and puts the row label in force in front of the message.
 */
#include "check.h"

#include <windows.h>

#include <cstdio>
#include <utility>
#include <vector>

namespace {

struct TestCase
{
    const char *name;
    Check::TestFunction function;
};

std::vector<TestCase> &tests()
{
    // Built on first use, so a Registrar in another source file can register during static
    // initialisation, whatever order the files are initialised in.
    static std::vector<TestCase> registered;
    return registered;
}

std::string currentRow;
int failuresInTest = 0;

} // namespace

namespace Check {

Registrar::Registrar(const char *name, TestFunction function)
{
    tests().push_back({name, function});
}

Row::Row(std::string label)
    : saved(std::exchange(currentRow, std::move(label)))
{
}

Row::~Row()
{
    currentRow = std::move(saved);
}

void fail(const char *file, int line, const std::string &message)
{
    ++failuresInTest;
    const std::string row = currentRow.empty() ? std::string() : "[" + currentRow + "] ";
    std::printf("  %s:%d: %s%s\n", file, line, row.c_str(), message.c_str());
}

std::string describe(const std::string &text)
{
    return '"' + text + '"';
}

std::string describe(const std::wstring &text)
{
    // The first call only measures, in bytes and not characters: a euro sign is one wide unit but
    // takes 3 bytes.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string utf8(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), size, nullptr,
                        nullptr);
    return describe(utf8);
}

std::string describe(long long number)
{
    return std::to_string(number);
}

} // namespace Check

int main()
{
    int failedTests = 0;
    for (const TestCase &test : tests()) {
        failuresInTest = 0;
        std::printf("%s\n", test.name);
        std::fflush(stdout);
        test.function();
        if (failuresInTest > 0) {
            ++failedTests;
            std::printf("  FAILED\n");
        }
    }
    if (failedTests == 0)
        std::printf("RESULT: PASS %zu tests\n", tests().size());
    else
        std::printf("RESULT: FAIL %d of %zu tests\n", failedTests, tests().size());
    return failedTests == 0 ? 0 : 1;
}
