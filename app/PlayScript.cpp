#include "app/PlayScript.h"

#include "engine/core/Engine.h"

namespace nl {
bool PlayScript::LoadFile(const std::string& path, std::string* error) { *error = "driver not built yet"; return false; }
bool PlayScript::Parse(const std::string&, const std::string&, std::string* error) { *error = "driver not built yet"; return false; }
PlayRunner::PlayRunner(const Options& o) : options_(o) {}
PlayRunner::~PlayRunner() = default;
int PlayRunner::Run(const PlayScript&) { return 2; }
}  // namespace nl
