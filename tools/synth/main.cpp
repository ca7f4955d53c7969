// synth FOLDER RECIPE...: writes each sound of the recipes to FOLDER/NAME.ogg.
//
// Each recipe's sounds are listed in RECIPE.list in the working folder, so that a sound taken out of a recipe is
// deleted from FOLDER too, rather than left behind there to be installed.

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/core/Lines.h"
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

/// Deletes the sounds that the recipe's last list names and `made` does not, then lists `made`.
void ForgetOldSounds(const std::filesystem::path& folder, const std::filesystem::path& list,
                     const std::set<std::string>& made) {
    std::ifstream old(list);
    for (std::string name; std::getline(old, name);) {
        if (!name.empty() && !made.contains(name)) std::filesystem::remove(folder / (name + ".ogg"));
    }
    std::ostringstream names;
    for (const std::string& name : made) names << name << '\n';
    WriteFile(list, names.str());
}

} // namespace

int main(int argc, char** argv) {
    try {
        if (argc < 3) throw std::runtime_error("usage: synth FOLDER RECIPE...");
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        synth::Studio studio;
        for (const char* recipe : std::span(argv + 2, argv + argc)) {
            std::set<std::string> made;
            for (const synth::Sound& sound : studio.Read(ReadFile(recipe), recipe)) {
                WriteFile(folder / (sound.name + ".ogg"), synth::EncodeVorbis(sound.signal, sound.isMusic ? 2 : 1));
                made.insert(sound.name);
            }
            if (!made.empty()) ForgetOldSounds(folder, std::filesystem::path(recipe).stem().string() + ".list", made);
        }
    } catch (const std::exception& error) {
        engine::Lines::Err(error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
