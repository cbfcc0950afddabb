// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// Runs a fuzz target once over every file of the folders given, without a fuzzing engine, so that
// every input that ever crashed it stays a regression case of the ordinary test run. A file that
// does not open fails the run, as an input left out would pass unseen.
//
// With --outcomes=FILE, a target that tells the outcome of its last input (FuzzOutcome) must give
// each input the outcome that FILE names for it on a line "NAME: OUTCOME"; an input it does not
// name fails the run too, so that a seed that stops short of what it was made for is seen.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" __attribute__((weak)) const char* FuzzOutcome();

namespace {

// Lines that start with # and empty lines say nothing.
bool ReadOutcomes(const char* path, std::map<std::string, std::string>& outcomes) {
    std::ifstream file(path);
    if (!file)
        return false;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line.front() == '#')
            continue;
        const size_t colon = line.find(": ");
        if (colon == std::string::npos)
            return false;
        outcomes[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    constexpr std::string_view outcomesOption = "--outcomes=";
    std::map<std::string, std::string> outcomes;
    int first = 1;
    if (argc > 1 && std::string_view(argv[1]).starts_with(outcomesOption)) {
        const char* path = argv[1] + outcomesOption.size();
        if (!FuzzOutcome || !ReadOutcomes(path, outcomes)) {
            std::fprintf(stderr, "cannot read the outcomes in %s\n", path);
            return 1;
        }
        first = 2;
    }
    int inputs = 0;
    int wrong = 0;
    for (int folder = first; folder < argc; ++folder) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[folder])) {
            std::ifstream file(entry.path(), std::ios::binary);
            if (!file) {
                std::fprintf(stderr, "cannot open %s\n", entry.path().c_str());
                return 1;
            }
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
            LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
            ++inputs;
            if (first == 1)
                continue;
            const auto expected = outcomes.find(entry.path().filename().string());
            const std::string outcome = FuzzOutcome();
            if (expected == outcomes.end()) {
                std::fprintf(stderr, "%s: no outcome is expected; it gives: %s\n",
                             entry.path().c_str(), outcome.c_str());
                ++wrong;
            } else if (outcome != expected->second) {
                std::fprintf(stderr, "%s: expected: %s\n%*s  gives: %s\n", entry.path().c_str(),
                             expected->second.c_str(), int(entry.path().string().size()), "",
                             outcome.c_str());
                ++wrong;
            }
        }
    }
    std::printf("replayed %d inputs\n", inputs);
    return inputs > 0 && wrong == 0 ? 0 : 1;
}
