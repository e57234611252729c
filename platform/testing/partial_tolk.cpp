// A libtolk.so that exports only part of the contract, for the loader's tests.
#include "contract/tavrik_hooks.h"

extern "C" {

TK_EXPORT int IsKeyboardMsg(uint32_t message)
{
    return message == 256 ? 1 : 0;
}

} // extern "C"
