// tavrik-call-library LIBRARY FUNCTION: calls FUNCTION (no arguments) of the shared
// library LIBRARY. libtolk runs it for a CallDLL event, so that a function that crashes
// or never returns cannot harm the program. Exit status 0 when the function returned.
#include <cstdio>
#include <dlfcn.h>

int main(int argc, char **argv)
{
    if (argc != 3) {
        (void)std::fprintf(stderr, "usage: tavrik-call-library LIBRARY FUNCTION\n");
        return 64;
    }
    void *library = ::dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        (void)std::fprintf(stderr, "CallDLL: cannot load the library %s: %s\n", argv[1], ::dlerror());
        return 2;
    }
    void *entry = ::dlsym(library, argv[2]);
    if (entry == nullptr) {
        (void)std::fprintf(stderr, "CallDLL: the library %s has no function %s\n", argv[1], argv[2]);
        return 3;
    }
    reinterpret_cast<void (*)()>(entry)();
    return 0;
}
