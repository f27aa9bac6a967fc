// SPDX-License-Identifier: MIT
#include "ui/output/result_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A notification whose name is the text of the last announcement.
class ResultAnnouncerAccessible : public QAccessibleWidget {
 public:
  explicit ResultAnnouncerAccessible(ResultAnnouncer* announcer)
      : QAccessibleWidget(announcer, QAccessible::Notification) {}

  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name) return static_cast<const ResultAnnouncer*>(widget())->announced();
    return QAccessibleWidget::text(kind);
  }
};

QAccessibleInterface* MakeResultAnnouncerAccessible(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String("ResultAnnouncer")) return nullptr;
  auto* announcer = qobject_cast<ResultAnnouncer*>(object);
  return announcer == nullptr ? nullptr : new ResultAnnouncerAccessible(announcer);
}

}  // namespace

ResultAnnouncer::ResultAnnouncer(QWidget* parent) : QWidget(parent) {
  InstallResultAnnouncerAccessible();
  setObjectName(QStringLiteral("resultAnnouncer"));
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
}

void ResultAnnouncer::announce(const QString& text) {
  announced_ = text;
  QAccessibleEvent renamed(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&renamed);
  // The screen reader speaks a notification as it appears; a widget that is
  // already shown says so again, so that every result is spoken, the same
  // one twice included.
  QAccessibleEvent shown(this, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

void InstallResultAnnouncerAccessible() {
  // Once per process: QAccessible keeps a list of factories and asks each.
  static const bool installed = [] {
    QAccessible::installFactory(&MakeResultAnnouncerAccessible);
    return true;
  }();
  Q_UNUSED(installed);
}
