// SPDX-License-Identifier: MIT
// Stops on Windows: the console's Ctrl-C, Ctrl-Break and close events end
// the run in order, as SIGINT, SIGTERM and SIGHUP do elsewhere. Windows
// runs the handler on a thread of its own and ends the process when the
// handler returns, so the handler cancels the main thread's waiting read
// and waits for the run to write its lines and end.
#include "../system.hpp"

#include <atomic>

#include <windows.h>

namespace tarvix::sys {

namespace {

// The console event that stopped the run, plus one; 0 for none.
std::atomic<int> stop_event{0};
HANDLE main_thread = nullptr;
using cancel_call = BOOL(WINAPI*)(HANDLE);
cancel_call cancel_synchronous_io = nullptr;

// How long the handler gives the run to write its lines before Windows
// ends it (it waits no longer than 5 s for a closed console).
constexpr DWORD most_wait_ms = 4000;

BOOL WINAPI on_console_event(DWORD event)
{
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        break;
    default:
        return FALSE;
    }
    int none = 0;
    // A second stop takes the default: the process ends at once.
    if (!stop_event.compare_exchange_strong(none, static_cast<int>(event) + 1))
        return FALSE;
    if (main_thread && cancel_synchronous_io)
        cancel_synchronous_io(main_thread);
    // The run ends the process itself once its lines are out; if it does
    // not in time, the default ends it.
    Sleep(most_wait_ms);
    return FALSE;
}

} // namespace

// GetTickCount64 is newer than Windows 5.2: the 32-bit count, and its
// turns past 2^32 milliseconds (49.7 days) counted here, on the one thread
// that asks.
long long clock_ms()
{
    static DWORD last = 0;
    static long long turns = 0;
    const DWORD now = GetTickCount();
    if (now < last)
        ++turns;
    last = now;
    return (turns << 32) + now;
}

void catch_stops(int)
{
    // Newer than Windows 5.2, where a waiting read is not cancelled: the
    // lines found before it have been sent already.
    if (const HMODULE kernel = GetModuleHandleW(L"kernel32.dll"))
        cancel_synchronous_io = reinterpret_cast<cancel_call>(
            reinterpret_cast<void (*)()>(GetProcAddress(kernel, "CancelSynchronousIo")));
    DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &main_thread, 0,
                    FALSE, DUPLICATE_SAME_ACCESS);
    SetConsoleCtrlHandler(on_console_event, TRUE);
}

int stopped()
{
    return stop_event.load();
}

int end_stopped(int)
{
    // What a console's Ctrl-C leaves as a process's status (as an int, as
    // main returns it).
    constexpr unsigned control_c_exit = 0xC000013AU;
    return static_cast<int>(control_c_exit);
}

} // namespace tarvix::sys
