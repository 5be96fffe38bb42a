#pragma once

#include <QWidget>
#include <string>

namespace pageobjects {

// Base of the live page objects (picture, label, Flash movie): a widget on a page panel that
// carries a link. The window that shows the objects decides what a press and a click do.
class PageObject : public QWidget {
  Q_OBJECT

 public:
  explicit PageObject(QWidget* parent = nullptr) : QWidget(parent) {}

  // The link in UTF-8: a page number in decimal digits or an outside target.
  const std::string& URL() const { return url_; }
  void SetURL(std::string url) { url_ = std::move(url); }

  // Whether a click follows the link. A Flash movie turns its presses into window moves only,
  // so it never produces a click.
  virtual bool FollowsClicks() const { return true; }

 private:
  std::string url_;
};

}  // namespace pageobjects
