// The rows every navigation class should have, derived from the naming scheme model and the
// listed exceptions. Operation tables and name-keyed tables share one shape: a row's key is the
// operation name or the object name.
#pragma once

#include "tests/navigation/naming_scheme.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace nav_test {

struct ExpectedRow {
  std::string key;
  std::string scene;
  bool advertFirst = false;
};

struct ExpectedClass {
  std::string className;
  std::string operation;  // the keyed classes' one operation; empty for operation tables
  Edition edition;        // whose levels or menus the class serves
  std::vector<ExpectedRow> rows;
};

using ExpectedTable = std::vector<ExpectedClass>;

struct AdvertOperation {
  std::string_view className;
  std::string_view operation;
};

// The operations that ask for an advert before their load, as the tables list them.
std::span<const AdvertOperation> expectedAdvertOperations();

ExpectedTable expectedLanguageClasses();
ExpectedTable expectedEntryClasses();
ExpectedTable expectedSceneSelectClasses();
ExpectedTable expectedCategoryMenuClasses();
ExpectedTable expectedLevelSelectClasses();
ExpectedTable expectedNextButtonClasses();
ExpectedTable expectedBackButtonClasses();

std::vector<std::string> classNames(const ExpectedTable& table);

}  // namespace nav_test
