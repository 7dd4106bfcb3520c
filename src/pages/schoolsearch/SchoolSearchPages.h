#pragma once

namespace vexa {

class Registry;

// Registers the page files of the schoolsearch package.
void registerSchoolSearchPages(Registry& registry);

}  // namespace vexa
