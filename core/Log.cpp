// Log sink switching and the test capture.
#include "core/Log.h"

#include <cstdio>
#include <string>

namespace {

// Routes each log line to one replaceable sink, kept in a function-local static beside the mutex
// that guards it. Write calls the sink under that lock and SetSink swaps it under the same lock,
// so a swap cannot fall in the middle of a call. LogCapture installs itself as the sink, copies
// lines into a list with a mutex of its own, and puts the former sink back when it ends.
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}

void WriteToStderr(LogLevel level, std::string_view text) {
    const char* tag = level == LogLevel::Info      ? "info"
                      : level == LogLevel::Warning ? "warning"
                                                   : "error";
    std::fprintf(stderr, "[%s] %.*s\n", tag, static_cast<int>(text.size()), text.data());
}

Log::Sink& CurrentSink() {
    static Log::Sink sink = WriteToStderr;
    return sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(LogMutex());
    // An empty sink drops the line; calling an empty std::function would throw.
    if (CurrentSink()) CurrentSink()(level, text);
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

std::string Log::Excerpt(std::string_view value) {
    if (value.size() <= EXCERPT_CHARS) return std::string(value);
    // value[cut] is the first byte left out. If a two-byte character fills bytes 199 and 200, the
    // cut steps back to 199, and a 300-byte value reports 101 more bytes.
    std::size_t cut = EXCERPT_CHARS;
    // Never cut a UTF-8 sequence in two.
    while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
    return std::string(value.substr(0, cut)) + "... (" + std::to_string(value.size() - cut) +
           " more bytes)";
}

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        entries_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // The installed lambda holds this, so it must be gone before the members are destroyed.
    Log::SetSink(std::move(previous_));
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.level == level && e.text == text) return true;
    return false;
}

bool LogCapture::ContainsPrefix(LogLevel level, std::string_view prefix) const {
    std::lock_guard lock(mutex_);
    for (const auto& e : entries_)
        if (e.level == level && std::string_view(e.text).starts_with(prefix)) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}
