// Every navigation class is registered under its exact name with exactly its operations, as the
// independently derived tables list them; the classes are stateless, so none has a field.
#include "navigation/register_types.h"
#include "tests/navigation/expected_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace nav_test {
namespace {

using playtree::TypeInfo;
using playtree::TypeRegistry;

// The table is held as a function, not as a built value. It is then made when a test runs, after
// the edition list it is derived from in another source file has been constructed; static objects
// in different files have no fixed order of construction.
struct Family {
  const char* name;
  ExpectedTable (*table)();
  bool keyed;  // one operation that looks the object's name up, rather than one per row
};

const Family kFamilies[] = {
    {"language buttons", expectedLanguageClasses, false},
    {"entry moves", expectedEntryClasses, false},
    {"play button check", expectedSceneSelectClasses, true},
    {"category menus", expectedCategoryMenuClasses, true},
    {"level select", expectedLevelSelectClasses, true},
    {"next-level buttons", expectedNextButtonClasses, false},
    {"back buttons", expectedBackButtonClasses, false},
};

// Built on first use and shared by the tests. It lives until the program ends, so the TypeInfo
// pointers that find() returns stay usable throughout.
const TypeRegistry& navigationRegistry() {
  static const TypeRegistry registry = [] {
    TypeRegistry r;
    playtree::navigation::registerNavigationTypes(r);
    return r;
  }();
  return registry;
}

std::vector<std::string> operationNames(const TypeInfo& type) {
  std::vector<std::string> names;
  for (const auto& op : type.operations) names.push_back(op.name.text());
  // Sorting makes the order of registration irrelevant, while a doubled operation still shows as
  // an extra entry.
  std::sort(names.begin(), names.end());
  return names;
}

// A keyed class expects one name however many rows it has, since its row keys are object names.
// For the other classes each row key is itself an operation.
std::vector<std::string> expectedOperations(const ExpectedClass& c, bool keyed) {
  std::vector<std::string> names;
  if (keyed) {
    names.push_back(c.operation);
  } else {
    for (const ExpectedRow& row : c.rows) names.push_back(row.key);
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(NavigationTypes, EveryClassHasExactlyItsOperationsWithoutArguments) {
  for (const Family& family : kFamilies) {
    for (const ExpectedClass& c : family.table()) {
      const TypeInfo* type = navigationRegistry().find(c.className);
      // Must stop the test, as the checks below read through the pointer.
      ASSERT_NE(type, nullptr) << family.name << ": " << c.className << " is not registered";
      EXPECT_EQ(type->name, c.className);
      EXPECT_EQ(operationNames(*type), expectedOperations(c, family.keyed)) << c.className;
      for (const auto& op : type->operations) {
        EXPECT_EQ(op.arity, 0) << c.className << "." << op.name.text();
      }
      EXPECT_TRUE(type->fields.empty()) << c.className << " has scene-settable fields";
    }
  }
}

TEST(NavigationTypes, EventsAnswersItsTwoMessagesWithOneObjectArgument) {
  const TypeInfo* events = navigationRegistry().find("Events");
  ASSERT_NE(events, nullptr);
  // The expected names are written in alphabetical order because operationNames() returns them
  // sorted.
  EXPECT_EQ(operationNames(*events), (std::vector<std::string>{"LoadPicturesWorld", "QuitApplication"}));
  for (const auto& op : events->operations) EXPECT_EQ(op.arity, 1) << op.name.text();
  EXPECT_TRUE(events->fields.empty());
}

TEST(NavigationTypes, TheInertMenuClassIsRegisteredWithoutOperations) {
  const TypeInfo* inert = navigationRegistry().find("FrNewLevelBehaviourScript");
  // A class registered without operations still has an entry, which sets it apart from an unknown
  // name.
  ASSERT_NE(inert, nullptr);
  EXPECT_TRUE(inert->operations.empty());
  EXPECT_TRUE(inert->fields.empty());
}

TEST(NavigationTypes, NoOtherTypeIsRegistered) {
  // These four names appear in no family table, so they are listed by hand. A newly registered
  // type must be added here or to a family.
  std::vector<std::string> expected = {"Events", "FrNewLevelBehaviourScript", "LevelTick", "LevelsDone"};
  for (const Family& family : kFamilies) {
    for (const std::string& name : classNames(family.table())) expected.push_back(name);
  }
  std::vector<std::string> registered;
  for (const TypeInfo& type : navigationRegistry().all()) registered.push_back(type.name);
  std::sort(expected.begin(), expected.end());
  std::sort(registered.begin(), registered.end());
  // Sorted vectors are compared, not sets, so a type listed twice in the registry fails as well.
  EXPECT_EQ(registered, expected);
}

}  // namespace
}  // namespace nav_test
