#pragma once
// The persistent store of ints and floats under string keys.
//
// Every write lands in memory at once. The store makes itself durable on its own
// schedule: when something changed, at most every 0.25 s (Tick), and whenever the engine
// asks (scene change, going to the background, quit). A flush writes a temporary file,
// syncs it, renames it over the old one and syncs the folder, so a crash at any moment
// leaves either the previous or the new complete state on disk. The generation before the
// current one is kept beside it as settings.dat.prev; a damaged current file falls back to it.
//
// One process writes a data folder at a time: Open takes a lock (settings.lock), and a second
// instance that finds it taken reads the stored settings but never writes them.
#include <cstddef>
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
    // an unreadable one (damaged, not a regular file, larger than kMaxFileBytes) is moved
    // aside to settings.dat.bad-N and the store starts from settings.dat.prev, or empty.
    // Returns false only when the folder can't be made (the store then lives in memory).
    bool Open(const std::string& dir);
    // Forgets everything in memory and on disk: for tests that want a fresh install.
    void OpenFresh(const std::string& dir);
    // Where copies of the game share one storage without file locks (a browser's tabs),
    // the platform answers whether this copy holds the folder; set before Open. Without
    // one (the default) the copy that takes settings.lock holds it.
    void SetHolderCheck(bool (*holds)(const std::string& dir)) { holds_ = holds; }
    // Open, or OpenFresh when `fresh` (the --fresh flag).
    void Open(const std::string& dir, bool fresh) { fresh ? OpenFresh(dir) : void(Open(dir)); }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetInt(std::string_view key, int value);
    // A value that is not finite is refused (logged once): the key keeps what it held.
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes now if anything changed since the last flush. Returns false on an I/O error
    // (logged once; the data stays in memory and the next flush tries again).
    bool Flush();
    // The last flush when the game ends: tries a few times before it gives up and says so.
    bool FlushAtQuit();
    // Called every frame with the loop's real time.
    void Tick(double now);

    bool dirty() const { return dirty_; }
    const std::string& path() const { return path_; }
    size_t size() const { return values_.size(); }
    long flushCount() const { return flushCount_; }
    // What Open found: "fresh", "loaded", "restored: <reason>" (the current file was
    // unreadable, the previous generation loaded) or "set aside: <reason>".
    const std::string& openResult() const { return openResult_; }

    // What the player has to be told about his saved progress, most pressing first.
    enum class Notice {
        None,
        Restored,    // the saved file was damaged; the one before it was loaded
        Reset,       // the saved file was damaged and nothing could be restored
        CannotSave,  // progress can't be written to the data folder
        InUse,       // another copy of the game holds the data folder; this one doesn't save
    };
    Notice notice() const;
    // True when another instance holds the data folder (this one never writes it).
    bool readOnly() const { return readOnly_; }

    static constexpr double kFlushInterval = 0.25;
    // A file larger than this is not read, and the store never writes one.
    static constexpr size_t kMaxFileBytes = 4u << 20;

    // Serialised form, exposed for tests of the file format.
    std::string Serialize() const;
    // A file made of `body` (the header line and the value lines) and its closing line.
    static std::string Seal(const std::string& body);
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

    enum class ReadResult { Missing, Read, Refused };
    ReadResult ReadFile(const std::string& file, std::string* text, std::string* reason) const;
    bool Load(const std::string& file, std::string* reason);
    void SetAside(const std::string& reason);
    void Lock();
    void RemoveStaleTemps() const;
    bool FailFlush(const std::string& what, int err);

    Map values_;
    std::string dir_, path_;
    bool dirty_ = false;
    bool reportedError_ = false;
    bool reportedNonFinite_ = false;
    bool readOnly_ = false;
    bool saveFailing_ = false;
    bool memoryOnly_ = false;
    int lockFd_ = -1;
    bool (*holds_)(const std::string& dir) = nullptr;
    Notice openNotice_ = Notice::None;
    double lastFlush_ = -1e9;
    long flushCount_ = 0;
    std::string openResult_ = "memory";
};

}  // namespace nl
