// sweep: damages every shipped file in turn and plays the headless game over each copy.
//
// Every file of Data/, Graphics/ and Music/, and a save slot, is cut at N points (empty, one byte,
// evenly between, one byte short) and has single bytes flipped at random places; each copy is put in
// a program folder of its own, beside the other files as shipped, and played by a run that reads it:
// its world's door for a world's files and the pictures and music its files name, the intro for the
// rest, slot 1 for the save, the demo for the walkthrough.
//
// Each run is judged by what the game says on standard error and in its trace:
//   plays      nothing said (the damage was harmless, or the file was not reached)
//   fault      one-line messages, each FILE:LINE: message (FILE: message for pictures and sounds)
// and counted against these faults of the game itself:
//   crash      a signal, a sanitizer report or an unknown exit status
//   hang       no exit within the time limit
//   no line    a message about a file that has lines without the line
//   two lines  a message with a control character in it, or a line of standard error that is not one
//   elsewhere  no message names the damaged file
//   repeated   the same message told twice
//   silent     an empty file that was read and nothing said about it
//   exit       an exit status other than the kind's (1 for world data, pictures and saves, 2 or 4 for
//              the demo's walkthrough, 0 for music)
// --quick cuts at four points and flips two bytes of every data file, one picture of each kind, a
// MIDI, a WAV and a save, and exits 1 when any run shows one of the faults above (the tests' check).
// The full sweep prints the tallies per kind of file and exits 0.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Damage.h"
#include "GameFolder.h"
#include "GameRun.h"
#include "Judge.h"

namespace {

constexpr const char* usage =
    "usage: sweep [--quick] [--points N] [--flips N] [--jobs N] [--seed N] [--timeout SECONDS]\n"
    "             [--show KIND] [--only NAME] GAME_FOLDER\n"
    "Damages every shipped file in turn and runs the headless game over each copy.\n"
    "  --quick     four cuts and two flips of every data file, a few pictures, a MIDI, a WAV and a\n"
    "              save; exits 1 on any fault of the game\n"
    "  --points N  cut points per file (8)          --flips N    random byte flips per file (4)\n"
    "  --jobs N    runs at once (4)                 --seed N     seed of the flips (2026)\n"
    "  --timeout S seconds a run may take (30; the demo gets four times as long)\n"
    "  --show KIND print every run with this fault (or 'all')\n"
    "  --only NAME damage only the files whose names contain this\n";

struct Options {
    std::string game;
    bool quick = false;
    int points = 8;
    int flips = 4;
    int jobs = 4;
    long long seed = 2026;
    double timeout = 30;
    std::string show;
    std::string only;
};

[[noreturn]] void refuse(const std::string& why) {
    std::cerr << usage << "sweep: " << why << "\n";
    std::exit(2);
}

template <typename Number>
Number numberOf(const std::string& option, const std::string& text) {
    try {
        std::size_t used = 0;
        Number value{};
        if constexpr (std::is_same_v<Number, double>) {
            value = std::stod(text, &used);
        } else {
            value = static_cast<Number>(std::stoll(text, &used));
        }
        if (used == text.size()) {
            return value;
        }
    } catch (const std::exception&) {
    }
    refuse(option + ": not a number: '" + text + "'");
}

Options readOptions(int argc, char** argv) {
    Options options;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        if (argument == "-h" || argument == "--help") {
            std::cout << usage;
            std::exit(0);
        }
        if (argument == "--quick") {
            options.quick = true;
            continue;
        }
        if (argument.rfind("--", 0) != 0 || argument == "--") {
            positional.push_back(argument);
            continue;
        }
        std::string value;
        const std::size_t equals = argument.find('=');
        if (equals != std::string::npos) {
            value = argument.substr(equals + 1);
            argument = argument.substr(0, equals);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            refuse(argument + ": needs a value");
        }
        if (argument == "--points") {
            options.points = numberOf<int>(argument, value);
        } else if (argument == "--flips") {
            options.flips = numberOf<int>(argument, value);
        } else if (argument == "--jobs") {
            options.jobs = numberOf<int>(argument, value);
        } else if (argument == "--seed") {
            options.seed = numberOf<long long>(argument, value);
        } else if (argument == "--timeout") {
            options.timeout = numberOf<double>(argument, value);
        } else if (argument == "--show") {
            options.show = value;
        } else if (argument == "--only") {
            options.only = value;
        } else {
            refuse("unknown option " + argument);
        }
    }
    if (positional.size() != 1) {
        refuse("give one game folder");
    }
    if (options.jobs < 1) {
        refuse("--jobs: at least one run at a time");
    }
    if (!(options.timeout > 0)) {
        refuse("--timeout: more than zero seconds");
    }
    options.game = positional[0];
    if (options.quick) {
        options.points = 4;
        options.flips = 2;
    }
    return options;
}

struct Job {
    sweep::ShippedFile file;
    std::string how;
    std::string damaged;
    std::size_t originalSize = 0;
};

struct Outcome {
    sweep::RunResult run;
    sweep::Verdict verdict;
    std::string failure;  // the run could not be made
};

std::string readShipped(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(path + ": cannot be read");
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<Job> makeJobs(const sweep::GameFolder& game, const Options& options) {
    std::vector<Job> jobs;
    sweep::SeededRandom random(static_cast<std::uint64_t>(options.seed));
    const std::string only = sweep::lowerCase(options.only);
    for (const auto& file : options.quick ? game.quickFiles() : game.allFiles()) {
        if (sweep::lowerCase(file.name).find(only) == std::string::npos) {
            continue;
        }
        const std::string data = file.folder == "Savegames"
                                     ? sweep::goodSave("/nowhere/Music")
                                     : readShipped(game.folder() + "/" + file.folder + "/" + file.name);
        for (auto& copy : sweep::damagedCopies(data, options.points, options.flips, random)) {
            jobs.push_back({file, std::move(copy.how), std::move(copy.bytes), data.size()});
        }
    }
    return jobs;
}

// Runs the jobs `width` at a time and hands each outcome to `report` in the jobs' order.
template <typename Report>
void runAll(const sweep::GameFolder& game, const std::string& work, const std::vector<Job>& jobs, int width,
            double timeout, Report report) {
    std::vector<std::optional<Outcome>> outcomes(jobs.size());
    std::mutex lock;
    std::condition_variable finished;
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            Outcome outcome;
            try {
                outcome.run = sweep::playDamaged(game, work, jobs[i].file, jobs[i].damaged, timeout);
                outcome.verdict =
                    sweep::judge(jobs[i].file, jobs[i].damaged.empty(), jobs[i].originalSize, outcome.run);
            } catch (const std::exception& error) {
                outcome.failure = error.what();
            }
            {
                const std::lock_guard<std::mutex> held(lock);
                outcomes[i] = std::move(outcome);
            }
            finished.notify_all();
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(width));
    for (int i = 0; i < width; ++i) {
        threads.emplace_back(worker);
    }
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        std::unique_lock<std::mutex> held(lock);
        finished.wait(held, [&] { return outcomes[i].has_value(); });
        Outcome outcome = std::move(*outcomes[i]);
        outcomes[i].reset();
        held.unlock();
        report(jobs[i], outcome);
    }
    for (auto& thread : threads) {
        thread.join();
    }
}

std::string padded(const std::string& text, int width, bool left) {
    if (static_cast<int>(text.size()) >= width) {
        return text;
    }
    const std::string space(static_cast<std::size_t>(width) - text.size(), ' ');
    return left ? text + space : space + text;
}

int sweepGame(const Options& options) {
    const sweep::GameFolder game(options.game);
    const std::vector<Job> jobs = makeJobs(game, options);
    std::vector<std::string> columns{"runs", "plays", "fault", "messages"};
    const auto& faultNames = sweep::gameFaults();
    columns.insert(columns.end(), faultNames.begin(), faultNames.end());
    std::map<std::string, std::map<std::string, long>> tallies;
    std::map<std::string, long> total;
    long shown = 0;
    std::string failure;

    const char* temporary = std::getenv("TMPDIR");
    std::string work = std::string(temporary != nullptr && *temporary != '\0' ? temporary : "/tmp");
    std::vector<char> pattern(work.begin(), work.end());
    const std::string suffix = "/veyrune-sweep-XXXXXX";
    pattern.insert(pattern.end(), suffix.begin(), suffix.end());
    pattern.push_back('\0');
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error(work + ": cannot make the sweep's folder");
    }
    work = pattern.data();

    runAll(game, work, jobs, options.jobs, options.timeout, [&](const Job& job, const Outcome& outcome) {
        if (!outcome.failure.empty()) {
            failure = outcome.failure;
            return;
        }
        const auto& verdict = outcome.verdict;
        for (auto* counter : {&tallies[sweep::kindOf(job.file)], &total}) {
            (*counter)["runs"] += 1;
            (*counter)[verdict.told ? "fault" : "plays"] += 1;
            (*counter)["messages"] += static_cast<long>(verdict.lines.size());
            for (const auto& fault : verdict.faults) {
                (*counter)[fault] += 1;
            }
        }
        const bool wanted = options.show == "all" || verdict.faults.count(options.show) != 0 || options.quick;
        if (verdict.faults.empty() || !wanted || ++shown > 200) {
            return;
        }
        std::string faults;
        for (const auto& fault : verdict.faults) {
            faults += (faults.empty() ? "" : ", ") + fault;
        }
        std::cout << job.file.folder << "/" << job.file.name << " " << job.how << ": exit " << outcome.run.status
                  << ", " << faults << "\n";
        for (std::size_t i = 0; i < verdict.lines.size() && i < 3; ++i) {
            std::cout << "    " << verdict.lines[i].substr(0, 300) << "\n";
        }
        std::cout.flush();
    });
    std::error_code ignored;
    std::filesystem::remove_all(work, ignored);
    if (!failure.empty()) {
        throw std::runtime_error(failure);
    }

    std::cout << padded("kind", 14, true);
    for (const auto& column : columns) {
        std::cout << padded(column, 10, false);
    }
    std::cout << "\n";
    const auto row = [&](const std::string& kind, std::map<std::string, long>& counts) {
        std::cout << padded(kind, 14, true);
        for (const auto& column : columns) {
            std::cout << padded(std::to_string(counts[column]), 10, false);
        }
        std::cout << "\n";
    };
    for (auto& [kind, counts] : tallies) {
        row(kind, counts);
    }
    row("all", total);
    long bad = 0;
    for (const auto& fault : faultNames) {
        bad += total[fault];
    }
    if (options.quick && bad != 0) {
        std::cout << "sweep: " << bad << " faults of the game in " << total["runs"] << " runs\n";
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = readOptions(argc, argv);
    try {
        return sweepGame(options);
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << "sweep: " << error.what() << "\n";
        return 2;
    }
}
