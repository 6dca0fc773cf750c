#include <gtest/gtest.h>

#include "cli/attribute_selection.h"
#include "cli/cli_options.h"

namespace apx::cli {
namespace {

struct SelectionCase {
    std::string list;
    std::vector<int32_t> attributes;
};

void PrintTo(const SelectionCase& c, std::ostream* out) { *out << "\"" << c.list << "\""; }

class SelectAttributesTest : public ::testing::TestWithParam<SelectionCase> {};

TEST_P(SelectAttributesTest, NamesTheAttributes) {
    EXPECT_EQ(AttributeSelection::Parse(GetParam().list).Resolve(6), GetParam().attributes);
}

INSTANTIATE_TEST_SUITE_P(ListForms, SelectAttributesTest,
                         ::testing::Values(SelectionCase{"1,3", {1, 3}}, SelectionCase{"a1,a3", {1, 3}},
                                           SelectionCase{"2-5", {2, 3, 4, 5}}, SelectionCase{"a2-a4", {2, 3, 4}},
                                           SelectionCase{"all", {1, 2, 3, 4, 5, 6}},
                                           SelectionCase{" 6 , 1-2, 2 ", {1, 2, 6}}, SelectionCase{"4-4", {4}},
                                           SelectionCase{"", {}}, SelectionCase{",", {}}));

TEST(AttributeSelection, RefusesWhatNamesNoAttributeOfTheTable) {
    for (const char* list : {"0", "b1", "1-", "x", "5-2", "1.5", "-3"})
        EXPECT_THROW(AttributeSelection::Parse(list), UsageError) << list;
    for (const char* list : {"7", "a7", "1-7"}) EXPECT_THROW(AttributeSelection::Parse(list).Resolve(6), UsageError) << list;
    EXPECT_TRUE(AttributeSelection::Parse(" , ").Empty());
    try {
        AttributeSelection::Parse("1,a9").Resolve(6);
        FAIL();
    } catch (const UsageError& error) {
        EXPECT_NE(std::string(error.what()).find("a9"), std::string::npos) << error.what();
    }
}

TEST(ParseArguments, OptionsInAnyOrder) {
    const CliOptions options = ParseArguments(
        {"--quiet", "t.tab", "--attributes=1,2", "--report", "r.txt", "--table", "out.tab", "--no-limits"});
    EXPECT_EQ(options.action, CliOptions::Action::Analyse);
    EXPECT_EQ(options.tablePath, "t.tab");
    EXPECT_EQ(options.attributes, "1,2");
    EXPECT_EQ(options.reportPath, "r.txt");
    EXPECT_EQ(options.tableOutPath, "out.tab");
    EXPECT_TRUE(options.noLimits);
    EXPECT_TRUE(options.quiet);

    EXPECT_EQ(ParseArguments({"t.tab", "--help"}).action, CliOptions::Action::Help);
    EXPECT_EQ(ParseArguments({"--version"}).action, CliOptions::Action::Version);
    EXPECT_FALSE(ParseArguments({"t.tab", "--attributes", "all"}).reportPath.has_value());
}

TEST(ParseArguments, UsageErrors) {
    const std::vector<std::vector<std::string>> wrong = {
        {"t.tab"}, {"--attributes", "1"}, {"t.tab", "--attributes"}, {"t.tab", "--attributes", "1", "--bogus"},
        {"a.tab", "b.tab", "--attributes", "1"}};
    for (const auto& args : wrong) EXPECT_THROW(ParseArguments(args), UsageError);
}

}  // namespace
}  // namespace apx::cli
