/*
 * Turns route tables into the expected-table shape and lists how two such tables differ, one text
 * per difference. The actualOf overloads do the conversion; classDifferences then compares class
 * names, and rowDifferences compares the rows of one class that findClass has picked from each
 * side. Row order plays no part, because rows are matched by key. An empty result means no
 * difference, and joinLines makes a failure message of the rest.
 */
#include "tests/navigation/table_compare.h"

#include <map>
#include <set>

namespace nav_test {

namespace {

// The quotes make blanks at the end of a name visible in a message, as in "ButtonPlay ".
std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// emplace keeps the first row of a repeated key; later ones only add a line to duplicates, and
// their scene and flag are not compared.
std::map<std::string, ExpectedRow> byKey(const ExpectedClass& c, std::vector<std::string>& duplicates) {
  std::map<std::string, ExpectedRow> rows;
  for (const ExpectedRow& r : c.rows) {
    if (!rows.emplace(r.key, r).second) duplicates.push_back(c.className + ": row " + quoted(r.key) + " listed twice");
  }
  return rows;
}

}  // namespace

ExpectedTable actualOf(std::span<const playtree::navigation::RouteClass> classes) {
  ExpectedTable table;
  for (const auto& c : classes) {
    ExpectedClass out{std::string(c.className), "", Edition::English, {}};
    // Each route row has its own operation, which becomes the row key, so the class-wide operation
    // above stays empty.
    for (const auto& r : c.routes) out.rows.push_back({std::string(r.operation), std::string(r.scene), r.advertFirst});
    table.push_back(std::move(out));
  }
  return table;
}

ExpectedTable actualOf(std::span<const playtree::navigation::KeyedClass> classes) {
  ExpectedTable table;
  for (const auto& c : classes) {
    ExpectedClass out{std::string(c.className), std::string(c.operation), Edition::English, {}};
    // Keyed rows carry no advert flag, so the field is left at its default.
    for (const auto& r : c.rows) out.rows.push_back({std::string(r.key), std::string(r.scene)});
    table.push_back(std::move(out));
  }
  return table;
}

// With A and B expected and B, B, C found, this reports B listed twice, A missing and C not
// expected.
std::vector<std::string> classDifferences(const ExpectedTable& expected, const ExpectedTable& actual) {
  std::vector<std::string> out;
  std::set<std::string> want;
  std::set<std::string> got;
  for (const ExpectedClass& c : expected) want.insert(c.className);
  for (const ExpectedClass& c : actual) {
    if (!got.insert(c.className).second) out.push_back("class " + quoted(c.className) + " listed twice");
  }
  for (const std::string& name : want) {
    if (got.count(name) == 0) out.push_back("class " + quoted(name) + " missing");
  }
  for (const std::string& name : got) {
    if (want.count(name) == 0) out.push_back("class " + quoted(name) + " not expected");
  }
  return out;
}

std::vector<std::string> rowDifferences(const ExpectedClass& expected, const ExpectedClass& actual) {
  std::vector<std::string> out;
  const std::string& cls = expected.className;
  if (expected.operation != actual.operation) {
    out.push_back(cls + ": operation " + quoted(actual.operation) + ", expected " + quoted(expected.operation));
  }
  // Both calls append to out, so repeated keys on either side count as differences.
  const auto want = byKey(expected, out);
  const auto got = byKey(actual, out);
  for (const auto& [key, row] : want) {
    const auto it = got.find(key);
    if (it == got.end()) {
      out.push_back(cls + ": row " + quoted(key) + " missing (expected " + quoted(row.scene) + ")");
      continue;
    }
    if (it->second.scene != row.scene) {
      out.push_back(cls + ": row " + quoted(key) + " opens " + quoted(it->second.scene) + ", expected " +
                    quoted(row.scene));
    }
    if (it->second.advertFirst != row.advertFirst) {
      out.push_back(cls + ": row " + quoted(key) + (row.advertFirst ? " should" : " should not") +
                    " show an advert first");
    }
  }
  for (const auto& [key, row] : got) {
    if (want.count(key) == 0)
      out.push_back(cls + ": row " + quoted(key) + " -> " + quoted(row.scene) + " not expected");
  }
  return out;
}

// The pointer refers into the table, so the table must outlive it.
const ExpectedClass* findClass(const ExpectedTable& table, std::string_view className) {
  for (const ExpectedClass& c : table) {
    if (c.className == className) return &c;
  }
  return nullptr;
}

std::string joinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

}  // namespace nav_test
