// The game's log at three levels, shared by the headless core and the engine; tests capture it.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

// Thread-safe: the solver and advert threads log too. The sink is called under the log's lock,
// so a sink must not log itself.
class Log final {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Replaces the sink (the default writes to standard error); returns the previous one.
    static Sink SetSink(Sink sink);

    // A value read from outside (a file, a command line) as a log line may quote it: cut to its
    // first EXCERPT_CHARS characters, with how much was left out, so that a huge bad value
    // cannot flood the log.
    static constexpr std::size_t EXCERPT_CHARS = 200;
    static std::string Excerpt(std::string_view value);
};

// Records every line written while it lives, instead of printing it. Not nestable across threads:
// meant for one test at a time.
class LogCapture final {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    bool Contains(LogLevel level, std::string_view text) const;  // an entry equal to text
    bool ContainsPrefix(LogLevel level, std::string_view prefix) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
    Log::Sink previous_;
};
