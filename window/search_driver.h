#pragma once
// The search driver: one complete dictionary search for the text of Edit1, written into
// Memo1 as exactly one of its outcomes (the empty-key line, translations, a fixed answer,
// variants or the no-translation notice). Reaches the controls through Form1.

void SearchWord();
void ClearResults();
void ClearVariants();
void ShowResults();
void ShowVariants();
