#include "ui/window/option_pair.h"

#include <QProxyStyle>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <map>

namespace {

// The application's style for the window's option buttons: for each, its
// circle's size, and how far short of its foot its circle and caption keep.
// One style of the window's own rather than style sheets, which would have
// every such button polished and drawn through the style-sheet machinery,
// at a millisecond's cost when the window opens; one for all the buttons,
// since each style starts a style of its own underneath.
class OptionPairStyle : public QProxyStyle {
 public:
  struct Look {
    int circle;
    int below;
  };

  explicit OptionPairStyle(QObject* owner) { setParent(owner); }
  void Set(const QWidget* option, Look look) { looks_[option] = look; }

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    const Look* look = LookOf(widget);
    if (look != nullptr && (metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight))
      return look->circle;
    return QProxyStyle::pixelMetric(metric, option, widget);
  }

  QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override {
    bool placed = element == SE_RadioButtonIndicator || element == SE_RadioButtonContents ||
                  element == SE_RadioButtonFocusRect || element == SE_RadioButtonClickRect;
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const Look* look = LookOf(widget);
    if (button == nullptr || !placed || look == nullptr || look->below == 0)
      return QProxyStyle::subElementRect(element, option, widget);
    QStyleOptionButton shorter = Shorter(*button, *look);
    return QProxyStyle::subElementRect(element, &shorter, widget);
  }

  // The style places circle and caption inside the option's rectangle
  // itself when it draws them, so the drawing is given the shorter one too.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const Look* look = LookOf(widget);
    if (button == nullptr || element != CE_RadioButton || look == nullptr || look->below == 0)
      return QProxyStyle::drawControl(element, option, painter, widget);
    QStyleOptionButton shorter = Shorter(*button, *look);
    QProxyStyle::drawControl(element, &shorter, painter, widget);
  }

 private:
  const Look* LookOf(const QWidget* widget) const {
    auto found = looks_.find(widget);
    return found == looks_.end() ? nullptr : &found->second;
  }
  static QStyleOptionButton Shorter(const QStyleOptionButton& button, Look look) {
    QStyleOptionButton shorter(button);
    shorter.rect.setBottom(shorter.rect.bottom() - look.below);
    return shorter;
  }

  std::map<const QWidget*, Look> looks_;
};

}  // namespace

void MatchOptionButtons(const std::vector<QRadioButton*>& options) {
  if (options.empty()) return;
  int lowest = options.front()->height();
  for (QRadioButton* option : options) lowest = std::min(lowest, option->height());
  QRadioButton* first = options.front();
  int circle = first->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorHeight, nullptr, first);
  // A circle one pixel lower than the lowest button is drawn whole instead
  // of cut off.
  int size = std::min(circle, lowest - 1);
  // The style belongs to the window, made after its buttons and so deleted
  // after them.
  QWidget* window = first->window();
  auto* style = window->findChild<OptionPairStyle*>(QString(), Qt::FindDirectChildrenOnly);
  for (QRadioButton* option : options) {
    bool side_by_side = std::any_of(options.begin(), options.end(), [option](const QRadioButton* other) {
      return other != option && other->y() == option->y();
    });
    // The content of a taller button keeps to the top of the lowest one's
    // height, so that the centres meet.
    int below = side_by_side ? option->height() - lowest : 0;
    if (size == circle && below == 0) continue;
    if (style == nullptr) style = new OptionPairStyle(window);
    style->Set(option, {size, below});
    option->setStyle(style);
  }
}
