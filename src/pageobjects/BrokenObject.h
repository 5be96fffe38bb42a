#pragma once

#include <QString>

#include "bookview/BrokenMark.h"
#include "pageobjects/PageObject.h"

namespace pageobjects {

// Stands in the place of an object that cannot be shown (see bookview/BrokenMark.h). It follows
// no link: what the damaged record said cannot be trusted.
class TBrokenObject : public PageObject {
  Q_OBJECT

 public:
  TBrokenObject(QWidget* parent, const QString& name, bookview::MarkReason reason);

  bool FollowsClicks() const override { return false; }
  const QString& Name() const { return name_; }
  bookview::MarkReason Reason() const { return reason_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString name_;
  bookview::MarkReason reason_;
};

}  // namespace pageobjects
