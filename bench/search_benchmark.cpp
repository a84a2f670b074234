// One dictionary search per keystroke, end to end on the window (offscreen) with the result
// box written, beside its floor: one plain pass over exactly the rows that search visits,
// reading one length byte per row. Each benchmark reports the time of a search, the floor
// and their ratio, measured in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <string>

#include "dictionary/lookup.h"
#include "dictionary/search_state.h"
#include "phrase_store/phrase_table.h"
#include "platform/application.h"
#include "platform/form.h"
#include "platform/random.h"
#include "window/input_box.h"
#include "window/main_form.h"
#include "window/search_driver.h"

namespace {

using Clock = std::chrono::steady_clock;

class NoRandom : public platform::RandomGenerator {
  public:
    void Randomize() override {}
    std::int32_t Random(std::int32_t) override { return 0; }
};

// The rows a search for a key with this first byte visits: its buckets and the "to " block.
struct Visit {
    std::int32_t first;
    std::int32_t last;
};

std::vector<Visit> VisitedRanges(unsigned char firstByte) {
    std::vector<Visit> visits;
    for (const BucketRange* range :
         {&RussianBucketRanges[firstByte], &EnglishBucketRanges[firstByte]}) {
        if (range->present)
            visits.push_back({range->first, range->last});
    }
    visits.push_back({TableBounds().toBlockFirst, TableBounds().toBlockLast});
    return visits;
}

std::int64_t VisitedRowCount(unsigned char firstByte) {
    std::int64_t rows = 0;
    for (const Visit& v : VisitedRanges(firstByte))
        rows += v.last - v.first + 1;
    return rows;
}

unsigned Floor(const std::vector<Visit>& visits) {
    unsigned sum = 0;
    for (const Visit& v : visits) {
        for (std::int32_t r = v.first; r <= v.last; ++r)
            sum += Row(r).English.length;
    }
    return sum;
}

// The best of many timed runs of `work`.
template <class Work>
double BestSeconds(Work work) {
    double best = 1e9;
    for (int i = 0; i < 200; ++i) {
        const auto start = Clock::now();
        work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best;
}

// The lookup alone, with the lists emptied as the driver empties them.
void LookupOnly() {
    ResultCount = 0;
    VariantCount = 0;
    ClearResults();
    ClearVariants();
    FindTranslations();
}

void SearchKeystroke(benchmark::State& state, const std::u16string& key) {
    SuppressSearch = 1;
    Form1->Edit1->SetText(key);
    SuppressSearch = 0;
    const std::vector<Visit> visits = VisitedRanges(
        static_cast<unsigned char>(PhraseFromText(key).length ? PhraseFromText(key).chars[0] : 0));
    const double floor = BestSeconds([&] { benchmark::DoNotOptimize(Floor(visits)); });

    const auto start = Clock::now();
    for (auto _ : state)
        SearchWord();
    const double perSearch =
        std::chrono::duration<double>(Clock::now() - start).count() / state.iterations();

    const std::int32_t results = ResultCount;
    state.counters["lookup_us"] = BestSeconds(LookupOnly) * 1e6;
    state.counters["rows"] = static_cast<double>(VisitedRowCount(PhraseFromText(key).chars[0]));
    state.counters["results"] = results;
    state.counters["floor_us"] = floor * 1e6;
    state.counters["ratio"] = perSearch / floor;
}

std::u16string KeyText(const PhraseString& key) {
    return PhraseToText(key);
}

// The keys to measure, found in the loaded content.
void RegisterSearches() {
    const PhraseBounds& bounds = TableBounds();

    // The first byte whose search visits the most rows; a key there that matches nothing
    // keeps the variant step busy on every row.
    int widest = 0;
    for (int b = 0; b < 256; ++b) {
        if (VisitedRowCount(static_cast<unsigned char>(b)) >
            VisitedRowCount(static_cast<unsigned char>(widest)))
            widest = b;
    }
    std::u16string worst = PhraseToText(PhraseFromBytes(std::string(1, static_cast<char>(widest))));
    benchmark::RegisterBenchmark("most rows, one letter", SearchKeystroke, worst);
    benchmark::RegisterBenchmark("most rows, no match", SearchKeystroke, worst + u"qxzv");

    // The key with the most exact results.
    std::map<std::string_view, int> results;
    for (std::int32_t r = bounds.russianFirst; r <= bounds.russianLast; ++r) {
        const PhraseRow& row = Row(r);
        ++results[row.Russian.View()];
        ++results[row.English.View()];
        if (row.English.View().starts_with("to "))
            ++results[row.English.View().substr(3)];
    }
    auto most = std::max_element(results.begin(), results.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    benchmark::RegisterBenchmark("most results", SearchKeystroke,
                                 PhraseToText(PhraseFromBytes(most->first)));

    benchmark::RegisterBenchmark("no bucket", SearchKeystroke, std::u16string(u"!"));

    // A typical key of every first-byte bucket: the key in the middle of the bucket.
    for (const auto* ranges : {&RussianBucketRanges, &EnglishBucketRanges}) {
        const bool russian = ranges == &RussianBucketRanges;
        for (int b = 0; b < 256; ++b) {
            const BucketRange& range = (*ranges)[b];
            if (!range.present)
                continue;
            const PhraseRow& row = Row((range.first + range.last) / 2);
            const PhraseString& key = russian ? row.Russian : row.English;
            const std::string name =
                std::string(russian ? "Russian bucket " : "English bucket ") + std::to_string(b);
            benchmark::RegisterBenchmark(name.c_str(), SearchKeystroke, KeyText(key));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    platform::Application application;
    application.Initialize();
    NoRandom random;
    Form1 = platform::NewForm<TForm1>(random);
    Form1->Show();
    Form1->Button1Click(Form1);

    RegisterSearches();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete Form1;
    return 0;
}
