// SPDX-License-Identifier: MIT
#include "ui/output/result_announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "ui/look/accessible_factory.h"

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

void InstallResultAnnouncerAccessible() { InstallAccessibleFactory<ResultAnnouncer, ResultAnnouncerAccessible>(); }
