#pragma once
// The grown-ups' corner components.
namespace playtree {
class TypeRegistry;
}

namespace playtree::profile {
void registerProfileTypes(TypeRegistry& registry);
}
