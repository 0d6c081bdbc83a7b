// Compares a table under test with its expected rows, class by class and in both directions,
// and reports every difference as one readable line.
#pragma once

#include "navigation/route_tables.h"
#include "tests/navigation/expected_tables.h"

#include <span>
#include <string>
#include <vector>

namespace nav_test {

// The tables under test, in the expected shape (edition left as English: the tables carry none).
ExpectedTable actualOf(std::span<const playtree::navigation::RouteClass> classes);
ExpectedTable actualOf(std::span<const playtree::navigation::KeyedClass> classes);

// Classes missing, extra, or listed twice.
std::vector<std::string> classDifferences(const ExpectedTable& expected, const ExpectedTable& actual);

// Rows missing, extra, listed twice, or with another scene or advert flag; and the operation.
std::vector<std::string> rowDifferences(const ExpectedClass& expected, const ExpectedClass& actual);

// The named class, or null.
const ExpectedClass* findClass(const ExpectedTable& table, std::string_view className);

std::string joinLines(const std::vector<std::string>& lines);

}  // namespace nav_test
