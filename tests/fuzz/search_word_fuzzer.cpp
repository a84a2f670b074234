// Any text through the dictionary search on a small content: written into Edit1, whose change
// event normalises and searches it, then searched once more with "Search". After each search
// Memo1 holds the lines of exactly one outcome and the history keeps its shape.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/lookup.h"
#include "phrase_store/content/content_builder.h"
#include "phrase_store/phrase_table.h"
#include "platform/application.h"
#include "platform/clock_random.h"
#include "platform/code_page_1251.h"
#include "tests/fuzz/fuzz_text.h"
#include "tests/support/search_checks.h"
#include "window/main_form.h"

namespace {

constexpr std::size_t kMegabyteUnits = std::size_t{1} << 19;
constexpr std::uint32_t kMegabyteOneIn = 1024;

// A dozen rows of every kind the lookup tells apart: keys in both scripts, a "to " block, a key
// with several translations, quotes, an inner double blank, 55-character fields, and a fixed
// question that is also a key.
const std::vector<std::pair<std::u16string_view, std::u16string_view>> kPairs = {
    {u"house", u"дом"},
    {u"house", u"здание"},
    {u"household", u"домашнее хозяйство"},
    {u"home", u"дом"},
    {u"to house", u"приютить"},
    {u"to go", u"идти"},
    {u"to go", u"ехать"},
    {u"go", u"ход"},
    {u"\"Pravda\"", u"\"Правда\""},
    {u"double  space", u"двойной пробел"},
    {u"who made it?", u"кто автор?"},
    {u"a phrase of exactly fifty-five characters, for the cut!",
     u"длинная фраза ровно из пятидесяти пяти знаков: проверка"},
    {u"to be or not to be, that is the question of fifty-five!", u"быть или не быть"},
};

std::uint32_t Fnv1a(const std::uint8_t* data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ data[i]) * 16777619u;
    return hash;
}

std::vector<unsigned char> FixtureContent() {
    std::vector<ContentPair> pairs;
    for (const auto& [english, russian] : kPairs)
        pairs.push_back({platform::Cp1251FromUtf16(english), platform::Cp1251FromUtf16(russian)});
    BuiltContent built = BuildContent(std::move(pairs));
    if (built.fault) {
        std::fprintf(stderr, "the fixture breaks an invariant: %s\n", built.fault->what.c_str());
        std::abort();
    }
    return built.bytes;
}

// The text of an input. One of even size is read as UTF-16 units, so unpaired surrogates, NUL
// and U+FFFF all occur. One of odd size is read as code page 1251 characters, a byte each,
// where a first byte from 1 to 26 stands for a phrase of the content (the English one of a
// pair, then the Russian), so that the keys and their neighbours are in easy reach. One input
// in kMegabyteOneIn, picked by a hash of its bytes, gets half a megabyte of blanks on either
// side: such a text takes a few hundred times as long, and an input byte the fuzzer could
// learn to set would soon make most inputs that long.
std::u16string InputText(const std::uint8_t* data, std::size_t size) {
    std::u16string text;
    if (size % 2 == 0) {
        text = FuzzText(data, size);
    } else {
        std::string_view bytes(reinterpret_cast<const char*>(data), size);
        const std::size_t phrase = data[0] - std::size_t{1};
        if (phrase < 2 * kPairs.size()) {
            const auto& [english, russian] = kPairs[phrase / 2];
            text = phrase % 2 == 0 ? english : russian;
            bytes.remove_prefix(1);
        }
        text += platform::Utf16FromCp1251(bytes);
    }
    if (Fnv1a(data, size) % kMegabyteOneIn == 0) {
        const std::u16string blanks(kMegabyteUnits / 2, u' ');
        text = blanks + text + blanks;
    }
    return text;
}

void Check(const char* after) {
    const OutcomeCheck outcome = CheckSearchOutcome(Form1->Edit1->Text(), MemoText());
    const std::string history = CheckHistory();
    if (outcome.fault.empty() && history.empty())
        return;
    std::fprintf(stderr, "after %s: %s\n", after,
                 (outcome.fault.empty() ? history : outcome.fault).c_str());
    std::abort();
}

}  // namespace

// Fontconfig keeps the fallback fonts it matches for the edit's text in caches of its own to the
// end of the process, out of LeakSanitizer's sight.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Both stay alive through the exit: Qt's own statics, made after them, are gone by the
    // time their destructors would run.
    static auto* const random = new platform::ClockRandom;
    static auto* const application = new platform::Application;
    application->Initialize();
    application->SetTitle(u"Trelmondavix");
    application->CreateForm(Form1, *random);
    if (LoadPhraseContent(FixtureContent()) != LoadOutcome::Loaded)
        std::abort();
    BuildBucketRanges();
    Form1->Show();
    Form1->Button1Click(Form1);
    // A first search, so that an input equal to the empty box finds the lines of a search.
    Form1->Button4Click(Form1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Form1->Edit1->SetText(InputText(data, size));
    Check("the change event");
    Form1->Button4Click(Form1);
    Check("Search");
    return 0;
}
