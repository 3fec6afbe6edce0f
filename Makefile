# The two commands of the README:
#   make run   installs the packages, builds the release program and starts bin/Quorvix
#   make test  installs the packages, builds everything with the sanitizers and runs every test
JOBS      ?= $(shell nproc)
BUILD     ?= build/debug
RELEASE   ?= build/release
FUZZ_SECS ?= 20
PAGES     ?= build/pages
SEEDS     ?= 500
FIRST     ?= 1
KEEP      ?=

# CI builds in a fresh clone elsewhere: let ccache reuse objects across checkout folders.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: deps run test build-test fuzz bench pages clean

deps:
	bash scripts/install-deps.sh

run: deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(RELEASE) -j $(JOBS)
	$(RELEASE)/bin/Quorvix

build-test: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DQV_SANITIZE=ON -DQV_FUZZ=ON
	cmake --build $(BUILD) -j $(JOBS)

# LeakSanitizer's stop-the-world tracer now and then crashes at exit in a process with many
# threads ("Tracer caught signal 11"), after the test itself has passed; a failed test is run
# once more, so only a failure that repeats fails the run.
test: build-test
	cd $(BUILD) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
	  ctest --output-on-failure --repeat until-pass:2 -j $(JOBS)
	FUZZ_SECS=$(FUZZ_SECS) bash scripts/run-fuzzers.sh $(BUILD)

bench: deps
	cmake -S . -B $(RELEASE) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(RELEASE) -j $(JOBS)
	bash scripts/run-benchmarks.sh $(RELEASE)

# The whole-page judge over SEEDS generated projects from seed FIRST on, on a release build with
# the tests and without the sanitizers. It prints how many pages, words and labels it judged and
# every fault with its seed. KEEP=folder keeps each seed's project file and PDFs there.
pages: deps
	cmake -S . -B $(PAGES) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=ON -DQV_BENCH=OFF \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
	cmake --build $(PAGES) -j $(JOBS) --target test_app
	$(if $(KEEP),mkdir -p $(KEEP))
	cd $(PAGES)/tests && LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen QT_IM_MODULE=none \
	  QV_PAGES_SEEDS=$(SEEDS) QV_PAGES_FIRST=$(FIRST) QV_KEEP_PAGES=$(if $(KEEP),$(abspath $(KEEP))) \
	  ../bin/test_app --gtest_filter='GeneratedPages.*'

clean:
	rm -rf build
