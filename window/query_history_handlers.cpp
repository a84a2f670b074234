// "History": lists the recorded queries in Memo1, newest first, with an empty input box.

#include "dictionary/query_history.h"
#include "phrase_store/phrase_string.h"
#include "window/input_box.h"
#include "window/main_form.h"

void TForm1::Button8Click(platform::Object*) {
    Memo1->Clear();
    // Emptying Edit1 raises its change event, which must not search over the list.
    SuppressSearch = 1;
    Edit1->Clear();
    for (int i = 1; i <= kHistorySize; ++i) {
        if (History[i].length > 0)
            Memo1->Lines().Add(PhraseToText(History[i]));
    }
    Edit1->SetFocus();
    SuppressSearch = 0;
}
