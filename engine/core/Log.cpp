/*
 * Sends developer log lines to one process-wide sink, which prints to stderr until replaced.
 * Giving SetLogSink an empty function silences logging, since Log tests the sink before calling
 * it.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace nl {

namespace {
LogSink& Sink() {
    static LogSink sink = [](LogLevel level, const std::string& m) {
        const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
        std::fprintf(stderr, "nightlatch %s: %s\n", tag, m.c_str());
    };
    return sink;
}
}  // namespace

void Log(LogLevel level, const std::string& message) {
    if (Sink()) Sink()(level, message);
}

LogSink SetLogSink(LogSink sink) {
    LogSink old = std::move(Sink());
    Sink() = std::move(sink);
    return old;
}

}  // namespace nl
