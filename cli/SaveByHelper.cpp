// The safe save of pairo-cli, which holds no Qt: the document's bytes go through a pipe to
// pairo-cli-save, which stores them with the platform's safe save and tells its failure on
// standard error.
#include "cli/ProgramRun.h"
#include "platform/SafeSave.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

class CStringArchive : public CArchive {
public:
    bool IsStoring() const override { return true; }
    void WriteString(std::string_view bytes) override { m_strBytes.append(bytes); }
    std::string m_strBytes;
};

bool WriteAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string ReadAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

// Runs the helper with the bytes on its standard input; its standard error is the reason
// of a failure.
SaveResult RunHelper(const std::string& bytes, const std::string& path)
{
    SaveResult result;
    const std::string program = HelperProgram("pairo-cli-save");
    int in[2], err[2];
    if (::pipe(in) != 0)
        return {false, std::strerror(errno)};
    if (::pipe(err) != 0) {
        result.error = std::strerror(errno);
        ::close(in[0]);
        ::close(in[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, err[1], 2);
    for (const int fd : {in[0], in[1], err[0], err[1]})
        posix_spawn_file_actions_addclose(&actions, fd);
    char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(err[1]);
    if (spawned != 0) {
        ::close(in[1]);
        ::close(err[0]);
        return {false, "cannot run " + program + ": " + std::strerror(spawned)};
    }
    // A helper that ends early must not end this process with SIGPIPE.
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &before);
    WriteAll(in[1], bytes);
    ::close(in[1]);
    ::sigaction(SIGPIPE, &before, nullptr);
    std::string reason = ReadAll(err[0]);
    ::close(err[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    while (!reason.empty() && reason.back() == '\n')
        reason.pop_back();
    if (!result.ok)
        result.error = reason.empty() ? program + " failed" : reason;
    return result;
}

}  // namespace

SaveResult SaveDocumentTo(CDocument& doc, const std::string& pathUtf8)
{
    CStringArchive archive;
    doc.Serialize(archive);
    if (archive.m_strBytes.empty())
        return {true, "", false};  // nothing written: the disk stays as it was
    SaveResult result = RunHelper(archive.m_strBytes, pathUtf8);
    result.stored = result.ok;
    if (result.ok)
        doc.SetPathName(pathUtf8);
    return result;
}
