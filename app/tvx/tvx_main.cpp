#include "tvx_commands.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    return tavrik::app::RunTvx(args, std::cin, std::cout, std::cerr);
}
