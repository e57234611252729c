// A library for the CallDLL test: its function leaves a file where the test looks.
#include <cstdio>
#include <cstdlib>

extern "C" __attribute__((visibility("default"))) void TavrikTestTouch()
{
    const char *path = std::getenv("TAVRIK_TEST_CALL_MARKER");
    if (path == nullptr)
        return;
    if (std::FILE *file = std::fopen(path, "w")) {
        (void)std::fputs("called\n", file);
        (void)std::fclose(file);
    }
}
