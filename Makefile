# The front door: make run | make test | make bench
JOBS ?= $(shell nproc)
BUILD ?= build

.PHONY: deps configure build run test bench clean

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

bench: deps
	@cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build build-bench -j $(JOBS)
	@for b in build-bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then QT_QPA_PLATFORM=offscreen "$$b" || exit 1; fi; done
	@if [ -x build-bench/bench_view ]; then echo "Table view at device pixel ratio 2:"; \
	  QT_QPA_PLATFORM=offscreen QT_SCALE_FACTOR=2 build-bench/bench_view || exit 1; fi
	@bash bench/startup.sh build-bench

clean:
	rm -rf $(BUILD) build-bench
