#include "viewer/TurnStage.h"

#include <QImage>
#include <cstdint>
#include <system_error>

#include "pageobjects/PageImage.h"
#include "players/TurnSound.h"

namespace viewer {

TurnStage::TurnStage(QWidget* page, QWidget* stage, pageobjects::TPageImage* image, gfx::Bitmap& snapshot)
    : page_(page), stage_(stage), image_(image), snapshot_(snapshot) {}

void TurnStage::Reserve() {
  const int width = page_->width();
  const int height = page_->height();
  if (width <= 0 || height <= 0) return;
  // A bitmap that grows is filled, which makes the system hand over its memory now.
  if (static_cast<int64_t>(width) * height > static_cast<int64_t>(snapshot_.Width()) * snapshot_.Height())
    snapshot_.Resize(width, height);
  image_->ReserveRun(width, height);
}

void TurnStage::Freeze() {
  stage_->setGeometry(page_->geometry());
  image_->setGeometry(stage_->rect());
  stage_->show();
  stage_->raise();
  try {
    image_->SetPicture(Snapshot());
    image_->ShowWithoutTransition();
  } catch (...) {
    // Without its frozen picture the stage shows nothing useful; the turn goes on in sight.
    stage_->hide();
  }
}

void TurnStage::Reveal(bool back, const std::function<void()>& beforeRun) {
  // Nothing was frozen when the turn started on a cover (or the freeze failed): nothing to animate.
  const bool frozen = stage_->isVisible();
  if (frozen) {
    image_->SetStyle(back ? kBackStyle : kForwardStyle);
    image_->SetPicture(Snapshot());
  }
  if (beforeRun) beforeRun();
  if (frozen) image_->Execute();
}

void TurnStage::Hide() {
  if (stage_) stage_->hide();
}

const gfx::Bitmap& TurnStage::Snapshot() {
  gfx::Bitmap& bitmap = snapshot_;
  bitmap.Resize(image_->width(), image_->height());
  bitmap.Fill(gfx::MakePixel(255, 255, 255));
  if (bitmap.IsEmpty()) return bitmap;
  // Qt's RGB32 has the bitmap's byte order, so the page area is drawn straight into its pixels.
  QImage view(reinterpret_cast<uchar*>(bitmap.Data()), bitmap.Width(), bitmap.Height(),
              static_cast<qsizetype>(bitmap.Width()) * 4, QImage::Format_RGB32);
  page_->render(&view, QPoint(0, 0), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
  return bitmap;
}

namespace {

TurnSoundPlayer& Player() {
  static TurnSoundPlayer player;
  return player;
}

}  // namespace

void SetTurnSoundPlayer(TurnSoundPlayer player) {
  Player() = std::move(player);
}

void StartTurnSound(const std::filesystem::path& file, bool muted) {
  std::error_code error;
  if (muted || file.empty() || !std::filesystem::is_regular_file(file, error)) return;
  if (Player()) {
    Player()(file.string());
  } else {
    players::PlayTurnSound(file.string());
  }
}

}  // namespace viewer
