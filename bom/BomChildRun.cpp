/*
 * Runs a function in a forked child and carries its doubles back as raw bytes through a pipe. The
 * parent reads until the child closes its end or time is up, then kills the child if it did not
 * finish and reaps it in either case.
 */
#include "bom/BomChildRun.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

namespace {

// write may take just part of the data, so the rest is offered again.
bool WriteAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Reads until the child closes its end, or until the deadline passes (false).
bool ReadUntil(int fd, const CBomDeadline& deadline, std::vector<char>& bytes)
{
    char buffer[65536];
    for (;;) {
        const double left = deadline.Remaining();
        if (left <= 0.0)
            return false;
        pollfd p{fd, POLLIN, 0};
        // Rounded up to whole milliseconds, so the last fraction is slept rather than spun
        // through: 0.0004 s waits 1 ms. The cap of an hour keeps the int in range.
        const int wait = std::isfinite(left) ? static_cast<int>(std::ceil(std::min(left, 3600.0) * 1000.0)) : -1;
        const int ready = poll(&p, 1, wait);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return false;
        if (ready == 0)
            continue;  // the loop's head sees the deadline
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n == 0;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

}  // namespace

std::optional<std::vector<double>> RunInChild(const std::function<std::vector<double>()>& work,
                                              const CBomDeadline& deadline)
{
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (pid == 0) {
        close(fds[0]);
        const std::vector<double> numbers = work();
        const bool ok = WriteAll(fds[1], reinterpret_cast<const char*>(numbers.data()),
                                 numbers.size() * sizeof(double));
        // _exit skips the exit handlers and stdio buffers the child inherited from the parent.
        _exit(ok ? 0 : 1);
    }
    // With this copy of the write end open, the read would not see the end of the data when the
    // child exits.
    close(fds[1]);
    std::vector<char> bytes;
    // Read before waiting: a child blocked on a full pipe would not exit.
    const bool done = ReadUntil(fds[0], deadline, bytes);
    close(fds[0]);
    if (!done)
        kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A late, crashed or partly written result is dropped whole.
    if (!done || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || bytes.size() % sizeof(double))
        return std::nullopt;
    std::vector<double> numbers(bytes.size() / sizeof(double));
    std::memcpy(numbers.data(), bytes.data(), bytes.size());
    return numbers;
}
