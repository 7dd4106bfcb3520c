#include "desktop/services/Disk.h"

#include <QFile>
#include <QSaveFile>

namespace vexa::desktop {

std::optional<std::string> readFile(const std::filesystem::path& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  auto content = file.readAll().toStdString();
  // A read that fails part of the way gives only what came before it.
  if (file.error() != QFileDevice::NoError) return std::nullopt;
  return content;
}

bool writeFile(const std::filesystem::path& path, std::string_view content) {
  std::error_code ignored;
  std::filesystem::create_directories(path.parent_path(), ignored);

  QSaveFile file(QFile::decodeName(path.c_str()));
  const auto size = static_cast<qint64>(content.size());
  return file.open(QIODevice::WriteOnly) && file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) &&
         file.write(content.data(), size) == size && file.commit();
}

}  // namespace vexa::desktop
