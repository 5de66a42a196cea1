# The front door: make run | make test | make bench
# and for robustness: make soak | make test-sanitize | make fuzz
# and to install: make install [PREFIX=/usr/local] [DESTDIR=] | make package
JOBS ?= $(shell nproc)
BUILD ?= build
PREFIX ?= /usr/local

.PHONY: deps configure build run test translations bench bench-solver soak test-sanitize fuzz clean install package

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/ziduzezov

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# Brings translations/*.ts up to date with the texts in the code (lupdate); new texts come in
# marked unfinished, for the translators.
translations: configure
	@cmake --build $(BUILD) --target translations

# The program, its desktop entry, icons, metadata and manual page under PREFIX, inside DESTDIR
# when that is set (staged installs and packaging), the program stripped.
install: build
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD) --prefix "$(PREFIX)" --strip

# A Debian package of the same files under /usr, its dependencies found by dpkg-shlibdeps.
package: build
	cd $(BUILD) && cpack -G DEB

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench_*; do \
	  if [ "$$b" != build-bench/bench_solve_deals ] && [ -f "$$b" ] && [ -x "$$b" ]; then \
	    QT_QPA_PLATFORM=offscreen "$$b" || exit 1; fi; done
	@bash bench/solver.sh build-bench --deals 20 --freecell-deals 100
	@if [ -x build-bench/bench_view ]; then echo "Table view at device pixel ratio 2:"; \
	  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 build-bench/bench_view || exit 1; fi
	@bash bench/startup.sh build-bench

# The solver on the full default deal counts (1000 FreeCell, 200 of every other entry) against
# fc-solve: an hour or more. SOLVER_BENCH_ARGS adds options (see bench/solve_deals.cpp).
bench-solver: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-bench -j $(JOBS) --target bench_solve_deals
	@bash bench/solver.sh build-bench $(SOLVER_BENCH_ARGS)

# A long random-play soak: SOAK_SCALE times the games the test suite plays, every entry.
SOAK_SCALE ?= 20
soak: configure
	@cmake --build $(BUILD) -j $(JOBS) --target test_soak
	cd $(BUILD) && ZDZ_SOAK_SCALE=$(SOAK_SCALE) ctest -R '^AllEntries/SoakEntry' --output-on-failure -j $(JOBS)

# Every test once more under AddressSanitizer and UndefinedBehaviorSanitizer, built with clang,
# whose UndefinedBehaviorSanitizer also catches overflows that gcc's optimiser hides.
test-sanitize: deps
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DZDZ_SANITIZE=ON >/dev/null
	@cmake --build build-sanitize -j $(JOBS)
	cd build-sanitize && ctest --output-on-failure -j $(JOBS)

# The state-file reader under libFuzzer for FUZZ_SECONDS, seeded with saved games of every entry
# that makestate writes into the corpus first.
FUZZ_SECONDS ?= 3600
fuzz: configure
	@cmake --build $(BUILD) -j $(JOBS) --target makestate
	@cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
	  -DZDZ_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target state_reader_fuzz
	@mkdir -p build-fuzz/corpus
	@for e in $$(./$(BUILD)/makestate --entries); do \
	  ./$(BUILD)/makestate $$e 4711 300 build-fuzz/corpus/$$e-short.ini >/dev/null && \
	  ./$(BUILD)/makestate $$e 90210 3000 build-fuzz/corpus/$$e-long.ini >/dev/null || exit 1; \
	done
	cd build-fuzz && ./state_reader_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
	  -dict=../tests/fuzz/state_file.dict corpus

clean:
	rm -rf $(BUILD) build-bench build-sanitize build-fuzz
