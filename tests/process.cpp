// SPDX-License-Identifier: MIT
// Running the tool, or any program, as a user would, and collecting what it
// did (process.hpp).
#include "process.hpp"

#include "elf.hpp"

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <ftw.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sstream>
#include <stdexcept>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace tarvix_test {

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + std::strerror(errno));
}

// In the child: opens `path` with `flags` as descriptor `target`, or ends
// the child as a shell ends a command it cannot start.
void redirect(const char* path, int flags, int target)
{
    const int fd = open(path, flags);
    if (fd < 0)
        _exit(126);
    dup2(fd, target);
    close(fd);
}

// In the child, between fork and exec: only async-signal-safe calls.
[[noreturn]] void exec_child(const std::string& program, const Launch& how, char* const argv[],
                             char* const envp[], int in_read, int out_write, int err_write,
                             const char* terminal, const char* keyboard)
{
    setpgid(0, 0); // so that a timeout can kill a whole shell pipeline
    signal(SIGPIPE, how.ignore_sigpipe ? SIG_IGN : SIG_DFL);
    for (const int stop : {SIGINT, SIGTERM, SIGHUP})
        signal(stop, SIG_DFL);
    if (!how.cwd.empty() && chdir(how.cwd.c_str()) != 0)
        _exit(126);

    switch (how.input) {
    case Input::Data:
    case Input::Stalled:
        dup2(in_read, 0);
        break;
    case Input::Path:
        redirect(how.input_path.c_str(), O_RDONLY | how.input_flags, 0);
        break;
    case Input::Closed:
        close(0);
        break;
    case Input::Typed:
        redirect(keyboard, O_RDONLY | O_NOCTTY, 0);
        break;
    }
    switch (how.output) {
    case Output::Capture:
        dup2(out_write, 1);
        break;
    case Output::Path:
        redirect(how.output_path.c_str(), O_WRONLY, 1);
        break;
    case Output::Closed:
        close(1);
        break;
    case Output::Terminal:
        redirect(terminal, O_WRONLY | O_NOCTTY, 1);
        break;
    }
    if (how.output == Output::Terminal && how.errors_to_terminal)
        dup2(1, 2);
    else
        dup2(err_write, 2);
    for (int fd : {in_read, out_write, err_write})
        if (fd > 2)
            close(fd);
    // A launcher such as wine is found on the PATH, as a shell would.
    execvpe(program.c_str(), argv, envp);
    _exit(127);
}

// The pipes below must not land on descriptors 0 to 2, which the child
// rearranges; they would if the test itself were started with one closed.
void ensure_standard_descriptors()
{
    for (int fd = 0; fd <= 2; ++fd)
        if (fcntl(fd, F_GETFD) < 0)
            open("/dev/null", O_RDWR);
}

void set_nonblocking(int fd)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// A pseudo-terminal's controlling side; `name` gets the path of its other
// side, `slave` a descriptor of it, to be kept open until the child has its
// own (a terminal whose last user closes it is hung up), and `mode` its
// settings, to change.
int open_pty(std::string& name, int& slave, termios& mode)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0)
        fail("posix_openpt");
    name = ptsname(master);
    slave = open(name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave < 0 || tcgetattr(slave, &mode) != 0)
        fail("opening " + name);
    return master;
}

// A pseudo-terminal as Output::Terminal says: raw, so that it passes every
// byte as the tool wrote it, of 80 columns and 24 rows.
int open_terminal(std::string& name, int& slave)
{
    termios mode{};
    const int master = open_pty(name, slave, mode);
    cfmakeraw(&mode);
    const winsize size{24, 80, 0, 0};
    if (tcsetattr(slave, TCSANOW, &mode) != 0 || ioctl(slave, TIOCSWINSZ, &size) != 0)
        fail("setting up " + name);
    return master;
}

// A pseudo-terminal as Input::Typed says: line by line, without echo.
int open_keyboard(std::string& name, int& slave)
{
    termios mode{};
    const int master = open_pty(name, slave, mode);
    mode.c_lflag |= ICANON;
    mode.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    if (tcsetattr(slave, TCSANOW, &mode) != 0)
        fail("setting up " + name);
    return master;
}

// The test's own environment, but where `set` (NAME=VALUE) sets the same
// name.
std::vector<std::string> environment(const std::vector<std::string>& set)
{
    std::vector<std::string> variables = set;
    for (char** e = environ; *e; ++e) {
        const std::string name(*e, std::strcspn(*e, "="));
        bool overridden = false;
        for (const std::string& v : set)
            overridden |= v.compare(0, name.size() + 1, name + "=") == 0;
        if (!overridden)
            variables.emplace_back(*e);
    }
    return variables;
}

} // namespace

// The array of C strings that execve takes, for `words`, which must
// outlive it.
std::vector<char*> c_strings(std::vector<std::string>& words)
{
    std::vector<char*> strings;
    for (auto& w : words)
        strings.push_back(w.data());
    strings.push_back(nullptr);
    return strings;
}

// The parent's ends of the child's standard descriptors; -1 once closed.
struct ends {
    int in, out, err;
};

// Reads what `from` holds into `into`, and closes it at its end (or on a
// failure); `from` is then -1.
void drain(int& from, std::string& into)
{
    char buf[16384];
    for (;;) {
        const ssize_t n = read(from, buf, sizeof buf);
        if (n > 0) {
            into.append(buf, static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            return;
        close(from);
        from = -1;
        return;
    }
}

// Where the feeding of the child's input stands: how much of the data is
// written, which chunk size is next, and the pause under way, if any.
struct feeding {
    const Launch& how;
    size_t written = 0, chunk = 0;
    size_t pause = 0; // the next pause, or the one under way
    bool pausing = false;
    Clock::time_point pause_end{};
    size_t out_before_pause = 0;

    // Starts the pause that is due, or ends the one under way once its time
    // is up or, where it waits for output, the output has grown.
    void pause_or_resume(Result& result)
    {
        if (!pausing && pause < how.pauses.size() && written == how.pauses[pause].after) {
            pausing = true;
            pause_end =
                Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                   std::chrono::duration<double>(how.pauses[pause].seconds));
            out_before_pause = result.out.size();
        }
        if (pausing && (Clock::now() >= pause_end ||
                        (how.pauses[pause].until_output && result.out.size() > out_before_pause))) {
            result.out_at_pauses.push_back(result.out);
            pausing = false;
            ++pause;
        }
    }

    bool all_written() const { return !pausing && written == how.data.size(); }

    // How long to wait for the descriptors, at most `left`: no longer than
    // the pause under way.
    std::chrono::milliseconds wait(std::chrono::milliseconds left) const
    {
        if (!pausing)
            return left;
        return std::min(left, std::chrono::duration_cast<std::chrono::milliseconds>(
                                  pause_end - Clock::now() + std::chrono::milliseconds(1)));
    }

    // Writes the next chunk, up to the next pause; false when the child's
    // input is gone.
    bool write_next(int in)
    {
        size_t want = how.data.size() - written;
        if (!how.chunks.empty())
            want = std::min(want, how.chunks[chunk++ % how.chunks.size()]);
        if (pause < how.pauses.size())
            want = std::min(want, how.pauses[pause].after - written);
        const ssize_t n = write(in, how.data.data() + written, want);
        if (n > 0)
            written += static_cast<size_t>(n);
        return n >= 0 || errno == EAGAIN || errno == EINTR;
    }
};

// Feeds the child's standard input as `how` says (in its chunks, with its
// pauses) and collects its output and errors, until all three are closed or
// the deadline passes (result.timed_out).
// Whether the process `pid` has the file `path` open and has read from it:
// its offset there is past the start.
bool has_read(pid_t pid, const std::string& path)
{
    const std::string folder = "/proc/" + std::to_string(pid);
    DIR* fds = opendir((folder + "/fd").c_str());
    if (!fds)
        return false;
    bool found = false;
    while (const dirent* entry = readdir(fds)) {
        char target[PATH_MAX];
        const ssize_t n =
            readlink((folder + "/fd/" + entry->d_name).c_str(), target, sizeof target);
        if (n <= 0 || std::string(target, static_cast<size_t>(n)) != path)
            continue;
        std::ifstream info(folder + "/fdinfo/" + entry->d_name);
        for (std::string word; info >> word;) {
            long long offset = 0;
            if (word == "pos:" && info >> offset && offset > 0)
                found = true;
        }
    }
    closedir(fds);
    return found;
}

void converse(const Launch& how, pid_t pid, ends& fd, Clock::time_point deadline, Result& result)
{
    // The stop, if one is asked for, and whether it is sent.
    bool stop_sent = how.stop_signal == 0;
    auto stop_due = [&] {
        return result.out.size() >= how.stop_after_output &&
               (how.stop_when_read.empty() || has_read(pid, how.stop_when_read));
    };
    feeding feed{how};
    auto close_input = [&] {
        close(fd.in);
        fd.in = -1;
    };
    while (fd.in >= 0 || fd.out >= 0 || fd.err >= 0) {
        if (fd.in >= 0)
            feed.pause_or_resume(result);
        if (fd.in >= 0 && feed.all_written())
            close_input();
        if (fd.in >= 0 && stop_sent && how.stop_signal && fd.out < 0 && fd.err < 0) {
            close_input(); // stopped, and gone: no pause is waited out
            continue;
        }
        if (!stop_sent && stop_due()) {
            kill(pid, how.stop_signal);
            stop_sent = true;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) {
            result.timed_out = true;
            return;
        }
        pollfd fds[3] = {
            {fd.in, static_cast<short>(feed.pausing ? 0 : POLLOUT), 0},
            {fd.out, POLLIN, 0},
            {fd.err, POLLIN, 0},
        };
        if (!stop_sent) // look again soon
            left = std::min(left, std::chrono::milliseconds(5));
        if (poll(fds, 3, static_cast<int>(std::max<long long>(feed.wait(left).count(), 0))) < 0 &&
            errno != EINTR)
            fail("poll");
        if (fd.in >= 0 && !feed.pausing && fds[0].revents && !feed.write_next(fd.in))
            close_input();
        if (fd.out >= 0 && fds[1].revents)
            drain(fd.out, result.out);
        if (fd.err >= 0 && fds[2].revents)
            drain(fd.err, result.err);
    }
}

// Waits for the child `pid` to end, with what is left of the time; at the
// deadline kills it and whatever it started. Sets the status or signal.
void wait_for_child(pid_t pid, Clock::time_point deadline, Result& result)
{
    int wstatus = 0;
    while (!result.timed_out) {
        const pid_t done = waitpid(pid, &wstatus, WNOHANG);
        if (done == pid)
            break;
        if (done < 0 && errno != EINTR)
            fail("waitpid");
        if (Clock::now() >= deadline)
            result.timed_out = true;
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (result.timed_out) {
        kill(-pid, SIGKILL); // the child and whatever it started
        kill(pid, SIGKILL);
        waitpid(pid, &wstatus, 0);
    }
    if (WIFEXITED(wstatus))
        result.status = WEXITSTATUS(wstatus);
    else if (WIFSIGNALED(wstatus))
        result.signal = WTERMSIG(wstatus);
}

Result run(const std::string& program, const Launch& how)
{
    // A child that quits early must not take the test process down with it
    // when we write to its standard input.
    signal(SIGPIPE, SIG_IGN);
    ensure_standard_descriptors();

    int in_pipe[2], out_pipe[2], err_pipe[2];
    if (pipe2(in_pipe, O_CLOEXEC) || pipe2(out_pipe, O_CLOEXEC) || pipe2(err_pipe, O_CLOEXEC))
        fail("pipe");

    std::vector<std::string> words{program};
    words.insert(words.end(), how.args.begin(), how.args.end());
    const std::vector<char*> argv = c_strings(words);
    std::vector<std::string> variables = environment(how.env);
    const std::vector<char*> envp = c_strings(variables);

    // A stalled pipe gets its data before the child starts, so that the
    // child finds all of it there and then nothing more.
    int stalled_writer = -1;
    if (how.input == Input::Stalled) {
        if (write(in_pipe[1], how.data.data(), how.data.size()) !=
            static_cast<ssize_t>(how.data.size()))
            fail("filling the stalled pipe");
        set_nonblocking(in_pipe[0]);
        stalled_writer = in_pipe[1];
    }

    std::string terminal_name, keyboard_name;
    int terminal_slave = -1, keyboard_slave = -1;
    const int terminal =
        how.output == Output::Terminal ? open_terminal(terminal_name, terminal_slave) : -1;
    const int keyboard =
        how.input == Input::Typed ? open_keyboard(keyboard_name, keyboard_slave) : -1;

    const pid_t pid = fork();
    if (pid < 0)
        fail("fork");
    if (pid == 0)
        exec_child(program, how, argv.data(), envp.data(), in_pipe[0], out_pipe[1], err_pipe[1],
                   terminal_name.c_str(), keyboard_name.c_str());

    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    if (terminal >= 0) {
        // What the tool writes comes from the terminal, not the pipe; once
        // the last writer has closed it, reading fails with EIO: its end.
        close(out_pipe[0]);
        close(terminal_slave);
        out_pipe[0] = terminal;
    }
    ends fd{in_pipe[1], out_pipe[0], err_pipe[0]};
    if (keyboard >= 0) {
        // Typed through a descriptor of its own, which is closed once all
        // is typed; the keyboard itself stays open until the child ends.
        close(keyboard_slave);
        close(fd.in);
        fd.in = dup(keyboard);
    }
    if ((how.input != Input::Data && how.input != Input::Typed) || how.data.empty()) {
        if (fd.in != stalled_writer)
            close(fd.in);
        fd.in = -1;
    }
    for (int each : {fd.in, fd.out, fd.err})
        if (each >= 0)
            set_nonblocking(each);

    Result result;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(how.timeout_seconds));
    converse(how, pid, fd, deadline, result);
    // The output is closed; the child has what is left of the time to exit.
    wait_for_child(pid, deadline, result);
    for (int each : {fd.in, fd.out, fd.err, stalled_writer, keyboard})
        if (each >= 0)
            close(each);
    return result;
}

std::string read_doc(const std::string& name)
{
    std::ifstream in(std::string(TARVIX_SOURCE_DIR) + "/" + name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool on_path(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');)
        if (access(((folder.empty() ? "." : folder) + "/" + name).c_str(), X_OK) == 0)
            return true;
    return false;
}

std::string tarvix_path()
{
    const char* chosen = std::getenv("TARVIX_BIN");
    return chosen && *chosen ? chosen : TARVIX_PATH;
}

std::vector<std::string> tarvix_command()
{
    std::vector<std::string> words;
    std::istringstream launcher(std::getenv("TARVIX_LAUNCHER") ? std::getenv("TARVIX_LAUNCHER")
                                                               : "");
    for (std::string word; launcher >> word;)
        words.push_back(word);
    words.push_back(tarvix_path());
    return words;
}

std::vector<std::string> shell_running_tarvix(const std::string& script,
                                              const std::vector<std::string>& params)
{
    std::vector<std::string> words{"-c", script, "sh"};
    words.insert(words.end(), params.begin(), params.end());
    const std::vector<std::string> command = tarvix_command();
    words.insert(words.end(), command.begin(), command.end());
    return words;
}

bool target_is_windows()
{
    // The tool under test is the same for the whole run: read it once.
    static const bool windows = [] {
        std::ifstream file(tarvix_path(), std::ios::binary);
        char magic[2] = {};
        return file.read(magic, 2) && magic[0] == 'M' && magic[1] == 'Z';
    }();
    return windows;
}

std::string from_target_newlines(const std::string& text)
{
    if (!target_is_windows())
        return text;
    // Every LF must follow a CR, which goes; a bare LF leaves the text as it
    // is, so that it cannot match the report expected.
    std::string lines;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return text;
        lines += text[i];
    }
    return lines;
}

Result run_tarvix(const Launch& how)
{
    std::vector<std::string> command = tarvix_command();
    Launch with_args = how;
    with_args.args.insert(with_args.args.begin(), command.begin() + 1, command.end());
    Result r = run(command.front(), with_args);
    r.out = from_target_newlines(r.out);
    r.err = from_target_newlines(r.err);
    return r;
}

bool is_complaint(const std::string& err, const std::string& prefix, int errnum)
{
    if (!target_is_windows() && uses_our_c_library(tarvix_path()))
        return err == prefix + std::strerror(errnum) + "\n";
    // Another C library words its reasons its own way: one line that names
    // what failed and gives some reason.
    return err.rfind(prefix, 0) == 0 && err.size() > prefix.size() + 1 &&
           err.find('\n') == err.size() - 1;
}

void expect_complaint(const std::string& err, const std::string& prefix, int errnum)
{
    EXPECT_TRUE(is_complaint(err, prefix, errnum))
        << "got: " << err << "want: " << prefix << std::strerror(errnum)
        << (uses_our_c_library(tarvix_path()) ? "" : ", or another C library's words for it");
}

const char* preload_in_the_way()
{
    const char* preload = std::getenv("LD_PRELOAD");
    if (!preload || !*preload)
        return nullptr;
    return "LD_PRELOAD is set: the library preloaded into the tool (libfaketime, say) then "
           "owns descriptors and memory that the test means to take from it";
}

const char* no_pseudo_terminal()
{
    // Asked once: a build chroot without devpts has none for any test.
    static const std::string why = [] {
        const int master = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master >= 0) {
            close(master);
            return std::string();
        }
        return "no pseudo-terminal can be opened here (posix_openpt: " +
               std::string(std::strerror(errno)) +
               "), as in a build chroot without devpts mounted on /dev/pts";
    }();
    return why.empty() ? nullptr : why.c_str();
}

std::vector<std::string> failing_reads_after(size_t limit)
{
    // A sanitized tool must not insist on its runtime coming first.
    return {"LD_PRELOAD=" FAILING_READ_PATH, "TARVIX_TEST_READ_LIMIT=" + std::to_string(limit),
            "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"};
}

TempDir::TempDir()
{
    const char* base = std::getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/tarvix-test-XXXXXX";
    if (!mkdtemp(templ.data()))
        fail("mkdtemp");
    path_ = templ;
}

TempDir::~TempDir()
{
    nftw(
        path_.c_str(), [](const char* p, const struct stat*, int, FTW*) { return remove(p); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const
{
    const std::string file = path_ + "/" + name;
    const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        fail("open " + file);
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno != EINTR)
            fail("write " + file);
        if (n > 0)
            done += static_cast<size_t>(n);
    }
    close(fd);
    return file;
}

} // namespace tarvix_test
