PLAYER ?= 1
FUZZ_SECONDS ?= 600
JOBS ?= $(shell nproc)
SOURCES = $(shell find src tools tests -name '*.h' -o -name '*.cpp')

.PHONY: run build test sanitize tsan soak fuzz bench balance format check-format tidy packages clean

run: build
	@scripts/run.sh $(PLAYER)

build: build-release

test: build-release
	ctest --preset release -j $(JOBS)

sanitize: build-sanitize
	ctest --preset sanitize -j $(JOBS)

tsan: build-tsan
	ctest --preset tsan -j $(JOBS)

soak: build-release
	ctest --preset soak -j $(JOBS)

fuzz: packages
	@scripts/install_packages.sh tools/fuzz/packages.txt
	@test -f build/fuzz/build.ninja || cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@scripts/fuzz.sh $(FUZZ_SECONDS) $(FUZZERS)

bench: build-release
	build/release/bin/wildlanes-bench

balance: build-release
	build/release/bin/wildlanes-balance --jobs $(JOBS)

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run -Werror $(SOURCES)

tidy: build-release
	@scripts/tidy.sh $(JOBS)

packages:
	@scripts/install_packages.sh

clean:
	rm -rf build

build-%: packages
	@test -f build/$*/build.ninja || cmake --preset $*
	cmake --build --preset $* -j $(JOBS)
