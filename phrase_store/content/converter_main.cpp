// Placeholder until the dictionary reader lands: writes a tiny fixed content.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "phrase_store/content/content_builder.h"

int main(int argc, char** argv) {
    std::string content, text, header;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        if (option == "--content") content = argv[i + 1];
        if (option == "--text") text = argv[i + 1];
        if (option == "--size-header") header = argv[i + 1];
    }
    std::vector<ContentPair> pairs = {{"run", "\xe1\xe5\xe3"}, {"to run", "\xe1\xe5\xe6\xe0\xf2\xfc"}};
    for (int i = 0; i < 5000; ++i) pairs.push_back({"w" + std::to_string(i), "\xf1" + std::to_string(i)});
    BuiltContent built = BuildContent(pairs);
    if (built.fault) return 1;
    std::ofstream(content, std::ios::binary)
        .write(reinterpret_cast<const char*>(built.bytes.data()), built.bytes.size());
    std::ofstream(text) << "run\tbeg\n";
    std::ofstream(header) << "#pragma once\n#include <cstdint>\ninline constexpr std::int32_t kBuiltPairCount = "
                          << built.summary.pairs << ";\n";
    PrintSummary(std::cout, built.summary);
}
