// Makes every level table from the installed word sources. The same sources and seed give the same tables.

#include <CLI/CLI.hpp>

#include <iostream>

#include "Libraries.h"

// Builds a lexicon for each language in turn and lets that language's function add its tables to
// one shared collection.
int main(int argc, char** argv) {
    using namespace qm::levels;

    std::string sources;
    std::string output;
    std::uint32_t seed = 1;
    CLI::App app("Generates Quillmere's level tables.");
    app.add_option("--sources", sources, "The folder with words/ and node_modules/")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--output", output, "The folder for the .jsonl tables")->required()->check(CLI::ExistingDirectory);
    app.add_option("--seed", seed, "Another seed gives other levels");
    // The macro returns from main on bad options and on --help, so nothing below runs with an
    // empty folder name.
    CLI11_PARSE(app, argc, argv);

    TableFiles files;
    const auto addLanguage = [&](const WordSource& source, void (*addTables)(const Workshop&)) {
        std::cout << "Language " << source.code << ": " << source.dictionary.size() << " dictionary words" << std::endl;
        // Lives only for this one call, so addTables must not keep the workshop or the lexicon.
        const Lexicon lexicon(source, sources);
        addTables({lexicon, sources + "/words/" + source.code, seed, files});
    };
    // Read once for two languages: French takes its words from it, German the French names it has
    // to rule out.
    const auto frenchForms = readFrenchForms();
    addLanguage(readEnglish(sources), addEnglishTables);
    addLanguage(readFrench(sources, frenchForms), addFrenchTables);
    addLanguage(readGerman(sources, frenchForms), addGermanTables);
    // Stays behind all three languages, because a failure in one ends the program before this
    // line.
    files.write(output);
    std::cout << "Wrote the tables to " << output << '\n';
}
