#include "localapi/store/Upgrade.h"

#include <algorithm>

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/format.h>

#include "localapi/store/MendDamage.h"
#include "localapi/store/MergeSchema.h"
#include "localapi/store/StoredVersion.h"

namespace vexa::localapi {

namespace fs = std::filesystem;

std::optional<std::string> bringUpToDate(const fs::path& file, SQLite::Database& world,
                                         const std::function<void(std::string_view)>& log, const Shape& shape,
                                         Pages pages) {
  if (pages == Pages::Checked) {
    if (auto damage = mendDamage(file, world, log)) return damage;
  }
  // Read here too, for a journal that the first look did not see.
  const auto version = world.execAndGet("PRAGMA user_version").getInt();
  refuseAnUnknownVersion(file, version, shape.version);
  // An empty world is left for the schema.
  if (world.execAndGet("SELECT count(*) FROM sqlite_master").getInt() == 0) return {};

  SQLite::Database schema(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
  schema.exec(shape.schema);
  const auto wanted = objectsOf(schema);
  const auto present = objectsOf(world);
  bool holdsATable = false;
  for (const auto& object : wanted) {
    const auto* found = named(present, object.name);
    if (found && found->type != object.type)
      return fmt::format("holds {} as a {}, where the app keeps a {}", found->name, found->type, object.type);
    holdsATable |= found && object.type == "table";
  }
  // Another program's, or what is left when the app's tables are gone.
  if (!holdsATable) return "holds none of the app's tables";

  // Outside the transaction, where SQLite takes it.
  world.exec("PRAGMA foreign_keys = ON");
  SQLite::Transaction transaction(world);
  for (const auto& step : shape.steps) {
    if (step.version <= std::max(version, 1)) continue;
    if (auto cannot = attempt(world, step.sql, fmt::format("cannot be brought to version {}", step.version)))
      return cannot;
  }
  if (auto cannot = addWhatIsLacking(world, schema, wanted)) return cannot;
  if (auto cannot = linksOf(world, schema, wanted)) return cannot;
  if (version != shape.version) world.exec(fmt::format("PRAGMA user_version = {}", shape.version));
  transaction.commit();
  return {};
}

}  // namespace vexa::localapi
