#include "window/main_form.h"

#include <cstdio>
#include <cstdlib>

#include "dictionary/lookup.h"
#include "phrase_store/embedded_content.h"
#include "phrase_store/phrase_table.h"
#include "window/form_layout.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(platform::RandomGenerator& random)
    : Form(kClientWidth, kClientHeight, kWindowFont), random_(random) {
    LayOutMainForm(*this);
}

TForm1::~TForm1() = default;

void TForm1::FormCreate(platform::Object*) {
    // The controls of the dictionary and the training screen.
    Button4->Hide();
    Button5->Hide();
    Button6->Hide();
    Button7->Hide();
    Button8->Hide();
    Button9->Hide();
    Memo1->Hide();
    Edit1->Hide();
    Label1->Hide();
    Label2->Hide();
    Label3->Hide();
    Label4->Hide();
    Label5->Hide();
    Edit2->Hide();
    BitBtn1->Hide();

    // The content is part of the executable; only a damaged file fails to load, and then no
    // window may show.
    if (LoadPhraseContent(EmbeddedPhraseContent()) != LoadOutcome::Loaded) {
        std::fputs("trelmondavix: the built-in phrase content is damaged\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    BuildBucketRanges();
}

void TForm1::Button1Click(platform::Object*) {
    ImageDorvel->Hide();
    Button1->Hide();
    Button2->Hide();
    Button3->Hide();
    Release(Label7);
    Memo1->Show();
    Edit1->Show();
    Button4->Show();
    Button7->Show();
    Button8->Show();
    Button9->Show();
    Label1->Show();
    BitBtn1->Show();
    Edit1->SetFocus();
}

void TForm1::BitBtn1Click(platform::Object*) {
    Button4->Hide();
    Button5->Hide();
    Button6->Hide();
    Button8->Hide();
    Button9->Hide();
    Memo1->Hide();
    Edit1->Hide();
    Label1->Hide();
    Label2->Hide();
    Label3->Hide();
    Label4->Hide();
    Label5->Hide();
    Edit2->Hide();
    BitBtn1->Hide();
    Button7->Hide();
    Button2->Show();
    Button3->Show();
    Button1->Show();
    Edit2->Clear();
}
