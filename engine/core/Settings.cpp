#include "engine/core/Settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <algorithm>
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

// Keys are written with anything outside printable ASCII, and '%' and blanks, as %XX.
std::string EscapeKey(std::string_view k) {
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
}

bool Settings::Open(const std::string& dir) {
    values_.clear();
    dirty_ = false;
    dir_ = dir;
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (!std::filesystem::is_directory(dir, ec)) {
        LogError("cannot use the data folder " + dir + "; settings will not be kept");
        path_.clear();
        openResult_ = "memory";
        return false;
    }
    path_ = (std::filesystem::path(dir) / "settings.dat").string();
    std::ifstream in(path_, std::ios::binary);
    if (!in) {
        openResult_ = "fresh";
        return true;
    }
    std::stringstream ss;
    ss << in.rdbuf();
    std::string reason;
    if (Deserialize(ss.str(), &reason)) {
        openResult_ = "loaded";
        return true;
    }
    // Keep the bad file for a look, start from defaults.
    std::string aside;
    for (int n = 1;; ++n) {
        aside = path_ + ".bad-" + std::to_string(n);
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(path_, aside, ec);
    openResult_ = "set aside: " + reason;
    LogWarning("stored settings in " + path_ + " were unreadable (" + reason + "); kept as " + aside +
               ", starting from defaults");
    return true;
}

void Settings::OpenFresh(const std::string& dir) {
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(dir) / "settings.dat", ec);
    Open(dir);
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
    std::snprintf(buf, sizeof buf, "end %zu %016llx\n", rows.size(), (unsigned long long)Fnv1a(body));
    return body + buf;
}

bool Settings::Deserialize(const std::string& text, std::string* reason) {
    auto fail = [&](const std::string& r) {
        if (reason) *reason = r;
        return false;
    };
    size_t endPos = text.rfind("end ");
    if (text.compare(0, std::strlen(kHeader), kHeader) != 0) return fail("not a settings file");
    if (endPos == std::string::npos || (endPos > 0 && text[endPos - 1] != '\n')) return fail("truncated");
    std::string body = text.substr(0, endPos);
    size_t count = 0;
    unsigned long long hash = 0;
    if (std::sscanf(text.c_str() + endPos, "end %zu %llx", &count, &hash) != 2) return fail("truncated");
    if (hash != Fnv1a(body)) return fail("checksum mismatch");
    Map parsed;
    std::istringstream lines(body);
    std::string line;
    std::getline(lines, line);  // header
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        std::istringstream ls(line);
        std::string type, key, value, rawKey;
        if (!(ls >> type >> rawKey >> value)) return fail("bad line");
        if (!UnescapeKey(rawKey, &key)) return fail("bad key");
        Value v;
        try {
            size_t used = 0;
            if (type == "i") {
                v.i = std::stoi(value, &used);
            } else if (type == "f") {
                v.isFloat = true;
                v.f = std::stof(value, &used);
            } else {
                return fail("bad type");
            }
            if (used != value.size()) return fail("bad number");
        } catch (...) {
            return fail("bad number");
        }
        parsed[key] = v;
    }
    if (parsed.size() != count) return fail("count mismatch");
    values_ = std::move(parsed);
    dirty_ = false;
    return true;
}

bool Settings::Flush() {
    if (!dirty_ || path_.empty()) return true;
    const std::string data = Serialize();
    const std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && WriteAll(fd, data) && ::fsync(fd) == 0;
    if (fd >= 0) ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tmp.c_str(), path_.c_str()) == 0;
    if (ok) {
        int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
        dirty_ = false;
        reportedError_ = false;
        ++flushCount_;
        return true;
    }
    if (!reportedError_) {
        LogError("could not write stored settings to " + path_ + ": " + std::strerror(errno));
        reportedError_ = true;
    }
    ::unlink(tmp.c_str());
    return false;
}

void Settings::Tick(double now) {
    if (!dirty_ || now - lastFlush_ < kFlushInterval) return;
    lastFlush_ = now;
    Flush();
}

}  // namespace nl
