// SPDX-License-Identifier: MIT
// Everything that differs between the systems tarvix runs on, behind one
// set of names: the standard descriptors, reading and writing, opening the
// input, the command line and the newline. posix/system.cpp and the files
// of windows/ each implement them for one kind of system, chosen by the
// build; nothing else in the tool asks which system it runs on.
#pragma once

#include <cstddef>

namespace tarvix::sys {

constexpr int standard_input = 0;
constexpr int standard_output = 1;
constexpr int standard_error = 2;

// One read from `fd`, as read(2) makes it: the count, 0 at the end, or -1
// with errno set. A signal that interrupts it is no failure: the read is
// made again, so EINTR never comes back. After a stop (catch_stops), a read
// that waits returns 0, as at the end.
long long read(int fd, char* into, std::size_t want);

// Lets a stop end the run in order, rather than at once. The stops are
// SIGINT, SIGTERM and SIGHUP (those not ignored when the run began), and
// on Windows the console's Ctrl-C, Ctrl-Break and close.
// After a stop:
// - stopped() says which stop came;
// - reads of `input` (-1 for none) return 0, as at the end, even one that
//   is waiting;
// - the run writes the whole lines found so far, then calls end_stopped(),
//   which ends it as that stop ends a process.
// A second stop ends the run at once.
void catch_stops(int input);

// The stop that came, or 0.
int stopped();

// Ends the process as the stop `stop` ends one, so that a shell sees the
// status it expects (128 + the signal's number). Returns the status to
// exit with where that status alone says it (Windows' STATUS_CONTROL_C_EXIT),
// or where the signal did not end the process.
int end_stopped(int stop);

// One write to `fd`, as write(2) makes it: the count, or -1 with errno set.
// A signal that interrupts it is no failure, as for read().
long long write(int fd, const char* from, std::size_t count);

// A clock that only moves forward, in milliseconds from some point.
long long clock_ms();

// The most bytes that one write into a pipe puts there whole, never mixed
// with another writer's: POSIX's PIPE_BUF (4096 on Linux). Windows promises
// no such figure, and takes the same.
extern const std::size_t pipe_buf;

// Sends out what a console holds back of the writes to `fd` so far: the
// start of a character that nothing written since has completed. The
// writes so far are then the whole text. Nothing to do for other outputs.
void flush_console(int fd);

// Whether `fd` is a terminal (on Windows, a console): a person reads it.
bool is_terminal(int fd);

// The system's newline.
extern const char newline[];
extern const std::size_t newline_size;

// Whether a backslash separates the folders of a path (Windows): a name on a
// terminal then shows it as it is. Elsewhere it is a name's own byte, and is
// escaped there like the rest, so that \x is always an escape.
extern const bool backslash_separates_folders;

// Sets the standard descriptors to pass every byte as it is: on Windows they
// start in text mode, where a read ends at byte 0x1A and CR LF becomes LF.
void use_binary_mode();

// Replaces `argc` and `argv` with the command line's arguments in UTF-8:
// Windows keeps its command line in UTF-16, and hands a narrow main() only
// what its ANSI code page can say. Elsewhere they stay as they are. False
// when memory ran out.
bool use_utf8_arguments(int& argc, char**& argv);

// Opens the file `name` (as use_utf8_arguments gives it) for reading every
// byte as it is: its descriptor, or -1 (errno says why).
int open_input(const char* name);

void close_input(int fd);

// Whether `fd` is open on a regular file, whose reads cannot show how they
// are made.
bool is_regular_file(int fd);

} // namespace tarvix::sys
