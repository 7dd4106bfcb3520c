#pragma once

#include <QByteArray>
#include <string>

namespace vexa::desktop {

// The packaged pictures and animations are the content host's drawings, made in the process, so that they are
// there with any API. Gives the file of this name, or nothing. May be called on any thread.
QByteArray drawPackagedFile(const std::string& name);

}  // namespace vexa::desktop
