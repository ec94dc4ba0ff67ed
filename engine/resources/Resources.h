#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <typeindex>
#include <vector>

namespace engine {

using Bytes = std::vector<uint8_t>;

// Raw bytes of a packaged file.
struct BinaryAsset {
    std::string path;
    Bytes bytes;
    std::string Text() const { return {bytes.begin(), bytes.end()}; }
};

// A background load; completes on the main thread. `asset` is null if the resource is missing.
template <class T>
struct ResourceRequest {
    std::shared_ptr<T> asset;
    bool done = false;
    bool IsDone() const { return done; }
};

// Packaged resources by path without extension ("Data/Lang", "UI/NOTEBOOK/note2"), under the baked
// resource folder. Each asset type registers a loader with the file extensions it reads. Loaded
// assets are cached while someone holds them. A missing resource is logged and null.
class Resources {
  public:
    using Decoder = std::function<std::shared_ptr<void>(const BinaryAsset&)>;

    // Raw files ("Data/Lang" -> Data/Lang.bytes) load as BinaryAsset without further set-up.
    Resources();
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    void SetRoot(std::string folder) { m_Root = std::move(folder); }
    const std::string& Root() const { return m_Root; }

    template <class T>
    void RegisterLoader(std::vector<std::string> extensions,
                        std::function<std::shared_ptr<T>(const BinaryAsset&)> decode) {
        m_Loaders[std::type_index(typeid(T))] = {
            std::move(extensions),
            [decode](const BinaryAsset& a) -> std::shared_ptr<void> { return decode(a); }};
    }

    template <class T>
    std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(LoadErased(std::type_index(typeid(T)), path));
    }
    // Reads the file on a worker thread and decodes it on the main thread.
    template <class T>
    std::shared_ptr<ResourceRequest<T>> LoadAsync(const std::string& path) {
        auto request = std::make_shared<ResourceRequest<T>>();
        LoadAsyncErased(std::type_index(typeid(T)), path, [request](std::shared_ptr<void> asset) {
            request->asset = std::static_pointer_cast<T>(asset);
            request->done = true;
        });
        return request;
    }

    // The file that a path names for these extensions (empty: none).
    std::string Resolve(const std::string& path, const std::vector<std::string>& extensions) const;
    bool Exists(const std::string& path, const std::vector<std::string>& extensions) const {
        return !Resolve(path, extensions).empty();
    }
    void ClearCache();
    // Waits until every background read has handed its bytes to the dispatcher (shutdown, tests).
    void FinishPendingReads();

  private:
    struct Loader {
        std::vector<std::string> extensions;
        Decoder decode;
    };
    const Loader* FindLoader(std::type_index type, const std::string& path) const;
    std::shared_ptr<void> LoadErased(std::type_index type, const std::string& path);
    void LoadAsyncErased(std::type_index type, const std::string& path,
                         std::function<void(std::shared_ptr<void>)> done);

    std::string m_Root;
    std::map<std::type_index, Loader> m_Loaders;
    std::map<std::pair<std::type_index, std::string>, std::weak_ptr<void>> m_Cache;
    struct Worker {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };
    std::vector<Worker> m_Workers;  // file readers of background loads, joined before the engine goes
};

}  // namespace engine
