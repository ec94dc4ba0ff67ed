#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/ServiceSingleton.h"
#include "engine/app/Log.h"
#include "engine/core/Engine.h"
#include "engine/routine/Routine.h"

namespace zentrapix {

// The app's resource loader over the engine's packaged resources. `type` and `group` only tag a
// request for the reader; they change nothing.
class Res : public ServiceSingleton<Res> {
  public:
    static constexpr std::string_view TypeName() { return "Res"; }

    static constexpr char GROUP_COMMON[] = "common";
    static constexpr char GROUP_DATA[] = "data";
    static constexpr char GROUP_AUDIO[] = "audio";

    // The resource at `path` as a T, or null (logged by the resources) when it is missing.
    template <class T>
    std::shared_ptr<T> Load(const std::string& path, std::string_view /*type*/ = {},
                            std::string_view /*group*/ = GROUP_COMMON) {
        return engine::Engine::Instance().GetResources().Load<T>(path);
    }

    // Loads in the background, then calls `callback` (when given) on the main thread with the
    // resource, or null when it is missing. Logged at the start, at the end ("Load Success:" or
    // "Load Failure:") and before the callback.
    template <class T>
    void LoadAsync(const std::string& path, std::string_view /*type*/,
                   std::function<void(std::shared_ptr<T>)> callback,
                   std::string_view /*group*/ = GROUP_COMMON) {
        engine::Log::Info("Load Start:" + path);
        auto request = engine::Engine::Instance().GetResources().LoadAsync<T>(path);
        StartRoutine(Finish<T>(path, std::move(request), std::move(callback)));
    }

  private:
    template <class T>
    static engine::Routine Finish(std::string path, std::shared_ptr<engine::ResourceRequest<T>> request,
                                  std::function<void(std::shared_ptr<T>)> callback) {
        co_await request;
        // A missing resource is not reported as a success.
        if (request->asset)
            engine::Log::Info("Load Success:" + path);
        else
            engine::Log::Warning("Load Failure:" + path);
        if (!callback)
            co_return;
        engine::Log::Info("Load CallBack:" + (request->asset ? path : std::string("null")));
        callback(request->asset);
    }
};

}  // namespace zentrapix
