/*
 * Collects the game's JSON templates from a fixed list of folders, rejects a file that does not
 * parse, and returns the original bytes under sorted, relative paths.
 */
#include "tools/zentrapix-assets/TemplateFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "tools/zentrapix-assets/AssetError.h"

namespace zentrapix {

namespace fs = std::filesystem;

std::vector<BakedFile> TemplateFiles::Bake(const fs::path& assetsDir) {
    std::vector<BakedFile> files;
    for (const char* folder : kFolders) {
        const fs::path root = assetsDir / folder;
        std::error_code ec;
        // A folder that is absent is skipped; the error code overload reports that without
        // throwing.
        if (!fs::is_directory(root, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Only checks the syntax and builds no document, so the bytes keep their formatting.
            if (!nlohmann::json::accept(bytes.begin(), bytes.end()))
                throw AssetError(entry.path().string(), "not valid JSON");
            // Generic separators give the same path on Windows: Scenes/menu/a.json.
            files.push_back({fs::relative(entry.path(), assetsDir).generic_string(), std::move(bytes)});
        }
    }
    // Directory order differs between machines; the bake does not.
    std::sort(files.begin(), files.end(), [](const BakedFile& a, const BakedFile& b) { return a.path < b.path; });
    return files;
}

}  // namespace zentrapix
