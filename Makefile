# Top-level commands. `make fly` runs the main job, `make test` everything CI must pass.
JOBS ?= $(shell nproc)
HOST_DIR := build/host
WIN_DIR := build/win32
BENCH_DIR := build/bench
export WINEDEBUG := -all
export WINEPREFIX := $(CURDIR)/build/wineprefix

FUZZ_SECONDS ?= 60
FUZZ_RUNS ?= 0
FUZZ_JOBS ?= $(JOBS)

KILLS ?= 1000
KILL_JOBS ?= 2

# make test's fuzz check: every target built with clang (warnings are errors) and run this long.
FUZZ_CHECK_SECONDS ?= 4

.PHONY: deps host win32 tls-server test test-host test-win32 test-fuzz fly bench fuzz kill floors floors-check clean

deps:
	@bash scripts/install-deps.sh

host: deps
	cmake -S . -B $(HOST_DIR) -DCMAKE_BUILD_TYPE=Debug -DVALTORINE_SANITIZE=ON >/dev/null
	cmake --build $(HOST_DIR) -j $(JOBS)

win32: deps
	cmake --no-warn-unused-cli -S . -B $(WIN_DIR) -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw32.cmake >/dev/null
	cmake --build $(WIN_DIR) -j $(JOBS)

# The host tests include fuzz_replay_<target>: every kept fuzz input and reproducer run once.
test-host: host floors-check
	cd $(HOST_DIR) && ctest --output-on-failure -j $(JOBS)

# The TLS tests under wine meet a host program: build just that one in the host folder.
tls-server: deps
	cmake -S . -B $(HOST_DIR) -DCMAKE_BUILD_TYPE=Debug -DVALTORINE_SANITIZE=ON >/dev/null
	cmake --build $(HOST_DIR) -j $(JOBS) --target tls_test_server

test-win32: win32 tls-server
	@bash scripts/wine-prefix.sh
	bash scripts/check-exports.sh $(WIN_DIR)
	bash scripts/check-installer.sh $(WIN_DIR)
	bash scripts/wine-durable-order.sh $(WIN_DIR)
	cd $(WIN_DIR) && ctest --output-on-failure -j $(JOBS)
	@if [ -x $(HOST_DIR)/SimHost/simhost ]; then bash scripts/wine-fly-check.sh $(HOST_DIR) $(WIN_DIR); \
	else echo "wine-fly-check: no host build ($(HOST_DIR)): the wine flight is compared by make test"; fi

# Every fuzz target built with clang at -Werror and run FUZZ_CHECK_SECONDS from its corpus, seeds
# and reproducers, several at a time; nothing is merged into the tree.
test-fuzz: deps
	FUZZ_CHECK=1 FUZZ_SECONDS=$(FUZZ_CHECK_SECONDS) FUZZ_JOBS=$(JOBS) bash fuzz/run-fuzz.sh

test: test-host test-win32 test-fuzz

# Only what the flight needs is built, quietly (its log: $(HOST_DIR)/fly-build.log).
fly: deps
	@bash scripts/fly.sh $(HOST_DIR) $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DVALTORINE_TESTS=OFF >/dev/null
	cmake --build $(BENCH_DIR) -j $(JOBS)
	@for b in $(BENCH_DIR)/bench/b_*; do [ -x "$$b" ] && "$$b"; done

# Every fuzz target for FUZZ_SECONDS (FUZZ_TARGETS="a b" for some), then the table of the runs;
# with FUZZ_RUNS set, the long mode: no time limit, each target runs to that many executions.
fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) FUZZ_RUNS=$(FUZZ_RUNS) FUZZ_JOBS=$(FUZZ_JOBS) bash fuzz/run-fuzz.sh

# What runs up the floors of docs/architecture.md: upward includes, and upward calls read from the
# host build's objects (build the host first for those).
floors:
	@python3 scripts/floors.py

# make test's floors check: the check's own seeded trees must fail, then this tree's upward includes
# and calls (from the host build's objects) must all be in scripts/floors-allow.txt with a reason.
floors-check: host
	@bash scripts/floors-selftest.sh
	@FLOORS_BUILD=$(HOST_DIR) python3 scripts/floors.py --check

# Every rewrite of pilot data killed KILLS times mid-write, KILL_JOBS shards side by side (make test
# runs 100 of each), then the table.
kill: host
	KILLS=$(KILLS) KILL_JOBS=$(KILL_JOBS) bash scripts/kill-table.sh $(HOST_DIR)

clean:
	rm -rf build
