/*
 * Gives a made object its place and charges what it will draw to the view's budget. The order is
 * fixed: size first, since the charge is worked out from it, then the charge, and for a picture
 * the decoding last. Errors go on to the caller, which can ask ShowsDespite whether the object
 * stays.
 */
#include "pageobjects/ObjectPlacing.h"

#include <exception>

#include "bookview/PictureAtDrawnSize.h"
#include "pageobjects/PageImage.h"
#include "pageobjects/PageLabel.h"
#include "pageobjects/PageObjectFactory.h"

namespace pageobjects {

namespace {

void Charge(PageObject& object, book::ObjectBudget& budget, int64_t pixels, const std::string& context) {
  try {
    budget.Charge(pixels, context);
  } catch (...) {
    object.hide();
    throw;
  }
}

}  // namespace

void PlacePicture(TPageImage& image, const gfx::Rect& at, book::ObjectBudget& budget,
                  const std::string& context) {
  image.setGeometry(at.left, at.top, at.Width(), at.Height());
  // A widget not yet on screen hears of its new size only when shown; the picture control needs it now.
  image.SetSize(at.Width(), at.Height());
  // DrawnSize depends on the size set above. A refused charge throws here, so the picture is not
  // decoded.
  Charge(image, budget, bookview::PictureObjectPixels(at.Width(), at.Height(), image.DrawnSize()), context);
  image.DecodePicture();
}

void PlaceLabel(TPageLabel& label, const gfx::Rect& at, book::ObjectBudget& budget,
                const std::string& context) {
  label.setGeometry(at.left, at.top, at.Width(), at.Height());
  std::exception_ptr brokenPicture;
  try {
    label.FitToText();
  } catch (...) {
    // Held back so that the label, which keeps its text, is still charged. If the charge fails
    // too, the budget's error is the one raised.
    brokenPicture = std::current_exception();
  }
  Charge(label, budget, label.DrawingPixels(), context);
  if (brokenPicture) std::rethrow_exception(brokenPicture);
}

void PlaceObject(PageObject& object, const gfx::Rect& at, book::ObjectBudget& budget,
                 const std::string& context) {
  if (auto* image = qobject_cast<TPageImage*>(&object)) {
    PlacePicture(*image, at, budget, context);
  } else if (auto* label = qobject_cast<TPageLabel*>(&object)) {
    PlaceLabel(*label, at, budget, context);
  } else {
    object.setGeometry(at.left, at.top, at.Width(), at.Height());
  }
}

bool ShowsDespite(const MadeObject& made, book::FaultKind kind) {
  // The last argument is true when the object was made without a fault.
  return book::ObjectShowsDespite(kind, qobject_cast<TPageLabel*>(made.object) != nullptr, !made.fault);
}

}  // namespace pageobjects
