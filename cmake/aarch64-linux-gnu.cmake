# Cross build for 64-bit Arm Linux with Debian's cross compilers and the arm64
# multiarch libraries; programs built here run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)

# The arm64 loader and libraries live in the one root beside the host's; with
# -L /usr/aarch64-linux-gnu, mixed loaders hang threaded programs.
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64 -L /)

# Qt's tools (moc) are the host's.
set(QT_HOST_PATH /usr)
