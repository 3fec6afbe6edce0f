# The two commands of the README:
#   make run   installs the packages, builds the release program and starts bin/Quorvix
#   make test  installs the packages, builds everything with the sanitizers and runs every test
JOBS      ?= $(shell nproc)
BUILD     ?= build/debug
RELEASE   ?= build/release
FUZZ_SECS ?= 20

# CI builds in a fresh clone elsewhere: let ccache reuse objects across checkout folders.
export CCACHE_BASEDIR := $(CURDIR)
export CCACHE_NOHASHDIR := 1

.PHONY: deps run test build-test fuzz bench clean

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

clean:
	rm -rf build
