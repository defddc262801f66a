#pragma once
// Developer log lines. One sink, replaceable by tests; never shown to the player.
#include <functional>
#include <string>

namespace nl {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, const std::string& message);
inline void LogInfo(const std::string& m) { Log(LogLevel::Info, m); }
inline void LogWarning(const std::string& m) { Log(LogLevel::Warning, m); }
inline void LogError(const std::string& m) { Log(LogLevel::Error, m); }

// Replaces the sink (default: stderr). Returns the previous one.
using LogSink = std::function<void(LogLevel, const std::string&)>;
LogSink SetLogSink(LogSink sink);

}  // namespace nl
