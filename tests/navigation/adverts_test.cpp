// The operations that ask for an advert first: the advert is shown only when the second advert
// service has one ready, and the scene opens in every case, also with no advert service at all.
#include "tests/navigation/expected_tables.h"
#include "tests/navigation/probe_pack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nav_test {
namespace {

struct AdvertRoute {
  std::string className;
  std::string operation;
  std::string scene;
};

std::vector<AdvertRoute> advertRoutes() {
  std::vector<AdvertRoute> routes;
  for (const ExpectedTable& table : {expectedNextButtonClasses(), expectedBackButtonClasses()}) {
    for (const ExpectedClass& c : table) {
      for (const ExpectedRow& row : c.rows) {
        if (row.advertFirst) routes.push_back({c.className, row.key, row.scene});
      }
    }
  }
  return routes;
}

const struct {
  const char* name;
  Adverts provided;
  bool ready;
  int shown;
} kServices[] = {
    {"an advert ready", Adverts::Provided, true, 1},
    {"no advert ready", Adverts::Provided, false, 0},
    {"no advert service", Adverts::None, false, 0},
};

TEST(Adverts, TheSceneOpensWhetherOrNotAnAdvertIsShown) {
  const auto routes = advertRoutes();
  ASSERT_FALSE(routes.empty());
  for (const auto& service : kServices) {
    ProbePack pack(service.provided);
    std::vector<std::string> probes;
    for (const AdvertRoute& route : routes) probes.push_back(pack.addButton(route.className, route.operation, "Next"));
    pack.start();
    pack.adverts().ready = service.ready;
    for (std::size_t i = 0; i < routes.size(); ++i) {
      const Outcome out = pack.tap(probes[i]);
      const std::string what = routes[i].className + "." + routes[i].operation + " with " + service.name;
      EXPECT_EQ(out.scenes, std::vector<std::string>{routes[i].scene}) << what;
      EXPECT_EQ(out.adverts, service.shown) << what;
      EXPECT_EQ(out.errors, std::vector<std::string>{}) << what;
    }
  }
}

}  // namespace
}  // namespace nav_test
