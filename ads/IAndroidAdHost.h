#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zentrapix {

// What an Android port provides to reach the host's ad plugin (package "com.velmor.utils.mopub"):
// static Java calls by class and method name, and the plugin's callbacks, which arrive on any thread
// as a method name and one JSON text addressed to the object "MopubWrapper".
class IAndroidAdHost {
  public:
    using Argument = std::variant<std::string, int>;
    using MessageReceiver = std::function<void(std::string method, std::string text)>;

    virtual ~IAndroidAdHost() = default;
    // Makes one instance of the Java class (the plugin sets its statics up there).
    virtual void CreateInstance(std::string_view javaClass) = 0;
    virtual void CallStatic(std::string_view javaClass, std::string_view method,
                            std::vector<Argument> args) = 0;
    virtual bool CallStaticBool(std::string_view javaClass, std::string_view method,
                                std::vector<Argument> args) = 0;
    // Where the plugin's callbacks go from now on.
    virtual void SetMessageReceiver(MessageReceiver receiver) = 0;
};

}  // namespace zentrapix
