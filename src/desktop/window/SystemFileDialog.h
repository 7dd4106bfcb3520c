#pragma once

#include <QFileDialog>
#include <QStandardPaths>

#include "desktop/screens/PictureChooser.h"
#include "desktop/services/Background.h"

namespace vexa::desktop {

// The desktop's own dialog, modal over the phone's window. It needs a QApplication.
class SystemFileDialog : public FileDialog {
 public:
  explicit SystemFileDialog(Background& background) : background_(background) {}

  void askForPicture(std::function<void(const std::string&)> chosen) override {
    dialog_ = std::make_unique<QFileDialog>(
        nullptr, "选择图片", QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        "图片 (*.jpg *.jpeg *.png *.bmp *.gif)");
    dialog_->setFileMode(QFileDialog::ExistingFile);
    dialog_->setModal(true);
    QObject::connect(dialog_.get(), &QFileDialog::fileSelected,
                     [&background = background_, chosen](const QString& file) {
                       background.post(std::bind_front(chosen, file.toStdString()));
                     });
    dialog_->show();
  }

 private:
  Background& background_;
  std::unique_ptr<QFileDialog> dialog_;
};

}  // namespace vexa::desktop
