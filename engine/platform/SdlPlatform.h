#pragma once
// The platform of window mode: web links open in the system browser through SDL, stored
// settings live in SDL's per-user folder, quitting ends the window loop.
#include "engine/core/Platform.h"

namespace nl {

class SdlPlatform : public Platform {
public:
    void OpenURL(const std::string& url) override;
    std::string DefaultDataDir() const override;
    bool headless() const override { return false; }
};

}  // namespace nl
