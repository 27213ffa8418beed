# Toolchain for 32-bit x86 programs on an x86-64 Debian host (multilib compilers, i386 libraries).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
# SSE2 arithmetic, as every x86-64 machine has it: doubles then round as they do in the 64-bit
# build, instead of keeping the x87 unit's extra precision.
set(CMAKE_C_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_CXX_FLAGS_INIT "-m32 -msse2 -mfpmath=sse")
set(CMAKE_EXE_LINKER_FLAGS_INIT -m32)
set(CMAKE_LIBRARY_ARCHITECTURE i386-linux-gnu)
set(ENV{PKG_CONFIG_LIBDIR} /usr/lib/i386-linux-gnu/pkgconfig:/usr/share/pkgconfig)
# GoogleTest has no i386 package here: build it from the sources Debian ships.
set(SUITE_GTEST_FROM_SOURCE ON CACHE BOOL "" FORCE)
