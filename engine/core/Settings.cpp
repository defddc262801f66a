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

namespace nl {

namespace {

constexpr const char* kHeader = "nightlatch-settings 1";

uint64_t Fnv1a(std::string_view s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

constexpr const char* kTempPrefix = "settings.dat.tmp";

// Keys are written with anything outside printable ASCII, and '%' and blanks, as %XX. The
// empty key is written as a lone '%', which no other key escapes to.
std::string EscapeKey(std::string_view k) {
    if (k.empty()) return "%";
    std::string out;
    for (unsigned char c : k) {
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
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The fields of a line separated by single blanks.
std::vector<std::string_view> Fields(std::string_view line) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t sp = line.find(' ', start);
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

}  // namespace

Settings::~Settings() {
    if (!path_.empty()) Flush();
    if (lockFd_ >= 0) ::close(lockFd_);
}

void Settings::Lock() {
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
    readOnly_ = false;
    int err = 0;
    if (holds_) {
        err = holds_(dir_) ? 0 : EWOULDBLOCK;
    } else {
        const std::string lock = (std::filesystem::path(dir_) / "settings.lock").string();
        int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
        if (fd < 0) return;  // a folder we can't write: the flushes will say so
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            lockFd_ = fd;
            return;
        }
        err = errno;
        ::close(fd);
    }
    if (err == EWOULDBLOCK) {
        readOnly_ = true;
        LogWarning("another copy of the game is using the data folder " + dir_ +
                   "; this one reads the stored settings but will not save");
    }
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

bool Settings::Load(const std::string& file, std::string* reason) {
    std::string text;
    switch (ReadFile(file, &text, reason)) {
        case ReadResult::Missing: *reason = "missing"; return false;
        case ReadResult::Refused: return false;
        case ReadResult::Read: return Deserialize(text, reason);
    }
    return false;
}

void Settings::SetAside(const std::string& reason) {
    const std::string prev = path_ + ".prev";
    std::string prevWhy;
    const bool restored = Load(prev, &prevWhy);
    openNotice_ = restored ? Notice::Restored : Notice::Reset;
    openResult_ = (restored ? "restored: " : "set aside: ") + reason;
    std::string what;
    if (readOnly_) {
        what = "left in place (another copy of the game holds the folder)";
    } else {
        // Keep the bad file for a look under the first free name.
        std::error_code ec;
        std::string aside;
        for (int n = 1;; ++n) {
            aside = path_ + ".bad-" + std::to_string(n);
            if (!std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) break;
        }
        if (::rename(path_.c_str(), aside.c_str()) == 0)
            what = "kept as " + aside;
        else
            what = std::string("could not be moved aside (") + std::strerror(errno) + ")";
    }
    if (restored) {
        dirty_ = true;  // the next flush writes the restored state as the current file
        LogWarning("stored settings in " + path_ + " were unreadable (" + reason + "); " + what +
                   "; restored the previous save from " + prev);
    } else {
        LogWarning("stored settings in " + path_ + " were unreadable (" + reason + "); " + what +
                   "; starting from defaults");
    }
}

bool Settings::Open(const std::string& dir) {
    values_.clear();
    dirty_ = false;
    saveFailing_ = false;
    reportedError_ = false;
    memoryOnly_ = false;
    openNotice_ = Notice::None;
    dir_ = dir;
    std::error_code ec;
    if (!dir.empty()) std::filesystem::create_directories(dir, ec);
    if (dir.empty() || !std::filesystem::is_directory(dir, ec)) {
        LogError("cannot use the data folder \"" + dir + "\"; settings will not be kept");
        path_.clear();
        openResult_ = "memory";
        memoryOnly_ = true;
        return false;
    }
    path_ = (std::filesystem::path(dir) / "settings.dat").string();
    Lock();
    if (!readOnly_) RemoveStaleTemps();
    std::string text, reason;
    switch (ReadFile(path_, &text, &reason)) {
        case ReadResult::Missing: openResult_ = "fresh"; return true;
        case ReadResult::Read:
            if (Deserialize(text, &reason)) {
                openResult_ = "loaded";
                return true;
            }
            break;
        case ReadResult::Refused: break;
    }
    SetAside(reason);
    return true;
}

void Settings::OpenFresh(const std::string& dir) {
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(dir) / "settings.dat", ec);
    std::filesystem::remove(std::filesystem::path(dir) / "settings.dat.prev", ec);
    Open(dir);
}

Settings::Notice Settings::notice() const {
    if (readOnly_) return Notice::InUse;
    if (saveFailing_ || memoryOnly_) return Notice::CannotSave;
    return openNotice_;
}

int Settings::GetInt(std::string_view key, int def) const {
    auto it = values_.find(key);
    if (it == values_.end() || it->second.isFloat) return def;
    return it->second.i;
}

float Settings::GetFloat(std::string_view key, float def) const {
    auto it = values_.find(key);
    if (it == values_.end() || !it->second.isFloat) return def;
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
}

bool Settings::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void Settings::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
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
    std::vector<std::string> dropped;
    for (size_t at = header.size(); at < endPos;) {
        const size_t nl = text.find('\n', at);
        const std::string_view line(text.data() + at, nl - at);
        at = nl + 1;
        const auto f = Fields(line);
        if (f.size() != 3) return fail("bad line");
        std::string key;
        if (!UnescapeKey(f[1], &key)) return fail("bad key");
        Value v;
        if (f[0] == "i") {
            if (!ParseNumber(f[2], &v.i)) return fail("bad number");
        } else if (f[0] == "f") {
            v.isFloat = true;
            if (!ParseNumber(f[2], &v.f)) return fail("bad number");
        } else {
            return fail("bad type");
        }
        ++lines;
        if (parsed.count(key)) return fail("duplicate key");
        // A value that is not a finite number is of no use to anyone; the rest is kept.
        if (v.isFloat && !std::isfinite(v.f)) {
            dropped.push_back(key);
            parsed.emplace(std::move(key), Value{true, 0, 0});
            continue;
        }
        parsed.emplace(std::move(key), v);
    }
    if (lines != count) return fail("count mismatch");
    for (const std::string& k : dropped) {
        parsed.erase(k);
        LogWarning("stored setting \"" + k + "\" is not a finite number; it reads as its default");
    }
    values_ = std::move(parsed);
    dirty_ = !dropped.empty();
    return true;
}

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
    const std::string prevLink = tmp + ".prev";
    if (::link(path_.c_str(), prevLink.c_str()) == 0) {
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
    dirty_ = false;
    reportedError_ = false;
    saveFailing_ = false;
    ++flushCount_;
    return true;
}

bool Settings::FlushAtQuit() {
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
    lastFlush_ = now;
    Flush();
}

}  // namespace nl
