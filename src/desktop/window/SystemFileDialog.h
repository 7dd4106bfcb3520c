/*
 * Asks for one picture with a Qt file dialog and hands its path to the caller. The dialog is shown
 * without blocking; its end is posted to the background, and `chosen` runs there only if a file
 * was accepted.
 */
#pragma once

#include <QFileDialog>
#include <QStandardPaths>

#include "desktop/screens/PictureChooser.h"
#include "desktop/services/Background.h"

namespace vexa::desktop {

// The desktop's own dialog, modal over the phone's window. It needs a QApplication.
class SystemFileDialog : public FileDialog, public Bindable {
 public:
  explicit SystemFileDialog(Background& background) : background_(background) {}

  void askForPicture(std::function<void(const std::string&)> chosen) override {
    const auto pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    dialog_ = std::make_unique<QFileDialog>(nullptr, "选择图片",
                                            QDir(pictures).exists() ? pictures : QDir::homePath(),
                                            "图片 (*.jpg *.jpeg *.png *.bmp *.gif)");
    dialog_->setFileMode(QFileDialog::ExistingFile);
    dialog_->setModal(true);

    const Action finish = bound([this, chosen] {
      // Taking the dialog out of the member destroys it when this action ends, and a repeated run
      // finds nothing left to do.
      const auto dialog = std::move(dialog_);
      if (dialog && dialog->result() == QDialog::Accepted)
        chosen(dialog->selectedFiles().value(0).toStdString());
    });
    // Posted, because finishing destroys the dialog, which must not happen while it is still
    // emitting this signal.
    QObject::connect(dialog_.get(), &QDialog::finished,
                     [&background = background_, finish] { background.post(finish); });
    dialog_->show();
  }

 private:
  Background& background_;
  std::unique_ptr<QFileDialog> dialog_;
};

}  // namespace vexa::desktop
