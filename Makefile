# Orvane PDF: the two commands a new user needs are `make run` and `make test`.
SHELL := /bin/bash
BUILD_DIR ?= desktop/build
ASAN_BUILD_DIR ?= $(BUILD_DIR)-asan
JOBS ?= $(shell nproc)
export NEXT_TELEMETRY_DISABLED := 1

.PHONY: deps web desktop build run test test-web test-desktop check-sanitizers sanitizer-runs bench clean

deps:
	@bash scripts/install-deps.sh

web: deps
	cd web && npm run build

desktop: web
	cmake -S desktop -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=Release -DORVANE_WEB_OUT=$(CURDIR)/web/out
	cmake --build $(BUILD_DIR) -j $(JOBS)

build: desktop

run: build
	@bash scripts/run.sh $(BUILD_DIR)/orvane-pdf

test: build
	cd web && npx vitest run
	cd web && npx vitest run --config vitest.e2e.config.ts
	cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)
	$(MAKE) sanitizer-runs

check-sanitizers: build
	$(MAKE) sanitizer-runs

# The real shell built with AddressSanitizer and UBSan, closed 20 times while hundreds
# of asset requests are in flight, then after a download and after page commands and
# script messages (every run must end with status 0 and no report), then stopped by
# SIGTERM with downloads under way (status 143, no report).
# Needs a plain build (its asset packer and the web export) first.
sanitizer-runs:
	cmake -S desktop -B $(ASAN_BUILD_DIR) -DCMAKE_BUILD_TYPE=Debug -DORVANE_SANITIZE=address \
	  -DORVANE_ASSET_PACKER=$(abspath $(BUILD_DIR))/orvane-asset-pack -DORVANE_WEB_OUT=$(CURDIR)/web/out
	cmake --build $(ASAN_BUILD_DIR) -j $(JOBS) --target orvane-pdf-driver orvane-close-window
	bash desktop/tests/e2e/lifecycle_e2e.sh close-under-load $(ASAN_BUILD_DIR) 20
	bash desktop/tests/e2e/lifecycle_e2e.sh download-then-close $(ASAN_BUILD_DIR)
	bash desktop/tests/e2e/lifecycle_e2e.sh messages-then-close $(ASAN_BUILD_DIR)
	bash desktop/tests/e2e/lifecycle_e2e.sh sigterm-with-downloads $(ASAN_BUILD_DIR)

# Benchmarks are not tests: never part of `make test`. BENCH_README=1 writes the table into README.md.
bench: build
	@BUILD_DIR=$(BUILD_DIR) bash bench/run-all.sh

clean:
	rm -rf $(BUILD_DIR) $(ASAN_BUILD_DIR) web/.next web/out web/out-harness
