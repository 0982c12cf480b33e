// SPDX-License-Identifier: MIT
// system.hpp on POSIX systems: the descriptors as they are.
#include "../system.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tarvix::sys {

namespace {

// Counts above SSIZE_MAX are implementation-defined: stay at it.
constexpr std::size_t most_per_call = SSIZE_MAX;

// The signals that stop a run, and the one that came, set by the handler.
constexpr int stop_signals[] = {SIGINT, SIGTERM, SIGHUP};
volatile std::sig_atomic_t stop_signal = 0;

// The input, whose reads a stop ends.
volatile std::sig_atomic_t stopped_input = -1;

extern "C" void on_stop(int signal)
{
    if (stop_signal != 0) {
        // A second stop while the first is being handled: at once.
        ::signal(signal, SIG_DFL);
        ::raise(signal);
        return;
    }
    stop_signal = signal;
    // The input becomes an empty one, so that a read ends at once: one
    // that waits is interrupted, and one about to start, past the check of
    // stop_signal, finds nothing. Each call is safe in a handler.
    const int saved = errno;
    const int empty = ::open("/dev/null", O_RDONLY);
    if (empty >= 0) {
        if (stopped_input >= 0)
            ::dup2(empty, stopped_input);
        ::close(empty);
    }
    errno = saved;
}

// Makes `call` again for as long as a signal interrupts it, which is no
// failure: what it returns then, -1 with errno set on one.
template <typename Call> long long again_if_interrupted(Call call)
{
    for (;;) {
        const long long n = call();
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

} // namespace

long long read(int fd, char* into, std::size_t want)
{
    for (;;) {
        if (stop_signal != 0)
            return 0;
        const long long n = ::read(fd, into, std::min(want, most_per_call));
        if (n >= 0 || errno != EINTR)
            return n;
    }
}

void catch_stops(int input)
{
    stopped_input = input;
    struct sigaction stop = {};
    stop.sa_handler = on_stop;
    // No SA_RESTART: a read that waits for input returns with EINTR.
    stop.sa_flags = 0;
    sigemptyset(&stop.sa_mask);
    for (const int signal : stop_signals) {
        struct sigaction before = {};
        // One ignored when the run began (a background job's SIGINT) stays
        // ignored.
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler != SIG_IGN)
            ::sigaction(signal, &stop, nullptr);
    }
}

int stopped()
{
    return stop_signal;
}

int end_stopped(int stop)
{
    ::signal(stop, SIG_DFL);
    sigset_t just_it;
    sigemptyset(&just_it);
    sigaddset(&just_it, stop);
    ::sigprocmask(SIG_UNBLOCK, &just_it, nullptr);
    ::raise(stop);
    return 128 + stop;
}

long long write(int fd, const char* from, std::size_t count)
{
    return again_if_interrupted([&] { return ::write(fd, from, std::min(count, most_per_call)); });
}

long long clock_ms()
{
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

const std::size_t pipe_buf = PIPE_BUF;

void flush_console(int) {}

bool is_terminal(int fd)
{
    return ::isatty(fd) == 1;
}

const char newline[] = "\n";
const std::size_t newline_size = 1;

const bool backslash_separates_folders = false;

void use_binary_mode() {}

bool use_utf8_arguments(int&, char**&)
{
    return true;
}

int open_input(const char* name)
{
    return ::open(name, O_RDONLY);
}

void close_input(int fd)
{
    ::close(fd);
}

bool is_regular_file(int fd)
{
    struct stat st;
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace tarvix::sys
