/*
 * Starts the program, decides whether this process may own the table, and then hands control to
 * Qt's event loop. The claim comes before the window is built, so a process that finds another
 * copy running returns without ever making a form. Only a first claim goes on to create the form,
 * connect it and show it. The claim object stays on main's stack for the whole run, so it can pass
 * on raise requests while the window is open.
 */
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <iostream>

#include "state/state_directory.h"
#include "state/state_file.h"
#include "table/platform/close_on_signal.h"
#include "table/platform/desktop_identity.h"
#include "table/platform/raise_window.h"
#include "table/platform/single_instance.h"
#include "table/platform/translations.h"
#include "table/window/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Ziduzezov");
  InstallTranslations(app);
  SetDesktopIdentity();
  // One window per player: a second start shows the running one instead of a second table.
  SingleInstance instance(StateDirectory());
  switch (instance.claim()) {
    case SingleInstance::Claim::Raised:
      // Handing over to the running window counts as success.
      return 0;
    case SingleInstance::Claim::Unreachable:
      std::cerr << "ziduzezov: " << instance.error() << "\n";
      QMessageBox::warning(
          nullptr, "Ziduzezov 1.1",
          QCoreApplication::translate("SingleInstance",
                                      "Another copy of the game holds %1 but does not answer.\n"
                                      "Close it, or end it if it no longer responds, and start "
                                      "again.")
              .arg(
                  QString::fromStdString((StateDirectory() / SingleInstance::kLockName).string())));
      return 1;
    case SingleInstance::Claim::First:
      // A first claim can still carry an error text, which is reported without stopping the start.
      if (!instance.error().empty()) std::cerr << "ziduzezov: " << instance.error() << "\n";
      break;
  }
  TForm1 form(Pace::RealTime, StateFilePath());
  form.useViewSettings();
  // The form is the connection's context object and is destroyed before the instance, so the
  // lambda cannot run on a dead window.
  QObject::connect(
      &instance, &SingleInstance::raiseRequested, &form,
      [&form](const QString& activationToken) { RaiseWindow(&form, activationToken); });
  // Sized to the screen first, so the table fills it also where no window manager maximises.
  if (const QScreen* screen = QApplication::primaryScreen()) {
    form.setGeometry(screen->availableGeometry());
  }
  form.showMaximized();
  CloseOnTerminationSignals(&form);
  return app.exec();
}
