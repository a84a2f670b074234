// The fill of the phrase table at start-up, beside its floor: a plain copy of the loaded
// table's bytes into fresh zero pages of the same size. Both start from pages the kernel has
// not handed out yet, as at process start.

#include <benchmark/benchmark.h>
#include <sys/mman.h>

#include <cstring>
#include <vector>

#include "phrase_store/embedded_content.h"
#include "phrase_store/phrase_table.h"

namespace {

// Gives the table's pages back, so that the next load starts from zero-fill pages.
void ReleaseTablePages() {
    madvise(static_cast<void*>(PhraseTable), sizeof(PhraseTable), MADV_DONTNEED);
}

void LoadBuiltContent(benchmark::State& state) {
    const auto content = EmbeddedPhraseContent();
    for (auto _ : state) {
        state.PauseTiming();
        ReleaseTablePages();
        state.ResumeTiming();
        benchmark::DoNotOptimize(LoadPhraseContent(content));
        benchmark::ClobberMemory();
    }
    state.counters["rows"] = 2.0 * TableBounds().pairCount;
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(sizeof(PhraseTable)));
}
BENCHMARK(LoadBuiltContent)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void CopyTableIntoFreshPages(benchmark::State& state) {
    LoadPhraseContent(EmbeddedPhraseContent());
    const std::size_t size = sizeof(PhraseTable);
    std::vector<unsigned char> image(size);
    std::memcpy(image.data(), PhraseTable, size);
    for (auto _ : state) {
        state.PauseTiming();
        void* pages =
            mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        state.ResumeTiming();
        std::memcpy(pages, image.data(), size);
        benchmark::ClobberMemory();
        state.PauseTiming();
        munmap(pages, size);
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(size));
}
BENCHMARK(CopyTableIntoFreshPages)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
