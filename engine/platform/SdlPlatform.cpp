/*
 * Hands links and the data folder to SdlWindow, warning when a link fails and using UserDataDir
 * when PrefPath is empty.
 */
#include "engine/platform/SdlPlatform.h"

#include "engine/core/Log.h"
#include "engine/platform/SdlWindow.h"

namespace nl {

void SdlPlatform::OpenURL(const std::string& url) {
    if (!SdlWindow::OpenUrl(url)) LogWarning("could not open " + url + " in a browser");
}

std::string SdlPlatform::DefaultDataDir() const {
    std::string p = SdlWindow::PrefPath();
    return p.empty() ? UserDataDir() : p;
}

}  // namespace nl
