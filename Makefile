# Orvane PDF: the two commands a new user needs are `make run` and `make test`.
SHELL := /bin/bash
BUILD_DIR ?= desktop/build
JOBS ?= $(shell nproc)
export NEXT_TELEMETRY_DISABLED := 1

.PHONY: deps web desktop build run test test-web test-desktop bench clean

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

# Benchmarks are not tests: never part of `make test`. BENCH_README=1 writes the table into README.md.
bench: build
	@BUILD_DIR=$(BUILD_DIR) bash bench/run-all.sh

clean:
	rm -rf $(BUILD_DIR) web/.next web/out web/out-harness
