// Drives a fuzz target where libFuzzer is not at hand: replays every file of the given folders, then, for
// -max_total_time=SECONDS or -runs=N, feeds it random mutations of those files. The input being run when
// the process dies is written to crash-input.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Defined by the one target linked with this driver; C linkage keeps the name the same as the one
// libFuzzer calls.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

// Global because a signal handler is given nothing but the signal number.
std::string current;

// Uses plain open, write and close, as streams and stdio may not be called from a signal handler.
// O_TRUNC keeps the tail of an older, longer crash file from staying behind the new bytes.
void SaveCurrent(int signal) {
    int fd = ::open("crash-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        ssize_t written = ::write(fd, current.data(), current.size());
        (void)written;
        ::close(fd);
    }
    if (signal) {
        // The default action goes back first, so the second raise ends the process with the
        // original signal and the caller sees the true cause of death.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

void Run(const std::string& input) {
    // The copy is made before the call, and the target reads that same copy, so a crash file holds
    // exactly the bytes that were run.
    current = input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(current.data()), current.size());
}

// Applies one to four random changes to its own copy of the seed, so the corpus stays as it was
// read. Changes that need a byte to work on do nothing while the text is empty.
std::string Mutate(std::string s, std::mt19937_64& rng, const std::vector<std::string>& corpus) {
    // Gives 0 to n - 1, and 0 for n = 0, where the remainder would divide by zero.
    auto pick = [&](size_t n) { return n ? size_t(rng() % n) : 0; };
    int changes = 1 + int(rng() % 4);
    for (int i = 0; i < changes; ++i) {
        switch (rng() % 6) {
            case 0:  // flip a bit
                if (!s.empty()) s[pick(s.size())] ^= char(1u << (rng() % 8));
                break;
            case 1:  // a new byte
                // The + 1 allows an insert at the very end, and lets an empty input grow.
                s.insert(s.begin() + long(pick(s.size() + 1)), char(rng()));
                break;
            case 2:  // drop a run
                if (!s.empty()) {
                    size_t at = pick(s.size());
                    // Drops 1 to 16 bytes but never past the end: with 20 bytes and at = 15, five
                    // remain, so 1 to 5 go.
                    s.erase(at, 1 + pick(std::min<size_t>(16, s.size() - at)));
                }
                break;
            case 3:  // repeat a run
                if (!s.empty()) {
                    size_t at = pick(s.size()), n = 1 + pick(std::min<size_t>(32, s.size() - at));
                    // substr makes a separate string first, so the text is not read while it is
                    // being shifted.
                    s.insert(at, s.substr(at, n));
                }
                break;
            case 4: {  // splice in a piece of another input
                // Needs a corpus of at least one entry, which main ensures; the entry itself may
                // be empty.
                const std::string& other = corpus[pick(corpus.size())];
                if (!other.empty()) {
                    size_t at = pick(other.size());
                    s.insert(pick(s.size() + 1), other.substr(at, 1 + pick(other.size() - at)));
                }
                break;
            }
            default:  // an interesting byte
                if (!s.empty()) {
                    static const char bytes[] = {'\0', '\n', '\r', ':', ';',    '\\',
                                                 '"',  '<',  '>',  '&', '\xff', '\xc0'};
                    // The array is a list of characters with no terminator added, so sizeof is
                    // exactly the number of choices.
                    s[pick(s.size())] = bytes[pick(sizeof bytes)];
                }
        }
    }
    // Repeats and splices can make the text longer, so the result is cut to 64 KiB.
    return s.size() > 65536 ? s.substr(0, 65536) : s;
}

}  // namespace

int main(int argc, char** argv) {
    // A negative count means that no -runs was given and the time limit decides; with neither
    // option the files are only replayed.
    long runs = -1;
    double seconds = 0;
    std::vector<std::string> corpus;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a.rfind("-runs=", 0) == 0) {
            runs = std::stol(a.substr(6));
        } else if (a.rfind("-max_total_time=", 0) == 0) {
            seconds = std::stod(a.substr(16));
        } else if (a.rfind("-", 0) == 0) {
            continue;  // other libFuzzer options mean nothing here
        } else {
            std::vector<std::filesystem::path> files;
            if (std::filesystem::is_directory(a))
                for (auto& e : std::filesystem::directory_iterator(a))
                    files.push_back(e.path());
            else
                files.push_back(a);
            for (auto& f : files) {
                std::ifstream in(f, std::ios::binary);
                corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            }
        }
    }
    // One empty input stands in when no file was given, so the target runs at least once and the
    // random choice below never takes a remainder by zero.
    if (corpus.empty()) corpus.emplace_back();
    // SIGABRT is in the list because fuzz::Broken ends in abort, so a broken property saves its
    // input just as a crash does.
    for (int s : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE})
        std::signal(s, SaveCurrent);

    auto start = std::chrono::steady_clock::now();
    long done = 0;
    // Replays count towards -runs: with 4 files and -runs=10, six mutations follow; with -runs=3
    // all 4 files still run and no mutation does.
    for (const auto& input : corpus) {
        Run(input);
        ++done;
    }
    // The fixed seed makes the mutations repeat for the same corpus in the same order; directory
    // iteration promises no order, so another machine may differ.
    std::mt19937_64 rng(20261230);
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    // A run count takes precedence over a time limit. The clock started before the replay, so
    // replay time uses up part of the seconds.
    while ((runs >= 0 && done < runs) || (runs < 0 && elapsed() < seconds)) {
        Run(Mutate(corpus[size_t(rng() % corpus.size())], rng, corpus));
        ++done;
    }
    std::printf("Done %ld runs in %.0f second(s)\n", done, elapsed());
    return 0;
}
