#pragma once
// The persistent store of ints and floats under string keys.
//
// Every write lands in memory at once. The store makes itself durable on its own
// schedule: when something changed, at most every 0.25 s (Tick), and whenever the engine
// asks (scene change, going to the background, quit). A flush writes a temporary file,
// syncs it, renames it over the old one and syncs the folder, so a crash at any moment
// leaves either the previous or the new complete state on disk.
#include <string>
#include <string_view>
#include <unordered_map>

namespace nl {

class Settings {
public:
    Settings() = default;
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Uses DIR/settings.dat (the folder is created). A missing file is a fresh install;
    // an unreadable one is moved aside to settings.dat.bad-N and the store starts empty.
    // Returns false only when the folder can't be made (the store then lives in memory).
    bool Open(const std::string& dir);
    // Forgets everything in memory and on disk: for tests that want a fresh install.
    void OpenFresh(const std::string& dir);

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes now if anything changed since the last flush. Returns false on an I/O error
    // (logged once; the data stays in memory and the next flush tries again).
    bool Flush();
    // Called every frame with the loop's real time.
    void Tick(double now);

    bool dirty() const { return dirty_; }
    const std::string& path() const { return path_; }
    size_t size() const { return values_.size(); }
    long flushCount() const { return flushCount_; }
    // What Open found: "fresh", "loaded", or "set aside: <reason>".
    const std::string& openResult() const { return openResult_; }

    static constexpr double kFlushInterval = 0.25;

    // Serialised form, exposed for tests of the file format.
    std::string Serialize() const;
    // Returns false (and leaves *this unchanged) with a reason when the text is not a
    // complete settings file.
    bool Deserialize(const std::string& text, std::string* reason);

private:
    struct Value {
        bool isFloat = false;
        int i = 0;
        float f = 0;
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Map = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

    Map values_;
    std::string dir_, path_;
    bool dirty_ = false;
    bool reportedError_ = false;
    double lastFlush_ = -1e9;
    long flushCount_ = 0;
    std::string openResult_ = "memory";
};

}  // namespace nl
