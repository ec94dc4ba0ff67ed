/*
 * Gathers the recipes of the picture groups, draws them and encodes the results as files. Bake
 * runs two parallel passes, DrawAll and then Encode, and the first is complete before the second
 * starts. In both, a job writes only to the slot of its own index, so the threads need no lock for
 * results and the output keeps the order of the recipes whatever order the jobs finish in.
 */
#include "tools/zentrapix-assets/PictureBaker.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

#include "tools/zentrapix-assets/BrickPictures.h"
#include "tools/zentrapix-assets/IconPictures.h"
#include "tools/zentrapix-assets/PanelPictures.h"
#include "tools/zentrapix-assets/SceneryPictures.h"
#include "tools/zentrapix-assets/TitlePictures.h"

namespace zentrapix {

namespace {

void Append(std::vector<PictureRecipe>& all, std::vector<PictureRecipe> more) {
    for (PictureRecipe& recipe : more)
        all.push_back(std::move(recipe));
}

// Runs job(i) for every i in [0, count) on a few threads; rethrows the first failure. Jobs are taken
// from the end: the recipes list the big pictures last, and those should not be the last to start.
template <class Job>
void ForEachInParallel(size_t count, Job job) {
    // hardware_concurrency may return 0 when the number is unknown; the clamp turns that into one
    // thread.
    const size_t threads = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 8);
    std::atomic<size_t> next = 0;
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto work = [&] {
        // The atomic increment gives each index to one worker only, which is what lets jobs fill
        // their slots unlocked.
        for (size_t i = next++; i < count; i = next++) {
            try {
                job(count - 1 - i);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                // Later failures are dropped, as one exception can be rethrown. Setting next to
                // count then ends the other loops once their current jobs are done.
                if (!failure)
                    failure = std::current_exception();
                next = count;
            }
        }
    };
    {
        // The jthreads join at the end of this block. Only after that may failure be read without
        // the lock and the locals that work refers to go away.
        std::vector<std::jthread> workers;
        // Counting starts at 1 because the calling thread works too; with no jobs no thread is
        // started.
        for (size_t t = 1; t < std::min(threads, count); ++t)
            workers.emplace_back(work);
        work();
    }
    if (failure)
        std::rethrow_exception(failure);
}

// Must be called only for a picture with a nine-slice, as Encode does; the border is read without
// a check.
BakedFile Sidecar(const Picture& picture) {
    const engine::SpriteBorder& b = *picture.nineSlice;
    const auto texels = [](float v) { return std::lround(v); };
    const std::string text =
        nlohmann::json{{"border", {texels(b.left), texels(b.bottom), texels(b.right), texels(b.top)}}}
            .dump() +
        "\n";
    return {picture.path + ".json", {text.begin(), text.end()}};
}

}  // namespace

std::vector<PictureRecipe> PictureBaker::Recipes(const PictureFonts& fonts) {
    std::vector<PictureRecipe> recipes;
    Append(recipes, BrickPictures::Recipes(fonts));
    Append(recipes, PanelPictures::Recipes());
    Append(recipes, IconPictures::Recipes(fonts));
    Append(recipes, TitlePictures::Recipes(fonts));
    Append(recipes, SceneryPictures::Recipes(fonts));
    return recipes;
}

std::vector<Picture> PictureBaker::DrawAll() {
    // Declared before the recipes, so it outlives them and is there while their draw functions
    // run.
    const PictureFonts fonts;
    const std::vector<PictureRecipe> recipes = Recipes(fonts);
    std::vector<std::optional<Picture>> drawn(recipes.size());
    ForEachInParallel(recipes.size(), [&](size_t i) {
        const PictureRecipe& recipe = recipes[i];
        drawn[i].emplace(Picture{recipe.path, recipe.description, recipe.draw(), recipe.nineSlice});
    });
    // A failed job would have thrown above, so every slot is filled by now.
    std::vector<Picture> pictures;
    for (auto& picture : drawn)
        pictures.push_back(std::move(*picture));
    return pictures;
}

std::vector<BakedFile> PictureBaker::Encode(const std::vector<Picture>& pictures) {
    // SDL_image sets up its PNG writer on first use; do it once here, not racing on the workers.
    IMG_Init(IMG_INIT_PNG);
    std::vector<std::vector<uint8_t>> pngs(pictures.size());
    ForEachInParallel(pictures.size(), [&](size_t i) { pngs[i] = pictures[i].canvas.EncodePng(); });
    std::vector<BakedFile> files;
    for (size_t i = 0; i < pictures.size(); ++i) {
        files.push_back({pictures[i].path + ".png", std::move(pngs[i])});
        if (pictures[i].nineSlice)
            files.push_back(Sidecar(pictures[i]));
    }
    return files;
}

std::vector<BakedFile> PictureBaker::Bake(const std::filesystem::path&) {
    return Encode(DrawAll());
}

}  // namespace zentrapix
