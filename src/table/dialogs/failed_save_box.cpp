/*
 * Runs a modal message box with three buttons of its own and turns the one clicked into the value
 * the caller acts on.
 */
#include "table/dialogs/failed_save_box.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The texts of this file, in the player's language.
struct FailedSaveBoxText {
  Q_DECLARE_TR_FUNCTIONS(FailedSaveBox)
};

}  // namespace

AfterFailedSave AskAfterFailedSave(QWidget* parent, const QString& error) {
  // NoButton keeps the standard buttons out, as the three below are added by hand; without a
  // parent there is no title to borrow.
  QMessageBox box(QMessageBox::Critical, parent != nullptr ? parent->windowTitle() : QString(),
                  error, QMessageBox::NoButton, parent);
  box.setObjectName("FailedSaveBox");
  box.setInformativeText(
      FailedSaveBoxText::tr("The game is still open. Try again, quit without saving (the saved "
                            "table on disk stays as it was), or go back to the game."));
  QPushButton* again = box.addButton(FailedSaveBoxText::tr("Try Again"), QMessageBox::AcceptRole);
  QPushButton* quit =
      box.addButton(FailedSaveBoxText::tr("Quit Without Saving"), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(FailedSaveBoxText::tr("Cancel"), QMessageBox::RejectRole);
  again->setObjectName("TryAgain");
  quit->setObjectName("QuitWithoutSaving");
  cancel->setObjectName("Cancel");
  box.setDefaultButton(again);
  box.setEscapeButton(cancel);
  box.exec();
  // The return value of exec has no fixed meaning for added buttons, so the clicked one is
  // compared by pointer. Whatever is not the first two ends as Cancel, which neither retries nor
  // quits.
  if (box.clickedButton() == again) return AfterFailedSave::TryAgain;
  if (box.clickedButton() == quit) return AfterFailedSave::QuitWithoutSaving;
  return AfterFailedSave::Cancel;
}
