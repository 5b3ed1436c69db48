/*
 * Checks how the settings text and a server from the command line combine into addresses, and
 * which texts are refused.
 */
#include "app/settings_file.h"

#include <gtest/gtest.h>

namespace wl {
namespace {

TEST(SettingsFile, SingleAddressesRefineTheServerAndTheCommandLineOverridesAll) {
    EXPECT_EQ(ReadSettings("").apiUrl, "http://127.0.0.1:16080/qel/api/");

    const char* file = "server = 'den:1'\nimage_url = 'https://pictures'\ntest_account_id = 'ann'";
    // The image address has its own line, which wins over the server's, and it gains a closing
    // slash.
    const Settings fromFile = ReadSettings(file);
    EXPECT_EQ(fromFile.roomServer + " " + fromFile.imageUrl, "den:1 https://pictures/");
    // The second argument replaces even the file's own image address; the account id is no address
    // and stays.
    const Settings overridden = ReadSettings(file, "lair:2");
    EXPECT_EQ(overridden.imageUrl + " " + overridden.testAccountId, "http://lair:2/ ann");
}

TEST(SettingsFile, MistakesAreRefused) {
    // In turn: no value, an unknown key, a number for a string, no port, and a port above 65535.
    for (const char* file :
         {"server =", "sever = 'a:1'", "server = 5", "server = 'den'", "push_server = 'a:70000'"}) {
        EXPECT_THROW(ReadSettings(file), std::runtime_error) << file;
    }
}

}  // namespace
}  // namespace wl
