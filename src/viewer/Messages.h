#pragma once

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class QMessageBox;
class QWidget;

namespace viewer {

// The application title, in the interface's language: the caption of every message box and the
// application's display name, which the desktop writes after a window's own title.
QString AppTitle();
// The window's title with an album on show: the album file's name (the desktop adds AppTitle).
QString AlbumWindowTitle(const std::filesystem::path& album);

enum class MessageIcon { Critical, Warning };

// Shows a message box titled AppTitle(). Tests replace the box with a recorder, so that nothing
// waits for a click; an empty reporter restores the box.
using MessageReporter = std::function<void(MessageIcon icon, const QString& text)>;
void SetMessageReporter(MessageReporter reporter);
void ShowMessage(MessageIcon icon, const QString& text);

// The box ShowMessage shows: its text is plain text, whatever it looks like.
std::unique_ptr<QMessageBox> MakeMessageBox(MessageIcon icon, const QString& text, QWidget* parent = nullptr);

// With EBKVIEW_DEBUG set, writes "ebkview: <note>" on standard error: what the viewer is doing,
// for the tests that run it as a program and for people who look into a fault.
void NoteForDebugging(const std::string& note);

// Ends every modal window on show (message boxes, dialogs) as if it had been answered, and
// closes an open menu, so that nothing waits for the user once the program is asked to end.
void EndModalWindows();

// Runs one piece of work of the event loop: an error ends the work, is shown in an error box and
// the program goes on.
void RunGuarded(const std::function<void()>& work);

}  // namespace viewer
