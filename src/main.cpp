#include <QApplication>
#include <QScreen>

#include "state/state_file.h"
#include "table/close_on_signal.h"
#include "table/desktop_identity.h"
#include "table/main_window.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Ziduzezov");
  SetDesktopIdentity();
  TForm1 form(Pace::RealTime, StateFilePath());
  form.useViewSettings();
  // Sized to the screen first, so the table fills it also where no window manager maximises.
  if (const QScreen* screen = QApplication::primaryScreen()) {
    form.setGeometry(screen->availableGeometry());
  }
  form.showMaximized();
  CloseOnTerminationSignals(&form);
  return app.exec();
}
