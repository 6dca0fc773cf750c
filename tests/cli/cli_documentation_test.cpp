/*
 * Checks that --help, the troff manual page and the bash completion script each cover every option
 * KnownOptions lists and every choice of those options, and that man renders the page without
 * warnings. Completion is exercised by sourcing the script in a bash subprocess and reading back
 * COMPREPLY.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "cli/cli_options.h"
#include "cli/cli_app.h"
#include "support/temp_folder.h"

namespace apx::cli {
namespace {

const std::string kManPage = APX_CLI_SOURCE_DIR "/aproksymator-cli.1";
const std::string kCompletion = APX_CLI_SOURCE_DIR "/aproksymator-cli.bash-completion";

// The manual page as a reader sees its words: troff writes a hyphen "\-".
std::string ManPageText() {
    std::string text = apx::testing::ReadBytes(kManPage);
    // Searching again from at finds the next backslash, now one place further left: \-\-help
    // becomes -\-help, then --help.
    for (size_t at = text.find("\\-"); at != std::string::npos; at = text.find("\\-", at)) text.erase(at, 1);
    return text;
}

// An entry of its own under OPCJE: a tagged paragraph headed by the option.
bool DescribesOption(const std::string& manual, const std::string& name) {
    // A mention in running text does not count; the name must start a .TP paragraph set with .B,
    // .BI or .BR.
    for (const char* font : {".B ", ".BI ", ".BR "})
        if (manual.find(".TP\n" + std::string(font) + name) != std::string::npos) return true;
    return false;
}

// What a command prints on standard output.
std::string RunShell(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    // If popen fails the result is empty, the same as for a command that prints nothing.
    if (!pipe) return {};
    std::string out;
    char buffer[4096];
    for (size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, got);
    return out;
}

// The words bash completion offers after the words typed so far, the last
// being the one completed (a shell word: '' for an empty one).
std::set<std::string> Completions(const std::string& typed) {
    const apx::testing::TempFolder folder;
    // For typed "--format ''" the script sets COMP_WORDS to (aproksymator-cli --format '') and
    // COMP_CWORD to 2, calls _aproksymator_cli and prints each COMPREPLY entry on its own line.
    const auto script = folder.Write("complete.sh", "source '" + kCompletion + "'\nCOMP_WORDS=(aproksymator-cli " +
                                                        typed + ")\nCOMP_CWORD=$((${#COMP_WORDS[@]} - 1))\n"
                                                        "_aproksymator_cli\nprintf '%s\\n' \"${COMPREPLY[@]}\"\n");
    std::istringstream out(RunShell("bash '" + script.string() + "'"));
    std::set<std::string> words;
    // Blank lines are dropped, so no completions gives an empty set.
    for (std::string word; std::getline(out, word);)
        if (!word.empty()) words.insert(word);
    return words;
}

std::string HelpText() {
    std::ostringstream out, err;
    RunCli({"--help"}, {out, err});
    return out.str();
}

TEST(CliDocumentation, HelpManualPageAndCompletionNameEveryOptionAndValue) {
    const std::string help = HelpText();
    const std::string manual = ManPageText();
    std::set<std::string> names;
    for (const OptionSpec& option : KnownOptions()) {
        const std::string name(option.name);
        names.insert(name);
        EXPECT_NE(help.find(name), std::string::npos) << name << " in --help";
        EXPECT_TRUE(DescribesOption(manual, name)) << name << " in the manual page";
        std::set<std::string> values;
        for (const std::string_view choice : option.choices) {
            EXPECT_NE(help.find(choice), std::string::npos) << choice << " in --help";
            EXPECT_NE(manual.find(choice), std::string::npos) << choice << " in the manual page";
            values.insert(std::string(choice));
        }
        if (!values.empty()) {
            // Only options with choices are checked here; as sets, the completion must offer
            // exactly these values, in any order.
            EXPECT_EQ(Completions(name + " ''"), values) << name;
        }
    }
    EXPECT_EQ(Completions("--"), names);
}

TEST(CliDocumentation, ManualPageRendersWithoutWarnings) {
    if (RunShell("command -v man").empty()) GTEST_SKIP() << "no man on this machine";
    // Redirections apply left to right: standard error goes to the pipe first, then standard
    // output to /dev/null, so only warnings are read.
    EXPECT_EQ(RunShell("man --warnings -E UTF-8 -l '" + kManPage + "' 2>&1 >/dev/null"), "");
}

}  // namespace
}  // namespace apx::cli
