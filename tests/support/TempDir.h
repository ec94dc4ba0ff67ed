#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace testing_support {

// A fresh folder under the system temp dir, removed with everything in it when the test ends.
class TempDir {
  public:
    TempDir() {
        std::random_device rd;
        m_Path = std::filesystem::temp_directory_path() /
                 ("zentrapix-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(m_Path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(m_Path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return m_Path; }
    std::string Str() const { return m_Path.string(); }
    std::string File(const std::string& name) const { return (m_Path / name).string(); }

  private:
    std::filesystem::path m_Path;
};

}  // namespace testing_support
