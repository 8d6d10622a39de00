#include "cli/ProgramRun.h"

#include "cli/CliOutput.h"
#include "ui/logic/LanguageOption.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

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

CliStreams StandardStreams()
{
    return {[](std::string_view bytes) { return WriteAndFlush(stdout, bytes); },
            [](std::string_view bytes) { return WriteAndFlush(stderr, bytes); }};
}

int FinishRun(CliResult& result)
{
    // A streamed run whose write failed has told so already.
    const bool failed = result.exitCode == CLI_EXIT_CANNOT_WRITE;
    if (const int error = failed ? 0 : WriteAndFlush(stdout, result.out); error != 0) {
        result.err += CannotWriteMessage(std::strerror(error));
        result.exitCode = CLI_EXIT_CANNOT_WRITE;
    }
    WriteAndFlush(stderr, result.err);  // nowhere left to tell of a failure here
    return result.exitCode;
}

std::string HelperProgram(std::string_view name)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::string(name);
    return (self.parent_path() / PAIRO_HELPER_DIR / name).lexically_normal().string();
}

int RunInLanguage(std::vector<std::string>& args, CliResult (*run)(const std::vector<std::string>&))
{
    if (const std::string error = ApplyLanguageOption(args); !error.empty()) {
        CliResult refused;
        refused.exitCode = CLI_EXIT_USAGE;
        refused.err = "pairo-cli: " + error;
        return FinishRun(refused);
    }
    CliResult result = run(args);
    return FinishRun(result);
}
