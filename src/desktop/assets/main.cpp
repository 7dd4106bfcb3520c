// vexa-package-clip ID FILE: writes one of the content host's clips to a file. The build runs it.

#include <QGuiApplication>
#include <QSaveFile>
#include <QTemporaryDir>

#include "host/runtime/Console.h"
#include "localapi/content/Media.h"

int main(int argc, char** argv) {
  vexa::keepStandardStreamsOpen();
  if (argc != 3) return 2;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int onlyTheName = 1;
  const QGuiApplication application(onlyTheName, argv);

  const QTemporaryDir scratch;
  const auto clip = vexa::localapi::Media(scratch.path().toStdString()).clip(argv[1]);
  QSaveFile file(argv[2]);
  // Unbuffered, so that a write that fails is seen by the commit, which then keeps no file.
  const auto size = static_cast<qint64>(clip.size());
  if (!clip.empty() && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
      file.write(clip.data(), size) == size && file.commit())
    return 0;
  vexa::writeToStandardError(std::string("cannot make the clip ") + argv[1]);
  return 1;
}
