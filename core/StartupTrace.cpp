// Writes the start-up steps to the file named by the environment, once per step name.
#include "core/StartupTrace.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// Appends one line for each distinct step name to the file named by the environment. The public
// functions share a single TraceFile, built on first use, so the variable is read once; with no
// file open they write nothing. A step is either written straight away or its name is parked until
// Presented, which writes the first-present step and then the parked names, all with the same
// time.
class TraceFile final {
public:
    TraceFile() {
        const char* path = std::getenv(StartupTrace::ENVIRONMENT_VARIABLE);
        // An empty value counts as unset. Append mode keeps the lines of earlier runs.
        if (path && *path) file_ = std::fopen(path, "a");
        if (path && *path && !file_)
            std::fprintf(stderr, "ballsort: cannot write the start-up trace to %s\n", path);
    }
    ~TraceFile() {
        if (file_) std::fclose(file_);
    }
    TraceFile(const TraceFile&) = delete;
    TraceFile& operator=(const TraceFile&) = delete;

    bool On() const { return file_ != nullptr; }

    void Step(std::string_view name, std::chrono::steady_clock::time_point at) {
        const std::lock_guard lock(mutex_);
        // A name already in the set ends the call here, so Presented can report FIRST_PRESENT on
        // every frame.
        if (!written_.emplace(name).second) return;
        const auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
        // The precision bounds the read, since a string_view need not end in a null character.
        std::fprintf(file_, "%.*s\t%lld\n", static_cast<int>(name.size()), name.data(),
                     static_cast<long long>(ns));
        // Flushed at once: a start that fails still shows how far it got.
        std::fflush(file_);
    }

    void WaitForPresent(std::string_view name) {
        const std::lock_guard lock(mutex_);
        atNextPresent_.emplace_back(name);
    }

    // Empties the list under the lock and hands it over, so Presented can call Step, which takes
    // the same non-recursive mutex.
    std::vector<std::string> TakeWaiting() {
        const std::lock_guard lock(mutex_);
        return std::exchange(atNextPresent_, {});
    }

private:
    std::FILE* file_ = nullptr;
    std::mutex mutex_;
    std::set<std::string, std::less<>> written_;
    std::vector<std::string> atNextPresent_;
};

TraceFile& Trace() {
    static TraceFile trace;
    return trace;
}

}  // namespace

void StartupTrace::Step(std::string_view name) {
    // Read before Trace(), so opening the file or waiting for the lock does not shift the time.
    const auto now = std::chrono::steady_clock::now();
    if (TraceFile& trace = Trace(); trace.On()) trace.Step(name, now);
}

void StartupTrace::StepAtNextPresent(std::string_view name) {
    if (TraceFile& trace = Trace(); trace.On()) trace.WaitForPresent(name);
}

void StartupTrace::Presented() {
    const auto now = std::chrono::steady_clock::now();
    TraceFile& trace = Trace();
    if (!trace.On()) return;
    trace.Step(FIRST_PRESENT, now);
    for (const std::string& name : trace.TakeWaiting()) trace.Step(name, now);
}
