/*
 * Collects the recipe paths first and sorts them, then takes each recipe's clips one at a time
 * from parsed score to float samples, 16-bit PCM and WAV bytes. Files are returned in memory and
 * nothing is written here. A problem in one recipe throws, so the caller gets the complete set or
 * none.
 */
#include "tools/zentrapix-assets/SoundBaker.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "tools/zentrapix-assets/AssetError.h"
#include "tools/zentrapix-assets/AssetFiles.h"
#include "tools/zentrapix-assets/SoundRecipe.h"
#include "tools/zentrapix-assets/SoundSynth.h"
#include "tools/zentrapix-assets/WavFile.h"

namespace zentrapix {

namespace fs = std::filesystem;

std::vector<BakedFile> SoundBaker::Bake(const fs::path& assetsDir) {
    const fs::path folder = assetsDir / kSourceFolder;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        throw AssetError(folder.string(), "is missing; the game's sound recipes live there");

    // Directory order differs between file systems; the bake must not.
    std::vector<fs::path> recipes;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == kRecipeExtension)
            recipes.push_back(it->path());
    // A failed increment also ends the loop, so without this test a half-read folder would pass
    // for a complete one.
    if (ec)
        throw AssetError(folder.string(), "cannot be listed: " + ec.message());
    std::sort(recipes.begin(), recipes.end());

    std::vector<BakedFile> files;
    std::map<std::string, fs::path> madeBy;  // resource -> recipe
    for (const auto& recipe : recipes) {
        for (auto& clip : SoundRecipe::Parse(AssetFiles::ReadText(recipe), recipe.string())) {
            // emplace keeps the first entry, so on a clash made->second is still the earlier
            // recipe, which the message names beside the current one.
            const auto [made, fresh] = madeBy.emplace(clip.resource, recipe);
            if (!fresh)
                throw AssetError(recipe.string(), "makes " + clip.resource + ", which " +
                                                      made->second.string() + " makes too");
            std::vector<float> samples;
            try {
                samples = SoundSynth::Render(clip.score);
            } catch (const std::invalid_argument& e) {
                // The synthesiser knows neither file nor clip, so both are added here.
                throw AssetError(recipe.string(), clip.resource + " " + e.what());
            }
            files.push_back({clip.resource + kClipExtension,
                             WavFile::EncodeMono16(SoundSynth::ToPcm16(samples), SoundScore::kSampleRate)});
        }
    }
    return files;
}

}  // namespace zentrapix
