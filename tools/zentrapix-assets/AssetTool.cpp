/*
 * Maps the first argument to a command handler and turns every outcome into an exit code. Handlers
 * check their operands, read the input, convert it through the codec classes and then either print
 * JSON or write a packaged file. They report trouble by throwing, and Run alone turns exceptions
 * derived from std::exception, and UsageError, into messages on the error stream.
 */
#include "tools/zentrapix-assets/AssetTool.h"

#include <filesystem>
#include <functional>
#include <map>

#include "data/GameConfigCodec.h"
#include "tools/zentrapix-assets/AssetBaker.h"
#include "tools/zentrapix-assets/AssetError.h"
#include "tools/zentrapix-assets/AssetFiles.h"
#include "tools/zentrapix-assets/GameConfigTextFormat.h"
#include "tools/zentrapix-assets/LangTableCodec.h"
#include "tools/zentrapix-assets/SaveFileView.h"
#include "tools/zentrapix-assets/ShowEvents.h"

#ifndef ZENTRAPIX_ASSETS_SOURCE_DIR
// Used when the build does not define the macro; being relative, it is resolved against the
// current working directory.
#define ZENTRAPIX_ASSETS_SOURCE_DIR "assets"
#endif

namespace zentrapix {

namespace fs = std::filesystem;

namespace {

// Not derived from std::exception, so the general handler in Run would not catch it and it needs a
// clause of its own.
struct UsageError {
    std::string message;
};

using Args = std::vector<std::string>;

// args[0] is the command name, hence the extra one: "encode-lang IN OUT" has three entries for a
// count of 2. Run guarantees that args is not empty.
void ExpectOperands(const Args& args, std::size_t count) {
    if (args.size() != count + 1)
        throw UsageError{args[0] + " takes " + std::to_string(count) + (count == 1 ? " file" : " files")};
}

// An ordered_json keeps its keys in insertion order, so the output follows the order in which the
// converter added them.
std::string JsonText(const nlohmann::ordered_json& json) {
    // Texts are shown as they are (Chinese included); bytes that are not UTF-8 become U+FFFD.
    return json.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

int Bake(const Args& args, std::ostream& out) {
    fs::path outDir;
    fs::path assetsDir = ZENTRAPIX_ASSETS_SOURCE_DIR;
    // The output folder and --assets may come in either order. A second plain operand or an
    // unknown option is an error, while a repeated --assets overrides the earlier one.
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--assets") {
            // Stepping the index here consumes the folder name, so the loop does not take it for
            // the output folder on its next turn.
            if (++i == args.size())
                throw UsageError{"--assets needs a folder"};
            assetsDir = args[i];
        } else if (outDir.empty() && !args[i].starts_with("--")) {
            outDir = args[i];
        } else {
            throw UsageError{"bake: unexpected argument " + args[i]};
        }
    }
    if (outDir.empty())
        throw UsageError{"bake needs an output folder"};
    // Bake returns only after all files are written, so no "baked" line appears when the bake
    // fails part way.
    for (const auto& file : AssetBaker(assetsDir).Bake(outDir))
        out << "baked " << file.path << " (" << file.bytes.size() << " bytes)\n";
    return 0;
}

int DecodeLang(const Args& args, std::ostream& out) {
    ExpectOperands(args, 1);
    const PList table = LangTableCodec::Decode(AssetFiles::ReadBytes(args[1]), args[1]);
    out << JsonText(LangTableCodec::ToJson(table)) << '\n';
    return 0;
}

int EncodeLang(const Args& args, std::ostream&) {
    ExpectOperands(args, 2);
    const PList table = LangTableCodec::ParseSource(AssetFiles::ReadText(args[1]), args[1]);
    // The source has been read and parsed before this line, and encoding finishes before the write
    // begins, so bad input leaves an existing output file untouched.
    AssetFiles::WriteAtomically(args[2], LangTableCodec::Encode(table));
    return 0;
}

int DecodeConfig(const Args& args, std::ostream& out) {
    ExpectOperands(args, 1);
    std::string error;
    // This decoder reports failure through an empty result and a message, so the file name is
    // added here and the failure becomes an AssetError with exit code 2.
    const auto config = GameConfigCodec::Decode(AssetFiles::ReadBytes(args[1]), error);
    if (!config)
        throw AssetError(args[1], error);
    out << JsonText(GameConfigTextFormat::ToJson(*config)) << '\n';
    return 0;
}

int EncodeConfig(const Args& args, std::ostream&) {
    ExpectOperands(args, 2);
    const auto config = GameConfigTextFormat::Parse(AssetFiles::ReadText(args[1]), args[1]);
    AssetFiles::WriteAtomically(args[2], GameConfigCodec::Encode(config));
    return 0;
}

int ShowSave(const Args& args, std::ostream& out) {
    ExpectOperands(args, 1);
    out << JsonText(SaveFileView::Render(AssetFiles::ReadText(args[1]), args[1])) << '\n';
    return 0;
}

}  // namespace

// This text is kept by hand apart from the command map in Run, so a new command has to be added in
// both places.
std::string AssetTool::Usage() {
    return "usage: zentrapix-assets COMMAND ...\n"
           "  bake OUT_DIR [--assets DIR]     build the packaged resource folder from assets/\n"
           "  decode-lang FILE                print a packaged text table as JSON {language: {key: text}}\n"
           "  encode-lang IN.xml OUT          write a property list as a packaged text table\n"
           "  decode-config FILE              print a packaged game configuration as JSON\n"
           "  encode-config IN.txtpb OUT      write a text-format game configuration in packaged form\n"
           "  show-save FILE                  print a save file prefsData.txt with its player record "
           "decoded\n"
           "  show-events DIR [--event NAME]  print the analytics records of a data folder as a table\n"
           "Exit codes: 0 done, 1 usage or write error, 2 bad input file (nothing written).\n";
}

int AssetTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    // Built once, on the first call. Handlers receive the full argument list, with their own name
    // still at index 0.
    static const std::map<std::string, std::function<int(const Args&, std::ostream&)>> commands = {
        {"bake", Bake},
        {"decode-lang", DecodeLang},
        {"encode-lang", EncodeLang},
        {"decode-config", DecodeConfig},
        {"encode-config", EncodeConfig},
        {"show-save", ShowSave},
        {"show-events", ShowEvents::Command},
    };
    // Running without a command is an error, with the usage text on the error stream and exit code
    // 1; asking for help prints the same text to the normal output and returns 0.
    if (args.empty()) {
        err << Usage();
        return 1;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        out << Usage();
        return 0;
    }
    const auto command = commands.find(args[0]);
    if (command == commands.end()) {
        err << "zentrapix-assets: unknown command " << args[0] << "\n" << Usage();
        return 1;
    }
    // AssetError has to be caught before std::exception, its base class, or its own exit code
    // would be lost. Only a usage error repeats the usage text, and what falls through to the last
    // clause, such as the logic_error for a doubly baked path, ends with 1.
    try {
        return command->second(args, out);
    } catch (const UsageError& e) {
        err << "zentrapix-assets: " << e.message << "\n" << Usage();
        return 1;
    } catch (const AssetError& e) {
        err << e.what() << '\n';
        return e.ExitCode();
    } catch (const std::exception& e) {
        err << "zentrapix-assets: " << e.what() << '\n';
        return 1;
    }
}

}  // namespace zentrapix
