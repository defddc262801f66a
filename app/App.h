#pragma once
namespace nl {
// Parses the flags and runs the game (window or headless). Returns the exit code.
int RunApp(int argc, char** argv);
}
