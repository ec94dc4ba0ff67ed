/*
 * Bakes the source assets in two phases: Build runs the recipes in list order and gathers their
 * results in memory, then Bake writes those results to disk. The recipes for the text table and
 * the game configuration are here, while sounds, pictures and templates come from their own
 * classes. A recipe gets only the assets folder and returns files whose paths are relative to the
 * output folder. If a recipe throws, the exception leaves Build before Bake has written anything.
 */
#include "tools/zentrapix-assets/AssetBaker.h"

#include <set>
#include <stdexcept>

#include "data/GameConfigCodec.h"
#include "tools/zentrapix-assets/AssetError.h"
#include "tools/zentrapix-assets/AssetFiles.h"
#include "tools/zentrapix-assets/GameConfigTextFormat.h"
#include "tools/zentrapix-assets/LangTableCodec.h"
#include "tools/zentrapix-assets/PictureBaker.h"
#include "tools/zentrapix-assets/SoundBaker.h"
#include "tools/zentrapix-assets/TemplateFiles.h"

namespace zentrapix {

namespace fs = std::filesystem;

namespace {

std::vector<BakedFile> BakeTextTable(const fs::path& assetsDir) {
    const fs::path source = assetsDir / "Data" / "Lang.plist";
    const PList table = LangTableCodec::ParseSource(AssetFiles::ReadText(source), source.string());
    // The default language must be present and be a dictionary, so a table without it stops the
    // bake here instead of being packaged.
    const PListValue* fallback = table.Find(LangTableCodec::kDefaultLanguage);
    if (!fallback || !fallback->IsDict())
        throw AssetError(source.string(), "has no table for the default language " +
                                              std::string(LangTableCodec::kDefaultLanguage));
    return {{std::string("Data/Lang") + AssetBaker::kBytesExtension, LangTableCodec::Encode(table)}};
}

std::vector<BakedFile> BakeGameConfig(const fs::path& assetsDir) {
    const fs::path source = assetsDir / "Data" / "GameConfig.txtpb";
    const auto config = GameConfigTextFormat::Parse(AssetFiles::ReadText(source), source.string());
    return {{std::string("Data/GameConfig") + AssetBaker::kBytesExtension, GameConfigCodec::Encode(config)}};
}

}  // namespace

std::vector<BakeStep> AssetBaker::DefaultSteps() {
    return {
        {"text table", BakeTextTable},
        {"game configuration", BakeGameConfig},
        {"sounds", SoundBaker::Bake},
        {"pictures", PictureBaker::Bake},
        {"templates", TemplateFiles::Bake},
    };
}

AssetBaker::AssetBaker(fs::path assetsDir, std::vector<BakeStep> steps)
    : m_AssetsDir(std::move(assetsDir)), m_Steps(std::move(steps)) {}

std::vector<BakedFile> AssetBaker::Build() const {
    // With an error_code a missing folder simply gives false, so it is reported as an AssetError
    // and not as a filesystem_error.
    std::error_code ec;
    if (!fs::is_directory(m_AssetsDir, ec))
        throw AssetError(m_AssetsDir.string(), "is not an assets folder");
    std::vector<BakedFile> files;
    std::set<std::string> paths;
    for (const auto& step : m_Steps) {
        for (auto& file : step.run(m_AssetsDir)) {
            // Two recipes writing one file would make the result depend on their order.
            if (!paths.insert(file.path).second)
                throw std::logic_error("bake step \"" + step.name + "\" makes " + file.path +
                                       " a second time");
            // The set holds its own copy of the path, so the file can be moved from once the
            // duplicate test has passed.
            files.push_back(std::move(file));
        }
    }
    return files;
}

std::vector<BakedFile> AssetBaker::Bake(const fs::path& outDir) const {
    auto files = Build();
    // Each file is replaced on its own: if one write throws, the files before it are already new
    // and the later ones still old.
    for (const auto& file : files)
        AssetFiles::WriteAtomically(outDir / file.path, file.bytes);
    return files;
}

}  // namespace zentrapix
