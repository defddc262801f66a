/*
 * Hands the command line to RunApp and returns its result as the process exit code.
 */
#include "app/App.h"

int main(int argc, char** argv) { return nl::RunApp(argc, argv); }
