#include "cli/CliOutput.h"
#include "cli/PairoCli.h"
#include "ui/logic/LanguageOption.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// Writes the bytes and flushes; returns 0, or the error of the first failed write or of
// the flush (a full disk, a closed descriptor, a pipe whose reader has gone).
int WriteAndFlush(std::FILE* stream, std::string_view bytes)
{
    errno = 0;
    if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), stream) != bytes.size())
        return errno != 0 ? errno : EIO;
    if (std::fflush(stream) != 0 || std::ferror(stream))
        return errno != 0 ? errno : EIO;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    // The outcome messages speak the interface language: --lang, else the system's.
    if (const std::string error = ApplyLanguageOption(args); !error.empty()) {
        WriteAndFlush(stderr, "pairo-cli: " + error);
        return CLI_EXIT_USAGE;
    }
    const CliStreams streams{[](std::string_view bytes) { return WriteAndFlush(stdout, bytes); },
                             [](std::string_view bytes) { return WriteAndFlush(stderr, bytes); }};
    CliResult result = RunPairoCli(args, streams);
    // A streamed run whose write failed has told so already.
    const bool failed = result.exitCode == CLI_EXIT_CANNOT_WRITE;
    if (const int error = failed ? 0 : WriteAndFlush(stdout, result.out); error != 0) {
        result.err += CannotWriteMessage(std::strerror(error));
        result.exitCode = CLI_EXIT_CANNOT_WRITE;
    }
    WriteAndFlush(stderr, result.err);  // nowhere left to tell of a failure here
    return result.exitCode;
}
