#!/bin/sh
# Installs what is missing, builds the program and starts it on the shipped example.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARKELON_BENCH=OFF > /dev/null
cmake --build build/run -j "$(nproc)" --target zarkelon
# Until the window is ready the program prints the batch report of the example.
exec build/run/zarkelon --report --detailed examples/worked-examples.zrk
