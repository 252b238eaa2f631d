/*
 * Runs run_browser with a PATH of nothing but the scratch folder, so that the xdg-open it finds is
 * the script a case has written, or none.
 */
#include "platform/desktop/shipped.h"
#include "platform/desktop/system.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <fstream>

namespace velquist::desktop {
namespace {

namespace fs = std::filesystem;

TEST(Browser, ALinkThatCannotBeOpenedIsLoggedWithoutItsQuery) {
    const ScratchFolder folder;
    const fs::path opener = folder.path() / "xdg-open";
    const std::string usual_path = std::getenv("PATH");
    setenv("PATH", folder.path().c_str(), true);
    // No opener at all, one that fails, and one that succeeds only if the link arrives as a single
    // argument, with its space and question mark untouched.
    const std::pair<const char*, bool> cases[] = {
        {nullptr, false}, {"exit 3", false}, {"test \"$1\" = 'http://page/?id=a b'", true}};
    for (const auto& [script, opens] : cases) {
        if (script) {
            std::ofstream(opener) << "#!/bin/sh\n" << script;
            fs::permissions(opener, fs::perms::owner_all);
        }
        test::FakeLog log;
        run_browser("http://page/?id=a b", log);
        EXPECT_EQ(log.errors, test::Lines(!opens, "cannot open http://page/ with xdg-open"));
    }
    setenv("PATH", usual_path.c_str(), true);
}

} // namespace
} // namespace velquist::desktop
