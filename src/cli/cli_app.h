#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace apx::cli {

struct CliStreams {
    std::ostream& out;        // the report when no --report is given; --help, --version
    std::ostream& err;        // messages, in UTF-8
    bool errIsTerminal = false;  // a progress bar is drawn there unless --quiet
    bool outIsTerminal = false;  // the report is shown there in UTF-8, not in its file's bytes
};

inline constexpr int kExitDone = 0;
inline constexpr int kExitFileFailure = 1;
inline constexpr int kExitUsage = 2;

// Does what a user does in a freshly started window: "Wczytaj" the table, tick
// the attributes of the LIST, "Policz", then "Zapisz" the report (and, with
// --table, the decision table). Returns the exit code.
int RunCli(const std::vector<std::string>& args, const CliStreams& streams);

}  // namespace apx::cli
