#pragma once

#include <span>
#include <string_view>

namespace book {

// The names of the book window's own parts: an object of an album may not take one of them, so
// a record that names itself so fails to load, in the window and wherever a view is drawn.
std::span<const std::string_view> WindowPartNames();
// The same for the slide-show window's parts, wherever a slide-show page is built.
std::span<const std::string_view> SlideShowPartNames();

}  // namespace book
