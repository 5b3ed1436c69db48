/*
 * Packs all tables in memory before publishing starts, so a mistake in a source ends with status 1
 * and an untouched asset folder.
 */
#include <cstdio>
#include <exception>

#include "table_packer/packer.h"

int main(int argc, char** argv) try {
    if (argc != 3) {
        std::fputs("usage: wildlanes-pack-tables SOURCE_FOLDER ASSET_FOLDER\n", stderr);
        return 2;
    }
    wl::packer::PublishTables(wl::packer::PackTables(argv[1]), argv[2]);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
