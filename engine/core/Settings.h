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
// One process writes a data folder at a time: Open takes a lock (settings.lock). A copy that
// finds it taken, or can't take it at all (settings.lock is a folder or a link, the file
// system has no locks, any other error), reads the stored settings but never writes the
// folder: not the settings, not a damaged file set aside, not what --fresh would forget.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace nl {

class Settings {
public:
    Settings() = default;
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // Uses DIR/settings.dat (the folder is created). No file there and no settings.dat.prev
    // is a fresh install. An unreadable current file (damaged, not a regular file, larger than
    // kMaxFileBytes, a link to nothing) is moved aside to settings.dat.bad-N; then, as when
    // the current file is missing, the store restores settings.dat.prev. A damaged .prev is
    // moved aside too and the store starts empty.
    // With `fresh` (the --fresh flag) the copy that holds the lock first forgets what the folder
    // stores (settings.dat and .prev); a copy that doesn't hold it forgets nothing.
    // Returns false only when the folder can't be made (the store then lives in memory).
    bool Open(const std::string& dir, bool fresh = false);
    // Open(dir, true): for tests that want a fresh install.
    void OpenFresh(const std::string& dir) { Open(dir, true); }
    // Where copies of the game share one storage without file locks (a browser's tabs),
    // the platform answers whether this copy holds the folder; set before Open. Without
    // one (the default) the copy that takes settings.lock holds it.
    void SetHolderCheck(bool (*holds)(const std::string& dir)) { holds_ = holds; }

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    void SetInt(std::string_view key, int value);
    // A value that is not finite is refused (logged once): the key keeps what it held.
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    // Told of every change to the stored values, as it lands in memory: a new key, a new
    // value (a write of the value a key already holds is no change), a deleted key, and
    // DeleteAll as the key "*". `value` is "int N", "float X" (9 significant digits) or
    // "deleted". The play runner's commit trace listens here; one observer at a time.
    using Observer = std::function<void(std::string_view key, std::string_view value)>;
    void SetObserver(Observer observer) { observer_ = std::move(observer); }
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
    // unreadable or missing, the previous generation loaded) or "set aside: <reason>".
    const std::string& openResult() const { return openResult_; }

    // What the player has to be told about his saved progress, most pressing first.
    enum class Notice {
        None,
        Restored,    // the saved file was damaged or missing; the one before it was loaded
        Reset,       // the saved file was damaged and nothing could be restored
        CannotSave,  // progress can't be written to the data folder
        InUse,       // another copy of the game holds the data folder; this one doesn't save
        NoLock,      // the data folder can't be locked against a second copy; this one doesn't save
    };
    // The most pressing of saveNotice() and startNotice().
    Notice notice() const;
    // What Open found about the stored progress: None, Restored or Reset.
    Notice startNotice() const { return openNotice_; }
    // Whether progress is being saved now: None, CannotSave, InUse or NoLock.
    Notice saveNotice() const;
    // True when this copy doesn't hold the data folder's lock (it never writes the folder).
    bool readOnly() const { return readOnly_; }

    // The call that locks settings.lock (flock by default): tests put one in its place that
    // fails as a file system without locks does. nullptr puts flock back.
    using LockCall = int (*)(int fd, int operation);
    static void SetLockCallForTests(LockCall call);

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
    void Recover(const std::string& reason, bool currentPresent);
    std::string MoveAside(const std::string& file);
    void Lock();
    void ReportWrongType(std::string_view key, const Value& v) const;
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
    // Why the lock isn't held: 0 while it is, EWOULDBLOCK when another copy holds it, else the
    // error that kept this copy from taking it.
    int lockError_ = 0;
    // The current file on disk is a generation this store read or wrote; only such a file may
    // become the previous generation.
    bool currentIsGood_ = false;
    mutable std::unordered_set<std::string> reportedType_;
    Observer observer_;
    Notice openNotice_ = Notice::None;
    double lastFlush_ = -1e9;
    long flushCount_ = 0;
    std::string openResult_ = "memory";
};

}  // namespace nl
