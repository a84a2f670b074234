/*
 * Brings the window up with its phrase table loaded, then switches between the mode buttons and
 * the dictionary by hiding one control list before showing the next.
 */
#include "window/main_form.h"

#include <cstdio>
#include <cstdlib>

#include "dictionary/lookup.h"
#include "phrase_store/embedded_content.h"
#include "phrase_store/phrase_table.h"
#include "window/form_layout.h"
#include "window/screens.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(platform::RandomGenerator& random)
    : Form(kClientWidth, kClientHeight, kWindowFont), random_(random) {
    LayOutMainForm(*this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(platform::Object*) {
    HideControls(ModeScreenControls(*this));

    // The content is part of the executable; only a damaged file fails to load, and then no
    // window may show.
    if (LoadPhraseContent(EmbeddedPhraseContent()) != LoadOutcome::Loaded) {
        std::fputs("trelmondavix: the built-in phrase content is damaged\n", stderr);
        // Ends the process without running destructors or exit handlers, so nothing can act on the
        // half-prepared form.
        std::_Exit(EXIT_FAILURE);
    }
    // Reads the rows just loaded; until it has run, no bucket is marked present.
    BuildBucketRanges();
}

void TForm1::Button1Click(platform::Object*) {
    HideControls(StartScreenControls(*this));
    Release(Label7);
    ShowControls(DictionaryScreenControls(*this));
    Edit1->SetFocus();
}

void TForm1::BitBtn1Click(platform::Object*) {
    HideControls(ModeScreenControlsOnBack(*this));
    ShowControls(ModeButtonsOnBack(*this));
    // Only the training answer is dropped; Edit1 and Memo1 keep their text.
    Edit2->Clear();
}
