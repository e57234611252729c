// Runs a fuzz target over saved inputs, so that every build replays the corpus as a test.
// Usage: <target> FILE_OR_FOLDER...
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

// The fuzz target linked into this program; it is called once for each saved input and its return
// value is ignored.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

void Replay(const std::filesystem::path &file)
{
    std::ifstream in(file, std::ios::binary);
    // Reads the whole file in binary mode into one buffer, so the target sees exactly the saved
    // bytes; an empty file is passed with size 0.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char **argv)
{
    size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        // A folder is replayed one level deep: directory_iterator does not descend into
        // subfolders.
        if (std::filesystem::is_directory(path)) {
            for (const auto &entry : std::filesystem::directory_iterator(path)) {
                Replay(entry.path());
                ++replayed;
            }
        } else {
            Replay(path);
            ++replayed;
        }
    }
    std::cout << "replayed " << replayed << " inputs\n";
    // Exits with 1 when nothing was replayed (no arguments or only empty folders), so an empty
    // corpus fails the test.
    return replayed > 0 ? 0 : 1;
}
