/*
 * Command line of the match simulator: it reads the options, loads the tables once and runs one
 * study or all of them in turn. Help text and accepted modes are both built from AllStudies, so an
 * entry added there needs no change here. An exception from any step ends the program with a
 * message and a failure code.
 */
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "balance/studies.h"
#include "core/tables/catalogue.h"

int main(int argc, char** argv) try {
    using namespace wl::balance;

    std::vector<std::string> modes{"all"};
    std::string footer = "Modes:\n";
    for (const Study& study : AllStudies()) {
        modes.push_back(study.name);
        footer += fmt::format("  {:10}{} ({} matches)\n", study.name, study.about, study.usualCount);
    }

    std::string mode = "all";
    // hardware_concurrency() may return 0 when the number is unknown, hence the lower bound.
    StudyDef def{.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u))};
    CLI::App app("Plays seeded matches, undrawn, and prints how they end. Fails on any error in the log.");
    app.footer(footer);
    app.add_option("mode", mode, "What to measure")->check(CLI::IsMember(modes));
    app.add_option("--count", def.count, "Matches to play in each mode")->check(CLI::Range(2, 1'000'000));
    app.add_option("--seed", def.seed, "The first match's seed; the others count on from it");
    app.add_option("--jobs", def.jobs, "Processes to play them in")->check(CLI::Range(1, 256));
    app.add_option("--only", def.keys, "Keys of the leagues and missions to play");
    // Leaves main at once on --help or a bad option, before any table is loaded.
    CLI11_PARSE(app, argc, argv);

    TORVA::TBL::LoadBuiltTables();
    for (const Study& study : AllStudies()) {
        if (mode != "all" && mode != study.name) continue;
        // Each study gets a fresh copy, since the count filled in for one must not reach the next:
        // otherwise "all" would play the first study's usual number in every study. The option's
        // range starts at 2, so a zero cannot come from the user.
        StudyDef own = def;
        if (own.count == 0) own.count = study.usualCount;
        study.run(own);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "wildlanes-balance: {}\n", error.what());
    return EXIT_FAILURE;
}
