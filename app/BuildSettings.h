#pragma once

#include <map>
#include <string>
#include <string_view>

namespace zentrapix {

// Settings of the build: server addresses, cipher key and IV, ad and analytics ids, support e-mail.
// None is written into the logic. They ship in "Settings/build.json" (a flat JSON object of texts)
// next to the other packaged resources; a `--settings FILE` object overrides them, and an
// environment variable ZENTRAPIX_<KEY> overrides both, so an operator can point a build elsewhere
// without rebuilding. Values are secrets as often as not: nothing here logs one.
class BuildSettings {
  public:
    using Values = std::map<std::string, std::string, std::less<>>;

    // What the running program uses. Until Install() is called, the shipped file under the engine's
    // resource folder (when an engine exists) with the environment on top.
    static const BuildSettings& Current();
    // Replaces the settings in use (the program at start-up; tests with their own values).
    static void Install(BuildSettings settings);
    // Back to the lazily read default; for tests.
    static void Reset();

    // The shipped file, then `overrideFile` (may be empty), then the environment. A file that is
    // missing or not a JSON object of texts is logged by name and skipped.
    static BuildSettings Load(const std::string& shippedFile, const std::string& overrideFile);
    static BuildSettings FromValues(Values values) { return BuildSettings(std::move(values)); }

    // Empty when unset.
    std::string Get(std::string_view key) const;
    std::string Get(std::string_view key, std::string_view fallback) const;
    bool Has(std::string_view key) const;

  private:
    explicit BuildSettings(Values values) : m_Values(std::move(values)) {}
    static std::string EnvironmentName(std::string_view key);

    Values m_Values;
};

}  // namespace zentrapix
