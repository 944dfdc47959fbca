# The project's front door. Every target first installs what is missing
# (scripts/install-deps.sh), then works through the CMake presets.
.PHONY: deps build test run asan bench fuzz screenshot package docs docs-regenerate clean

JOBS ?= $(shell nproc)

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset dev
	cmake --build --preset dev -j $(JOBS)

test: build
	ctest --preset dev -j $(JOBS)

run: build
	@if [ -x build/dev/calculator/pennaru ]; then \
	  exec build/dev/calculator/pennaru; \
	else \
	  echo "The calculator is not built yet: build/dev/calculator/pennaru is missing."; \
	fi

asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

bench: deps
	bash scripts/bench.sh

fuzz: deps
	bash scripts/fuzz.sh

screenshot: build
	bash scripts/screenshot.sh
	bash scripts/message-box-screenshot.sh
	bash scripts/help-screenshot.sh

# The Debian packages build/pennaru_*.deb and build/libpennaru-dev_*.deb.
package: deps
	cmake --preset package
	cmake --build --preset package -j $(JOBS)
	cpack --preset package

# The library's API reference, build/docs/html/index.html: Doxygen over the
# public headers (docs/Doxyfile), its main page the README's library part,
# from "## Using the library" up to "## Performance".
docs: deps
	mkdir -p build/docs
	{ echo '# Pennaru decimal library {#mainpage}'; \
	  awk '/^## Using the library/ {on = 1} /^## Performance/ {on = 0} on' README.md; \
	} > build/docs/mainpage.md
	rm -rf build/docs/html
	doxygen docs/Doxyfile

# The generated parts of docs/user-guide.md and README.md (the key table, the
# README's taste of how the calculator counts), written again from the
# command table and the guide; the test documents_current checks them.
docs-regenerate: deps
	cmake --preset dev
	cmake --build --preset dev --target docs-regenerate

clean:
	rm -rf build
