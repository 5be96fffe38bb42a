#pragma once

#include <QPointer>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "album/AsciiCase.h"
#include "book/ObjectBudget.h"
#include "pageobjects/PageFlash.h"

class QWidget;

namespace pageobjects {

class PageObject;

// The placement an object record gives its object, in design pixels of the page.
struct DesignPlacement {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A live object made from an object record, with its design placement; the window that shows it
// scales and places it by its own rules. A record that fails half way still makes its object,
// hidden, with what was read: `fault` holds the error, and the window puts a mark in its place.
struct MadeObject {
  PageObject* object = nullptr;
  DesignPlacement design;
  std::string markName;      // what a mark in its place calls it (UTF-8): its picture's file, else its name
  std::exception_ptr fault;  // the record's own fault, or its stored pictures over the view's budget
};

// Makes the live page objects of object records, for the book window and the slide show alike:
// creates the object of the record's type on a parent widget, reads its stored properties and
// gives them to it. A Flash stream record gives its movie to the Flash object made last, as a
// file in the movie folder.
class PageObjectFactory {
 public:
  explicit PageObjectFactory(std::filesystem::path movieFolder = {}) : movieFolder_(std::move(movieFolder)) {}

  void SetMovieFolder(std::filesystem::path folder) { movieFolder_ = std::move(folder); }
  // The window the objects are made for. The slide show follows no links (so its objects show no
  // pointing hand), and its Flash objects keep presses to themselves instead of moving a window.
  void SetHost(TPageFlash::Host host) { host_ = host; }
  // The memory budget the objects' stored pictures are charged to before they are decoded; none
  // when null.
  void SetBudget(book::ObjectBudget* budget) { budget_ = budget; }

  // Run for every new object as soon as it exists on its parent, before its record is read, so
  // that the window lists and wires it whatever the record holds.
  std::function<void(PageObject& object)> OnCreated;

  // The object of one record: a picture, a label or a Flash movie; nothing for a Flash stream
  // record and for the types that show nothing. `takenNames` are the names the object may not
  // take; `context` names the record in errors. A fault of the record is given back in the made
  // object, not raised; a Flash stream record whose movie cannot be written raises its error.
  std::optional<MadeObject> Make(QWidget* parent, std::string_view typeName, std::span<const uint8_t> bytes,
                                 const album::NameSet& takenNames, const std::string& context);

  // A new page begins: a movie file belongs to a Flash object of its own page only.
  void ForgetLastFlash() { LastFlash_.clear(); }
  TPageFlash* LastFlash() const;

 private:
  template <class Live, class Model>
  MadeObject MakeLive(QWidget* parent, std::span<const uint8_t> bytes, const album::NameSet& takenNames,
                      const std::string& context);

  std::filesystem::path movieFolder_;
  TPageFlash::Host host_ = TPageFlash::Host::Book;
  book::ObjectBudget* budget_ = nullptr;
  QPointer<TPageFlash> LastFlash_;
};

}  // namespace pageobjects
