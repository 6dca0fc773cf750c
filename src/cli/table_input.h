#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "model/text_encoding.h"
#include "model/text_grid.h"
#include "session/session.h"

namespace apx::cli {

// A table file refused for its content: exit code 1, like a file that cannot
// be read. The message is UTF-8 and begins with the file's name.
class RefusedTable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Loads the table file named on the command line into the session as its
// options say: a table file as "Wczytaj" loads it (within the session's count
// limits), or a CSV file, which has no such limits. Throws RefusedTable, or
// FileFailure when the file cannot be read.
void LoadTableInput(const CliOptions& options, Session& session);

// The attribute labels of a loaded table, attribute 1 first, in UTF-8: what a
// user types on the command line to name them.
std::vector<std::string> AttributeLabelsUtf8(const TextGrid& table, TextEncoding encoding);

}  // namespace apx::cli
