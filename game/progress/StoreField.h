#pragma once
// One row of a store's field table: the stored key, the member it fills, its default, what
// New Game does with it and the values it may hold. A store declares its table once and
// loads, writes and resets by looping over it:
//
//     static constexpr StoreField<CameraPref> kFields[] = {{"cam", &CameraPref::cameramanPref, 0}};
//     void CameraPref::Awake() { LoadFields(*this, kFields, delete_); }
//     void CameraPref::Update() { WriteFields(*this, kFields); }
//
// A stored value outside [min, max] (or not finite, for a float) is not used: the field takes
// its default and the load says so in one log line. The store (S) is a Behaviour: the
// fields go to and from its scene's settings.
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Settings.h"

namespace nl {

// What New Game and New Game + do with a field of a store they reset.
enum class NewGameReset : unsigned char {
    Both,         // both put it back
    NewGameOnly,  // New Game puts it back, New Game + keeps it
    Keep,         // neither touches it
};

template <class S, class T = int>
struct StoreField {
    const char* key;
    T S::*member;
    T def;
    NewGameReset reset = NewGameReset::Both;
    std::optional<T> resetTo{};  // what New Game writes, when not the default
    T min = std::numeric_limits<T>::lowest();
    T max = std::numeric_limits<T>::max();

    bool Valid(T v) const {
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(v)) return false;
        return v >= min && v <= max;
    }
};

// A row for a 0-or-1 flag, the kind most stored progress is.
template <class S>
constexpr StoreField<S> Flag(const char* key, int S::*member, int def = 0, NewGameReset reset = NewGameReset::Both) {
    return {key, member, def, reset, {}, 0, 1};
}

// A stored value as the log shows it: a float with all the digits that tell it apart (a
// subnormal is not "0.000000").
template <class T>
std::string StoredText(T v) {
    if constexpr (std::is_floating_point_v<T>) {
        char buf[48];
        std::snprintf(buf, sizeof buf, "%.9g", double(v));
        return buf;
    } else {
        return std::to_string(v);
    }
}

// A 0-or-1 flag kept under a key of its own (stores that keep flags in arrays): a stored
// value other than 0 or 1 reads as 0, with one log line.
inline int LoadFlag(const Settings& settings, const std::string& key) {
    const int v = settings.GetInt(key, 0);
    if (v == 0 || v == 1) return v;
    LogWarning("stored \"" + key + "\" = " + std::to_string(v) + " is out of range; using 0");
    return 0;
}

// Reads every field of the table into the store (after erasing every stored setting when
// the store's authored `delete` is set).
template <class S, class T>
void LoadFields(S& store, std::span<const StoreField<S, T>> fields, bool eraseAll = false) {
    if (eraseAll) store.settings().DeleteAll();
    for (const auto& f : fields) {
        T v;
        if constexpr (std::is_floating_point_v<T>)
            v = store.settings().GetFloat(f.key, f.def);
        else
            v = store.settings().GetInt(f.key, f.def);
        if (!f.Valid(v)) {
            LogWarning("stored \"" + std::string(f.key) + "\" = " + StoredText(v) + " is out of range; using " +
                       StoredText(f.def));
            v = f.def;
        }
        store.*f.member = v;
    }
}

template <class S, class T>
void WriteFields(const S& store, std::span<const StoreField<S, T>> fields) {
    for (const auto& f : fields) {
        if constexpr (std::is_floating_point_v<T>)
            store.settings().SetFloat(f.key, store.*f.member);
        else
            store.settings().SetInt(f.key, store.*f.member);
    }
}

// New Game (`plus` false) or New Game + puts the fields back as their rows say; the store
// writes them through its own per-frame writing.
template <class S, class T>
void ResetFields(S& store, std::span<const StoreField<S, T>> fields, bool plus) {
    for (const auto& f : fields) {
        if (f.reset == NewGameReset::Keep || (plus && f.reset == NewGameReset::NewGameOnly)) continue;
        store.*f.member = f.resetTo.value_or(f.def);
    }
}

// Overloads for a table written as a plain array.
template <class S, class T, size_t N>
void LoadFields(S& store, const StoreField<S, T> (&fields)[N], bool eraseAll = false) {
    LoadFields(store, std::span<const StoreField<S, T>>(fields), eraseAll);
}
template <class S, class T, size_t N>
void WriteFields(const S& store, const StoreField<S, T> (&fields)[N]) {
    WriteFields(store, std::span<const StoreField<S, T>>(fields));
}
template <class S, class T, size_t N>
void ResetFields(S& store, const StoreField<S, T> (&fields)[N], bool plus) {
    ResetFields(store, std::span<const StoreField<S, T>>(fields), plus);
}

}  // namespace nl
