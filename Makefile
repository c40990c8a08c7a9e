# make run    build the program and start it in build/run on the single-pupil sample
#             (make run BEISPIEL=klassenliste: in build/run-klassenliste on the class list).
# make test   everything CI does on a fresh machine: packages, warnings-as-errors build and ctest,
#             the same suite under AddressSanitizer and UndefinedBehaviorSanitizer, a short fuzz run
#             (make fuzz-kurz: every target a few seconds, about a minute in all).
# make check  the quick loop: build and ctest in build/.
# make fuzz   the long fuzz run: every target FUZZ_SECONDS (10 minutes), FUZZ_PARALLEL at a time.
# make bench  build and run the benchmarks.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
FUZZ_PARALLEL ?= 1
FUZZ_KURZ_SECONDS ?= 6
BEISPIEL ?= einzelschueler
RUN_DIR = build/run$(if $(filter einzelschueler,$(BEISPIEL)),,-$(BEISPIEL))

.PHONY: run test check deps build sanitize fuzz-build fuzz fuzz-kurz bench format clean

# The working folder keeps the pupil's working file between runs; a new folder gets the sample.
run: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS) --target ZIRUZurad beispieldaten
	mkdir -p $(RUN_DIR)
	test -f $(RUN_DIR)/ZIRUZurad.tvl || cp build/data/sample/$(BEISPIEL)/ZIRUZurad.tvl $(RUN_DIR)/
	cd $(RUN_DIR) && $(CURDIR)/build/src/app/ZIRUZurad

test: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIRU_WERROR=ON
	cmake --build build -j $(JOBS)
	ctest --test-dir build --output-on-failure -j $(JOBS)
	$(MAKE) sanitize fuzz-kurz

deps:
	tools/pakete-installieren.sh

check:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build build -j $(JOBS)
	ctest --test-dir build --output-on-failure -j $(JOBS)

sanitize:
	cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DZIRU_WERROR=ON -DZIRU_SANITIZE=ON -DZIRU_BENCH=OFF \
	  -DZIRU_TESTS_JE_PROGRAMM=ON
	cmake --build build-san -j $(JOBS)
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan-qt.supp:print_suppressions=0 \
	  ctest --test-dir build-san --output-on-failure -j $(JOBS)

fuzz-build:
	CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZIRU_WERROR=ON -DZIRU_FUZZ=ON
	cmake --build build-fuzz -j $(JOBS)

fuzz: fuzz-build
	tests/fuzz/fuzz-laufen.sh build-fuzz $(FUZZ_SECONDS) $(FUZZ_PARALLEL)

fuzz-kurz: fuzz-build
	tests/fuzz/fuzz-laufen.sh build-fuzz $(FUZZ_KURZ_SECONDS)

bench:
	cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release
	cmake --build build-bench -j $(JOBS)
	for b in build-bench/bench/*_bench; do $$b; done

format:
	find src tests bench tools -name '*.cpp' -o -name '*.h' | xargs clang-format -i

clean:
	rm -rf build build-san build-fuzz build-bench
