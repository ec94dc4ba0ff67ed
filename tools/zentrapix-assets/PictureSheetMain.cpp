// zentrapix-picture-sheet OUT.png [--only TEXT] [--zoom N]: draws every picture recipe and writes one
// contact sheet of them (or of those whose path contains TEXT, at N times their size).
#include <cstdio>
#include <exception>
#include <string>

#include "tools/zentrapix-assets/PictureBaker.h"
#include "tools/zentrapix-assets/PictureContactSheet.h"

int main(int argc, char** argv) {
    zentrapix::PictureContactSheet::Options options;
    std::string out;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--only" && i + 1 < argc)
            options.only = argv[++i];
        else if (arg == "--zoom" && i + 1 < argc)
            options.zoom = std::max(0, std::atoi(argv[++i]));
        else if (out.empty() && arg.rfind("--", 0) != 0)
            out = arg;
        else
            out.clear(), i = argc;
    }
    if (out.empty()) {
        std::fprintf(stderr, "usage: zentrapix-picture-sheet OUT.png [--only TEXT] [--zoom N]\n");
        return 1;
    }
    try {
        zentrapix::PictureContactSheet::Write(
            zentrapix::PictureBaker::Encode(zentrapix::PictureBaker::DrawAll()), out, options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zentrapix-picture-sheet: %s\n", e.what());
        return 2;
    }
    return 0;
}
