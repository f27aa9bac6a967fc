#include <QApplication>

#include "ui/window/application_title.h"
#include "ui/window/form8.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QString::fromUtf8(kApplicationTitle));
  // The program ends when its last window closes: closing the main window
  // leaves an open help window open.
  Form8 window;
  window.show();
  // Asked for, since without a window manager no one else gives the window
  // the keyboard, and its access key would not work until it was clicked.
  window.activateWindow();
  return app.exec();
}
