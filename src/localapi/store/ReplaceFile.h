#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace vexa::localapi {

// Gives the file this content in one step: the new content is written beside it, made durable, and only
// then takes its name, with the folder synced after, so that a write that fails (a full disk, say), a crash
// or a power cut leaves the old file as it was or the new one whole, and no half-written one behind. Only its
// owner may read it. A link is followed, and what is not a regular file is never replaced. The folder must
// exist. Gives why the file was not replaced, as the system says it; nothing when it was.
std::optional<std::string> replaceFile(const std::filesystem::path& file, std::string_view content);

// Gives a draft that another program wrote whole the file's name, as replaceFile does its own: made durable
// and its owner's alone first, and its folder synced after. Gives why not, as the system says it; nothing
// when it took the name.
std::optional<std::string> putInPlace(const std::filesystem::path& draft, const std::filesystem::path& file);

// Removes from the folder what a process killed in the middle of replaceFile left: a draft that took its name
// and not yet the file's, of a file that `isOwn` knows by its name. Files of other names stay, however they
// look. Only for a folder that this app holds, before it writes there: every draft found is then a dead
// run's, one that bears this process's id too, as an app that is the first process of a container always
// does. What cannot be removed stays.
void removeLeftDrafts(const std::filesystem::path& folder,
                      const std::function<bool(std::string_view name)>& isOwn);

}  // namespace vexa::localapi
