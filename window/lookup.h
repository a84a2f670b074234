#pragma once
// The lookup: the exact translations of SearchKey in both halves of the phrase table and in
// its "to " block, and up to nine longer phrases that begin with the key. It reads the table
// and the search state and touches no control.

// Computes the first-byte row ranges of both halves from the loaded table. Runs after every
// loading of the table and before the first search.
void BuildBucketRanges();

// Fills Results and Variants for SearchKey and SearchKeyTo, counting up from the counts it
// finds. The caller has emptied the lists and set both counts to 0.
void FindTranslations();
