// SPDX-License-Identifier: MIT
// Runs the built tool as a user would and collects everything it did.
#pragma once

#include <string>
#include <vector>

namespace tarvix_test {

// Where the child's standard input comes from.
enum class Input {
    Data,   // a pipe, fed with `data` in writes of the sizes in `chunks`
    Path,   // the file at `path`, opened read-only (and with `input_flags`)
    Closed, // descriptor 0 closed
    // A non-blocking pipe that holds `data` (no more than the pipe can hold) and stays open:
    // once the data has been read, the next read fails.
    Stalled,
    // A pseudo-terminal in its usual, line-by-line mode, without echo, that
    // `data` is typed into (a Ctrl-D is "\x04"); it stays open until the
    // child has ended, so that only what was typed ends the input.
    Typed,
};

// Where the child's standard output goes.
enum class Output {
    Capture, // a pipe, read into Result::out
    Path,    // the file at `path`, opened write-only
    Closed,  // descriptor 1 closed
    // A pseudo-terminal of 80 columns and 24 rows in raw mode, read into
    // Result::out: a console, where the tool runs under wine.
    Terminal,
};

// A stop in the input: once `after` bytes of the data are written, no more
// for `seconds`, or, with `until_output`, until the output grows, if sooner.
struct Pause {
    size_t after;
    double seconds;
    bool until_output = false;
};

struct Launch {
    std::vector<std::string> args{}; // after the program's name
    Input input = Input::Data;
    std::string data{};
    std::vector<size_t> chunks{}; // write sizes, cycled; empty means all at once
    std::vector<Pause> pauses{};  // in the order of their `after`, for Input::Data
    std::string input_path{};
    int input_flags = 0; // added to O_RDONLY for Input::Path
    Output output = Output::Capture;
    std::string output_path{};
    bool errors_to_terminal = false; // with Output::Terminal: standard error goes there too
    std::string cwd{};               // empty: the test's own
    std::vector<std::string> env{};  // NAME=VALUE, added to the test's own
    bool ignore_sigpipe = false;     // start the child with SIGPIPE ignored
    // Sent to the child once it has read from the file `stop_when_read`
    // (where given; Linux's /proc says) and its output holds
    // `stop_after_output` bytes.
    int stop_signal = 0;
    std::string stop_when_read{};
    size_t stop_after_output = 0;
    double timeout_seconds = 20; // a hang is killed and reported, not waited out
};

struct Result {
    std::string out;
    std::vector<std::string> out_at_pauses; // what `out` held as each pause ended
    std::string err;
    int status = -1; // exit status, or -1 when killed by a signal
    int signal = 0;  // the signal that ended it, if any
    bool timed_out = false;
};

// Runs `program` with the given set-up and waits for it to end or time out.
// A name without a slash is looked for on the PATH, as a shell would.
Result run(const std::string& program, const Launch& how);

// Runs the tool under test, and reads what it wrote with the target's
// newline as the tests expect it, LF (see from_target_newlines).
Result run_tarvix(const Launch& how);

// Whether the program `name` is on the PATH.
bool on_path(const std::string& name);

// The tool under test: the one named by the environment variable TARVIX_BIN,
// or else the one built beside these tests.
std::string tarvix_path();

// The words that start the tool: the launcher named by TARVIX_LAUNCHER (a
// prefix command such as wine, split at spaces), then the tool itself.
std::vector<std::string> tarvix_command();

// The arguments for sh to run `script` with `params` as $1, $2 and so
// on; the script shifts them away and starts the tool as "$@".
std::vector<std::string> shell_running_tarvix(const std::string& script,
                                              const std::vector<std::string>& params = {});

// Whether the tool under test is a Windows program (run under wine).
bool target_is_windows();

// The text of a file of the source, such as "README.md".
std::string read_doc(const std::string& name);

// What the tool wrote, with each of its newlines as LF: on Windows each must
// be CR LF, and a lone CR stays; a bare LF leaves the whole text untouched,
// so it cannot pass for the report expected.
std::string from_target_newlines(const std::string& text);

// The report's fixed words, spelt here once for every test: the header line
// of a named file and the line for a file that cannot be opened (`name` as
// the output shows it), and the start of a message on standard error about
// `what` (a name, "standard input" or "write error"), or of one that names
// nothing. (A text's line is its tab, the text and a newline, as every
// expected report shows it.)
inline std::string header_line(const std::string& name)
{
    return name + ":\n";
}
inline std::string cant_open_line(const std::string& name)
{
    return "can't open " + name + " (26)\n";
}
inline std::string message_start(const std::string& what)
{
    return "tarvix: " + what + ": ";
}
inline std::string message_start()
{
    return "tarvix: ";
}

// Whether `err` is the one line `prefix` + the C library's words for
// `errnum` (strerror's); for a tool on another C library (Windows' C
// run-time, musl), which words its reasons its own way, `prefix` and any
// reason. expect_complaint() expects it.
bool is_complaint(const std::string& err, const std::string& prefix, int errnum);
void expect_complaint(const std::string& err, const std::string& prefix, int errnum);

// Why a test that closes a standard descriptor of the tool or limits its
// memory cannot run, or null: a library preloaded into every program
// (LD_PRELOAD, as reprotest sets for libfaketime) takes a descriptor that
// lands where the test closed one, and memory of its own.
const char* preload_in_the_way();

// Why a test that runs the tool on a pseudo-terminal (Input::Typed,
// Output::Terminal) cannot, or null.
const char* no_pseudo_terminal();

// The environment that makes the tool's reads fail with EIO once `limit`
// bytes have arrived.
std::vector<std::string> failing_reads_after(size_t limit);

// A fresh folder, removed with everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    // Writes `bytes` to a file of that name in the folder; returns its path.
    std::string write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

} // namespace tarvix_test
