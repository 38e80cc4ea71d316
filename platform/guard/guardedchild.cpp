#include "guardedchild.h"

#include <QElapsedTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

#if defined(__SANITIZE_ADDRESS__)
#define GUARD_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define GUARD_SANITIZED 1
#endif
#endif
#ifdef GUARD_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Guard {

namespace {

// The private writable memory of this process in bytes, as the data limit counts it.
qint64 dataBytes()
{
    FILE *status = std::fopen("/proc/self/status", "re");
    if (!status)
        return 0;
    char line[256];
    long long kilobytes = 0;
    while (std::fgets(line, sizeof line, status)) {
        if (std::sscanf(line, "VmData: %lld kB", &kilobytes) == 1)
            break;
    }
    std::fclose(status);
    return qint64(kilobytes) * 1024;
}

[[noreturn]] void runChild(int out, const std::function<bool(QByteArray &)> &work, rlim_t dataLimit,
                           int timeoutMs)
{
    // A fault in the library ends the child at once: handlers the parent installed (crash
    // reporters that start a debugger, sanitizers) belong to the parent. A parent that stopped
    // reading makes the write fail instead.
    for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGXCPU})
        signal(fault, SIG_DFL);
    signal(SIGPIPE, SIG_IGN);
#ifdef GUARD_SANITIZED
    // A sanitizer report about the library ends the child like any other fault; the callback a
    // fuzzer registered in the parent would record the child's end as a finding of its own.
    __sanitizer_set_death_callback(nullptr);
#endif
    const rlimit memory{dataLimit, dataLimit};
    setrlimit(RLIMIT_DATA, &memory);
    // Processor time as a second stop, should the parent's clock not reach the child.
    const rlim_t seconds = rlim_t(timeoutMs / 1000 + 2);
    const rlimit cpu{seconds, seconds};
    setrlimit(RLIMIT_CPU, &cpu);
    QByteArray result;
    const bool ok = work(result);
    const char *p = result.constData();
    qint64 left = result.size();
    while (ok && left > 0) {
        const ssize_t written = write(out, p, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            _exit(3);
        p += written;
        left -= written;
    }
    // No exit handlers or destructors: they belong to the parent.
    _exit(ok ? 0 : 1);
}

} // namespace

ChildOutcome RunInChild(const std::function<bool(QByteArray &result)> &work, const ChildLimits &limits,
                        QByteArray *result)
{
    result->clear();
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        return ChildOutcome::NotStarted;
    const rlim_t dataLimit = rlim_t(dataBytes() + limits.extraMemoryBytes);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return ChildOutcome::NotStarted;
    }
    if (pid == 0) {
        close(fds[0]);
        runChild(fds[1], work, dataLimit, limits.timeoutMs);
    }
    close(fds[1]);

    QElapsedTimer clock;
    clock.start();
    bool outOfTime = false;
    bool tooLarge = false;
    char buffer[65536];
    for (;;) {
        const qint64 left = limits.timeoutMs - clock.elapsed();
        if (left <= 0) {
            outOfTime = true;
            break;
        }
        pollfd in{fds[0], POLLIN, 0};
        const int ready = poll(&in, 1, int(left));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        if (result->size() + n > limits.maxResultBytes) {
            tooLarge = true;
            break;
        }
        result->append(buffer, int(n));
    }
    close(fds[0]);
    if (outOfTime || tooLarge)
        kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (outOfTime) {
        result->clear();
        return ChildOutcome::OutOfTime;
    }
    if (tooLarge || !WIFEXITED(status)) {
        result->clear();
        return ChildOutcome::Crashed;
    }
    if (WEXITSTATUS(status) != 0) {
        result->clear();
        return ChildOutcome::Refused;
    }
    return ChildOutcome::Done;
}

} // namespace Guard
