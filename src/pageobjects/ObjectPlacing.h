#pragma once

#include <string>

#include "book/ObjectBudget.h"
#include "book/PageFault.h"
#include "gfx/Rect.h"

namespace pageobjects {

struct MadeObject;
class PageObject;
class TPageImage;
class TPageLabel;

// Placing a made object on its window and making what it draws, for the book window and the slide
// show alike. What an object draws is charged to the view's budget before it is made: an object
// that does not fit is hidden and book::BudgetExceeded is raised.

// Sizes the picture control to `at` and decodes its picture for that size. Raises the budget's
// error, or gfx::JpegError for a picture that cannot be decoded (the control then shows nothing).
void PlacePicture(TPageImage& image, const gfx::Rect& at, book::ObjectBudget& budget,
                  const std::string& context);

// Places the label at `at`, sized to its text when it asks for it, and charges its drawing. A
// picture of the label that cannot be decoded leaves the label drawn without it; its error is
// raised once the label is placed, so that the reader is told.
void PlaceLabel(TPageLabel& label, const gfx::Rect& at, book::ObjectBudget& budget,
                const std::string& context);

// Either of the above by the object's kind; other objects (Flash movies) are only placed.
void PlaceObject(PageObject& object, const gfx::Rect& at, book::ObjectBudget& budget,
                 const std::string& context);

// Whether an object that met a fault of `kind` still shows: a label whose picture is damaged keeps
// its text. Any other object that failed gives way (to a mark, or to nothing in the slide show).
bool ShowsDespite(const MadeObject& made, book::FaultKind kind);

}  // namespace pageobjects
