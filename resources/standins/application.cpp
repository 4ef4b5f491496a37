// Stands in for the Keelview application in the Windows build's sample payload: it records
// that it was started, with its arguments, and ends.
#include "standinlog.h"

int main(int argc, char **argv)
{
    logEvent(startEvent(argc, argv));
    return 0;
}
