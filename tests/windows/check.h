#pragma once

#include <string>

// A small self-registering test framework: the cross-built test programs need nothing beyond
// the MinGW runtime. Failed checks are reported and the test goes on; the program ends with
// one line "RESULT: PASS <n> tests" or "RESULT: FAIL <k> of <n> tests".
namespace Check {

using TestFunction = void (*)();

struct Registrar
{
    Registrar(const char *name, TestFunction function);
};

// Names the row of a table that the checks made meanwhile belong to.
class Row
{
public:
    explicit Row(std::string label);
    ~Row();
    Row(const Row &) = delete;
    Row &operator=(const Row &) = delete;

private:
    std::string saved;
};

void fail(const char *file, int line, const std::string &message);

std::string describe(const std::string &text);
std::string describe(const std::wstring &text);
std::string describe(long long number);

template<class Actual, class Expected>
void equal(const char *file, int line, const char *expression, const Actual &actual,
           const Expected &expected)
{
    if (!(actual == expected))
        fail(file, line,
             std::string(expression) + " is " + describe(actual) + ", expected "
                 + describe(expected));
}

template<class Value>
void between(const char *file, int line, const char *expression, const Value &value,
             const Value &low, const Value &high)
{
    if (value < low || high < value)
        fail(file, line,
             std::string(expression) + " is " + describe(value) + ", expected " + describe(low)
                 + " to " + describe(high));
}

} // namespace Check

#define TEST_CASE(name)                                                                            \
    static void name();                                                                            \
    static const Check::Registrar name##Registrar(#name, name);                                    \
    static void name()

#define CHECK(condition) ((condition) ? void() : Check::fail(__FILE__, __LINE__, #condition))
#define CHECK_EQUAL(actual, expected) Check::equal(__FILE__, __LINE__, #actual, actual, expected)
#define CHECK_BETWEEN(value, low, high) Check::between(__FILE__, __LINE__, #value, value, low, high)
