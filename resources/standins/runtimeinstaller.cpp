// Stands in for the runtime prerequisite installer in the Windows build's sample payload. How
// long it runs and how it ends come from the environment that the setup passes on, so that a
// check can make it slow or make it fail: KEELVIEW_STANDIN_RUNTIME_MS and
// KEELVIEW_STANDIN_RUNTIME_EXIT, 0 when unset.
#include "standinlog.h"

static unsigned long environmentNumber(const char *name)
{
    const char *text = std::getenv(name);
    return text ? std::strtoul(text, nullptr, 10) : 0;
}

int main(int argc, char **argv)
{
    logEvent(startEvent(argc, argv));
    Sleep(environmentNumber("KEELVIEW_STANDIN_RUNTIME_MS"));
    const unsigned long exitCode = environmentNumber("KEELVIEW_STANDIN_RUNTIME_EXIT");
    logEvent("end " + std::to_string(exitCode));
    return int(exitCode);
}
