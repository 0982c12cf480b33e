// SPDX-License-Identifier: MIT
// The POSIX layer's calls themselves (src/posix/system.cpp): a signal that
// interrupts a read is no failure, as system.hpp promises, so the reader
// above it never sees EINTR.
#include "../src/system.hpp"

#include <atomic>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/time.h>
#include <thread>
#include <unistd.h>

namespace {

std::atomic<bool> alarmed{false};

void note_alarm(int)
{
    alarmed = true;
}

// A read waiting on an empty pipe is interrupted by SIGALRM, whose handler
// asks for no restart; the byte written after the signal still arrives.
TEST(System, ReadGoesOnAfterASignal)
{
    struct sigaction action = {};
    action.sa_handler = note_alarm;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART: the kernel ends the read with EINTR
    struct sigaction before = {};
    ASSERT_EQ(sigaction(SIGALRM, &action, &before), 0);
    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);

    // The writer, started with SIGALRM blocked, leaves the signal to the
    // reading thread.
    sigset_t alarm_only, old_mask;
    sigemptyset(&alarm_only);
    sigaddset(&alarm_only, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &alarm_only, &old_mask);
    std::thread writer([&] {
        // Once the signal has come, however slow the machine.
        for (int waited = 0; !alarmed && waited < 10000; ++waited)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const char x = 'x';
        EXPECT_EQ(write(pipe_ends[1], &x, 1), 1);
    });
    pthread_sigmask(SIG_SETMASK, &old_mask, nullptr);

    itimerval once = {};
    once.it_value.tv_usec = 100000;
    ASSERT_EQ(setitimer(ITIMER_REAL, &once, nullptr), 0);
    char got = 0;
    const long long n = tarvix::sys::read(pipe_ends[0], &got, 1);
    writer.join();
    EXPECT_TRUE(alarmed) << "the signal did not come while the read waited";
    EXPECT_EQ(n, 1);
    EXPECT_EQ(got, 'x');
    close(pipe_ends[0]);
    close(pipe_ends[1]);
    sigaction(SIGALRM, &before, nullptr);
}

} // namespace
