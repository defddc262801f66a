#include "engine/core/Settings.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

// Where a system has no way to refuse a link on open, the lock follows it (as it did).
#ifndef O_NOFOLLOW
#define O_NOFOLLOW 0
#endif

namespace nl {

namespace {

constexpr const char* kHeader = "nightlatch-settings 1";

// Xors each byte in, then multiplies. The bytes are taken as unsigned so that those above 0x7f
// hash alike whether plain char is signed or not. A change to the result makes files already
// stored fail their checksum.
uint64_t Fnv1a(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

// Must match the name Flush gives its temporary file, path_ plus ".tmp-" and six characters; the
// ".prev" link made from that name is caught by it too.
constexpr const char* kTempPrefix = "settings.dat.tmp";

// Keys are written with anything outside printable ASCII, and '%' and blanks, as %XX. The
// empty key is written as a lone '%', which no other key escapes to.
std::string EscapeKey(std::string_view k) {
    if (k.empty()) return "%";
    std::string out;
    for (unsigned char c : k) {
        // Blanks and newlines separate fields and lines, so they can't appear raw in a key: "a b"
        // becomes "a%20b" and "50%" becomes "50%25".
        if (c <= ' ' || c >= 0x7f || c == '%') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += char(c);
        }
    }
    return out;
}

bool UnescapeKey(std::string_view k, std::string* out) {
    out->clear();
    if (k == "%") return true;
    for (size_t i = 0; i < k.size(); ++i) {
        if (k[i] != '%') {
            *out += k[i];
            continue;
        }
        // Two digits must follow the '%': in "a%4", i is 1 and i + 2 equals the size 3, so the key
        // is refused.
        if (i + 2 >= k.size()) return false;
        auto hex = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            return -1;
        };
        int a = hex(k[i + 1]), b = hex(k[i + 2]);
        if (a < 0 || b < 0) return false;
        *out += char(a * 16 + b);
        i += 2;
    }
    return !out->empty();
}

template <class T>
bool ParseNumber(std::string_view s, T* v) {
    auto r = std::from_chars(s.data(), s.data() + s.size(), *v);
    // The whole field must be used up: "12x" stops at the x and fails, as does a number out of
    // range for T.
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The fields of a line separated by single blanks.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t sp = line.find(' ', start);
        // On the last field sp is npos, and substr cuts the huge length to what remains. Two
        // blanks in a row give an empty field.
        out.push_back(line.substr(start, sp - start));
        if (sp == std::string_view::npos) return out;
        start = sp + 1;
    }
}

std::string EndLine(size_t count, uint64_t hash) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "end %zu %016llx\n", count, (unsigned long long)hash);
    return buf;
}

bool WriteAll(int fd, const std::string& data) {
    size_t off = 0;
    while (off < data.size()) {
        ssize_t n = ::write(fd, data.data() + off, data.size() - off);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        off += size_t(n);
    }
    return true;
}

Settings::LockCall gLockCall = ::flock;

}  // namespace

void Settings::SetLockCallForTests(LockCall call) { gLockCall = call ? call : ::flock; }

Settings::~Settings() {
    // Flush comes before the close, so the last write happens while a lock held on the folder is
    // still in force.
    if (!path_.empty()) Flush();
    if (lockFd_ >= 0) ::close(lockFd_);
}

void Settings::Lock() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
    readOnly_ = false;
    lockError_ = 0;
    const std::string lock = (std::filesystem::path(dir_) / "settings.lock").string();
    int err = 0;
    if (holds_) {
        // The platform decides (copies that share a storage without file locks).
        if (holds_(dir_)) return;
        err = EWOULDBLOCK;
    } else {
        // No link is followed: a link there (to nothing, or to a file some other folder's
        // copy locks) can't stand for this folder.
        int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW, 0644);
        err = fd < 0 ? errno : 0;
        if (fd >= 0) {
            struct stat st {};
            if (::fstat(fd, &st) != 0)
                err = errno;
            else if (!S_ISREG(st.st_mode))
                err = EISDIR;
            else if (gLockCall(fd, LOCK_EX | LOCK_NB) == 0) {
                lockFd_ = fd;
                return;
            } else {
                err = errno;
            }
            ::close(fd);
        }
    }
    // Whatever kept this copy from the lock, it can't know that no other copy writes here:
    // it reads, and never writes.
    readOnly_ = true;
    lockError_ = err ? err : EIO;
    if (lockError_ == EWOULDBLOCK)
        LogWarning("another copy of the game is using the data folder " + dir_ +
                   "; this one reads the stored settings but will not save");
    else
        LogWarning("cannot lock the data folder " + dir_ + " (" + lock + ": " + std::strerror(lockError_) +
                   "); this copy reads the stored settings but will not save");
}

void Settings::RemoveStaleTemps() const {
    // Only the lock holder writes, so any temporary file left here is from a crash.
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir_, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(kTempPrefix, 0) == 0 && e.is_regular_file(ec)) std::filesystem::remove(e.path(), ec);
    }
}

Settings::ReadResult Settings::ReadFile(const std::string& file, std::string* text, std::string* reason) const {
    // Non-blocking, so that a FIFO or a device in the file's place can't hold the start.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Missing;
        *reason = std::string("can't open it: ") + std::strerror(errno);
        return ReadResult::Refused;
    }
    struct stat st {};
    ReadResult result = ReadResult::Read;
    // The checks look at the open descriptor and not the path, so they concern the very file that
    // is read below.
    if (::fstat(fd, &st) != 0) {
        *reason = std::string("can't look at it: ") + std::strerror(errno);
        result = ReadResult::Refused;
    } else if (!S_ISREG(st.st_mode)) {
        *reason = "not a regular file";
        result = ReadResult::Refused;
    } else if (size_t(st.st_size) > kMaxFileBytes) {
        *reason = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
        result = ReadResult::Refused;
    } else {
        text->clear();
        char buf[65536];
        for (;;) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                *reason = std::string("can't read it: ") + std::strerror(errno);
                result = ReadResult::Refused;
                break;
            }
            if (n == 0) break;
            text->append(buf, size_t(n));
            if (text->size() > kMaxFileBytes) {  // it grew while we read
                *reason = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
                result = ReadResult::Refused;
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

std::string Settings::MoveAside(const std::string& file) {
    if (readOnly_) return "left in place (this copy does not write the data folder)";
    // Kept for a look under the first free name.
    std::error_code ec;
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path_ + ".bad-" + std::to_string(n);
        if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) break;
    }
    if (::rename(file.c_str(), aside.c_str()) == 0) return "kept as " + aside;
    return std::string("could not be moved aside (") + std::strerror(errno) + ")";
}

// The current file is unreadable (`currentPresent`) or missing: the previous generation is
// restored when it loads; when it doesn't, it is set aside like the current one.
void Settings::Recover(const std::string& reason, bool currentPresent) {
    const std::string prev = path_ + ".prev";
    std::string text, prevWhy;
    const ReadResult prevRead = ReadFile(prev, &text, &prevWhy);
    if (!currentPresent && prevRead == ReadResult::Missing) {
        openResult_ = "fresh";
        return;
    }
    const bool restored = prevRead == ReadResult::Read && Deserialize(text, &prevWhy);
    std::string said = currentPresent ? "stored settings in " + path_ + " were unreadable (" + reason + "); " + MoveAside(path_)
                                      : "stored settings " + path_ + " are missing";
    if (restored) {
        openNotice_ = Notice::Restored;
        openResult_ = "restored: " + reason;
        dirty_ = true;  // the next flush writes the restored state as the current file
        said += "; restored the previous save from " + prev;
    } else {
        openNotice_ = Notice::Reset;
        openResult_ = "set aside: " + reason;
        if (prevRead == ReadResult::Missing) {
            said += "; there is no previous save";
        } else {
            openResult_ += "; previous save: " + prevWhy;
            said += "; the previous save " + prev + " was unreadable too (" + prevWhy + "); " + MoveAside(prev);
        }
        said += "; starting from defaults";
    }
    LogWarning(said);
}

bool Settings::Open(const std::string& dir, bool fresh) {
    values_.clear();
    dirty_ = false;
    saveFailing_ = false;
    reportedError_ = false;
    memoryOnly_ = false;
    currentIsGood_ = false;
    openNotice_ = Notice::None;
    dir_ = dir;
    std::error_code ec;
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) {
        LogError("cannot use the data folder \"" + dir + "\"; settings will not be kept");
        if (lockFd_ >= 0) ::close(lockFd_);
        lockFd_ = -1;
        readOnly_ = false;
        lockError_ = 0;
        path_.clear();
        openResult_ = "memory";
        memoryOnly_ = true;
        return false;
    }
    path_ = (std::filesystem::path(dir) / "settings.dat").string();
    // The lock comes first: only the copy that holds it may forget or move anything.
    Lock();
    if (fresh) {
        if (readOnly_) {
            LogWarning("--fresh forgets nothing in " + dir_ + ": this copy does not hold the data folder");
        } else {
            std::filesystem::remove(path_, ec);
            std::filesystem::remove(path_ + ".prev", ec);
        }
    }
    if (!readOnly_) RemoveStaleTemps();
    std::string text, reason;
    switch (ReadFile(path_, &text, &reason)) {
        case ReadResult::Missing:
            // A link to nothing is kept aside as a damaged file is; no file at all is missing.
            if (std::filesystem::is_symlink(std::filesystem::symlink_status(path_, ec))) {
                std::error_code lec;
                Recover("a link to nothing (" + std::filesystem::read_symlink(path_, lec).string() + ")", true);
            } else {
                Recover("missing", false);
            }
            return true;
        case ReadResult::Read:
            if (Deserialize(text, &reason)) {
                openResult_ = "loaded";
                currentIsGood_ = true;
                return true;
            }
            break;
        case ReadResult::Refused: break;
    }
    Recover(reason, true);
    return true;
}

Settings::Notice Settings::saveNotice() const {
    if (readOnly_) {
        if (lockError_ == EWOULDBLOCK) return Notice::InUse;
        // A folder this copy may not write says just that.
        if (lockError_ == EACCES || lockError_ == EROFS || lockError_ == EPERM) return Notice::CannotSave;
        return Notice::NoLock;
    }
    if (saveFailing_ || memoryOnly_) return Notice::CannotSave;
    return Notice::None;
}

Settings::Notice Settings::notice() const {
    const Notice now = saveNotice();
    return now != Notice::None ? now : openNotice_;
}

void Settings::ReportWrongType(std::string_view key, const Value& v) const {
    if (!reportedType_.emplace(key).second) return;
    char buf[64];
    if (v.isFloat)
        std::snprintf(buf, sizeof buf, "a float (%.9g) where the game reads an int", double(v.f));
    else
        std::snprintf(buf, sizeof buf, "an int (%d) where the game reads a float", v.i);
    LogWarning("stored setting \"" + std::string(key) + "\" is " + buf + "; it reads as its default");
}

int Settings::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (it->second.isFloat) {
        ReportWrongType(key, it->second);
        return def;
    }
    return it->second.i;
}

float Settings::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    if (!it->second.isFloat) {
        ReportWrongType(key, it->second);
        return def;
    }
    return it->second.f;
}

void Settings::SetInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (!it->second.isFloat && it->second.i == value) return;
        it->second = Value{false, value, 0};
    } else {
        values_.emplace(std::string(key), Value{false, value, 0});
    }
    dirty_ = true;
    if (observer_) observer_(key, "int " + std::to_string(value));
}

void Settings::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        // Such a value would make the file unreadable; the key keeps its last value.
        if (!reportedNonFinite_)
            LogWarning("stored setting \"" + std::string(key) + "\" was given " + std::to_string(value) +
                       "; not stored");
        reportedNonFinite_ = true;
        return;
    }
    auto it = values_.find(key);
    if (it != values_.end()) {
        if (it->second.isFloat && std::memcmp(&it->second.f, &value, sizeof value) == 0) return;
        it->second = Value{true, 0, value};
    } else {
        values_.emplace(std::string(key), Value{true, 0, value});
    }
    dirty_ = true;
    if (observer_) {
        char text[40];
        std::snprintf(text, sizeof text, "float %.9g", double(value));
        observer_(key, text);
    }
}

bool Settings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
    if (observer_) observer_(key, "deleted");
}

void Settings::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
    if (observer_) observer_("*", "deleted");
}

std::string Settings::Serialize() const {
    // Sorted, so the file is stable and diffable.
    std::vector<const Map::value_type*> rows;
    rows.reserve(values_.size());
    for (auto& kv : values_) rows.push_back(&kv);
    std::sort(rows.begin(), rows.end(), [](auto* a, auto* b) { return a->first < b->first; });
    std::string body = std::string(kHeader) + "\n";
    char buf[64];
    for (auto* kv : rows) {
        // Nine significant digits are enough to bring a float back exactly: 0.1f is written as
        // 0.100000001 and reads as the same value.
        if (kv->second.isFloat)
            std::snprintf(buf, sizeof buf, " %.9g\n", double(kv->second.f));
        else
            std::snprintf(buf, sizeof buf, " %d\n", kv->second.i);
        body += kv->second.isFloat ? "f " : "i ";
        body += EscapeKey(kv->first);
        body += buf;
    }
    return Seal(body);
}

std::string Settings::Seal(const std::string& body) {
    // The header's newline isn't a value line, so one is taken off: two settings give three
    // newlines and a count of 2. The checksum covers the header as well.
    const size_t lines = size_t(std::count(body.begin(), body.end(), '\n'));
    return body + EndLine(lines > 0 ? lines - 1 : 0, Fnv1a(body));
}

bool Settings::Deserialize(const std::string& text, std::string* reason) {
    auto fail = [&](const std::string& r) {
        if (reason) *reason = r;
        return false;
    };
    const std::string header = std::string(kHeader) + "\n";
    if (text.compare(0, header.size(), header) != 0) return fail("not a settings file");
    if (text.empty() || text.back() != '\n') return fail("truncated");
    const size_t endPos = text.rfind('\n', text.size() - 2) + 1;
    if (endPos < header.size() || text.compare(endPos, 4, "end ") != 0) return fail("truncated");
    const std::string_view body(text.data(), endPos);
    // The closing line first: "end COUNT CHECKSUM", exactly as Seal writes it.
    size_t count = 0;
    const std::string_view tail(text.data() + endPos, text.size() - endPos);
    const size_t sp = tail.find(' ', 4);
    if (sp == std::string_view::npos || !ParseNumber(tail.substr(4, sp - 4), &count)) return fail("truncated");
    if (tail != EndLine(count, Fnv1a(body))) {
        unsigned long long stored = 0;
        return std::sscanf(std::string(tail.substr(sp + 1)).c_str(), "%llx", &stored) == 1 ? fail("checksum mismatch")
                                                                                              : fail("truncated");
    }
    Map parsed;
    size_t lines = 0;
    // Values that can't be used (a number the game never writes, one that isn't finite): each
    // reads as its default, the rest of the file is kept. Said once the whole file is taken.
    std::vector<std::pair<std::string, std::string>> dropped;  // key, what it held
    for (size_t at = header.size(); at < endPos;) {
        const size_t nl = text.find('\n', at);
        const std::string_view line(text.data() + at, nl - at);
        at = nl + 1;
        const auto f = Fields(line);
        if (f.size() != 3) return fail("bad line");
        std::string key;
        if (!UnescapeKey(f[1], &key)) return fail("bad key");
        Value v;
        bool ok = true;
        if (f[0] == "i") {
            ok = ParseNumber(f[2], &v.i);
        } else if (f[0] == "f") {
            v.isFloat = true;
            ok = ParseNumber(f[2], &v.f) && std::isfinite(v.f);
        } else {
            return fail("bad type");
        }
        ++lines;
        if (parsed.count(key)) return fail("duplicate key");
        if (!ok) dropped.emplace_back(key, std::string(f[2]));
        parsed.emplace(std::move(key), v);
    }
    if (lines != count) return fail("count mismatch");
    for (const auto& [k, held] : dropped) {
        parsed.erase(k);
        LogWarning("stored setting \"" + k + "\" holds \"" + held +
                   "\", not a finite number the game writes; it reads as its default");
    }
    values_ = std::move(parsed);
    dirty_ = !dropped.empty();
    return true;
}

// Logs only the first failure in a row, since Tick keeps retrying; a flush that succeeds re-arms
// the message. dirty_ stays set, so the changes remain due for the next try.
bool Settings::FailFlush(const std::string& what, int err) {
    saveFailing_ = true;
    if (!reportedError_) {
        LogError("could not write stored settings to " + path_ + ": " + what + (err ? std::string(": ") + std::strerror(err) : ""));
        reportedError_ = true;
    }
    return false;
}

bool Settings::Flush() {
    if (!dirty_ || path_.empty()) return true;
    if (readOnly_) return false;  // another copy holds the folder (said once at Open)
    const std::string data = Serialize();
    if (data.size() > kMaxFileBytes)
        return FailFlush("they grew past " + std::to_string(kMaxFileBytes >> 20) + " MiB", 0);
    // A temporary name of our own: nothing left in the folder (or a second writer) can
    // stand in its way or be emptied by it.
    std::string tmp = path_ + ".tmp-XXXXXX";
    int fd = ::mkostemp(tmp.data(), O_CLOEXEC);
    if (fd < 0) return FailFlush("creating the temporary file", errno);
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    int err = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        err = err ? err : errno;
        ::unlink(tmp.c_str());
        return FailFlush("writing the temporary file", err);
    }
    // The current file becomes the previous generation (a second name for it, so the
    // current name never goes missing); then the new file takes the current name.
    // Only a generation this store read or wrote becomes the previous one: not a file it
    // found missing or set aside, nor a link in its place.
    const std::string prevLink = tmp + ".prev";
    if (currentIsGood_ && ::link(path_.c_str(), prevLink.c_str()) == 0) {
        if (::rename(prevLink.c_str(), (path_ + ".prev").c_str()) != 0) ::unlink(prevLink.c_str());
    }
    if (::rename(tmp.c_str(), path_.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        return FailFlush("replacing " + path_, err);
    }
    int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    if (saveFailing_) LogInfo("stored settings are written to " + path_ + " again");
    currentIsGood_ = true;
    dirty_ = false;
    reportedError_ = false;
    saveFailing_ = false;
    ++flushCount_;
    return true;
}

bool Settings::FlushAtQuit() {
    // Up to three tries with 100 ms after each, so a disk that keeps failing delays quitting by
    // about 300 ms plus the writes. Waiting can't help a read-only copy, which gives up after the
    // first.
    constexpr int kAttempts = 3;
    for (int i = 0; i < kAttempts; ++i) {
        if (Flush()) return true;
        if (readOnly_) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    LogError("the last changes to the stored settings could not be saved before the game ended");
    return false;
}

void Settings::Tick(double now) {
    if (!dirty_ || now - lastFlush_ < kFlushInterval) return;
    // Set before Flush and whatever its result, so a failing disk is tried once per interval and
    // not at every Tick. A change after a long quiet spell is written at the next Tick.
    lastFlush_ = now;
    Flush();
}

}  // namespace nl
