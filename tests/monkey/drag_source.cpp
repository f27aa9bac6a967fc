// SPDX-License-Identifier: MIT
// The far side of a real drag and drop, for the tests on Xvfb: a small window
// that drags the text of its command line when pressed and prints the action
// the target chose ("copy", "move" or "none"). It stays until it is ended,
// since the target asks for the text only after the drop.
#include <QApplication>
#include <QDrag>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>

namespace {

class DragSource : public QLabel {
 public:
  explicit DragSource(const QString& text) : QLabel(text), text_(text) {}

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* drag = new QDrag(this);
    auto* mime = new QMimeData;
    mime->setText(text_);
    drag->setMimeData(mime);
    std::printf("dragging\n");  // the pointer may move on
    std::fflush(stdout);
    Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // The drop has left for the server before the target hears the answer.
    QGuiApplication::sync();
    const char* said = action == Qt::CopyAction ? "copy" : action == Qt::MoveAction ? "move" : "none";
    std::printf("%s\n", said);
    std::fflush(stdout);
  }

 private:
  QString text_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  DragSource source(argc > 1 ? QString::fromUtf8(argv[1]) : QString());
  source.setWindowTitle(QStringLiteral("timesight drag source"));
  source.setGeometry(800, 650, 160, 60);
  source.show();
  QTimer::singleShot(30000, &app, &QApplication::quit);  // never left behind
  return app.exec();
}
