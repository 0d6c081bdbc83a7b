// Every navigation table against the rows derived from the naming scheme: the same classes, and in
// each class the same rows with the same texts, nothing missing and nothing extra.
#include "navigation/route_tables.h"
#include "tests/navigation/expected_tables.h"
#include "tests/navigation/table_compare.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace nav_test {
namespace {

namespace nav = playtree::navigation;

// One group of tables, with the function that derives its expected rows, the one that reads the
// real rows, and the fixed totals of classes and rows that both must reach.
struct Family {
  std::string name;
  ExpectedTable (*expected)();
  ExpectedTable (*actual)();
  std::size_t classes;
  std::size_t rows;
};

// The list is built on the first call and lives until the program ends, so references handed out
// by familyNamed() stay valid.
const std::vector<Family>& families() {
  static const std::vector<Family> list = {
      {"Languages", expectedLanguageClasses, [] { return actualOf(nav::languageClasses()); }, 10, 10},
      {"Entry", expectedEntryClasses, [] { return actualOf(nav::entryClasses()); }, 3, 3},
      {"SceneSelect", expectedSceneSelectClasses, [] { return actualOf(nav::sceneSelectClasses()); }, 1, 1},
      {"CategoryMenus", expectedCategoryMenuClasses, [] { return actualOf(nav::categoryMenuClasses()); }, 10, 90},
      {"LevelSelect", expectedLevelSelectClasses, [] { return actualOf(nav::levelSelectClasses()); }, 10, 1540},
      {"NextButtons", expectedNextButtonClasses, [] { return actualOf(nav::nextButtonClasses()); }, 66, 993},
      {"BackButtons", expectedBackButtonClasses, [] { return actualOf(nav::backButtonClasses()); }, 52, 52},
  };
  return list;
}

std::size_t rowCount(const ExpectedTable& table) {
  std::size_t rows = 0;
  for (const ExpectedClass& c : table) rows += c.rows.size();
  return rows;
}

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const Family& f, std::ostream* os) { *os << f.name; }

class FamilyTest : public testing::TestWithParam<Family> {};

TEST_P(FamilyTest, HasExactlyTheExpectedClasses) {
  const auto differences = classDifferences(GetParam().expected(), GetParam().actual());
  EXPECT_TRUE(differences.empty()) << joinLines(differences);
}

// The totals are written by hand and checked on both sides. If the expected rows and the real
// table lacked the same row, comparing them would show nothing, but the count would.
TEST_P(FamilyTest, HasItsKnownSize) {
  const Family& f = GetParam();
  for (const ExpectedTable& table : {f.expected(), f.actual()}) {
    EXPECT_EQ(table.size(), f.classes);
    EXPECT_EQ(rowCount(table), f.rows);
  }
}

INSTANTIATE_TEST_SUITE_P(Tables, FamilyTest, testing::ValuesIn(families()), [](const auto& param) {
  return param.param.name;
});

struct ClassCase {
  std::string family;
  std::string className;
};

// Makes one test per expected class, so a failure names its class. A class found only in the real
// table gets no case here; HasExactlyTheExpectedClasses reports it.
std::vector<ClassCase> classCases() {
  std::vector<ClassCase> cases;
  for (const Family& f : families()) {
    for (const std::string& name : classNames(f.expected())) cases.push_back({f.name, name});
  }
  return cases;
}

const Family& familyNamed(const std::string& name) {
  for (const Family& f : families()) {
    if (f.name == name) return f;
  }
  // An unknown name throws, since there is no family to return a reference to.
  throw std::out_of_range(name);
}

void PrintTo(const ClassCase& c, std::ostream* os) { *os << c.family << " " << c.className; }

class ClassRowsTest : public testing::TestWithParam<ClassCase> {};

TEST_P(ClassRowsTest, MatchesTheNamingScheme) {
  const Family& f = familyNamed(GetParam().family);
  // Both tables are kept in locals because findClass returns pointers into them; calling it on a
  // temporary would leave the pointers dangling.
  const ExpectedTable expected = f.expected();
  const ExpectedTable actual = f.actual();
  const ExpectedClass* want = findClass(expected, GetParam().className);
  const ExpectedClass* got = findClass(actual, GetParam().className);
  // Both pointers must be checked before they are dereferenced for rowDifferences.
  ASSERT_NE(want, nullptr);
  ASSERT_NE(got, nullptr) << "class " << GetParam().className << " missing";
  const auto differences = rowDifferences(*want, *got);
  EXPECT_TRUE(differences.empty()) << joinLines(differences);
}

// Test names must be unique within a suite, and the family prefix keeps them so even if two
// families share a class name.
INSTANTIATE_TEST_SUITE_P(Tables, ClassRowsTest, testing::ValuesIn(classCases()), [](const auto& param) {
  return param.param.family + "_" + param.param.className;
});

TEST(InertClasses, AreExactlyTheOneWithoutOperation) {
  const auto inert = nav::inertClasses();
  // The size is asserted first because indexing an empty list would be out of range.
  ASSERT_EQ(inert.size(), 1u);
  EXPECT_EQ(inert[0], "FrNewLevelBehaviourScript");
}

}  // namespace
}  // namespace nav_test
