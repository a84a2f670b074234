#pragma once
// The search driver: one complete dictionary search for the text of Edit1, written into
// Memo1 as exactly one of its outcomes (the empty-key line, translations, a fixed answer,
// variants or the no-translation notice). Reaches the controls through Form1; the lookup
// itself is FindTranslations, and a search that found something is recorded in the history.

// Resets the search state and Memo1, builds SearchKey and SearchKeyTo from the trimmed text of
// Edit1, looks them up and shows the outcome. Leaves the focus in Edit1.
void SearchWord();
// Empties every slot of Results.
void ClearResults();
// Empties every slot of Variants.
void ClearVariants();
// Puts slots 1 to ResultCount of Results above the lines Memo1 holds, in slot order.
void ShowResults();
// Appends slots 1 to VariantCount of Variants to Memo1.
void ShowVariants();
