/*
 * Reads whole files into memory and replaces files through a temporary one, turning failures into
 * AssetErrors that name the file. Read failures count as bad input and write failures as
 * CannotWrite, which decides the exit code.
 */
#include "tools/zentrapix-assets/AssetFiles.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "tools/zentrapix-assets/AssetError.h"

namespace zentrapix {

namespace fs = std::filesystem;

std::vector<uint8_t> AssetFiles::ReadBytes(const fs::path& file) {
    std::error_code ec;
    // On POSIX systems a stream may open a folder and fail only when it is read, so folders are
    // rejected first with a clear message.
    if (fs::is_directory(file, ec))
        throw AssetError(file.string(), "is a folder, not a file");
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw AssetError(file.string(), std::string("cannot be read: ") + std::strerror(errno));
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw AssetError(file.string(), "read failed");
    return bytes;
}

std::string AssetFiles::ReadText(const fs::path& file) {
    const auto bytes = ReadBytes(file);
    return {bytes.begin(), bytes.end()};
}

void AssetFiles::WriteAtomically(const fs::path& file, std::span<const uint8_t> bytes) {
    // This helper always throws, so nothing after a call to it runs.
    const auto fail = [&](const std::string& what) {
        throw AssetError(file.string(), "cannot be written: " + what, AssetError::Kind::CannotWrite);
    };
    std::error_code ec;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec)
            fail(ec.message());
    }
    // The process id in the name keeps two bakes running at once from writing to the same
    // temporary file.
    fs::path temporary = file;
    temporary += ".partial-" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            fail(std::strerror(errno));
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushing here brings a late write error, such as a full disk, into the stream state
        // tested next; the destructor would swallow it.
        out.flush();
        if (!out) {
            out.close();
            fs::remove(temporary, ec);
            fail("write failed");
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) {
        // The cleanup has its own error code so that ec still holds the reason for the failed
        // rename.
        std::error_code ignored;
        fs::remove(temporary, ignored);
        fail(ec.message());
    }
}

}  // namespace zentrapix
