# Cross build for arm64 Linux (the phones' CPU) with Debian's aarch64 compilers and the
# arm64 development packages installed side by side (dpkg --add-architecture arm64).
# Test programs and the game run under qemu-aarch64, so no arm64 machine is needed.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")

# Headers and libraries of the arm64 packages live in the multiarch folders of the host's
# own root (/usr/include/aarch64-linux-gnu, /usr/lib/aarch64-linux-gnu), next to the
# architecture-independent headers (glm, nlohmann-json): search the host root for
# libraries and headers, never for programs.
set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every test program runs through the emulator: CTest, gtest discovery, and the tests
# that start the game themselves take it from CMAKE_CROSSCOMPILING_EMULATOR, so no binfmt
# registration is needed. The emulated programs load the arm64 loader and libc of the
# host root (libc6:arm64), not those of /usr/aarch64-linux-gnu: the libraries in
# /usr/lib/aarch64-linux-gnu pull in libc6:arm64's libc.so.6, and a loader of the cross
# package beside it (another build of glibc) made pthread_create spin for ever.
find_program(NL_QEMU_AARCH64 qemu-aarch64 REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${NL_QEMU_AARCH64} -L /)
