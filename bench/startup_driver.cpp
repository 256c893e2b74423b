// Start-up time and peak memory of the window against a bare Qt window with
// one label. Both programs are launched in turn, the order swapped every round,
// so that a busy machine slows both alike; the figures are medians. Where
// valgrind is installed, one more launch of each under callgrind counts the
// instructions it runs.
//
//   bench_startup [runs] [window program] [bare program]
//
// Prints one table row per measure: measure, value, target, PASS or FAIL (or
// "-" for a figure given for reference), separated by tabs. Both programs run
// on the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

extern char **environ;

namespace {

constexpr double StartupTarget = 1.3; // times the bare window
constexpr double MemoryTarget = 1.3;
constexpr int MemoryRuns = 5;

struct Launch {
    double milliseconds = 0;
    std::string output;
};

// What a program wrote to its error output; shown only when it fails, as the
// platform's notes on every start would drown the table.
std::string readAll(int fd)
{
    std::string text;
    char buffer[256];
    lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, size_t(n));
    return text;
}

// Runs a command to its end, its program looked up on PATH unless given with
// a folder; its standard output is kept.
Launch launch(const std::vector<std::string> &command)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    char errorsPath[] = "/tmp/bench_startup_XXXXXX";
    const int errorsFd = mkstemp(errorsPath);
    if (errorsFd < 0)
        throw std::runtime_error("cannot make a temporary file");
    unlink(errorsPath);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errorsFd, STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);

    std::vector<char *> argv;
    for (const std::string &word : command)
        argv.push_back(const_cast<char *>(word.c_str()));
    argv.push_back(nullptr);
    const std::string &program = command.front();

    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        close(errorsFd);
        throw std::runtime_error("cannot start " + program);
    }

    Launch result;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        result.output.append(buffer, size_t(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    const std::string errors = readAll(errorsFd);
    close(errorsFd);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " did not end cleanly:\n" + errors);
    result.milliseconds = std::chrono::duration<double, std::milli>(end - start).count();
    return result;
}

Launch launch(const std::string &program, bool peakMemory)
{
    return peakMemory ? launch({program, "--peak-memory"}) : launch({program});
}

bool valgrindRuns()
{
    try {
        launch({"valgrind", "--version"});
        return true;
    } catch (const std::runtime_error &) {
        return false;
    }
}

// Instructions executed by one launch, all threads together, as callgrind
// counts them: unlike wall time, the same from run to run on a busy machine.
double instructions(const std::string &program)
{
    char outPath[] = "/tmp/bench_startup_callgrind_XXXXXX";
    const int outFd = mkstemp(outPath);
    if (outFd < 0)
        throw std::runtime_error("cannot make a temporary file");
    launch({"valgrind", "--tool=callgrind", std::string("--callgrind-out-file=") + outPath, program});
    const std::string profile = readAll(outFd);
    close(outFd);
    unlink(outPath);
    const size_t totals = profile.find("\ntotals:");
    if (totals == std::string::npos)
        throw std::runtime_error("callgrind wrote no totals for " + program);
    return std::strtod(profile.c_str() + totals + 8, nullptr);
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

std::string siblingOf(const char *self, const char *name)
{
    std::string path = self;
    const size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + name;
}

void row(const char *measure, const std::string &value, const std::string &target, bool pass)
{
    std::printf("%s\t%s\t%s\t%s\n", measure, value.c_str(), target.c_str(), pass ? "PASS" : "FAIL");
}

// A figure that has no target of its own.
void referenceRow(const char *measure, const std::string &value)
{
    std::printf("%s\t%s\tfor reference\t-\n", measure, value.c_str());
}

std::string format(const char *pattern, double a, double b, double c)
{
    char text[160];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    const std::string windowProgram = argc > 2 ? argv[2] : siblingOf(argv[0], "bench_startup_window");
    const std::string bareProgram = argc > 3 ? argv[3] : siblingOf(argv[0], "bench_startup_bare");
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    try {
        // One launch of each first, so that both find their files in the cache.
        launch(windowProgram, false);
        launch(bareProgram, false);

        std::vector<double> windowTimes, bareTimes;
        for (int round = 0; round < runs; ++round) {
            if (round % 2 == 0) {
                windowTimes.push_back(launch(windowProgram, false).milliseconds);
                bareTimes.push_back(launch(bareProgram, false).milliseconds);
            } else {
                bareTimes.push_back(launch(bareProgram, false).milliseconds);
                windowTimes.push_back(launch(windowProgram, false).milliseconds);
            }
        }
        const double windowMs = median(windowTimes);
        const double bareMs = median(bareTimes);
        const double startupRatio = windowMs / bareMs;
        row("start-up to first paint", format("%.1f ms vs bare %.1f ms = %.2fx", windowMs, bareMs, startupRatio),
            "<= 1.30x bare", startupRatio <= StartupTarget);

        // Beside the wall times, which a shared machine makes noisy.
        if (valgrindRuns()) {
            const double windowInstructions = instructions(windowProgram) / 1e6;
            const double bareInstructions = instructions(bareProgram) / 1e6;
            referenceRow("start-up instructions (callgrind)",
                         format("window %.1f M instr vs bare %.1f M = %.2fx", windowInstructions,
                                bareInstructions, windowInstructions / bareInstructions));
        } else {
            referenceRow("start-up instructions (callgrind)", "valgrind is missing: not counted");
        }

        std::vector<double> windowKiB, bareKiB;
        for (int round = 0; round < MemoryRuns; ++round) {
            windowKiB.push_back(std::atof(launch(windowProgram, true).output.c_str()));
            bareKiB.push_back(std::atof(launch(bareProgram, true).output.c_str()));
        }
        const double windowMiB = median(windowKiB) / 1024;
        const double bareMiB = median(bareKiB) / 1024;
        const double memoryRatio = windowMiB / bareMiB;
        row("peak resident memory (VmHWM)",
            format("%.1f MiB vs bare %.1f MiB = %.2fx", windowMiB, bareMiB, memoryRatio), "<= 1.30x bare",
            bareMiB > 0 && memoryRatio <= MemoryTarget);
        return 0;
    } catch (const std::exception &error) {
        std::fprintf(stderr, "bench_startup: %s\n", error.what());
        return 1;
    }
}
