/*
 * Finds resources under a root folder, decodes them with the loader registered for their type and
 * shares live objects through a cache. The cache holds weak references, so a resource lives only
 * as long as its users keep it. The blocking path does everything in the caller's thread; the
 * asynchronous one reads the file in a thread of its own and posts decoding, cache access and the
 * callback to the dispatcher, so the cache needs no lock.
 */
#include "engine/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/app/Log.h"
#include "engine/core/Engine.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// False means the file could not be opened; an empty file counts as read, with no bytes.
bool ReadFile(const std::string& file, Bytes& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}
}  // namespace

std::string Resources::Resolve(const std::string& path, const std::vector<std::string>& extensions) const {
    // Paths come from code and templates; refuse anything that would leave the resource folder.
    if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos)
        return {};
    // The loader's order decides between files sharing a name: for raw bytes, "notes" tries
    // notes.bytes before notes.txt. An empty result means not found.
    for (const auto& ext : extensions) {
        const fs::path candidate = fs::path(m_Root) / (path + ext);
        std::error_code ec;
        if (fs::is_regular_file(candidate, ec))
            return candidate.string();
    }
    return {};
}

const Resources::Loader* Resources::FindLoader(std::type_index type, const std::string& path) const {
    auto it = m_Loaders.find(type);
    if (it == m_Loaders.end()) {
        Log::Error(std::string("No loader for the resource type of ") + path);
        return nullptr;
    }
    return &it->second;
}

std::shared_ptr<void> Resources::LoadErased(std::type_index type, const std::string& path) {
    // The type is part of the key, so one path loaded as two types gives two separate objects.
    const auto key = std::make_pair(type, path);
    // An entry whose object has died fails to lock and is replaced by the fresh load below.
    if (auto it = m_Cache.find(key); it != m_Cache.end())
        if (auto cached = it->second.lock())
            return cached;
    const Loader* loader = FindLoader(type, path);
    if (!loader)
        return nullptr;
    const std::string file = Resolve(path, loader->extensions);
    BinaryAsset asset{path, {}};
    if (file.empty() || !ReadFile(file, asset.bytes)) {
        Log::Warning("Resource not found: " + path);
        return nullptr;
    }
    auto decoded = loader->decode(asset);
    // Failures are not cached, so a later request tries the file again.
    if (!decoded)
        Log::Warning("Resource could not be read: " + path);
    else
        m_Cache[key] = decoded;
    return decoded;
}

void Resources::LoadAsyncErased(std::type_index type, const std::string& path,
                                std::function<void(std::shared_ptr<void>)> done) {
    const Loader* loader = FindLoader(type, path);
    if (!loader) {
        // Failure is posted rather than reported by a direct call, so it takes the same route as a
        // finished read.
        Engine::Instance().GetDispatcher().Post([done] { done(nullptr); });
        return;
    }
    const std::string file = Resolve(path, loader->extensions);
    Dispatcher& dispatcher = Engine::Instance().GetDispatcher();
    // Reaps threads that are done, so the list does not grow with each request. The flag is a
    // thread's last step, so the join hardly waits.
    std::erase_if(m_Workers, [](Worker& w) {
        if (!w.finished->load())
            return false;
        w.thread.join();
        return true;
    });
    auto finished = std::make_shared<std::atomic<bool>>(false);
    // Reading happens off the main thread; decoding and the cache stay on it.
    std::thread reader([this, type, path, file, done = std::move(done), &dispatcher, finished]() mutable {
        // Shared, so that copying the posted task does not copy the file's bytes.
        auto asset = std::make_shared<BinaryAsset>(BinaryAsset{path, {}});
        const bool read = !file.empty() && ReadFile(file, asset->bytes);
        dispatcher.Post([this, type, path, asset, read, done] {
            if (!read) {
                Log::Warning("Resource not found: " + path);
                done(nullptr);
                return;
            }
            const auto key = std::make_pair(type, path);
            // Another load of the same resource may have completed during the read; handing out
            // its object keeps one shared instance.
            if (auto it = m_Cache.find(key); it != m_Cache.end())
                if (auto cached = it->second.lock())
                    return done(cached);
            auto it = m_Loaders.find(type);
            auto decoded = it == m_Loaders.end() ? nullptr : it->second.decode(*asset);
            if (decoded)
                m_Cache[key] = decoded;
            done(decoded);
        });
        finished->store(true);
    });
    m_Workers.push_back({std::move(reader), finished});
}

Resources::Resources() {
    RegisterLoader<BinaryAsset>({".bytes", ".txt", ".json", ".xml"},
                                [](const BinaryAsset& a) { return std::make_shared<BinaryAsset>(a); });
}

Resources::~Resources() {
    FinishPendingReads();
}

void Resources::FinishPendingReads() {
    // Destroying a thread that is still joinable would end the program, so the joins must come
    // before the list is cleared.
    for (auto& w : m_Workers)
        w.thread.join();
    m_Workers.clear();
}

void Resources::ClearCache() {
    // Objects in use stay alive with their holders, but the next request for the same path loads a
    // new copy.
    m_Cache.clear();
}

}  // namespace engine
