// synth FOLDER RECIPE...: writes each sound of the recipes to FOLDER/NAME.ogg.

#include <filesystem>
#include <fstream>

#include <fmt/format.h>

#include "synth/Studio.h"
#include "synth/Vorbis.h"

namespace {

std::string ReadFile(const std::string& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error(file + " cannot be read");
    return {std::istreambuf_iterator<char>(stream), {}};
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << bytes).flush()) throw std::runtime_error(file.string() + " cannot be written");
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 3) throw std::runtime_error("usage: synth FOLDER RECIPE...");
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        synth::Studio studio;
        for (const char* recipe : std::span(argv + 2, argv + argc)) {
            for (const synth::Sound& sound : studio.Read(ReadFile(recipe), recipe))
                WriteFile(folder / (sound.name + ".ogg"), synth::EncodeVorbis(sound.signal, sound.isMusic ? 2 : 1));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
