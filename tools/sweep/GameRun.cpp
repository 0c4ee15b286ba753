/*
 * Plays the headless game over one damaged file and brings back how it ended, what it said on
 * standard error and its trace. playDamaged builds a throwaway program folder, puts the command
 * together from the arguments that reach the file, runs it and reads the trace before the folder
 * is deleted. runWithLimit does the process work: it forks, learns through a second pipe whether
 * the exec worked, collects standard error until it closes or time runs out, then reaps the child
 * or kills its group.
 */
#include "GameRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace fs = std::filesystem;

namespace sweep {

namespace {

// A walk through the first room: wait, step round, wait.
constexpr const char* walkScript = "wait 1200\nkey Up\nkey Left\nkey Down\nkey Right\nkey Right\nkey Down\nwait 600\n";

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open ends here too, since writing to a stream that did not open leaves it in the
    // failed state.
    if (!out) {
        throw std::runtime_error(path + ": cannot be written");
    }
}

// A missing file gives an empty string, so a run that ended before making its trace is judged as
// one without events.
std::string readIfThere(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// mkdtemp overwrites the Xs of the pattern in place, so it gets a writable copy ending in a NUL,
// and the finished name is read back from that copy.
std::string makeTemporaryFolder(const std::string& pattern) {
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    if (mkdtemp(name.data()) == nullptr) {
        throw std::runtime_error(pattern + ": cannot make a folder (" + std::strerror(errno) + ")");
    }
    return name.data();
}

// The folder the game runs in: every folder linked to the shipped one but the damaged file's,
// whose other files are linked one by one beside the damaged copy.
std::string makeRoot(const GameFolder& game, const std::string& work, const ShippedFile& file,
                     const std::string& damaged) {
    std::string root = makeTemporaryFolder(work + "/run-XXXXXX");
    for (const char* sub : {"Data", "Graphics", "Music"}) {
        const std::string target = root + "/" + sub;
        const std::string shipped = game.folder() + "/" + sub;
        // A damaged save matches none of the three folders, so all of them are linked whole.
        if (file.folder != sub) {
            fs::create_directory_symlink(shipped, target);
            continue;
        }
        fs::create_directory(target);
        for (const auto& other : game.files(sub)) {
            if (other != file.name) {
                fs::create_symlink(fs::path(shipped) / other, fs::path(target) / other);
            }
        }
        // The loop above must leave this name out: writing through a link would change the shipped
        // file itself.
        writeFile(target + "/" + file.name, damaged);
    }
    fs::create_directory(root + "/Savegames");
    writeFile(root + "/Savegames/Save1.sav", file.folder == "Savegames" ? damaged : goodSave(root + "/Music"));
    writeFile(root + "/script.txt", walkScript);
    return root;
}

// The pointers lead into the strings of `texts`, which must outlive them and stay unchanged. The
// null at the end is what execve takes as the end of a list.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (auto& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// An exit with 3 gives 3, an end by signal 11 gives -11, so a negative status cannot be mistaken
// for an exit.
int statusOf(int waited) {
    if (WIFSIGNALED(waited)) {
        return -WTERMSIG(waited);
    }
    return WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
}

}  // namespace

RunResult runWithLimit(const std::vector<std::string>& command,
                       const std::vector<std::pair<std::string, std::string>>& environment, double limitSeconds) {
    // Everything the child needs is made before the fork: other threads may hold locks.
    std::vector<std::string> arguments = command;
    std::vector<std::string> variables;
    for (char** variable = environ; *variable != nullptr; ++variable) {
        const std::string entry(*variable);
        // The "=" is part of the comparison: an added HOME replaces "HOME=/x" but leaves
        // "HOMEPAGE=y" alone.
        const bool replaced = std::any_of(environment.begin(), environment.end(), [&](const auto& added) {
            return entry.compare(0, added.first.size() + 1, added.first + "=") == 0;
        });
        if (!replaced) {
            variables.push_back(entry);
        }
    }
    for (const auto& [name, value] : environment) {
        variables.push_back(name);
        variables.back().append("=").append(value);
    }
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(variables);

    int errorPipe[2];
    int execPipe[2];  // closed by the exec; a byte on it means the exec failed
    // Without O_CLOEXEC a game started by another thread would keep the write ends open, and the
    // reads below would not meet end of file until that game ended too.
    if (pipe2(errorPipe, O_CLOEXEC) != 0 || pipe2(execPipe, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
    }
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error(std::string("cannot start the game: ") + std::strerror(errno));
    }
    if (child == 0) {
        setpgid(0, 0);  // its own group, so that the time limit ends whatever it started
        const int nothing = open("/dev/null", O_RDWR);
        // dup2 leaves close-on-exec off on the copies, so the three standard streams survive the
        // exec while the pipe's own descriptors close.
        dup2(nothing, STDIN_FILENO);
        dup2(nothing, STDOUT_FILENO);
        dup2(errorPipe[1], STDERR_FILENO);
        execve(argv[0], argv.data(), envp.data());
        const int why = errno;
        (void)!write(execPipe[1], &why, sizeof why);
        // Not exit: the handlers and unwritten stream buffers copied from the parent must not run
        // or be flushed a second time.
        _exit(127);
    }
    // Set on both sides of the fork, so the group exists whichever process runs first. Once the
    // child has done its exec this call fails, but by then the child's own call has been made.
    setpgid(child, child);
    // The parent's copies of the write ends have to go, or the reads below would never meet end of
    // file.
    close(errorPipe[1]);
    close(execPipe[1]);
    int why = 0;
    // Blocks until the exec closes the pipe (zero bytes: it worked) or the child sends its errno
    // (a whole int: it failed).
    const bool execFailed = read(execPipe[0], &why, sizeof why) == static_cast<ssize_t>(sizeof why);
    close(execPipe[0]);
    if (execFailed) {
        close(errorPipe[0]);
        waitpid(child, nullptr, 0);
        throw std::runtime_error(command[0] + ": cannot be started (" + std::strerror(why) + ")");
    }

    RunResult result;
    using Clock = std::chrono::steady_clock;
    // The limit counts from after the exec, on a clock that setting the system time does not move.
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limitSeconds));
    const auto millisecondsLeft = [&] {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        // Never negative, which poll would take as no time limit. With 2.5 seconds left poll waits
        // at most one, then the loop looks at the clock again.
        return static_cast<int>(std::clamp<long long>(left, 0, 1000));
    };
    bool reading = true;
    char buffer[65536];
    while (reading && Clock::now() < deadline) {
        pollfd watched{errorPipe[0], POLLIN, 0};
        const int ready = poll(&watched, 1, millisecondsLeft());
        if (ready < 0 && errno != EINTR) {
            break;
        }
        if (ready > 0) {
            const ssize_t got = read(errorPipe[0], buffer, sizeof buffer);
            if (got > 0) {
                result.errors.append(buffer, static_cast<std::size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                reading = false;
            }
        }
    }
    int waited = 0;
    bool ended = false;
    while (!ended) {
        // A closed standard error does not mean the process has ended, so it is asked every 5 ms.
        // The question comes before the clock check, so a child that has exited by the deadline
        // keeps its real status.
        const pid_t done = waitpid(child, &waited, WNOHANG);
        if (done == child) {
            ended = true;
        } else if (Clock::now() >= deadline) {
            break;
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    if (!ended) {
        // The negative number addresses the whole group. The wait after it cannot hang on a killed
        // child and leaves no zombie.
        kill(-child, SIGKILL);
        waitpid(child, &waited, 0);
        result.timedOut = true;
        result.status = -1;
    } else {
        result.status = statusOf(waited);
        if (reading) {
            kill(-child, SIGKILL);  // something it left behind still holds standard error
        }
    }
    close(errorPipe[0]);
    return result;
}

RunResult playDamaged(const GameFolder& game, const std::string& work, const ShippedFile& file,
                      const std::string& damaged, double timeoutSeconds) {
    const std::string root = makeRoot(game, work, file, damaged);
    const std::vector<std::string> reach = game.reach(file);
    std::vector<std::string> command{game.binary(), "--headless", "--root", root};
    command.insert(command.end(), reach.begin(), reach.end());
    command.insert(command.end(), {"--trace", root + "/trace.jsonl"});
    // The demo run gets no key script and four times the limit: 30 seconds become 120.
    const bool demo = std::find(reach.begin(), reach.end(), "--demo") != reach.end();
    if (!demo) {
        command.insert(command.end(), {"--input", root + "/script.txt"});
    }
    // The demo plays the whole game through: it may take a while (much longer under the sanitizers).
    const double limit = demo ? timeoutSeconds * 4 : timeoutSeconds;
    RunResult result;
    try {
        result =
            runWithLimit(command, {{"XDG_CONFIG_HOME", root + "/config"}, {"XDG_DATA_HOME", root + "/share"}}, limit);
    } catch (...) {
        // remove_all deletes the links in the folder, not the shipped files they lead to. Its own
        // failure is dropped so that the first exception is the one passed on.
        std::error_code ignored;
        fs::remove_all(root, ignored);
        throw;
    }
    result.trace = readIfThere(root + "/trace.jsonl");
    std::error_code ignored;
    fs::remove_all(root, ignored);
    return result;
}

}  // namespace sweep
