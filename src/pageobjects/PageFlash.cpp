#include "pageobjects/PageFlash.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <system_error>

#include "album/CodePage.h"
#include "album/FlashControlData.h"

namespace pageobjects {

namespace {

std::string Utf8FromUtf16(const std::u16string& text) {
  return QString::fromStdU16String(text).toStdString();
}

// A strip of film: a dark band with sprocket holes and one frame in the middle.
void DrawFilmGlyph(QPainter& painter, const QRect& box) {
  painter.fillRect(box, QColor(40, 40, 40));
  const int hole = std::max(box.height() / 8, 2);
  for (int x = box.left() + hole; x + hole < box.right(); x += hole * 2) {
    painter.fillRect(QRect(x, box.top() + hole / 2, hole, hole), Qt::white);
    painter.fillRect(QRect(x, box.bottom() - hole - hole / 2 + 1, hole, hole), Qt::white);
  }
  const QRect frame = box.adjusted(hole, hole * 2, -hole, -hole * 2);
  painter.fillRect(frame, QColor(120, 160, 210));
  QPainterPath play;
  const QPointF c = QRectF(frame).center();
  const qreal r = std::min(frame.width(), frame.height()) / 3.0;
  play.moveTo(c.x() - r / 2, c.y() - r);
  play.lineTo(c.x() + r, c.y());
  play.lineTo(c.x() - r / 2, c.y() + r);
  play.closeSubpath();
  painter.fillPath(play, Qt::white);
}

}  // namespace

TPageFlash::TPageFlash(QWidget* parent) : PageObject(parent) {
  setContextMenuPolicy(Qt::PreventContextMenu);
  setFocusPolicy(Qt::NoFocus);
}

TPageFlash::~TPageFlash() {
  RemoveMovieFile();
}

void TPageFlash::Apply(const album::TPageFlash& model) {
  SetURL(album::Utf8FromCp936(model.URL));
  strecth_ = model.Strecth;
  std::string path = Utf8FromUtf16(album::MoviePathFromControlData(model.ControlData));
  // Data in another layout names no path we can read; its extension still counts.
  movie_ = path.empty() ? "movie" + album::FlashMovieExtension(model.ControlData) : path;
  setVisible(model.Visible);
  update();
}

void TPageFlash::SetMovieFile(const std::filesystem::path& file) {
  RemoveMovieFile();
  ownedFile_ = file;
  movie_ = file.string();
  update();
}

void TPageFlash::RemoveMovieFile() {
  if (ownedFile_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(ownedFile_, ignored);
  ownedFile_.clear();
}

void TPageFlash::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(235, 235, 240));
  painter.setPen(QPen(QColor(90, 90, 110), 1));
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
  const int side = std::min(width(), height()) / 2;
  const QRect glyph(rect().center().x() - side / 2, rect().center().y() - side * 3 / 4, side, side * 3 / 4);
  if (side >= 8) DrawFilmGlyph(painter, glyph);
  const QString name = QString::fromStdString(std::filesystem::path(movie_).filename().string());
  painter.setPen(QColor(40, 40, 60));
  const QRect textBox(0, glyph.bottom() + 4, width(), height() - glyph.bottom() - 4);
  painter.drawText(textBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWrapAnywhere, name);
}

void TPageFlash::keyPressEvent(QKeyEvent* event) {
  event->accept();  // keys never reach the movie
}

void TPageFlash::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
}

}  // namespace pageobjects
