// Writes the sample macro file with the program's own writer. Usage: make_sample_macros OUT
#include "macros/macro_file.h"
#include "platform/us_key_names.h"
#include "sample_macros.h"

#include <cstdio>

int main(int argc, char **argv)
{
    if (argc != 2) {
        (void)std::fprintf(stderr, "usage: make_sample_macros OUT\n");
        return 2;
    }
    tavrik::macros::MacroList list = tavrik::app::BuildSampleMacros(tavrik::platform::UsEnglishKeyNames());
    if (!tavrik::macros::SaveMacroFile(list, argv[1])) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
