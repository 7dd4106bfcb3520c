#pragma once

#include "scripting/effect_scripting/engine/Material.h"

// The graph of an effect: a script node and the filter nodes that it is linked to.
namespace vexa::effects {

struct Schema : Object {
  long long order = 0;
};

struct Graph : Object {
  Shared<Schema> schema = std::make_shared<Schema>();
};

struct Filter : Object {
  explicit Filter(Shared<Material> material) : material(std::move(material)) {}

  const Shared<Material> material;
};

struct Node : Object {
  explicit Node(std::string title) : title(std::move(title)) {}

  const std::string title;
  Shared<Graph> graph;
};

// Without a material there is no compiled filter.
struct FilterNode : Node {
  FilterNode(std::string title, const Shared<Material>& material)
      : Node(std::move(title)), compiledFilter(material ? std::make_shared<Filter>(material) : nullptr) {}

  const Shared<Filter> compiledFilter;
};

struct VariableScriptNode : Node {
  VariableScriptNode(std::string title, std::vector<Shared<FilterNode>> linked)
      : Node(std::move(title)), linked(std::move(linked)) {}

  const std::vector<Shared<FilterNode>> linked;
};

// What the handlers of an effect's script get as their event.
struct BindingEvent : Object {
  explicit BindingEvent(Shared<Node> sender) : sender(std::move(sender)) {}

  const Shared<Node> sender;
};

}  // namespace vexa::effects
